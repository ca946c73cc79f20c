#include "ncalendar.h"

#include <windows.h>

#include <algorithm>

#include "settings/localenames.h"
#include "ncalendar_win.h"

namespace orvia {

namespace {

cl::TPanel* MakePanel(TNCalendar* owner, const char* name, int l, int t, int w, int h) {
  auto* p = new cl::TPanel(owner);
  p->SetName(name);
  p->SetParent(owner);
  p->SetBounds(l, t, w, h);
  p->SetBevelOuter(cl::TBevelCut::bvNone);
  return p;
}

double TodayAtNoon() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return ncal::EncodeJulianDay(st.wYear, st.wMonth, st.wDay, 12);
}

}  // namespace

TNCalendar::TNCalendar(cl::TComponent* owner) : cl::TCustomGrid(owner), date_(TodayAtNoon()) {
  SetParentColor(false);
  SetParentFont(true);
  SetShowHint(true);
  FixedCols = 0;
  FixedRows = 2;
  SetColCount(7);
  SetRowCount(8);
  SetDefaultColWidth(32);
  SetDefaultRowHeight(32);
  SetRowHeights(0, 24);
  Options = cl::goFixedHorzLine | cl::goVertLine | cl::goHorzLine;
  width_ = kWidth;
  height_ = kHeight;
  SetColor(cellColor_);
  Font().SetName("Georgia");
  Font().SetStyle(cl::fsBold | cl::fsItalic);
  LoadLocaleMonthNames();
  LoadLocaleShortDayNames();
  bias_ = ncal::LocalTimeBias();
  Refill();
}

// The child controls need a parent chain that reaches a form: they are made once the calendar has
// its parent.
void TNCalendar::SetParent(cl::TWinControl* parent) {
  cl::TCustomGrid::SetParent(parent);
  if (parent && !HeaderPanel) {
    BuildChildren();
    Refill();
  }
}

void TNCalendar::BuildChildren() {
  HeaderPanel = MakePanel(this, "TSPanel", 0, 0, 192, 24);
  HeaderPanel->SetColor(cl::clBtnFace);
  HeaderPanel->SetParentFont(false);
  HeaderPanel->Font().SetName("Tahoma");
  HeaderPanel->Font().SetColor(cl::cl3DDkShadow);
  HeaderPanel->SendToBack();

  auto label = [this](const char* name, int l, int w, const char* hint) {
    cl::TPanel* p = MakePanel(this, name, l, 5, w, 19);
    p->SetColor(cl::clBtnFace);
    p->SetParentFont(false);
    p->Font().SetName("Tahoma");
    p->Font().SetStyle(cl::fsBold);
    p->Font().SetColor(dateColor_);
    p->SetHint(hint);
    return p;
  };
  auto buddy = [this](const char* name, int l) {
    auto* e = new cl::TEdit(this);
    e->SetName(name);
    e->SetParent(this);
    e->SetBounds(l, 3, 0, 19);
    e->SetReadOnly(true);
    e->SetVisible(false);
    return e;
  };
  auto upDown = [this](const char* name, cl::TEdit* edit, int l, int min, int max, int pos, const char* hint, int tab) {
    auto* u = new cl::TUpDown(this);
    u->SetName(name);
    u->SetBounds(l, 3, 16, 19);
    u->Min = min;
    u->Max = max;
    u->SetPosition(pos);
    u->ArrowKeys = false;
    u->AlignButton = cl::TUDAlignButton::udRight;
    u->SetHint(hint);
    u->TabOrder = tab;
    u->SetAssociate(edit);
    u->SetParent(this);
    return u;
  };
  MonthLabel = label("TMonth", 10, 68, "Month");
  MonthEdit = buddy("TNMonth", 94);
  MonthUpDown = upDown("TMUpDn", MonthEdit, 116, 1, 12, 1, "\xB1Months", 1);
  YearLabel = label("TYear", 140, 36, "Year");
  YearEdit = buddy("TNYear", 190);
  YearUpDown = upDown("TYUpDn", YearEdit, 200, 1800, 9999, 2000, "\xB1Years", 2);
  YearUpDown->Thousands = false;
  MonthEdit->OnChange = [this](cl::TObject*) { SelectorChanged(MonthUpDown, 2); };
  YearEdit->OnChange = [this](cl::TObject*) { SelectorChanged(YearUpDown, 1); };

  ScaleButton = new cl::TSpeedButton(this);
  ScaleButton->SetName("TScale");
  ScaleButton->SetParent(this);
  ScaleButton->SetBounds(200, 3, 27, 19);
  ScaleButton->SetCaption("\xB1" "1");
  ScaleButton->SetHint("\xB1Years Increment");
  ScaleButton->SetColor(cl::clBtnFace);
  ScaleButton->SetParentFont(false);
  ScaleButton->Font().SetName("Tahoma");
  ScaleButton->Font().SetColor(cl::cl3DDkShadow);
  ScaleButton->BringToFront();
  ScaleButton->OnClick = [this](cl::TObject*) {
    YearUpDown->SetIncrement(YearUpDown->Increment == 1 ? 10 : 1);
    ScaleButton->SetCaption("\xB1" + std::to_string(YearUpDown->Increment));
  };

  auto footer = [this](const char* name, int l, int w, const char* text) {
    cl::TPanel* p = MakePanel(this, name, l, 256, w, 18);
    p->Alignment = cl::TAlignment::taCenter;
    p->SetCaption(text);
    p->SetParentFont(false);
    p->Font().SetName("Tahoma");
    p->Font().SetStyle(0);
    return p;
  };
  EraPanel = footer("EraPanel", 0, 76, "Era");
  SystemPanel = footer("SystemPanel", 76, 76, "Calendrical System");
  JulianPanel = footer("JulianPanel", 152, 78, "Julian Day at Noon");
}

void TNCalendar::CreateWnd() {
  cl::TCustomGrid::CreateWnd();
  // The header strip's window lies behind the selectors' windows.
  if (HeaderPanel) HeaderPanel->SendToBack();
}

void TNCalendar::SetBounds(int left, int top, int, int) { cl::TCustomGrid::SetBounds(left, top, kWidth, kHeight); }

void TNCalendar::SetDatePart(int index, int value) {
  if (date_.Set(index, value) == ncal::TDateChange::None) return;
  Refill();
}

void TNCalendar::SetJulianDay(double jd) {
  if (!date_.SetJulianDay(jd)) return;
  Refill();
}

void TNCalendar::SetLocalTime(bool v) {
  if (v == localTime_) return;
  localTime_ = v;
  RebuildPhases();
  Invalidate();
}

void TNCalendar::RebuildPhases() {
  ncal::TCalDateTime d = ncal::DecodeJulianDay(JulianDay());
  bias_ = ncal::LocalTimeBias();
  phases_ = ncal::MonthPhases(d.Year, d.Month, localTime_ ? bias_ : 0.0);
  phasesYear_ = d.Year;
  phasesMonth_ = d.Month;
}

void TNCalendar::Refill() {
  ncal::TCalDateTime d = ncal::DecodeJulianDay(JulianDay());
  // The marks follow the shown month, also when a day rolled over into the next one.
  if (d.Year != phasesYear_ || d.Month != phasesMonth_) RebuildPhases();
  cells_ = ncal::FillCells(d.Year, d.Month, d.Day);
  int i = cells_.SelectedIndex;
  if (!HeaderPanel) return;
  EraPanel->SetCaption(ncal::EraText(d.Year));
  SystemPanel->SetCaption(ncal::CalendarSystemText(d.Year, d.Month, d.Day));
  JulianPanel->SetCaption(ncal::JulianDayText(JulianDay()));
  MonthLabel->SetCaption(LocaleMonthNames[d.Month - 1]);
  YearLabel->SetCaption(std::to_string(d.Year));
  following_ = true;
  if (MonthUpDown->Position() != d.Month) MonthUpDown->SetPosition(d.Month);
  if (YearUpDown->Position() != d.Year) YearUpDown->SetPosition(d.Year);
  following_ = false;
  SelectCell(i % 7, i / 7 + 2);
  Invalidate();
}

void TNCalendar::SelectorChanged(cl::TUpDown* upDown, int index) {
  if (following_) return;
  int pos = upDown->Position();
  if (index == 2) MonthLabel->SetCaption(LocaleMonthNames[std::clamp(pos, 1, 12) - 1]);
  else YearLabel->SetCaption(std::to_string(pos));
  SetDatePart(index, pos);
  Click();
}

bool TNCalendar::CanSelect(int col, int row) {
  if (row < 2 || row > 7 || col < 0 || col > 6) return false;
  if (cells_.Shade[(row - 2) * 7 + col] == ncal::TCellShade::Other) return false;
  return cl::TCustomGrid::CanSelect(col, row);
}

void TNCalendar::DayFromSelection() {
  if (Row() < 2) return;
  int i = (Row() - 2) * 7 + Col();
  if (cells_.Shade[i] != ncal::TCellShade::Other && cells_.Number[i] != Day()) SetDay(cells_.Number[i]);
}

void TNCalendar::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
  cl::TCustomGrid::MouseDown(button, shift, x, y);
  DayFromSelection();
}

void TNCalendar::KeyDown(WORD& key, cl::TShiftState shift) {
  cl::TCustomGrid::KeyDown(key, shift);
  DayFromSelection();
}

cl::TColor TNCalendar::CellTextColor(int index) const {
  switch (cells_.Shade[index]) {
    case ncal::TCellShade::Other: return loColor_;
    case ncal::TCellShade::Selected: return todayColor_;
    case ncal::TCellShade::Weekend: return hiColor_;
    case ncal::TCellShade::Plain: break;
  }
  return dateColor_;
}

void TNCalendar::DrawCell(int col, int row, const RECT& rect, cl::TGridDrawState state) {
  cl::TCanvas& c = Canvas();
  RECT r = rect;
  if (row == 1) {
    c.Font().SetSize(7);
    c.Font().SetStyle(cl::fsBold);
    c.Font().SetColor(wdColor_);
    c.Brush().SetStyle(cl::TBrushStyle::bsClear);
    c.DrawText(LocaleShortDayNames[col] + ".", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else if (row >= 2) {
    int i = (row - 2) * 7 + col;
    cl::TColor color = CellTextColor(i);
    c.Font().SetSize(9);
    c.Font().SetStyle(cl::fsBold | cl::fsItalic);
    c.Font().SetColor(color);
    c.Brush().SetStyle(cl::TBrushStyle::bsClear);
    c.DrawText(std::to_string(cells_.Number[i]), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    int number = cells_.Number[i];
    if (color != loColor_ && number >= 0 && number < 256 && phases_.Days[number]) {
      for (const auto& rec : phases_.Records)
        if (rec.Day == number) {
          c.Brush().SetStyle(cl::TBrushStyle::bsSolid);
          c.Brush().SetColor((state & cl::gdSelected) ? cl::clHighlight : Color());
          DrawPhaseMark(rect, rec.Kind);
          break;
        }
    }
    if (i == cells_.SelectedIndex && (Col() != col || Row() != row)) SelectCell(col, row);
  }
  cl::TCustomGrid::DrawCell(col, row, rect, state);
}

void TNCalendar::DrawPhaseMark(const RECT& cell, ncal::TPhaseKind kind) {
  cl::TCanvas& c = Canvas();
  int left = cell.left, top = cell.top;
  c.Pen().SetColor(moonColor_);
  c.Pen().SetStyle(cl::TPenStyle::psSolid);
  switch (kind) {
    case ncal::TPhaseKind::New:
      c.Brush().SetColor(moonColor_);
      c.Ellipse(left + 1, top + 3, left + 9, top + 11);
      break;
    case ncal::TPhaseKind::Full: c.Ellipse(left + 1, top + 3, left + 9, top + 11); break;
    case ncal::TPhaseKind::FirstQuarter:
    case ncal::TPhaseKind::LastQuarter: {
      int x = left + 1;
      bool first = kind == ncal::TPhaseKind::FirstQuarter;
      int a = first ? 2 : 6, b = first ? 1 : 7;
      POINT p[6] = {{x + 4, top + 3}, {x + 4, top + 11}, {x + a, top + 10}, {x + b, top + 8}, {x + b, top + 6}, {x + a, top + 4}};
      c.Brush().SetColor(moonColor_);
      c.Polygon(p, 6);
      break;
    }
  }
}

void TNCalendar::SetColorValue(cl::TColor& field, cl::TColor value) {
  if (field == value) return;
  field = value;
  cells_ = ncal::FillCells(Year(), Month(), Day());
  Invalidate();
}

void TNCalendar::SetCellColor(cl::TColor v) {
  SetColorValue(cellColor_, v);
  SetColor(v);
  if (!MonthLabel) return;
  MonthLabel->SetColor(v);
  YearLabel->SetColor(v);
}
void TNCalendar::SetMoonColor(cl::TColor v) { SetColorValue(moonColor_, v); }
void TNCalendar::SetHiColor(cl::TColor v) { SetColorValue(hiColor_, v); }
void TNCalendar::SetLoColor(cl::TColor v) { SetColorValue(loColor_, v); }
void TNCalendar::SetWDColor(cl::TColor v) { SetColorValue(wdColor_, v); }
void TNCalendar::SetTodayColor(cl::TColor v) { SetColorValue(todayColor_, v); }
void TNCalendar::SetDateColor(cl::TColor v) {
  SetColorValue(dateColor_, v);
  Canvas().Font().SetColor(v);
  if (!MonthLabel) return;
  MonthLabel->Font().SetColor(v);
  YearLabel->Font().SetColor(v);
}

}  // namespace orvia
