// The view during use: the done record of a run, selection, submenus, keys, accelerators,
// popup scrolling, the wheel and the timers.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "items/dkview.h"
#include "menu/dkmodal.h"
#include "platform/dkcommon.h"

namespace dk {

// ---- the run's done record --------------------------------------------------------------------

TDkView* TDkView::RootView() {
  TDkView* v = this;
  while (v->parentView_) v = v->parentView_;
  return v;
}

bool TDkView::IsEnding() { return RootView()->done_.Kind != TDkDoneKind::None; }

void TDkView::EndModal() { RootView()->done_.Kind = TDkDoneKind::Cancel; }

void TDkView::EndModalWithClick(TDkItemViewer* viewer) {
  TDkDoneAction& d = RootView()->done_;
  d.Kind = TDkDoneKind::ClickItem;
  d.ClickItem = viewer->Item();
  d.Sound = viewer->View()->IsPopup();
}

void TDkView::EndModalWithHelp(int context) {
  TDkDoneAction& d = RootView()->done_;
  d.Kind = TDkDoneKind::Help;
  d.HelpContext = context;
}

void TDkView::EndModalWithSystemMenu(HWND wnd, char key) {
  TDkDoneAction& d = RootView()->done_;
  d.Kind = TDkDoneKind::SystemMenuKey;
  d.Window = wnd;
  d.Key = key;
}

void TDkView::CancelMenu() {
  EndModal();
  std::vector<TDkView*> chain;
  for (TDkView* v = this; v; v = v->openView_) chain.push_back(v);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    (*it)->StopAllTimers();
    if ((*it)->openWindow_ && (*it)->openWindow_->HandleAllocated())
      ShowWindow((*it)->openWindow_->Handle(), SW_HIDE);
  }
}

// ---- the modal run ---------------------------------------------------------------------------

TDkModalLoop& ModalLoop() {
  static TDkModalLoop loop = RunModalLoop;
  return loop;
}

TDkCustomItem* TDkView::EnterModal(unsigned options) {
  if (state_ & vsModal) return nullptr;
  state_ = static_cast<unsigned char>((state_ & vsShowAccels) | vsModal);
  done_ = TDkDoneAction{};
  if (selected_) NotifyFocus();
  struct After {
    TDkView* v;
    ~After() { v->FinishModalRun(); }
  };
  {
    After after{this};
    if (TDkModalLoop loop = ModalLoop())
      loop(*this, (options & emMouseDownStart) != 0, false, (options & emExecuteAtOnce) != 0,
           !(options & emNoPriority));
  }
  SetAccelsVisible(false);
  Select(nullptr, false);
  return RunDoneAction(done_, false);
}

void TDkView::FinishModalRun() {
  if (!(state_ & vsModal)) return;
  state_ &= ~vsModal;
  StopAllTimers();
  CloseSubmenus();
  POINT p;
  if (GetCursorPos(&p)) UpdateSelectionFromMouse(&p, true);
}

// ---- timers -----------------------------------------------------------------------------------

void TDkView::StartTimer(int number, UINT interval) {
  if (!popup_ || !WindowHandle()) return;
  Services->StartTimer(WindowHandle(), number, interval);
  activeTimers_ |= static_cast<unsigned char>(1u << number);
}

void TDkView::StopTimer(int number) {
  if (!(activeTimers_ & (1u << number))) return;
  Services->StopTimer(WindowHandle(), number);
  activeTimers_ &= static_cast<unsigned char>(~(1u << number));
}

void TDkView::StopAllTimers() {
  for (int n = 0; n < 8; ++n) StopTimer(n);
}

void TDkView::TimerFired(int number) {
  switch (number) {
    case kTimerOpen:
      StopTimer(kTimerOpen);
      CloseSubmenus();
      OpenSubmenu(false);
      break;
    case kTimerClose:
      StopTimer(kTimerClose);
      CloseSubmenus();
      break;
    case kTimerScrollUp:
      if (topArrow_) ScrollStep(false);
      else StopTimer(kTimerScrollUp);
      break;
    case kTimerScrollDown:
      if (bottomArrow_) ScrollStep(true);
      else StopTimer(kTimerScrollDown);
      break;
    default:
      break;
  }
}

// ---- selection --------------------------------------------------------------------------------

bool TDkView::ViewerSelectable(const TDkItemViewer* v) const {
  return (v->Show || v->Clipped) && v->Item()->Visible() && (v->Item()->StyleFlags() & tbisSelectable);
}

void TDkView::Select(TDkItemViewer* viewer, bool viaMouse) {
  TDkItemViewer* old = selected_;
  bool isNew = viewer != old;
  if (isNew) {
    // A popup that selects its first item while it opens has no open viewer in its parent yet:
    // the parent keeps its selection then.
    if (viewer && parentView_ && parentView_->openViewer_ && parentView_->openViewer_ != parentView_->selected_) {
      parentView_->Select(parentView_->openViewer_, false);
      parentView_->StopTimer(kTimerOpen);
      parentView_->StopTimer(kTimerClose);
    }
    if (state_ & vsModal) {
      if (toolbar_ || !viaMouse) {
        StopTimer(kTimerClose);
        if (viewer != openViewer_) CloseSubmenus();
      } else if (popup_ && openViewer_ && !(activeTimers_ & (1u << kTimerClose))) {
        StartTimer(kTimerClose, Services->SubmenuDelay());
      }
    }
    ReleaseCapture();
    if (old) old->SelectionLeaving();
    selected_ = viewer;
    selectedViaMouse_ = viaMouse;
  }
  bool over = false;
  if (viewer && WindowHandle()) {
    POINT p = Services->LastMessagePos();
    if (Services->WindowAt(p) == WindowHandle()) {
      POINT client = p;
      ::ScreenToClient(WindowHandle(), &client);
      over = ViewerAt(client) == viewer;
      if (over && capture_) {
        POINT local{client.x - viewer->ItemRect.left, client.y - viewer->ItemRect.top};
        if (!viewer->IsPointInButtonPart(local.x, local.y)) over = false;
      }
    }
  }
  if (!isNew) {
    if (over != mouseOverSelected_) {
      mouseOverSelected_ = over;
      if (capture_ && viewer && (viewer->Item()->StyleFlags() & tbisRedrawOnMouseOverChange)) InvalidateViewer(viewer);
    }
    return;
  }
  mouseOverSelected_ = over;
  if (old && (old->Item()->StyleFlags() & tbisRedrawOnSelChange)) InvalidateViewer(old);
  if (viewer && (viewer->Item()->StyleFlags() & tbisRedrawOnSelChange)) InvalidateViewer(viewer);
  if (viewer) viewer->SelectionEntered();
  NotifyFocus();
  if (!(state_ & vsModal)) return;
  if (popup_) {
    StopTimer(kTimerOpen);
    if (viewer && viaMouse && viewer->IsSubmenu()) StartTimer(kTimerOpen, Services->SubmenuDelay());
  }
  if (toolbar_ && viewer) {
    if (viaMouse && parentView_) state_ |= vsMenuMode;
    if ((state_ & vsMenuMode) && !(!viaMouse && (viewer->Item()->StyleFlags() & tbisNoAutoOpen))) OpenSubmenu(!viaMouse);
  }
}

TDkItemViewer* TDkView::NextSelectable(TDkItemViewer* from, bool forward) {
  ValidatePositions();
  int n = ViewerCount();
  if (n == 0) return nullptr;
  int start = IndexOfViewer(from);
  if (start < 0) start = forward ? -1 : n;
  int i = start;
  for (int steps = 0; steps < n + 1; ++steps) {
    i = forward ? i + 1 : i - 1;
    if (i >= n) i = 0;
    if (i < 0) i = n - 1;
    if (from && i == start) return nullptr;
    if (ViewerSelectable(viewers_[i].get())) return viewers_[i].get();
    if (!from && i == (forward ? n - 1 : 0)) return nullptr;
  }
  return nullptr;
}

TDkItemViewer* TDkView::FirstSelectable() {
  TDkItemViewer* first = NextSelectable(nullptr, true);
  if (!first || !(first->Item()->StyleFlags() & tbisDontSelectFirst)) return first;
  for (TDkItemViewer* v = NextSelectable(first, true); v && v != first; v = NextSelectable(v, true)) {
    if (!(v->Item()->StyleFlags() & tbisDontSelectFirst)) return v;
  }
  return first;
}

void TDkView::SelectNext(bool forward) {
  TDkItemViewer* next = NextSelectable(selected_, forward);
  if (!next) next = selected_ && ViewerSelectable(selected_) ? selected_ : nullptr;
  Select(next, false);
  MakeVisible();
}

void TDkView::ExecuteSelected(bool givePriority) {
  TDkItemViewer* v = selected_;
  if (v && v->Item()->Enabled()) {
    TDkStyleFlags s = v->Item()->StyleFlags();
    if (!(s & tbisCombo) && (s & tbisSubmenu)) {
      if (OpenSubmenu(true)) return;
    }
    if (s & tbisSelectable) {
      v->Execute(givePriority);
      return;
    }
  }
  EndModal();
}

void TDkView::UpdateSelectionFromMouse(const POINT* screenPoint, bool force) {
  ValidatePositions();
  TDkItemViewer* candidate = (state_ & vsModal) ? selected_ : nullptr;
  bool wasInside = (state_ & vsMouseInside) != 0;
  HWND wnd = WindowHandle();
  POINT client{};
  bool inside = false;
  if (screenPoint && wnd && Services->WindowAt(*screenPoint) == wnd) {
    inside = true;
    state_ |= vsMouseInside;
    if (popup_) candidate = nullptr;
    client = *screenPoint;
    ::ScreenToClient(wnd, &client);
    if (force || selected_) {
      if (TDkItemViewer* under = ViewerAt(client)) candidate = under;
    }
  } else {
    state_ &= ~vsMouseInside;
  }
  if (capture_) candidate = selected_;
  if (popup_ && wasInside && !inside && !capture_) {
    if (!(openViewer_ && candidate && candidate->IsSubmenu())) candidate = nullptr;
  }
  Select(candidate, true);
  if ((state_ & vsModal) && popup_ && inside) {
    RECT rc;
    GetClientRect(wnd, &rc);
    if (topArrow_ && client.y < kScrollArrowHeight) {
      StopTimer(kTimerScrollDown);
      if (!(activeTimers_ & (1u << kTimerScrollUp))) StartTimer(kTimerScrollUp, kScrollTimerInterval);
    } else if (bottomArrow_ && client.y >= rc.bottom - kScrollArrowHeight) {
      StopTimer(kTimerScrollUp);
      if (!(activeTimers_ & (1u << kTimerScrollDown))) StartTimer(kTimerScrollDown, kScrollTimerInterval);
    } else {
      StopTimer(kTimerScrollUp);
      StopTimer(kTimerScrollDown);
    }
  }
}

void TDkView::NotifyFocus() {
  if (!(state_ & vsModal) || !(RootView()->state_ & vsModal) || IsEnding()) return;
  HWND wnd = WindowHandle();
  if (!wnd || !IsWindowVisible(wnd)) return;
  if (!selected_) {
    if (parentView_) parentView_->NotifyFocus();
    else Services->NotifyFocusEvent(wnd, 0);
    return;
  }
  int child = 1;
  for (auto& v : viewers_) {
    if (v.get() == selected_) break;
    if (v->IsVisibleOrHidden()) ++child;
  }
  Services->NotifyFocusEvent(wnd, child);
}

// ---- submenus ---------------------------------------------------------------------------------

bool TDkView::OpenSubmenu(bool selectFirst) {
  StopTimer(kTimerClose);
  StopTimer(kTimerOpen);
  if (selected_ != openViewer_) {
    CloseSubmenus();
    TDkItemViewer* v = selected_;
    if (v && v->Item()->Enabled() && v->IsSubmenu()) {
      // The popup fires the item's popup events and records itself through SetOpenPopup.
      v->Item()->OpenPopup(this, v, !toolbar_, selectFirst, false, POINT{0, 0}, 0);
    }
  }
  wheelAccumulator_ = 0;
  return openViewer_ != nullptr;
}

void TDkView::SetOpenPopup(TDkItemViewer* viewer, TDkView* view, cl::TWinControl* window) {
  openViewer_ = viewer;
  openView_ = view;
  openWindow_ = window;
  if (view) view->FreeNotification(this);
  if (window) window->FreeNotification(this);
}

void TDkView::CloseSubmenus() {
  if (openView_) openView_->CloseSubmenus();
  StopTimer(kTimerClose);
  cl::TWinControl* window = openWindow_;
  TDkView* view = openView_;
  openViewer_ = nullptr;
  openView_ = nullptr;
  openWindow_ = nullptr;
  if (window) window->Free();
  else if (view) view->Free();
}

void TDkView::LeaveMenuMode() {
  if (toolbar_) state_ &= ~vsMenuMode;
  CloseSubmenus();
}

void TDkView::ReleaseCapture() {
  if (!capture_) return;
  capture_ = false;
  ForgetLastMousePos();
  if (selected_) selected_->CaptureLost();
}

// ---- keys -------------------------------------------------------------------------------------

TDkView* TDkView::ChainToolbar() {
  for (TDkView* v = this; v; v = v->parentView_)
    if (v->toolbar_) return v;
  return nullptr;
}

void TDkView::KeyDown(WORD& key, cl::TShiftState shift) {
  TDkView* toolbar = ChainToolbar();
  auto vertical = [](TDkView* v) { return v && v->orientation_ == TDkOrientation::Vertical; };
  switch (key) {
    case VK_TAB:
      SelectNext(!(shift & cl::ssShift));
      break;
    case VK_RETURN:
      ExecuteSelected(true);
      break;
    case VK_ESCAPE:
      if (popup_ && parentView_) {
        parentView_->LeaveMenuMode();
      } else if (!parentView_) {
        EndModal();
      }
      break;
    case VK_MENU:
    case VK_F10:
      EndModal();
      break;
    case VK_HOME:
    case VK_END: {
      TDkItemViewer* v = key == VK_HOME ? NextSelectable(nullptr, true) : NextSelectable(nullptr, false);
      Select(v, false);
      MakeVisible();
      break;
    }
    case VK_LEFT:
      if (toolbar_ && vertical(this)) {
        OpenSubmenu(true);
      } else if (!toolbar || vertical(toolbar)) {
        if (parentView_) parentView_->LeaveMenuMode();
      } else if (toolbar == this) {
        SelectNext(false);
      } else if (parentView_ == toolbar) {
        toolbar->SelectNext(false);
      } else if (parentView_) {
        parentView_->CloseSubmenus();
      }
      break;
    case VK_RIGHT:
      if (toolbar_ && vertical(this)) {
        OpenSubmenu(true);
      } else if ((toolbar == this || !OpenSubmenu(true)) && toolbar && !vertical(toolbar)) {
        toolbar->SelectNext(true);
      }
      break;
    case VK_UP:
    case VK_DOWN:
      if (popup_ || vertical(this)) SelectNext(key == VK_DOWN);
      else OpenSubmenu(true);
      break;
    case VK_F1:
      for (TDkView* v = this; v; v = v->parentView_) {
        if (v->selected_ && v->selected_->Item()->HelpContext() != 0) {
          EndModalWithHelp(v->selected_->Item()->HelpContext());
          break;
        }
      }
      break;
    default:
      return;
  }
  key = 0;
}

TDkItemViewer* TDkView::FindAccelViewer(TDkItemViewer* from, char ch, bool& unique, bool enabledOnly) {
  unique = false;
  ValidatePositions();
  int n = ViewerCount();
  if (n == 0) return nullptr;
  auto same = [](char a, char b) {
    char x[2] = {a, 0}, y[2] = {b, 0};
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, x, 1, y, 1) == CSTR_EQUAL;
  };
  int start = IndexOfViewer(from);
  for (int pass = 0; pass < (enabledOnly ? 1 : 2); ++pass) {
    bool wantEnabled = pass == 0;
    for (int mode = 0; mode < 2; ++mode) {
      auto matches = [&](TDkItemViewer* v) {
        TDkCustomItem* it = v->Item();
        if (!(v->Show || v->Clipped) || !(it->StyleFlags() & tbisSelectable) || !it->Visible() ||
            it->Enabled() != wantEnabled || !v->CaptionShown())
          return false;
        std::string caption = v->CaptionText();
        char accel = LastAccelChar(caption);
        if (mode == 0) return accel != 0 && same(accel, ch);
        return accel == 0 && ch != ' ' && !caption.empty() && same(caption[0], ch);
      };
      for (int k = 1; k <= n; ++k) {
        int i = ((start < 0 ? -1 : start) + k) % n;
        TDkItemViewer* v = viewers_[i].get();
        if (!matches(v)) continue;
        if (mode == 1) {
          unique = true;
        } else {
          unique = true;
          for (int m = 1; m <= n; ++m) {
            TDkItemViewer* w = viewers_[(i + m) % n].get();
            if (matches(w)) {
              unique = w == v;
              break;
            }
          }
        }
        return v;
      }
    }
  }
  return nullptr;
}

void TDkView::SetAccelsVisible(bool show) {
  bool effective = show || !(style_ & vstHideAccels) || Services->ShowKeyboardCues();
  bool current = (state_ & vsShowAccels) != 0;
  if (effective == current) return;
  state_ = effective ? (state_ | vsShowAccels) : (state_ & ~vsShowAccels);
  HWND wnd = WindowHandle();
  if (!wnd || !IsWindowVisible(wnd)) return;
  for (auto& v : viewers_)
    if (v->CaptionShown() && LastAccelChar(v->CaptionText()) != 0) InvalidateViewer(v.get());
}

// ---- scrolling --------------------------------------------------------------------------------

void TDkView::ScrollBy(int delta) {
  scrollOffset_ += delta;
  Relayout();
}

void TDkView::ScrollStep(bool down) {
  ValidatePositions();
  bool found = false;
  int best = 0;
  for (auto& v : viewers_) {
    if (!(v->Show || v->Clipped) || (v->Item()->StyleFlags() & tbisSeparator)) continue;
    if (down && v->ItemRect.bottom > MaximumHeight - kScrollArrowHeight) {
      if (!found || v->ItemRect.bottom < best) best = v->ItemRect.bottom;
      found = true;
    } else if (!down && v->ItemRect.top < kScrollArrowHeight) {
      if (!found || v->ItemRect.top > best) best = v->ItemRect.top;
      found = true;
    }
  }
  if (!found) return;
  ScrollBy(down ? best + kScrollArrowHeight - MaximumHeight : best - kScrollArrowHeight);
}

void TDkView::MakeVisible() {
  TDkItemViewer* v = selected_;
  if (!v || !v->Clipped) return;
  if (v->ItemRect.top < kScrollArrowHeight) ScrollBy(v->ItemRect.top - kScrollArrowHeight);
  else if (v->ItemRect.bottom > MaximumHeight - kScrollArrowHeight)
    ScrollBy(v->ItemRect.bottom - (MaximumHeight - kScrollArrowHeight));
}

void TDkView::MouseWheel(int delta, int, int) {
  if (!topArrow_ && !bottomArrow_) return;
  int lines = Services->WheelScrollLines();
  if (lines == static_cast<int>(WHEEL_PAGESCROLL)) {
    // A page: the rows fully in sight.
    lines = 0;
    for (auto& v : viewers_)
      if (v->Show) ++lines;
    lines = std::max(1, lines);
  }
  if (lines <= 0) {
    wheelAccumulator_ = 0;
    return;
  }
  lines = std::min(lines, 120);
  wheelAccumulator_ += delta;
  int n = (std::abs(wheelAccumulator_) / 120) * lines;
  if (n <= 0) return;
  int taken = n * (120 / lines);
  wheelAccumulator_ += wheelAccumulator_ < 0 ? taken : -taken;
  bool downward = delta < 0;
  if (downward ? !bottomArrow_ : !topArrow_) return;
  CloseSubmenus();
  for (int i = 0; i < n; ++i) ScrollStep(downward);
}

}  // namespace dk
