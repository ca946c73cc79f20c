// The text operations of a port over the class library's canvas, for any port kind.
#pragma once

#include <string>
#include <string_view>

#include "classlib/graphics.h"
#include "textport.h"

namespace orvia {

// Base is TTextPort or a port derived from it.
template <class Base>
class TCanvasTextOps : public Base {
 public:
  explicit TCanvasTextOps(cl::TCanvas& canvas) : canvas_(canvas) {}
  int TextWidth(std::string_view text) override { return canvas_.TextWidth(text); }
  int TextHeight(std::string_view text) override { return canvas_.TextHeight(text); }
  void PutText(int x, int y, std::string_view text) override { canvas_.TextOut(x, y, text); }
  void SetFontColour(TColour colour) override { canvas_.Font().SetColor(static_cast<cl::TColor>(colour)); }
  void SetBrushClear() override { canvas_.Brush().SetStyle(cl::TBrushStyle::bsClear); }
  std::string FontName() override { return canvas_.Font().Name(); }
  void SetFontName(const std::string& name) override { canvas_.Font().SetName(name); }
  int FontSize() override { return canvas_.Font().Size(); }
  void SetFontSize(int size) override { canvas_.Font().SetSize(size); }
  uint8_t FontStyle() override { return canvas_.Font().Style(); }
  void SetFontStyle(uint8_t style) override { canvas_.Font().SetStyle(style); }

 protected:
  cl::TCanvas& canvas_;
};

}  // namespace orvia
