// An owner-drawn grid window (the base of string grids and calendars) and the string grid.
#pragma once

#include <vector>

#include "classlib/controls.h"

namespace cl {

enum : unsigned {
  goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4, goHorzLine = 8, goRangeSelect = 16,
  goDrawFocusSelected = 32, goRowSelect = 64, goThumbTracking = 128,
};
using TGridOptions = unsigned;
enum : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

struct TGridRect {
  int Left, Top, Right, Bottom;
};

using TDrawCellEvent = std::function<void(TObject* sender, int col, int row, RECT rect, TGridDrawState state)>;
using TSelectCellEvent = std::function<void(TObject* sender, int col, int row, bool& canSelect)>;

class TCustomGrid : public TCustomControl {
 public:
  explicit TCustomGrid(TComponent* owner);
  int ColCount() const { return static_cast<int>(colWidths_.size()); }
  int RowCount() const { return static_cast<int>(rowHeights_.size()); }
  virtual void SetColCount(int n);
  virtual void SetRowCount(int n);
  int FixedCols = 1, FixedRows = 1;
  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int w);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int h);
  int ColWidths(int col) const { return colWidths_.at(col); }
  void SetColWidths(int col, int w);
  int RowHeights(int row) const { return rowHeights_.at(row); }
  void SetRowHeights(int row, int h);
  int GridLineWidth = 1;
  TGridOptions Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
  bool DefaultDrawing = true;
  TColor FixedColor = clBtnFace;
  int Col() const { return col_; }
  int Row() const { return row_; }
  // Moves the selection; OnSelectCell may refuse.
  bool SelectCell(int col, int row);
  TGridRect Selection() const { return TGridRect{col_, row_, col_, row_}; }
  // Cell rectangle in client coordinates (empty when out of range).
  RECT CellRect(int col, int row) const;
  // The cell at a client point; false outside the cells.
  bool MouseToCell(int x, int y, int& col, int& row) const;
  void InvalidateCell(int col, int row);
  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TCanvas& Canvas() { return TCustomControl::Canvas(); }

 protected:
  void CreateParams(TCreateParams& p) override;
  void Paint() override;
  virtual void DrawCell(int col, int row, const RECT& rect, TGridDrawState state);
  virtual bool CanSelect(int col, int row);
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  bool WantsKey(WORD key) override;

 private:
  std::vector<int> colWidths_, rowHeights_;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  int col_ = 1, row_ = 1;
};

class TStringGrid : public TCustomGrid {
 public:
  explicit TStringGrid(TComponent* owner);
  void SetColCount(int n) override;
  void SetRowCount(int n) override;
  // Empty for cells out of range.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);

 protected:
  void DrawCell(int col, int row, const RECT& rect, TGridDrawState state) override;

 private:
  void Resize();
  std::vector<std::vector<std::string>> cells_;  // [row][col]
};

}  // namespace cl
