#include "bigcalform.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "dialogs/dialogframe.h"

namespace orvia {

namespace {

constexpr int kFirstYear = 1800, kLastYear = 9999;

cl::TSpeedButton* MakeButton(TBigCalForm* form, const char* name, const char* caption, const char* hint, int left,
                             int width) {
  auto* b = new cl::TSpeedButton(form);
  b->SetName(name);
  b->SetParent(form);
  b->SetBounds(left, 10, width, 26);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetParentFont(false);
  b->Font().SetColor(cl::clWhite);
  return b;
}

bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

}  // namespace

TBigCalForm::TBigCalForm(cl::TComponent* owner, TDialogDate start) : cl::TForm(owner), start_(start), chosen_(start) {}

void TBigCalForm::ReadFormData() {
  BigCal = new TDRYearCal(this);
  BigCal->SetName("BigCal");
  BigCal->SetParent(this);
  BigCal->SetLeft(10);
  BigCal->SetTop(46);
  BigCal->OnDblClick = [this](cl::TObject* s, yearcal::TYmd d) { BigCalDblClick(s, d); };
  int width = std::max(BigCal->Width() + 20, 420);
  SetUpDialogForm(*this, "BigCalForm", "Year's Calendar", width, BigCal->Top() + BigCal->Height() + 10);
  YearBanner = new cl::TLabel(this);
  YearBanner->SetName("YearBanner");
  YearBanner->SetParent(this);
  YearBanner->SetBounds(10, 8, 120, 30);
  YearBanner->SetParentFont(false);
  YearBanner->Font().SetName("Georgia");
  YearBanner->Font().SetSize(18);
  YearBanner->Font().SetStyle(cl::fsBold);
  YearBanner->Font().SetColor(static_cast<cl::TColor>(0xFFFFFF));
  int x = width - 10 - 4 * 76;
  PrevYrBtn = MakeButton(this, "PrevYrBtn", "\xAB Year", "Previous Year", x, 72);
  NextYrBtn = MakeButton(this, "NextYrBtn", "Year \xBB", "Next Year", x + 76, 72);
  CurrentYrBtn = MakeButton(this, "CurrentYrBtn", "Current", "Current Year", x + 152, 72);
  CloseBtn = MakeButton(this, "CloseBtn", "Close", "Close", x + 228, 72);
  PrevYrBtn->OnClick = [this](cl::TObject*) { PreviousYear(ShiftDown()); };
  NextYrBtn->OnClick = [this](cl::TObject*) { NextYear(ShiftDown()); };
  CurrentYrBtn->OnClick = [this](cl::TObject*) { CurrentYear(); };
  CloseBtn->OnClick = [this](cl::TObject*) { SetModalResult(cl::mrCancel); };
  KeyPreview = true;
  OnKeyPress = [this](cl::TObject*, char& key) {
    if (key == 27) SetModalResult(cl::mrCancel);
  };
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
}

void TBigCalForm::FormCreate(cl::TObject*) {
  BigCal->SetYear(start_.Year);
  SetCaption("Calendar for " + std::to_string(BigCal->Year()) + ".");
  YearBanner->SetCaption(std::to_string(BigCal->Year()));
  if (GetSysColor(COLOR_BTNFACE) == 0xC0C0C0) {
    BigCal->WeekColor = cl::clWhite;
    BigCal->CurDayColor = static_cast<cl::TColor>(0x0000FF);
  }
}

void TBigCalForm::ShowYear(int year) {
  BigCal->SetYear(year);
  SetCaption("Year Calendar for " + std::to_string(BigCal->Year()));
  YearBanner->SetCaption(std::to_string(BigCal->Year()));
}

void TBigCalForm::NextYear(bool shift) { ShowYear(std::min(BigCal->Year() + (shift ? 10 : 1), kLastYear)); }

void TBigCalForm::PreviousYear(bool shift) { ShowYear(std::max(BigCal->Year() - (shift ? 10 : 1), kFirstYear)); }

void TBigCalForm::CurrentYear() { ShowYear(start_.Year); }

void TBigCalForm::BigCalDblClick(cl::TObject*, yearcal::TYmd d) {
  chosen_ = {d.Month, d.Day, d.Year};
  SetModalResult(cl::mrOk);
}

std::optional<TDialogDate> RunBigCalForm(cl::TComponent* owner, TDialogDate start) {
  auto form = cl::TCustomForm::Make<TBigCalForm>(owner, start);
  if (form->ShowModal() != cl::mrOk) return std::nullopt;
  return form->Chosen();
}

}  // namespace orvia
