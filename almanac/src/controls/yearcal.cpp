#include "yearcal.h"

#include <windows.h>

#include <string>

#include "settings/localenames.h"

namespace orvia {

TDRYearCal::TDRYearCal(cl::TComponent* owner) : cl::TGraphicControl(owner) {
  ControlStyle |= cl::csFramed | cl::csOpaque;
  width_ = 100;
  height_ = 100;
  SetColor(cl::clWindow);
  LoadLocaleMonthNames();
  LoadLocaleShortDayNames();
  Recompute();
}

void TDRYearCal::Recompute() {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, Font().Handle());
  SIZE s{};
  GetTextExtentPoint32A(screen, "0", 1, &s);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  layout_ = yearcal::Compute(gaps_, s.cx, s.cy);
  SetBounds(Left(), Top(), 0, 0);
  Invalidate();
}

void TDRYearCal::SetBounds(int left, int top, int width, int height) {
  if (layout_.Width > 0) {
    width = layout_.Width;
    height = layout_.Height;
  }
  cl::TGraphicControl::SetBounds(left, top, width, height);
}

void TDRYearCal::FontChanged() {
  cl::TGraphicControl::FontChanged();
  Recompute();
}

void TDRYearCal::ParentFontChanged() {
  cl::TGraphicControl::ParentFontChanged();
  Recompute();
}

void TDRYearCal::SetParent(cl::TWinControl* parent) {
  cl::TGraphicControl::SetParent(parent);
  Recompute();
}

void TDRYearCal::SetYear(int v) {
  if (v < 100) v += 1900;
  if (v == year_) return;
  year_ = v;
  Invalidate();
}

void TDRYearCal::SetNumColumns(int v) {
  if (v == gaps_.NumColumns || !yearcal::ValidColumnCount(v)) return;
  gaps_.NumColumns = v;
  Recompute();
}

void TDRYearCal::SetVertDayGap(int v) {
  if (v == gaps_.VertDayGap || v < 0 || v > 50) return;
  gaps_.VertDayGap = v;
  Recompute();
}

void TDRYearCal::SetHorzDayGap(int v) {
  if (v == gaps_.HorzDayGap || v < 1 || v > 255) return;
  gaps_.HorzDayGap = v;
  Recompute();
}

void TDRYearCal::SetVertMonthGap(int v) {
  if (v == gaps_.VertMonthGap || v < 2 || v > 255) return;
  gaps_.VertMonthGap = v;
  Recompute();
}

void TDRYearCal::SetHorzMonthGap(int v) {
  if (v == gaps_.HorzMonthGap || v < 2 || v > 255) return;
  gaps_.HorzMonthGap = v;
  Recompute();
}

void TDRYearCal::SetLines(bool v) {
  if (v == lines_) return;
  lines_ = v;
  Invalidate();
}

void TDRYearCal::SetCtl3D(bool v) {
  if (v == ctl3D_) return;
  ctl3D_ = v;
  Invalidate();
}

void TDRYearCal::SetBorder(TDRBorder v) {
  if (v == border_) return;
  border_ = v;
  Invalidate();
}

void TDRYearCal::SetDisplayYear(bool v) {
  if (v == displayYear_) return;
  displayYear_ = v;
  Invalidate();
}

void TDRYearCal::SetColors(const std::function<void(TDRYearCal&)>& change) {
  change(*this);
  Invalidate();
}

void TDRYearCal::Paint() {
  if (layout_.CharHeight == 0) Recompute();
  cl::TCanvas& c = Canvas();
  c.Font().Assign(&Font());
  SYSTEMTIME today;
  GetLocalTime(&today);
  RECT client{0, 0, Width(), Height()};
  c.Brush().SetStyle(cl::TBrushStyle::bsSolid);
  c.Brush().SetColor(Color());
  c.FillRect(client);
  RECT edge = client;
  switch (border_) {
    case TDRBorder::boSingle:
      c.Brush().SetColor(cl::clWindowFrame);
      c.FrameRect(edge);
      break;
    case TDRBorder::boRaised: c.Frame3D(edge, cl::clBtnHighlight, cl::clBtnShadow, 1); break;
    case TDRBorder::boLowered: c.Frame3D(edge, cl::clBtnShadow, cl::clBtnHighlight, 1); break;
    case TDRBorder::boNone: break;
  }
  if (lines_) {
    if (ctl3D_ && border_ != TDRBorder::boSingle) {
      bool raised = border_ == TDRBorder::boRaised;
      for (int m = 1; m <= 12; ++m) {
        yearcal::TBox b = yearcal::MonthFrame(layout_, m);
        RECT r{b.Left, b.Top, b.Right, b.Bottom};
        c.Frame3D(r, raised ? cl::clBtnHighlight : cl::clBtnShadow, raised ? cl::clBtnShadow : cl::clBtnHighlight, 1);
      }
      if (border_ == TDRBorder::boNone) {
        c.Brush().SetColor(Color());
        c.FrameRect(client);
      }
    } else {
      c.Pen().SetColor(LineColor);
      c.Pen().SetStyle(cl::TPenStyle::psSolid);
      for (int k = 1; k < gaps_.NumColumns; ++k) {
        int x = k * layout_.BlockWidth + layout_.X0 - layout_.FrameInsetX();
        c.MoveTo(x, 1);
        c.LineTo(x, Height() - 1);
      }
      for (int k = 1; k < layout_.Rows; ++k) {
        int y = k * layout_.BlockHeight + layout_.Y0 - layout_.FrameInsetY() - 1;
        c.MoveTo(1, y);
        c.LineTo(Width() - 1, y);
      }
    }
  }
  c.Brush().SetStyle(cl::TBrushStyle::bsClear);
  for (int m = 1; m <= 12; ++m) DrawMonth(m, today.wYear, today.wMonth, today.wDay);
}

void TDRYearCal::DrawMonth(int month, int todayYear, int todayMonth, int todayDay) {
  cl::TCanvas& c = Canvas();
  yearcal::TPoint o = yearcal::MonthOrigin(layout_, month);
  const int cw = layout_.CharWidth, tw = yearcal::TitleWidth(layout_);
  const std::string& name = LocaleMonthNames[month - 1];
  c.Font().SetColor(MonthColor);
  if (displayYear_) {
    std::string y = std::to_string(year_);
    c.TextOut(o.X + tw - c.TextWidth(y), o.Y, y);
    c.TextOut(o.X, o.Y, name);
  } else {
    c.TextOut(o.X + (tw - c.TextWidth(name)) / 2, o.Y, name);
  }
  c.Font().SetColor(WeekColor);
  for (int d = 0; d < 7; ++d)
    c.TextOut(o.X + cw + d * layout_.DayStep(), o.Y + layout_.LineStep(), LocaleShortDayNames[d].substr(0, 1));
  const int first = yearcal::FirstWeekday(year_, month);
  for (int day = 1; day <= yearcal::MonthLength(year_, month); ++day) {
    int column = (first - 1 + day - 1) % 7;
    cl::TColor color = Font().Color();
    if (year_ == todayYear && month == todayMonth && day == todayDay) color = CurDayColor;
    else if (column == 0) color = SundayColor;
    else if (column == 6) color = SaturdayColor;
    c.Font().SetColor(color);
    yearcal::TPoint p = yearcal::DayNumberRightTop(layout_, year_, month, day);
    c.TextOut(p.X - 2 * cw + (day < 10 ? cw : 0), p.Y, std::to_string(day));
  }
}

void TDRYearCal::ToggleMark() {
  if (!Parent() || !Parent()->HandleAllocated()) return;
  yearcal::TBox b = yearcal::PressedMark(layout_, selected_.Year, selected_.Month, selected_.Day);
  HDC dc = GetDC(Parent()->Handle());
  if (!dc) return;
  int rop = SetROP2(dc, R2_NOT);
  HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, Left() + b.Left, Top() + b.Top, Left() + b.Right, Top() + b.Bottom);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  SetROP2(dc, rop);
  ReleaseDC(Parent()->Handle(), dc);
}

void TDRYearCal::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
  cl::TGraphicControl::MouseDown(button, shift, x, y);
  if (!WantsMouse()) return;
  selected_ = DateAt(x, y);
  if (button == cl::TMouseButton::mbLeft) ToggleMark();
  if (OnMouseDown) OnMouseDown(this, button, selected_, x, y, shift);
}

void TDRYearCal::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
  cl::TGraphicControl::MouseUp(button, shift, x, y);
  if (WantsMouse() && button == cl::TMouseButton::mbLeft) ToggleMark();
  if (OnMouseUp) OnMouseUp(this, button, selected_, x, y, shift);
}

void TDRYearCal::Click() {
  cl::TGraphicControl::Click();
  if (OnClick) OnClick(this, selected_);
}

void TDRYearCal::DblClick() {
  cl::TGraphicControl::DblClick();
  if (OnDblClick) OnDblClick(this, selected_);
}

}  // namespace orvia
