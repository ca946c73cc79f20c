// A flat speed button with a PNG glyph: the base paints its frame, a blank glyph of the PNG's
// size and the caption; the PNG is then drawn with alpha where the glyph layout puts it.
#pragma once

#include <memory>

#include "classlib/stdctrls.h"
#include "pngbuttonlayout.h"
#include "pngfunctions_win.h"
#include "pngpicture.h"

class TPngSpeedButton : public cl::TSpeedButton {
 public:
  explicit TPngSpeedButton(cl::TComponent* owner);
  ~TPngSpeedButton() override;

  TPngPicture* PngImage() const { return png_.get(); }
  // A copy of png (an empty picture for nullptr); drops a gAMA chunk of RGB, palette and RGBA
  // images; the PNG no longer comes from the action.
  void SetPngImage(const TPngPicture* png);
  TPngOptions PngOptions() const { return pngOptions_; }
  void SetPngOptions(TPngOptions value);
  bool ImageFromAction() const { return imageFromAction_; }
  int NumGlyphs() const { return numGlyphs_; }

  // Glyph layout of the button.
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return margin_; }
  void SetMargin(int v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);
  // Right-to-left reading: the text flags carry DT_RIGHT | DT_RTLREADING.
  bool RightToLeft() const { return rightToLeft_; }
  void SetRightToLeft(bool v);
  UINT BiDiFlags() const;

  void Loaded() override;
  void ActionChange(cl::TObject* sender, bool checkDefaults) override;
  // Where the PNG is drawn in the current state.
  POINT GlyphPos();
  // The caption's size as the text call measures it in a rectangle as wide as the client.
  SIZE MeasureCaption();

 protected:
  void Paint() override;

 private:
  void RefreshBlankGlyph();
  std::unique_ptr<TPngPicture> png_;
  TPngOptions pngOptions_ = kDefaultPngOptions;
  bool imageFromAction_ = false;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
  int margin_ = -1, spacing_ = 4;
  bool rightToLeft_ = false;
};
