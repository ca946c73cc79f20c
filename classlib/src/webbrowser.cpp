#include "classlib/webbrowser.h"
#include "classlib/handles.h"


#include <windows.h>
#include <exdisp.h>
#include <ole2.h>
#include <shellapi.h>

#include "systemlibrary.h"

namespace cl {

namespace {

using AxInit = BOOL(WINAPI*)();
using AxGetControl = HRESULT(WINAPI*)(HWND, IUnknown**);

HMODULE Atl() {
  static HMODULE m = kev::LoadSystemLibrary("atl.dll");
  return m;
}

bool AxReady() {
  static bool ok = [] {
    HMODULE m = Atl();
    auto init = ProcAddress<AxInit>(m, "AtlAxWinInit");
    return init && init();
  }();
  return ok;
}

// The HTML engine the control shows pages with. Without it the control can be made but shows
// nothing (a prefix with the engine switched off).
bool EngineReady() {
  static bool ok = kev::LoadSystemLibrary("mshtml.dll") != nullptr;
  return ok;
}

}  // namespace

TWebBrowser::TWebBrowser(TComponent* owner) : TWinControl(owner) {
  width_ = 300;
  height_ = 150;
}

TWebBrowser::~TWebBrowser() {
  if (browser_) static_cast<IWebBrowser2*>(browser_)->Release();
}

void TWebBrowser::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  if (AxReady()) {
    CreateSubClass(p, "AtlAxWin");
    p.Caption = "Shell.Explorer.2";
  }
}

bool TWebBrowser::Available() {
  if (!tried_) {
    tried_ = true;
    if (!AxReady() || !EngineReady()) return false;
    HWND h = Handle();
    auto get = ProcAddress<AxGetControl>(Atl(), "AtlAxGetControl");
    IUnknown* unk = nullptr;
    if (get && SUCCEEDED(get(h, &unk)) && unk) {
      IWebBrowser2* wb = nullptr;
      if (SUCCEEDED(unk->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&wb)))) browser_ = wb;
      unk->Release();
    }
  }
  return browser_ != nullptr;
}

bool TWebBrowser::Navigate(const std::wstring& url) {
  if (Available()) {
    BSTR b = SysAllocString(url.c_str());
    VARIANT empty;
    VariantInit(&empty);
    HRESULT hr = static_cast<IWebBrowser2*>(browser_)->Navigate(b, &empty, &empty, &empty, &empty);
    SysFreeString(b);
    if (SUCCEEDED(hr)) return true;
  }
  int n = WideCharToMultiByte(CP_ACP, 0, url.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(n > 0 ? n : 1, '\0');
  WideCharToMultiByte(CP_ACP, 0, url.c_str(), -1, narrow.data(), n, nullptr, nullptr);
  HINSTANCE r = ShellExecuteA(nullptr, "open", narrow.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(r) > 32;
}

}  // namespace cl
