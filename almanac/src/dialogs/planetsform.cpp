#include "planetsform.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "drawing/canvasdraw.h"
#include "library/kevrant_api.h"

namespace orvia {

bool IsPlanetGroupHeader(std::string_view line) {
  return line.find("Stars") != std::string_view::npos || line.find("Seen") != std::string_view::npos;
}

unsigned PlanetLineBackground(std::string_view line) {
  return IsPlanetGroupHeader(line) ? RGB(255, 246, 182) : RGB(255, 182, 192);
}

std::vector<std::string> LibraryPlanetLines() {
  static TPlanetLines lines;  // large; filled by the library
  std::memset(&lines, 0, sizeof lines);
  int32_t count = 0;
  Kevrant->GetPlanetData(&lines, &count);
  const int n = std::clamp<int32_t>(count, 0, 25);
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.emplace_back(lines.Lines[i].Text, strnlen(lines.Lines[i].Text, KEV_VARTEXT_SIZE));
  return out;
}

TPlanetsForm::TPlanetsForm(cl::TComponent* owner, const std::vector<std::string>& lines)
    : cl::TForm(owner), lines_(lines) {}

void TPlanetsForm::ReadFormData() {
  SetName("PlanetsForm");
  SetCaption("Morning & Evening Stars (Planets).");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  BorderIcons = cl::biSystemMenu;
  Position = cl::TPosition::poOwnerFormCenter;
  SetClientSize(440, 400);
  PlanetGrid = new cl::TStringGrid(this);
  PlanetGrid->SetName("PlanetGrid");
  PlanetGrid->SetBounds(12, 12, 416, 336);
  PlanetGrid->FixedCols = 0;
  PlanetGrid->FixedRows = 0;
  PlanetGrid->DefaultDrawing = false;
  PlanetGrid->Options = 0;
  PlanetGrid->SetDefaultRowHeight(20);
  PlanetGrid->SetColCount(1);
  PlanetGrid->SetDefaultColWidth(394);
  PlanetGrid->SetColWidths(0, 394);
  PlanetGrid->SetParent(this);
  PlanetGrid->OnDrawCell = [this](cl::TObject*, int, int row, RECT rect, cl::TGridDrawState) { DrawCell(row, rect); };
  OkBtn = new cl::TButton(this);
  OkBtn->SetName("OkBtn");
  OkBtn->SetBounds(180, 360, 80, 26);
  OkBtn->SetCaption("Ok");
  OkBtn->ModalResult = cl::mrOk;
  OkBtn->SetDefault(true);
  OkBtn->Cancel = true;
  OkBtn->SetParent(this);
  OnCreate = [this](cl::TObject*) {
    PlanetGrid->SetRowCount(static_cast<int>(lines_.size()));
    for (size_t i = 0; i < lines_.size(); ++i) PlanetGrid->SetCells(0, static_cast<int>(i), lines_[i]);
  };
  OnPaint = [this](cl::TObject*) {
    RECT r = ClientRect();
    PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
  };
}

void TPlanetsForm::DrawCell(int row, RECT rect) {
  cl::TCanvas& cv = PlanetGrid->Canvas();
  const std::string text = PlanetGrid->Cells(0, row);
  const cl::TColor back = static_cast<cl::TColor>(PlanetLineBackground(text));
  cv.Font().SetStyle(IsPlanetGroupHeader(text) ? cl::fsBold : 0);
  cv.Font().SetColor(cl::clBlack);
  cv.Brush().SetStyle(cl::TBrushStyle::bsSolid);
  cv.Brush().SetColor(back);
  cv.FillRect(rect);
  cv.TextRect(rect, rect.left + 2, rect.top + 2, text);
  cv.Pen().SetColor(back);
  cv.Brush().SetStyle(cl::TBrushStyle::bsClear);
  cv.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
  cv.Brush().SetStyle(cl::TBrushStyle::bsSolid);
}

void RunPlanetsDialog(cl::TComponent* owner, const std::vector<std::string>& lines) {
  auto form = cl::TCustomForm::Make<TPlanetsForm>(owner, lines);
  form->ShowModal();
}

}  // namespace orvia
