// TRCADigital: a panel that shows an integer as digit pictures cut from one bitmap strip (0 to 9,
// then a minus sign, in equal cells), right-aligned inside its bevels, border and margin.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/stdctrls.h"

// Layout of the read-out, free of window code.
namespace rcadigi {

// Cells of the strip: the ten digits and the minus sign.
constexpr int kStripCells = 11;

// Space from the control's edge to the digits: each bevel present, the border and the margin.
int InnerInset(bool outerBevel, bool innerBevel, int bevelWidth, int borderWidth, int margin);
// The number zero-padded to at least formatWidth digits ("%.*d"); a width of 0 counts as 1.
std::string FormatValue(int value, int formatWidth);
// The strip cell of a character: '-' 10, a digit its own, anything else 0.
int CellOf(char c);

struct Cell {
  int x;     // left edge in the control
  int cell;  // strip cell drawn there
};
// The cells drawn for text, right-aligned at innerRight, from the last character to the first;
// characters whose cell would not start right of innerLeft are left out.
std::vector<Cell> LayoutCells(std::string_view text, int innerLeft, int innerRight, int numberWidth, int gap);

}  // namespace rcadigi

class TRCADigital : public cl::TCustomPanel {
 public:
  explicit TRCADigital(cl::TComponent* owner);
  ~TRCADigital() override;

  cl::TBitmap& Numbers() { return numbers_; }
  // Copies the strip; NumberWidth becomes a cell of it; applies the automatic size.
  void SetNumbers(cl::TBitmap* strip);
  uint16_t NumberWidth() const { return numberWidth_; }
  void SetNumberWidth(uint16_t v);
  int Value() const { return value_; }
  void SetValue(int v);
  uint16_t Margin() const { return margin_; }
  void SetMargin(uint16_t v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  int Gap() const { return gap_; }
  void SetGap(int v);
  uint16_t FormatWidth() const { return formatWidth_; }
  void SetFormatWidth(uint16_t v);
  // The text being shown.
  const std::string& Text() const { return text_; }

  // Left and top of the digit area.
  int InnerOffset();
  RECT DigitRect();

 protected:
  void Paint() override;
  void Resize() override;

 private:
  void ApplyAutoSize();
  cl::TBitmap numbers_;
  uint16_t numberWidth_ = 0;
  int value_ = 0;
  uint16_t margin_ = 2;
  bool autoSize_ = true;
  int gap_ = 0;
  uint16_t formatWidth_ = 3;
  std::string text_ = "0";
  bool sizing_ = false;
};
