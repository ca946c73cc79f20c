// The animation on the window's thread: the picture, the layered window or the region, the
// worker thread that owns nothing but the shared record, and the end.
#include <windows.h>

#include <memory>
#include <utility>

#include "platform/dkanim.h"
#include "platform/dkxutils.h"
#include "platform/winhandles.h"

namespace dk {

namespace {

class TSystemWorkerHost : public TAnimationWorkerHost {
 public:
  explicit TSystemWorkerHost(const TAnimationShared& shared) : shared_(shared) {}
  uint32_t Now() override { return GetTickCount(); }
  void Sleep(uint32_t ms) override { ::Sleep(ms); }
  POINT Cursor() override {
    POINT p{};
    if (!GetCursorPos(&p)) return POINT{shared_.LastCursorX.load(), shared_.LastCursorY.load()};
    return p;
  }
  void SendStep(const TAnimationShared& shared) override {
    SendNotifyMessageA(shared.Wnd, kAnimationStepMessage, 0, static_cast<LPARAM>(shared.Serial));
  }

 private:
  const TAnimationShared& shared_;
};

DWORD WINAPI AnimationWorker(void* parameter) {
  auto* shared = static_cast<TAnimationShared*>(parameter);
  try {
    TSystemWorkerHost host(*shared);
    RunAnimationWorker(*shared, host);
  } catch (...) {
    shared->Finished.store(-1);
  }
  return 0;
}

// A thread created suspended and then resumed; joined (without limit) when its owner goes.
class TWorkerThread {
 public:
  TWorkerThread() = default;
  ~TWorkerThread() { Join(); }
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  bool Start(LPTHREAD_START_ROUTINE routine, void* parameter) {
    DWORD id = 0;
    handle_ = CreateThread(nullptr, 0, routine, parameter, CREATE_SUSPENDED, &id);
    if (!handle_) return false;
    if (ResumeThread(handle_) == static_cast<DWORD>(-1)) {
      // It never ran: nothing of it to wait for.
      TerminateThread(handle_, 0);
      CloseHandle(std::exchange(handle_, nullptr));
      return false;
    }
    return true;
  }
  bool Running() const { return handle_ != nullptr; }
  void Join() {
    if (!handle_) return;
    WaitForSingleObject(handle_, INFINITE);
    CloseHandle(std::exchange(handle_, nullptr));
  }

 private:
  HANDLE handle_ = nullptr;
};

struct TRunningAnimation {
  TAnimationShared Shared;
  bool Fade = false;
  uint8_t Directions = 0;
  int Width = 0, Height = 0;
  POINT WindowPos{};
  HDC WindowDC = nullptr;  // cached DC of the whole window
  std::unique_ptr<TMemoryDC> ImageDC;
  TGdiBitmap ImageBitmap;
  std::unique_ptr<TSelectObject> Selected;
  TWorkerThread Worker;

  TRunningAnimation() = default;
  TRunningAnimation(const TRunningAnimation&) = delete;
  TRunningAnimation& operator=(const TRunningAnimation&) = delete;
  ~TRunningAnimation() {
    Shared.Abort.store(1);
    Worker.Join();
    Selected.reset();
    ImageBitmap.Reset();
    ImageDC.reset();
    if (WindowDC) ReleaseDC(Shared.Wnd, WindowDC);
  }

  bool HasPicture() const { return WindowDC && ImageDC && *ImageDC && ImageBitmap; }
  void CopyPicture(int x, int y) const {
    if (HasPicture()) BitBlt(WindowDC, x, y, Width, Height, ImageDC->Get(), 0, 0, SRCCOPY);
  }
  void PushFade(int alpha) {
    auto update = DkxOptional().UpdateLayeredWindow;
    if (!update || !HasPicture()) return;
    BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
    POINT source{0, 0};
    SIZE size{Width, Height};
    update(Shared.Wnd, nullptr, &WindowPos, &size, ImageDC->Get(), &source, 0, &blend, ULW_ALPHA);
  }
  void SetRegion(int left, int top, int right, int bottom) const {
    HRGN region = CreateRectRgn(left, top, right, bottom);
    if (region && !SetWindowRgn(Shared.Wnd, region, FALSE)) DeleteObject(region);
  }
};

struct TAnimationThreadState {
  uint32_t Serial = 0;
  std::unique_ptr<TRunningAnimation> Running;
  ~TAnimationThreadState();
};

// Ends the running animation (of wnd, or any with nullptr): the worker is joined before
// anything is released; the window gets its full picture and then the done message.
void Finish(TAnimationThreadState& state, HWND wnd) {
  if (!state.Running || (wnd && state.Running->Shared.Wnd != wnd)) return;
  // Taken out first: the done message may start the next animation.
  std::unique_ptr<TRunningAnimation> a = std::move(state.Running);
  a->Shared.Abort.store(1);
  a->Worker.Join();
  const HWND target = a->Shared.Wnd;
  const bool alive = IsWindow(target) != FALSE;
  if (alive) {
    if (a->Fade)
      SetWindowLongA(target, GWL_EXSTYLE, GetWindowLongA(target, GWL_EXSTYLE) & ~WS_EX_LAYERED);
    else
      SetWindowRgn(target, nullptr, FALSE);
    a->CopyPicture(0, 0);
  }
  a.reset();
  if (alive) SendNotifyMessageA(target, kAnimationDoneMessage, 0, 0);
}

TAnimationThreadState::~TAnimationThreadState() {
  try {
    Finish(*this, nullptr);
  } catch (...) {
  }
}

TAnimationThreadState& State() {
  thread_local TAnimationThreadState state;
  return state;
}

}  // namespace

void StartAnimation(HWND wnd, bool fade, uint8_t directions) {
  TAnimationThreadState& state = State();
  Finish(state, nullptr);
  ++state.Serial;

  auto a = std::make_unique<TRunningAnimation>();
  a->Shared.Serial = state.Serial;
  a->Shared.Wnd = wnd;
  a->Fade = fade && DkxOptional().UpdateLayeredWindow != nullptr;
  a->Directions = directions;
  POINT cursor{};
  GetCursorPos(&cursor);
  a->Shared.LastCursorX.store(cursor.x);
  a->Shared.LastCursorY.store(cursor.y);
  RECT client{};
  GetClientRect(wnd, &client);
  MapWindowPoints(wnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  a->Shared.ClientRectOnScreen = client;
  RECT bounds{};
  GetWindowRect(wnd, &bounds);
  a->WindowPos = POINT{bounds.left, bounds.top};
  a->Width = bounds.right - bounds.left;
  a->Height = bounds.bottom - bounds.top;
  a->WindowDC = GetDCEx(wnd, nullptr, DCX_WINDOW | DCX_CACHE);
  if (a->WindowDC && a->Width > 0 && a->Height > 0) {
    a->ImageDC = std::make_unique<TMemoryDC>(a->WindowDC);
    a->ImageBitmap.Reset(CreateCompatibleBitmap(a->WindowDC, a->Width, a->Height));
    if (*a->ImageDC && a->ImageBitmap) {
      a->Selected = std::make_unique<TSelectObject>(a->ImageDC->Get(), a->ImageBitmap.Get());
      SendMessageA(wnd, WM_PRINT, reinterpret_cast<WPARAM>(a->ImageDC->Get()),
                   PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    }
  }
  const bool animate = a->HasPicture();
  if (animate && a->Fade) {
    SetWindowLongA(wnd, GWL_EXSTYLE, GetWindowLongA(wnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    a->Shared.Duration = kFadeDuration;
    a->Shared.Step.store(kFadeStartStep);
    a->PushFade(kFadeStartStep);
  } else {
    a->Fade = false;
    a->Shared.Duration = kSlideDuration;
    a->Shared.Step.store(0);
    if (animate) a->SetRegion(0, 0, 0, 0);
  }
  SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW |
                   SWP_ASYNCWINDOWPOS);

  state.Running = std::move(a);
  // Without a picture, or without a worker, the animation finishes at once.
  if (!animate || !state.Running->Worker.Start(AnimationWorker, &state.Running->Shared)) {
    state.Running->Shared.Finished.store(-1);
    Finish(state, nullptr);
  }
}

void ProcessAnimationStep(const MSG& message) {
  TAnimationThreadState& state = State();
  if (!StepMessageApplies(message.lParam, state.Serial, state.Running != nullptr)) return;
  TRunningAnimation& a = *state.Running;
  if (a.Shared.Finished.load()) {
    Finish(state, a.Shared.Wnd);
    return;
  }
  const int step = a.Shared.Step.load();
  if (a.Fade) {
    a.PushFade(step);
  } else {
    const TSlideOffset o = SlideOffsetAt(a.Width, a.Height, step, a.Directions);
    a.SetRegion(o.Dx, o.Dy, o.Dx + a.Width, o.Dy + a.Height);
    a.CopyPicture(o.Dx, o.Dy);
  }
  a.Shared.StepPending.store(0);
}

void EndAnimation(HWND wnd) { Finish(State(), wnd); }

bool AnimationRunning(HWND wnd) {
  const TAnimationThreadState& state = State();
  return state.Running && (!wnd || state.Running->Shared.Wnd == wnd);
}

}  // namespace dk
