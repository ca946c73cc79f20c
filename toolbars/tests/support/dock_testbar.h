// A plain dockable window for the dock and drag tests: a fixed base size (swapped on a vertical
// dock), an optional shrink mode that takes the length the dock assigns, a solid client colour,
// and a form with docks to put it on.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/forms.h"
#include "dock/dkdock.h"
#include "dock/dkdockable.h"
#include "dock/dkfloating.h"
#include "platform/dkxutils.h"
#include "winharness.h"

namespace dktest {

class TTestBar : public dk::TDkCustomDockableWindow {
 public:
  TTestBar(cl::TComponent* owner, int length, int thickness, cl::TColor colour = cl::clRed)
      : dk::TDkCustomDockableWindow(owner), length_(length), thickness_(thickness), colour_(colour) {
    SetBounds(0, 0, length, thickness);
  }
  dk::TDkShrinkMode Shrink = dk::TDkShrinkMode::dksmNone;
  int MinLength = 0;  // along the row, frame included
  std::vector<UINT> SysCommands;
  std::vector<WORD> DialogKeys;
  std::vector<char> DialogChars;

  void ComputeSize(bool, dk::TDkDockKind kind, SIZE& size, dk::TDkDock*, bool) override {
    int length = length_;
    if (kind == dk::dkFloating && floatingLength_ > 0) length = floatingLength_;
    if (kind == dk::dkHorizontalDock || kind == dk::dkVerticalDock) {
      SIZE frame{0, 0};
      if (Docked()) DockedNonClientSize(frame);
      int along = kind == dk::dkVerticalDock ? frame.cy : frame.cx;
      if (CurrentSize > 0) length = std::max(1, CurrentSize - along);
    }
    size = kind == dk::dkVerticalDock ? SIZE{thickness_, length} : SIZE{length, thickness_};
  }
  void BaseSize(SIZE& size) override {
    bool vertical = Docked() && CurrentDock()->IsVertical();
    size = vertical ? SIZE{thickness_, length_} : SIZE{length_, thickness_};
  }
  void MinShrinkSize(SIZE& size) override { size = SIZE{MinLength, MinLength}; }
  dk::TDkShrinkMode ShrinkMode() override { return Shrink; }
  // A floating resize takes the width the cursor asks for (less the tool window's frame).
  std::function<void()> OnResizeTrack;
  void ResizeTrack(RECT& rect, const RECT&) override {
    if (OnResizeTrack) OnResizeTrack();
    SIZE frame{0, 0};
    AddFloatingFrame(frame);
    floatingLength_ = std::max(1L, rect.right - rect.left - frame.cx);
  }
  bool HandleDialogKey(WORD key, cl::TShiftState shift) override {
    DialogKeys.push_back(key);
    return key == VK_MENU;
  }
  bool HandleDialogChar(char key, cl::TShiftState shift) override {
    DialogChars.push_back(key);
    return key == 'f';
  }
  void WndProc(cl::TMessage& m) override {
    if (m.Msg == WM_SYSCOMMAND) {
      SysCommands.push_back(static_cast<UINT>(m.WParam));
      m.Result = 1;
      return;
    }
    dk::TDkCustomDockableWindow::WndProc(m);
  }

 protected:
  void Paint() override {
    RECT r = ClientRect();
    dk::FillRectColour(Canvas().Handle(), r, colour_);
  }

 private:
  int length_, thickness_;
  int floatingLength_ = 0;
  cl::TColor colour_;
};

// A shown form of a given client size. Without a border (a popup window) it shows and goes without
// the wait for a window manager that a framed window has on bare Xvfb.
inline std::unique_ptr<cl::TCustomForm, cl::TComponentDeleter> MakeForm(int x, int y, int width, int height) {
  std::unique_ptr<cl::TCustomForm, cl::TComponentDeleter> form(new cl::TCustomForm(nullptr));
  form->SetBorderStyle(cl::TFormBorderStyle::bsNone);
  form->SetBounds(x, y, 100, 100);
  form->Show();
  harness::PumpWaiting();
  form->SetClientSize(width, height);
  harness::PumpWaiting();
  return form;
}

inline dk::TDkDock* AddDock(cl::TComponent* owner, cl::TWinControl* parent, dk::TDkDockPosition position) {
  auto* dock = new dk::TDkDock(owner);
  dock->SetPosition(position);
  dock->SetParent(parent);
  return dock;
}

inline TTestBar* AddBar(dk::TDkDock* dock, int row, int pos, int length = 100, int thickness = 22) {
  auto* bar = new TTestBar(dock->Owner(), length, thickness);
  bar->SetDockRow(row);
  bar->SetDockPos(pos);
  bar->SetParent(dock);
  return bar;
}

// Tests share one shown form (hiding a top-level window costs Wine two seconds on bare Xvfb);
// each test's docks and windows belong to an owner freed after the test.
class TDockFormTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { form_ = MakeForm(60, 60, 500, 200).release(); }
  static void TearDownTestSuite() {
    form_->Free();
    form_ = nullptr;
    harness::PumpWaiting();
  }
  void SetUp() override {
    form_->SetClientSize(500, 200);
    harness::PumpWaiting();
  }
  void TearDown() override {
    owner_.reset();
    harness::PumpWaiting();
  }
  cl::TCustomForm* Form() { return form_; }
  cl::TComponent* Owner() { return owner_.get(); }
  dk::TDkDock* Dock(dk::TDkDockPosition position, cl::TWinControl* parent = nullptr) {
    return AddDock(owner_.get(), parent ? parent : form_, position);
  }

 private:
  static inline cl::TCustomForm* form_ = nullptr;
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner_{new cl::TComponent(nullptr)};
};

inline RECT ScreenRectOf(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  return r;
}

// ---- input driven from inside modal loops: each step runs on a thread timer tick, so the steps
// follow one another in the loop that is running.

inline INPUT MouseAt(POINT screen, DWORD flags) {
  int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT i{};
  i.type = INPUT_MOUSE;
  i.mi.dx = w > 0 ? (screen.x * 65535 + w / 2) / w : 0;
  i.mi.dy = h > 0 ? (screen.y * 65535 + h / 2) / h : 0;
  i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return i;
}
inline void MoveTo(POINT p) {
  INPUT i = MouseAt(p, 0);
  SendInput(1, &i, sizeof i);
}
inline void LeftDown(POINT p) {
  INPUT i = MouseAt(p, MOUSEEVENTF_LEFTDOWN);
  SendInput(1, &i, sizeof i);
}
inline void LeftUp(POINT p) {
  INPUT i = MouseAt(p, MOUSEEVENTF_LEFTUP);
  SendInput(1, &i, sizeof i);
}
inline void Key(WORD vk, bool up) {
  INPUT i{};
  i.type = INPUT_KEYBOARD;
  i.ki.wVk = vk;
  i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &i, sizeof i);
}

struct TInputScript {
  std::vector<std::function<void()>> Steps;
  size_t Next = 0;
};
inline TInputScript*& CurrentScript() {
  static TInputScript* s = nullptr;
  return s;
}
inline void CALLBACK ScriptTick(HWND, UINT, UINT_PTR, DWORD) {
  TInputScript* s = CurrentScript();
  if (s && s->Next < s->Steps.size()) s->Steps[s->Next++]();
}
// Runs the steps one per tick; true when all ran and nothing holds the capture afterwards.
inline bool RunInputScript(std::vector<std::function<void()>> steps, DWORD timeoutMs = 8000) {
  TInputScript script{std::move(steps)};
  CurrentScript() = &script;
  UINT_PTR timer = SetTimer(nullptr, 0, 60, ScriptTick);
  bool done = harness::PumpUntil([&] { return script.Next >= script.Steps.size() && GetCapture() == nullptr; },
                                 timeoutMs);
  harness::PumpUntil([] { return false; }, 150);
  KillTimer(nullptr, timer);
  CurrentScript() = nullptr;
  return done;
}

}  // namespace dktest
