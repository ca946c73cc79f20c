// A flat speed button with a PNG glyph: the base paints its frame, a blank glyph of the PNG's
// size and the caption; the PNG is then drawn with alpha where the glyph sits.
#pragma once

#include <memory>

#include "pngfunctions.h"
#include "pngpicture.h"
#include "speedbutton.h"

class TPngSpeedButton : public TSpeedButton {
 public:
  explicit TPngSpeedButton(cl::TComponent* owner);
  ~TPngSpeedButton() override;

  TPngPicture* PngImage() const { return png_.get(); }
  // A copy of png (an empty picture for nullptr); drops a gAMA chunk of RGB, palette and RGBA
  // images; the PNG no longer comes from the action.
  void SetPngImage(const TPngPicture* png);
  pngfn::TPngOptions PngOptions() const { return pngOptions_; }
  void SetPngOptions(pngfn::TPngOptions value);
  bool ImageFromAction() const { return imageFromAction_; }

  void Loaded() override;
  // Where the PNG is drawn for the current state.
  POINT GlyphPos();

 protected:
  void Paint() override;
  void ActionChange(TCustomAction* sender, bool checkDefaults) override;

 private:
  void RefreshBlankGlyph();
  std::unique_ptr<TPngPicture> png_;
  pngfn::TPngOptions pngOptions_ = pngfn::pngBlendOnDisabled;
  bool imageFromAction_ = false;
};
