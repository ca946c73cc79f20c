#include "calform.h"

#include "dialogs/dialogframe.h"

namespace orvia {

TCalForm::TCalForm(cl::TComponent* owner, TDialogDate start) : cl::TForm(owner), start_(start), chosen_(start) {}

void TCalForm::ReadFormData() {
  SetUpDialogForm(*this, "CalForm", "Jump to a Date.", TNCalendar::kWidth + 20, TNCalendar::kHeight + 58);
  NCalendar1 = new TNCalendar(this);
  NCalendar1->SetName("NCalendar1");
  NCalendar1->SetParent(this);
  NCalendar1->SetBounds(10, 10, TNCalendar::kWidth, TNCalendar::kHeight);
  NCalendar1->OnDblClick = [this](cl::TObject* s) { NCalendar1DblClick(s); };
  int y = TNCalendar::kHeight + 20;
  OkBtn = AddDialogButton(*this, "OkBtn", "Ok", ClientWidth() - 180, y, 80, cl::mrOk);
  OkBtn->SetDefault(true);
  OkBtn->OnClick = [this](cl::TObject* s) { OkBtnClick(s); };
  CanBtn = AddDialogButton(*this, "CanBtn", "Cancel", ClientWidth() - 90, y, 80, cl::mrCancel);
  CanBtn->Cancel = true;
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
}

void TCalForm::FormCreate(cl::TObject*) {
  // Year, then month, then day: no day is lost to clamping or rolled into the next month.
  NCalendar1->SetYear(start_.Year);
  NCalendar1->SetMonth(start_.Month);
  NCalendar1->SetDay(start_.Day);
  SetActiveControl(NCalendar1);
}

void TCalForm::ReadCalendar() { chosen_ = {NCalendar1->Month(), NCalendar1->Day(), NCalendar1->Year()}; }

void TCalForm::OkBtnClick(cl::TObject*) { ReadCalendar(); }

void TCalForm::NCalendar1DblClick(cl::TObject*) {
  ReadCalendar();
  SetModalResult(cl::mrOk);
}

std::optional<TDialogDate> RunCalForm(cl::TComponent* owner, TDialogDate start) {
  auto form = cl::TCustomForm::Make<TCalForm>(owner, start);
  if (form->ShowModal() != cl::mrOk) return std::nullopt;
  return form->Chosen();
}

}  // namespace orvia
