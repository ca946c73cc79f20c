// Forms.
#include "classlib/forms.h"

#include <algorithm>

namespace cl {

namespace {

constexpr UINT kReleaseMessage = 0xBF00;  // private: free the form after its current messages

RECT WorkAreaOf(HWND wnd, const RECT* r) {
  HMONITOR m = r ? MonitorFromRect(r, MONITOR_DEFAULTTONEAREST) : MonitorFromWindow(wnd, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  GetMonitorInfoA(m, &mi);
  return mi.rcWork;
}

}  // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  visible_ = false;
  width_ = 320;
  height_ = 240;
  SetColor(clBtnFace);
  Screen()->forms_.push_back(this);
}

TCustomForm::~TCustomForm() {
  if (!destroyed_) {
    destroyed_ = true;
    // Deleted without Free: OnDestroy cannot run for a form whose derived part is gone.
  }
  auto& f = Screen()->forms_;
  f.erase(std::remove(f.begin(), f.end(), this), f.end());
  if (Screen()->activeForm_ == this) Screen()->activeForm_ = nullptr;
  if (Application()->MainForm() == this) Application()->SetMainForm(nullptr);
}

void TCustomForm::BeforeDestruction() {
  Destroying();
  if (!destroyed_) {
    destroyed_ = true;
    DoDestroy();
  }
  TWinControl::BeforeDestruction();
}

void TCustomForm::LoadForm() {
  TFormLoader loader(this);
  ReadFormData();
  loader.Finish();
  DoCreate();
}

void TCustomForm::Loaded() { TWinControl::Loaded(); }

void TCustomForm::DoCreate() {
  created_ = true;
  if (OnCreate) OnCreate(this);
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::DoDestroy() {
  if (OnDestroy) OnDestroy(this);
}

void TCustomForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TCustomForm::PaintWindow(HDC dc) {
  // The form's canvas is the paint context while it paints.
  HDC saved = canvasDC_;
  canvas_.SetHandle(dc);
  struct Back {
    TCanvas& c;
    HDC dc;
    ~Back() { c.SetHandle(dc); }
  } back{canvas_, saved};
  canvas_.Font().Assign(&Font());
  canvas_.Brush().SetColor(Color());
  Paint();
}

TCanvas& TCustomForm::Canvas() {
  if (!canvas_.HandleAllocated()) {
    canvasDC_ = GetDC(Handle());
    canvas_.SetHandle(canvasDC_);
    canvas_.Font().Assign(&Font());
    canvas_.Brush().SetColor(Color());
  }
  return canvas_;
}

void TCustomForm::SetParent(TWinControl* parent) {
  if (parent) throw EInvalidOperation("A form cannot be placed inside another control here");
  TWinControl::SetParent(parent);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  RecreateWnd();
}

TWindowState TCustomForm::WindowState() const {
  if (HandleAllocated()) {
    HWND h = const_cast<TCustomForm*>(this)->Handle();
    if (IsIconic(h)) return TWindowState::wsMinimized;
    if (IsZoomed(h)) return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
  }
  return windowState_;
}

void TCustomForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  if (HandleAllocated() && visible_) {
    ShowWindow(Handle(), state == TWindowState::wsMaximized ? SW_MAXIMIZE : state == TWindowState::wsMinimized ? SW_MINIMIZE : SW_RESTORE);
  }
}

void TCustomForm::SetAlphaBlend(bool value) {
  if (value == alphaBlend_) return;
  alphaBlend_ = value;
  ApplyLayered();
}

void TCustomForm::SetAlphaBlendValue(BYTE value) {
  if (value == alphaValue_) return;
  alphaValue_ = value;
  ApplyLayered();
}

void TCustomForm::ApplyLayered() {
  if (!HandleAllocated()) return;
  HWND h = Handle();
  LONG ex = GetWindowLongA(h, GWL_EXSTYLE);
  if (alphaBlend_) {
    if (!(ex & WS_EX_LAYERED)) SetWindowLongA(h, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    SetLayeredWindowAttributes(h, 0, alphaValue_, LWA_ALPHA);
  } else if (ex & WS_EX_LAYERED) {
    SetWindowLongA(h, GWL_EXSTYLE, ex & ~WS_EX_LAYERED);
    RedrawWindow(h, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void TCustomForm::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  p.Style &= ~(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS);
  p.Style |= WS_CLIPCHILDREN;
  p.ExStyle |= WS_EX_CONTROLPARENT;
  TCustomForm* main = Application()->MainForm();
  bool isMain = main == this || main == nullptr;
  p.WndParent = isMain ? nullptr : (main->HandleAllocated() ? main->Handle() : Application()->Handle());
  if (isMain) p.ExStyle |= WS_EX_APPWINDOW;
  switch (borderStyle_) {
    case TFormBorderStyle::bsNone: p.Style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle: p.Style |= WS_CAPTION; break;
    case TFormBorderStyle::bsSizeable: p.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case TFormBorderStyle::bsDialog:
      p.Style |= WS_POPUP | WS_CAPTION | DS_MODALFRAME;
      p.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
    case TFormBorderStyle::bsToolWindow:
      p.Style |= WS_CAPTION;
      p.ExStyle |= WS_EX_TOOLWINDOW;
      break;
    case TFormBorderStyle::bsSizeToolWin:
      p.Style |= WS_CAPTION | WS_THICKFRAME;
      p.ExStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  if (borderStyle_ != TFormBorderStyle::bsNone && (BorderIcons & biSystemMenu)) {
    p.Style |= WS_SYSMENU;
    if (borderStyle_ == TFormBorderStyle::bsSingle || borderStyle_ == TFormBorderStyle::bsSizeable) {
      if (BorderIcons & biMinimize) p.Style |= WS_MINIMIZEBOX;
      if (BorderIcons & biMaximize) p.Style |= WS_MAXIMIZEBOX;
    }
    if ((BorderIcons & biHelp) && !(p.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) p.ExStyle |= WS_EX_CONTEXTHELP;
  }
  if (FormStyle == TFormStyle::fsStayOnTop) p.ExStyle |= WS_EX_TOPMOST;
  if (alphaBlend_) p.ExStyle |= WS_EX_LAYERED;
  if (Position == TPosition::poDefault) p.X = p.Y = CW_USEDEFAULT;
  p.WindowClass.style = CS_DBLCLKS;
  HINSTANCE inst = GetModuleHandleA(nullptr);
  p.WindowClass.hIcon = LoadIconA(inst, "MAINICON");
  if (!p.WindowClass.hIcon) p.WindowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
}

void TCustomForm::DestroyWnd() {
  if (canvasDC_) {
    canvas_.SetHandle(nullptr);
    ReleaseDC(Handle(), canvasDC_);
    canvasDC_ = nullptr;
  }
  TWinControl::DestroyWnd();
}

void TCustomForm::CreateHandleDone() {
  if (alphaBlend_) SetLayeredWindowAttributes(Handle(), 0, alphaValue_, LWA_ALPHA);
}

void TCustomForm::PlaceOnShow() {
  if (Position != TPosition::poScreenCenter && Position != TPosition::poMainFormCenter && Position != TPosition::poOwnerFormCenter)
    return;
  RECT area = WorkAreaOf(Handle(), nullptr);
  TCustomForm* center = nullptr;
  if (Position == TPosition::poMainFormCenter) center = Application()->MainForm();
  if (Position == TPosition::poOwnerFormCenter) center = dynamic_cast<TCustomForm*>(Owner());
  if (center && center != this && center->HandleAllocated() && center->Visible()) {
    RECT r;
    GetWindowRect(center->Handle(), &r);
    area = r;
  }
  int x = area.left + ((area.right - area.left) - width_) / 2;
  int y = area.top + ((area.bottom - area.top) - height_) / 2;
  SetBounds(x, y, width_, height_);
}

void TCustomForm::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  ShowingChanged();
}

void TCustomForm::ShowingChanged() {
  if (visible_) {
    DoShow();
    if (!visible_) return;  // OnShow hid it again
    HandleNeeded();
    PlaceOnShow();
    int cmd = windowState_ == TWindowState::wsMaximized ? SW_SHOWMAXIMIZED
              : windowState_ == TWindowState::wsMinimized ? SW_SHOWMINIMIZED
                                                          : SW_SHOWNORMAL;
    ShowWindow(Handle(), cmd);
  } else {
    if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
    DoHide();
  }
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  activeControl_ = control;
  if (control && active_ && control->CanFocus() && !control->Focused() && control->HandleAllocated()) ::SetFocus(control->Handle());
}

void TCustomForm::SelectNext(TWinControl* current, bool forward) {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  std::vector<TWinControl*> candidates;
  for (TWinControl* w : list) {
    if (w == current || (w->TabStop && w->CanFocus())) candidates.push_back(w);
  }
  if (candidates.empty()) return;
  auto it = std::find(candidates.begin(), candidates.end(), current);
  size_t n = candidates.size();
  size_t start = it == candidates.end() ? (forward ? n - 1 : 0) : static_cast<size_t>(it - candidates.begin());
  for (size_t step = 1; step <= n; ++step) {
    size_t i = forward ? (start + step) % n : (start + n - step) % n;
    TWinControl* w = candidates[i];
    if (w != current && w->TabStop && w->CanFocus()) {
      w->SetFocus();
      return;
    }
  }
}

bool TCustomForm::IsShortCut(const MSG& msg) {
  if (OnShortCut) {
    bool handled = false;
    OnShortCut(msg, handled);
    if (handled) return true;
  }
  return false;
}

bool TCustomForm::DialogKey(WORD key, TShiftState shift) {
  TWinControl* focus = TWinControl::FindControl(GetFocus());
  switch (key) {
    case VK_TAB:
      if (shift & (ssCtrl | ssAlt)) return false;
      SelectNext(focus, !(shift & ssShift));
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (shift & (ssCtrl | ssAlt)) return false;
      SelectNext(focus, key == VK_RIGHT || key == VK_DOWN);
      return true;
    case VK_RETURN:
    case VK_ESCAPE:
      if (shift) return false;
      return HandleDialogKey(key, shift);
  }
  return false;
}

bool TCustomForm::CloseQuery() {
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(this, can);
  return can;
}

void TCustomForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = TCloseAction::caHide;
  DoClose(action);
  if (action == TCloseAction::caNone) return;
  if (Application()->MainForm() == this) {
    Application()->Terminate();
  } else if (action == TCloseAction::caHide) {
    Hide();
  } else if (action == TCloseAction::caMinimize) {
    SetWindowState(TWindowState::wsMinimized);
  } else {
    Release();
  }
}

void TCustomForm::Release() {
  if (HandleAllocated()) PostMessageA(Handle(), kReleaseMessage, 0, 0);
  else Free();
}

void TCustomForm::CloseModal() {
  TCloseAction action = TCloseAction::caNone;
  if (CloseQuery()) {
    action = TCloseAction::caHide;
    DoClose(action);
  }
  if (action == TCloseAction::caNone) modalResult_ = mrNone;
  else if (action == TCloseAction::caFree) Release();
}

namespace {

struct TaskWindows {
  std::vector<HWND> list;
  HWND except;
};

BOOL CALLBACK DisableProc(HWND w, LPARAM lp) {
  auto* t = reinterpret_cast<TaskWindows*>(lp);
  if (w != t->except && IsWindowVisible(w) && IsWindowEnabled(w)) {
    t->list.push_back(w);
    EnableWindow(w, FALSE);
  }
  return TRUE;
}

}  // namespace

TModalResult TCustomForm::ShowModal() {
  if (visible_ || !enabled_ || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  if (HWND cap = GetCapture()) SendMessageA(cap, WM_CANCELMODE, 0, 0);
  ReleaseCapture();
  modal_ = true;
  HWND activeBefore = GetActiveWindow();
  HandleNeeded();
  TaskWindows disabled{{}, Handle()};
  EnumThreadWindows(GetCurrentThreadId(), DisableProc, reinterpret_cast<LPARAM>(&disabled));
  struct Restore {
    TCustomForm* f;
    TaskWindows& d;
    HWND active;
    ~Restore() {
      for (HWND w : d.list) {
        if (IsWindow(w)) EnableWindow(w, TRUE);
      }
      if (active && IsWindow(active)) SetActiveWindow(active);
      try {
        f->Hide();
      } catch (...) {
      }
      f->modal_ = false;
    }
  } restore{this, disabled, activeBefore};
  modalResult_ = mrNone;
  Show();
  do {
    Application()->HandleMessage();
    if (Application()->Terminated()) modalResult_ = mrCancel;
    else if (modalResult_ != mrNone) CloseModal();
  } while (modalResult_ == mrNone);
  return modalResult_;
}

void TCustomForm::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_CLOSE:
      Close();
      m.Result = 0;
      return;
    case kReleaseMessage:
      Free();
      return;
    case WM_ACTIVATE: {
      DefaultHandler(m);
      bool now = LOWORD(m.WParam) != WA_INACTIVE;
      active_ = now;
      if (now) {
        Screen()->activeForm_ = this;
        if (activeControl_ && activeControl_->CanFocus() && activeControl_->HandleAllocated()) {
          ::SetFocus(activeControl_->Handle());
        } else {
          activeControl_ = nullptr;
          SelectNext(nullptr, true);
        }
        if (OnActivate) OnActivate(this);
      } else {
        if (OnDeactivate) OnDeactivate(this);
      }
      return;
    }
    case WM_SETFOCUS:
      // A form with a focused control gives the focus back to it.
      if (activeControl_ && activeControl_ != this && activeControl_->HandleAllocated() && activeControl_->CanFocus()) {
        ::SetFocus(activeControl_->Handle());
        m.Result = 0;
        return;
      }
      break;
    case WM_WINDOWPOSCHANGING:
      if (ScreenSnap) {
        auto* wp = reinterpret_cast<WINDOWPOS*>(m.LParam);
        if (!(wp->flags & SWP_NOMOVE)) {
          RECT r{wp->x, wp->y, wp->x + wp->cx, wp->y + wp->cy};
          if (wp->flags & SWP_NOSIZE) {
            r.right = wp->x + width_;
            r.bottom = wp->y + height_;
          }
          RECT area = WorkAreaOf(Handle(), &r);
          int w = r.right - r.left, h = r.bottom - r.top;
          if (std::abs(r.left - area.left) < SnapBuffer) wp->x = area.left;
          else if (std::abs(r.right - area.right) < SnapBuffer) wp->x = area.right - w;
          if (std::abs(r.top - area.top) < SnapBuffer) wp->y = area.top;
          else if (std::abs(r.bottom - area.bottom) < SnapBuffer) wp->y = area.bottom - h;
        }
      }
      break;
    case WM_SYSCOMMAND:
      // The menu key goes to the application's hooks first.
      if ((m.WParam & 0xFFF0) == SC_KEYMENU && m.LParam != VK_SPACE &&
          SendMessageA(Application()->Handle(), CM_APPSYSCOMMAND, m.WParam, m.LParam) == 1) {
        m.Result = 0;
        return;
      }
      break;
  }
  TWinControl::WndProc(m);
}

}  // namespace cl
