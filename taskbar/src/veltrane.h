// Veltrane's hidden window: recalculation through the library, notification-area icons, balloons,
// pop-up menu and the window procedure.
#pragma once

#include <windows.h>

#include <string>

namespace veltrane {

inline constexpr char kWindowClass[] = "BrindorVeltrane";
inline constexpr UINT kTrayMessage = WM_USER + 1212;     // 2236: icon events
inline constexpr UINT kRefreshMessage = WM_USER + 1213;  // 2237: refresh the icon pictures
inline constexpr UINT_PTR kRecalcTimer = 501;
inline constexpr UINT_PTR kBalloonTimer = 502;
inline constexpr UINT kPhaseIcon = 100;
inline constexpr UINT kSecondIcon = 200;
inline constexpr UINT kSpacerBefore = 300;
inline constexpr UINT kSpacerAfter = 400;

// Registers the window class when needed and creates the hidden window for a program folder
// (with its trailing backslash).
HWND CreateVeltraneWindow(HINSTANCE instance, const std::string& folder);
// The whole program: single-instance test, hidden window, message loop.
int RunVeltrane(HINSTANCE instance);
LRESULT CALLBACK TaskbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace veltrane
