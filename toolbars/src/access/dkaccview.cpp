// The accessibility object of a view (a toolbar, a menu bar or a popup menu), and the view's
// side: handing it out and answering the window's object request with it.
#include <atomic>

#include "access/dkacc.h"
#include "access/dkaccutil.h"
#include "items/dkview.h"
#include "platform/dkcommon.h"

namespace dk {

namespace {

std::atomic<int> g_liveViewObjects{0};

bool IsOpenSubmenu(TDkView* view) {
  TDkView* parent = view->ParentView();
  return parent && parent->OpenView() == view && parent->OpenViewer();
}

}  // namespace

// ---- shared conversions ------------------------------------------------------------------------

HRESULT AccString(const std::string& text, BSTR* out) {
  int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  *out = SysAllocStringLen(nullptr, static_cast<UINT>(n));
  if (!*out) return E_OUTOFMEMORY;
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), *out, n);
  return S_OK;
}

IDispatch* AccAsDispatch(TDkBaseAccObject* object) {
  if (!object) return nullptr;
  object->AddRef();
  return static_cast<IAccessible*>(object);
}

bool AccDispatch(VARIANT* v, TDkBaseAccObject* object) {
  VariantInit(v);
  if (!object) return false;
  v->vt = VT_DISPATCH;
  v->pdispVal = AccAsDispatch(object);
  return true;
}

// ---- the answers -------------------------------------------------------------------------------

bool ViewFocusable(TDkView* view) {
  HWND wnd = view->WindowHandle();
  if (!wnd || !IsWindowVisible(wnd)) return false;
  for (HWND w = wnd; w; w = (GetWindowLongA(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr)
    if (!IsWindowEnabled(w)) return false;
  if (view->State() & vsModal) return true;
  HWND active = GetActiveWindow();
  return active && (active == wnd || IsChild(active, wnd));
}

int CountedViewers(TDkView* view) {
  int n = 0;
  for (int i = 0; i < view->ViewerCount(); ++i)
    if (view->Viewers(i)->IsVisibleOrHidden()) ++n;
  return n;
}

TDkItemViewer* CountedViewer(TDkView* view, int n) {
  if (n < 1) return nullptr;
  for (int i = 0; i < view->ViewerCount(); ++i) {
    TDkItemViewer* v = view->Viewers(i);
    if (v->IsVisibleOrHidden() && --n == 0) return v;
  }
  return nullptr;
}

std::string ViewAccName(TDkView* view) {
  if (IsOpenSubmenu(view)) return RemoveAccelMarks(view->ParentView()->OpenViewer()->CaptionText());
  HWND wnd = view->WindowHandle();
  if (!wnd) return std::string();
  char text[1024] = {};
  int n = GetWindowTextA(wnd, text, sizeof text);
  return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

int ViewAccRole(TDkView* view) {
  if (view->IsPopup()) return ROLE_SYSTEM_MENUPOPUP;
  if (view->Style() & vstMenuBar) return ROLE_SYSTEM_MENUBAR;
  return ROLE_SYSTEM_TOOLBAR;
}

// ---- the view's side ---------------------------------------------------------------------------

TDkViewAccObject* TDkView::AccObject() {
  // None is made for a view that is going (a request from inside its destruction).
  if (!accObject_ && !IsDestroying() && AccessibilityAvailable()) accObject_ = new TDkViewAccObject(this);
  return accObject_;
}

void TDkView::DetachAccObject() {
  TDkViewAccObject* object = accObject_;
  accObject_ = nullptr;
  if (!object) return;
  object->Detach();
  object->Release();
}

bool TDkView::AnswerObjectRequest(WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (static_cast<DWORD>(lparam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
  TDkViewAccObject* object = AccObject();
  if (!object) return false;
  result = AccLresultFromObject(kIID_IAccessible, wparam, static_cast<IAccessible*>(object));
  return true;
}

// ---- the object --------------------------------------------------------------------------------

TDkViewAccObject::TDkViewAccObject(TDkView* view) : view_(view) { ++g_liveViewObjects; }

TDkViewAccObject::~TDkViewAccObject() {
  --g_liveViewObjects;
  if (view_ && view_->accObject_ == this) view_->accObject_ = nullptr;
}

int LiveViewAccObjects() { return g_liveViewObjects.load(); }

HRESULT TDkViewAccObject::get_accParent(IDispatch** parent) {
  return AccGuard([&]() -> HRESULT {
    if (!parent) return E_INVALIDARG;
    *parent = nullptr;
    if (!view_) return E_FAIL;
    if (IsOpenSubmenu(view_)) {
      if (TDkItemViewerAccObject* o = view_->ParentView()->OpenViewer()->AccObject()) {
        *parent = AccAsDispatch(o);
        return S_OK;
      }
    }
    return WindowAccObject(view_->WindowHandle(), parent) ? S_OK : S_FALSE;
  });
}

HRESULT TDkViewAccObject::get_accChildCount(long* count) {
  return AccGuard([&]() -> HRESULT {
    if (!count) return E_INVALIDARG;
    *count = 0;
    if (!view_) return E_FAIL;
    *count = CountedViewers(view_);
    return S_OK;
  });
}

HRESULT TDkViewAccObject::get_accChild(VARIANT child, IDispatch** dispatch) {
  return AccGuard([&]() -> HRESULT {
    if (!dispatch) return E_INVALIDARG;
    *dispatch = nullptr;
    if (!view_) return E_FAIL;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) {
      *dispatch = AccAsDispatch(this);
      return S_OK;
    }
    TDkItemViewer* v = CountedViewer(view_, child.lVal);
    if (!v) return E_INVALIDARG;
    if (auto* control = dynamic_cast<TDkControlItem*>(v->Item())) {
      auto* win = dynamic_cast<cl::TWinControl*>(control->Control());
      if (win && win->HandleAllocated()) return WindowAccObject(win->Handle(), dispatch) ? S_OK : S_FALSE;
    }
    TDkItemViewerAccObject* o = v->AccObject();
    if (!o) return S_FALSE;
    *dispatch = AccAsDispatch(o);
    return S_OK;
  });
}

HRESULT TDkViewAccObject::get_accName(VARIANT child, BSTR* name) {
  return AccGuard([&]() -> HRESULT {
    if (!name) return E_INVALIDARG;
    *name = nullptr;
    if (HRESULT hr = AccCheckSelf(view_ != nullptr, child); hr != S_OK) return hr;
    return AccString(ViewAccName(view_), name);
  });
}

HRESULT TDkViewAccObject::get_accRole(VARIANT child, VARIANT* role) {
  return AccGuard([&]() -> HRESULT {
    if (!role) return E_INVALIDARG;
    AccEmpty(role);
    if (HRESULT hr = AccCheckSelf(view_ != nullptr, child); hr != S_OK) return hr;
    AccInt(role, ViewAccRole(view_));
    return S_OK;
  });
}

HRESULT TDkViewAccObject::get_accState(VARIANT child, VARIANT* state) {
  return AccGuard([&]() -> HRESULT {
    if (!state) return E_INVALIDARG;
    AccEmpty(state);
    if (HRESULT hr = AccCheckSelf(view_ != nullptr, child); hr != S_OK) return hr;
    AccInt(state, 0);
    return S_OK;
  });
}

HRESULT TDkViewAccObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return AccGuard([&]() -> HRESULT {
    if (!shortcut) return E_INVALIDARG;
    *shortcut = nullptr;
    if (HRESULT hr = AccCheckSelf(view_ != nullptr, child); hr != S_OK) return hr;
    if (!view_->IsPopup() && (view_->Style() & vstMenuBar)) return AccString(AltKeyName(), shortcut);
    return S_FALSE;
  });
}

HRESULT TDkViewAccObject::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  return AccGuard([&]() -> HRESULT {
    if (!left || !top || !width || !height) return E_INVALIDARG;
    *left = *top = *width = *height = 0;
    if (HRESULT hr = AccCheckSelf(view_ != nullptr, child); hr != S_OK) return hr;
    HWND wnd = view_->WindowHandle();
    RECT r;
    if (!wnd || !GetWindowRect(wnd, &r)) return S_FALSE;
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  });
}

HRESULT TDkViewAccObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return AccGuard([&]() -> HRESULT {
    if (!end) return E_INVALIDARG;
    AccEmpty(end);
    if (HRESULT hr = AccCheckSelf(view_ != nullptr, start); hr != S_OK) return hr;
    if (direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD) return S_FALSE;
    int n = CountedViewers(view_);
    TDkItemViewer* v = n > 0 ? CountedViewer(view_, direction == NAVDIR_FIRSTCHILD ? 1 : n) : nullptr;
    return v && AccDispatch(end, v->AccObject()) ? S_OK : S_FALSE;
  });
}

HRESULT TDkViewAccObject::accHitTest(long x, long y, VARIANT* child) {
  return AccGuard([&]() -> HRESULT {
    if (!child) return E_INVALIDARG;
    AccEmpty(child);
    if (!view_) return E_FAIL;
    HWND wnd = view_->WindowHandle();
    RECT r;
    POINT p{x, y};
    if (!wnd || !GetWindowRect(wnd, &r) || !PtInRect(&r, p)) return S_FALSE;
    POINT client = p;
    ScreenToClient(wnd, &client);
    HWND under = ChildWindowFromPointEx(wnd, client, CWP_SKIPINVISIBLE);
    if (under && under != wnd) {
      IDispatch* d = nullptr;
      if (!WindowAccObject(under, &d)) return S_FALSE;
      child->vt = VT_DISPATCH;
      child->pdispVal = d;
      return S_OK;
    }
    if (TDkItemViewer* v = view_->ViewerAt(client)) {
      if (AccDispatch(child, v->AccObject())) return S_OK;
    }
    AccInt(child, CHILDID_SELF);
    return S_OK;
  });
}

// Nothing to tell, nothing to do.
HRESULT TDkViewAccObject::get_accValue(VARIANT child, BSTR* value) { return AccNoText(view_ != nullptr, child, value); }
HRESULT TDkViewAccObject::get_accDescription(VARIANT child, BSTR* description) {
  return AccNoText(view_ != nullptr, child, description);
}
HRESULT TDkViewAccObject::get_accHelp(VARIANT child, BSTR* help) { return AccNoText(view_ != nullptr, child, help); }
HRESULT TDkViewAccObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  return AccNoText(view_ != nullptr, child, action);
}
HRESULT TDkViewAccObject::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  return AccNoTopic(view_ != nullptr, file, child, topic);
}
HRESULT TDkViewAccObject::get_accFocus(VARIANT* child) { return AccNoChild(view_ != nullptr, child); }
HRESULT TDkViewAccObject::get_accSelection(VARIANT* children) { return AccNoChild(view_ != nullptr, children); }

HRESULT TDkViewAccObject::accSelect(long, VARIANT child) {
  return AccGuard([&]() -> HRESULT {
    if (HRESULT hr = AccCheckSelf(view_ != nullptr, child); hr != S_OK) return hr;
    return DISP_E_MEMBERNOTFOUND;
  });
}

HRESULT TDkViewAccObject::accDoDefaultAction(VARIANT child) { return AccNoAction(view_ != nullptr, child); }
HRESULT TDkViewAccObject::put_accName(VARIANT child, BSTR) { return AccNoAction(view_ != nullptr, child); }
HRESULT TDkViewAccObject::put_accValue(VARIANT child, BSTR) { return AccNoAction(view_ != nullptr, child); }

}  // namespace dk
