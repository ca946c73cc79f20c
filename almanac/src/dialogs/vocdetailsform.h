// TVOCDetailsForm: the void-of-course table's five header lines in words, in a two-column grid.
#pragma once

#include "classlib/forms.h"
#include "classlib/grids.h"
#include "classlib/stdctrls.h"
#include "dialogs/vocform_rules.h"

namespace orvia {

class TVOCDetailsForm : public cl::TForm {
 public:
  TVOCDetailsForm(cl::TComponent* owner, TVocDetailsInput input);
  cl::TStringGrid* VOCDGrid = nullptr;
  cl::TButton* OkBtn = nullptr;

  void FormCreate(cl::TObject* sender);
  void VOCDGridDrawCell(cl::TObject* sender, int col, int row, RECT rect, cl::TGridDrawState state);

 protected:
  void ReadFormData() override;

 private:
  TVocDetailsInput input_;
};

}  // namespace orvia
