// Small routines the item tree, views, popups, docks and toolbars share: object lists and the sort,
// message pumping, printing a window, caption texts, downward text, system settings, monitors,
// mouse-leave tracking and the half-tone drag frame.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/winhandles.h"

namespace cl {
class TWinControl;
}

namespace dk {

// ---- Lists ----------------------------------------------------------------------------------

// An object list made on first use and freed again when it becomes empty.
template <class T>
using TObjectList = std::unique_ptr<std::vector<T*>>;

// Appends object unless it is listed already; makes the list first. True when it was added.
template <class T>
bool AddUnique(TObjectList<T>& list, T* object) {
  if (!list) list = std::make_unique<std::vector<T*>>();
  if (std::find(list->begin(), list->end(), object) != list->end()) return false;
  list->push_back(object);
  return true;
}

template <class T>
bool AddUniqueToFront(TObjectList<T>& list, T* object) {
  if (!list) list = std::make_unique<std::vector<T*>>();
  if (std::find(list->begin(), list->end(), object) != list->end()) return false;
  list->insert(list->begin(), object);
  return true;
}

// Removes object; an emptied list is freed. No list: nothing happens.
template <class T>
void RemoveAndFreeEmpty(TObjectList<T>& list, T* object) {
  if (!list) return;
  list->erase(std::remove(list->begin(), list->end(), object), list->end());
  if (list->empty()) list.reset();
}

// Sorts in place with compare(a, b) < 0, 0, > 0. This quicksort, not a library sort: callers rely
// on where it leaves equal keys (the middle item is the pivot, both ends step after an exchange).
template <class T, class Compare>
void SortList(std::vector<T>& list, Compare compare) {
  if (list.size() < 2) return;
  std::function<void(int, int)> sort = [&](int low, int high) {
    int i;
    do {
      i = low;
      int j = high;
      T pivot = list[(low + high) / 2];
      do {
        while (compare(list[i], pivot) < 0) ++i;
        while (compare(list[j], pivot) > 0) --j;
        if (i <= j) {
          std::swap(list[i], list[j]);
          ++i;
          --j;
        }
      } while (i <= j);
      if (low < j) sort(low, j);
      low = i;
    } while (i < high);
  };
  sort(0, static_cast<int>(list.size()) - 1);
}

// ---- Messages -------------------------------------------------------------------------------

// Dispatches every waiting paint message of this thread; a quit message met is posted again.
void PumpPaintMessages();
// Removes every waiting message in first..last; a quit message met is posted again and ends it.
void DiscardMessages(UINT first, UINT last);

// Draws wnd into dc as the print message asks (flags PRF_*), for a window whose class does not
// answer it: paintNonClient draws the frame, the window's print-client answer the client area,
// visible children and owned windows get the print message. Returns the message's result, 1.
LRESULT PrintWindowEmulation(HWND wnd, UINT flags, const std::function<void(HDC)>& paintNonClient, HDC dc);
// Runs the control's paint handler into dc (a paint message with the DC), restoring the DC.
void PaintControlTo(cl::TWinControl& control, HDC dc);
// Clips dc (a window DC) to region, a non-client paint message's region (0 and 1: the whole window).
void SelectNonClientRegion(HWND wnd, HDC dc, HRGN region);

// ---- Caption texts --------------------------------------------------------------------------

// Whether a byte starts a double-byte character (the ANSI code page's rule by default).
using TLeadByte = bool (*)(unsigned char c);
bool AnsiLeadByte(unsigned char c);

// Removes each '&' and keeps the character after it ("&&" gives "&").
std::string RemoveAccelMarks(std::string_view text, TLeadByte lead = AnsiLeadByte);
std::string DoubleAmpersands(std::string_view text, TLeadByte lead = AnsiLeadByte);
// Removes one trailing ':' or, failing that, a trailing "..." (single-byte characters only).
std::string TrimCaptionTail(std::string_view text, TLeadByte lead = AnsiLeadByte);
// The character after the last single '&'; 0 when none. A '&' at the very end stops the search.
char LastAccelChar(std::string_view text, TLeadByte lead = AnsiLeadByte);

int TextHeightOf(HDC dc);
int TextWidthOf(HDC dc, std::string_view text, bool stripAccelMarks);
// The DC's font turned to run downwards (a TrueType face; the vertical "@" face where it exists).
TGdiFont CreateVerticalFont(HDC dc);
// Format flags of DrawDownwardText (those of DrawText).
enum : UINT { dtCentre = 0x1, dtNoClip = 0x100, dtNoPrefix = 0x800, dtEndEllipsis = 0x8000, dtHidePrefix = 0x100000 };
void DrawDownwardText(HDC dc, std::string_view text, const RECT& rect, UINT format);

// What DrawDownwardText draws: the text after accelerator and ellipsis handling and the index of
// the underlined character (-1 none). extent measures a text's length along the line.
struct TDownwardText {
  std::string Text;
  int AccelIndex = -1;
};
TDownwardText PrepareDownwardText(std::string_view text, int height, UINT format,
                                  const std::function<int(std::string_view)>& extent,
                                  TLeadByte lead = AnsiLeadByte);

// ---- System settings ------------------------------------------------------------------------

// Milliseconds before a submenu opens.
int SubmenuDelay();
// The registry's answer for SubmenuDelay, read on first use and kept (tests forget it).
int RegistryMenuShowDelay();
void ForgetRegistryMenuShowDelay();
// What a read of "MenuShowDelay" means: status, type and the text read (terminated).
int MenuShowDelayFrom(LONG status, DWORD type, const char* text);

bool FlatMenusOn();
bool ShowKeyboardCues();
bool IsXpOrLater();
// Whether the sound scheme has a sound for the event ("MenuCommand", "MenuPopup").
bool SoundSchemeHas(const char* eventName);
// The ANSI code page of the active keyboard layout's locale; 0 when unknown.
UINT KeyboardCodePage();
// A code page text as read (at most 16 characters): its value, 0 when not a number.
UINT CodePageFrom(const char* text);
bool AppHasActiveWindow();

// ---- Geometry -------------------------------------------------------------------------------

RECT WorkAreaOrScreen(bool workArea);
bool SeveralMonitors();
// Binds the monitor functions of user32 on first use; true when the three needed are there.
bool MonitorFunctionsBound();
void ForgetMonitorFunctions();
RECT MonitorRectFromRect(const RECT& rect, bool workArea);
RECT MonitorRectFromPoint(POINT point, bool workArea);

constexpr bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
// a / b rounded away from zero when there is a remainder.
constexpr int DivideAwayFromZero(int a, int b) {
  int q = a / b;
  if (a % b != 0) q += (a < 0) == (b < 0) ? 1 : -1;
  return q;
}
constexpr int MinOf(int a, int b) { return a < b ? a : b; }

// ---- Mouse tracking and drag frame ----------------------------------------------------------

// Asks for a leave (or hover) message for wnd; false when the system has no tracking function.
bool TrackMouseLeave(HWND wnd, DWORD flags);
void ForgetMouseTracking();

// The 8 x 8 half-tone brush (rows 0x5555 and 0xAAAA).
TGdiBrush DitherBrush();
// Inverts the frame band of newRect (frame newSize thick) and of oldRect with the half-tone
// brush, each place once; either rect may be nullptr.
void DrawDragFrame(HDC dc, const RECT* newRect, const RECT* oldRect, SIZE newSize, SIZE oldSize);

}  // namespace dk
