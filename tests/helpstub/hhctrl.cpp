// Stand-in HTML help viewer hhctrl.ocx (test support only, never installed into dist). Every call
// of HtmlHelpA appends "file|command|data" to the file named by KEV_HELPSTUB_LOG; with
// KEV_HELPSTUB_NOWINDOW set it answers without a window, as a viewer that cannot show the file.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

HWND StubWindow() {
  static HWND w = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KevHelpStubWindow";
    RegisterClassA(&wc);
    return CreateWindowA("KevHelpStubWindow", "Help stand-in", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                         wc.hInstance, nullptr);
  }();
  return w;
}

}  // namespace

extern "C" __declspec(dllexport) HWND WINAPI HtmlHelpA(HWND, LPCSTR file, UINT command, DWORD_PTR data) {
  char log[MAX_PATH + 1] = {};
  if (GetEnvironmentVariableA("KEV_HELPSTUB_LOG", log, sizeof log)) {
    if (FILE* f = std::fopen(log, "ab")) {
      std::fprintf(f, "%s|%u|%lu\n", file ? file : "(null)", command, static_cast<unsigned long>(data));
      std::fclose(f);
    }
  }
  char none[8];
  if (GetEnvironmentVariableA("KEV_HELPSTUB_NOWINDOW", none, sizeof none)) return nullptr;
  return command == 0x0012 ? nullptr : StubWindow();
}
