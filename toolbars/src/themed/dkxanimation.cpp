#include "themed/dkxanimation.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace dk {

int HighestAnimationStyle(const TOsVersion& v) {
  if (v.Nt) return v.Major >= 5 ? asFade : asNone;
  return (v.Major > 4 || (v.Major == 4 && v.Minor >= 10)) ? asSlide : asNone;
}

int AllowedAnimationStyle(int requested, int highest) { return std::clamp(requested, 0, std::max(highest, 0)); }

TDkxEffectiveAnimation EffectiveAnimationFor(int style, bool menuAnimation, bool menuFade, bool fadeAllowed,
                                             const std::function<int(int n)>& pick) {
  using E = TDkxEffectiveAnimation;
  switch (style) {
    case asSystem:
      if (!menuAnimation) return E::None;
      return menuFade ? E::Fade : E::Slide;
    case asRandom: {
      std::vector<E> choices{E::Unfold, E::Slide};
      if (fadeAllowed) choices.push_back(E::Fade);
      const int n = static_cast<int>(choices.size());
      int i = pick ? pick(n) : 0;
      return choices[static_cast<size_t>(((i % n) + n) % n)];
    }
    case asUnfold:
      return E::Unfold;
    case asSlide:
      return E::Slide;
    case asFade:
      return E::Fade;
    default:
      return E::None;
  }
}

TDkxAnimationStart AnimationStartFor(TDkxEffectiveAnimation kind, uint8_t direction) {
  TDkxAnimationStart s;
  s.Direction = direction;
  if (kind == TDkxEffectiveAnimation::Fade) {
    s.Fade = true;
  } else if (kind == TDkxEffectiveAnimation::Unfold) {
    s.Direction = static_cast<uint8_t>(direction | ((direction & (4 | 8)) ? 2 : 4));
  }
  return s;
}

TDkxMenuAnimation::TDkxMenuAnimation(int style, std::function<int(int n)> pick) : pick_(std::move(pick)) {
  if (!pick_) {
    auto engine = std::make_shared<std::minstd_rand>(GetTickCount());
    pick_ = [engine](int n) { return static_cast<int>((*engine)() % static_cast<unsigned>(n)); };
  }
  SetStyle(style);
}

void TDkxMenuAnimation::SetStyle(int value) {
  style_ = AllowedAnimationStyle(value, HighestAnimationStyle(SystemQueries().Version()));
}

TDkxEffectiveAnimation TDkxMenuAnimation::Effective() {
  BOOL animation = FALSE, fade = FALSE;
  if (style_ == asSystem) {
    SystemQueries().SystemParameter(SPI_GETMENUANIMATION, 0, &animation);
    SystemQueries().SystemParameter(SPI_GETMENUFADE, 0, &fade);
  }
  const bool fadeAllowed = HighestAnimationStyle(SystemQueries().Version()) >= asFade;
  return EffectiveAnimationFor(style_, animation != FALSE, fade != FALSE, fadeAllowed, pick_);
}

namespace {
std::unique_ptr<TDkxMenuAnimation>& AnimationSlot() {
  static std::unique_ptr<TDkxMenuAnimation> slot;
  return slot;
}

DWORD WINAPI SoundThread(void*) {
  PlaySoundA(nullptr, nullptr, 0);
  return 0;
}
}  // namespace

TDkxMenuAnimation* MenuAnimation() { return AnimationSlot().get(); }
void CreateMenuAnimation() { AnimationSlot() = std::make_unique<TDkxMenuAnimation>(asSystem); }
void FreeMenuAnimation() { AnimationSlot().reset(); }

bool StartSoundThread() {
  const TOsVersion v = SystemQueries().Version();
  if (!v.Nt || v.Major < 5) return false;
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 16, SoundThread, nullptr, CREATE_SUSPENDED, &id);
  if (!thread) return false;
  SetThreadPriority(thread, THREAD_PRIORITY_LOWEST);
  ResumeThread(thread);
  CloseHandle(thread);
  return true;
}

}  // namespace dk
