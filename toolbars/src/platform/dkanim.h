// Popup open animation: a fade-in through a layered window or a slide/roll-in through a growing
// window region. A worker thread only decides the current step and sends it; all drawing happens
// on the window's own thread when the step message arrives. At most one animation runs per
// thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <optional>

namespace dk {

// Private messages: a step (lParam = the animation's serial) and the animation's end.
constexpr UINT kAnimationStepMessage = 0x0955;
constexpr UINT kAnimationDoneMessage = 0x0956;

// Slide directions; a horizontal and a vertical bit may be combined (4 over 8, 2 over 1).
enum : uint8_t {
  adFromRight = 1,   // enters at the right edge moving left
  adFromLeft = 2,    // enters at the left edge moving right
  adFromTop = 4,     // enters at the top moving down
  adFromBottom = 8,  // enters at the bottom moving up
};

constexpr uint32_t kFadeDuration = 175;
constexpr uint32_t kSlideDuration = 150;
constexpr int kFadeStartStep = 40;
constexpr uint32_t kMinStepInterval = 10;  // ms between two steps of the worker
constexpr uint32_t kStepSleep = 5;

// Ends any running animation of this thread, then animates wnd (being shown): a fade when fade
// is asked and the layered-window update is bound, else a slide in directions.
void StartAnimation(HWND wnd, bool fade, uint8_t directions);
// The animated window's answer to kAnimationStepMessage.
void ProcessAnimationStep(const MSG& message);
// wnd nullptr ends whatever animation runs on this thread; otherwise only one of wnd.
void EndAnimation(HWND wnd);
// Whether an animation (of wnd, or any with nullptr) runs on this thread.
bool AnimationRunning(HWND wnd = nullptr);

// ---- The rules, free of windows -------------------------------------------------------------

// What the worker and the window's thread share. The worker reads Duration, ClientRectOnScreen
// and Abort and writes Step, LastCursor, Finished and StepPending.
struct TAnimationShared {
  uint32_t Serial = 0;
  HWND Wnd = nullptr;
  uint32_t Duration = 0;
  RECT ClientRectOnScreen{};
  std::atomic<int32_t> Step{0};
  std::atomic<int32_t> LastCursorX{0}, LastCursorY{0};
  std::atomic<int32_t> Abort{0};
  std::atomic<int32_t> Finished{0};  // -1 once the worker has ended
  std::atomic<int32_t> StepPending{0};
};

// The step after elapsed milliseconds (an unsigned tick difference) from startStep; none when
// the animation has run its time or reached 255.
std::optional<int> AnimationStepAt(uint32_t elapsed, uint32_t duration, int startStep);

// The picture's offset in the window at step (0..254) of a slide.
struct TSlideOffset {
  int Dx = 0, Dy = 0;
};
TSlideOffset SlideOffsetAt(int width, int height, int step, uint8_t directions);

// What the worker asks of the system; the real one reads the tick count and the cursor, sleeps
// and sends the step message.
class TAnimationWorkerHost {
 public:
  virtual ~TAnimationWorkerHost() = default;
  virtual uint32_t Now() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  virtual POINT Cursor() = 0;
  virtual void SendStep(const TAnimationShared& shared) = 0;
};

// The worker's loop: steps from the elapsed time, the cursor rule, at least kMinStepInterval
// between steps, and the final step message with Finished set.
void RunAnimationWorker(TAnimationShared& shared, TAnimationWorkerHost& host);

// Whether a step message (its lParam) belongs to the animation of serial that runs.
constexpr bool StepMessageApplies(LPARAM lParam, uint32_t currentSerial, bool running) {
  return running && static_cast<uint32_t>(lParam) == currentSerial;
}

}  // namespace dk
