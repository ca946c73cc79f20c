#include "winharness.h"

#include <cstdlib>
#include <vector>

#include "pngwrite.h"

namespace harness {

void PumpWaiting() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    PumpWaiting();
    if (done()) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

DWORD GdiObjects() {
  if (DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return n;
  DWORD n = 0;
  for (UINT_PTR h = 1; h < 0x10000; ++h)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(h)) != 0) ++n;
  return n;
}

DWORD UserObjects() { return GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS); }

namespace {

INPUT MouseInput(POINT screen, DWORD flags) {
  int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT i{};
  i.type = INPUT_MOUSE;
  i.mi.dx = w > 0 ? screen.x * 65535 / w : 0;
  i.mi.dy = h > 0 ? screen.y * 65535 / h : 0;
  i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return i;
}

}  // namespace

void MovePointer(POINT screen) {
  INPUT in = MouseInput(screen, MOUSEEVENTF_MOVE);
  SendInput(1, &in, sizeof(INPUT));
}

void ClickAt(POINT screen) {
  INPUT in[3] = {MouseInput(screen, MOUSEEVENTF_MOVE), MouseInput(screen, MOUSEEVENTF_LEFTDOWN),
                 MouseInput(screen, MOUSEEVENTF_LEFTUP)};
  SendInput(3, in, sizeof(INPUT));
}

void PressKey(WORD vk) {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = vk;
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
}

std::string ArtefactPath(const std::string& name) {
  const char* build = std::getenv("KEV_BUILD");
  std::string dir = build ? std::string("Z:") + build + "/test-artifacts" : std::string("test-artifacts");
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir + "/" + name;
}

bool SaveDcArea(HDC dc, const RECT& area, const std::string& path) {
  int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return false;
  HDC mem = CreateCompatibleDC(dc);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!mem || !bmp) {
    if (bmp) DeleteObject(bmp);
    if (mem) DeleteDC(mem);
    return false;
  }
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, width, height, dc, area.left, area.top, SRCCOPY);
  GdiFlush();
  std::vector<uint8_t> rgb(width * height * 3);
  const uint8_t* p = static_cast<const uint8_t*>(bits);
  for (int i = 0; i < width * height; ++i) {
    rgb[i * 3] = p[i * 4 + 2];
    rgb[i * 3 + 1] = p[i * 4 + 1];
    rgb[i * 3 + 2] = p[i * 4];
  }
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  return WritePng(path.c_str(), width, height, rgb);
}

bool SaveWindow(HWND wnd, const std::string& path) {
  RECT r;
  if (!GetWindowRect(wnd, &r)) return false;
  HDC screen = GetDC(nullptr);
  bool ok = SaveDcArea(screen, r, path);
  ReleaseDC(nullptr, screen);
  return ok;
}

bool SaveDesktop(const std::string& path) {
  RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  HDC screen = GetDC(nullptr);
  bool ok = SaveDcArea(screen, r, path);
  ReleaseDC(nullptr, screen);
  return ok;
}

}  // namespace harness
