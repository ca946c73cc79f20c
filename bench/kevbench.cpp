// The project's benchmark: times the library's day, the taskbar program's recalculation, the
// handheld transfer's year loop, the year export, and Orvia's start-up, memory and handles.
// Prints one "sample FIGURE VALUE" line per repetition; scripts/bench.sh takes the medians.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Kevrant.h"
#include "arith.h"
#include "compare.h"

namespace {

double g_tickUs = 0;

double NowUs() {
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) * g_tickUs;
}

void Sample(const char* figure, double value) { std::printf("sample %s %.3f\n", figure, value); }

[[noreturn]] void Fail(const std::string& text) {
  std::fprintf(stderr, "kevbench: %s\n", text.c_str());
  std::exit(1);
}

template <typename F>
void Bind(HMODULE m, const char* name, F& fn) {
  fn = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name)));
  if (!fn) Fail(std::string("no export ") + name);
}

// The exports the benchmark calls, bound by name as the taskbar program binds them.
struct Library {
  HMODULE Module = nullptr;
  decltype(&::InitKevrant) InitKevrant;
  decltype(&::ReadRegistry) ReadRegistry;
  decltype(&::MoonMain) MoonMain;
  decltype(&::NextDay) NextDay;
  decltype(&::SetCurDate) SetCurDate;
  decltype(&::GetVeltraneData) GetVeltraneData;
  decltype(&::GetEventsAndVOC) GetEventsAndVOC;
  decltype(&::IsShellInSingleClickMode) IsShellInSingleClickMode;
  decltype(&::ExportPhasesForYear) ExportPhasesForYear;

  explicit Library(const std::string& path) {
    Module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!Module) Fail("cannot load " + path);
    Bind(Module, "InitKevrant", InitKevrant);
    Bind(Module, "ReadRegistry", ReadRegistry);
    Bind(Module, "MoonMain", MoonMain);
    Bind(Module, "NextDay", NextDay);
    Bind(Module, "SetCurDate", SetCurDate);
    Bind(Module, "GetVeltraneData", GetVeltraneData);
    Bind(Module, "GetEventsAndVOC", GetEventsAndVOC);
    Bind(Module, "IsShellInSingleClickMode", IsShellInSingleClickMode);
    Bind(Module, "ExportPhasesForYear", ExportPhasesForYear);
  }
  ~Library() { FreeLibrary(Module); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

struct Options {
  std::string Dist;     // the installation folder, with a trailing backslash
  std::string Bench;    // the benchmark's own folder
  int Reps = 11;
  int Days = 200;
};

// ---- the library ---------------------------------------------------------------------------

void DayFigure(const Options& o) {
  Library k(o.Dist + "Kevrant.dll");
  k.InitKevrant();
  k.ReadRegistry();
  k.SetCurDate(1, 1, 2025);
  k.MoonMain(1);
  for (int r = 0; r < o.Reps; ++r) {
    double t0 = NowUs();
    for (int i = 0; i < o.Days; ++i) {
      k.NextDay();
      k.MoonMain(1);
    }
    Sample("day_us", (NowUs() - t0) / o.Days);
  }
}

void ArithFigure(const Options& o) {
  kevbench::ArithmeticSetUp(1, 1, 2025);
  for (int r = 0; r < o.Reps; ++r) {
    double t0 = NowUs();
    for (int i = 0; i < o.Days; ++i) kevbench::ArithmeticNextDay();
    Sample("arith_us", (NowUs() - t0) / o.Days);
  }
}

// Load to free, as the taskbar program recalculates (it binds six of these by name).
void TaskbarOnce(const std::string& path) {
  Library k(path);
  k.IsShellInSingleClickMode();
  k.InitKevrant();
  k.ReadRegistry();
  k.MoonMain(0);
  char age[12], cons[4], sign[4], code[8], lines[10][91];
  k.GetVeltraneData(1, age, cons, sign, code, lines[0], lines[1], lines[2], lines[3], lines[4], lines[5],
                    lines[6], lines[7], lines[8], lines[9]);
  int32_t state = 0, voidNow = 0, outOfDate = 0;
  k.GetEventsAndVOC(&state, &voidNow, &outOfDate);
}

void TaskbarFigure(const Options& o) {
  const int n = 20;
  std::string path = o.Dist + "Kevrant.dll";
  TaskbarOnce(path);
  for (int r = 0; r < o.Reps; ++r) {
    double t0 = NowUs();
    for (int i = 0; i < n; ++i) TaskbarOnce(path);
    Sample("taskbar_us", (NowUs() - t0) / n);
  }
}

// The handheld transfer's loop: 396 days of MoonMain(1).
void YearFigure(const Options& o) {
  Library k(o.Dist + "Kevrant.dll");
  k.InitKevrant();
  k.ReadRegistry();
  for (int r = 0; r < o.Reps; ++r) {
    double t0 = NowUs();
    for (int i = 1; i <= 396; ++i) {
      if (i == 1)
        k.SetCurDate(1, 1, 2025);
      else
        k.NextDay();
      k.MoonMain(1);
    }
    Sample("year396_ms", (NowUs() - t0) / 1000.0);
  }
}

void ExportFigure(const Options& o) {
  Library k(o.Dist + "Kevrant.dll");
  k.InitKevrant();
  k.ReadRegistry();
  k.MoonMain(1);
  std::string file = o.Bench + "bench-export.vcs";
  for (int r = 0; r < o.Reps; ++r) {
    double t0 = NowUs();
    k.ExportPhasesForYear(file.c_str(), 0, 2025, 1);
    Sample("export_ms", (NowUs() - t0) / 1000.0);
  }
  DeleteFileA(file.c_str());
}

// ---- the programs --------------------------------------------------------------------------

struct FoundWindow {
  DWORD Pid;
  const char* Class;
  HWND Window;
};

BOOL CALLBACK FindVisible(HWND w, LPARAM lp) {
  auto* f = reinterpret_cast<FoundWindow*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char cls[64] = {};
  GetClassNameA(w, cls, sizeof cls);
  if (pid == f->Pid && IsWindowVisible(w) && std::strcmp(cls, f->Class) == 0) {
    f->Window = w;
    return FALSE;
  }
  return TRUE;
}

struct Started {
  PROCESS_INFORMATION Pi{};
  HWND Window = nullptr;
  double Ms = 0;
};

// Starts a program and waits until its main window is shown, painted and the program idle.
Started StartAndWait(const std::string& exe, const std::string& folder, const char* windowClass) {
  Started s;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  std::string cmd = "\"" + exe + "\"";
  double t0 = NowUs();
  if (!CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                      &s.Pi))
    Fail("cannot start " + exe);
  FoundWindow f{s.Pi.dwProcessId, windowClass, nullptr};
  double limit = t0 + 30e6;
  while (NowUs() < limit) {
    WaitForInputIdle(s.Pi.hProcess, 50);
    f.Window = nullptr;
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&f));
    if (f.Window) {
      // Shown; now wait until it has no paint pending and answers at once.
      DWORD_PTR result;
      SendMessageTimeoutA(f.Window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
      if (!GetUpdateRect(f.Window, nullptr, FALSE)) break;
    }
    Sleep(1);
  }
  if (!f.Window) Fail("no window of class " + std::string(windowClass) + " from " + exe);
  s.Ms = (NowUs() - t0) / 1000.0;
  s.Window = f.Window;
  return s;
}

void Finish(Started& s) {
  PostMessageA(s.Window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(s.Pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(s.Pi.hProcess, 1);
  CloseHandle(s.Pi.hThread);
  CloseHandle(s.Pi.hProcess);
}

void StartupFigure(const Options& o) {
  std::string trivial = o.Bench + "benchwin.exe";
  std::string orvia = o.Dist + "Orvia.exe";
  // One start of each first: the files are then in the cache for every timed start.
  Started a = StartAndWait(trivial, o.Bench, "KevBenchWindow");
  Finish(a);
  Started b = StartAndWait(orvia, o.Dist, "TOrviaForm");
  Finish(b);
  for (int r = 0; r < o.Reps; ++r) {
    Started t = StartAndWait(trivial, o.Bench, "KevBenchWindow");
    Finish(t);
    Sample("start_trivial_ms", t.Ms);
    Started s = StartAndWait(orvia, o.Dist, "TOrviaForm");
    Finish(s);
    Sample("start_orvia_ms", s.Ms);
  }
}

struct Usage {
  double PrivateMb = 0;
  DWORD Gdi = 0, User = 0;
};

Usage UsageOf(HANDLE process) {
  Usage u;
  PROCESS_MEMORY_COUNTERS_EX pmc{};
  pmc.cb = sizeof pmc;
  // Wine leaves PrivateUsage at 0; PagefileUsage is the same private commit on Windows.
  if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof pmc))
    u.PrivateMb = (pmc.PrivateUsage ? pmc.PrivateUsage : pmc.PagefileUsage) / (1024.0 * 1024.0);
  u.Gdi = GetGuiResources(process, GR_GDIOBJECTS);
  u.User = GetGuiResources(process, GR_USEROBJECTS);
  return u;
}

// Private memory and handles after start-up and after 1,000 recalculations and repaints (the
// almanac recalculates on a changed setting).
void MemoryFigure(const Options& o) {
  // The trivial program's for comparison: what any program costs under this Wine.
  Started t = StartAndWait(o.Bench + "benchwin.exe", o.Bench, "KevBenchWindow");
  Sample("mem_trivial_mb", UsageOf(t.Pi.hProcess).PrivateMb);
  Finish(t);
  Started s = StartAndWait(o.Dist + "Orvia.exe", o.Dist, "TOrviaForm");
  // Settled: the start's timers (the fade-in) have run.
  Sleep(1000);
  DWORD_PTR settled;
  SendMessageTimeoutA(s.Window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &settled);
  Usage before = UsageOf(s.Pi.hProcess);
  for (int i = 0; i < 1000; ++i) {
    DWORD_PTR result;
    SendMessageTimeoutA(s.Window, WM_WININICHANGE, 0, 0, SMTO_NORMAL, 5000, &result);
    UpdateWindow(s.Window);
  }
  DWORD_PTR result;
  SendMessageTimeoutA(s.Window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
  Usage after = UsageOf(s.Pi.hProcess);
  Finish(s);
  Sample("mem_start_mb", before.PrivateMb);
  Sample("mem_1000_mb", after.PrivateMb);
  Sample("gdi_start", before.Gdi);
  Sample("gdi_1000", after.Gdi);
  Sample("user_start", before.User);
  Sample("user_1000", after.User);
}

std::string WithSlash(std::string s) {
  if (!s.empty() && s.back() != '\\' && s.back() != '/') s += '\\';
  return s;
}

std::string OwnFolder() {
  char buf[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, buf, sizeof buf);
  std::string p = buf;
  size_t cut = p.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : p.substr(0, cut + 1);
}

}  // namespace

// kevbench DIST [reps] [figure...]; figures: day arith taskbar year export start memory.
// kevbench compare DIST REFERENCE [days]: this library's results against another build's.
int main(int argc, char** argv) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  g_tickUs = 1e6 / static_cast<double>(f.QuadPart);
  if (argc >= 4 && std::string(argv[1]) == "compare")
    return kevbench::Compare(WithSlash(argv[2]), WithSlash(argv[3]), OwnFolder(), argc > 4 ? std::atoi(argv[4]) : 1100);
  if (argc < 2) {
    std::fprintf(stderr, "usage: kevbench DIST [reps] [day|arith|taskbar|year|export|start|memory]...\n");
    return 2;
  }
  Options o;
  o.Dist = WithSlash(argv[1]);
  o.Bench = OwnFolder();
  int first = 2;
  if (argc > 2 && std::atoi(argv[2]) > 0) {
    o.Reps = std::atoi(argv[2]);
    first = 3;
  }
  std::vector<std::string> figures(argv + first, argv + argc);
  if (figures.empty()) figures = {"day", "arith", "taskbar", "year", "export", "start", "memory"};
  for (const std::string& fig : figures) {
    if (fig == "day") DayFigure(o);
    else if (fig == "arith") ArithFigure(o);
    else if (fig == "taskbar") TaskbarFigure(o);
    else if (fig == "year") YearFigure(o);
    else if (fig == "export") ExportFigure(o);
    else if (fig == "start") StartupFigure(o);
    else if (fig == "memory") MemoryFigure(o);
    else Fail("unknown figure " + fig);
    std::fflush(stdout);
  }
  return 0;
}
