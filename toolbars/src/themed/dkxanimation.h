// The popup open animation of the themed layer: the requested style, the styles the system
// allows, and the kind of animation a popup really gets when it shows.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/sysqueries.h"

namespace dk {

// Requested styles.
enum : int { asNone = 0, asSystem = 1, asRandom = 2, asUnfold = 3, asSlide = 4, asFade = 5 };

// What a popup gets; unfold is the slide with a second direction added.
enum class TDkxEffectiveAnimation : uint8_t { None, Unfold, Slide, Fade };

// The highest style a system allows: 5 on NT 5.0 and later, 4 on 9x 4.10 and later, else 0.
int HighestAnimationStyle(const TOsVersion& version);
// The highest allowed style not above requested (negative requests give none).
int AllowedAnimationStyle(int requested, int highest);
// style as stored; the system's menu animation and fade settings (style 1); whether fade is
// allowed and a pick in [0, n) for style 2.
TDkxEffectiveAnimation EffectiveAnimationFor(int style, bool menuAnimation, bool menuFade, bool fadeAllowed,
                                             const std::function<int(int n)>& pick);

// How the animation starts: fade or slide, and the directions it is given.
struct TDkxAnimationStart {
  bool Fade = false;
  uint8_t Direction = 0;
};
// direction: the popup's (1 left, 2 right, 4 down, 8 up).
TDkxAnimationStart AnimationStartFor(TDkxEffectiveAnimation kind, uint8_t direction);

class TDkxMenuAnimation {
 public:
  // pick: the random choice of style 2 (a seeded engine when empty).
  explicit TDkxMenuAnimation(int style, std::function<int(int n)> pick = {});
  int Style() const { return style_; }
  // Keeps the highest available style not above value.
  void SetStyle(int value);
  // The kind a popup shows with now (asks the system for style 1).
  TDkxEffectiveAnimation Effective();

 private:
  int style_ = asNone;
  std::function<int(int n)> pick_;
};

// The one instance from start-up to shut-down (nullptr outside).
TDkxMenuAnimation* MenuAnimation();
void CreateMenuAnimation();
void FreeMenuAnimation();

// The start-up sound thread: on NT 5.0 and later, a lowest-priority thread plays no sound once
// (the system's sound player made ready). False when none was started.
bool StartSoundThread();

}  // namespace dk
