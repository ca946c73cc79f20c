#include "veltrane.h"

#include <shellapi.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "binding.h"
#include "htmlhelp.h"
#include "logfile.h"
#include "settings.h"
#include "system.h"
#include "texts.h"

namespace veltrane {

namespace {

// The ANSI notification record up to its balloon flags, 488 bytes.
constexpr DWORD kNotifyRecordSize = 488;
static_assert(offsetof(NOTIFYICONDATAA, dwInfoFlags) + sizeof(DWORD) == kNotifyRecordSize);

enum TrayCommand : UINT {
  kCmdOpen = 102,
  kCmdAbout = 103,
  kCmdHelp = 104,
  kCmdClose = 105,
  kCmdRefresh = 106,
  kCmdCalendar = 107,
  kCmdStickyNote = 108,
};

enum LogKind { kLogScheduled = 1, kLogRate = 2, kLogNewRun = 3, kLogRequested = 4 };

struct TVeltraneState {
  HINSTANCE Instance = nullptr;
  std::string Folder;
  TaskbarSettings Settings;
  std::string ThemePath;
  std::string HelpFile;
  int VersionClass = 2;

  TextSlots Slots;
  std::string MoonAge, ConstText, SignText, PhaseCode;
  int ConstIndex = 0, SignIndex = 0;
  bool SingleClick = false;
  bool VoidNow = false;
  bool WarnOutOfDate = true;

  DWORD LastRecalcTick = 0;
  bool RecalcForced = false;
  bool Recalculating = false;

  bool BalloonReady = true;
  UINT BalloonIcon = 0;

  UINT RecalcMessage = 0, RedrawMessage = 0, TaskbarCreatedMessage = 0;
  IconHandle PhaseIcon, SecondIcon;
  HANDLE Mutex = nullptr;
};

TVeltraneState g;

// ---- settings and log ----------------------------------------------------------------------

void WriteLog(int kind) {
  std::string path = g.Folder + "Veltrane Log.txt";
  TrimLogFile(path, 60);
  AppendLogText(path, LogEntry(kind, LogStamp(), GetTickCount(), g.Settings.Timeout, g.Slots));
}

void LogLine(const std::string& text) {
  std::string path = g.Folder + "Veltrane Log.txt";
  TrimLogFile(path, 60);
  AppendLogText(path, LogStamp() + ": " + text + "\n");
}

// The theme file, accepted only as an icon library; else the default theme; else no pictures.
// A chosen theme that is missing falls back without a word; a damaged one is logged.
void ChooseTheme() {
  auto any = [](const std::string&) { return true; };
  const std::string wanted = ThemeFilePath(g.Folder, g.Settings.IconPakName, any);
  const std::string fallback = ThemeFilePath(g.Folder, kDefaultTheme, any);
  std::string problem;
  if (IsIconLibrary(wanted)) {
    g.ThemePath = wanted;
  } else if (wanted != fallback && IsIconLibrary(fallback)) {
    g.ThemePath = fallback;
    if (FileExists(wanted)) problem = "Icon theme " + wanted + " is not an icon library - using " + fallback;
  } else {
    g.ThemePath.clear();
    problem = "Icon theme " + fallback + " is not an icon library - no icon pictures";
  }
  if (!problem.empty() && g.Settings.Logging) LogLine(problem);
}

void LoadSettings() {
  g.Settings = ReadTaskbarSettings(TaskbarSettingSource());
  if (g.Settings.Logging) {
    WriteLog(kLogNewRun);
    WriteLog(kLogRate);
  }
  ChooseTheme();
}

// ---- recalculation -------------------------------------------------------------------------

std::string Terminated(char* buffer, size_t size) {
  buffer[size - 1] = '\0';
  return buffer;
}

void RecalcLunarData(HWND window, int logKind) {
  if (g.Recalculating) return;
  g.Recalculating = true;
  struct Guard {
    ~Guard() { g.Recalculating = false; }
  } guard;

  Library lib;
  if (!lib.Load(g.Folder + "Kevrant.dll")) {
    KillTimer(window, kRecalcTimer);
    PostMessageA(window, WM_CLOSE, 0, 0);
    return;
  }
  g.SingleClick = (lib.IsShellInSingleClickMode() & 0xFF) != 0;
  lib.InitKevrant();
  lib.ReadRegistry();
  lib.MoonMain(0);

  char age[12] = {}, cons[4] = {}, sign[4] = {}, code[8] = {};
  char lines[10][91] = {};
  bool balloon = g.Settings.BalloonTooltip;
  lib.GetVeltraneData(balloon ? 1 : 0, age, cons, sign, code, lines[0], lines[1], lines[2], lines[3],
                      lines[4], lines[5], lines[6], lines[7], lines[8], lines[9]);
  g.MoonAge = Terminated(age, sizeof age);
  g.ConstText = Terminated(cons, sizeof cons);
  g.SignText = Terminated(sign, sizeof sign);
  g.PhaseCode = Terminated(code, sizeof code);
  g.Slots = TextSlots{};
  for (int i = 0; i < 10; ++i) g.Slots[DataTextSlot(balloon, i)] = Terminated(lines[i], sizeof lines[i]);

  int32_t eventState = 0, voidNow = 0, outOfDate = 0;
  lib.GetEventsAndVOC(&eventState, &voidNow, &outOfDate);
  g.VoidNow = (voidNow & 0xFF) != 0;
  if ((outOfDate & 0xFF) != 0 && g.WarnOutOfDate) {
    g.WarnOutOfDate = false;
    MessageBoxA(nullptr,
                "The 'Moon Void of Course' Table is Out of Date - A More Current Table Should be Installed",
                "Veltrane Warning", MB_OK | MB_ICONERROR);
  }
  lib.Unload();
  g.ConstIndex = ParseSettingInt(g.ConstText.c_str());
  g.SignIndex = ParseSettingInt(g.SignText.c_str());

  if (g.Settings.BeepOnRecalc) MessageBeep(MB_ICONASTERISK);
  if (g.Settings.Logging) WriteLog(logKind);
  if (g.VoidNow && !balloon) AppendVoidOfCourse(g.Slots[2]);
}

// ---- icons ---------------------------------------------------------------------------------

NOTIFYICONDATAA NotifyRecord(HWND window, UINT id) {
  NOTIFYICONDATAA d{};
  d.cbSize = kNotifyRecordSize;
  d.hWnd = window;
  d.uID = id;
  return d;
}

void CopyText(char* dest, size_t size, const std::string& text) {
  std::string cut = Cut(text, size - 1);
  std::memcpy(dest, cut.c_str(), cut.size() + 1);
}

BOOL ShellNotify(DWORD operation, NOTIFYICONDATAA& d) {
  BOOL result = Shell_NotifyIconA(operation, &d);
  d.uVersion = NOTIFYICON_VERSION;
  Shell_NotifyIconA(NIM_SETVERSION, &d);
  return result;
}

BOOL NotifyIcon(HWND window, DWORD operation, UINT id, HICON icon, const std::string& tip) {
  NOTIFYICONDATAA d = NotifyRecord(window, id);
  d.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  d.uCallbackMessage = kTrayMessage;
  d.hIcon = icon;
  CopyText(d.szTip, sizeof d.szTip, Cut(tip, kTipChars));
  return ShellNotify(operation, d);
}

void UpdateIcons(HWND window) {
  const TaskbarSettings& s = g.Settings;
  std::string number = PhaseIconNumber(g.MoonAge, g.PhaseCode);
  if (s.FlipPhaseForSouth) number = FlipIconNumberForSouth(number);
  IconHandle phase = ExtractSmallIcon(g.ThemePath, PhaseIconIndex(number));
  NotifyIcon(window, NIM_MODIFY, kPhaseIcon, phase.Get(), s.BalloonTooltip ? std::string() : g.Slots[s.WhichData]);
  g.PhaseIcon = std::move(phase);  // the shell has its own copy of the picture now

  if (s.SepIcon) {
    int index = SecondIconIndex(s.SepIconIsSign, g.VoidNow, g.SignIndex, g.ConstIndex);
    IconHandle second = ExtractSmallIcon(g.ThemePath, index);
    NotifyIcon(window, NIM_MODIFY, kSecondIcon, second.Get(),
               s.BalloonTooltip ? std::string() : g.Slots[SecondIconTipSlot(s.SepIconIsSign)]);
    g.SecondIcon = std::move(second);
  }
}

void AddIcon(HWND window, UINT id) {
  NotifyIcon(window, NIM_ADD, id, nullptr, std::string());
  UpdateIcons(window);
}

void RemoveIcon(HWND window, UINT id) { NotifyIcon(window, NIM_DELETE, id, nullptr, std::string()); }

void AddAllIcons(HWND window) {
  const TaskbarSettings& s = g.Settings;
  if (s.WideSpacing) AddIcon(window, kSpacerBefore);
  if (g.VersionClass >= 5 && g.VersionClass <= 7) {
    if (s.SepIcon) AddIcon(window, kSecondIcon);
    AddIcon(window, kPhaseIcon);
  } else {
    AddIcon(window, kPhaseIcon);
    if (s.SepIcon) AddIcon(window, kSecondIcon);
  }
  if (s.WideSpacing) AddIcon(window, kSpacerAfter);
}

void RefreshIcons(HWND window) {
  RemoveIcon(window, kPhaseIcon);
  if (g.Settings.SepIcon) RemoveIcon(window, kSecondIcon);
  RemoveIcon(window, kSpacerBefore);
  RemoveIcon(window, kSpacerAfter);
  AddAllIcons(window);
}

void ShowBalloon(HWND window, UINT id, bool signFlag) {
  const TaskbarSettings& s = g.Settings;
  BalloonText b = id == kPhaseIcon ? PhaseBalloon(g.Slots, s.DoubleSpace, s.LongLines)
                                   : SignBalloon(g.Slots, signFlag, s.DoubleSpace, s.LongLines);
  NOTIFYICONDATAA d = NotifyRecord(window, id);
  d.uFlags = NIF_ICON | NIF_INFO;
  d.hIcon = id == kPhaseIcon ? g.PhaseIcon.Get() : g.SecondIcon.Get();
  CopyText(d.szInfoTitle, sizeof d.szInfoTitle, b.title);
  CopyText(d.szInfo, sizeof d.szInfo, b.text);
  d.uTimeout = 11000;
  d.dwInfoFlags = g.VersionClass >= 5 && g.VersionClass <= 7 ? NIIF_USER | NIIF_NOSOUND : NIIF_NONE;
  ShellNotify(NIM_MODIFY, d);
}

void HideBalloon(HWND window, UINT id) {
  NOTIFYICONDATAA d = NotifyRecord(window, id);
  d.uFlags = NIF_INFO;
  ShellNotify(NIM_MODIFY, d);
}

void HideBothBalloons(HWND window) {
  HideBalloon(window, kPhaseIcon);
  HideBalloon(window, kSecondIcon);
}

// ---- programs and help ---------------------------------------------------------------------

void StartOrvia(const char* arguments) { StartProgram(g.Folder + "ORVIA.EXE", arguments); }

std::string FindStickyProgram() {
  std::string local = g.Folder + "sticky.exe";
  if (FileExists(local)) return local;
  char path[32768];
  DWORD n = GetEnvironmentVariableA("PATH", path, sizeof path);
  if (n == 0 || n >= sizeof path) return std::string();
  char found[MAX_PATH] = {};
  char* file = nullptr;
  DWORD len = SearchPathA(path, "sticky.exe", nullptr, sizeof found, found, &file);
  if (len == 0 || len >= sizeof found) return std::string();
  return found;
}

void MakeStickyNote() {
  std::string program = FindStickyProgram();
  if (program.empty()) return;
  if (!StartProgram(program, "127.0.0.1 " + QuoteArgument(StickyNoteText(g.Slots[1]))))
    MessageBoxA(nullptr,
                "The sticky note program and its command-line extension must be installed to make a new "
                "sticky note.",
                "Veltrane: Can't make new Sitcky Note", MB_OK | MB_ICONERROR);
}

void OpenHelp() {
  kev::ReportHelpResult(kev::RunHtmlHelp(GetDesktopWindow(), g.HelpFile, kev::kHelpDisplayTopic, 0), g.HelpFile,
                       "Veltrane Error");
}

void CloseHelp() { kev::CloseAllHtmlHelp(); }

// ---- window procedure ----------------------------------------------------------------------

void RequestRecalc(HWND window) {
  g.RecalcForced = true;
  PostMessageA(window, WM_TIMER, kRecalcTimer, 0);
}

void OnRecalcTimer(HWND window) {
  if (g.Recalculating) return;
  DWORD now = GetTickCount();
  if (!RecalcDue(g.RecalcForced, now, g.LastRecalcTick, g.Settings.Timeout)) return;
  g.LastRecalcTick = now;
  g.Settings.FlipPhaseForSouth = ReadFlipPhaseForSouth(TaskbarSettingSource());
  RecalcLunarData(window, g.RecalcForced ? kLogRequested : kLogScheduled);
  g.RecalcForced = false;
  UpdateIcons(window);
}

void ShowTrayMenu(HWND window) {
  POINT pt{};
  GetCursorPos(&pt);
  if (g.Settings.BalloonTooltip) HideBothBalloons(window);
  HMENU menu = CreatePopupMenu();
  std::string calendar = "&Calendar for " + CurrentYearText();
  AppendMenuA(menu, MF_STRING, kCmdOpen, "&Open Almanack");
  AppendMenuA(menu, MF_STRING, kCmdCalendar, calendar.c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kCmdRefresh, "&Refresh Icons");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kCmdHelp, "&Help");
  AppendMenuA(menu, MF_STRING, kCmdAbout, "&About Veltrane");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kCmdClose, "C&lose");
  SetMenuDefaultItem(menu, kCmdOpen, FALSE);
  SetForegroundWindow(window);
  TrackPopupMenu(menu, TPM_LEFTBUTTON, pt.x, pt.y, 0, window, nullptr);
  PostMessageA(window, WM_USER, 0, 0);
  DestroyMenu(menu);
}

void OnTrayEvent(HWND window, UINT id, UINT event) {
  const TaskbarSettings& s = g.Settings;
  switch (event) {
    case WM_LBUTTONUP:
      if (!s.BalloonTooltip) {
        if (g.SingleClick || s.AlwaysOneClick) PostMessageA(window, kTrayMessage, id, WM_LBUTTONDBLCLK);
      } else if (g.BalloonReady) {
        g.BalloonReady = false;
        g.BalloonIcon = id;
        SetTimer(window, kBalloonTimer, 11000, nullptr);
        if (id == kPhaseIcon) ShowBalloon(window, kPhaseIcon, false);
        else if (id == kSecondIcon) ShowBalloon(window, kSecondIcon, s.SepIconIsSign);
      } else if (id == g.BalloonIcon) {
        PostMessageA(window, kTrayMessage, id, WM_LBUTTONDBLCLK);
      } else {
        HideBalloon(window, g.BalloonIcon);
        g.BalloonReady = true;
        KillTimer(window, kBalloonTimer);
        PostMessageA(window, kTrayMessage, id, WM_LBUTTONUP);
      }
      break;
    case WM_LBUTTONDBLCLK:
      if (s.BalloonTooltip) HideBothBalloons(window);
      StartOrvia("");
      break;
    case WM_RBUTTONUP:
      ShowTrayMenu(window);
      break;
    case NIN_BALLOONUSERCLICK:
      SetTimer(window, kBalloonTimer, 500, nullptr);
      break;
    default:
      break;
  }
}

void OnCommand(HWND window, UINT command) {
  switch (command) {
    case kCmdOpen: StartOrvia(""); break;
    case kCmdAbout: StartOrvia("/ABOUT"); break;
    case kCmdHelp: OpenHelp(); break;
    case kCmdClose: PostMessageA(window, WM_CLOSE, 0, 0); break;
    case kCmdRefresh: RefreshIcons(window); break;
    case kCmdCalendar: StartOrvia("/CAL"); break;
    case kCmdStickyNote: MakeStickyNote(); break;
    default: break;
  }
}

void OnCreate(HWND window) {
  g.RecalcForced = false;
  g.BalloonReady = true;
  g.VersionClass = GetWindowsVersionClass();
  if (!g.Mutex) g.Mutex = CreateMutexA(nullptr, FALSE, "VeltraneMutex1212");  // a window made in-process
  g.RecalcMessage = RegisterWindowMessageA("VeltraneTaskbarRecalc");
  g.RedrawMessage = RegisterWindowMessageA("VeltraneTaskbarRedraw");
  g.TaskbarCreatedMessage = RegisterWindowMessageA("TaskbarCreated");
  LoadSettings();
  g.HelpFile = g.Folder + "Veltrane.chm";
  RecalcLunarData(window, kLogScheduled);
  // The timer first: no tick can arrive before this handler returns, and it is then set
  // whatever the icons do.
  g.LastRecalcTick = GetTickCount();
  SetTimer(window, kRecalcTimer, 60000, nullptr);
  SetPriorityClass(GetCurrentProcess(), REALTIME_PRIORITY_CLASS);
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
  AddAllIcons(window);
  SetPriorityClass(GetCurrentProcess(), IDLE_PRIORITY_CLASS);
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
}

}  // namespace

LRESULT CALLBACK TaskbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      LRESULT r = DefWindowProcA(window, message, wParam, lParam);
      OnCreate(window);
      return r;
    }
    case WM_DESTROY:
      RemoveIcon(window, kPhaseIcon);
      if (g.Settings.SepIcon) RemoveIcon(window, kSecondIcon);
      if (g.Settings.WideSpacing) {
        RemoveIcon(window, kSpacerBefore);
        RemoveIcon(window, kSpacerAfter);
      }
      g.PhaseIcon.Reset();
      g.SecondIcon.Reset();
      PostQuitMessage(0);
      return 0;
    case WM_ENDSESSION:
      if (!wParam) break;
      [[fallthrough]];
    case WM_CLOSE:
      KillTimer(window, kRecalcTimer);
      CloseHelp();
      break;
    case WM_WININICHANGE:
      if (wParam == SPI_SETNONCLIENTMETRICS) PostMessageA(window, kRefreshMessage, 0, 0);
      if (lParam && std::strcmp(reinterpret_cast<const char*>(lParam), "ShellState") == 0) RequestRecalc(window);
      return 0;
    case WM_TIMECHANGE:
      RequestRecalc(window);
      return 0;
    case WM_TIMER:
      if (wParam == kRecalcTimer) {
        OnRecalcTimer(window);
      } else if (wParam == kBalloonTimer) {
        KillTimer(window, kBalloonTimer);
        g.BalloonReady = true;
        HideBothBalloons(window);
      }
      break;
    case kRefreshMessage:
      UpdateIcons(window);
      break;
    case kTrayMessage:
      OnTrayEvent(window, static_cast<UINT>(wParam), LOWORD(lParam));
      break;
    case WM_COMMAND:
      OnCommand(window, LOWORD(wParam));
      break;
    default:
      if (message == 0) break;
      if (message == g.RecalcMessage) {
        RequestRecalc(window);
      } else if (message == g.RedrawMessage) {
        LoadSettings();
        if (lParam == 1) AddIcon(window, kSecondIcon);
        else if (lParam == 2) RemoveIcon(window, kSecondIcon);
        else if (lParam == 3) RefreshIcons(window);
      } else if (message == g.TaskbarCreatedMessage) {
        RefreshIcons(window);
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateVeltraneWindow(HINSTANCE instance, const std::string& folder) {
  g.Instance = instance;
  g.Folder = folder;
  WNDCLASSA wc{};
  if (!GetClassInfoA(instance, kWindowClass, &wc)) {
    wc = WNDCLASSA{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = TaskbarWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "aamainico");
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassA(&wc)) return nullptr;
  }
  return CreateWindowA(kWindowClass, kWindowClass, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
}

int RunVeltrane(HINSTANCE instance) {
  // The named mutex decides first: of starts at the same moment only its first owner runs, while
  // the hidden window may not exist yet. The window-class test stays as a second check.
  HANDLE mutex = CreateMutexA(nullptr, TRUE, "VeltraneMutex1212");
  if (!mutex) return 0;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return 0;
  }
  g.Mutex = mutex;
  if (FindWindowA(kWindowClass, nullptr)) return 0;
  HWND window = CreateVeltraneWindow(instance, ProgramFolder());
  if (!window) return 1;
  ShowWindow(window, SW_HIDE);
  UpdateWindow(window);
  MSG msg{};
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace veltrane
