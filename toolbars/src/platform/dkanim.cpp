// The animation's step rule, slide offsets and the worker's loop.
#include "platform/dkanim.h"

namespace dk {

std::optional<int> AnimationStepAt(uint32_t elapsed, uint32_t duration, int startStep) {
  if (duration == 0 || elapsed >= duration) return std::nullopt;
  const int64_t step = static_cast<int64_t>(elapsed) * 255 / duration + startStep;
  if (step < 0 || step >= 255) return std::nullopt;
  return static_cast<int>(step);
}

TSlideOffset SlideOffsetAt(int width, int height, int step, uint8_t directions) {
  TSlideOffset o;
  if (directions & adFromTop)
    o.Dy = MulDiv(height, step, 255) - height;
  else if (directions & adFromBottom)
    o.Dy = height - MulDiv(height, step, 255);
  if (directions & adFromLeft)
    o.Dx = MulDiv(width, step, 255) - width;
  else if (directions & adFromRight)
    o.Dx = width - MulDiv(width, step, 255);
  return o;
}

namespace {

bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

void RunAnimationWorker(TAnimationShared& shared, TAnimationWorkerHost& host) {
  const uint32_t start = host.Now();
  const int startStep = shared.Step.load();
  uint32_t last = start;
  while (!shared.Abort.load()) {
    const std::optional<int> step = AnimationStepAt(last - start, shared.Duration, startStep);
    if (!step) break;
    const POINT cursor = host.Cursor();
    if (cursor.x != shared.LastCursorX.load() || cursor.y != shared.LastCursorY.load()) {
      if (Inside(shared.ClientRectOnScreen, cursor)) break;
      shared.LastCursorX.store(cursor.x);
      shared.LastCursorY.store(cursor.y);
    }
    if (*step > shared.Step.load()) {
      shared.Step.store(*step);
      if (shared.StepPending.exchange(1) == 0) host.SendStep(shared);
    }
    uint32_t now;
    do {
      host.Sleep(kStepSleep);
      now = host.Now();
    } while (now - last < kMinStepInterval);
    last = now;
  }
  shared.Finished.store(-1);
  host.SendStep(shared);
}

}  // namespace dk
