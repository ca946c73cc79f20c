// In-process pieces of the window tests: pumping until a condition holds, input through
// SendInput, GDI and user handle counts, and screen or device-context areas saved as PNG
// artefacts under build/test-artifacts.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace harness {

// Dispatches this thread's messages until done() holds or timeoutMs pass; true when it held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
// Dispatches every waiting message.
void PumpWaiting();

// Live GDI objects of this process; where the system does not count them (Wine), every 16-bit
// handle value is asked for its object type.
DWORD GdiObjects();
DWORD UserObjects();

// A click and keys through the system's input queue (SendInput); screen coordinates.
void MovePointer(POINT screen);
void ClickAt(POINT screen);
void PressKey(WORD vk);

// Where a test's artefact goes: build/test-artifacts/<name> (folder made on demand).
std::string ArtefactPath(const std::string& name);
// Saves the area of dc (a screen DC, a window DC or a memory DC) as a PNG.
bool SaveDcArea(HDC dc, const RECT& area, const std::string& path);
// A window's screen area, and the whole desktop.
bool SaveWindow(HWND wnd, const std::string& path);
bool SaveDesktop(const std::string& path);

}  // namespace harness
