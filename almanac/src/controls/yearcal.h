// TDRYearCal: a windowless control that draws the twelve months of a year in 1, 2, 3, 4 or 6
// columns, sizes itself to its font and gaps, marks today and turns a click into a date.
#pragma once

#include <functional>

#include "classlib/controls.h"
#include "yearcal_layout.h"

namespace orvia {

enum class TDRBorder { boNone, boSingle, boRaised, boLowered };

using TMyMouseEvent = std::function<void(cl::TObject* sender, cl::TMouseButton button, yearcal::TYmd date, int x,
                                         int y, cl::TShiftState shift)>;
using TMyNotifyEvent = std::function<void(cl::TObject* sender, yearcal::TYmd date)>;

class TDRYearCal : public cl::TGraphicControl {
 public:
  explicit TDRYearCal(cl::TComponent* owner);

  int Year() const { return year_; }
  void SetYear(int v);  // below 100: 1900 is added
  int NumColumns() const { return gaps_.NumColumns; }
  void SetNumColumns(int v);  // 1, 2, 3, 4 or 6
  int VertDayGap() const { return gaps_.VertDayGap; }
  void SetVertDayGap(int v);  // at most 50
  int HorzDayGap() const { return gaps_.HorzDayGap; }
  void SetHorzDayGap(int v);  // at least 1
  int VertMonthGap() const { return gaps_.VertMonthGap; }
  void SetVertMonthGap(int v);  // at least 2
  int HorzMonthGap() const { return gaps_.HorzMonthGap; }
  void SetHorzMonthGap(int v);  // at least 2
  bool Lines() const { return lines_; }
  void SetLines(bool v);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v);
  TDRBorder Border() const { return border_; }
  void SetBorder(TDRBorder v);
  bool DisplayYear() const { return displayYear_; }
  void SetDisplayYear(bool v);
  cl::TColor MonthColor = static_cast<cl::TColor>(0x800000);
  cl::TColor WeekColor = static_cast<cl::TColor>(128);
  cl::TColor SundayColor = static_cast<cl::TColor>(255);
  cl::TColor SaturdayColor = static_cast<cl::TColor>(0);
  cl::TColor LineColor = static_cast<cl::TColor>(0);
  cl::TColor CurDayColor = static_cast<cl::TColor>(0xFF0000);
  // Colour changes after creation: store, then repaint.
  void SetColors(const std::function<void(TDRYearCal&)>& change);

  // These hide the control's plain mouse events: they carry the selected date.
  TMyMouseEvent OnMouseDown, OnMouseUp;
  TMyNotifyEvent OnClick, OnDblClick;

  const yearcal::TLayout& Layout() const { return layout_; }
  yearcal::TYmd SelectedDate() const { return selected_; }
  // The date under a point of the control.
  yearcal::TYmd DateAt(int x, int y) const { return yearcal::HitTest(layout_, year_, x, y); }

  void Click() override;
  void DblClick() override;
  void FontChanged() override;
  void ParentFontChanged() override;
  void SetParent(cl::TWinControl* parent) override;
  // The size follows the font and the gaps; only the position can be set.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Paint() override;
  void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
  void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;

 private:
  // Character size of the font, the layout and the control's size.
  void Recompute();
  void DrawMonth(int month, int todayYear, int todayMonth, int todayDay);
  void ToggleMark();
  bool WantsMouse() const { return OnMouseDown || OnClick || OnDblClick; }
  int year_ = 1997;
  yearcal::TGaps gaps_;
  yearcal::TLayout layout_;
  bool lines_ = true, ctl3D_ = true, displayYear_ = false;
  TDRBorder border_ = TDRBorder::boLowered;
  yearcal::TYmd selected_{1997, 1, 1};
};

}  // namespace orvia
