#include "astroattribform.h"

#include <windows.h>

#include "drawing/canvasdraw.h"

namespace orvia {

namespace {

// Loads a bitmap resource of the program into the image; false (the image as it was) when missing.
bool LoadBitmapResource(cl::TImage* image, const char* name) {
  if (!FindResourceA(GetModuleHandleA(nullptr), name, MAKEINTRESOURCEA(2))) return false;
  try {
    image->Picture().Bitmap()->LoadFromResourceName(GetModuleHandleA(nullptr), name);
  } catch (...) {
    return false;
  }
  image->Invalidate();
  return true;
}

}  // namespace

TAstroAttribForm::TAstroAttribForm(cl::TComponent* owner, const TAttribInput& input, const TAttribTexts& texts)
    : cl::TForm(owner), in_(input), texts_(texts) {}

void TAstroAttribForm::ReadFormData() {
  SetName("AstroAttribForm");
  SetCaption("Current Astrological Sign");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  BorderIcons = cl::biSystemMenu;
  Position = cl::TPosition::poOwnerFormCenter;
  SetClientSize(420, 330);
  SetShowHint(true);
  auto label = [this](const char* name, int left, int top, int width, int size, bool bold) {
    auto* l = new cl::TLabel(this);
    l->SetName(name);
    l->SetBounds(left, top, width, 20);
    l->Font().SetName("Georgia");
    l->Font().SetSize(size);
    l->Font().SetColor(static_cast<cl::TColor>(0xFFFFFF));
    l->SetParent(this);
    if (bold) l->Font().SetStyle(cl::fsBold);
    return l;
  };
  TitleLbl = label("TitleLbl", 16, 12, 280, 14, true);
  QualElementLbl = label("QualElementLbl", 16, 44, 280, 10, false);
  NatureLbl = label("NatureLbl", 16, 68, 280, 10, false);
  ActionWord1 = label("ActionWord1", 16, 96, 130, 11, true);
  ActionWord2 = label("ActionWord2", 156, 96, 130, 11, true);
  KeywordsMemo = new cl::TMemo(this);
  KeywordsMemo->SetName("KeywordsMemo");
  KeywordsMemo->SetBounds(16, 130, 388, 142);
  KeywordsMemo->SetReadOnly(true);
  KeywordsMemo->ScrollBars = cl::TScrollStyle::ssVertical;
  KeywordsMemo->SetParent(this);
  AttribPanel = new cl::TPanel(this);
  AttribPanel->SetName("AttribPanel");
  AttribPanel->SetBounds(304, 12, 100, 108);
  AttribPanel->SetBevelOuter(cl::TBevelCut::bvLowered);
  AttribPanel->SetColor(static_cast<cl::TColor>(RGB(24, 30, 66)));
  AttribPanel->SetParent(this);
  PlanetImg = new cl::TImage(this);
  PlanetImg->SetName("PlanetImg");
  PlanetImg->SetBounds(8, 8, 32, 32);
  PlanetImg->SetHint("Moon");
  PlanetImg->SetParent(AttribPanel);
  NatureImg = new cl::TImage(this);
  NatureImg->SetName("NatureImg");
  NatureImg->SetBounds(60, 8, 32, 32);
  NatureImg->SetHint("Semi-Fruitful");
  NatureImg->SetParent(AttribPanel);
  SignLbl = new cl::TLabel(this);
  SignLbl->SetName("SignLbl");
  SignLbl->SetLeft(30);
  SignLbl->SetTop(44);
  SignLbl->Font().SetSize(36);
  SignLbl->Font().SetColor(static_cast<cl::TColor>(RGB(250, 214, 96)));
  SignLbl->SetCaption("M");
  SignLbl->SetParent(AttribPanel);
  OkBtn = new cl::TButton(this);
  OkBtn->SetName("OkBtn");
  OkBtn->SetBounds(170, 288, 80, 26);
  OkBtn->SetCaption("Ok");
  OkBtn->ModalResult = cl::mrOk;
  OkBtn->SetDefault(true);
  OkBtn->Cancel = true;
  OkBtn->SetParent(this);
  OnCreate = [this](cl::TObject*) { FormCreate(); };
  OnPaint = [this](cl::TObject*) {
    RECT r = ClientRect();
    PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
  };
}

void TAstroAttribForm::FormCreate() {
  LoadBitmapResource(PlanetImg, "smlmoon");
  LoadBitmapResource(NatureImg, "SemiFruit");
  TitleLbl->SetCaption(texts_.Title);
  QualElementLbl->SetCaption(texts_.QualElement);
  NatureLbl->SetCaption(texts_.Nature);
  KeywordsMemo->SetText(texts_.Keywords);
  ActionWord1->SetCaption(texts_.ActionWord1);
  ActionWord2->SetCaption(texts_.ActionWord2);
  SignLbl->Font().SetName(in_.ZodFontName);
  SignLbl->Font().SetCharset(DEFAULT_CHARSET);
  SignLbl->SetCaption(texts_.Glyph);
  if (texts_.Sun) {
    LoadBitmapResource(PlanetImg, "smlsun");
    PlanetImg->SetHint("Sun");
  }
  SignLbl->SetLeft((AttribPanel->ClientWidth() - SignLbl->Width()) / 2);
  if (!texts_.NatureImage.empty() && LoadBitmapResource(NatureImg, texts_.NatureImage.c_str()))
    NatureImg->SetHint(texts_.NatureImage);
}

bool RunAstroAttribDialog(cl::TComponent* owner, const TAttribInput& input) {
  const std::optional<TAttribTexts> texts = SignAttribTexts(input);
  if (!texts) return false;
  auto form = cl::TCustomForm::Make<TAstroAttribForm>(owner, input, *texts);
  form->ShowModal();
  return true;
}

}  // namespace orvia
