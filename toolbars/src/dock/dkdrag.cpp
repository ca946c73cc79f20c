// The drag loop and the floating resize loop: modal loops on the GUI thread with the mouse
// captured; every way out (capture lost, Escape, a click, a quit message, an error) releases the
// capture, the cursor confinement and the desktop lock.
#include "dock/dkdrag.h"

#include <algorithm>
#include <memory>

#include "dock/dkdock.h"
#include "dock/dkdockable.h"
#include "dock/dkdockable_rules.h"
#include "dock/dkfloating.h"
#include "platform/dkcommon.h"

namespace dk {

namespace {

// The outline drawn on the desktop while updates there are locked.
class TOutline {
 public:
  explicit TOutline(bool active) {
    if (!active) return;
    locked_ = LockWindowUpdate(GetDesktopWindow()) != FALSE;
    dc_ = GetDCEx(GetDesktopWindow(), nullptr, DCX_WINDOW | DCX_CACHE | (locked_ ? DCX_LOCKWINDOWUPDATE : 0));
  }
  ~TOutline() { Finish(); }
  TOutline(const TOutline&) = delete;
  TOutline& operator=(const TOutline&) = delete;

  // Draws rect (nullptr or empty: none) with a band of thickness, erasing the last one.
  void Show(const RECT* rect, SIZE thickness) {
    if (!dc_) return;
    const RECT* now = rect && !IsRectEmpty(rect) ? rect : nullptr;
    DrawDragFrame(dc_, now, shown_ ? &last_ : nullptr, thickness, lastThickness_);
    shown_ = now != nullptr;
    if (now) {
      last_ = *now;
      lastThickness_ = thickness;
    }
  }
  void Finish() {
    if (dc_) {
      if (shown_) DrawDragFrame(dc_, nullptr, &last_, lastThickness_, lastThickness_);
      shown_ = false;
      ReleaseDC(GetDesktopWindow(), dc_);
      dc_ = nullptr;
    }
    if (locked_) LockWindowUpdate(nullptr);
    locked_ = false;
  }

 private:
  HDC dc_ = nullptr;
  bool locked_ = false;
  bool shown_ = false;
  RECT last_{};
  SIZE lastThickness_{1, 1};
};

// Capture for the loop's window; released when the loop ends.
class TCapture {
 public:
  explicit TCapture(HWND wnd) : wnd_(wnd) { SetCapture(wnd); }
  ~TCapture() {
    if (GetCapture() == wnd_) ReleaseCapture();
  }
  bool Held() const { return GetCapture() == wnd_; }

 private:
  HWND wnd_;
};

class TCursorClip {
 public:
  void Confine(const RECT& area) {
    ClipCursor(&area);
    active_ = true;
  }
  ~TCursorClip() {
    if (active_) ClipCursor(nullptr);
  }

 private:
  bool active_ = false;
};

// What a modal loop does with one message.
enum class TLoopStep { Continue, Cancel, Accept };

// Reads the next message of the loop; false ends the loop (a failed read, or a quit message,
// which is posted again).
bool NextLoopMessage(MSG& msg) {
  BOOL got = GetMessageA(&msg, nullptr, 0, 0);
  if (got == -1) return false;
  if (got == 0) {
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  return true;
}

SIZE OuterSize(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// One drag target: a dock (or floating, dock nullptr) with the window's outer size there.
struct TSizing {
  TDkDock* Dock = nullptr;
  RECT ScreenRect{};
  SIZE Size{};
  std::vector<TDkDragRow> Rows;
};

class TDragLoop {
 public:
  TDragLoop(TDkCustomDockableWindow& bar, int x, int y) : bar_(bar), startX_(x), startY_(y) {}

  void Run() {
    struct TEnd {
      TDkCustomDockableWindow& bar;
      ~TEnd() {
        bar.Dragging = false;
        bar.DragSplitting = false;
        bar.DragLive = false;
      }
    } end{bar_};
    Start();
    bool accepted = Loop();
    capture_.reset();
    outline_.reset();
    bar_.DragLive = false;
    if (accepted && !IsRectEmpty(&preview_)) Apply(target_);
    if (bar_.UseLastDock() && bar_.CurrentDock()) bar_.SetLastDock(bar_.CurrentDock());
    bar_.ReleaseCachedFloatParent();
  }

 private:
  void Start() {
    startDock_ = bar_.Docked() ? bar_.CurrentDock() : nullptr;
    startRow_ = bar_.DockRow();
    bar_.Dragging = true;
    bar_.DragSplitting = false;
    if (startDock_) {
      bar_.DragMaySplit = false;
      startDock_->StorePlacement = true;
      startDock_->LayoutBars();
      vertical_ = startDock_->IsVertical();
    }
    splitAllowed_ = startDock_ && bar_.DragMaySplit;
    bar_.DragLive = bar_.SmoothDrag;

    HWND outer = OuterWindow();
    RECT outerRect;
    GetWindowRect(outer, &outerRect);
    POINT pressed = bar_.ClientToScreen(POINT{startX_, startY_});
    grab_ = POINT{pressed.x - outerRect.left, pressed.y - outerRect.top};
    startSize_ = SIZE{outerRect.right - outerRect.left, outerRect.bottom - outerRect.top};
    startCursor_ = pressed;
    lastCursor_ = pressed;
    previousCursor_ = pressed;

    ctrl_ = GetKeyState(VK_CONTROL) < 0;
    cannotFloat_ = bar_.DockMode != dmCanFloat;

    CollectTargets();
    PrepareSizing();

    PumpPaintMessages();
    cursor_ = GetCursor();
    outline_ = std::make_unique<TOutline>(!bar_.DragLive);
    capture_ = std::make_unique<TCapture>(bar_.Handle());
    Step(startDock_ != nullptr);
  }

  HWND OuterWindow() {
    if (TDkFloatingWindowParent* tool = bar_.FloatingParent()) return tool->Handle();
    return bar_.Handle();
  }

  void CollectTargets() {
    if (bar_.DockMode == dmCannotFloatOrChangeDocks) {
      if (startDock_) docks_.push_back(startDock_);
    } else {
      if (startDock_ && startDock_->AcceptsBar(&bar_) && bar_.IsDockableTo(startDock_)) docks_.push_back(startDock_);
      std::vector<cl::TCustomForm*> forms;
      if (cl::TCustomForm* form = TDkCustomDockableWindow::ParentFormOf(&bar_)) forms.push_back(form);
      if (bar_.HasDockForms()) {
        for (cl::TCustomForm* f : bar_.DockForms()) forms.push_back(f);
      }
      for (cl::TCustomForm* f : forms) {
        if (f && f->HandleAllocated() && IsWindowVisible(f->Handle())) CollectTargetDocks(f, bar_, docks_);
      }
    }
    for (TDkDock* dock : docks_) dock->StorePositions();
  }

  void PrepareSizing() {
    floating_.Dock = nullptr;
    SIZE size{0, 0};
    bar_.ComputeSize(false, dkFloating, size, nullptr, true);
    bar_.AddFloatingFrame(size);
    floating_.Size = size;
    for (TDkDock* dock : docks_) {
      TSizing s;
      s.Dock = dock;
      GetWindowRect(dock->Handle(), &s.ScreenRect);
      if (dock == startDock_) {
        s.Size = OuterSize(bar_.Handle());
      } else {
        SIZE client{0, 0};
        bar_.ComputeSize(false, dock->IsVertical() ? dkVerticalDock : dkHorizontalDock, client, dock, false);
        SIZE frame = DockedNonClientSizeFor(dock->AllowDrag(), dock->IsVertical(), bar_.DragHandleSize());
        s.Size = SIZE{client.cx + frame.cx, client.cy + frame.cy};
      }
      for (int row = 0, highest = dock->HighestRow(true); row <= highest; ++row) {
        TDkDragRow r;
        r.Thickness = dock->RowThickness(row, r.FullSize);
        s.Rows.push_back(r);
      }
      targets_.push_back(std::move(s));
    }
  }

  // Returns whether the drag ends accepted.
  bool Loop() {
    MSG msg;
    while (capture_->Held()) {
      if (!NextLoopMessage(msg)) return false;
      switch (msg.message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
          if (msg.wParam == VK_CONTROL) {
            bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
            if (down != ctrl_) {
              ctrl_ = down;
              Step(true);
            }
          } else if (msg.wParam == VK_ESCAPE && msg.message == WM_KEYDOWN) {
            return false;
          }
          break;
        case WM_MOUSEMOVE: {
          POINT p = msg.pt;
          if (!SamePoint(p, lastCursor_)) {
            previousCursor_ = lastCursor_;
            lastCursor_ = p;
            Step(true);
          }
          break;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
          return false;
        case WM_LBUTTONUP:
          return true;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
          break;
        default:
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
          break;
      }
    }
    return false;
  }

  TSizing* TargetOf(TDkDock* dock) {
    for (TSizing& s : targets_) {
      if (s.Dock == dock) return &s;
    }
    return nullptr;
  }

  void Step(bool allowDocking) {
    POINT cursor = lastCursor_;
    TSizing* target = nullptr;
    if (bar_.DragSplitting) {
      target = TargetOf(bar_.CurrentDock());
    } else if (allowDocking && !ctrl_) {
      for (size_t i = targets_.size(); i-- > 0;) {
        TSizing& s = targets_[i];
        RECT preview = DragPreviewRect(cursor, s.Size, grab_, startSize_);
        if (!InDockingZone(s.ScreenRect, s.Dock->IsVertical(), cursor, grab_, startSize_, preview)) continue;
        bool accept = true;
        if (s.Dock->OnRequestDock) s.Dock->OnRequestDock(s.Dock, &bar_, accept);
        if (accept) {
          target = &s;
          break;
        }
      }
    }
    RECT work = MonitorRectFromPoint(cursor, true);
    if (!target) cursor = ClampToArea(cursor, work);
    RECT preview = DragPreviewRect(cursor, target ? target->Size : floating_.Size, grab_, startSize_);
    SIZE border{1, 1};
    if (!target) {
      bar_.FloatingBorderSize(border);
      SIZE topLeft{0, 0}, bottomRight{0, 0};
      bar_.FloatingFrameSizes(topLeft, bottomRight);
      preview = PullFloatingPreview(preview, work, border, topLeft.cy);
    }
    if (cannotFloat_ && !target) {
      SetRectEmpty(&preview);
      SetCursor(LoadCursorA(nullptr, IDC_NO));
    } else if (bar_.DragSplitting) {
      SetCursor(LoadCursorA(nullptr, vertical_ ? IDC_SIZENS : IDC_SIZEWE));
    } else {
      SetCursor(cursor_);
    }
    preview_ = preview;
    target_ = target;
    if (!bar_.DragLive) {
      outline_->Show(&preview, border);
    } else if (!IsRectEmpty(&preview)) {
      Apply(target);
    }
  }

  void Apply(TSizing* target) {
    if (target) {
      TDkDock* dock = target->Dock;
      bool vertical = dock->IsVertical();
      POINT origin = dock->ClientOrigin();
      int centre = vertical ? (preview_.left + preview_.right) / 2 - origin.x : (preview_.top + preview_.bottom) / 2 - origin.y;
      TDkRowChoice choice = RowFromCentre(target->Rows, centre, bar_.FullSize());
      int row = choice.Row;
      bool newRow = choice.NewRow;
      if (bar_.DragSplitting) {
        row = bar_.DockRow();
        newRow = false;
      }
      if (newRow) splitAllowed_ = false;
      if (splitAllowed_) {
        if (dock == startDock_ && row == startRow_) {
          if (!bar_.DragSplitting && SplitThresholdPassed(startCursor_, previousCursor_, vertical)) {
            bar_.DragSplitting = true;
            SetCursor(LoadCursorA(nullptr, vertical ? IDC_SIZENS : IDC_SIZEWE));
          }
        } else {
          splitAllowed_ = false;
        }
      }
      int pos = vertical ? preview_.top - origin.y : preview_.left - origin.x;
      int layouts = dock->LayoutCount();
      dock->BeginLayoutLock();
      try {
        bar_.SetDockRow(row);
        bar_.SetDockPos(pos);
        if (bar_.Parent() != dock) bar_.SetParent(dock);
        dock->StorePlacement = !bar_.DragLive;
        bar_.NewRowWanted = newRow;
      } catch (...) {
        bar_.NewRowWanted = false;
        dock->EndLayoutLock();
        throw;
      }
      try {
        dock->EndLayoutLock();
        if (dock->LayoutCount() == layouts) dock->LayoutBars();
      } catch (...) {
        bar_.NewRowWanted = false;
        throw;
      }
      bar_.NewRowWanted = false;
    } else {
      splitAllowed_ = false;
      bar_.MoveFloating(preview_);
      bar_.SetFloating(true);
      bar_.KeepOnScreen(true);
    }
    HWND outer = OuterWindow();
    RedrawWindow(outer, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }

  TDkCustomDockableWindow& bar_;
  int startX_, startY_;
  TDkDock* startDock_ = nullptr;
  int startRow_ = 0;
  bool vertical_ = false;
  bool splitAllowed_ = false;
  POINT grab_{}, startCursor_{}, lastCursor_{}, previousCursor_{};
  SIZE startSize_{};
  bool ctrl_ = false, cannotFloat_ = false;
  std::vector<TDkDock*> docks_;
  std::vector<TSizing> targets_;
  TSizing floating_;
  HCURSOR cursor_ = nullptr;
  RECT preview_{};
  TSizing* target_ = nullptr;
  std::unique_ptr<TOutline> outline_;
  std::unique_ptr<TCapture> capture_;
};

}  // namespace

void BeginMoving(TDkCustomDockableWindow& bar, int x, int y) {
  if (!bar.HandleAllocated()) return;
  if (!((bar.Docked() && bar.CurrentDock() && bar.CurrentDock()->AllowDrag()) || bar.Floating())) return;
  TDragLoop(bar, x, y).Run();
}

void BeginSizing(TDkCustomDockableWindow& bar, int hitCode) {
  TDkFloatingWindowParent* tool = bar.FloatingParent();
  if (!tool || !tool->HandleAllocated() || !bar.HandleAllocated()) return;
  TDkSizingEdges edges = EdgesOfHitCode(hitCode);
  if (!edges.Left && !edges.Right && !edges.Top && !edges.Bottom) return;

  int minW = 0, minH = 0, maxH = 0, maxW = 0;
  bar.SizeLimits(minW, minH, maxH, maxW);
  int frameW = tool->Width() - bar.Width(), frameH = tool->Height() - bar.Height();
  SIZE minimum{minW + frameW, minH + frameH};
  SIZE maximum{maxW > 0 ? maxW + frameW : 0, maxH > 0 ? maxH + frameH : 0};

  struct TEnd {
    TDkCustomDockableWindow& bar;
    bool started = false;
    ~TEnd() {
      if (started) bar.ResizeEnd();
    }
  } end{bar};
  bar.ResizeBegin(hitCode);
  end.started = true;
  PumpPaintMessages();
  const bool live = bar.SmoothDrag;
  SIZE border{1, 1};
  bar.FloatingBorderSize(border);

  POINT start;
  GetCursorPos(&start);
  const RECT startRect = tool->BoundsRect();
  RECT rect = startRect;
  TCursorClip clip;
  TOutline outline(!live);
  TCapture capture(bar.Handle());
  if ((bar.WindowStyles & dwsResizeClipCursor) && !SeveralMonitors()) clip.Confine(MonitorRectFromPoint(start, true));

  auto apply = [&](const RECT& r) {
    bar.BeginArrange();
    try {
      bar.ResizeTrackAccept();
      // The window first (the tool window takes its size around it), then the tool window's
      // place: a resize of the tool window sets its child's bounds again, which would size the
      // tool window back to the window's old size.
      RECT client = tool->ClientRect();
      int frameW = tool->Width() - client.right, frameH = tool->Height() - client.bottom;
      bar.SetBounds(0, 0, std::max(0L, r.right - r.left - frameW), std::max(0L, r.bottom - r.top - frameH));
      tool->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    } catch (...) {
      bar.EndArrange();
      throw;
    }
    bar.EndArrange();
    bar.KeepOnScreen(true);
  };

  POINT last = start;
  bool accepted = false;
  MSG msg;
  while (capture.Held()) {
    if (!NextLoopMessage(msg)) break;
    bool done = false;
    switch (msg.message) {
      case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE) done = true;
        break;
      case WM_KEYUP:
      case WM_SYSKEYDOWN:
      case WM_SYSKEYUP:
        break;
      case WM_MOUSEMOVE: {
        POINT p = msg.pt;
        if (SamePoint(p, last)) break;
        last = p;
        rect = ResizedRect(startRect, edges, POINT{p.x - start.x, p.y - start.y}, minimum, maximum);
        bar.ResizeTrack(rect, startRect);
        if (live) apply(rect);
        else outline.Show(&rect, border);
        break;
      }
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        done = true;
        break;
      case WM_LBUTTONUP:
        accepted = true;
        done = true;
        break;
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
      case WM_MBUTTONDBLCLK:
        break;
      default:
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        break;
    }
    if (done) break;
  }
  outline.Finish();
  if (GetCapture() == bar.Handle()) ReleaseCapture();
  if (accepted && !live && !EqualRect(&rect, &startRect)) apply(rect);
}

}  // namespace dk
