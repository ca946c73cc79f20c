// A digit strip for the read-out tests: 11 cells of 10 x 14, each with its own background
// colour (column 0 of a cell is never touched by the digit drawn in it).
#pragma once

#include <memory>

#include "classlib/graphics.h"

namespace digitstrip {

constexpr int kCellWidth = 10, kHeight = 14;

inline cl::TColor CellColor(int cell) { return cl::RGBColor(30 + cell * 20, 60 + cell * 10, 220 - cell * 15); }

inline std::unique_ptr<cl::TBitmap> Make() {
  auto b = std::make_unique<cl::TBitmap>();
  b->SetPixelFormat(cl::TPixelFormat::pf24bit);
  b->SetSize(11 * kCellWidth, kHeight);
  cl::TCanvas& c = b->Canvas();
  c.Font().SetName("Tahoma");
  c.Font().SetHeight(-11);
  c.Font().SetColor(cl::clWhite);
  for (int i = 0; i < 11; ++i) {
    RECT r{i * kCellWidth, 0, (i + 1) * kCellWidth, kHeight};
    c.Brush().SetColor(CellColor(i));
    c.FillRect(r);
    RECT t{r.left + 2, r.top, r.right, r.bottom};
    c.Brush().SetStyle(cl::TBrushStyle::bsClear);
    c.DrawText(i == 10 ? "-" : std::string(1, char('0' + i)), t, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    c.Brush().SetStyle(cl::TBrushStyle::bsSolid);
  }
  b->Dormant();
  return b;
}

}  // namespace digitstrip
