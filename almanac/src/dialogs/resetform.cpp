#include "dialogs/resetform.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/formparts.h"
#include "transfer/copytext.h"

namespace orvia {

std::string FadeReadout(int speed) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.3d", speed);
  return buf;
}

void TResetForm::ReadFormData() {
  SetName("ResetForm");
  SetCaption("Veltrane Full Almanack: Advanced Startup");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  Position = cl::TPosition::poScreenCenter;
  SetClientSize(520, 468);
  FadeLbl = WhiteLabel(this, "FadeLbl", 16, 12, 300, 16, "Form Fade In/Out Speed");
  FadeLbl->Font().SetStyle(cl::fsBold);
  Fadebar1 = new cl::TTrackBar(this);
  Fadebar1->SetRange(1, 64);
  Fadebar1->LineSize = 2;
  Fadebar1->PageSize = 8;
  Fadebar1->Frequency = 8;
  Place(this, Fadebar1, "Fadebar1", 16, 32, 380, 30);
  Fadebar1->OnChange = [this](cl::TObject* s) { Fadebar1Change(s); };
  SlowLbl = WhiteLabel(this, "SlowLbl", 16, 64, 120, 16, "Slow Fade");
  FastLbl = WhiteLabel(this, "FastLbl", 276, 64, 120, 16, "Fast Fade", cl::TAlignment::taRightJustify);
  FormFadeAmt = WhiteLabel(this, "FormFadeAmt", 408, 38, 40, 16, "");
  FormFadeAmt->Font().SetStyle(cl::fsBold);
  DefFadeBtn = Place(this, new cl::TButton(this), "DefFadeBtn", 448, 34, 56, 25);
  DefFadeBtn->SetCaption("Reset");
  DefFadeBtn->OnClick = [this](cl::TObject* s) { DefFadeBtnClick(s); };

  VideoBox = Place(this, new cl::TCheckBox(this), "VideoBox", 16, 94, 196, 20);
  VideoBox->SetCaption("Clear the Background Picture");
  VideoLbl = WhiteLabel(this, "VideoLbl", 36, 116, 468, 30,
                  "Check this box if you're having video troubles or crashes related to the displayed background "
                  "picture");
  LatLongBox = Place(this, new cl::TCheckBox(this), "LatLongBox", 16, 152, 176, 20);
  LatLongBox->SetCaption("Reset Latitude/Longitude");
  LatLongLbl = WhiteLabel(this, "LatLongLbl", 36, 174, 468, 30,
                    "Check this box if you've entered a latitude and longitude pair that causes Veltrane to crash");

  DBugLbl = WhiteLabel(this, "DBugLbl", 16, 212, 300, 16, "Veltrane Debugging Information");
  DBugLbl->Font().SetStyle(cl::fsBold);
  DBugMemo = Place(this, new cl::TMemo(this), "DBugMemo", 16, 232, 488, 186);
  DBugMemo->SetReadOnly(true);
  DBugMemo->ScrollBars = cl::TScrollStyle::ssVertical;
  DBugMemo->SetHint(
      "Click copy to place debugging information about Veltrane in the Windows clipboard, so it can be sent to us "
      "as a problem report");
  DBugMemo->SetShowHint(true);
  CopyBtn = Place(this, new cl::TButton(this), "CopyBtn", 16, 430, 88, 25);
  CopyBtn->SetCaption("Copy");
  CopyBtn->OnClick = [this](cl::TObject* s) { CopyBtnClick(s); };
  OkBtn = Place(this, new cl::TButton(this), "OkBtn", 364, 430, 140, 25);
  OkBtn->SetCaption("Continue Startup >");
  OkBtn->SetDefault(true);
  OkBtn->ModalResult = cl::mrOk;
  OkBtn->OnClick = [this](cl::TObject* s) { OkBtnClick(s); };
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
  OnPaint = [this](cl::TObject*) { PaintDialogBackground(*this); };
}

void TResetForm::FormCreate(cl::TObject*) {
  DBugMemo->Lines().Clear();
  DBugMemo->SetText(in_.Report);
  int speed = std::clamp<int32_t>(in_.FadeSpeed, 1, 64);
  FormFadeAmt->SetCaption(FadeReadout(speed));
  Fadebar1->SetPosition(speed);
}

void TResetForm::Fadebar1Change(cl::TObject*) {
  FormFadeAmt->SetCaption(FadeReadout(Fadebar1->Position()));
  DefFadeBtn->SetEnabled(true);
}

void TResetForm::DefFadeBtnClick(cl::TObject*) {
  FormFadeAmt->SetCaption("16");
  Fadebar1->SetPosition(16);
  DefFadeBtn->SetEnabled(false);
}

void TResetForm::CopyBtnClick(cl::TObject*) {
  PutClipboardText(in_.Report);
  CopyBtn->SetEnabled(false);
  DBugMemo->SetColor(cl::clBtnFace);
}

void TResetForm::OkBtnClick(cl::TObject*) {
  Result = TResetResult{Fadebar1->Position(), VideoBox->Checked(), LatLongBox->Checked()};
}

std::optional<TResetResult> RunResetForm(const TResetInput& in) {
  auto form = cl::TCustomForm::Make<TResetForm>(nullptr, in);
  form->ShowModal();
  return form->Result;
}

}  // namespace orvia
