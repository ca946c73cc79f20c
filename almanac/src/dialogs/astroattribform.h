// TAstroAttribForm: the zodiac sign of the body the current page is about, its qualities, action
// words and keywords, with the sign's glyph and pictures of the body and the sign's nature.
#pragma once

#include "astroattribform_rules.h"
#include "classlib/forms.h"
#include "classlib/stdctrls.h"

namespace orvia {

class TAstroAttribForm : public cl::TForm {
 public:
  TAstroAttribForm(cl::TComponent* owner, const TAttribInput& input, const TAttribTexts& texts);
  cl::TLabel* TitleLbl = nullptr;
  cl::TLabel* QualElementLbl = nullptr;
  cl::TLabel* NatureLbl = nullptr;
  cl::TLabel* ActionWord1 = nullptr;
  cl::TLabel* ActionWord2 = nullptr;
  cl::TMemo* KeywordsMemo = nullptr;
  cl::TPanel* AttribPanel = nullptr;
  cl::TImage* PlanetImg = nullptr;
  cl::TLabel* SignLbl = nullptr;
  cl::TImage* NatureImg = nullptr;
  cl::TButton* OkBtn = nullptr;

 protected:
  void ReadFormData() override;

 private:
  void FormCreate();
  TAttribInput in_;
  TAttribTexts texts_;
};

// Shows the dialog for the page's sign; false (nothing shown) when the page has no sign (1..12).
bool RunAstroAttribDialog(cl::TComponent* owner, const TAttribInput& input);

}  // namespace orvia
