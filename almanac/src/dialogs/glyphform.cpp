#include "glyphform.h"

#include <windows.h>

#include "drawing/canvasdraw.h"

namespace orvia {

TGlyphForm::TGlyphForm(cl::TComponent* owner, const TGlyphInput& input) : cl::TForm(owner), in_(input) {}

void TGlyphForm::ReadFormData() {
  SetName("GlyphForm");
  SetCaption("Select Zodiacal Glyph Characters");
  SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  BorderIcons = cl::biSystemMenu;
  Position = cl::TPosition::poOwnerFormCenter;
  SetClientSize(282, 150);
  auto label = [this](const char* name, const char* caption, int left) {
    auto* l = new cl::TLabel(this);
    l->SetName(name);
    l->SetBounds(left, 14, 120, 16);
    l->SetCaption(caption);
    l->Font().SetColor(static_cast<cl::TColor>(0xFFFFFF));
    l->Font().SetStyle(cl::fsBold);
    l->SetParent(this);
    return l;
  };
  auto combo = [this](const char* name, int left) {
    auto* c = new cl::TComboBox(this);
    c->SetName(name);
    c->Style = cl::TComboBoxStyle::csOwnerDrawFixed;
    c->ItemHeight = 30;
    c->DropDownCount = 10;
    c->SetBounds(left, 34, 110, 36);
    // The chosen font before the window exists: the list is made with it.
    c->Font().SetName(in_.FontName);
    c->Font().SetSize(16);
    c->SetParent(this);
    c->OnDrawItem = [this, c](cl::TWinControl*, int index, RECT rect, UINT state) { DrawChar(c, index, rect, state); };
    return c;
  };
  Label1 = label("Label1", "Aries Glyph", 20);
  Label2 = label("Label2", "Ophiuchus Glyph", 152);
  CharCombo1 = combo("CharCombo1", 20);
  CharCombo2 = combo("CharCombo2", 152);
  auto button = [this](const char* name, const char* caption, int left, int result) {
    auto* b = new cl::TButton(this);
    b->SetName(name);
    b->SetBounds(left, 104, 80, 26);
    b->SetCaption(caption);
    b->ModalResult = result;
    b->SetParent(this);
    return b;
  };
  OkBtn = button("OkBtn", "Ok", 52, cl::mrOk);
  OkBtn->SetDefault(true);
  CanBtn = button("CanBtn", "Cancel", 150, cl::mrCancel);
  CanBtn->Cancel = true;
  CharCombo1->OnChange = [this](cl::TObject*) {
    if (in_.Mode == kGlyphNodeMode)
      CharCombo2->SetItemIndex(NodeDescendingFor(CharCombo1->ItemIndex(), CharCombo2->ItemIndex()));
  };
  OnCreate = [this](cl::TObject*) { FormCreate(); };
  OnPaint = [this](cl::TObject*) {
    RECT r = ClientRect();
    PaintFormBackground(Canvas(), ClientWidth(), ClientHeight(), r, 0, false);
  };
}

void TGlyphForm::FormCreate() {
  const bool node = in_.Mode == kGlyphNodeMode;
  for (cl::TComboBox* c : {CharCombo1, CharCombo2}) {
    for (int i = 0; i < 256; ++i) c->Items().Add(std::string(1, static_cast<char>(i)));
  }
  if (node) {
    Label1->SetCaption("Ascending Node");
    Label2->SetCaption("Descending Node");
    SetCaption("Select Moon's Node Glyph Chars");
  }
  const TGlyphSelection s = GlyphOpeningSelection(in_.Mode, in_.FontName, in_.Char1, in_.Char2);
  CharCombo1->SetItemIndex(s.First);
  CharCombo2->SetItemIndex(s.Second);
}

// Every code, control codes included, is drawn as its glyph in the list's font.
void TGlyphForm::DrawChar(cl::TComboBox* combo, int index, RECT rect, UINT) {
  cl::TCanvas& cv = combo->Canvas();
  cv.FillRect(rect);
  if (index < 0 || index > 255) return;
  const char ch = static_cast<char>(index);
  cv.Brush().SetStyle(cl::TBrushStyle::bsClear);
  cv.TextOut(rect.left + 4, rect.top + 1, std::string_view(&ch, 1));
  cv.Brush().SetStyle(cl::TBrushStyle::bsSolid);
}

TGlyphResult TGlyphForm::Result() const {
  return TGlyphResult{GlyphText(CharCombo1->ItemIndex()), GlyphText(CharCombo2->ItemIndex())};
}

std::optional<TGlyphResult> RunGlyphDialog(cl::TComponent* owner, const TGlyphInput& input) {
  auto form = cl::TCustomForm::Make<TGlyphForm>(owner, input);
  if (form->ShowModal() != cl::mrOk) return std::nullopt;
  return form->Result();
}

}  // namespace orvia
