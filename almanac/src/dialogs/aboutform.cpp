#include "dialogs/aboutform.h"

namespace orvia {

namespace {

constexpr cl::TColor kAqua = static_cast<cl::TColor>(0xFFFF00);  // red 0, green 255, blue 255

cl::TLabel* Text(cl::TForm* form, const char* name, int top, int height, const std::string& text) {
  auto* l = new cl::TLabel(form);
  l->SetName(name);
  l->SetParent(form);
  l->SetAutoSize(false);
  l->SetAlignment(cl::TAlignment::taCenter);
  l->SetBounds(16, top, 328, height);
  l->Font().SetColor(cl::clWhite);
  l->SetCaption(text);
  return l;
}

void Hot(cl::TLabel* l, bool on) {
  l->Font().SetColor(on ? kAqua : cl::clWhite);
  l->Font().SetStyle(on ? cl::fsUnderline : 0);
}

}  // namespace

void TBgForm::ReadFormData() {
  SetName("BgForm");
  SetBorderStyle(cl::TFormBorderStyle::bsNone);
  BorderIcons = 0;
  SetColor(cl::clBlack);
  SetAlphaBlend(true);
  SetAlphaBlendValue(150);
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
}

void TBgForm::FormCreate(cl::TObject*) {
  SetBounds(0, 0, cl::Screen()->Width(), cl::Screen()->Height());
  SetClientSize(cl::Screen()->Width(), cl::Screen()->Height());
}

void TAboutForm::ReadFormData() {
  SetName("AboutForm");
  SetCaption("About Veltrane.");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  Position = cl::TPosition::poScreenCenter;
  SetColor(cl::clNavy);
  SetClientSize(360, 276);
  NameLbl = Text(this, "NameLbl", 16, 28, "Veltrane Full Almanack");
  NameLbl->Font().SetSize(16);
  NameLbl->Font().SetStyle(cl::fsBold);
  DescLbl = Text(this, "DescLbl", 48, 34,
                 "The Moon and the Sun for your own place: phases, signs, rising and setting, day by day.");
  DescLbl->SetWordWrap(true);
  VersionLbl = Text(this, "VersionLbl", 96, 18, "");
  VersionLbl->OnClick = [this](cl::TObject* s) { VersionLblClick(s); };
  VersionLbl->OnMouseEnter = [this](cl::TObject* s) { VersionLblMouseEnter(s); };
  VersionLbl->OnMouseLeave = [this](cl::TObject* s) { VersionLblMouseLeave(s); };
  BuildLbl = Text(this, "BuildLbl", 116, 16, "");
  DLLLbl = Text(this, "DLLLbl", 134, 16, "");
  EVALabel = Text(this, "EVALabel", 160, 18, "");
  EVALabel->Font().SetStyle(cl::fsBold);
  WebURL = Text(this, "WebURL", 190, 18, "");
  WebURL->OnClick = [this](cl::TObject* s) { WebURLClick(s); };
  WebURL->OnMouseEnter = [this](cl::TObject* s) { WebURLMouseEnter(s); };
  WebURL->OnMouseLeave = [this](cl::TObject* s) { WebURLMouseLeave(s); };
  OkBtn = new cl::TButton(this);
  OkBtn->SetName("OkBtn");
  OkBtn->SetParent(this);
  OkBtn->SetCaption("Ok");
  OkBtn->SetDefault(true);
  OkBtn->Cancel = true;
  OkBtn->SetBounds(140, 232, 80, 25);
  OkBtn->OnClick = [this](cl::TObject* s) { OkBtnClick(s); };
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
  OnClick = [this](cl::TObject* s) { FormClick(s); };
}

void TAboutForm::FormCreate(cl::TObject*) {
  // The backdrop belongs to the about box and goes with it; its window is owned by the main window,
  // so it stays under the about box and out of the taskbar.
  Backdrop = new TBgForm(this);
  Backdrop->LoadForm();
  Backdrop->Show();
  SetCaption("About Veltrane.");
  VersionLbl->SetCaption("Version " + in_.ProductVersion);
  orviaBuild_ = "Veltrane build: " + in_.OrviaBuild;
  kevrantBuild_ = "Kevrant build: " + in_.KevrantBuild;
  EVALabel->SetCaption("BETA 01");
  WebURL->SetCaption(in_.WebAddress);
  ShowBuilds(in_.ShiftHeld);
}

void TAboutForm::ShowBuilds(bool on) {
  BuildLbl->SetCaption(on ? orviaBuild_ : std::string());
  DLLLbl->SetCaption(on ? kevrantBuild_ : std::string());
  nextClickShows_ = !on;
}

void TAboutForm::VersionLblClick(cl::TObject*) { ShowBuilds(nextClickShows_); }
void TAboutForm::VersionLblMouseEnter(cl::TObject*) { Hot(VersionLbl, true); }
void TAboutForm::VersionLblMouseLeave(cl::TObject*) { Hot(VersionLbl, false); }
void TAboutForm::WebURLMouseEnter(cl::TObject*) { Hot(WebURL, true); }
void TAboutForm::WebURLMouseLeave(cl::TObject*) { Hot(WebURL, false); }

void TAboutForm::WebURLClick(cl::TObject*) {
  if (in_.OpenAddress) in_.OpenAddress(WebURL->GetText());
}

void TAboutForm::OkBtnClick(cl::TObject*) { SetModalResult(cl::mrOk); }

void TAboutForm::FormClick(cl::TObject*) {}

void RunAboutBox(const TAboutInput& in) {
  auto form = cl::TCustomForm::Make<TAboutForm>(nullptr, in);
  form->ShowModal();
}

}  // namespace orvia
