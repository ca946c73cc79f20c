// The dockable window: placements and the one path between them, properties, arranging, the
// visibility of floating windows and the per-thread hook routine.
#include "dock/dkdockable.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "dock/dkdock.h"
#include "dock/dkdockable_rules.h"
#include "dock/dkdrag.h"
#include "dock/dkfloating.h"
#include "platform/dkcommon.h"
#include "platform/sysqueries.h"

namespace dk {

namespace {

// The floating windows of this thread, served by the hook routine.
std::vector<TDkCustomDockableWindow*>& FloatingWindows() {
  thread_local std::vector<TDkCustomDockableWindow*> list;
  return list;
}

TDkFloatingWindowParent* ToolWindowOf(cl::TWinControl* parent) { return dynamic_cast<TDkFloatingWindowParent*>(parent); }

bool StyleVisible(HWND wnd) { return wnd && (GetWindowLongA(wnd, GWL_STYLE) & WS_VISIBLE) != 0; }

// Undoes a raised counter at scope end, whatever happens (unless dismissed).
struct TCounterGuard {
  int& counter;
  bool armed = true;
  explicit TCounterGuard(int& c) : counter(c) { ++counter; }
  ~TCounterGuard() {
    if (armed) --counter;
  }
  void Dismiss() { armed = false; }
};

// Runs an unlock once: End() in the normal way (its errors go on), else at scope end with its
// errors swallowed, as the scope is being left by an error already.
class TUnlock {
 public:
  explicit TUnlock(std::function<void()> unlock) : unlock_(std::move(unlock)) {}
  ~TUnlock() {
    if (!unlock_) return;
    try {
      unlock_();
    } catch (...) {
    }
  }
  TUnlock(const TUnlock&) = delete;
  TUnlock& operator=(const TUnlock&) = delete;
  void End() {
    if (auto f = std::exchange(unlock_, nullptr)) f();
  }

 private:
  std::function<void()> unlock_;
};

struct TFindActivation {
  HWND self, app, normal = nullptr, tool = nullptr;
};

BOOL CALLBACK FindActivationProc(HWND wnd, LPARAM lp) {
  auto* f = reinterpret_cast<TFindActivation*>(lp);
  if (wnd == f->self || wnd == f->app || !IsWindowVisible(wnd) || !IsWindowEnabled(wnd)) return TRUE;
  bool tool = (GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
  if (!tool) {
    f->normal = wnd;
    return FALSE;
  }
  if (!f->tool) f->tool = wnd;
  return TRUE;
}

}  // namespace

void ActivateAnotherWindow(HWND wnd) {
  TFindActivation f{wnd, cl::Application()->Handle()};
  EnumThreadWindows(GetCurrentThreadId(), FindActivationProc, reinterpret_cast<LPARAM>(&f));
  if (HWND to = f.normal ? f.normal : f.tool) SetActiveWindow(to);
}

TDkCustomDockableWindow::TDkCustomDockableWindow(cl::TComponent* owner) : cl::TCustomControl(owner) {
  ControlStyle |= cl::csAcceptsControls | cl::csClickEvents | cl::csSetCaption | cl::csDoubleClicks;
  ControlStyle &= ~(cl::csCaptureMouse | cl::csOpaque);
  SetColor(cl::clBtnFace);
  InstallHookRoutine(this, HookRoutine,
                     HookCodeBit(hcActivate) | HookCodeBit(hcActivateApp) | HookCodeBit(hcWindowPosChanged) |
                         HookCodeBit(hcBeforeDestroy));
  hooked_ = true;
}

TDkCustomDockableWindow::~TDkCustomDockableWindow() {
  if (hooked_) RemoveHookRoutine(this, HookRoutine);
  auto& list = FloatingWindows();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  dockForms_.reset();
}

void TDkCustomDockableWindow::BeforeDestruction() {
  if (hooked_) {
    RemoveHookRoutine(this, HookRoutine);
    hooked_ = false;
  }
  auto& list = FloatingWindows();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  Destroying();
  // Off the tool window first: freeing it would free its children.
  if (Parent() && Parent() == cachedFloatParent_.get()) Parent()->RemoveControl(this);
  cl::TCustomControl::BeforeDestruction();
  cachedFloatParent_.reset();
}

// ---- placement ----------------------------------------------------------------------------

cl::TCustomForm* TDkCustomDockableWindow::ParentFormOf(cl::TControl* control) {
  cl::TCustomForm* form = cl::GetParentForm(control);
  if (auto* tool = dynamic_cast<TDkFloatingWindowParent*>(form)) return tool->ParentForm;
  return form;
}

TDkFloatingWindowParent* TDkCustomDockableWindow::FloatingParent() const {
  return floating_ ? ToolWindowOf(Parent()) : nullptr;
}

TDkDockKind TDkCustomDockableWindow::DockKindNow() const {
  if (floating_) return dkFloating;
  if (docked_ && currentDock_) return currentDock_->IsVertical() ? dkVerticalDock : dkHorizontalDock;
  return dkNotDocked;
}

void TDkCustomDockableWindow::RefreshPlacement() {
  currentDock_ = dynamic_cast<TDkDock*>(Parent());
  docked_ = currentDock_ != nullptr;
  floating_ = ToolWindowOf(Parent()) != nullptr;
}

void TDkCustomDockableWindow::FloatingBookkeeping() {
  auto& list = FloatingWindows();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (TDkFloatingWindowParent* tool = FloatingParent()) {
    list.push_back(this);
    if (tool->Left() != floatingPosition_.x || tool->Top() != floatingPosition_.y)
      tool->SetBounds(floatingPosition_.x, floatingPosition_.y, tool->Width(), tool->Height());
  }
}

void TDkCustomDockableWindow::SetParent(cl::TWinControl* parent) {
  if (parent == Parent()) {
    RefreshPlacement();
    FloatingBookkeeping();
    return;
  }
  TDkDock* oldDock = dynamic_cast<TDkDock*>(Parent());
  TDkDock* newDock = dynamic_cast<TDkDock*>(parent);
  bool newFloating = ToolWindowOf(parent) != nullptr;
  TDkFloatingWindowParent* oldTool = ToolWindowOf(Parent());
  bool events = !IsDestroying() && parent;
  if (events) {
    if (OnDockChanging) OnDockChanging(this, newFloating, newDock);
    if (OnRecreating) OnRecreating(this);
  }
  {
    // The locks come down in reverse order: in the normal way with their pending work, after an
    // error without letting a second error out of the unwinding.
    TCounterGuard hide(HideLock), moveEvents(MoveEventLock);
    UpdateVisibility();
    TUnlock oldLock(oldDock ? std::function<void()>([oldDock] { oldDock->EndLayoutLock(); }) : nullptr);
    if (oldDock) oldDock->BeginLayoutLock();
    TUnlock newLock(newDock ? std::function<void()>([newDock] { newDock->EndLayoutLock(); }) : nullptr);
    if (newDock) newDock->BeginLayoutLock();
    TCounterGuard bounds(BoundsLock);
    if (parent) DockChangingHidden(newFloating, newDock);
    BeginArrange();
    TUnlock arrange([this] { EndArrange(); });
    CurrentSize = 0;

    if (oldDock) {
      if (!(useLastDock_ && lastDock_ == oldDock)) oldDock->ChangeMembership(this, false);
      oldDock->UpdateShown(this, true);
    }
    try {
      // The window handle survives: it moves under the new parent's window.
      if (HandleAllocated() && parent) parent->HandleNeeded();
      cl::TCustomControl::SetParent(parent);
      RefreshPlacement();
      if (HandleAllocated() && parent)
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      EffectiveRow = -1;
    } catch (...) {
      RefreshPlacement();
      throw;
    }
    if (oldTool && !(Dragging && DragLive)) {
      if (oldTool == cachedFloatParent_.get()) cachedFloatParent_.reset();
      else oldTool->Free();
    }
    if (newDock) {
      if (!useLastDock_ || (Dragging && DragLive)) {
        newDock->ChangeMembership(this, true);
      } else {
        SetLastDock(newDock);
        newDock->UpdateShown(this, false);
      }
    }
    FloatingBookkeeping();
    Arrange();
    arrange.End();
    --BoundsLock;
    bounds.Dismiss();
    newLock.End();
    oldLock.End();
  }
  UpdateVisibility();
  if (parent) Moved();
  if (events) {
    if (OnRecreated) OnRecreated(this);
    if (OnDockChanged) OnDockChanged(this);
  }
}

void TDkCustomDockableWindow::SetCurrentDock(TDkDock* dock) {
  if (IsLoading()) return;
  if (dock) {
    SetParent(dock);
    return;
  }
  cl::TCustomForm* form = ParentFormOf(this);
  if (!form) throw cl::EInvalidOperation("Control '" + Name() + "' has no parent window");
  SetParent(form);
}

void TDkCustomDockableWindow::SetDefaultDock(TDkDock* dock) {
  if (dock == defaultDock_) return;
  defaultDock_ = dock;
  if (dock) dock->FreeNotification(this);
}

void TDkCustomDockableWindow::SetLastDock(TDkDock* dock) {
  if (useLastDock_ && docked_) dock = currentDock_;
  if (dock == lastDock_) return;
  TDkDock* old = lastDock_;
  lastDock_ = dock;
  if (old && old != Parent()) old->ChangeMembership(this, false);
  if (dock) {
    useLastDock_ = true;
    dock->FreeNotification(this);
    dock->ChangeMembership(this, true);
  }
}

void TDkCustomDockableWindow::SetUseLastDock(bool value) {
  if (value == useLastDock_) return;
  useLastDock_ = value;
  SetLastDock(value ? currentDock_ : nullptr);
}

void TDkCustomDockableWindow::SetFloating(bool value) {
  cl::TCustomForm* form = ParentFormOf(this);
  if (!form) throw cl::EInvalidOperation("Control '" + Name() + "' has no parent window");
  if (!value) {
    SetParent(form);
    return;
  }
  if (floating_) return;
  if (cachedFloatParent_ && cachedFloatParent_->ParentForm != form) cachedFloatParent_.reset();
  if (!cachedFloatParent_) {
    TDkFloatingWindowParent* tool = CreateFloatingParent();
    try {
      tool->ParentForm = form;
      tool->DockableWindow = this;
      char name[40];
      std::snprintf(name, sizeof name, "NBFloatingWindowParent_%.8x",
                    static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
      tool->SetName(name);
      tool->SetCaption(Caption());
      tool->SetBorderStyle(cl::TFormBorderStyle::bsToolWindow);
      SIZE size{ClientWidth(), ClientHeight()};
      AddFloatingFrame(size);
      tool->SetBounds(floatingPosition_.x, floatingPosition_.y, size.cx, size.cy);
      tool->SetShowHint(true);
      tool->Show();
    } catch (...) {
      tool->Free();
      throw;
    }
    cachedFloatParent_.reset(tool);
  }
  form->FreeNotification(this);
  cachedFloatParent_->HandleNeeded();
  SetParent(cachedFloatParent_.get());
  SetBounds(0, 0, Width(), Height());
}

void TDkCustomDockableWindow::ReleaseCachedFloatParent() {
  if (cachedFloatParent_ && Parent() != cachedFloatParent_.get()) cachedFloatParent_.reset();
}

TDkFloatingWindowParent* TDkCustomDockableWindow::CreateFloatingParent() { return new TDkFloatingWindowParent(nullptr); }

void TDkCustomDockableWindow::DockChangingHidden(bool floating, TDkDock* dockingTo) {
  if (OnDockChangingHidden) OnDockChangingHidden(this, floating, dockingTo);
}

void TDkCustomDockableWindow::MoveFloating(const RECT& rect) {
  floatingPosition_ = POINT{rect.left, rect.top};
  if (TDkFloatingWindowParent* tool = FloatingParent())
    tool->SetBounds(floatingPosition_.x, floatingPosition_.y, tool->Width(), tool->Height());
}

void TDkCustomDockableWindow::KeepOnScreen(bool onlyIfOff) {
  TDkFloatingWindowParent* tool = FloatingParent();
  if (!tool) return;
  RECT r = tool->BoundsRect();
  POINT p = KeptOnScreen(r, MonitorRectFromRect(r, true), onlyIfOff);
  if (p.x != r.left || p.y != r.top) tool->SetBounds(p.x, p.y, tool->Width(), tool->Height());
}

std::vector<cl::TCustomForm*>& TDkCustomDockableWindow::DockForms() {
  if (!dockForms_) dockForms_ = std::make_unique<std::vector<cl::TCustomForm*>>();
  return *dockForms_;
}

void TDkCustomDockableWindow::AddDockForm(cl::TCustomForm* form) {
  if (!form) return;
  auto& v = DockForms();
  if (std::find(v.begin(), v.end(), form) != v.end()) return;
  v.push_back(form);
  form->FreeNotification(this);
}

void TDkCustomDockableWindow::RemoveDockForm(cl::TCustomForm* form) {
  if (!dockForms_) return;
  auto& v = *dockForms_;
  v.erase(std::remove(v.begin(), v.end(), form), v.end());
}

void TDkCustomDockableWindow::DoubleClick() {
  if (docked_) {
    if (DblClickUndock && DockMode == dmCanFloat) {
      SetFloating(true);
      KeepOnScreen(true);
    }
  } else if (floating_) {
    if (lastDock_) {
      SetParent(lastDock_);
    } else if (defaultDock_) {
      dockRow_ = 0;
      dockPos_ = -8;
      SetParent(defaultDock_);
    }
  }
}

void TDkCustomDockableWindow::Notification(cl::TComponent* component, cl::TOperation operation) {
  cl::TCustomControl::Notification(component, operation);
  if (operation != cl::TOperation::opRemove) return;
  if (component == defaultDock_) {
    defaultDock_ = nullptr;
    return;
  }
  if (component == lastDock_) {
    lastDock_ = nullptr;
    return;
  }
  if (dockForms_) {
    auto& v = *dockForms_;
    v.erase(std::remove(v.begin(), v.end(), component), v.end());
  }
  TDkFloatingWindowParent* tool = cachedFloatParent_.get();
  if (tool && !tool->IsDestroying() && component == tool->ParentForm) {
    if (Parent() == tool) {
      if (floatingMode_ == fmOnTopOfParentForm) SetParent(nullptr);
      else tool->ParentForm = nullptr;
    } else {
      cachedFloatParent_.reset();
    }
  }
}

cl::TComponent* TDkCustomDockableWindow::GetParentComponent() const {
  return floating_ ? nullptr : cl::TCustomControl::GetParentComponent();
}

void TDkCustomDockableWindow::Loaded() {
  cl::TCustomControl::Loaded();
  LoadedHook();
  Arrange();
}

// ---- row place and properties -------------------------------------------------------------

void TDkCustomDockableWindow::SetDockPos(int value) {
  if (value == dockPos_) return;
  dockPos_ = value;
  if (docked_) currentDock_->LayoutBars();
}

void TDkCustomDockableWindow::SetDockRow(int value) {
  if (value == dockRow_) return;
  dockRow_ = value;
  if (docked_) currentDock_->LayoutBars();
}

void TDkCustomDockableWindow::SetFullSize(bool value) {
  if (value == fullSize_) return;
  fullSize_ = value;
  if (docked_) currentDock_->LayoutBars();
}

void TDkCustomDockableWindow::SetStretch(bool value) {
  if (value == stretch_) return;
  stretch_ = value;
  if (docked_) currentDock_->LayoutBars();
}

void TDkCustomDockableWindow::SetAutoResize(bool value) {
  if (value == autoResize_) return;
  autoResize_ = value;
  if (value) Arrange();
}

void TDkCustomDockableWindow::RecalcNonClient() {
  if (HandleAllocated())
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TDkCustomDockableWindow::SetBorderStyle(TDkBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  if (docked_) RecalcNonClient();
}

void TDkCustomDockableWindow::SetDragHandleStyle(TDkDragHandleStyle value) {
  if (value == dragHandleStyle_) return;
  dragHandleStyle_ = value;
  if (docked_) {
    RecalcNonClient();
    Arrange();
  }
}

void TDkCustomDockableWindow::SetCloseButtonWhenDocked(bool value) {
  if (value == closeButtonWhenDocked_) return;
  closeButtonWhenDocked_ = value;
  if (docked_) {
    RecalcNonClient();
    Arrange();
  }
}

void TDkCustomDockableWindow::SetCloseButton(bool value) {
  if (value == closeButton_) return;
  closeButton_ = value;
  if (TDkFloatingWindowParent* tool = FloatingParent()) tool->RedrawFrame(fpCaption | fpCloseButton);
}

void TDkCustomDockableWindow::SetResizable(bool value) {
  if (value == resizable_) return;
  resizable_ = value;
  if (TDkFloatingWindowParent* tool = FloatingParent()) {
    tool->RecreateWnd();
    Arrange();  // the border changed: the tool window fits the window again
    UpdateVisibility();
  }
}

void TDkCustomDockableWindow::SetShowCaption(bool value) {
  if (value == showCaption_) return;
  showCaption_ = value;
  if (TDkFloatingWindowParent* tool = FloatingParent(); tool && tool->HandleAllocated()) {
    SetWindowPos(tool->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Arrange();
  }
}

void TDkCustomDockableWindow::SetFloatingMode(TDkFloatingMode value) {
  if (value == floatingMode_) return;
  floatingMode_ = value;
  UpdateVisibility();
}

void TDkCustomDockableWindow::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (!canClose) return;
  Hide();
  if (OnClose) OnClose(this);
}

// ---- arranging ----------------------------------------------------------------------------

void TDkCustomDockableWindow::Arrange() {
  if (arrangeLock_ > 0 || IsLoading() || !Parent()) {
    arrangePending_ = true;
    return;
  }
  arrangePending_ = false;
  SIZE size{0, 0};
  ComputeSize(true, DockKindNow(), size, currentDock_, floating_);
  if (!(autoResize_ || docked_ || floating_)) return;
  SIZE nc{0, 0};
  DockedNonClientSize(nc);
  size.cx += nc.cx;
  size.cy += nc.cy;
  if (docked_) {
    currentDock_->LayoutBars();
    return;
  }
  if (!floating_) {
    if ((Anchors & cl::akLeft) && (Anchors & cl::akRight)) size.cx = Width();
    if ((Anchors & cl::akTop) && (Anchors & cl::akBottom)) size.cy = Height();
  }
  TCounterGuard lock(BoundsLock);
  SetBounds(Left(), Top(), size.cx, size.cy);
}

void TDkCustomDockableWindow::BeginArrange() { ++arrangeLock_; }

void TDkCustomDockableWindow::EndArrange() {
  if (arrangeLock_ > 0 && --arrangeLock_ == 0 && arrangePending_) Arrange();
}

void TDkCustomDockableWindow::SetBounds(int left, int top, int width, int height) {
  if (floating_) {
    if (TDkFloatingWindowParent* tool = FloatingParent()) {
      SIZE outer{std::max(0, width), std::max(0, height)};
      AddFloatingFrame(outer);
      tool->SetBounds(tool->Left(), tool->Top(), outer.cx, outer.cy);
    }
    left = 0;
    top = 0;
  }
  if (BoundsLock == 0 && (width != Width() || height != Height())) SizeChanging(width, height);
  cl::TCustomControl::SetBounds(left, top, width, height);
}

RECT TDkCustomDockableWindow::ClientRect() {
  if (HandleAllocated()) return cl::TCustomControl::ClientRect();
  SIZE nc{0, 0};
  DockedNonClientSize(nc);
  return RECT{0, 0, std::max(0L, Width() - nc.cx), std::max(0L, Height() - nc.cy)};
}

// ---- frames -------------------------------------------------------------------------------

int TDkCustomDockableWindow::DragHandleSize() const { return DragHandleSizeFor(closeButtonWhenDocked_, dragHandleStyle_); }

void TDkCustomDockableWindow::DockedNonClientSize(SIZE& size) {
  if (!docked_ || !currentDock_) {
    size = SIZE{0, 0};
    return;
  }
  size = DockedNonClientSizeFor(currentDock_->AllowDrag(), currentDock_->IsVertical(), DragHandleSize());
}

void TDkCustomDockableWindow::DockedFrameSizes(bool verticalDock, SIZE& topLeft, SIZE& bottomRight) {
  topLeft = SIZE{2, 2};
  bottomRight = SIZE{2, 2};
  if (verticalDock) topLeft.cy += DragHandleSize();
  else topLeft.cx += DragHandleSize();
}

void TDkCustomDockableWindow::FloatingFrameSizes(SIZE& topLeft, SIZE& bottomRight) {
  FloatingBorderSize(topLeft);
  bottomRight = topLeft;
  if (showCaption_) topLeft.cy += TDkFloatingWindowParent::CaptionHeight();
}

void TDkCustomDockableWindow::AddDockedFrame(SIZE& size, bool verticalDock) {
  SIZE a, b;
  DockedFrameSizes(verticalDock, a, b);
  size.cx += a.cx + b.cx;
  size.cy += a.cy + b.cy;
}

void TDkCustomDockableWindow::AddFloatingFrame(SIZE& size) {
  SIZE a, b;
  FloatingFrameSizes(a, b);
  size.cx += a.cx + b.cx;
  size.cy += a.cy + b.cy;
}

int TDkCustomDockableWindow::DockedFrameWidth() {
  SIZE s;
  DockedNonClientSize(s);
  return s.cx;
}

int TDkCustomDockableWindow::DockedFrameHeight() {
  SIZE s;
  DockedNonClientSize(s);
  return s.cy;
}

void TDkCustomDockableWindow::FloatingBorderSize(SIZE& size) {
  const TSystemQueries& q = SystemQueries();
  if (resizable_) size = SIZE{q.Metric(SM_CXFRAME), q.Metric(SM_CYFRAME)};
  else size = SIZE{q.Metric(SM_CXDLGFRAME), q.Metric(SM_CYDLGFRAME)};
}

bool TDkCustomDockableWindow::IsDockableTo(TDkDock* dock) {
  return dock && (DockableTo & DockableToBit(dock->Position())) != 0;
}

void TDkCustomDockableWindow::ChildControlAt(POINT point, bool& found) {
  for (int i = 0; i < ControlCount(); ++i) {
    cl::TControl* c = Controls(i);
    if (!c->Visible() || ExcludeFromChildControlAt(c)) continue;
    RECT r = c->BoundsRect();
    if (PtInRect(&r, point)) {
      found = true;
      return;
    }
  }
}

void TDkCustomDockableWindow::DockedCloseButtonRect(bool verticalDock, RECT& rect) {
  SIZE nc = DockedNonClientSizeFor(true, verticalDock, DragHandleSize());
  rect = DockedCloseButtonRectFor(verticalDock, Width() - nc.cx, DragHandleSize());
}

// ---- visibility of floating windows --------------------------------------------------------

bool TDkCustomDockableWindow::ShouldBeShown() {
  if (!Visible() || HideLock > 0) return false;
  if (!floating_) return true;
  TDkFloatingWindowParent* tool = FloatingParent();
  if (floatingMode_ == fmOnTopOfParentForm) {
    cl::TCustomForm* form = tool ? tool->ParentForm : nullptr;
    if (!form || !form->HandleAllocated()) return false;
    for (HWND w = form->Handle(); w; w = (GetWindowLongA(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr) {
      if (!IsWindowVisible(w) || IsIconic(w)) return false;
    }
  }
  if (HideWhenInactive && !AppHasActiveWindow()) return false;
  return true;
}

bool TDkCustomDockableWindow::FloatingShown() {
  TDkFloatingWindowParent* tool = FloatingParent();
  return tool && tool->HandleAllocated() && StyleVisible(tool->Handle());
}

void TDkCustomDockableWindow::UpdateVisibility() {
  if (!HandleAllocated()) return;
  bool ownWanted = Visible() && HideLock == 0;
  bool differs = StyleVisible(Handle()) != ownWanted || (floating_ && FloatingShown() != ShouldBeShown());
  if (differs) ShowingChanged();
  else if (floating_ && FloatingShown()) UpdateCaptionState();
}

void TDkCustomDockableWindow::ShowingChanged() {
  if (!HandleAllocated()) return;
  bool own = Visible() && HideLock == 0;
  if (StyleVisible(Handle()) != own)
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (own ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  if (floating_) ShowingChangedFloating();
}

void TDkCustomDockableWindow::ShowingChangedFloating() {
  TDkFloatingWindowParent* tool = FloatingParent();
  if (!tool) return;
  bool show = ShouldBeShown();
  HWND toolWnd = tool->Handle();
  HWND owner = nullptr;
  if (show) {
    if (floatingMode_ == fmOnTopOfAllForms) owner = cl::Application()->Handle();
    else if (cl::TCustomForm* frame = MdiFrameOf(tool->ParentForm); frame && frame->HandleAllocated())
      owner = frame->Handle();
    if (owner && reinterpret_cast<HWND>(GetWindowLongPtrA(toolWnd, GWLP_HWNDPARENT)) != owner) {
      SetWindowLongPtrA(toolWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
      if (floatingMode_ == fmOnTopOfParentForm) {
        // Directly below the first window above the form that the form does not own.
        bool topmost = (GetWindowLongA(toolWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        HWND after = HWND_TOP;
        for (HWND w = GetWindow(owner, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
          if (w == toolWnd || GetWindow(w, GW_OWNER) == owner) continue;
          if (topmost && !(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST)) continue;
          after = w;
          break;
        }
        SetWindowPos(toolWnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
    }
    UpdateCaptionState();
  }
  HWND topOwner = reinterpret_cast<HWND>(GetWindowLongPtrA(toolWnd, GWLP_HWNDPARENT));
  bool wantTop = floatingMode_ == fmOnTopOfAllForms
                     ? Enabled()
                     : topOwner && (GetWindowLongA(topOwner, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  bool isTop = (GetWindowLongA(toolWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (wantTop != isTop)
    SetWindowPos(toolWnd, wantTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  bool wasActive = GetActiveWindow() == toolWnd;
  tool->ShouldShow = show;
  tool->UpdateShowing();
  if (!show && wasActive) ActivateAnotherWindow(toolWnd);
}

void TDkCustomDockableWindow::UpdateCaptionState() {
  TDkFloatingWindowParent* tool = FloatingParent();
  if (!tool || !tool->HandleAllocated()) return;
  HWND active = GetActiveWindow();
  if (dynamic_cast<IDkPopupWindowMark*>(cl::TWinControl::FromHandle(active))) return;
  bool inactive = !AppHasActiveWindow();
  if (!inactive && floatingMode_ == fmOnTopOfParentForm && tool->ParentForm) {
    if (auto* other = dynamic_cast<TDkFloatingWindowParent*>(cl::TWinControl::FromHandle(active));
        other && other->ParentForm && other->ParentForm->HandleAllocated())
      active = other->ParentForm->Handle();
    // The active window must lie up the tool window's owner chain.
    bool ancestor = false;
    for (HWND w = GetWindow(tool->Handle(), GW_OWNER); w && !ancestor; w = GetWindow(w, GW_OWNER)) ancestor = w == active;
    inactive = !ancestor;
  }
  if (inactive == inactiveCaption_) return;
  inactiveCaption_ = inactive;
  tool->RedrawFrame(fpAll);
}

void TDkCustomDockableWindow::HookRoutine(THookCode code, HWND wnd, WPARAM, LPARAM lParam) {
  std::vector<TDkCustomDockableWindow*> list = FloatingWindows();
  auto still = [](TDkCustomDockableWindow* w) {
    auto& now = FloatingWindows();
    return std::find(now.begin(), now.end(), w) != now.end();
  };
  switch (code) {
    case hcActivate:
    case hcActivateApp:
      for (TDkCustomDockableWindow* w : list)
        if (still(w)) w->UpdateVisibility();
      break;
    case hcWindowPosChanged: {
      auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!pos || !(pos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED))) break;
      for (TDkCustomDockableWindow* w : list) {
        if (!still(w) || w->floatingMode_ != fmOnTopOfParentForm || !w->HandleAllocated()) continue;
        TDkFloatingWindowParent* tool = w->FloatingParent();
        cl::TCustomForm* form = tool ? tool->ParentForm : nullptr;
        if (!form || !form->HandleAllocated()) continue;
        HWND f = form->Handle();
        if (f == wnd || IsChild(wnd, f)) w->UpdateVisibility();
      }
      break;
    }
    case hcBeforeDestroy:
      for (TDkCustomDockableWindow* w : list) {
        if (!still(w)) continue;
        TDkFloatingWindowParent* tool = w->FloatingParent();
        if (tool && tool->HandleAllocated() &&
            reinterpret_cast<HWND>(GetWindowLongPtrA(tool->Handle(), GWLP_HWNDPARENT)) == wnd)
          SetWindowLongPtrA(tool->Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(cl::Application()->Handle()));
      }
      break;
    default:
      break;
  }
}

// ---- notifications ------------------------------------------------------------------------

void TDkCustomDockableWindow::VisibleChanged() {
  if (docked_ && currentDock_) currentDock_->UpdateShown(this, false);
  cl::TCustomControl::VisibleChanged();
  if (OnVisibleChanged) OnVisibleChanged(this);
}

void TDkCustomDockableWindow::EnabledChanged() {
  cl::TCustomControl::EnabledChanged();
  if (floating_ && floatingMode_ == fmOnTopOfAllForms) ShowingChanged();
}

void TDkCustomDockableWindow::ColorChanged() {
  cl::TCustomControl::ColorChanged();
  if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void TDkCustomDockableWindow::TextChanged() {
  cl::TCustomControl::TextChanged();
  if (TDkFloatingWindowParent* tool = FloatingParent()) tool->SetCaption(Caption());
  else if (cachedFloatParent_) cachedFloatParent_->SetCaption(Caption());
}

void TDkCustomDockableWindow::CreateParams(cl::TCreateParams& params) {
  cl::TCustomControl::CreateParams(params);
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

}  // namespace dk
