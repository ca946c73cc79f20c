// Shared by the class library and the taskbar program. The HTML help viewer (hhctrl.ocx of the system folder), bound at run time, and the one way to
// call it and report what went wrong.
#pragma once

#include <windows.h>

#include <string>

namespace kev {

enum class THelpResult { Shown, NoViewer, NoFile, NoWindow };

inline constexpr UINT kHelpDisplayTopic = 0x0000, kHelpContext = 0x000F, kHelpCloseAll = 0x0012;

// Runs the viewer's command on file: NoViewer when the viewer cannot be bound, NoFile when the
// file does not exist, NoWindow when the viewer answers without a window.
THelpResult RunHtmlHelp(HWND owner, const std::string& file, UINT command, DWORD_PTR data);
// Closes every help window, when the viewer was bound at all.
void CloseAllHtmlHelp();
// The text that says why help did not open.
std::string HelpFailureText(THelpResult result, const std::string& file);
// True for Shown; otherwise an error box without owner, under caption, says why.
bool ReportHelpResult(THelpResult result, const std::string& file, const char* caption);

}  // namespace kev
