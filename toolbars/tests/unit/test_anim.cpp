// The popup animation's rules: the step from elapsed time, the slide offsets, and the worker's
// loop against a fake clock and cursor.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/dkanim.h"

namespace {

TEST(AnimationSteps, FollowElapsedTimeAndStopAtTheEndOrAt255) {
  struct Case {
    uint32_t Elapsed, Duration;
    int Start;
    std::optional<int> Step;
  };
  const Case cases[] = {
      {0, dk::kFadeDuration, dk::kFadeStartStep, 40},   // a fade never starts below 40
      {100, dk::kFadeDuration, dk::kFadeStartStep, 185},  // 100 * 255 / 175 = 145
      {147, dk::kFadeDuration, dk::kFadeStartStep, 254},
      {148, dk::kFadeDuration, dk::kFadeStartStep, std::nullopt},  // 255
      {150, dk::kFadeDuration, dk::kFadeStartStep, std::nullopt},  // 258: at 255 or above
      {174, dk::kFadeDuration, dk::kFadeStartStep, std::nullopt},
      {0, dk::kSlideDuration, 0, 0},
      {75, dk::kSlideDuration, 0, 127},
      {149, dk::kSlideDuration, 0, 253},
      {150, dk::kSlideDuration, 0, std::nullopt},  // the duration is over
      {0xFFFFFFF0u, dk::kSlideDuration, 0, std::nullopt},  // a tick count that went back
      {10, 0, 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dk::AnimationStepAt(c.Elapsed, c.Duration, c.Start), c.Step) << c.Elapsed << " of " << c.Duration;
}

TEST(AnimationSteps, SlideOffsetsFollowTheDirectionsWithTheirPrecedence) {
  struct Case {
    uint8_t Directions;
    int Step;
    int Dx, Dy;
  };
  // Window 200 x 100; MulDiv(100, 51, 255) = 20, MulDiv(200, 51, 255) = 40.
  const Case cases[] = {
      {dk::adFromTop, 51, 0, -80},
      {dk::adFromBottom, 51, 0, 80},
      {dk::adFromTop | dk::adFromBottom, 51, 0, -80},  // 4 over 8
      {dk::adFromLeft, 51, -160, 0},
      {dk::adFromRight, 51, 160, 0},
      {dk::adFromLeft | dk::adFromRight, 51, -160, 0},  // 2 over 1
      {dk::adFromRight | dk::adFromBottom, 51, 160, 80},
      {dk::adFromLeft | dk::adFromTop, 0, -200, -100},
      {dk::adFromRight | dk::adFromBottom, 254, 1, 0},  // MulDiv rounds: 199.2 and 99.6
      {0, 100, 0, 0},
  };
  for (const Case& c : cases) {
    const dk::TSlideOffset o = dk::SlideOffsetAt(200, 100, c.Step, c.Directions);
    EXPECT_EQ(o.Dx, c.Dx) << int(c.Directions) << " at " << c.Step;
    EXPECT_EQ(o.Dy, c.Dy) << int(c.Directions) << " at " << c.Step;
  }
}

TEST(AnimationSteps, AStepMessageOfAnEarlierAnimationIsIgnored) {
  EXPECT_TRUE(dk::StepMessageApplies(7, 7, true));
  EXPECT_FALSE(dk::StepMessageApplies(6, 7, true));
  EXPECT_FALSE(dk::StepMessageApplies(7, 7, false));
  EXPECT_TRUE(dk::StepMessageApplies(static_cast<LPARAM>(0x80000001u), 0x80000001u, true));
}

// A clock that moves only when the worker sleeps; each sent step is recorded and, unless the
// test holds it, answered at once (StepPending cleared, as the window's thread does).
class FakeHost : public dk::TAnimationWorkerHost {
 public:
  struct Sent {
    uint32_t At;
    int Step;
    bool Finished;
  };
  uint32_t Clock = 5000;
  uint32_t SleepGranularity = 5;
  POINT CursorPos{0, 0};
  std::vector<Sent> Steps;
  bool AnswerSteps = true;
  // Called at each sleep with the clock's value: lets a test move the cursor or abort.
  std::function<void(uint32_t)> OnSleep;

  uint32_t Now() override { return Clock; }
  void Sleep(uint32_t ms) override {
    Clock += ms > SleepGranularity ? ms : SleepGranularity;
    if (OnSleep) OnSleep(Clock);
  }
  POINT Cursor() override { return CursorPos; }
  void SendStep(const dk::TAnimationShared& shared) override {
    Steps.push_back({Clock, shared.Step.load(), shared.Finished.load() != 0});
    if (AnswerSteps) const_cast<dk::TAnimationShared&>(shared).StepPending.store(0);
  }
};

void Prepare(dk::TAnimationShared& s, uint32_t duration, int start) {
  s.Serial = 3;
  s.Duration = duration;
  s.Step.store(start);
  s.ClientRectOnScreen = RECT{100, 100, 300, 200};
  s.LastCursorX.store(0);
  s.LastCursorY.store(0);
}

TEST(AnimationWorker, StepsAtLeastTenMillisecondsApartThenOneFinalMessage) {
  for (bool fade : {true, false}) {
    dk::TAnimationShared s;
    Prepare(s, fade ? dk::kFadeDuration : dk::kSlideDuration, fade ? dk::kFadeStartStep : 0);
    FakeHost host;
    host.SleepGranularity = 7;  // a coarse sleep: the step still waits for 10 ms
    dk::RunAnimationWorker(s, host);
    ASSERT_GE(host.Steps.size(), 2u);
    EXPECT_LE(host.Steps.size() - 1, fade ? 17u : 15u);
    for (size_t i = 0; i + 1 < host.Steps.size(); ++i) {
      EXPECT_FALSE(host.Steps[i].Finished);
      if (i > 0) {
        EXPECT_GE(host.Steps[i].At - host.Steps[i - 1].At, dk::kMinStepInterval);
        EXPECT_GT(host.Steps[i].Step, host.Steps[i - 1].Step);
      }
      EXPECT_LT(host.Steps[i].Step, 255);
    }
    EXPECT_GT(host.Steps.front().Step, fade ? dk::kFadeStartStep : 0);
    EXPECT_TRUE(host.Steps.back().Finished);
    EXPECT_EQ(s.Finished.load(), -1);
    // The worker stops once the step would reach 255 (a fade, after 148 ms) or the duration.
    EXPECT_GE(host.Steps.back().At - 5000, fade ? 148u : s.Duration);
    EXPECT_LT(host.Steps.back().At - 5000, s.Duration + 2 * dk::kMinStepInterval);
  }
}

TEST(AnimationWorker, AtMostOneStepMessageIsOutstanding) {
  dk::TAnimationShared s;
  Prepare(s, dk::kSlideDuration, 0);
  FakeHost host;
  host.AnswerSteps = false;  // the window's thread never gets to the step
  dk::RunAnimationWorker(s, host);
  ASSERT_EQ(host.Steps.size(), 2u);  // the first step, then only the final message
  EXPECT_FALSE(host.Steps[0].Finished);
  EXPECT_TRUE(host.Steps[1].Finished);
  EXPECT_GT(s.Step.load(), host.Steps[0].Step);  // the step went on being stored
}

TEST(AnimationWorker, TheCursorEndsItOnlyByMovingIntoTheClientArea) {
  dk::TAnimationShared s;
  Prepare(s, dk::kSlideDuration, 0);
  FakeHost host;
  host.OnSleep = [&](uint32_t now) {
    if (now - 5000 >= 30) host.CursorPos = POINT{50, 50};     // moved, still outside
    if (now - 5000 >= 60) host.CursorPos = POINT{150, 150};  // into the client rectangle
  };
  dk::RunAnimationWorker(s, host);
  ASSERT_FALSE(host.Steps.empty());
  EXPECT_TRUE(host.Steps.back().Finished);
  EXPECT_LT(host.Steps.back().At - 5000, 75u);
  EXPECT_EQ(s.LastCursorX.load(), 50);  // the outside position was remembered
  EXPECT_LT(host.Steps.back().Step, 200);

  // A cursor resting inside from the start does not end it: only a move does.
  dk::TAnimationShared t;
  Prepare(t, dk::kSlideDuration, 0);
  t.LastCursorX.store(150);
  t.LastCursorY.store(150);
  FakeHost still;
  still.CursorPos = POINT{150, 150};
  dk::RunAnimationWorker(t, still);
  EXPECT_GE(still.Steps.back().At - 5000, dk::kSlideDuration);
}

TEST(AnimationWorker, AbortEndsTheLoopWithTheFinalMessage) {
  dk::TAnimationShared s;
  Prepare(s, dk::kFadeDuration, dk::kFadeStartStep);
  FakeHost host;
  host.OnSleep = [&](uint32_t now) {
    if (now - 5000 >= 40) s.Abort.store(1);
  };
  dk::RunAnimationWorker(s, host);
  EXPECT_TRUE(host.Steps.back().Finished);
  EXPECT_LE(host.Steps.back().At - 5000, 50u);
}

}  // namespace
