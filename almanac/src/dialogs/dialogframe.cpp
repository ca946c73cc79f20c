#include "dialogframe.h"

#include "drawing/canvasdraw.h"

namespace orvia {

void SetUpDialogForm(cl::TForm& form, const char* name, const char* caption, int clientWidth, int clientHeight) {
  form.SetName(name);
  form.SetCaption(caption);
  form.SetBorderStyle(cl::TFormBorderStyle::bsDialog);
  form.BorderIcons = cl::biSystemMenu;
  form.Position = cl::TPosition::poOwnerFormCenter;
  form.SetClientSize(clientWidth, clientHeight);
  form.OnPaint = [&form](cl::TObject*) {
    RECT r = form.ClientRect();
    PaintFormBackground(form.Canvas(), form.ClientWidth(), form.ClientHeight(), r, 0, false);
  };
}

cl::TButton* AddDialogButton(cl::TForm& form, const char* name, const char* caption, int left, int top, int width,
                             cl::TModalResult result) {
  auto* b = new cl::TButton(&form);
  b->SetName(name);
  b->SetParent(&form);
  b->SetBounds(left, top, width, 28);
  b->SetCaption(caption);
  b->ModalResult = result;
  return b;
}

}  // namespace orvia
