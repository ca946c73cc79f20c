// Where the panels of a status bar go: which panels are dropped when the bar is too narrow, which
// grow into the spare width, and the rectangle of each. Free of window code.
#pragma once

#include <windows.h>

#include <vector>

namespace dk {

struct TPanelLayoutEntry {
  // Input.
  int ViewPriority = 100;    // 0: never shown; lower values are dropped first for room
  int StretchPriority = 0;   // higher values take the spare width first; 0 never grows
  int Size = 50;
  int MaxSize = 0;           // > 0: growth stops there
  // Output.
  int CurrentSize = 0;
  bool Visible = false;
  bool Last = false;         // ends exactly at the right end of the area
  RECT Rect{};               // empty when invisible
};

// Lays the entries out in area (the bar's client rectangle below its top line), left to right
// in list order.
void CalcPanelLayout(std::vector<TPanelLayoutEntry>& entries, const RECT& area);

}  // namespace dk
