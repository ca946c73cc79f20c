#include "classlib/grids.h"

#include <algorithm>

namespace cl {

TCustomGrid::TCustomGrid(TComponent* owner) : TCustomControl(owner) {
  ControlStyle = csCaptureMouse | csOpaque | csDoubleClicks | csClickEvents;
  TabStop = true;
  width_ = 320;
  height_ = 120;
  SetColor(clWindow);
  colWidths_.assign(5, defaultColWidth_);
  rowHeights_.assign(5, defaultRowHeight_);
}

void TCustomGrid::CreateParams(TCreateParams& p) {
  TCustomControl::CreateParams(p);
  p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomGrid::SetColCount(int n) {
  n = std::max(1, n);
  colWidths_.resize(n, defaultColWidth_);
  col_ = std::min(col_, n - 1);
  Invalidate();
}

void TCustomGrid::SetRowCount(int n) {
  n = std::max(1, n);
  rowHeights_.resize(n, defaultRowHeight_);
  row_ = std::min(row_, n - 1);
  Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int w) {
  defaultColWidth_ = w;
  std::fill(colWidths_.begin(), colWidths_.end(), w);
  Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int h) {
  defaultRowHeight_ = h;
  std::fill(rowHeights_.begin(), rowHeights_.end(), h);
  Invalidate();
}

void TCustomGrid::SetColWidths(int col, int w) {
  if (col < 0 || col >= ColCount()) return;
  colWidths_[col] = w;
  Invalidate();
}

void TCustomGrid::SetRowHeights(int row, int h) {
  if (row < 0 || row >= RowCount()) return;
  rowHeights_[row] = h;
  Invalidate();
}

RECT TCustomGrid::CellRect(int col, int row) const {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return RECT{};
  int x = 0, y = 0;
  for (int c = 0; c < col; ++c) x += colWidths_[c] + GridLineWidth;
  for (int r = 0; r < row; ++r) y += rowHeights_[r] + GridLineWidth;
  return RECT{x, y, x + colWidths_[col], y + rowHeights_[row]};
}

bool TCustomGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = row = -1;
  int px = 0;
  for (int c = 0; c < ColCount(); ++c) {
    if (x >= px && x < px + colWidths_[c] + GridLineWidth) {
      col = c;
      break;
    }
    px += colWidths_[c] + GridLineWidth;
  }
  int py = 0;
  for (int r = 0; r < RowCount(); ++r) {
    if (y >= py && y < py + rowHeights_[r] + GridLineWidth) {
      row = r;
      break;
    }
    py += rowHeights_[r] + GridLineWidth;
  }
  return col >= 0 && row >= 0;
}

void TCustomGrid::InvalidateCell(int col, int row) {
  RECT r = CellRect(col, row);
  InflateRect(&r, GridLineWidth, GridLineWidth);
  InvalidateRect(r);
}

bool TCustomGrid::CanSelect(int col, int row) {
  bool can = col >= FixedCols && row >= FixedRows && col < ColCount() && row < RowCount();
  if (can && OnSelectCell) OnSelectCell(this, col, row, can);
  return can;
}

bool TCustomGrid::SelectCell(int col, int row) {
  if (!CanSelect(col, row)) return false;
  InvalidateCell(col_, row_);
  col_ = col;
  row_ = row;
  InvalidateCell(col_, row_);
  return true;
}

void TCustomGrid::DrawCell(int col, int row, const RECT& rect, TGridDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

void TCustomGrid::Paint() {
  TCanvas& c = Canvas();
  RECT client = ClientRect();
  c.Brush().SetColor(Color());
  c.FillRect(client);
  for (int row = 0; row < RowCount(); ++row) {
    for (int col = 0; col < ColCount(); ++col) {
      RECT r = CellRect(col, row);
      if (r.left >= client.right || r.top >= client.bottom) continue;
      bool fixed = col < FixedCols || row < FixedRows;
      TGridDrawState state = fixed ? static_cast<TGridDrawState>(gdFixed) : 0u;
      bool selected = !fixed && ((Options & goRowSelect) ? row == row_ : (col == col_ && row == row_));
      if (selected) state |= gdSelected | (Focused() ? static_cast<TGridDrawState>(gdFocused) : 0u);
      if (DefaultDrawing) {
        c.Brush().SetColor(fixed ? FixedColor : selected ? clHighlight : Color());
        c.Brush().SetStyle(TBrushStyle::bsSolid);
        c.FillRect(r);
      }
      c.Font().Assign(&Font());
      if (selected && DefaultDrawing) c.Font().SetColor(clHighlightText);
      DrawCell(col, row, r, state);
      // Grid lines right and below the cell.
      bool vert = fixed ? (Options & goFixedVertLine) : (Options & goVertLine);
      bool horz = fixed ? (Options & goFixedHorzLine) : (Options & goHorzLine);
      if (GridLineWidth > 0 && (vert || horz)) {
        c.Pen().SetColor(fixed ? clBlack : clSilver);
        c.Pen().SetWidth(1);
        if (vert) {
          c.MoveTo(r.right, r.top);
          c.LineTo(r.right, r.bottom + 1);
        }
        if (horz) {
          c.MoveTo(r.left, r.bottom);
          c.LineTo(r.right + 1, r.bottom);
        }
      }
    }
  }
}

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    int col, row;
    if (MouseToCell(x, y, col, row)) SelectCell(col, row);
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

bool TCustomGrid::WantsKey(WORD key) { return key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE; }

void TCustomGrid::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  int c = col_, r = row_;
  switch (key) {
    case VK_LEFT: --c; break;
    case VK_RIGHT: ++c; break;
    case VK_UP: --r; break;
    case VK_DOWN: ++r; break;
    case VK_HOME: c = FixedCols; break;
    case VK_END: c = ColCount() - 1; break;
    default: return;
  }
  SelectCell(c, r);
}

TStringGrid::TStringGrid(TComponent* owner) : TCustomGrid(owner) { Resize(); }

void TStringGrid::Resize() {
  cells_.resize(RowCount());
  for (auto& r : cells_) r.resize(ColCount());
}

void TStringGrid::SetColCount(int n) {
  TCustomGrid::SetColCount(n);
  Resize();
}

void TStringGrid::SetRowCount(int n) {
  TCustomGrid::SetRowCount(n);
  Resize();
}

std::string TStringGrid::Cells(int col, int row) const {
  if (row < 0 || row >= static_cast<int>(cells_.size()) || col < 0 || col >= static_cast<int>(cells_[row].size())) return {};
  return cells_[row][col];
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (row < 0 || row >= static_cast<int>(cells_.size()) || col < 0 || col >= static_cast<int>(cells_[row].size())) return;
  cells_[row][col] = text;
  InvalidateCell(col, row);
}

void TStringGrid::DrawCell(int col, int row, const RECT& rect, TGridDrawState state) {
  if (DefaultDrawing) {
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().TextRect(rect, rect.left + 2, rect.top + 2, Cells(col, row));
  }
  TCustomGrid::DrawCell(col, row, rect, state);
}

}  // namespace cl
