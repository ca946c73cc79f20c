// The window side of the common helpers.
#include <windows.h>

#include <cstring>
#include <utility>

#include "classlib/controls.h"
#include "platform/dkcommon.h"
#include "platform/sysqueries.h"

namespace dk {

// ---- Messages -------------------------------------------------------------------------------

void PumpPaintMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE)) {
    if (!PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) return;
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    DispatchMessageA(&msg);
  }
}

void DiscardMessages(UINT first, UINT last) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, first, last, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
  }
}

namespace {

struct TOwnedSearch {
  HWND owner;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOwned(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<TOwnedSearch*>(lp);
  if (GetWindow(w, GW_OWNER) == s->owner) s->found.push_back(w);
  return TRUE;
}

}  // namespace

LRESULT PrintWindowEmulation(HWND wnd, UINT flags, const std::function<void(HDC)>& paintNonClient, HDC dc) {
  if ((flags & PRF_CHECKVISIBLE) && !IsWindowVisible(wnd)) return 1;
  RECT windowRect;
  GetWindowRect(wnd, &windowRect);
  if ((flags & PRF_NONCLIENT) && paintNonClient) {
    TSavedDC saved(dc);
    paintNonClient(dc);
  }
  if (flags & PRF_CLIENT) {
    TSavedDC saved(dc);
    POINT client{0, 0};
    ClientToScreen(wnd, &client);
    OffsetViewportOrgEx(dc, client.x - windowRect.left, client.y - windowRect.top, nullptr);
    if (flags & PRF_ERASEBKGND) SendMessageA(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    SendMessageA(wnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), flags);
  }
  if (flags & PRF_CHILDREN) {
    // Bottom of the z-order first, so the topmost child ends up on top.
    for (HWND child = GetWindow(GetWindow(wnd, GW_CHILD), GW_HWNDLAST); child; child = GetWindow(child, GW_HWNDPREV)) {
      if (GetParent(child) != wnd || !(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
      RECT r;
      GetWindowRect(child, &r);
      TSavedDC saved(dc);
      OffsetViewportOrgEx(dc, r.left - windowRect.left, r.top - windowRect.top, nullptr);
      IntersectClipRect(dc, 0, 0, r.right - r.left, r.bottom - r.top);
      SendMessageA(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    }
  }
  if (flags & PRF_OWNED) {
    TOwnedSearch s{wnd, {}};
    EnumWindows(CollectOwned, reinterpret_cast<LPARAM>(&s));
    for (HWND w : s.found) SendMessageA(w, WM_PRINT, reinterpret_cast<WPARAM>(dc), flags);
  }
  return 1;
}

void PaintControlTo(cl::TWinControl& control, HDC dc) {
  TSavedDC saved(dc);
  cl::TMessage m{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
  control.WndProc(m);
}

void SelectNonClientRegion(HWND wnd, HDC dc, HRGN region) {
  if (region == nullptr || region == reinterpret_cast<HRGN>(1)) return;
  RECT r;
  GetWindowRect(wnd, &r);
  if (SelectClipRgn(dc, region) == ERROR) {
    TGdiRegion whole(CreateRectRgnIndirect(&r));
    SelectClipRgn(dc, whole.Get());
  }
  OffsetClipRgn(dc, -r.left, -r.top);
}

// ---- Texts ----------------------------------------------------------------------------------

int TextHeightOf(HDC dc) {
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  return tm.tmHeight;
}

int TextWidthOf(HDC dc, std::string_view text, bool stripAccelMarks) {
  std::string s = stripAccelMarks ? RemoveAccelMarks(text) : std::string(text);
  SIZE size{};
  GetTextExtentPoint32A(dc, s.c_str(), static_cast<int>(s.size()), &size);
  return size.cx;
}

namespace {

int CALLBACK FaceFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FontExists(HDC dc, const char* face) {
  LOGFONTA lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExA(dc, &lf, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

TGdiFont CreateVerticalFont(HDC dc) {
  LOGFONTA lf{};
  GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof lf, &lf);
  lf.lfEscapement = 2700;
  lf.lfOrientation = 2700;
  lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  if (std::strcmp(lf.lfFaceName, "MS Sans Serif") == 0 || std::strcmp(lf.lfFaceName, "Microsoft Sans Serif") == 0) {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    lf.lfHeight = lf.lfHeight > 0 ? tm.tmHeight : -(tm.tmHeight - tm.tmInternalLeading);
    std::strcpy(lf.lfFaceName, "Arial");
  }
  if (std::strlen(lf.lfFaceName) < 31) {
    char vertical[LF_FACESIZE] = "@";
    std::strcat(vertical, lf.lfFaceName);
    if (FontExists(dc, vertical)) std::strcpy(lf.lfFaceName, vertical);
  }
  return TGdiFont(CreateFontIndirectA(&lf));
}

void DrawDownwardText(HDC dc, std::string_view text, const RECT& rect, UINT format) {
  TSavedDC saved(dc);
  TGdiFont font = CreateVerticalFont(dc);
  TSelectObject selected(dc, font.Get());
  auto extent = [dc](std::string_view s) {
    SIZE size{};
    GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &size);
    return static_cast<int>(size.cx);
  };
  int height = rect.bottom - rect.top;
  TDownwardText t = PrepareDownwardText(text, height, format, extent);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  int x = rect.left + (rect.right - rect.left - tm.tmHeight) / 2;
  int y = rect.top;
  if (format & dtCentre) y += (height - extent(t.Text)) / 2;
  if (!(format & dtNoClip)) IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  SetTextAlign(dc, TA_BASELINE);
  // The glyphs' tops face right: the base line lies the descent in from the left.
  TextOutA(dc, x + tm.tmDescent, y, t.Text.data(), static_cast<int>(t.Text.size()));
  if (!(format & dtHidePrefix) && t.AccelIndex >= 0) {
    int start = extent(std::string_view(t.Text).substr(0, t.AccelIndex));
    int length = extent(std::string_view(t.Text).substr(t.AccelIndex, 1));
    TGdiPen pen(CreatePen(PS_SOLID, 1, GetTextColor(dc)));
    TSelectObject penSelected(dc, pen.Get());
    int ux = x + tm.tmDescent - 2;
    MoveToEx(dc, ux, y + start, nullptr);
    LineTo(dc, ux, y + start + length);
  }
}

// ---- System settings ------------------------------------------------------------------------

namespace {

LONG g_menuDelayDone = 0;
int g_menuDelay = 0;

}  // namespace

int RegistryMenuShowDelay() {
  if (InterlockedCompareExchange(&g_menuDelayDone, 0, 0)) return g_menuDelay;
  char text[33] = {};
  TUserValue v = SystemQueries().ReadUserValue("Control Panel\\Desktop", "MenuShowDelay", text, 32);
  text[32] = 0;
  if (v.Status == ERROR_SUCCESS && v.Size < sizeof text) text[v.Size] = 0;
  g_menuDelay = MenuShowDelayFrom(v.Status, v.Type, text);
  InterlockedExchange(&g_menuDelayDone, 1);
  return g_menuDelay;
}

void ForgetRegistryMenuShowDelay() { InterlockedExchange(&g_menuDelayDone, 0); }

int SubmenuDelay() {
  const TSystemQueries& q = SystemQueries();
  if (q.Version().Major < 4) return 400;
  int delay = 0;
  if (!q.SystemParameter(SPI_GETMENUSHOWDELAY, 0, &delay)) delay = RegistryMenuShowDelay();
  return delay < 0 ? 0 : delay;
}

bool IsXpOrLater() {
  TOsVersion v = SystemQueries().Version();
  return v.Nt && (v.Major > 5 || (v.Major == 5 && v.Minor >= 1));
}

bool FlatMenusOn() {
  BOOL flat = FALSE;
  return IsXpOrLater() && SystemQueries().SystemParameter(SPI_GETFLATMENU, 0, &flat) && flat;
}

bool ShowKeyboardCues() {
  if (SystemQueries().Version().Major < 5) return true;
  BOOL cues = FALSE;
  if (!SystemQueries().SystemParameter(SPI_GETKEYBOARDCUES, 0, &cues)) return true;
  return cues != FALSE;
}

bool SoundSchemeHas(const char* eventName) {
  TOsVersion v = SystemQueries().Version();
  if (!v.Nt || v.Major <= 4) return true;
  std::string key = std::string("AppEvents\\Schemes\\Apps\\.Default\\") + eventName + "\\.Current";
  char buffer[8] = {};
  TUserValue r = SystemQueries().ReadUserValue(key.c_str(), nullptr, buffer, sizeof buffer);
  if (r.Status == ERROR_MORE_DATA) return true;
  return r.Status == ERROR_SUCCESS && r.Size > 0 && buffer[0] != 0;
}

UINT KeyboardCodePage() {
  LANGID lang = LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0)));
  char text[17] = {};
  if (!GetLocaleInfoA(MAKELCID(lang, SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE, text, 16)) return 0;
  text[16] = 0;
  UINT page = CodePageFrom(text);
  return page != 0 && IsValidCodePage(page) ? page : 0;
}

bool AppHasActiveWindow() { return GetActiveWindow() != nullptr; }

// ---- Geometry -------------------------------------------------------------------------------

RECT WorkAreaOrScreen(bool workArea) {
  RECT r{};
  if (workArea && SystemQueries().SystemParameter(SPI_GETWORKAREA, 0, &r)) return r;
  return RECT{0, 0, SystemQueries().Metric(SM_CXSCREEN), SystemQueries().Metric(SM_CYSCREEN)};
}

bool SeveralMonitors() {
  int n = SystemQueries().Metric(SM_CMONITORS);
  return n != 0 && n != 1;
}

namespace {

struct TMonitorApi {
  bool Bound = false, Ok = false;
  HMONITOR(WINAPI* FromRect)(LPCRECT, DWORD) = nullptr;
  HMONITOR(WINAPI* FromPoint)(POINT, DWORD) = nullptr;
  HMONITOR(WINAPI* FromWindow)(HWND, DWORD) = nullptr;
  BOOL(WINAPI* Info)(HMONITOR, LPMONITORINFO) = nullptr;
};
TMonitorApi g_monitors;

RECT MonitorRect(HMONITOR m, bool workArea) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!m || !g_monitors.Info(m, &info)) return WorkAreaOrScreen(workArea);
  return workArea ? info.rcWork : info.rcMonitor;
}

}  // namespace

bool MonitorFunctionsBound() {
  if (!g_monitors.Bound) {
    g_monitors.FromRect = AsFunction<decltype(g_monitors.FromRect)>(LookupLoaded("user32.dll", "MonitorFromRect"));
    g_monitors.FromPoint = AsFunction<decltype(g_monitors.FromPoint)>(LookupLoaded("user32.dll", "MonitorFromPoint"));
    g_monitors.FromWindow = AsFunction<decltype(g_monitors.FromWindow)>(LookupLoaded("user32.dll", "MonitorFromWindow"));
    g_monitors.Info = AsFunction<decltype(g_monitors.Info)>(LookupLoaded("user32.dll", "GetMonitorInfoA"));
    g_monitors.Ok = g_monitors.FromRect && g_monitors.FromPoint && g_monitors.Info;
    g_monitors.Bound = true;
  }
  return g_monitors.Ok;
}

void ForgetMonitorFunctions() { g_monitors = TMonitorApi{}; }

RECT MonitorRectFromRect(const RECT& rect, bool workArea) {
  if (!SeveralMonitors() || !MonitorFunctionsBound()) return WorkAreaOrScreen(workArea);
  return MonitorRect(g_monitors.FromRect(&rect, MONITOR_DEFAULTTONEAREST), workArea);
}

RECT MonitorRectFromPoint(POINT point, bool workArea) {
  if (!SeveralMonitors() || !MonitorFunctionsBound()) return WorkAreaOrScreen(workArea);
  return MonitorRect(g_monitors.FromPoint(point, MONITOR_DEFAULTTONEAREST), workArea);
}

// ---- Mouse tracking -------------------------------------------------------------------------

namespace {

using TTrackMouseEvent = BOOL(WINAPI*)(LPTRACKMOUSEEVENT);
LONG g_trackDone = 0;
TTrackMouseEvent g_track = nullptr;
HMODULE g_comctl = nullptr;  // freed by ForgetMouseTracking at shut-down

TTrackMouseEvent TrackFunction() {
  if (InterlockedCompareExchange(&g_trackDone, 0, 0)) return g_track;
  TTrackMouseEvent f = AsFunction<TTrackMouseEvent>(LookupLoaded("user32.dll", "TrackMouseEvent"));
  if (!f) {
    if (!g_comctl) g_comctl = SystemQueries().LoadLibrary("comctl32.dll");
    if (g_comctl) f = AsFunction<TTrackMouseEvent>(SystemQueries().Lookup(g_comctl, "_TrackMouseEvent"));
  }
  g_track = f;
  InterlockedExchange(&g_trackDone, 1);
  return g_track;
}

}  // namespace

bool TrackMouseLeave(HWND wnd, DWORD flags) {
  TTrackMouseEvent f = TrackFunction();
  if (!f) return false;
  TRACKMOUSEEVENT t{sizeof t, flags, wnd, 0};
  return f(&t) != FALSE;
}

void ForgetMouseTracking() {
  InterlockedExchange(&g_trackDone, 0);
  g_track = nullptr;
  TModule freed(std::exchange(g_comctl, nullptr));
}

// ---- Drag frame -----------------------------------------------------------------------------

TGdiBrush DitherBrush() {
  static const WORD rows[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
  TGdiBitmap pattern(CreateBitmap(8, 8, 1, 1, rows));
  return TGdiBrush(pattern ? CreatePatternBrush(pattern.Get()) : nullptr);
}

namespace {

// The band between rect and rect shrunk by size; empty region for no rect.
TGdiRegion FrameBand(const RECT* rect, SIZE size) {
  if (!rect) return TGdiRegion(CreateRectRgn(0, 0, 0, 0));
  TGdiRegion band(CreateRectRgnIndirect(rect));
  RECT inner = *rect;
  InflateRect(&inner, -size.cx, -size.cy);
  IntersectRect(&inner, &inner, rect);
  TGdiRegion hole(CreateRectRgnIndirect(&inner));
  CombineRgn(band.Get(), band.Get(), hole.Get(), RGN_XOR);
  return band;
}

}  // namespace

void DrawDragFrame(HDC dc, const RECT* newRect, const RECT* oldRect, SIZE newSize, SIZE oldSize) {
  TSavedDC saved(dc);
  TGdiRegion newBand = FrameBand(newRect, newSize);
  TGdiRegion oldBand = FrameBand(oldRect, oldSize);
  TGdiRegion both(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(both.Get(), newBand.Get(), oldBand.Get(), RGN_XOR);
  SelectClipRgn(dc, both.Get());
  TGdiBrush brush = DitherBrush();
  TSelectObject selected(dc, brush.Get());
  RECT box;
  GetClipBox(dc, &box);
  PatBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
}

}  // namespace dk
