#include "dialogs/formparts.h"

#include "drawing/canvasdraw.h"

namespace orvia {

cl::TLabel* WhiteLabel(cl::TForm* form, const char* name, int left, int top, int width, int height,
                       const std::string& text, cl::TAlignment alignment) {
  auto* l = new cl::TLabel(form);
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->SetAlignment(alignment);
  l->Font().SetColor(cl::clWhite);
  l->SetCaption(text);
  return Place(form, l, name, left, top, width, height);
}

void PaintDialogBackground(cl::TForm& form) {
  RECT r = form.ClientRect();
  PaintFormBackground(form.Canvas(), form.ClientWidth(), form.ClientHeight(), r, 0, false);
}

}  // namespace orvia
