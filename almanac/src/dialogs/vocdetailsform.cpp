#include "vocdetailsform.h"

#include "dialogs/dialogframe.h"

namespace orvia {

TVOCDetailsForm::TVOCDetailsForm(cl::TComponent* owner, TVocDetailsInput input)
    : cl::TForm(owner), input_(std::move(input)) {}

void TVOCDetailsForm::ReadFormData() {
  SetUpDialogForm(*this, "VOCDetailsForm", "Moon Void of Course Table Details", 560, 262);
  VOCDGrid = new cl::TStringGrid(this);
  VOCDGrid->SetName("VOCDGrid");
  VOCDGrid->SetParent(this);
  VOCDGrid->SetBounds(10, 10, 540, 206);
  VOCDGrid->FixedCols = 0;
  VOCDGrid->FixedRows = 0;
  VOCDGrid->SetColCount(2);
  VOCDGrid->SetRowCount(7);
  VOCDGrid->DefaultDrawing = false;
  VOCDGrid->GridLineWidth = 0;
  VOCDGrid->Options = 0;
  VOCDGrid->SetColor(cl::clWhite);
  VOCDGrid->OnDrawCell = [this](cl::TObject* s, int c, int r, RECT rect, cl::TGridDrawState st) {
    VOCDGridDrawCell(s, c, r, rect, st);
  };
  OkBtn = AddDialogButton(*this, "OkBtn", "Ok", 470, 226, 80, cl::mrOk);
  OkBtn->SetDefault(true);
  OkBtn->Cancel = true;
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
}

void TVOCDetailsForm::FormCreate(cl::TObject*) {
  VOCDGrid->SetColWidths(0, 210);
  VOCDGrid->SetColWidths(1, VOCDGrid->Width() - 210);
  int rowHeight = VOCDGrid->ClientHeight() / 7;
  for (int r = 0; r < 7; ++r) VOCDGrid->SetRowHeights(r, rowHeight);
  auto values = VocDetailValues(input_);
  for (int r = 0; r < 7; ++r) {
    VOCDGrid->SetCells(0, r, kVocDetailLabels[r]);
    VOCDGrid->SetCells(1, r, values[r]);
  }
}

void TVOCDetailsForm::VOCDGridDrawCell(cl::TObject*, int col, int row, RECT rect, cl::TGridDrawState) {
  cl::TCanvas& c = VOCDGrid->Canvas();
  cl::TColor back = row % 2 ? cl::clWhite : static_cast<cl::TColor>(0xD6FAE1);  // RGB 225, 250, 214
  c.Brush().SetStyle(cl::TBrushStyle::bsSolid);
  c.Brush().SetColor(back);
  c.Font().SetColor(col == 0 ? cl::clBlack : static_cast<cl::TColor>(0x008000));
  c.TextRect(rect, rect.left + 2, rect.top + 2, VOCDGrid->Cells(col, row));
  c.FrameRect(rect);
}

}  // namespace orvia
