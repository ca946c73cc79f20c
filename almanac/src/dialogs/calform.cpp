#include "calform.h"

#include "drawing/canvasdraw.h"

namespace orvia {

TCalForm::TCalForm(cl::TComponent* owner, TDialogDate start) : cl::TForm(owner), start_(start), chosen_(start) {}

void TCalForm::ReadFormData() {
  SetName("CalForm");
  SetCaption("Jump to a Date.");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  BorderIcons = cl::biSystemMenu;
  Position = cl::TPosition::poOwnerFormCenter;
  SetClientSize(TNCalendar::kWidth + 20, TNCalendar::kHeight + 58);
  NCalendar1 = new TNCalendar(this);
  NCalendar1->SetName("NCalendar1");
  NCalendar1->SetParent(this);
  NCalendar1->SetBounds(10, 10, TNCalendar::kWidth, TNCalendar::kHeight);
  NCalendar1->OnDblClick = [this](cl::TObject* s) { NCalendar1DblClick(s); };
  int y = TNCalendar::kHeight + 20;
  OkBtn = new cl::TButton(this);
  OkBtn->SetName("OkBtn");
  OkBtn->SetParent(this);
  OkBtn->SetBounds(ClientWidth() - 180, y, 80, 28);
  OkBtn->SetCaption("Ok");
  OkBtn->ModalResult = cl::mrOk;
  OkBtn->SetDefault(true);
  OkBtn->OnClick = [this](cl::TObject* s) { OkBtnClick(s); };
  CanBtn = new cl::TButton(this);
  CanBtn->SetName("CanBtn");
  CanBtn->SetParent(this);
  CanBtn->SetBounds(ClientWidth() - 90, y, 80, 28);
  CanBtn->SetCaption("Cancel");
  CanBtn->ModalResult = cl::mrCancel;
  CanBtn->Cancel = true;
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
  OnPaint = [this](cl::TObject*) {
    RECT r = ClientRect();
    PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
  };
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
