// The base of the accessibility objects, their process-wide list, the binding of the
// accessibility library, COM for the main thread and the Alt key's name.
#include <mutex>
#include <vector>

#include "access/dkacc.h"
#include "platform/sysqueries.h"

namespace dk {

const IID kIID_IAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

namespace {

const IID kIID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kIID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The live list: its head and count under a critical section made before any object exists.
struct TLiveList {
  CRITICAL_SECTION Lock;
  TDkCustomAccObject* Head = nullptr;
  int Count = 0;
  TLiveList() { InitializeCriticalSection(&Lock); }
  ~TLiveList() { DeleteCriticalSection(&Lock); }
};
TLiveList& LiveList() {
  static TLiveList list;
  return list;
}
struct TLocked {
  TLocked() { EnterCriticalSection(&LiveList().Lock); }
  ~TLocked() { LeaveCriticalSection(&LiveList().Lock); }
};

// The binding: the library once, with its two functions.
using TLresultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using TAccessibleObjectFromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
struct TBinding {
  std::mutex Lock;
  bool Tried = false;
  bool Available = false;
  HMODULE Library = nullptr;
  TLresultFromObject LresultFromObject = nullptr;
  TAccessibleObjectFromWindow AccessibleObjectFromWindow = nullptr;
};
TBinding& Binding() {
  static TBinding b;
  return b;
}

bool g_comInitialized = false;

}  // namespace

// ---- base object -------------------------------------------------------------------------------

HRESULT TDkBaseAccObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(iid, kIID_IUnknown) || IsEqualIID(iid, kIID_IDispatch) || IsEqualIID(iid, kIID_IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG TDkBaseAccObject::AddRef() { return static_cast<ULONG>(++refs_); }

ULONG TDkBaseAccObject::Release() {
  LONG n = --refs_;
  if (n == 0) delete this;
  return static_cast<ULONG>(n);
}

bool TDkBaseAccObject::TryAddRef() {
  LONG n = refs_.load();
  while (n > 0) {
    if (refs_.compare_exchange_weak(n, n + 1)) return true;
  }
  return false;
}

// ---- the live list -----------------------------------------------------------------------------

TDkCustomAccObject::TDkCustomAccObject() {
  TLocked lock;
  TLiveList& list = LiveList();
  Next = list.Head;
  if (Next) Next->Previous = this;
  list.Head = this;
  ++list.Count;
}

TDkCustomAccObject::~TDkCustomAccObject() {
  TLocked lock;
  TLiveList& list = LiveList();
  if (Previous) Previous->Next = Next;
  else list.Head = Next;
  if (Next) Next->Previous = Previous;
  --list.Count;
}

int LiveAccObjects() {
  TLocked lock;
  return LiveList().Count;
}

// ---- the library -------------------------------------------------------------------------------

bool AccessibilityAvailable() {
  TBinding& b = Binding();
  std::lock_guard<std::mutex> lock(b.Lock);
  if (b.Tried) return b.Available;
  b.Tried = true;
  b.Library = SystemQueries().LoadLibrary("oleacc.dll");
  if (b.Library) {
    b.LresultFromObject = AsFunction<TLresultFromObject>(SystemQueries().Lookup(b.Library, "LresultFromObject"));
    b.AccessibleObjectFromWindow =
        AsFunction<TAccessibleObjectFromWindow>(SystemQueries().Lookup(b.Library, "AccessibleObjectFromWindow"));
  }
  b.Available = b.LresultFromObject && b.AccessibleObjectFromWindow;
  return b.Available;
}

void ForgetAccessibilityBinding() {
  TBinding& b = Binding();
  std::lock_guard<std::mutex> lock(b.Lock);
  if (b.Library) FreeLibrary(b.Library);
  b.Library = nullptr;
  b.LresultFromObject = nullptr;
  b.AccessibleObjectFromWindow = nullptr;
  b.Tried = b.Available = false;
}

bool WindowAccObject(HWND wnd, IDispatch** dispatch) {
  if (!dispatch) return false;
  *dispatch = nullptr;
  if (!wnd || !AccessibilityAvailable()) return false;
  void* object = nullptr;
  HRESULT hr = Binding().AccessibleObjectFromWindow(wnd, static_cast<DWORD>(OBJID_WINDOW), kIID_IDispatch, &object);
  if (FAILED(hr) || !object) return false;
  *dispatch = static_cast<IDispatch*>(object);
  return true;
}

LRESULT AccLresultFromObject(REFIID iid, WPARAM wparam, IUnknown* object) {
  if (!AccessibilityAvailable()) return 0;
  return Binding().LresultFromObject(iid, wparam, object);
}

std::string AltKeyName() {
  UINT scan = MapVirtualKeyA(VK_MENU, 0);
  char name[257] = {};
  int n = GetKeyNameTextA(static_cast<LONG>(scan << 16), name, 256);
  if (n <= 0) return "Alt";
  return std::string(name, static_cast<size_t>(n < 256 ? n : 256));
}

// ---- COM ---------------------------------------------------------------------------------------

void AccInitializeCom() {
  if (g_comInitialized) return;
  g_comInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

bool AccComInitialized() { return g_comInitialized; }

void AccFinalize() {
  // Each live object is held while COM lets go of it; one already going is left alone.
  std::vector<TDkCustomAccObject*> live;
  {
    TLocked lock;
    for (TDkCustomAccObject* o = LiveList().Head; o; o = o->Next)
      if (o->TryAddRef()) live.push_back(o);
  }
  for (TDkCustomAccObject* o : live) {
    CoDisconnectObject(static_cast<IAccessible*>(o), 0);
    o->Release();
  }
  if (g_comInitialized) CoUninitialize();
  g_comInitialized = false;
}

}  // namespace dk
