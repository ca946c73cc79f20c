// TGlyphForm: picks, in the chosen font, the character of the first zodiac glyph and of
// Ophiuchus (zodiac mode), or of the ascending and descending node (node mode).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "glyphform_rules.h"

namespace orvia {

struct TGlyphInput {
  uint8_t Mode = kGlyphZodiacMode;
  std::string FontName;
  // The stored one-character texts (Aries and Ophiuchus, or ascending and descending node).
  std::string Char1, Char2;
};

// The chosen characters as the texts to store (code 0 is an empty text).
struct TGlyphResult {
  std::string Char1, Char2;
};

class TGlyphForm : public cl::TForm {
 public:
  TGlyphForm(cl::TComponent* owner, const TGlyphInput& input);
  cl::TLabel* Label1 = nullptr;
  cl::TLabel* Label2 = nullptr;
  cl::TComboBox* CharCombo1 = nullptr;
  cl::TComboBox* CharCombo2 = nullptr;
  cl::TButton* OkBtn = nullptr;
  cl::TButton* CanBtn = nullptr;
  TGlyphResult Result() const;

 protected:
  void ReadFormData() override;

 private:
  void FormCreate();
  void DrawChar(cl::TComboBox* combo, int index, RECT rect, UINT state);
  TGlyphInput in_;
};

// Shows the dialog modally; the characters on Ok, nothing on Cancel.
std::optional<TGlyphResult> RunGlyphDialog(cl::TComponent* owner, const TGlyphInput& input);

}  // namespace orvia
