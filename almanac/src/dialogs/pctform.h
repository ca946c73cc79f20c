// TPctForm: how far the Moon has moved through its constellation and its sign.
#pragma once

#include <string>

#include "classlib/comctrls.h"
#include "classlib/forms.h"
#include "classlib/stdctrls.h"

namespace orvia {

struct TPctInput {
  char ConGlyph = ' ', SignGlyph = ' ';
  std::string GlyphFont;  // the zodiac glyph font
  int ConDegree = 0, ConWidth = 0, ConPercent = 0;
  int SignDegree = 0, SignWidth = 30, SignPercent = 0;
};

// "12° of 36°".
std::string DegreeOfText(int degree, int width);

class TPctForm : public cl::TForm {
 public:
  TPctForm(cl::TComponent* owner, TPctInput in) : cl::TForm(owner), in_(std::move(in)) {}
  cl::TLabel *ConLbl = nullptr, *SignLbl = nullptr;
  cl::TLabel *ConSig = nullptr, *SignSig = nullptr, *MaxCon = nullptr, *MaxSign = nullptr;
  cl::TProgressBar *ConBar = nullptr, *SignBar = nullptr;
  cl::TButton* OkBtn = nullptr;

  void FormCreate(cl::TObject* sender);
  void FormPaint(cl::TObject* sender);
  void FormKeyPress(cl::TObject* sender, char& key);
  void OkBtnClick(cl::TObject* sender);

 protected:
  void ReadFormData() override;

 private:
  TPctInput in_;
};

// Shows the dialog modally; its result is always OK.
cl::TModalResult RunPctForm(const TPctInput& in);

}  // namespace orvia
