// The dialogs in windows: each one opened modally in this process (with the real library linked in)
// and driven from a worker thread through the harness, as a user would drive it. The program runs
// from a copy of its folder (run_in_copy.sh), so the void-of-course table it writes beside itself
// is the one the library reads. Every dialog is kept as a screenshot under test-artifacts/dialogs.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Kevrant.h"
#include "classlib/forms.h"
#include "controls/ncalendar.h"
#include "controls/yearcal.h"
#include "dialogs/bigcalform.h"
#include "dialogs/calform.h"
#include "dialogs/mhform.h"
#include "dialogs/vocform.h"
#include "library/kevrant_api.h"

using namespace orvia;

namespace {

std::string ExeFolder() {
  char buf[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, buf, MAX_PATH);
  std::string p = buf;
  return p.substr(0, p.find_last_of('\\') + 1);
}

std::string Artifact(const std::string& name) {
  const char* build = std::getenv("KEV_BUILD");
  std::string dir = build ? std::string("Z:") + build + "/test-artifacts" : ExeFolder() + "test-artifacts";
  CreateDirectoryA(dir.c_str(), nullptr);
  dir += "/dialogs";
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir + "/" + name;
}

std::string Hex(HWND w) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08lx", reinterpret_cast<unsigned long>(w));
  return buf;
}

struct HarnessResult {
  DWORD Code = 999;
  std::string Out;  // without carriage returns and the final line end
};

// One harness command as a child process, its output read through a pipe.
HarnessResult Harness(const std::string& args) {
  HarnessResult r;
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE rd = nullptr, wr = nullptr;
  if (!CreatePipe(&rd, &wr, &sa, 0)) return r;
  SetHandleInformation(rd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = wr;
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi{};
  std::string cmd = "\"" + ExeFolder() + "harness.exe\" " + args;
  BOOL ok = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  CloseHandle(wr);
  if (ok) {
    char buf[4096];
    DWORD n = 0;
    while (ReadFile(rd, buf, sizeof buf, &n, nullptr) && n > 0) r.Out.append(buf, n);
    WaitForSingleObject(pi.hProcess, 30000);
    GetExitCodeProcess(pi.hProcess, &r.Code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  CloseHandle(rd);
  std::string clean;
  for (char c : r.Out)
    if (c != '\r') clean += c;
  while (!clean.empty() && clean.back() == '\n') clean.pop_back();
  r.Out = clean;
  return r;
}

std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = s.find('\n', start);
    lines.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// Runs steps on a worker thread while this thread shows the form modally. Whatever the steps
// leave open is closed afterwards, so a failed step cannot hang the test.
cl::TModalResult Drive(cl::TCustomForm& form, const std::function<void(HWND)>& steps) {
  HWND w = form.Handle();
  std::thread worker([&, w] {
    steps(w);
    for (int i = 0; i < 50 && IsWindowVisible(w); ++i) Sleep(100);
    if (IsWindowVisible(w)) PostMessageA(w, WM_CLOSE, 0, 0);
  });
  cl::TModalResult r = form.ShowModal();
  worker.join();
  return r;
}

// A click on a push button, posted (it also wakes the modal loop).
void PressButton(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }
// A harness click is sent; a posted message after it lets the modal loop see its effect.
void ClickAt(HWND w, int x, int y, HWND form) {
  Harness("click " + Hex(w) + " " + std::to_string(x) + " " + std::to_string(y));
  PostMessageA(form, WM_NULL, 0, 0);
}

bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
  for (int i = 0; i < ms / 50; ++i) {
    if (done()) return true;
    Sleep(50);
  }
  return done();
}

void Pump(int ms) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < static_cast<DWORD>(ms)) {
    cl::Application()->ProcessMessages();
    Sleep(20);
  }
}

void Snap(HWND w, const std::string& name) { EXPECT_EQ(Harness("snap " + Hex(w) + " \"" + Artifact(name) + "\"").Code, 0u) << name; }

COLORREF PixelOf(HWND w, int x, int y) {
  HDC dc = GetDC(w);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return c;
}

// ---- Void of course ----

// A moment of the table file: the local time now plus an offset in minutes.
std::string Moment(int minutesFromNow) {
  FILETIME ft;
  SYSTEMTIME now;
  GetLocalTime(&now);
  SystemTimeToFileTime(&now, &ft);
  ULARGE_INTEGER u{{ft.dwLowDateTime, ft.dwHighDateTime}};
  u.QuadPart += static_cast<long long>(minutesFromNow) * 600000000LL;
  ft = {u.LowPart, u.HighPart};
  SYSTEMTIME t;
  FileTimeToSystemTime(&ft, &t);
  int hour12 = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d %s", t.wMonth, t.wDay, t.wYear, hour12, t.wMinute,
                t.wHour < 12 ? "AM" : "PM");
  return buf;
}

long EffectiveBias() {
  TIME_ZONE_INFORMATION tz;
  DWORD id = GetTimeZoneInformation(&tz);
  return tz.Bias + (id == TIME_ZONE_ID_DAYLIGHT ? tz.DaylightBias : id == TIME_ZONE_ID_STANDARD ? tz.StandardBias : 0);
}

std::string VocFile() { return ExeFolder() + "Void of Course.orvia"; }

// Ended periods (two, or more), optionally one in progress, and periods ahead (one, or more), in
// the machine's own zone.
void WriteVocFile(bool inProgress, int ended = 2, int ahead = 1) {
  std::ofstream f(VocFile(), std::ios::binary);
  f << EffectiveBias() << "\r\nOrvia test table|Sun to Pluto|Major aspects\r\n2029.12\r\n";
  auto period = [&f](int from, int to) { f << Moment(from) << "\r\n" << Moment(to) << "\r\n\r\n"; };
  for (int i = ended; i >= 1; --i) period(-1800 * i, -1800 * i + 120);
  if (inProgress) period(-60, 60);
  for (int i = 1; i <= ahead; ++i) period(1440 * i, 1440 * i + 180);
}

struct VocView {
  std::vector<std::string> Lines;
  int SelStart = -1, SelEnd = -1;
};

// The memo as the harness reads it: its text, and its selection through EM_GETSEL.
VocView ReadMemo(HWND form) {
  VocView v;
  HarnessResult memo = Harness("child " + Hex(form) + " TMemo 0");
  EXPECT_EQ(memo.Code, 0u);
  v.Lines = SplitLines(Harness("value " + memo.Out).Out);
  long sel = std::strtol(Harness("send " + memo.Out + " 0xB0 0 0").Out.c_str(), nullptr, 10);
  v.SelStart = static_cast<int>(sel & 0xFFFF);
  v.SelEnd = static_cast<int>((sel >> 16) & 0xFFFF);
  return v;
}

int Offset(const std::vector<std::string>& lines, size_t index) {
  int o = 0;
  for (size_t i = 0; i < index; ++i) o += static_cast<int>(lines[i].size()) + 2;
  return o;
}

size_t NowIndex(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("NOW: ", 0) == 0) return i;
  return lines.size();
}

TEST(VocDialog, PeriodInProgress) {
  WriteVocFile(true);
  TVocDialogInput in;
  in.MoonVoidNow = true;
  auto form = cl::TCustomForm::Make<TVOCForm>(nullptr, in);
  ASSERT_TRUE(form->TableLoaded());
  VocView view;
  bool detailsShown = false;
  cl::TModalResult r = Drive(*form, [&](HWND w) {
    ASSERT_EQ(Harness("wait-visible TVOCForm * 10000").Code, 0u);
    Sleep(300);
    view = ReadMemo(w);
    Snap(w, "voc-void-now.png");
    PressButton(form->VOCTZBtn->Handle());
    HarnessResult details = Harness("wait-visible TVOCDetailsForm * 10000");
    detailsShown = details.Code == 0;
    if (detailsShown) {
      Sleep(300);
      Snap(reinterpret_cast<HWND>(std::strtoul(details.Out.c_str(), nullptr, 16)), "voc-details.png");
      HarnessResult ok = Harness("child " + details.Out + " TButton 0");
      PressButton(reinterpret_cast<HWND>(std::strtoul(ok.Out.c_str(), nullptr, 16)));
      Harness("gone-visible TVOCDetailsForm * 10000");
    }
    PressButton(form->OkBtn->Handle());
  });
  EXPECT_EQ(r, cl::mrOk);
  EXPECT_TRUE(detailsShown);
  // The period in progress: the now line sits between its two lines, with no empty line above.
  size_t now = NowIndex(view.Lines);
  ASSERT_LT(now, view.Lines.size());
  EXPECT_EQ(now, 7u);
  EXPECT_EQ(view.Lines[now - 1].rfind("Void from ", 0), 0u);
  EXPECT_EQ(view.Lines[now + 1].rfind("to ", 0), 0u);
  EXPECT_EQ(view.SelStart, Offset(view.Lines, now));
  EXPECT_EQ(view.SelEnd, view.SelStart + static_cast<int>(view.Lines[now].size()));
  EXPECT_EQ(form->Header()[0], "Orvia test table|Sun to Pluto|Major aspects");
  EXPECT_EQ(form->Header()[4], "2029.12");
  EXPECT_EQ(form->VOCMemo->Color(), static_cast<cl::TColor>(0x000060));
}

TEST(VocDialog, BetweenPeriods) {
  WriteVocFile(false);
  auto form = cl::TCustomForm::Make<TVOCForm>(nullptr, TVocDialogInput{});
  VocView view;
  COLORREF back = 0;
  cl::TModalResult r = Drive(*form, [&](HWND w) {
    ASSERT_EQ(Harness("wait-visible TVOCForm * 10000").Code, 0u);
    Sleep(300);
    view = ReadMemo(w);
    back = PixelOf(form->VOCMemo->Handle(), 4, form->VOCMemo->ClientHeight() - 4);
    Snap(w, "voc-between-periods.png");
    PressButton(form->OkBtn->Handle());
  });
  EXPECT_EQ(r, cl::mrOk);
  size_t now = NowIndex(view.Lines);
  ASSERT_LT(now, view.Lines.size());
  // After the two ended periods (lines 0-5): an empty line, the now line, then the next period.
  EXPECT_EQ(now, 6u);
  EXPECT_EQ(view.Lines[now - 1], "");
  EXPECT_EQ(view.Lines[now - 2].rfind("to ", 0), 0u);
  EXPECT_EQ(view.Lines[now + 1], "");
  EXPECT_EQ(view.Lines[now + 2].rfind("Void from ", 0), 0u);
  EXPECT_EQ(view.SelStart, Offset(view.Lines, now));
  EXPECT_EQ(view.SelEnd, view.SelStart + static_cast<int>(view.Lines[now].size()));
  EXPECT_EQ(back, GetSysColor(COLOR_WINDOW));
}

TEST(VocDialog, ScrolledToTheLastEndedPeriods) {
  // Twenty ended periods: the last one starts at table line 63, so the library's first-row mark
  // is 54 (the period before it at the top) and the now line goes below it, at memo line 60.
  WriteVocFile(false, 20, 20);
  auto form = cl::TCustomForm::Make<TVOCForm>(nullptr, TVocDialogInput{});
  VocView view;
  long firstVisible = -1;
  Drive(*form, [&](HWND w) {
    ASSERT_EQ(Harness("wait-visible TVOCForm * 10000").Code, 0u);
    Sleep(300);
    view = ReadMemo(w);
    HarnessResult memo = Harness("child " + Hex(w) + " TMemo 0");
    firstVisible = std::strtol(Harness("send " + memo.Out + " 0xCE 0 0").Out.c_str(), nullptr, 10);
    Snap(w, "voc-scrolled.png");
    PressButton(form->OkBtn->Handle());
  });
  EXPECT_EQ(firstVisible, 54);
  EXPECT_EQ(NowIndex(view.Lines), 60u);
  EXPECT_EQ(view.SelStart, Offset(view.Lines, 60));
}

TEST(VocDialog, NoTableInstalled) {
  DeleteFileA(VocFile().c_str());
  std::atomic<int> opened{0};
  TVocDialogInput in;
  in.OpenProductSite = [&opened] { ++opened; };
  auto form = cl::TCustomForm::Make<TVOCForm>(nullptr, in);
  EXPECT_FALSE(form->TableLoaded());
  VocView view;
  bool detailsEnabled = true;
  Drive(*form, [&](HWND w) {
    ASSERT_EQ(Harness("wait-visible TVOCForm * 10000").Code, 0u);
    Sleep(300);
    view = ReadMemo(w);
    detailsEnabled = IsWindowEnabled(form->VOCTZBtn->Handle()) != 0;
    Snap(w, "voc-not-installed.png");
    ClickAt(form->VOCMemo->Handle(), 100, 60, w);
    WaitUntil([&] { return opened > 0; }, 3000);
    PressButton(form->OkBtn->Handle());
  });
  ASSERT_GE(view.Lines.size(), 10u);
  EXPECT_EQ(view.Lines[3], "No Moon 'Void of Course' Table is Installed.");
  EXPECT_EQ(view.Lines[9], "from the Quorvex Labs Website.");
  EXPECT_EQ(view.SelEnd - view.SelStart, 0);
  EXPECT_FALSE(detailsEnabled);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(form->VOCMemo->Color(), cl::clBtnFace);
}

TEST(VocDialog, VoidAndOutOfDateColours) {
  WriteVocFile(false);
  struct Case {
    bool voidNow, outOfDate;
    COLORREF back;
    const char* shot;
  };
  const Case cases[] = {
      {true, false, RGB(96, 0, 0), "voc-colour-void.png"},
      {false, true, RGB(96, 96, 0), "voc-colour-out-of-date.png"},
      {true, true, RGB(96, 96, 0), "voc-colour-both.png"},
  };
  for (const auto& c : cases) {
    TVocDialogInput in;
    in.MoonVoidNow = c.voidNow;
    in.TableOutOfDate = c.outOfDate;
    auto form = cl::TCustomForm::Make<TVOCForm>(nullptr, in);
    COLORREF back = 0;
    std::vector<std::string> lines;
    Drive(*form, [&](HWND w) {
      Harness("wait-visible TVOCForm * 10000");
      Sleep(300);
      back = PixelOf(form->VOCMemo->Handle(), 4, form->VOCMemo->ClientHeight() - 4);
      lines = ReadMemo(w).Lines;
      Snap(w, c.shot);
      PressButton(form->OkBtn->Handle());
    });
    EXPECT_EQ(back, c.back) << c.shot;
    if (c.outOfDate) {
      EXPECT_EQ(lines.back(), "Moon 'Void of Course' Table is Out of Date");
    }
  }
}

// ---- Jump to a Date ----

RECT CellOf(TNCalendar& cal, int day) {
  const auto& cells = cal.Cells();
  for (int i = cells.Leading; i < cells.Leading + cells.MonthLength; ++i)
    if (cells.Number[i] == day) return cal.CellRect(i % 7, i / 7 + 2);
  return RECT{};
}

TEST(CalDialog, StepMonthClickDayOk) {
  auto form = cl::TCustomForm::Make<TCalForm>(nullptr, TDialogDate{6, 15, 2026});
  EXPECT_EQ(form->NCalendar1->Month(), 6);
  cl::TModalResult r = Drive(*form, [&](HWND w) {
    Harness("wait-visible TCalForm * 10000");
    Sleep(200);
    // The month up-down's upper arrow: July.
    ClickAt(form->NCalendar1->MonthUpDown->Handle(), 8, 4, w);
    WaitUntil([&] { return form->NCalendar1->Month() == 7; });
    RECT c = CellOf(*form->NCalendar1, 20);
    ClickAt(form->NCalendar1->Handle(), (c.left + c.right) / 2, (c.top + c.bottom) / 2, w);
    WaitUntil([&] { return form->NCalendar1->Day() == 20; });
    Snap(w, "date-july-2026.png");
    PressButton(form->OkBtn->Handle());
  });
  EXPECT_EQ(r, cl::mrOk);
  TDialogDate d = form->Chosen();
  EXPECT_EQ(d.Year, 2026);
  EXPECT_EQ(d.Month, 7);
  EXPECT_EQ(d.Day, 20);
  EXPECT_EQ(form->NCalendar1->MonthLabel->Caption(), "July");
  EXPECT_EQ(form->NCalendar1->YearLabel->Caption(), "2026");
  // The attached up-downs sit just right of their labels, inside the header strip.
  EXPECT_LT(form->NCalendar1->MonthUpDown->Left(), 94);
  EXPECT_GE(form->NCalendar1->MonthUpDown->Left(), 76);
  EXPECT_LE(form->NCalendar1->YearUpDown->Left() + form->NCalendar1->YearUpDown->Width(), 192);
}

TEST(CalDialog, CancelGreyDayAndDoubleClick) {
  {
    auto form = cl::TCustomForm::Make<TCalForm>(nullptr, TDialogDate{2, 10, 2026});
    cl::TModalResult r = Drive(*form, [&](HWND w) {
      Harness("wait-visible TCalForm * 10000");
      Sleep(200);
      // A grey day of the next month: the selection stays on the 10th.
      RECT c = form->NCalendar1->CellRect(6, 7);
      ClickAt(form->NCalendar1->Handle(), (c.left + c.right) / 2, (c.top + c.bottom) / 2, w);
      Sleep(200);
      PressButton(form->CanBtn->Handle());
    });
    EXPECT_EQ(r, cl::mrCancel);
    EXPECT_EQ(form->NCalendar1->Day(), 10);
    EXPECT_EQ(form->NCalendar1->Month(), 2);
    EXPECT_EQ(form->NCalendar1->Row(), form->NCalendar1->Cells().SelectedIndex / 7 + 2);
    EXPECT_EQ(form->Chosen().Day, 10);  // the start, unchanged
  }
  {
    auto form = cl::TCustomForm::Make<TCalForm>(nullptr, TDialogDate{2, 10, 2026});
    cl::TModalResult r = Drive(*form, [&](HWND w) {
      Harness("wait-visible TCalForm * 10000");
      Sleep(200);
      RECT c = CellOf(*form->NCalendar1, 25);
      Harness("dblclick " + Hex(form->NCalendar1->Handle()) + " " + std::to_string((c.left + c.right) / 2) + " " +
              std::to_string((c.top + c.bottom) / 2));
    });
    EXPECT_EQ(r, cl::mrOk);
    EXPECT_EQ(form->Chosen().Month, 2);
    EXPECT_EQ(form->Chosen().Day, 25);
  }
}

TEST(CalDialog, OpensOnTheThirtyFirstWhateverTheCalendarShowedFirst) {
  // The calendar starts on today; the dialog writes year, month and day in that order.
  auto cal = std::make_unique<TNCalendar>(nullptr);
  cal->SetYear(2026);
  cal->SetMonth(2);
  cal->SetDay(14);
  cal->SetYear(2026);
  cal->SetMonth(1);
  cal->SetDay(31);
  EXPECT_EQ(cal->Month(), 1);
  EXPECT_EQ(cal->Day(), 31);
  auto form = cl::TCustomForm::Make<TCalForm>(nullptr, TDialogDate{1, 31, 2026});
  EXPECT_EQ(form->NCalendar1->Year(), 2026);
  EXPECT_EQ(form->NCalendar1->Month(), 1);
  EXPECT_EQ(form->NCalendar1->Day(), 31);
  EXPECT_EQ(form->NCalendar1->MonthLabel->Caption(), "January");
}

TEST(CalDialog, October1582AndABcYear) {
  auto form = cl::TCustomForm::Make<TCalForm>(nullptr, TDialogDate{12, 27, 2026});
  TNCalendar& cal = *form->NCalendar1;
  form->Show();
  cal.SetJulianDay(ncal::EncodeJulianDay(1582, 10, 20, 12));
  EXPECT_EQ(cal.Year(), 1582);
  EXPECT_EQ(cal.EraPanel->Caption(), "1582 CE");
  EXPECT_EQ(cal.SystemPanel->Caption(), "Gregorian");
  EXPECT_EQ(cal.JulianPanel->Caption(), "2299166.0");
  EXPECT_EQ(cal.Cells().Number[4], 4);
  EXPECT_EQ(cal.Cells().Number[5], 15);
  Pump(300);
  Snap(form->Handle(), "date-october-1582.png");
  cal.SetJulianDay(ncal::EncodeJulianDay(1582, 10, 4, 12));
  EXPECT_EQ(cal.SystemPanel->Caption(), "Julian");
  cal.SetJulianDay(ncal::EncodeJulianDay(-100, 3, 15, 12));
  EXPECT_EQ(cal.Year(), -100);
  EXPECT_EQ(cal.EraPanel->Caption(), "101 BC");
  EXPECT_EQ(cal.YearLabel->Caption(), "-100");
  Pump(300);
  Snap(form->Handle(), "date-101-bc.png");
  // The year step toggles between 1 and 10.
  cal.ScaleButton->Click();
  EXPECT_EQ(cal.YearUpDown->Increment, 10);
  EXPECT_EQ(cal.ScaleButton->Caption(), "\xB1" "10");
  cal.ScaleButton->Click();
  EXPECT_EQ(cal.ScaleButton->Caption(), "\xB1" "1");
  // Local time: the marks move by the zone's bias in force (the test zone's, west of Greenwich).
  cal.SetJulianDay(ncal::EncodeJulianDay(2026, 1, 15, 12));
  double utc = cal.Phases().Records.at(0).Time;
  cal.SetLocalTime(true);
  EXPECT_DOUBLE_EQ(cal.LocalTimeBias(), ncal::BiasInDays(EffectiveBias()));
  EXPECT_NEAR(utc - cal.Phases().Records.at(0).Time, cal.LocalTimeBias(), 1e-9);
  cal.SetLocalTime(false);
  cal.SetJulianDay(ncal::EncodeJulianDay(-100, 3, 15, 12));
  // A Julian day below the range is ignored; the top of the range is taken.
  cal.SetJulianDay(1356173.9);
  EXPECT_EQ(cal.Year(), -100);
  cal.SetJulianDay(5373120.0);
  EXPECT_EQ(cal.Year(), 9999);
  form->Hide();
}

// ---- Calendar for Year ----

TEST(BigCalDialog, YearButtons) {
  auto form = cl::TCustomForm::Make<TBigCalForm>(nullptr, TDialogDate{12, 27, 2026});
  EXPECT_EQ(form->Caption(), "Calendar for 2026.");
  EXPECT_EQ(form->YearBanner->Caption(), "2026");
  struct Step {
    std::function<void()> act;
    int year;
  };
  const Step steps[] = {
      {[&] { form->NextYear(false); }, 2027},     {[&] { form->NextYear(true); }, 2037},
      {[&] { form->PreviousYear(false); }, 2036}, {[&] { form->PreviousYear(true); }, 2026},
      {[&] { form->CurrentYear(); }, 2026},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(form->BigCal->Year(), s.year);
    EXPECT_EQ(form->Caption(), "Year Calendar for " + std::to_string(s.year));
    EXPECT_EQ(form->YearBanner->Caption(), std::to_string(s.year));
  }
  auto low = cl::TCustomForm::Make<TBigCalForm>(nullptr, TDialogDate{1, 1, 1805});
  low->PreviousYear(true);
  EXPECT_EQ(low->BigCal->Year(), 1800);
  low->PreviousYear(false);
  EXPECT_EQ(low->BigCal->Year(), 1800);
  auto high = cl::TCustomForm::Make<TBigCalForm>(nullptr, TDialogDate{1, 1, 9995});
  high->NextYear(true);
  EXPECT_EQ(high->BigCal->Year(), 9999);
  high->NextYear(false);
  EXPECT_EQ(high->Caption(), "Year Calendar for 9999");
}

TEST(BigCalDialog, NextYearThenDoubleClickADay) {
  auto form = cl::TCustomForm::Make<TBigCalForm>(nullptr, TDialogDate{12, 27, 2026});
  std::string caption;
  cl::TModalResult r = Drive(*form, [&](HWND w) {
    Harness("wait-visible TBigCalForm * 10000");
    Sleep(300);
    const cl::TSpeedButton* next = form->NextYrBtn;
    ClickAt(w, next->Left() + next->Width() / 2, next->Top() + next->Height() / 2, w);
    WaitUntil([&] { return form->BigCal->Year() == 2027; });
    caption = Harness("text " + Hex(w)).Out;
    Sleep(200);
    Snap(w, "year-calendar-2027.png");
    const TDRYearCal& cal = *form->BigCal;
    yearcal::TBox mark = yearcal::PressedMark(cal.Layout(), 2027, 3, 14);
    int x = cal.Left() + (mark.Left + mark.Right) / 2, y = cal.Top() + (mark.Top + mark.Bottom) / 2;
    Harness("dblclick " + Hex(w) + " " + std::to_string(x) + " " + std::to_string(y));
  });
  EXPECT_EQ(caption, "Year Calendar for 2027");
  EXPECT_EQ(r, cl::mrOk);
  EXPECT_EQ(form->Chosen().Year, 2027);
  EXPECT_EQ(form->Chosen().Month, 3);
  EXPECT_EQ(form->Chosen().Day, 14);
}

TEST(BigCalDialog, CloseChangesNothing) {
  auto form = cl::TCustomForm::Make<TBigCalForm>(nullptr, TDialogDate{12, 27, 2026});
  cl::TModalResult r = Drive(*form, [&](HWND w) {
    Harness("wait-visible TBigCalForm * 10000");
    Sleep(200);
    const cl::TSpeedButton* close = form->CloseBtn;
    ClickAt(w, close->Left() + close->Width() / 2, close->Top() + close->Height() / 2, w);
  });
  EXPECT_EQ(r, cl::mrCancel);
  EXPECT_EQ(form->Chosen().Year, 2026);
  EXPECT_EQ(form->Chosen().Day, 27);
}

TEST(BigCalDialog, ClassicGreyScheme) {
  int index = COLOR_BTNFACE;
  COLORREF old = GetSysColor(COLOR_BTNFACE), grey = RGB(192, 192, 192);
  SetSysColors(1, &index, &grey);
  auto form = cl::TCustomForm::Make<TBigCalForm>(nullptr, TDialogDate{12, 27, 2026});
  EXPECT_EQ(form->BigCal->WeekColor, cl::clWhite);
  EXPECT_EQ(form->BigCal->CurDayColor, static_cast<cl::TColor>(0x0000FF));
  form->Show();
  Pump(300);
  Snap(form->Handle(), "year-calendar-grey.png");
  form->Hide();
  SetSysColors(1, &index, &old);
  auto plain = cl::TCustomForm::Make<TBigCalForm>(nullptr, TDialogDate{12, 27, 2026});
  EXPECT_EQ(plain->BigCal->WeekColor, static_cast<cl::TColor>(128));
}

TEST(YearCalControl, ColumnsAndBorders) {
  struct Case {
    int columns;
    TDRBorder border;
    bool ctl3D;
    const char* shot;
  };
  const Case cases[] = {
      {1, TDRBorder::boLowered, true, "yearcal-1-lowered.png"}, {2, TDRBorder::boRaised, true, "yearcal-2-raised.png"},
      {3, TDRBorder::boSingle, true, "yearcal-3-single.png"},   {4, TDRBorder::boNone, true, "yearcal-4-none.png"},
      {6, TDRBorder::boLowered, false, "yearcal-6-flat.png"},
  };
  for (const auto& c : cases) {
    auto form = std::unique_ptr<cl::TForm, cl::TComponentDeleter>(new cl::TForm(nullptr));
    form->SetCaption("Year control");
    form->SetBorderStyle(cl::TFormBorderStyle::bsDialog);
    auto* cal = new TDRYearCal(form.get());
    cal->SetParent(form.get());
    cal->SetBounds(8, 8, 10, 10);
    cal->SetYear(2026);
    cal->SetNumColumns(c.columns);
    cal->SetNumColumns(5);  // ignored
    cal->SetBorder(c.border);
    cal->SetCtl3D(c.ctl3D);
    EXPECT_EQ(cal->NumColumns(), c.columns);
    EXPECT_EQ(cal->Width(), cal->Layout().Width);
    EXPECT_EQ(cal->Height(), cal->Layout().Height);
    EXPECT_EQ(cal->Layout().Rows, 12 / c.columns);
    form->SetClientSize(cal->Width() + 16, cal->Height() + 16);
    form->Show();
    Pump(300);
    Snap(form->Handle(), c.shot);
  }
  TDRYearCal cal(nullptr);
  cal.SetYear(5);
  EXPECT_EQ(cal.Year(), 1905);
  cal.SetNumColumns(0);
  EXPECT_EQ(cal.NumColumns(), 4);
  cal.SetVertDayGap(51);
  EXPECT_EQ(cal.VertDayGap(), 0);
  cal.SetHorzDayGap(0);
  EXPECT_EQ(cal.HorzDayGap(), 8);
  cal.SetVertMonthGap(1);
  EXPECT_EQ(cal.VertMonthGap(), 8);
  int before = cal.Height();
  cal.SetVertDayGap(4);
  EXPECT_EQ(cal.Height(), before + 4 * 8 * 3 - 4);  // eight lines a block, three rows, less one gap
}

// ---- Moonlight hours ----

TEST(MoonlightDialog, HintsOfEveryCellThenEscAndEnter) {
  TMoonlightDialogInput in;
  // Moonset 4.2 before moonrise 20.5; sunrise 6.80 counts from 7, sunset 17.05 ends at 16.
  in.Hours = {6.80, 17.05, 20.5, 4.2, true, true};
  in.MoonPhaseIndex = 7;
  auto form = cl::TCustomForm::Make<TMHForm>(nullptr, in);
  std::vector<std::string> hints;
  cl::TModalResult r = Drive(*form, [&](HWND w) {
    Harness("wait-visible TMHForm * 10000");
    Sleep(300);
    Snap(w, "moonlight-hours.png");
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 7; ++i) {
        cl::TImage* image = (row == 0 ? form->Morn : form->Eve)[i];
        Harness("hover " + Hex(w) + " " + std::to_string(image->Left() + 20) + " " + std::to_string(image->Top() + 20));
        std::string expected = image->Hint(), text;
        WaitUntil([&] {
          HarnessResult h = Harness("find THintWindow *");
          if (h.Code != 0) return false;
          text = Harness("text " + h.Out).Out;
          return text == expected;
        });
        hints.push_back(text);
      }
    Harness("hover " + Hex(w) + " 2 2");
    Harness("focus-keys TMHForm * 5000 {ESC}");
  });
  EXPECT_EQ(r, cl::mrOk);
  const std::vector<std::string> expected = {
      " Moon Visible in Sky ", " Moon Visible in Sky ", " Moon Visible in Sky ", " Moon Visible in Sky ",
      " Moon Visible in Sky ", " Dark - Moon Not Visible ", " Dark - Moon Not Visible ",  // 0-6
      " Dark - Moon Not Visible ", " Dark - Moon Not Visible ", " Dark - Moon Not Visible ",
      " Moon Visible in Sky ", " Moon Visible in Sky ", " Moon Visible in Sky ", " Moon Visible in Sky ",  // 17-23
  };
  EXPECT_EQ(hints, expected);
  EXPECT_EQ(form->Slots()[7], THourSky::SunRiseSet);
  EXPECT_EQ(form->Slots()[16], THourSky::SunRiseSet);
  auto again = cl::TCustomForm::Make<TMHForm>(nullptr, in);
  r = Drive(*again, [&](HWND) {
    Harness("wait-visible TMHForm * 10000");
    Harness("focus-keys TMHForm * 5000 {ENTER}");
  });
  EXPECT_EQ(r, cl::mrOk);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  cl::Application()->Initialize();
  Kevrant->InitKevrant();
  Kevrant->MoonMain(0);
  int rc = RUN_ALL_TESTS();
  DeleteFileA(VocFile().c_str());
  return rc;
}
