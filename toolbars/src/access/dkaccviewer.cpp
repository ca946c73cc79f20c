// The accessibility object of an item viewer (a button, a menu-bar title or a menu item), the
// viewer's side of it, and the select and execute steps it posts.
#include "access/dkacc.h"
#include "access/dkaccutil.h"
#include "items/dkview.h"
#include "platform/dkcommon.h"

namespace dk {

namespace {

bool SubmenuOpen(TDkItemViewer* v) { return v->View()->OpenViewer() == v && v->View()->OpenView(); }

bool Enabled(TDkItemViewer* v) { return v->Item()->Enabled() && (v->Item()->StyleFlags() & tbisSelectable); }

// Shown, enabled and selectable, in a focusable view.
bool AvailableForAction(TDkItemViewer* v) { return v->Show && Enabled(v) && ViewFocusable(v->View()); }

bool MenuStyleView(TDkView* view) { return view->IsPopup() || (view->Style() & vstMenuBar); }

}  // namespace

// ---- the answers -------------------------------------------------------------------------------

std::string ViewerAccName(TDkItemViewer* viewer) {
  std::string name = RemoveAccelMarks(viewer->CaptionText());
  if (!viewer->CaptionStandsAlone()) {
    std::string label = viewer->Item()->ShortcutLabel();
    if (!label.empty()) name += "\t" + label;
  }
  return name;
}

long ViewerAccState(TDkItemViewer* v) {
  TDkView* view = v->View();
  long state = 0;
  if (view->Selected() == v) {
    state |= STATE_SYSTEM_HOTTRACKED;
    if (view->State() & vsModal) state |= STATE_SYSTEM_FOCUSED;
    if (view->HasCapture() && view->MouseOverSelected()) state |= STATE_SYSTEM_PRESSED;
  }
  if (v->IsSubmenu()) state |= STATE_SYSTEM_HASPOPUP;
  if (v->Show || v->Clipped) {
    if (ViewFocusable(view)) state |= STATE_SYSTEM_FOCUSABLE;
  } else {
    state |= STATE_SYSTEM_INVISIBLE;
  }
  if (!Enabled(v)) state |= STATE_SYSTEM_UNAVAILABLE;
  if (v->Item()->Checked()) state |= STATE_SYSTEM_CHECKED;
  return state;
}

std::string ViewerAccShortcut(TDkItemViewer* viewer) {
  char accel = LastAccelChar(viewer->CaptionText());
  if (!accel) return std::string();
  char lower[2] = {accel, 0};
  CharLowerBuffA(lower, 1);
  if (viewer->View()->IsPopup()) return std::string(lower, 1);
  return AltKeyName() + "+" + lower[0];
}

std::string ViewerAccDefaultAction(TDkItemViewer* viewer) {
  if (!AvailableForAction(viewer)) return std::string();
  if (SubmenuOpen(viewer)) return "Close";
  if (viewer->IsSubmenu()) return "Open";
  return MenuStyleView(viewer->View()) ? "Execute" : "Press";
}

void RunViewerAccStep(TDkItemViewer* viewer, bool execute) {
  TDkView* view = viewer->View();
  view->Select(viewer, false);
  view->MakeVisible();
  if (view->State() & vsModal) {
    if (execute) view->ExecuteSelected(true);
    return;
  }
  if (!view->OpenViewer() && !view->HasCapture()) view->EnterModal(execute ? static_cast<unsigned>(emExecuteAtOnce) : 0u);
}

// ---- the viewer's side -------------------------------------------------------------------------

TDkItemViewerAccObject* TDkItemViewer::AccObject() {
  if (!accObject_ && !accGone_ && AccessibilityAvailable()) accObject_ = new TDkItemViewerAccObject(this);
  return accObject_;
}

void TDkItemViewer::DetachAccObject() {
  accGone_ = true;
  TDkItemViewerAccObject* object = accObject_;
  accObject_ = nullptr;
  if (!object) return;
  object->Detach();
  object->Release();
}

void TDkItemViewer::RunDeferred(WPARAM flag) { RunViewerAccStep(this, flag != 0); }

// ---- the object --------------------------------------------------------------------------------

TDkItemViewerAccObject::TDkItemViewerAccObject(TDkItemViewer* viewer) : viewer_(viewer) {}

HRESULT TDkItemViewerAccObject::get_accParent(IDispatch** parent) {
  return AccGuard([&]() -> HRESULT {
    if (!parent) return E_INVALIDARG;
    *parent = nullptr;
    if (!viewer_) return E_FAIL;
    TDkViewAccObject* o = viewer_->View()->AccObject();
    if (!o) return S_FALSE;
    *parent = AccAsDispatch(o);
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::get_accChildCount(long* count) {
  return AccGuard([&]() -> HRESULT {
    if (!count) return E_INVALIDARG;
    *count = 0;
    if (!viewer_) return E_FAIL;
    *count = SubmenuOpen(viewer_) ? 1 : 0;
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::get_accChild(VARIANT child, IDispatch** dispatch) {
  return AccGuard([&]() -> HRESULT {
    if (!dispatch) return E_INVALIDARG;
    *dispatch = nullptr;
    if (!viewer_) return E_FAIL;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) {
      *dispatch = AccAsDispatch(this);
      return S_OK;
    }
    if (child.lVal != 1 || !SubmenuOpen(viewer_)) return E_INVALIDARG;
    TDkViewAccObject* o = viewer_->View()->OpenView()->AccObject();
    if (!o) return E_INVALIDARG;
    *dispatch = AccAsDispatch(o);
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::get_accName(VARIANT child, BSTR* name) {
  return AccGuard([&]() -> HRESULT {
    if (!name) return E_INVALIDARG;
    *name = nullptr;
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    return AccString(ViewerAccName(viewer_), name);
  });
}

HRESULT TDkItemViewerAccObject::get_accRole(VARIANT child, VARIANT* role) {
  return AccGuard([&]() -> HRESULT {
    if (!role) return E_INVALIDARG;
    AccEmpty(role);
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    AccInt(role, viewer_->AccessibleRole());
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::get_accState(VARIANT child, VARIANT* state) {
  return AccGuard([&]() -> HRESULT {
    if (!state) return E_INVALIDARG;
    AccEmpty(state);
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    AccInt(state, ViewerAccState(viewer_));
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return AccGuard([&]() -> HRESULT {
    if (!shortcut) return E_INVALIDARG;
    *shortcut = nullptr;
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    std::string s = ViewerAccShortcut(viewer_);
    return s.empty() ? S_FALSE : AccString(s, shortcut);
  });
}

HRESULT TDkItemViewerAccObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  return AccGuard([&]() -> HRESULT {
    if (!action) return E_INVALIDARG;
    *action = nullptr;
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    std::string s = ViewerAccDefaultAction(viewer_);
    return s.empty() ? S_FALSE : AccString(s, action);
  });
}

HRESULT TDkItemViewerAccObject::accDoDefaultAction(VARIANT child) {
  return AccGuard([&]() -> HRESULT {
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    if (!AvailableForAction(viewer_)) return E_FAIL;
    TDkView* view = viewer_->View();
    if (SubmenuOpen(viewer_)) {
      bool endRun = (view->State() & vsModal) && !view->IsPopup();
      view->LeaveMenuMode();
      if (endRun) view->EndModal();
      return S_OK;
    }
    view->Select(viewer_, false);
    view->MakeVisible();
    viewer_->PostExecute(1);
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::accSelect(long flags, VARIANT child) {
  return AccGuard([&]() -> HRESULT {
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    if (flags != SELFLAG_TAKEFOCUS) return E_INVALIDARG;
    TDkView* view = viewer_->View();
    if (!ViewFocusable(view) || !(viewer_->Show || viewer_->Clipped)) return E_FAIL;
    view->Select(viewer_, false);
    view->MakeVisible();
    if (!(view->State() & vsModal) && !view->OpenViewer()) viewer_->PostExecute(0);
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  return AccGuard([&]() -> HRESULT {
    if (!left || !top || !width || !height) return E_INVALIDARG;
    *left = *top = *width = *height = 0;
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    HWND wnd = viewer_->View()->WindowHandle();
    if (!wnd) return S_FALSE;
    const RECT& r = viewer_->ItemRect;
    POINT origin{r.left, r.top};
    ClientToScreen(wnd, &origin);
    *left = origin.x;
    *top = origin.y;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return AccGuard([&]() -> HRESULT {
    if (!end) return E_INVALIDARG;
    AccEmpty(end);
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, start); hr != S_OK) return hr;
    TDkView* view = viewer_->View();
    if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
      return SubmenuOpen(viewer_) && AccDispatch(end, view->OpenView()->AccObject()) ? S_OK : S_FALSE;
    }
    int step = 0;
    if (direction == NAVDIR_UP || direction == NAVDIR_LEFT || direction == NAVDIR_PREVIOUS) step = -1;
    if (direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT || direction == NAVDIR_NEXT) step = 1;
    if (step == 0) return S_FALSE;
    for (int i = view->IndexOfViewer(viewer_) + step; i >= 0 && i < view->ViewerCount(); i += step) {
      TDkItemViewer* v = view->Viewers(i);
      if (v->IsVisibleOrHidden()) return AccDispatch(end, v->AccObject()) ? S_OK : S_FALSE;
    }
    return S_FALSE;
  });
}

HRESULT TDkItemViewerAccObject::accHitTest(long x, long y, VARIANT* child) {
  return AccGuard([&]() -> HRESULT {
    if (!child) return E_INVALIDARG;
    AccEmpty(child);
    if (!viewer_) return E_FAIL;
    HWND wnd = viewer_->View()->WindowHandle();
    if (!wnd) return S_FALSE;
    POINT p{x, y};
    ScreenToClient(wnd, &p);
    if (!PtInRect(&viewer_->ItemRect, p)) return S_FALSE;
    AccInt(child, CHILDID_SELF);
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::get_accFocus(VARIANT* child) {
  return AccGuard([&]() -> HRESULT {
    if (!child) return E_INVALIDARG;
    AccEmpty(child);
    if (!viewer_) return E_FAIL;
    TDkView* view = viewer_->View();
    if (!(view->State() & vsModal) || view->Selected() != viewer_) return S_FALSE;
    AccInt(child, CHILDID_SELF);
    return S_OK;
  });
}

HRESULT TDkItemViewerAccObject::get_accValue(VARIANT child, BSTR* value) {
  return AccGuard([&]() -> HRESULT {
    if (!value) return E_INVALIDARG;
    *value = nullptr;
    if (HRESULT hr = AccCheckSelf(viewer_ != nullptr, child); hr != S_OK) return hr;
    std::string text;
    if (!viewer_->AccessibleValue(text)) return S_FALSE;
    return AccString(text, value);
  });
}

// Nothing to tell, nothing to do.
HRESULT TDkItemViewerAccObject::get_accDescription(VARIANT child, BSTR* description) {
  return AccNoText(viewer_ != nullptr, child, description);
}
HRESULT TDkItemViewerAccObject::get_accHelp(VARIANT child, BSTR* help) {
  return AccNoText(viewer_ != nullptr, child, help);
}
HRESULT TDkItemViewerAccObject::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  return AccNoTopic(viewer_ != nullptr, file, child, topic);
}
HRESULT TDkItemViewerAccObject::get_accSelection(VARIANT* children) {
  return AccNoChild(viewer_ != nullptr, children);
}
HRESULT TDkItemViewerAccObject::put_accName(VARIANT child, BSTR) { return AccNoAction(viewer_ != nullptr, child); }
HRESULT TDkItemViewerAccObject::put_accValue(VARIANT child, BSTR) { return AccNoAction(viewer_ != nullptr, child); }

}  // namespace dk
