#include "htmlhelp.h"

#include "systemlibrary.h"

namespace kev {

namespace {

using THtmlHelpProc = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

bool bound = false;

THtmlHelpProc HtmlHelpProc() {
  static THtmlHelpProc p = [] {
    bound = true;
    HMODULE m = kev::LoadSystemLibrary("hhctrl.ocx");
    return m ? reinterpret_cast<THtmlHelpProc>(reinterpret_cast<void*>(GetProcAddress(m, "HtmlHelpA"))) : nullptr;
  }();
  return p;
}

}  // namespace

THelpResult RunHtmlHelp(HWND owner, const std::string& file, UINT command, DWORD_PTR data) {
  THtmlHelpProc hh = HtmlHelpProc();
  if (!hh) return THelpResult::NoViewer;
  DWORD a = GetFileAttributesA(file.c_str());
  if (file.empty() || a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) return THelpResult::NoFile;
  return hh(owner, file.c_str(), command, data) ? THelpResult::Shown : THelpResult::NoWindow;
}

void CloseAllHtmlHelp() {
  if (!bound) return;
  if (THtmlHelpProc hh = HtmlHelpProc()) hh(nullptr, nullptr, kHelpCloseAll, 0);
}

std::string HelpFailureText(THelpResult result, const std::string& file) {
  switch (result) {
    case THelpResult::NoViewer:
      return "Help cannot be shown: the HTML help viewer (hhctrl.ocx) is not installed in the system folder.";
    case THelpResult::NoFile: return "The help file could not be found:\r\n" + file;
    case THelpResult::NoWindow: return "The HTML help viewer could not show the help file:\r\n" + file;
    case THelpResult::Shown: break;
  }
  return "";
}

bool ReportHelpResult(THelpResult result, const std::string& file, const char* caption) {
  if (result == THelpResult::Shown) return true;
  MessageBoxA(nullptr, HelpFailureText(result, file).c_str(), caption, MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace kev
