// The update check against a local HTTP server and a local proxy; the harness reads and answers
// every box and the proxy dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "classlib/files.h"
#include "classlib/forms.h"
#include "dialog_harness.h"
#include "dialogs/updatecheck.h"
#include "local_server.h"
#include "systemlibrary.h"

using namespace orvia;
using namespace orvia_test;

namespace {

const char kNotice[] = "veltrane-update.txt";

std::string Notice(const char* program, const char* table, const char* extras,
                   const char* address = "https://www.orvia.invalid/download.html") {
  return std::string(program) + "\r\nVeltrane Full Almanack\r\n" + table + "\r\nVoid of Course Table\r\n" + extras +
         "\r\nVeltrane Extras\r\n" + address + "\r\n";
}

std::string TempNotice() {
  char buf[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH, buf);
  std::string s = buf;
  if (!s.empty() && s.back() != '\\') s += '\\';
  return s + kNotice;
}

// One box as the harness saw it.
struct TBox {
  std::string Caption, Text, Buttons;
};

TBox ParseBox(const std::string& out) {
  TBox b;
  auto field = [&out](const char* name) {
    size_t p = out.find(name);
    if (p == std::string::npos) return std::string();
    p += std::char_traits<char>::length(name);
    size_t e = out.find('\n', p);
    std::string v = out.substr(p, e - p);
    if (!v.empty() && v.back() == '\r') v.pop_back();
    return v;
  };
  b.Caption = field("caption: ");
  b.Text = field("text: ");
  b.Buttons = field("buttons:");
  return b;
}

// The harness answers, one after another, while the check runs on this thread.
struct TAnswers {
  // press: the button id for a message box; keys: typed into the proxy dialog instead.
  struct TStep {
    int Press = 0;
    std::string Keys;
  };
  std::vector<TStep> Steps;
  std::vector<TBox> Boxes;
  std::vector<DWORD> Codes;
  std::thread Runner;
  void Start() {
    Runner = std::thread([this] {
      for (const TStep& s : Steps) {
        std::string args = s.Keys.empty()
                               ? "msgbox-press 20000 " + std::to_string(s.Press) + " " +
                                     std::to_string(GetCurrentProcessId())
                               : "focus-keys TProxyForm \"Veltrane Internet Update Error\" 20000 \"" + s.Keys + "\"";
        if (!s.Keys.empty()) {
          THarnessRun shown("wait-visible TProxyForm \"*\" 20000");
          shown.Wait();
          THarnessRun snap("snap TProxyForm:* \"" + ArtifactPath("proxy_form.png") + "\"");
          snap.Wait();
        }
        THarnessRun h(args);
        Codes.push_back(h.Wait());
        Boxes.push_back(ParseBox(h.Output()));
        Sleep(400);  // the answered box closes before the next is looked for
      }
    });
  }
  void Join() {
    if (Runner.joinable()) Runner.join();
  }
};

struct TCase {
  const char* Why;
  std::string Reply;  // the whole HTTP response; empty: never answered
  std::vector<TAnswers::TStep> Steps;
  std::vector<TBox> Expected;
  int Result;
  bool Opened;
  std::string ExtrasVer;  // empty: not set
};

class UpdateCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    cl::Application()->Initialize();
    ASSERT_TRUE(server.Start([this](const TRequest&) { return reply; }));
    TUpdateCheckConfig& c = UpdateCheckConfig();
    c = TUpdateCheckConfig{};
    c.Address = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
    c.OpenAddress = [this](const std::string& a) {
      opened.push_back(a);
      return true;
    };
    c.ShiftHeld = [this] { return shift; };
    c.TimeoutMs = 2500;
    DeleteFileA(TempNotice().c_str());
  }
  void TearDown() override { UpdateCheckConfig() = TUpdateCheckConfig{}; }

  TUpdateCheckResult Run(const std::vector<TAnswers::TStep>& steps, std::vector<TBox>& boxes,
                         const std::string& proxy = "") {
    TAnswers answers;
    answers.Steps = steps;
    answers.Start();
    TUpdateCheckResult r = CheckForUpdates(TUpdateCheckInput{local, proxy});
    answers.Join();
    for (DWORD code : answers.Codes) EXPECT_EQ(code, 0u) << "a box or dialog did not appear";
    boxes = answers.Boxes;
    EXPECT_FALSE(cl::FileExists(TempNotice())) << "the notice is left in the temporary folder";
    return r;
  }

  TLocalServer server;
  std::string reply;
  std::vector<std::string> opened;
  bool shift = false;
  TLocalVersions local{1.0, "2008/12", 1.0};
};

const std::string kAsk = "\\r\\rWould you like go to our web page to read about and download the new version?";
const char kUpdate[] = "Veltrane Internet Update";
const char kError[] = "Veltrane Internet Update Error";
const TBox kRetrieve{kUpdate, "Error Retreiving Update Information", " [OK]"};

}  // namespace

TEST_F(UpdateCheck, OffersAndAnswersAgainstTheLocalServer) {
  const std::string yesNo = " [&Yes] [&No]";
  std::vector<TCase> cases = {
      {"newer extras, No", HttpResponse(200, Notice("1.00", "2008/12", "1.50")), {{IDNO, ""}},
       {{kUpdate, "There is a new version of:\\r\\r\"Veltrane Extras\"\\r\\rYour current copy is 1.00 and the new "
                  "version is 1.50" + kAsk, yesNo}},
       0, false, ""},
      {"newer table, Yes", HttpResponse(200, Notice("1.00", "2009/01", "1.25")), {{IDYES, ""}},
       {{kUpdate, "There is a new version of:\\r\\r\"Void of Course Table\"\\r\\rYour current copy is good thru "
                  "2008/12 and the new version is good through 2009/01" + kAsk, yesNo}},
       6, true, "1.25"},
      {"newer program, Yes", HttpResponse(200, Notice("1.10", "2008/12", "1.00")), {{IDYES, ""}},
       {{kUpdate, "There is a new version of:\\r\\r\"Veltrane Full Almanack\"\\r\\rYour current copy is 1.00 and "
                  "the new version is 1.10" + kAsk, yesNo}},
       6, true, "1.00"},
      {"newer program and table", HttpResponse(200, Notice("2.00", "2009/01", "1.00")), {{IDNO, ""}},
       {{kUpdate, "There is a new version of:\\r\\r\"Veltrane Full Almanack\"\\r\\rYour current copy is 1.00 and "
                  "the new version is 2.00" + kAsk, yesNo}},
       0, false, ""},
      {"everything current", HttpResponse(200, Notice("1.00", "2008/12", "1.00")), {{IDOK, ""}},
       {{kUpdate, "Your copy of Veltrane Full Almanack is up to date", " [OK]"}}, 0, false, ""},
      {"html first line", HttpResponse(200, "<html><body>Moved</body></html>\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"),
       {{IDOK, ""}}, {kRetrieve}, 0, false, ""},
      {"six lines", HttpResponse(200, "1.00\r\nA\r\n2009/01\r\nT\r\n1.00\r\nE\r\n"), {{IDOK, ""}}, {kRetrieve}, 0,
       false, ""},
      {"a word in line 1", HttpResponse(200, Notice("newer", "2009/01", "1.00")), {{IDOK, ""}}, {kRetrieve}, 0,
       false, ""},
      {"a file address in line 7", HttpResponse(200, Notice("2.00", "2009/01", "1.00", "file:///C:/windows/notepad.exe")),
       {{IDOK, ""}}, {kRetrieve}, 0, false, ""},
      {"a program path in line 7", HttpResponse(200, Notice("2.00", "2009/01", "1.00", "C:\\windows\\notepad.exe")),
       {{IDOK, ""}}, {kRetrieve}, 0, false, ""},
      {"oversize", HttpResponse(200, Notice("2.00", "2009/01", "1.00") + std::string(20000, 'x')), {{IDOK, ""}},
       {kRetrieve}, 0, false, ""},
      {"404", HttpResponse(404, Notice("2.00", "2009/01", "1.00")), {{IDOK, ""}}, {kRetrieve}, 0, false, ""},
  };
  for (const TCase& c : cases) {
    reply = c.Reply;
    opened.clear();
    server.Forget();
    std::vector<TBox> boxes;
    TUpdateCheckResult r = Run(c.Steps, boxes);
    EXPECT_EQ(r.Result, c.Result) << c.Why;
    ASSERT_EQ(boxes.size(), c.Expected.size()) << c.Why;
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].Caption, c.Expected[i].Caption) << c.Why;
      EXPECT_EQ(boxes[i].Text, c.Expected[i].Text) << c.Why;
      EXPECT_EQ(boxes[i].Buttons, c.Expected[i].Buttons) << c.Why;
    }
    // Only line 7, only after Yes.
    EXPECT_EQ(opened, c.Opened ? std::vector<std::string>{"https://www.orvia.invalid/download.html"}
                               : std::vector<std::string>{})
        << c.Why;
    EXPECT_EQ(r.ExtrasVer.value_or(""), c.ExtrasVer) << c.Why;
    EXPECT_FALSE(r.Proxy) << c.Why;
    std::vector<TRequest> got = server.Requests();
    ASSERT_EQ(got.size(), 1u) << c.Why;
    EXPECT_EQ(got[0].Line, "GET /veltrane-update.txt HTTP/1.1") << c.Why;
    EXPECT_EQ(got[0].UserAgent, "BrindorVeltrane") << c.Why;
  }
}

TEST_F(UpdateCheck, AReplyThatNeverComesEndsTheCheck) {
  reply.clear();  // the server takes the connection and never answers
  std::vector<TBox> boxes;
  TUpdateCheckResult r = Run({{IDOK, ""}}, boxes);
  EXPECT_EQ(r.Result, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Caption, kError);
  EXPECT_EQ(boxes[0].Text, "Error reading data");
  EXPECT_FALSE(r.Proxy);
}

TEST_F(UpdateCheck, WithShiftTheVersionBoxesComeFirst) {
  shift = true;
  reply = HttpResponse(200, Notice("1.00", "2009/01", "1.00"));
  std::vector<TBox> boxes;
  TUpdateCheckResult r = Run({{IDOK, ""}, {IDOK, ""}, {IDNO, ""}}, boxes);
  EXPECT_EQ(r.Result, 0);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].Caption, "Check for Updates - Current Local Versions");
  EXPECT_EQ(boxes[0].Text, "Veltrane: 1.00\\r\\rVOC Table: 2008/12\\r\\rExtras: 1.00");
  EXPECT_EQ(boxes[1].Caption, "Check for Updates - Latest Online Versions");
  EXPECT_EQ(boxes[1].Text, "Data URL: " + UpdateCheckConfig().Address +
                               "veltrane-update.txt\\r\\rVeltrane Full Almanack: 1.00\\r\\rVoid of Course Table: "
                               "2009/01\\r\\rVeltrane Extras: 1.00");
  EXPECT_EQ(boxes[2].Caption, kUpdate);
  EXPECT_NE(boxes[2].Text.find("good thru 2008/12"), std::string::npos);
}

TEST_F(UpdateCheck, RefusedThenThroughTheProxyTheUserEntered) {
  TLocalServer proxy;
  ASSERT_TRUE(proxy.Start([](const TRequest&) { return HttpResponse(200, Notice("1.00", "2008/12", "1.00")); }));
  const int closed = ClosedPort();
  UpdateCheckConfig().Address = "http://127.0.0.1:" + std::to_string(closed) + "/";
  std::vector<TBox> boxes;
  const std::string typed = "127.0.0.1:" + std::to_string(proxy.Port());
  TUpdateCheckResult r = Run({{0, typed + "{ENTER}"}}, boxes);
  EXPECT_EQ(r.Result, 0);
  ASSERT_TRUE(r.Proxy);
  EXPECT_EQ(*r.Proxy, typed);
  EXPECT_TRUE(proxy.Requests().empty());
  EXPECT_TRUE(opened.empty());

  // The next check goes through the proxy and succeeds.
  r = Run({{IDOK, ""}}, boxes, *r.Proxy);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Your copy of Veltrane Full Almanack is up to date");
  std::vector<TRequest> got = proxy.Requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Line, "GET http://127.0.0.1:" + std::to_string(closed) + "/veltrane-update.txt HTTP/1.1");
  EXPECT_EQ(got[0].UserAgent, "BrindorVeltrane");
  EXPECT_FALSE(r.Proxy);

  // "Clear Proxy" then Ok stores an empty proxy: Tab to Ok, Tab to Clear Proxy, Enter, Tab, Tab, Enter.
  UpdateCheckConfig().Address = "http://127.0.0.1:" + std::to_string(closed) + "/";
  r = Run({{0, "{TAB}{TAB}{ENTER}{TAB}{TAB}{ENTER}"}}, boxes, "nowhere.invalid:8080");
  ASSERT_TRUE(r.Proxy);
  EXPECT_EQ(*r.Proxy, "");
}

TEST_F(UpdateCheck, WithoutTheInternetLibraryNothingHappens) {
  UpdateCheckConfig().LoadInternetLibrary = [] { return static_cast<HMODULE>(nullptr); };
  reply = HttpResponse(200, Notice("2.00", "2009/01", "1.00"));
  THarnessRun none("msgbox 1500 " + std::to_string(GetCurrentProcessId()));
  TUpdateCheckResult r = CheckForUpdates(TUpdateCheckInput{local, ""});
  EXPECT_NE(none.Wait(), 0u) << "a box appeared";
  EXPECT_EQ(r.Result, 0);
  EXPECT_TRUE(server.Requests().empty());
  // A library without the functions counts as missing too.
  UpdateCheckConfig().LoadInternetLibrary = [] { return kev::LoadSystemLibrary("version.dll"); };
  EXPECT_EQ(CheckForUpdates(TUpdateCheckInput{local, ""}).Result, 0);
  EXPECT_TRUE(server.Requests().empty());
}

TEST(UpdateVersions, LocalVersionsFromTheProgramFolder) {
  const char* base = std::getenv("KEV_DIST");
  std::string dist = std::string("Z:") + (base ? base : "") + "/";
  for (char& c : dist)
    if (c == '/') c = '\\';
  TLocalVersions v = ReadLocalVersions(dist, "2.5");
  EXPECT_DOUBLE_EQ(v.Program, 1.0);  // ORVIA.EXE's product version "1.00"
  EXPECT_EQ(v.Table, "2029/12");
  EXPECT_DOUBLE_EQ(v.Extras, 2.5);
  TLocalVersions none = ReadLocalVersions("Z:\\nonexistent-folder\\", "x");
  EXPECT_EQ(none.Table, "3000/01");
  EXPECT_DOUBLE_EQ(none.Extras, 1.0);
  EXPECT_DOUBLE_EQ(none.Program, 0.0);
}
