#include "dialogs/pctform.h"

#include <algorithm>

#include "dialogs/formparts.h"

namespace orvia {

namespace {

cl::TProgressBar* Bar(cl::TForm* form, const char* name, int top) {
  auto* b = Place(form, new cl::TProgressBar(form), name, 64, top, 236, 18);
  b->SetMin(0);
  b->SetMax(100);
  return b;
}

}  // namespace

std::string DegreeOfText(int degree, int width) {
  return std::to_string(degree) + "\xB0 of " + std::to_string(width) + "\xB0";
}

void TPctForm::ReadFormData() {
  SetName("PctForm");
  SetCaption("Moon's Degree (in Constellation & Sign)");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  Position = cl::TPosition::poScreenCenter;
  KeyPreview = true;
  SetClientSize(316, 168);
  ConLbl = WhiteLabel(this, "ConLbl", 16, 10, 284, 16, "Constellation");
  ConSig = WhiteLabel(this, "ConSig", 16, 28, 40, 40, "");
  MaxCon = WhiteLabel(this, "MaxCon", 64, 52, 236, 16, "");
  ConBar = Bar(this, "ConBar", 30);
  SignLbl = WhiteLabel(this, "SignLbl", 16, 74, 284, 16, "Sign");
  SignSig = WhiteLabel(this, "SignSig", 16, 92, 40, 40, "");
  MaxSign = WhiteLabel(this, "MaxSign", 64, 116, 236, 16, "");
  SignBar = Bar(this, "SignBar", 94);
  OkBtn = Place(this, new cl::TButton(this), "OkBtn", 220, 138, 80, 25);
  OkBtn->SetCaption("Ok");
  OkBtn->OnClick = [this](cl::TObject* s) { OkBtnClick(s); };
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
  OnPaint = [this](cl::TObject* s) { FormPaint(s); };
  OnKeyPress = [this](cl::TObject* s, char& key) { FormKeyPress(s, key); };
}

void TPctForm::FormCreate(cl::TObject*) {
  ConBar->SetPosition(std::clamp(in_.ConPercent, 0, 100));
  ConSig->Font().SetName(in_.GlyphFont);
  ConSig->Font().SetSize(22);
  ConSig->SetCaption(std::string(1, in_.ConGlyph));
  MaxCon->SetCaption(DegreeOfText(in_.ConDegree, in_.ConWidth));
  SignBar->SetPosition(std::clamp(in_.SignPercent, 0, 100));
  SignSig->Font().SetName(in_.GlyphFont);
  SignSig->Font().SetSize(22);
  SignSig->SetCaption(std::string(1, in_.SignGlyph));
  MaxSign->SetCaption(DegreeOfText(in_.SignDegree, in_.SignWidth));
}

void TPctForm::FormPaint(cl::TObject*) { PaintDialogBackground(*this); }

void TPctForm::FormKeyPress(cl::TObject*, char& key) {
  if (key == 27 || key == 13) {
    key = 0;
    SetModalResult(cl::mrOk);
  }
}

void TPctForm::OkBtnClick(cl::TObject*) { SetModalResult(cl::mrOk); }

cl::TModalResult RunPctForm(const TPctInput& in) {
  auto form = cl::TCustomForm::Make<TPctForm>(nullptr, in);
  return form->ShowModal();
}

}  // namespace orvia
