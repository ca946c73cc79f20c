// The few canvas operations the text drawers need, so their layout runs without a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvia {

// Colours are 0x00BBGGRR.
using TColour = uint32_t;

// Font style bits.
enum : uint8_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };

struct TTextRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class TTextPort {
 public:
  virtual ~TTextPort() = default;
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;
  virtual void PutText(int x, int y, std::string_view text) = 0;
  virtual void SetFontColour(TColour colour) = 0;
  virtual void SetBrushClear() = 0;
  virtual std::string FontName() = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual int FontSize() = 0;
  virtual void SetFontSize(int size) = 0;
  virtual uint8_t FontStyle() = 0;
  virtual void SetFontStyle(uint8_t style) = 0;
};

}  // namespace orvia
