// Accessibility objects: views and item viewers exposed to assistive technology through the
// system's IAccessible interface, the run-time binding of the accessibility library, and COM for
// the program's main thread.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <atomic>
#include <string>

namespace dk {

class TDkView;
class TDkItemViewer;

// ---- the accessibility library --------------------------------------------------------------

// Binds "oleacc.dll" from the system folder on the first call (once, remembered) and answers
// whether both LresultFromObject and AccessibleObjectFromWindow were found.
bool AccessibilityAvailable();
// Forgets the binding so the next call binds again (tests make the library unavailable so).
void ForgetAccessibilityBinding();
// The system's standard accessible object of a window (OBJID_WINDOW, dispatch interface);
// false when the library is absent or the call fails.
bool WindowAccObject(HWND wnd, IDispatch** dispatch);
// LresultFromObject through the binding; 0 without the library.
LRESULT AccLresultFromObject(REFIID iid, WPARAM wparam, IUnknown* object);
// The keyboard's name for the Alt key, or "Alt" when the system gives none.
std::string AltKeyName();

// ---- COM for the main thread ------------------------------------------------------------------

// The start-up step: COM initialised apartment-threaded for the calling thread, success
// remembered.
void AccInitializeCom();
// The end: every live object disconnected from COM, COM released when it was initialised.
void AccFinalize();
bool AccComInitialized();

// ---- the objects -------------------------------------------------------------------------------

extern const IID kIID_IAccessible;

// A reference-counted IAccessible whose dispatch methods are not implemented; every method
// answers E_FAIL once the object is detached, E_UNEXPECTED when something raised inside.
class TDkBaseAccObject : public IAccessible {
 public:
  TDkBaseAccObject() = default;
  virtual ~TDkBaseAccObject() = default;
  TDkBaseAccObject(const TDkBaseAccObject&) = delete;
  TDkBaseAccObject& operator=(const TDkBaseAccObject&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch: not implemented
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // Takes a reference unless the object is already going (its count at 0).
  bool TryAddRef();
  LONG RefCount() const { return refs_.load(); }

 protected:
  std::atomic<LONG> refs_{1};
};

// Linked into the process-wide list of live objects for its lifetime.
class TDkCustomAccObject : public TDkBaseAccObject {
 public:
  TDkCustomAccObject();
  ~TDkCustomAccObject() override;
  TDkCustomAccObject* Previous = nullptr;
  TDkCustomAccObject* Next = nullptr;
  virtual void Detach() = 0;
};
// The number of objects in the live list, and of live view objects.
int LiveAccObjects();
int LiveViewAccObjects();

class TDkViewAccObject : public TDkCustomAccObject {
 public:
  explicit TDkViewAccObject(TDkView* view);
  ~TDkViewAccObject() override;
  TDkView* View() const { return view_; }
  void Detach() override { view_ = nullptr; }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  TDkView* view_;
};

class TDkItemViewerAccObject : public TDkCustomAccObject {
 public:
  explicit TDkItemViewerAccObject(TDkItemViewer* viewer);
  TDkItemViewer* Viewer() const { return viewer_; }
  void Detach() override { viewer_ = nullptr; }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  TDkItemViewer* viewer_;
};

// ---- the answers the objects give, without COM (tests read them as tables) -------------------

// The view window is focusable: it exists, is visible and enabled up its parent chain, and the
// view runs its menu loop or the active window is (or holds) the view's window.
bool ViewFocusable(TDkView* view);
// The viewers that accessibility counts (shown, off the edge or clipped), and the n-th (1-based).
int CountedViewers(TDkView* view);
TDkItemViewer* CountedViewer(TDkView* view, int n);
std::string ViewAccName(TDkView* view);
int ViewAccRole(TDkView* view);
std::string ViewerAccName(TDkItemViewer* viewer);
long ViewerAccState(TDkItemViewer* viewer);
// Empty: no shortcut or no default action (S_FALSE).
std::string ViewerAccShortcut(TDkItemViewer* viewer);
std::string ViewerAccDefaultAction(TDkItemViewer* viewer);
// The posted select (flag 0) or execute (flag 1) step of a viewer.
void RunViewerAccStep(TDkItemViewer* viewer, bool execute);

}  // namespace dk
