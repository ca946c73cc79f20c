#include "dialogs/aboutform.h"

#include "dialogs/formparts.h"

namespace orvia {

namespace {

constexpr cl::TColor kAqua = static_cast<cl::TColor>(0xFFFF00);  // red 0, green 255, blue 255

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
  NameLbl = WhiteLabel(this, "NameLbl", 16, 16, 328, 28, "Veltrane Full Almanack", cl::TAlignment::taCenter);
  NameLbl->Font().SetSize(16);
  NameLbl->Font().SetStyle(cl::fsBold);
  DescLbl = WhiteLabel(this, "DescLbl", 16, 48, 328, 34,
                       "The Moon and the Sun for your own place: phases, signs, rising and setting, day by day.",
                       cl::TAlignment::taCenter);
  VersionLbl = WhiteLabel(this, "VersionLbl", 16, 96, 328, 18, "", cl::TAlignment::taCenter);
  VersionLbl->OnClick = [this](cl::TObject* s) { VersionLblClick(s); };
  VersionLbl->OnMouseEnter = [this](cl::TObject* s) { VersionLblMouseEnter(s); };
  VersionLbl->OnMouseLeave = [this](cl::TObject* s) { VersionLblMouseLeave(s); };
  BuildLbl = WhiteLabel(this, "BuildLbl", 16, 116, 328, 16, "", cl::TAlignment::taCenter);
  DLLLbl = WhiteLabel(this, "DLLLbl", 16, 134, 328, 16, "", cl::TAlignment::taCenter);
  EVALabel = WhiteLabel(this, "EVALabel", 16, 160, 328, 18, "", cl::TAlignment::taCenter);
  EVALabel->Font().SetStyle(cl::fsBold);
  WebURL = WhiteLabel(this, "WebURL", 16, 190, 328, 18, "", cl::TAlignment::taCenter);
  WebURL->OnClick = [this](cl::TObject* s) { WebURLClick(s); };
  WebURL->OnMouseEnter = [this](cl::TObject* s) { WebURLMouseEnter(s); };
  WebURL->OnMouseLeave = [this](cl::TObject* s) { WebURLMouseLeave(s); };
  OkBtn = Place(this, new cl::TButton(this), "OkBtn", 140, 232, 80, 25);
  OkBtn->SetCaption("Ok");
  OkBtn->SetDefault(true);
  OkBtn->Cancel = true;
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
