// Drawn drop shadows of popups: soft dark strips right of and below a popup and the item that
// opened it, each a borderless top-level window that mouse input passes through. The placement,
// the strips' layout and their alpha values are plain functions, tested without a window.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>

#include "classlib/controls.h"
#include "platform/sysqueries.h"

namespace dk {

// ---- Rules (no window code) -----------------------------------------------------------------

// Corner flags of a strip: its start (left or top) and its end corner are rounded.
enum : uint8_t { shStartCorner = 0x1, shEndCorner = 0x2 };

struct TShadowStrip {
  bool Made = false;
  RECT Bounds{};
  uint8_t Corners = 0;
};
// The six strips in their order.
enum TShadowSlot : int { ssVert1, ssHorz1, ssVert2, ssHorz2, ssVert3, ssHorz3, kShadowSlots };
using TShadowPlacement = std::array<TShadowStrip, kShadowSlots>;
constexpr bool IsHorizontalSlot(int slot) { return slot % 2 == 1; }

// Where the strips go around popup and opener (screen rectangles; an empty one is absent) for a
// shadow of size. A strip whose width or height would be 0 or less is not made.
TShadowPlacement PlaceShadows(const RECT& popup, const RECT& opener, int size);
// The size used: halved without blending (plain, or neither the layered update nor the blend).
int EffectiveShadowSize(int size, bool plain, bool canBlend);

// How a strip draws itself: 0 its solid colour, 1 a layered window, 2 blended onto the screen.
enum TShadowMode : int { smPlain = 0, smLayered = 1, smBlend = 2 };
TShadowMode ShadowModeFor(bool plain, bool hasLayeredUpdate, bool hasAlphaBlend);

// A strip of length along its run and thickness across: corner lengths and the straight part.
struct TShadowStripLayout {
  int StartCorner = 0, Straight = 0, EndCorner = 0;
};
TShadowStripLayout ShadowStripLayout(int length, int thickness, uint8_t corners);

// Alpha of the straight part at pos across a strip of thickness extent (darkest at the edge).
int StraightAlpha(int pos, int extent);
// Alpha of a corner pixel at distances b and d for a corner region of largest side m.
int CornerAlpha(int b, int d, int m);
// Fills a width x height strip's pixels (rows top down; alpha in the top byte, colour 0).
void FillShadowAlpha(uint32_t* pixels, int width, int height, bool horizontal, uint8_t corners);

// A theme's shadow kind asks for drawn shadows: 2, or 3 on NT-family systems of version 5 or later.
bool UsesDrawnShadows(int shadowKind, const TOsVersion& version);
// What a themed popup gives its shadows.
constexpr int kPopupShadowSize = 4;
constexpr uint8_t kPopupShadowOpacity = 61;

// ---- Windows --------------------------------------------------------------------------------

// One strip: hidden until shown, owned by the application window, click-through.
class TShadow : public cl::TCustomControl {
 public:
  TShadow(const RECT& bounds, uint8_t corners, bool plain, uint8_t opacity);
  TShadowMode Mode() const { return mode_; }
  uint8_t Corners() const { return corners_; }
  uint8_t Opacity() const { return opacity_; }
  bool SaveBits = false;

  // Ready to show: a layered strip gets its style and its picture now.
  void Prepare();
  // The strip's alpha values for its size (rows top down).
  virtual void FillAlpha(uint32_t* pixels, int width, int height) = 0;
  void WndProc(cl::TMessage& message) override;

 protected:
  void CreateParams(cl::TCreateParams& params) override;

 private:
  void BlendOnto(HDC dc);
  uint8_t corners_, opacity_;
  TShadowMode mode_;
};

// Below an edge: corners left and right.
class THorzShadow : public TShadow {
 public:
  using TShadow::TShadow;
  void FillAlpha(uint32_t* pixels, int width, int height) override;
};

// Right of an edge: corners at the top and the bottom.
class TVertShadow : public TShadow {
 public:
  using TShadow::TShadow;
  void FillAlpha(uint32_t* pixels, int width, int height) override;
};

// The strips of one shown popup.
class TShadows {
 public:
  // popup and opener in screen coordinates (opener empty when none).
  TShadows(const RECT& popup, const RECT& opener, int size, bool plain, uint8_t opacity);
  ~TShadows();
  TShadows(const TShadows&) = delete;
  TShadows& operator=(const TShadows&) = delete;

  // Every strip just below follow in the z-order and shown, nothing moved or activated.
  void Show(HWND follow);
  // The strip of a slot, or nullptr.
  TShadow* Strip(int slot) const { return strips_[slot].get(); }
  int Count() const;
  bool SaveBits() const { return saveBits_; }

 private:
  std::array<std::unique_ptr<TShadow, cl::TComponentDeleter>, kShadowSlots> strips_;
  bool saveBits_ = false;
};

// The drawn shadows of a popup and its opener (screen rectangles), as a themed popup makes them
// for its theme's shadow kind; nullptr when the kind asks for none. Plain on a low-colour display.
std::unique_ptr<TShadows> CreatePopupShadows(int shadowKind, const RECT& popup, const RECT& opener);

}  // namespace dk
