// TNCalendar: a month calendar on the grid base with month and year selectors, weekday names,
// phase marks and a footer with the era, the calendar system and the Julian day at noon.
#pragma once

#include "classlib/comctrls.h"
#include "classlib/grids.h"
#include "classlib/stdctrls.h"
#include "ncalendar_calc.h"

namespace orvia {

class TNCalendar : public cl::TCustomGrid {
 public:
  explicit TNCalendar(cl::TComponent* owner);

  // The indexed accessor: 1 year, 2 month, 3 day (any other index reads -1 and writes nothing).
  int GetDatePart(int index) const { return date_.Get(index); }
  void SetDatePart(int index, int value);
  int Year() const { return GetDatePart(1); }
  int Month() const { return GetDatePart(2); }
  int Day() const { return GetDatePart(3); }
  void SetYear(int v) { SetDatePart(1, v); }
  void SetMonth(int v) { SetDatePart(2, v); }
  void SetDay(int v) { SetDatePart(3, v); }
  double JulianDay() const { return date_.JulianDay(); }
  void SetJulianDay(double jd);

  bool LocalTime() const { return localTime_; }
  void SetLocalTime(bool v);
  double LocalTimeBias() const { return bias_; }

  cl::TColor CellColor() const { return cellColor_; }
  cl::TColor MoonColor() const { return moonColor_; }
  cl::TColor HiColor() const { return hiColor_; }
  cl::TColor LoColor() const { return loColor_; }
  cl::TColor WDColor() const { return wdColor_; }
  cl::TColor TodayColor() const { return todayColor_; }
  cl::TColor DateColor() const { return dateColor_; }
  void SetCellColor(cl::TColor c);
  void SetMoonColor(cl::TColor c);
  void SetHiColor(cl::TColor c);
  void SetLoColor(cl::TColor c);
  void SetWDColor(cl::TColor c);
  void SetTodayColor(cl::TColor c);
  void SetDateColor(cl::TColor c);

  const ncal::TMonthCells& Cells() const { return cells_; }
  const ncal::TMonthPhases& Phases() const { return phases_; }
  // The colour a day cell is drawn in (index 0-41).
  cl::TColor CellTextColor(int index) const;

  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(cl::TWinControl* parent) override;

  // The child controls (made when the calendar gets its parent).
  cl::TPanel* HeaderPanel = nullptr;
  cl::TPanel* MonthLabel = nullptr;
  cl::TEdit* MonthEdit = nullptr;
  cl::TUpDown* MonthUpDown = nullptr;
  cl::TPanel* YearLabel = nullptr;
  cl::TEdit* YearEdit = nullptr;
  cl::TUpDown* YearUpDown = nullptr;
  cl::TSpeedButton* ScaleButton = nullptr;
  cl::TPanel* EraPanel = nullptr;
  cl::TPanel* SystemPanel = nullptr;
  cl::TPanel* JulianPanel = nullptr;

  static constexpr int kWidth = 232, kHeight = 276;

 protected:
  void DrawCell(int col, int row, const RECT& rect, cl::TGridDrawState state) override;
  bool CanSelect(int col, int row) override;
  void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, cl::TShiftState shift) override;
  void CreateWnd() override;

 private:
  void BuildChildren();
  // Cells, footer, labels, selectors, phase marks and selection after a change of date.
  void Refill();
  void RebuildPhases();
  void DayFromSelection();
  void SelectorChanged(cl::TUpDown* upDown, int index);
  void DrawPhaseMark(const RECT& cell, ncal::TPhaseKind kind);
  void SetColorValue(cl::TColor& field, cl::TColor value);

  ncal::TCalendarDate date_;
  ncal::TMonthCells cells_;
  ncal::TMonthPhases phases_;
  int phasesYear_ = 0, phasesMonth_ = 0;
  bool localTime_ = false, following_ = false;
  double bias_ = 0;
  cl::TColor cellColor_ = cl::clWindow, moonColor_ = static_cast<cl::TColor>(0xC0C0C0),
             hiColor_ = static_cast<cl::TColor>(255), loColor_ = cl::clInactiveBorder, wdColor_ = cl::clHighlight,
             todayColor_ = static_cast<cl::TColor>(0xFF0000), dateColor_ = cl::clWindowText;
};

}  // namespace orvia
