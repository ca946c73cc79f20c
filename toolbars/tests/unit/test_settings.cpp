// System-setting tests through injected queries (older systems, failing queries, several
// monitors, missing functions) and against the system's own answers.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "platform/dkcommon.h"
#include "platform/sysqueries.h"

namespace {

using dk::TQueriesOverride;

BOOL FailingParameter(UINT, UINT, void*) { return FALSE; }

// The registry answer SubmenuDelay falls back to, served from a test value.
struct FakeValue {
  static inline LONG status = ERROR_SUCCESS;
  static inline DWORD type = REG_SZ;
  static inline std::string data;
  static inline int reads = 0;
  static dk::TUserValue Read(const char*, const char*, void* buffer, DWORD size) {
    ++reads;
    dk::TUserValue v;
    v.Status = status;
    v.Type = type;
    if (status != ERROR_SUCCESS) return v;
    if (data.size() > size) {
      v.Status = ERROR_MORE_DATA;
      v.Size = static_cast<DWORD>(data.size());
      return v;
    }
    std::memcpy(buffer, data.data(), data.size());
    v.Size = static_cast<DWORD>(data.size());
    return v;
  }
};

TEST(SubmenuDelay, RegistryFallbackWhenTheSystemQueryFails) {
  TQueriesOverride q;
  q->SystemParameter = FailingParameter;
  q->ReadUserValue = FakeValue::Read;
  struct Case {
    LONG status;
    DWORD type;
    std::string data;
    int delay;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, REG_SZ, "", 400},
      {ERROR_SUCCESS, REG_SZ, std::string("abc\0", 4), 0},
      {ERROR_SUCCESS, REG_SZ, std::string("-5\0", 3), 0},
      {ERROR_SUCCESS, REG_SZ, std::string(40, '1'), 0},  // longer than the 32-byte buffer
      {ERROR_SUCCESS, REG_SZ, std::string(32, '1'), 0},  // fills it: no room for a terminator, overflows
      {ERROR_SUCCESS, REG_BINARY, std::string("\x2c\x01\0\0", 4), 0},
      {ERROR_SUCCESS, REG_SZ, std::string("300\0", 4), 300},
      {ERROR_SUCCESS, REG_SZ, "300", 300},  // stored without a terminator
  };
  for (const auto& c : cases) {
    FakeValue::status = c.status;
    FakeValue::type = c.type;
    FakeValue::data = c.data;
    dk::ForgetRegistryMenuShowDelay();
    EXPECT_EQ(dk::SubmenuDelay(), c.delay) << c.data;
  }
  // Read once and kept.
  FakeValue::reads = 0;
  FakeValue::data = "250";
  EXPECT_EQ(dk::SubmenuDelay(), 300);
  EXPECT_EQ(FakeValue::reads, 0);
  dk::ForgetRegistryMenuShowDelay();
  EXPECT_EQ(dk::SubmenuDelay(), 250);
  EXPECT_EQ(dk::SubmenuDelay(), 250);
  EXPECT_EQ(FakeValue::reads, 1);
  dk::ForgetRegistryMenuShowDelay();
}

// The real bounded read of "Control Panel\Desktop" (restored afterwards).
TEST(SubmenuDelay, RealRegistryValuesOfEveryKind) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  char saved[256] = {};
  DWORD savedSize = sizeof saved, savedType = 0;
  bool had = RegQueryValueExA(key, "MenuShowDelay", nullptr, &savedType, reinterpret_cast<BYTE*>(saved), &savedSize) ==
             ERROR_SUCCESS;
  TQueriesOverride q;
  q->SystemParameter = FailingParameter;
  struct Case {
    DWORD type;
    std::string data;  // empty type REG_NONE: no value
    int delay;
  } cases[] = {{REG_NONE, "", 400},
               {REG_SZ, std::string("120\0", 4), 120},
               {REG_SZ, std::string("12a\0", 4), 0},
               {REG_SZ, std::string(60, '7') + '\0', 0},
               {REG_DWORD, std::string("\x2c\x01\0\0", 4), 0},
               {REG_BINARY, std::string(100, '\x01'), 0}};
  for (const auto& c : cases) {
    if (c.type == REG_NONE)
      RegDeleteValueA(key, "MenuShowDelay");
    else
      RegSetValueExA(key, "MenuShowDelay", 0, c.type, reinterpret_cast<const BYTE*>(c.data.data()),
                     static_cast<DWORD>(c.data.size()));
    dk::ForgetRegistryMenuShowDelay();
    EXPECT_EQ(dk::SubmenuDelay(), c.delay) << c.type << " " << c.data.size();
  }
  if (had)
    RegSetValueExA(key, "MenuShowDelay", 0, savedType, reinterpret_cast<BYTE*>(saved), savedSize);
  else
    RegDeleteValueA(key, "MenuShowDelay");
  RegCloseKey(key);
  dk::ForgetRegistryMenuShowDelay();
}

dk::TOsVersion Nt40() { return {true, 4, 0}; }
dk::TOsVersion Nt50() { return {true, 5, 0}; }
dk::TOsVersion Nt51() { return {true, 5, 1}; }
dk::TOsVersion Win9x() { return {false, 4, 10}; }
dk::TOsVersion Win31() { return {false, 3, 10}; }

TEST(SystemSettings, OlderSystemsThroughTheVersionQuery) {
  TQueriesOverride q;
  struct Case {
    dk::TOsVersion (*version)();
    bool xp, cuesAlways, soundAlways;
  } cases[] = {{Nt40, false, true, true}, {Nt50, false, false, false}, {Nt51, true, false, false},
               {Win9x, false, true, true}, {Win31, false, true, true}};
  for (const auto& c : cases) {
    q->Version = c.version;
    dk::TOsVersion v = c.version();
    EXPECT_EQ(dk::IsXpOrLater(), c.xp) << v.Major << "." << v.Minor;
    if (!c.xp) {
      EXPECT_FALSE(dk::FlatMenusOn());
    }
    if (c.cuesAlways) {
      EXPECT_TRUE(dk::ShowKeyboardCues());
    }
    // The fresh prefix has no sound scheme keys: only the older systems say yes.
    EXPECT_EQ(dk::SoundSchemeHas("MenuPopup"), c.soundAlways) << v.Major << "." << v.Minor;
  }
  q->Version = Win31;
  EXPECT_EQ(dk::SubmenuDelay(), 400);
  q->Version = Nt51;
  q->SystemParameter = FailingParameter;
  EXPECT_TRUE(dk::ShowKeyboardCues());  // the query failed
  EXPECT_FALSE(dk::FlatMenusOn());
}

TEST(SystemSettings, SoundSchemeKeys) {
  const char* key = "AppEvents\\Schemes\\Apps\\.Default\\MenuCommand\\.Current";
  EXPECT_FALSE(dk::SoundSchemeHas("MenuCommand"));
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr), ERROR_SUCCESS);
  EXPECT_FALSE(dk::SoundSchemeHas("MenuCommand"));  // no default value
  struct Case {
    const char* value;
    bool has;
  } cases[] = {{"", false}, {"a.wav", true}, {"C:\\Windows\\Media\\menu command.wav", true}};
  for (const auto& c : cases) {
    RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(c.value), static_cast<DWORD>(strlen(c.value) + 1));
    EXPECT_EQ(dk::SoundSchemeHas("MenuCommand"), c.has) << c.value;
  }
  RegCloseKey(k);
  RegDeleteKeyA(HKEY_CURRENT_USER, key);
  RegDeleteKeyA(HKEY_CURRENT_USER, "AppEvents\\Schemes\\Apps\\.Default\\MenuCommand");
  EXPECT_FALSE(dk::SoundSchemeHas("MenuCommand"));
}

TEST(SystemSettings, KeyboardCodePageAndActiveWindow) {
  EXPECT_EQ(dk::KeyboardCodePage(), 1252u);
  EXPECT_FALSE(dk::AppHasActiveWindow());
}

// Agreement with the system's own answers, before and after changing them through its setter.
TEST(SystemSettings, AgreeWithTheSystem) {
  int delay = 0;
  BOOL flat = FALSE, cues = FALSE;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, &delay, 0));
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETFLATMENU, 0, &flat, 0));
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETKEYBOARDCUES, 0, &cues, 0));
  EXPECT_EQ(dk::SubmenuDelay(), delay);
  EXPECT_EQ(dk::FlatMenusOn(), flat != FALSE);
  EXPECT_EQ(dk::ShowKeyboardCues(), cues != FALSE);

  const UINT store = SPIF_UPDATEINIFILE;
  SystemParametersInfoA(SPI_SETMENUSHOWDELAY, 123, nullptr, store);
  SystemParametersInfoA(SPI_SETFLATMENU, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(!flat)), store);
  SystemParametersInfoA(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(!cues)), store);
  EXPECT_EQ(dk::SubmenuDelay(), 123);
  EXPECT_EQ(dk::FlatMenusOn(), !flat);
  EXPECT_EQ(dk::ShowKeyboardCues(), !cues);
  {
    // The stored value the fallback reads is the one the system wrote.
    TQueriesOverride q;
    q->SystemParameter = FailingParameter;
    dk::ForgetRegistryMenuShowDelay();
    EXPECT_EQ(dk::SubmenuDelay(), 123);
    dk::ForgetRegistryMenuShowDelay();
  }
  SystemParametersInfoA(SPI_SETMENUSHOWDELAY, delay, nullptr, store);
  SystemParametersInfoA(SPI_SETFLATMENU, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(flat)), store);
  SystemParametersInfoA(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(cues)), store);
  EXPECT_EQ(dk::SubmenuDelay(), delay);
  EXPECT_EQ(dk::FlatMenusOn(), flat != FALSE);
  EXPECT_EQ(dk::ShowKeyboardCues(), cues != FALSE);
}

int TwoMonitors(int index) { return index == SM_CMONITORS ? 2 : GetSystemMetrics(index); }
int NoMonitorCount(int index) { return index == SM_CMONITORS ? 0 : GetSystemMetrics(index); }
FARPROC NoMonitorInfo(HMODULE m, const char* name) {
  return std::strcmp(name, "GetMonitorInfoA") == 0 ? nullptr : GetProcAddress(m, name);
}
BOOL SmallWorkArea(UINT action, UINT param, void* value) {
  if (action != SPI_GETWORKAREA) return SystemParametersInfoA(action, param, value, 0);
  *static_cast<RECT*>(value) = RECT{0, 0, 500, 400};
  return TRUE;
}

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

TEST(Monitors, SeveralMonitorsAndTheBoundFunctions) {
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  EXPECT_FALSE(dk::SeveralMonitors());
  EXPECT_TRUE(Same(screen, dk::WorkAreaOrScreen(false)));
  TQueriesOverride q;
  q->SystemParameter = SmallWorkArea;
  RECT work{0, 0, 500, 400}, probe{10, 10, 20, 20};
  EXPECT_TRUE(Same(work, dk::WorkAreaOrScreen(true)));
  // One monitor: the work area or screen, whatever the monitor functions say.
  EXPECT_TRUE(Same(work, dk::MonitorRectFromRect(probe, true)));
  q->Metric = NoMonitorCount;
  EXPECT_FALSE(dk::SeveralMonitors());
  // Two monitors: the nearest monitor's own rectangles.
  q->Metric = TwoMonitors;
  dk::ForgetMonitorFunctions();
  EXPECT_TRUE(dk::SeveralMonitors());
  EXPECT_TRUE(dk::MonitorFunctionsBound());
  EXPECT_TRUE(Same(screen, dk::MonitorRectFromRect(probe, false)));
  EXPECT_TRUE(Same(screen, dk::MonitorRectFromPoint(POINT{5, 5}, false)));
  // A missing function: the binding fails and the work area serves.
  q->Lookup = NoMonitorInfo;
  dk::ForgetMonitorFunctions();
  EXPECT_FALSE(dk::MonitorFunctionsBound());
  EXPECT_TRUE(Same(work, dk::MonitorRectFromPoint(POINT{5, 5}, true)));
  dk::ForgetMonitorFunctions();
}

FARPROC NothingFound(HMODULE, const char*) { return nullptr; }
HMODULE NoLibrary(const char*) { return nullptr; }

TEST(MouseTracking, FalseWithoutATrackingFunction) {
  dk::ForgetMouseTracking();
  {
    TQueriesOverride q;
    q->Lookup = NothingFound;
    q->LoadLibrary = NoLibrary;
    EXPECT_FALSE(dk::TrackMouseLeave(nullptr, TME_LEAVE));
    q->Lookup = dk::RealSystemQueries().Lookup;
    EXPECT_FALSE(dk::TrackMouseLeave(nullptr, TME_LEAVE));  // the lookup is done once
  }
  dk::ForgetMouseTracking();
}

}  // namespace
