#include "mhform.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "dialogs/dialogframe.h"

namespace orvia {

namespace {

constexpr int kCell = 40, kStep = 52, kLeft = 86;

cl::TLabel* MakeLabel(TMHForm* form, const std::string& text, int left, int top, int width, bool bold) {
  auto* l = new cl::TLabel(form);
  l->SetParent(form);
  l->SetAutoSize(false);
  l->SetBounds(left, top, width, 16);
  l->SetAlignment(bold ? cl::TAlignment::taLeftJustify : cl::TAlignment::taCenter);
  l->SetCaption(text);
  l->SetParentFont(false);
  l->Font().SetColor(static_cast<cl::TColor>(0xFFFFFF));
  if (bold) l->Font().SetStyle(cl::fsBold);
  return l;
}

std::string HourText(int h) {
  if (h == 0) return "Mid";
  return std::to_string(h > 12 ? h - 12 : h);
}

}  // namespace

TMHForm::TMHForm(cl::TComponent* owner, TMoonlightDialogInput input) : cl::TForm(owner), input_(input) {}

void TMHForm::ReadFormData() {
  SetUpDialogForm(*this, "MHForm", "Moonlight Hours Table", kLeft + 7 * kStep + 6, 200);
  SetShowHint(true);
  KeyPreview = true;
  for (int row = 0; row < 2; ++row) {
    int top = 12 + row * 80;
    MakeLabel(this, row == 0 ? "Morning." : "Evening.", 10, top + 34, 72, true);
    for (int i = 0; i < 7; ++i) {
      int hour = row == 0 ? i : 17 + i;
      int left = kLeft + i * kStep;
      MakeLabel(this, HourText(hour) + " to " + HourText((hour + 1) % 24), left - 6, top, kCell + 12, false);
      auto* image = new cl::TImage(this);
      image->SetName((row == 0 ? "Morn" : "Eve") + std::to_string(i + 1));
      image->SetParent(this);
      image->SetBounds(left, top + 20, kCell, kCell);
      image->SetShowHint(true);
      (row == 0 ? Morn : Eve)[i] = image;
    }
  }
  OkBtn = AddDialogButton(*this, "OkBtn", "Ok", ClientWidth() - 90, 164, 80, cl::mrOk);
  OnKeyPress = [this](cl::TObject* s, char& key) { FormKeyPress(s, key); };
  OnCreate = [this](cl::TObject* s) { FormCreate(s); };
}

void TMHForm::FormCreate(cl::TObject*) {
  slots_ = FillHourSlots(input_.Hours);
  // The pictures live while the form is created; the images keep copies.
  std::map<std::string, std::unique_ptr<cl::TBitmap>> pictures;
  auto picture = [&pictures](const char* name) -> cl::TBitmap* {
    auto& p = pictures[name];
    if (!p) {
      p = std::make_unique<cl::TBitmap>();
      p->LoadFromResourceName(GetModuleHandleA(nullptr), name);
    }
    return p.get();
  };
  for (int i = 0; i < 7; ++i)
    for (auto [image, slot] : {std::pair{Morn[i], i}, std::pair{Eve[i], 17 + i}}) {
      THourSky sky = slots_[slot];
      image->Picture().Bitmap()->Assign(picture(SlotPicture(sky, input_.MoonPhaseIndex)));
      image->SetHint(SlotHint(sky));
      image->Invalidate();
    }
}

void TMHForm::FormKeyPress(cl::TObject*, char& key) {
  if (key == 27 || key == 13) {
    SetModalResult(cl::mrOk);
    key = 0;
  }
}

void ShowMoonlightHours(cl::TComponent* owner, const TMoonlightDialogInput& input) {
  auto form = cl::TCustomForm::Make<TMHForm>(owner, input);
  form->ShowModal();
}

}  // namespace orvia
