#include "dialogs/pctform.h"

#include <algorithm>

#include "drawing/canvasdraw.h"

namespace orvia {

namespace {

cl::TLabel* Text(cl::TForm* form, const char* name, int left, int top, int width, int height) {
  auto* l = new cl::TLabel(form);
  l->SetName(name);
  l->SetParent(form);
  l->SetAutoSize(false);
  l->SetBounds(left, top, width, height);
  l->Font().SetColor(cl::clWhite);
  return l;
}

cl::TProgressBar* Bar(cl::TForm* form, const char* name, int top) {
  auto* b = new cl::TProgressBar(form);
  b->SetName(name);
  b->SetParent(form);
  b->SetBounds(64, top, 236, 18);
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
  ConLbl = Text(this, "ConLbl", 16, 10, 284, 16);
  ConLbl->SetCaption("Constellation");
  ConSig = Text(this, "ConSig", 16, 28, 40, 40);
  MaxCon = Text(this, "MaxCon", 64, 52, 236, 16);
  ConBar = Bar(this, "ConBar", 30);
  SignLbl = Text(this, "SignLbl", 16, 74, 284, 16);
  SignLbl->SetCaption("Sign");
  SignSig = Text(this, "SignSig", 16, 92, 40, 40);
  MaxSign = Text(this, "MaxSign", 64, 116, 236, 16);
  SignBar = Bar(this, "SignBar", 94);
  OkBtn = new cl::TButton(this);
  OkBtn->SetName("OkBtn");
  OkBtn->SetParent(this);
  OkBtn->SetCaption("Ok");
  OkBtn->SetBounds(220, 138, 80, 25);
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

void TPctForm::FormPaint(cl::TObject*) {
  RECT r = ClientRect();
  PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
}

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
