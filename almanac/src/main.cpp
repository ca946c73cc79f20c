// Orvia: a plain window that makes one recalculation through the library and shows a few results.
#include <windows.h>

#include <cstdio>
#include <string>

#include "kevrant_api.h"
#include "results.h"
#include "startup.h"

namespace {

std::string Describe() {
  TCurrentDate d{};
  Kevrant->GetCurDate(&d);
  char zone[266] = {};
  Kevrant->GetTimeZoneName(zone);
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "%d/%d/%d\r\nTime zone: %s\r\nMoon age: %d days, sign %d, constellation %d, phase %d\r\n"
                "Almanac lines: %d\r\n\r\nArrow keys step the day, Home returns to today.",
                d.Month, d.Day, d.Year, zone, MoonAgeDays, MoonSignIndex, MoonConstIndex, MoonPhaseIndex,
                AlmanacLineCount);
  return buf;
}

LRESULT CALLBACK WndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == OrviaMessage()) {
    // A second start: 255 closes this instance, anything else is ignored.
    if (wp == 255) PostMessageA(w, WM_CLOSE, 0, 0);
    return 0;
  }
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      RECT r;
      GetClientRect(w, &r);
      InflateRect(&r, -12, -12);
      std::string text = Describe();
      SetBkMode(dc, TRANSPARENT);
      DrawTextA(dc, text.c_str(), -1, &r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
      EndPaint(w, &ps);
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == VK_RIGHT) Kevrant->NextDay();
      else if (wp == VK_LEFT) Kevrant->PrevDay();
      else if (wp == VK_HOME) Kevrant->RecalcForToday();
      else break;
      RecalcLibraryResults(0, 0, 0);
      InvalidateRect(w, nullptr, TRUE);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR args, int show) {
  std::string arg = FirstArgumentUpper(args);
  void* mutex = nullptr;
  if (!ClaimSingleInstance(arg, &mutex)) return 0;
  RecalcLibraryResults(1, 1, 0);
  WNDCLASSA wc{};
  wc.lpfnWndProc = WndProc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "TOrviaForm";
  RegisterClassA(&wc);
  HWND w = CreateWindowA("TOrviaForm", "Veltrane", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                         640, 480, nullptr, nullptr, inst, nullptr);
  if (!w) {
    ReleaseSingleInstance(mutex);
    return 1;
  }
  ShowWindow(w, show);
  UpdateWindow(w);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  ReleaseSingleInstance(mutex);
  return static_cast<int>(m.wParam);
}
