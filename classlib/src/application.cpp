// The application object, the hint window and the screen object.
#include <algorithm>
#include <cctype>

#include "classlib/forms.h"
#include "htmlhelp.h"
#include "classlib/handles.h"

#include <commctrl.h>

namespace cl {

namespace {

constexpr UINT_PTR kHintShowTimer = 1, kHintHideTimer = 2;

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

bool SameNoCase(const std::string& a, const std::string& b) { return !LessNoCase(a, b) && !LessNoCase(b, a); }

}  // namespace

TApplication* Application() {
  static TApplication* app = new TApplication;  // lives to the end of the process
  return app;
}

TScreen* Screen() {
  static TScreen* screen = new TScreen;
  return screen;
}

// ---- TApplication ----

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  if (handle_) DestroyWindow(handle_);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove) {
    if (component == hintWindow_) {
      hintWindow_ = nullptr;
      hintShowing_ = false;
    }
    if (component == mainForm_) mainForm_ = nullptr;
  }
}

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS | ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  auto steps = std::move(initProcs_);
  initProcs_.clear();
  for (auto& step : steps) step();
  Handle();
}

HWND TApplication::Handle() {
  if (!handle_) {
    HINSTANCE inst = GetModuleHandleA(nullptr);
    WNDCLASSA wc{};
    if (!GetClassInfoA(inst, "TApplication", &wc)) {
      wc.lpfnWndProc = AppWndProc;
      wc.hInstance = inst;
      wc.hIcon = LoadIconA(inst, "MAINICON");
      wc.lpszClassName = "TApplication";
      RegisterClassA(&wc);
    }
    handle_ = CreateWindowExA(WS_EX_TOOLWINDOW, "TApplication", title_.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                              0, 0, 0, 0, nullptr, nullptr, inst, nullptr);
  }
  return handle_;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (handle_) SetWindowTextA(handle_, title.c_str());
}

LRESULT CALLBACK TApplication::AppWndProc(HWND wnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  TApplication* app = Application();
  TMessage m{msg, wparam, lparam, 0};
  try {
    auto hooks = app->hooks_;
    for (auto& h : hooks) {
      if (h.second(m)) return m.Result;
    }
    switch (msg) {
      case WM_CLOSE:
        if (app->mainForm_) app->mainForm_->Close();
        return 0;
      case CM_APPKEYDOWN:
      case CM_APPSYSCOMMAND:
        return 0;  // no hook wanted it
      case WM_ACTIVATEAPP:
        app->active_ = wparam != 0;
        if (app->active_ && app->OnActivate) app->OnActivate(app);
        if (!app->active_) {
          app->CancelHint();
          if (app->OnDeactivate) app->OnDeactivate(app);
        }
        break;
      case WM_TIMER:
        if (wparam == kHintShowTimer) {
          app->HintTimerExpired();
          return 0;
        }
        if (wparam == kHintHideTimer) {
          KillTimer(wnd, kHintHideTimer);
          app->HideHintNow();
          return 0;
        }
        break;
    }
  } catch (...) {
    HandleBoundaryException();
    return 0;
  }
  return DefWindowProcA(wnd, msg, wparam, lparam);
}

bool TApplication::HelpCommand(UINT command, DWORD_PTR data) { return RunHelp(command, data) == kev::THelpResult::Shown; }

kev::THelpResult TApplication::RunHelp(UINT command, DWORD_PTR data) {
  HWND owner = mainForm_ && mainForm_->HandleAllocated() ? mainForm_->Handle() : Handle();
  return kev::RunHtmlHelp(owner, HelpFile, command, data);
}

bool TApplication::HelpContext(int context) { return HelpCommand(kev::kHelpContext, static_cast<DWORD_PTR>(context)); }

int TApplication::HookMainWindow(TWindowHook hook) {
  hooks_.emplace_back(nextHook_, std::move(hook));
  return nextHook_++;
}

void TApplication::UnhookMainWindow(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](auto& h) { return h.first == id; }), hooks_.end());
}

void TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  while (!terminated_) HandleMessage();
  CancelHint();
  mainForm_ = nullptr;
  DestroyComponents();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::ProcessMessages() {
  MSG msg;
  while (ProcessMessage(msg)) {
  }
}

void TApplication::HandleMessage() {
  MSG msg;
  if (!ProcessMessage(msg)) Idle();
}

namespace {

// The idle update of control and of every showing control inside it.
void InitiateActions(TControl* control) {
  if (!control->Visible()) return;
  control->InitiateAction();
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    for (int i = 0; i < w->ControlCount(); ++i) InitiateActions(w->Controls(i));
  }
}

}  // namespace

void TApplication::Idle() {
  try {
    if (OnIdle) OnIdle(this);
    // Forms may go while their controls update: walk a copy, skipping forms that went.
    std::vector<TCustomForm*> forms(Screen()->forms_);
    for (TCustomForm* f : forms) {
      auto& now = Screen()->forms_;
      if (std::find(now.begin(), now.end(), f) != now.end() && f->Showing()) InitiateActions(f);
    }
  } catch (const std::exception& e) {
    HandleException(e);
  }
  if (!terminated_) WaitMessage();
}

bool TApplication::ProcessMessage(MSG& msg) {
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  try {
    bool handled = false;
    if (OnMessage) OnMessage(msg, handled);
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN || msg.message == WM_LBUTTONDOWN ||
        msg.message == WM_RBUTTONDOWN)
      CancelHint();
    if (!handled && !IsKeyMsg(msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  } catch (const std::exception& e) {
    HandleException(e);
  }
  return true;
}

bool TApplication::TakePreprocessed(HWND wnd, UINT msg, WPARAM key) {
  if (preprocessed_.wnd == wnd && preprocessed_.msg == msg && preprocessed_.key == key && wnd) {
    preprocessed_ = {};
    return true;
  }
  return false;
}

bool TApplication::IsKeyMsg(MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN && msg.message != WM_CHAR) return false;
  TWinControl* c = TWinControl::FindControl(msg.hwnd);
  if (!c) return false;
  if (msg.message == WM_CHAR) {
    char key = static_cast<char>(msg.wParam);
    if (c->DoKeyPress(key)) return true;
    msg.wParam = static_cast<unsigned char>(key);
    if (msg.hwnd == c->handle_) preprocessed_ = {msg.hwnd, msg.message, msg.wParam};
    return false;
  }
  WORD key = static_cast<WORD>(msg.wParam);
  TShiftState shift = KeyboardShiftState();
  // Key events first (the form's key preview, then the control)...
  if (c->DoKeyDown(key, shift)) return true;
  msg.wParam = key;
  // ...then shortcuts: popup menus up the parent chain, the form, the application...
  for (TControl* x = c; x; x = x->Parent()) {
    if (x->PopupMenu() && x->PopupMenu()->IsShortCut(msg)) return true;
  }
  TCustomForm* form = GetParentForm(c);
  if (form && form->IsShortCut(msg)) return true;
  if (OnShortCut) {
    bool handled = false;
    OnShortCut(msg, handled);
    if (handled) return true;
  }
  if (!hooks_.empty() && SendMessageA(Handle(), CM_APPKEYDOWN, key, msg.lParam) == 1) return true;
  // ...then the Alt key to the form's controls (a menu bar shows its underlines)...
  if (form && msg.message == WM_SYSKEYDOWN && key == VK_MENU && form->HandleDialogKey(key, shift)) return true;
  // ...then dialog navigation.
  if (form && msg.message == WM_KEYDOWN) {
    switch (key) {
      case VK_TAB:
      case VK_LEFT:
      case VK_RIGHT:
      case VK_UP:
      case VK_DOWN:
      case VK_RETURN:
      case VK_ESCAPE:
        if (!c->WantsKey(key) && form->DialogKey(key, shift)) return true;
        break;
    }
  }
  if (msg.hwnd == c->handle_) preprocessed_ = {msg.hwnd, msg.message, msg.wParam};
  return false;
}

void TApplication::HandleException(const std::exception& e) {
  if (OnException) {
    OnException(this, e);
    return;
  }
  ShowException(e);
}

void TApplication::ShowException(const std::exception& e) {
  std::string text = e.what();
  if (!text.empty() && text.back() != '.') text += '.';
  ::MessageBoxA(nullptr, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, UINT flags) {
  return ::MessageBoxA(nullptr, text.c_str(), caption.c_str(), flags);
}

// ---- hints ----

void TApplication::SetShowHint(bool value) {
  showHint_ = value;
  if (!value) CancelHint();
}

void TApplication::ControlDestroyed(TControl* control) {
  if (control == hintControl_) CancelHint();
}

void TApplication::HideHintNow() {
  if (hintWindow_ && hintShowing_) hintWindow_->ReleaseHint();
  hintShowing_ = false;
}

void TApplication::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (OnHint) OnHint(this);
}

void TApplication::CancelHint() {
  if (handle_) {
    KillTimer(handle_, kHintShowTimer);
    KillTimer(handle_, kHintHideTimer);
  }
  HideHintNow();
  hintControl_ = nullptr;
  hintCursorRect_ = RECT{};
  hintStage_ = 0;
}

void TApplication::HintMouseMessage(TControl* control, POINT clientPos) {
  if (!showHint_ || !control) return;
  if (control == hintControl_ && PtInRect(&hintCursorRect_, clientPos)) return;
  bool wasShowing = hintShowing_;
  if (handle_) KillTimer(handle_, kHintHideTimer);
  HideHintNow();
  if (control != hintControl_) SetHint(GetLongHint(control->Hint()));
  hintControl_ = control;
  hintCursorRect_ = RECT{};
  // Controls that give their text per item or panel in HintShow have no Hint of their own.
  if (control->ShowHint()) {
    SetTimer(Handle(), kHintShowTimer, wasShowing ? HintShortPause : HintPause, nullptr);
  } else {
    KillTimer(Handle(), kHintShowTimer);
  }
}

void TApplication::HintTimerExpired() {
  KillTimer(Handle(), kHintShowTimer);
  POINT p;
  GetCursorPos(&p);
  if (hintControl_ && Screen()->ControlAtPos(p) == hintControl_) ActivateHint(p);
}

void TApplication::ActivateHint(POINT cursorPos) {
  TControl* c = hintControl_;
  if (!c) return;
  THintInfo info;
  info.HintControl = c;
  info.CursorPos = c->ScreenToClient(cursorPos);
  info.CursorRect = c->ClientRect();
  info.HintPos = POINT{cursorPos.x, cursorPos.y + GetSystemMetrics(SM_CYCURSOR) / 2 + 4};
  info.HintMaxWidth = Screen()->Width();
  info.HintColor = HintColor;
  info.HideTimeout = HintHidePause;
  info.HintStr = GetShortHint(c->Hint());
  c->HintShow(info);
  bool canShow = true;
  if (OnShowHint) OnShowHint(info.HintStr, canShow, info);
  if (!canShow || info.HintStr.empty() || hintControl_ != c) {
    hintCursorRect_ = RECT{};
    return;
  }
  if (!hintWindow_) hintWindow_ = new THintWindow(this);
  hintWindow_->SetColor(info.HintColor);
  RECT r = hintWindow_->CalcHintRect(info.HintMaxWidth, info.HintStr);
  OffsetRect(&r, info.HintPos.x, info.HintPos.y);
  RECT area = Screen()->MonitorFromPoint(cursorPos).WorkareaRect;
  if (r.right > area.right) OffsetRect(&r, area.right - r.right, 0);
  if (r.bottom > area.bottom) OffsetRect(&r, 0, cursorPos.y - 4 - r.bottom);
  if (r.left < area.left) OffsetRect(&r, area.left - r.left, 0);
  hintWindow_->ActivateHint(r, info.HintStr);
  hintShowing_ = true;
  hintCursorRect_ = info.CursorRect;
  if (info.HideTimeout > 0) SetTimer(Handle(), kHintHideTimer, info.HideTimeout, nullptr);
}

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  visible_ = false;
  SetColor(clInfoBk);
  Font().Assign(&Screen()->HintFont());
  Font().SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& p) {
  TCustomControl::CreateParams(p);
  p.Style = WS_POPUP | WS_BORDER;
  p.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  p.WndParent = Application()->Handle();
  p.WindowClass.style = CS_SAVEBITS;
}

RECT THintWindow::CalcHintRect(int maxWidth, const std::string& text) {
  RECT r{0, 0, maxWidth, 0};
  TScreenDC dc;
  dc.Select(Font().Handle());
  DrawTextA(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r,
            DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  r.right += 6;
  r.bottom += 4;
  return r;
}

void THintWindow::ActivateHint(const RECT& r, const std::string& text) {
  text_ = text;
  HWND h = Handle();
  SetWindowTextA(h, text.c_str());
  SetWindowPos(h, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  ::InvalidateRect(h, nullptr, TRUE);
}

void THintWindow::ReleaseHint() {
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

void THintWindow::Paint() {
  RECT r = ClientRect();
  InflateRect(&r, -2, -2);
  Canvas().Brush().SetStyle(TBrushStyle::bsClear);
  Canvas().DrawText(text_, r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

void THintWindow::WndProc(TMessage& m) {
  if (m.Msg == WM_NCHITTEST) {
    m.Result = HTTRANSPARENT;
    return;
  }
  TCustomControl::WndProc(m);
}

// ---- TScreen ----

int TScreen::PixelsPerInch() const {
  TScreenDC dc;
  int v = GetDeviceCaps(dc.Get(), LOGPIXELSY);
  return v > 0 ? v : 96;
}

RECT TScreen::WorkAreaRect() const {
  RECT r{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
  return r;
}

namespace {

TMonitor MonitorOf(HMONITOR m) {
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  GetMonitorInfoA(m, &mi);
  return TMonitor{m, mi.rcMonitor, mi.rcWork, (mi.dwFlags & MONITORINFOF_PRIMARY) != 0};
}

}  // namespace

TMonitor TScreen::MonitorFromPoint(POINT p) const { return MonitorOf(::MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST)); }
TMonitor TScreen::MonitorFromRect(const RECT& r) const { return MonitorOf(::MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST)); }
TMonitor TScreen::MonitorFromWindow(HWND w) const { return MonitorOf(::MonitorFromWindow(w, MONITOR_DEFAULTTONEAREST)); }

HCURSOR TScreen::Cursors(TCursor c) const {
  const char* id = IDC_ARROW;
  switch (c) {
    case crNone: return nullptr;
    case crCross: id = IDC_CROSS; break;
    case crIBeam: id = IDC_IBEAM; break;
    case crSizeNESW: id = IDC_SIZENESW; break;
    case crSizeNS: id = IDC_SIZENS; break;
    case crSizeNWSE: id = IDC_SIZENWSE; break;
    case crSizeWE: id = IDC_SIZEWE; break;
    case crUpArrow: id = IDC_UPARROW; break;
    case crHourGlass: id = IDC_WAIT; break;
    case crNo: id = IDC_NO; break;
    case crAppStart: id = IDC_APPSTARTING; break;
    case crHelp: id = IDC_HELP; break;
    case crHandPoint: id = IDC_HAND; break;
    case crSizeAll: id = IDC_SIZEALL; break;
    default: break;
  }
  return LoadCursorA(nullptr, id);
}

void TScreen::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (cursor != crDefault) {
    ::SetCursor(Cursors(cursor));
    return;
  }
  POINT p;
  GetCursorPos(&p);
  if (HWND w = WindowFromPoint(p)) {
    LRESULT hit = SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
    SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(hit, WM_MOUSEMOVE));
  }
}

namespace {

int CALLBACK FontProc(const LOGFONTA* lf, const TEXTMETRICA*, DWORD, LPARAM lp) {
  auto* v = reinterpret_cast<std::vector<std::string>*>(lp);
  v->emplace_back(lf->lfFaceName);
  return 1;
}

}  // namespace

const std::vector<std::string>& TScreen::Fonts() {
  if (!fontsLoaded_) {
    fontsLoaded_ = true;
    TScreenDC dc;
    LOGFONTA lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(dc.Get(), &lf, FontProc, reinterpret_cast<LPARAM>(&fonts_), 0);
    std::sort(fonts_.begin(), fonts_.end(), LessNoCase);
    fonts_.erase(std::unique(fonts_.begin(), fonts_.end(), SameNoCase), fonts_.end());
  }
  return fonts_;
}

bool TScreen::FontExists(const std::string& name) {
  const auto& f = Fonts();
  return std::binary_search(f.begin(), f.end(), name, LessNoCase);
}

namespace {

std::unique_ptr<TFont> FontFrom(const LOGFONTA& lf) {
  auto f = std::make_unique<TFont>();
  f->SetFromLogFont(lf);
  return f;
}

NONCLIENTMETRICSA Metrics() {
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0);
  return m;
}

}  // namespace

TFont& TScreen::HintFont() {
  if (!hintFont_) hintFont_ = FontFrom(Metrics().lfStatusFont);
  return *hintFont_;
}

TFont& TScreen::MenuFont() {
  if (!menuFont_) menuFont_ = FontFrom(Metrics().lfMenuFont);
  return *menuFont_;
}

TFont& TScreen::SmallCaptionFont() {
  if (!smallCaptionFont_) smallCaptionFont_ = FontFrom(Metrics().lfSmCaptionFont);
  return *smallCaptionFont_;
}

TFont& TScreen::IconFont() {
  if (!iconFont_) {
    LOGFONTA lf{};
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
    iconFont_ = FontFrom(lf);
  }
  return *iconFont_;
}

TControl* TScreen::ControlAtPos(POINT p) {
  HWND w = WindowFromPoint(p);
  // Down to the deepest child at the point, disabled ones included.
  for (HWND child = w; child;) {
    POINT cp = p;
    ScreenToClient(child, &cp);
    HWND next = ChildWindowFromPointEx(child, cp, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!next || next == child) break;
    w = child = next;
  }
  TWinControl* c = TWinControl::FindControl(w);
  if (!c) return nullptr;
  if (TControl* inner = c->ControlAtPos(c->ScreenToClient(p), true)) return inner;
  return c;
}

}  // namespace cl
