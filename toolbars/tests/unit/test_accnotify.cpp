// The accessibility notification: bound once from the system's user library, passed on with its
// four values, and nothing at all when the library or the function is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/dkaccnotify.h"
#include "platform/sysqueries.h"

using namespace dk;

namespace {

struct TEvent {
  DWORD Event;
  HWND Wnd;
  LONG Object, Child;
};
std::vector<TEvent> g_events;
int g_lookups = 0;
std::string g_library;

void WINAPI FakeNotify(DWORD event, HWND wnd, LONG object, LONG child) { g_events.push_back({event, wnd, object, child}); }

FARPROC FakeLookup(HMODULE, const char* name) {
  ++g_lookups;
  return std::string(name) == "NotifyWinEvent" ? reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&FakeNotify))
                                               : nullptr;
}
FARPROC MissingLookup(HMODULE, const char*) {
  ++g_lookups;
  return nullptr;
}
HMODULE RecordingLoad(const char* name) {
  g_library = name;
  return RealSystemQueries().LoadLibrary(name);
}
HMODULE MissingLoad(const char* name) {
  g_library = name;
  return nullptr;
}

struct AccNotify : testing::Test {
  TQueriesOverride queries;
  void SetUp() override {
    ForgetAccNotify();
    g_events.clear();
    g_lookups = 0;
    g_library.clear();
  }
  void TearDown() override { ForgetAccNotify(); }
};

TEST_F(AccNotify, BoundOnceFromTheUserLibraryAndPassedOn) {
  queries->LoadLibrary = RecordingLoad;
  queries->Lookup = FakeLookup;
  HWND wnd = reinterpret_cast<HWND>(0x1234);
  NotifyAccEvent(kAccEventMenuStart, wnd, kAccClientObject, 0);
  NotifyAccEvent(kAccEventFocus, wnd, kAccClientObject, 3);
  EXPECT_EQ(g_library, "user32.dll");
  EXPECT_EQ(g_lookups, 1);
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[0].Event, 4u);
  EXPECT_EQ(g_events[0].Wnd, wnd);
  EXPECT_EQ(g_events[0].Object, -4);
  EXPECT_EQ(g_events[0].Child, 0);
  EXPECT_EQ(g_events[1].Event, 0x8005u);
  EXPECT_EQ(g_events[1].Child, 3);
  EXPECT_TRUE(AccNotifyBound());
}

TEST_F(AccNotify, MissingLibraryOrFunctionDoesNothingAndIsNotAskedAgain) {
  for (bool libraryMissing : {true, false}) {
    SCOPED_TRACE(libraryMissing ? "no library" : "no function");
    ForgetAccNotify();
    g_lookups = 0;
    queries->LoadLibrary = libraryMissing ? MissingLoad : RecordingLoad;
    queries->Lookup = MissingLookup;
    NotifyAccEvent(kAccEventPopupStart, nullptr, kAccClientObject, 0);
    NotifyAccEvent(kAccEventPopupEnd, nullptr, kAccClientObject, 0);
    EXPECT_FALSE(AccNotifyBound());
    EXPECT_EQ(g_lookups, libraryMissing ? 0 : 1);
    EXPECT_TRUE(g_events.empty());
  }
}

}  // namespace
