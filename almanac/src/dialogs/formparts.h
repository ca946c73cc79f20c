// Pieces the dialogs' form data share: placing a control, a label in the dialogs' white, the
// background every dialog paints.
#pragma once

#include <string>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"

namespace orvia {

// Named, bounds set before the parent, so no window is made before the control is set up.
template <typename T>
T* Place(cl::TForm* form, T* c, const char* name, int left, int top, int width, int height) {
  c->SetName(name);
  c->SetBounds(left, top, width, height);
  c->SetParent(form);
  return c;
}

// A fixed-size white label, wrapping its text.
cl::TLabel* WhiteLabel(cl::TForm* form, const char* name, int left, int top, int width, int height,
                       const std::string& text, cl::TAlignment alignment = cl::TAlignment::taLeftJustify);

// The dialogs' background over the whole client area.
void PaintDialogBackground(cl::TForm& form);

}  // namespace orvia
