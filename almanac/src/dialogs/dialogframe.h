// What every dialog form of the almanac shares: a fixed dialog frame centred on its owner with the
// themed background, and its push buttons.
#pragma once

#include "classlib/forms.h"
#include "classlib/stdctrls.h"

namespace orvia {

// Dialog border with a system menu, centred on the owner form, painted with the form background.
void SetUpDialogForm(cl::TForm& form, const char* name, const char* caption, int clientWidth, int clientHeight);

// A push button that closes the form with result (mrNone: a button that does not close it).
cl::TButton* AddDialogButton(cl::TForm& form, const char* name, const char* caption, int left, int top, int width,
                             cl::TModalResult result);

}  // namespace orvia
