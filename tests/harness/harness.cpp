// Window-test harness: finds windows, sends keys and clicks, reads and dismisses message boxes,
// reads the clipboard and saves a window as a PNG. One command per run; results on stdout.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lib/accclient.h"
#include "lib/winharness.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "harness: %s\n", what);
  return 2;
}

struct FindArgs {
  std::string cls, caption;
  HWND found = nullptr;
};

bool Matches(HWND w, const std::string& cls, const std::string& caption) {
  char c[256] = {}, t[512] = {};
  GetClassNameA(w, c, sizeof c);
  GetWindowTextA(w, t, sizeof t);
  return (cls == "*" || cls == c) && (caption == "*" || caption == t);
}

BOOL CALLBACK FindProc(HWND w, LPARAM lp) {
  auto* a = reinterpret_cast<FindArgs*>(lp);
  if (Matches(w, a->cls, a->caption)) {
    a->found = w;
    return FALSE;
  }
  return TRUE;
}

HWND FindTop(const std::string& cls, const std::string& caption) {
  FindArgs a{cls, caption};
  EnumWindows(FindProc, reinterpret_cast<LPARAM>(&a));
  return a.found;
}

// A window is given as a hex handle or as "class:caption" ("*" matches anything).
HWND Resolve(const std::string& spec) {
  size_t colon = spec.find(':');
  if (colon == std::string::npos) return reinterpret_cast<HWND>(std::strtoul(spec.c_str(), nullptr, 16));
  return FindTop(spec.substr(0, colon), spec.substr(colon + 1));
}

HWND WaitFor(const std::string& cls, const std::string& caption, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (HWND w = FindTop(cls, caption)) return w;
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(50);
  }
}

// Through WM_GETTEXT: GetWindowText does not read the text of another program's controls (an edit's).
std::string WindowText(HWND w) {
  DWORD_PTR n = 0;
  if (!SendMessageTimeoutA(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &n)) return std::string();
  std::string s(n + 1, '\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutA(w, WM_GETTEXT, n + 1, reinterpret_cast<LPARAM>(s.data()), SMTO_ABORTIFHUNG, 5000, &got);
  s.resize(std::strlen(s.c_str()));
  return s;
}

struct KeyName {
  const char* name;
  WORD vk;
};
const KeyName kKeys[] = {{"ENTER", VK_RETURN}, {"ESC", VK_ESCAPE}, {"TAB", VK_TAB},
                         {"LEFT", VK_LEFT},    {"RIGHT", VK_RIGHT}, {"UP", VK_UP},
                         {"DOWN", VK_DOWN},    {"HOME", VK_HOME},   {"END", VK_END},
                         {"SPACE", VK_SPACE},  {"F1", VK_F1},       {"DEL", VK_DELETE},
                         {"PGUP", VK_PRIOR},   {"PGDN", VK_NEXT}};

// Walks keys: each listed {NAME} calls named(vk, scan); every other character calls plain(c).
template <class Named, class Plain>
void ForEachKey(const std::string& keys, Named named, Plain plain) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '{') {
      size_t end = keys.find('}', i);
      if (end != std::string::npos) {
        std::string name = keys.substr(i + 1, end - i - 1);
        for (const auto& k : kKeys) {
          if (name == k.name) named(k.vk, MapVirtualKeyA(k.vk, 0));
        }
        i = end;
        continue;
      }
    }
    plain(static_cast<unsigned char>(keys[i]));
  }
}

// Keys: plain characters go as WM_CHAR; {NAME} as key down and up.
void SendKeys(HWND w, const std::string& keys) {
  ForEachKey(
      keys,
      [w](WORD vk, UINT scan) {
        SendMessageA(w, WM_KEYDOWN, vk, 1 | (scan << 16));
        if (vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_TAB)
          SendMessageA(w, WM_CHAR, vk == VK_RETURN ? 13 : vk == VK_ESCAPE ? 27 : 9, 1);
        SendMessageA(w, WM_KEYUP, vk, 1 | (scan << 16) | 0xC0000000u);
      },
      [w](unsigned char c) { SendMessageA(w, WM_CHAR, c, 1); });
}

// Keys posted to the window's queue (menus in their tracking loop read only the queue).
void PostKeys(HWND w, const std::string& keys) {
  ForEachKey(
      keys,
      [w](WORD vk, UINT scan) {
        PostMessageA(w, WM_KEYDOWN, vk, 1 | (scan << 16));
        PostMessageA(w, WM_KEYUP, vk, 1 | (scan << 16) | 0xC0000000u);
      },
      [w](unsigned char c) { PostMessageA(w, WM_CHAR, c, 1); });
}

struct BoxInfo {
  std::string caption, text;
  std::vector<std::string> buttons;
};

BOOL CALLBACK BoxChild(HWND c, LPARAM lp) {
  auto* info = reinterpret_cast<BoxInfo*>(lp);
  char cls[64] = {};
  GetClassNameA(c, cls, sizeof cls);
  if (_stricmp(cls, "Static") == 0 && GetDlgCtrlID(c) == 0xFFFF) info->text = WindowText(c);
  if (_stricmp(cls, "Button") == 0) info->buttons.push_back(WindowText(c));
  return TRUE;
}

// A message box is a dialog (#32770) whose text sits in the static control 0xFFFF.
HWND WaitBox(DWORD timeoutMs, DWORD pid) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND w = nullptr;
    while ((w = FindWindowExA(nullptr, w, "#32770", nullptr)) != nullptr) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      if (IsWindowVisible(w) && (pid == 0 || owner == pid)) return w;
    }
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(50);
  }
}

UINT ParseMessage(const std::string& s) {
  if (!s.empty() && (s[0] < '0' || s[0] > '9')) return RegisterWindowMessageA(s.c_str());
  return static_cast<UINT>(std::strtoul(s.c_str(), nullptr, 0));
}

// The text a control holds (WM_GETTEXT: another program's edit boxes report their text only so).
std::string ControlText(HWND w) {
  DWORD_PTR n = 0;
  if (!SendMessageTimeoutA(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &n) || n > 65536) return std::string();
  std::vector<char> buf(n + 2);
  DWORD_PTR got = 0;
  SendMessageTimeoutA(w, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()), SMTO_ABORTIFHUNG, 5000, &got);
  return std::string(buf.data());
}

struct ChildArgs {
  std::string cls;
  int index;
  HWND found = nullptr;
  std::vector<HWND> all;
};

BOOL CALLBACK ChildProc(HWND w, LPARAM lp) {
  auto* a = reinterpret_cast<ChildArgs*>(lp);
  char c[256] = {};
  GetClassNameA(w, c, sizeof c);
  if (a->cls == "*" || a->cls == c) {
    a->all.push_back(w);
    if (a->index-- == 0) a->found = w;
  }
  return TRUE;
}

// The index-th (0-based) descendant of the class, in the order the children were made.
HWND FindChild(HWND parent, const std::string& cls, int index) {
  ChildArgs a{cls, index};
  EnumChildWindows(parent, ChildProc, reinterpret_cast<LPARAM>(&a));
  return a.found;
}


// Records the registered messages named on the command line, as "NAME LPARAM" lines in a file,
// until the window (class HarnessListener) is closed.
struct Listener {
  std::string file;
  std::vector<std::pair<UINT, std::string>> messages;
};
Listener* TheListener = nullptr;

LRESULT CALLBACK ListenerProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (TheListener)
    for (const auto& m : TheListener->messages)
      if (m.first == msg) {
        if (FILE* f = std::fopen(TheListener->file.c_str(), "ab")) {
          std::fprintf(f, "%s %ld\n", m.second.c_str(), static_cast<long>(lp));
          std::fclose(f);
        }
        return 0;
      }
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(w, msg, wp, lp);
}

int Listen(int argc, char** argv) {
  Listener l;
  l.file = argv[2];
  for (int i = 3; i < argc; ++i) l.messages.emplace_back(RegisterWindowMessageA(argv[i]), argv[i]);
  TheListener = &l;
  WNDCLASSA wc{};
  wc.lpfnWndProc = ListenerProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "HarnessListener";
  RegisterClassA(&wc);
  HWND w = CreateWindowA("HarnessListener", "HarnessListener", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                         wc.hInstance, nullptr);
  if (!w) return Fail("no listener window");
  std::printf("%08lx\n", reinterpret_cast<unsigned long>(w));
  std::fflush(stdout);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
  return 0;
}

int Usage();

// The accessibility client: the tree of a window's client object; one object found by name
// (role, state, location and name; exit 1 when there is none); its default action; a click on it.
int Accessibility(const std::string& cmd, HWND w, const std::string& name) {
  if (!IsWindow(w)) return Fail("no such window");
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int rc = 0;
  {
    harness::TAccRef root = harness::AccFromWindow(w);
    if (!root) {
      rc = Fail("no accessible object");
    } else if (cmd == "acc-tree") {
      std::fputs(harness::AccDump(root.Get(), name.empty() ? 4 : std::atoi(name.c_str())).c_str(), stdout);
    } else if (harness::TAccRef found = harness::AccFind(root.Get(), name)) {
      harness::TAccInfo i = harness::AccRead(found.Get());
      if (cmd == "acc-find") {
        std::printf("%ld %08lx %ld %ld %ld %ld %s\n", i.Role, static_cast<unsigned long>(i.State), i.Left, i.Top,
                    i.Width, i.Height, i.Name.substr(0, i.Name.find('\t')).c_str());
      } else if (cmd == "acc-do") {
        HRESULT hr = harness::AccDoDefaultAction(found.Get());
        if (FAILED(hr)) rc = Fail("the default action failed");
      } else if (cmd == "acc-click") {
        if (!harness::AccClick(found.Get())) rc = Fail("no location to click");
      } else {
        rc = Usage();
      }
    } else {
      rc = 1;
    }
  }
  CoUninitialize();
  return rc;
}

int Usage() {
  std::fprintf(stderr,
               "usage: harness wait CLASS CAPTION MS | find CLASS CAPTION | text WIN | keys WIN KEYS |\n"
               "       focus-keys CLASS CAPTION MS KEYS |\n"
               "       click WIN X Y | post WIN MSG WPARAM LPARAM | send WIN MSG WPARAM LPARAM |\n"
               "       close WIN | gone WIN MS | msgbox MS [PID] | msgbox-press MS BUTTON-ID [PID] |\n"
               "       clipboard | snap WIN FILE.png | broadcast MSG WPARAM LPARAM |\n"
               "       postkeys WIN KEYS | tray-has WIN ID | tray-delete WIN ID | pid WIN |\n"
               "       move WIN X Y W H | rect WIN | showcmd WIN N | sysclose WIN |\n"
               "       wait-visible CLASS CAPTION MS | gone-visible CLASS CAPTION MS |\n"
               "       child WIN CLASS INDEX | children WIN | value WIN | settext WIN TEXT | combo WIN | combo-find WIN TEXT |\n"
               "       combo-select WIN INDEX | check WIN | enabled WIN | slide WIN POS | tab WIN INDEX |\n"
               "       alpha WIN | listen FILE MSG... | hover WIN X Y | dblclick WIN X Y\n"
               "       hold-key VK MS | input-keys VK... | mouse X Y | mouse-click X Y | mouse-rclick X Y |\n"
               "       acc-tree WIN [DEPTH] | acc-find WIN NAME | acc-do WIN NAME | acc-click WIN NAME\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string cmd = argv[1];
  auto arg = [&](int i) { return i < argc ? std::string(argv[i]) : std::string(); };

  if (cmd == "wait" && argc >= 5) {
    HWND w = WaitFor(arg(2), arg(3), std::strtoul(argv[4], nullptr, 10));
    if (!w) return Fail("window not found");
    std::printf("%08lx\n", reinterpret_cast<unsigned long>(w));
    return 0;
  }
  if (cmd == "find" && argc >= 4) {
    HWND w = FindTop(arg(2), arg(3));
    if (!w) return 1;
    std::printf("%08lx\n", reinterpret_cast<unsigned long>(w));
    return 0;
  }
  if (cmd == "text" && argc >= 3) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    std::printf("%s\n", WindowText(w).c_str());
    return 0;
  }
  if (cmd == "keys" && argc >= 4) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    SendKeys(w, arg(3));
    return 0;
  }
  if (cmd == "click" && argc >= 5) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    LPARAM pos = MAKELPARAM(std::atoi(argv[3]), std::atoi(argv[4]));
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, pos);
    SendMessageA(w, WM_LBUTTONUP, 0, pos);
    return 0;
  }
  if ((cmd == "post" || cmd == "send") && argc >= 6) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    UINT msg = ParseMessage(arg(3));
    WPARAM wp = std::strtoul(argv[4], nullptr, 0);
    LPARAM lp = std::strtol(argv[5], nullptr, 0);
    if (cmd == "post") return PostMessageA(w, msg, wp, lp) ? 0 : Fail("post failed");
    std::printf("%ld\n", static_cast<long>(SendMessageA(w, msg, wp, lp)));
    return 0;
  }
  if (cmd == "broadcast" && argc >= 5) {
    UINT msg = ParseMessage(arg(2));
    return PostMessageA(HWND_BROADCAST, msg, std::strtoul(argv[3], nullptr, 0),
                        std::strtol(argv[4], nullptr, 0))
               ? 0
               : Fail("broadcast failed");
  }
  if (cmd == "close" && argc >= 3) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    PostMessageA(w, WM_CLOSE, 0, 0);
    return 0;
  }
  if (cmd == "gone" && argc >= 4) {
    HWND w = Resolve(arg(2));
    DWORD start = GetTickCount(), timeout = std::strtoul(argv[3], nullptr, 10);
    while (IsWindow(w)) {
      if (GetTickCount() - start > timeout) return Fail("window still there");
      Sleep(50);
    }
    return 0;
  }
  if ((cmd == "msgbox" && argc >= 3) || (cmd == "msgbox-press" && argc >= 4)) {
    bool press = cmd == "msgbox-press";
    DWORD pid = std::strtoul(arg(press ? 4 : 3).c_str(), nullptr, 10);
    HWND box = WaitBox(std::strtoul(argv[2], nullptr, 10), pid);
    if (!box) return Fail("no message box");
    BoxInfo info;
    info.caption = WindowText(box);
    EnumChildWindows(box, BoxChild, reinterpret_cast<LPARAM>(&info));
    std::printf("caption: %s\ntext: ", info.caption.c_str());
    for (char c : info.text) std::fputs(c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c).c_str(), stdout);
    std::printf("\nbuttons:");
    for (const auto& b : info.buttons) std::printf(" [%s]", b.c_str());
    std::printf("\n");
    if (press) {
      int id = std::atoi(argv[3]);
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    return 0;
  }
  if (cmd == "clipboard") {
    if (!OpenClipboard(nullptr)) return Fail("clipboard busy");
    HANDLE h = GetClipboardData(CF_TEXT);
    if (h) {
      const char* p = static_cast<const char*>(GlobalLock(h));
      if (p) std::fwrite(p, 1, std::strlen(p), stdout);
      GlobalUnlock(h);
    }
    CloseClipboard();
    return h ? 0 : 1;
  }
  if (cmd == "snap" && argc >= 4) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    return harness::SaveWindow(w, argv[3]) ? 0 : Fail("snapshot failed");
  }
  if (cmd == "postkeys" && argc >= 4) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    PostKeys(w, arg(3));
    return 0;
  }
  if (cmd == "count" && argc >= 4) {
    // The number of top-level windows of the class and caption.
    int n = 0;
    for (HWND w = nullptr; (w = FindWindowExA(nullptr, w, nullptr, nullptr)) != nullptr;)
      if (Matches(w, arg(2), arg(3))) ++n;
    std::printf("%d\n", n);
    return 0;
  }
  if (cmd == "priority" && argc >= 3) {
    // The priority class of the process that owns the window.
    DWORD pid = 0;
    GetWindowThreadProcessId(Resolve(arg(2)), &pid);
    HANDLE p = pid ? OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid) : nullptr;
    if (!p) return Fail("no such process");
    DWORD c = GetPriorityClass(p);
    CloseHandle(p);
    std::printf("0x%lx\n", static_cast<unsigned long>(c));
    return c ? 0 : 1;
  }
  if (cmd == "tray-has" && argc >= 4) {
    // A modify that changes nothing succeeds only for an icon the shell has.
    NOTIFYICONDATAA d{};
    d.cbSize = NOTIFYICONDATAA_V2_SIZE;
    d.hWnd = Resolve(arg(2));
    d.uID = std::strtoul(argv[3], nullptr, 0);
    bool has = Shell_NotifyIconA(NIM_MODIFY, &d) != FALSE;
    std::printf("%d\n", has ? 1 : 0);
    return has ? 0 : 1;
  }
  if (cmd == "tray-delete" && argc >= 4) {
    // Takes an icon out of the notification area, as a restarting shell would lose it.
    NOTIFYICONDATAA d{};
    d.cbSize = NOTIFYICONDATAA_V2_SIZE;
    d.hWnd = Resolve(arg(2));
    d.uID = std::strtoul(argv[3], nullptr, 0);
    return Shell_NotifyIconA(NIM_DELETE, &d) ? 0 : Fail("no such icon");
  }
  if ((cmd == "wait-visible" || cmd == "gone-visible") && argc >= 5) {
    // Waits until a visible window of the class and caption appears (or until none is left).
    bool appear = cmd == "wait-visible";
    DWORD start = GetTickCount(), timeout = std::strtoul(argv[4], nullptr, 10);
    for (;;) {
      HWND found = nullptr, w = nullptr;
      while ((w = FindWindowExA(nullptr, w, nullptr, nullptr)) != nullptr)
        if (IsWindowVisible(w) && Matches(w, arg(2), arg(3))) {
          found = w;
          break;
        }
      if (appear && found) {
        std::printf("%08lx\n", reinterpret_cast<unsigned long>(found));
        return 0;
      }
      if (!appear && !found) return 0;
      if (GetTickCount() - start > timeout) return Fail(appear ? "no visible window" : "window still visible");
      Sleep(50);
    }
  }
  if (cmd == "focus-keys" && argc >= 6) {
    // Waits for a visible window, then posts each key to whichever window of its thread has the
    // focus at that moment, so keys follow focus moves the program makes.
    DWORD start = GetTickCount(), timeout = std::strtoul(argv[4], nullptr, 10);
    HWND top = nullptr;
    while (!(top = FindTop(arg(2), arg(3))) || !IsWindowVisible(top)) {
      if (GetTickCount() - start > timeout) return Fail("no visible window");
      Sleep(50);
    }
    DWORD thread = GetWindowThreadProcessId(top, nullptr);
    // A dialog that has just appeared may not have given a control the focus yet: wait a little
    // for the focus to reach the window, or its first key lands on the window itself.
    for (DWORD settle = GetTickCount(); GetTickCount() - settle < 2000; Sleep(20)) {
      GUITHREADINFO gti{};
      gti.cbSize = sizeof gti;
      if (GetGUIThreadInfo(thread, &gti) && gti.hwndFocus && gti.hwndFocus != top && IsChild(top, gti.hwndFocus))
        break;
    }
    std::string keys = arg(5);
    for (size_t i = 0; i < keys.size(); ++i) {
      size_t end = i;
      if (keys[i] == '{' && keys.find('}', i) != std::string::npos) end = keys.find('}', i);
      GUITHREADINFO gti{};
      gti.cbSize = sizeof gti;
      HWND target = GetGUIThreadInfo(thread, &gti) && gti.hwndFocus ? gti.hwndFocus : top;
      PostKeys(target, keys.substr(i, end - i + 1));
      i = end;
      Sleep(150);
    }
    return 0;
  }
  if (cmd == "move" && argc >= 7) {
    // Restores the window, then gives it these bounds (screen coordinates).
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    ShowWindow(w, SW_RESTORE);
    return SetWindowPos(w, nullptr, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                        SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : Fail("move failed");
  }
  if (cmd == "rect" && argc >= 3) {
    // Left, top, width and height of the window.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    RECT r;
    GetWindowRect(w, &r);
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
  }
  if (cmd == "showcmd" && argc >= 4) {
    // ShowWindow with a numeric command (3 maximise, 6 minimise, 9 restore).
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    ShowWindow(w, std::atoi(argv[3]));
    return 0;
  }
  if (cmd == "sysclose" && argc >= 3) {
    // Whether the system menu's Close is enabled: prints 1 or 0.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    UINT state = GetMenuState(GetSystemMenu(w, FALSE), SC_CLOSE, MF_BYCOMMAND);
    std::printf("%d\n", (state & (MF_GRAYED | MF_DISABLED)) ? 0 : 1);
    return 0;
  }
  if (cmd == "hover" && argc >= 5) {
    // Puts the real cursor on a client point and posts the move there (hints follow the cursor).
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    POINT p{std::atoi(argv[3]), std::atoi(argv[4])};
    POINT screen = p;
    ClientToScreen(w, &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    return 0;
  }
  if (cmd == "dblclick" && argc >= 5) {
    // Posted as the system delivers a double-click: down, up, double-click, up.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    LPARAM pos = MAKELPARAM(std::atoi(argv[3]), std::atoi(argv[4]));
    PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, pos);
    PostMessageA(w, WM_LBUTTONUP, 0, pos);
    PostMessageA(w, WM_LBUTTONDBLCLK, MK_LBUTTON, pos);
    PostMessageA(w, WM_LBUTTONUP, 0, pos);
    return 0;
  }
  if (cmd == "pid" && argc >= 3) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    std::printf("%lu\n", static_cast<unsigned long>(pid));
    return 0;
  }
  if (cmd == "child" && argc >= 5) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    HWND c = FindChild(w, arg(3), std::atoi(argv[4]));
    if (!c) return Fail("no such child");
    std::printf("%08lx\n", reinterpret_cast<unsigned long>(c));
    return 0;
  }
  if (cmd == "children" && argc >= 3) {
    // Every descendant: index within its class, class, handle and text.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    ChildArgs a{"*", -1};
    EnumChildWindows(w, ChildProc, reinterpret_cast<LPARAM>(&a));
    std::vector<std::pair<std::string, int>> counts;
    for (HWND c : a.all) {
      char cls[256] = {};
      GetClassNameA(c, cls, sizeof cls);
      int n = 0;
      for (auto& k : counts)
        if (k.first == cls) n = ++k.second;
      if (!n) counts.emplace_back(cls, 0);
      std::printf("%d %s %08lx %s\n", n, cls, reinterpret_cast<unsigned long>(c), ControlText(c).c_str());
    }
    return 0;
  }
  if (cmd == "settext" && argc >= 4) {
    // Replaces a control's text (WM_SETTEXT), as pasting over a selection does.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    DWORD_PTR r = 0;
    SendMessageTimeoutA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]), SMTO_ABORTIFHUNG, 5000, &r);
    return 0;
  }
  if (cmd == "value" && argc >= 3) {
    // The text of a control (an edit box's contents).
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    std::printf("%s\n", ControlText(w).c_str());
    return 0;
  }
  if (cmd == "combo" && argc >= 3) {
    // The selected index and the combo's text.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    int i = static_cast<int>(SendMessageA(w, CB_GETCURSEL, 0, 0));
    std::printf("%d\t%s\n", i, ControlText(w).c_str());
    return 0;
  }
  if (cmd == "combo-find" && argc >= 4) {
    // The number of items, and the index of the item equal to TEXT (-1: none).
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    int n = static_cast<int>(SendMessageA(w, CB_GETCOUNT, 0, 0));
    int i = static_cast<int>(SendMessageA(w, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(argv[3])));
    std::printf("%d %d\n", n, i == CB_ERR ? -1 : i);
    return 0;
  }
  if (cmd == "combo-select" && argc >= 4) {
    // Selects the item as a user does: the selection, then CBN_SELCHANGE to the combo's parent.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    int i = std::atoi(argv[3]);
    if (SendMessageA(w, CB_SETCURSEL, i, 0) == CB_ERR) return Fail("no such item");
    SendMessageA(GetParent(w), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(w), CBN_SELCHANGE), reinterpret_cast<LPARAM>(w));
    return 0;
  }
  if (cmd == "check" && argc >= 3) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    std::printf("%d\n", static_cast<int>(SendMessageA(w, BM_GETCHECK, 0, 0)));
    return 0;
  }
  if (cmd == "enabled" && argc >= 3) {
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    std::printf("%d\n", IsWindowEnabled(w) ? 1 : 0);
    return 0;
  }
  if (cmd == "slide" && argc >= 4) {
    // Moves a track bar as a drag does: the position, then the scroll message to its parent.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    int pos = std::atoi(argv[3]);
    SendMessageA(w, TBM_SETPOS, TRUE, pos);
    UINT msg = (GetWindowLongA(w, GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    SendMessageA(GetParent(w), msg, MAKEWPARAM(TB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(w));
    SendMessageA(GetParent(w), msg, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(w));
    return 0;
  }
  if (cmd == "tab" && argc >= 4) {
    // Selects a page of a tab control with its change notifications.
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    SendMessageA(w, TCM_SETCURFOCUS, std::atoi(argv[3]), 0);
    std::printf("%d\n", static_cast<int>(SendMessageA(w, TCM_GETCURSEL, 0, 0)));
    return 0;
  }
  if (cmd == "hold-key" && argc >= 4) {
    // Holds a key down as real input (virtual-key code) for MS milliseconds, then lets it go.
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = static_cast<WORD>(std::strtoul(argv[2], nullptr, 0));
    SendInput(1, &in, sizeof in);
    Sleep(std::strtoul(argv[3], nullptr, 10));
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof in);
    return 0;
  }
  if (cmd == "input-keys" && argc >= 3) {
    // Real key input: each argument a virtual-key code, pressed in order and released in reverse
    // (input-keys 0x12 0x46 is Alt+F).
    std::vector<INPUT> in;
    for (int i = 2; i < argc; ++i) {
      INPUT k{};
      k.type = INPUT_KEYBOARD;
      k.ki.wVk = static_cast<WORD>(std::strtoul(argv[i], nullptr, 0));
      in.push_back(k);
    }
    for (int i = argc - 1; i >= 2; --i) {
      INPUT k = in[static_cast<size_t>(i - 2)];
      k.ki.dwFlags = KEYEVENTF_KEYUP;
      in.push_back(k);
    }
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
    return 0;
  }
  if ((cmd == "mouse-click" || cmd == "mouse-rclick") && argc >= 4) {
    // A real click (left or right) at screen coordinates.
    SetCursorPos(std::atoi(argv[2]), std::atoi(argv[3]));
    bool right = cmd == "mouse-rclick";
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
    return 0;
  }
  if (cmd == "mouse" && argc >= 4) {
    // Moves the mouse pointer to screen coordinates as real input.
    SetCursorPos(std::atoi(argv[2]), std::atoi(argv[3]));
    return 0;
  }
  if (cmd == "alpha" && argc >= 3) {
    // The alpha of a layered window, or "none".
    HWND w = Resolve(arg(2));
    if (!IsWindow(w)) return Fail("no such window");
    BYTE alpha = 0;
    DWORD flags = 0;
    COLORREF key = 0;
    if (!(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_LAYERED) || !GetLayeredWindowAttributes(w, &key, &alpha, &flags) ||
        !(flags & LWA_ALPHA)) {
      std::printf("none\n");
      return 0;
    }
    std::printf("%d\n", alpha);
    return 0;
  }
  if (cmd == "listen" && argc >= 4) return Listen(argc, argv);
  if (cmd.rfind("acc-", 0) == 0 && argc >= 3) return Accessibility(cmd, Resolve(arg(2)), arg(3));
  return Usage();
}
