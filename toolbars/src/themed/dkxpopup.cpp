#include "themed/dkxpopup.h"

#include <algorithm>
#include <string>

#include "classlib/graphics.h"
#include "platform/dkanim.h"
#include "platform/dkcommon.h"
#include "platform/winhandles.h"
#include "themed/dkxitem.h"
#include "themed/dkxnexus.h"
#include "toolbar/dkchevron.h"

namespace dk {

// ---- rules ------------------------------------------------------------------------------------

void RootPopupPositionAt(TDkPopupPosition& p, const RECT& control) {
  const RECT& m = p.MonitorRect;
  p.Y = control.bottom;
  if (p.Y + p.Height > m.bottom && control.top - p.Height >= m.top) p.Y = control.top - p.Height;
  if (p.Y + p.Height > m.bottom) p.Y = m.bottom - p.Height;
  if (p.Y < m.top) p.Y = m.top;
  if (p.Alignment == 1) p.X = control.right - p.Width;
  if (p.X + p.Width > m.right) p.X = m.right - p.Width;
  if (p.X < m.left) p.X = m.left;
}

bool UsesClassShadow(bool permitted, int shadowKind, bool xpOrLater) { return permitted && shadowKind == 1 && xpOrLater; }

// ---- the themed items open themed popups ---------------------------------------------------------

TDkPopupWindow* TDkxCustomItem::CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                                  bool customizing) {
  return new TDkxPopupWindow(owner, parentView, item, customizing);
}

// ---- the popup window -------------------------------------------------------------------------

namespace {
TDkPopupView* MakeThemedView(TDkPopupWindow* window, TDkView* parentView, TDkCustomItem* item, bool customizing) {
  return new TDkxPopupView(window, parentView, item, customizing);
}

RECT WindowRectOf(HWND wnd) {
  RECT r{};
  GetWindowRect(wnd, &r);
  return r;
}
}  // namespace

TDkxPopupWindow::TDkxPopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item, bool customizing)
    : TDkPopupWindow(owner, parentView, item, customizing, MakeThemedView) {}

TDkxPopupWindow::~TDkxPopupWindow() {
  destroying_ = true;
  shadows_.reset();
}

int32_t TDkxPopupWindow::ViewTypeQuery() {
  auto* item = dynamic_cast<TDkxCustomItem*>(View().ParentItem());
  return item && item->ToolBoxPopup() ? vtToolBoxPopup : vtPopupMenu;
}

bool TDkxPopupWindow::ColourQuery(cl::TColor& colour) {
  TDkxTheme* theme = CurrentTheme();
  colour = theme ? theme->ViewColour(ViewTypeQuery()) : Color();
  return true;
}

SIZE TDkxPopupWindow::BorderSize() const {
  TDkxTheme* theme = CurrentTheme();
  if (!theme) return TDkPopupWindow::BorderSize();
  POINT p{};
  theme->ViewBorderSize(const_cast<TDkxPopupWindow*>(this)->ViewTypeQuery(), p);
  return SIZE{p.x, p.y};
}

RECT TDkxPopupWindow::OpenerRect() {
  if (!IsRectEmpty(&ControlRect)) return ControlRect;
  TDkView* parent = View().ParentView();
  if (!parent || !parent->IsToolbar() || !parent->OpenViewer()) return RECT{};
  TDkCustomItem* opener = parent->OpenViewer()->Item();
  if (!dynamic_cast<TDkxCustomItem*>(opener) && !dynamic_cast<TDkChevronItem*>(opener)) return RECT{};
  RECT r = parent->OpenViewer()->ItemRect;
  if (HWND pw = parent->WindowHandle()) MapWindowPoints(pw, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void TDkxPopupWindow::PaintBorder(HDC dc) {
  TDkxTheme* theme = CurrentTheme();
  if (!theme) {
    TDkPopupWindow::PaintBorder(dc);
    return;
  }
  HWND wnd = Handle();
  const RECT window = WindowRectOf(wnd);
  const int w = window.right - window.left, h = window.bottom - window.top;
  TDkxPopupPaintInfo info{};
  info.Window = wnd;
  info.ViewType = ViewTypeQuery();
  info.ParentItemRect = OpenerRect();
  if (!IsRectEmpty(&info.ParentItemRect)) OffsetRect(&info.ParentItemRect, -window.left, -window.top);
  POINT border{};
  theme->ViewBorderSize(info.ViewType, border);
  info.BorderWidth = border.x;
  info.BorderHeight = border.y;
  TSavedDC saved(dc);
  const SIZE b = BorderSize();
  ExcludeClipRect(dc, b.cx, b.cy, w - b.cx, h - b.cy);
  cl::TCanvas canvas(dc);
  theme->DrawPopupFrame(canvas, RECT{0, 0, w, h}, info);
}

void TDkxPopupWindow::PaintScrollArea(HDC dc, const RECT& area) {
  TDkxTheme* theme = CurrentTheme();
  TDkView* parent = View().ParentView();
  TDkItemViewer* source = parent ? parent->OpenViewer() : nullptr;
  if (!source && View().ViewerCount() > 0) source = View().Viewers(0);
  const int column = source ? MenuImageColumnWidth(source) : 0;
  if (column <= 0) return;
  TDkxItemPaintState state{};
  state.ViewType = vtPopupMenu;
  state.Enabled = true;
  state.ImageColumnWidth = column;
  cl::TCanvas canvas(dc);
  theme->DrawMenuItemFrame(canvas, area, state);
}

void TDkxPopupWindow::PaintScrollArrows(HDC dc) {
  if (CurrentTheme() && (View().TopArrow() || View().BottomArrow())) {
    const RECT c = ClientRect();
    int first = c.bottom, last = c.top;
    for (int i = 0; i < View().ViewerCount(); ++i) {
      TDkItemViewer* v = View().Viewers(i);
      if (!v->Show || IsRectEmpty(&v->ItemRect)) continue;
      first = std::min<int>(first, v->ItemRect.top);
      last = std::max<int>(last, v->ItemRect.bottom);
    }
    if (first > c.top) PaintScrollArea(dc, RECT{c.left, c.top, c.right, first});
    if (last < c.bottom) PaintScrollArea(dc, RECT{c.left, last, c.right, c.bottom});
  }
  TDkPopupWindow::PaintScrollArrows(dc);
}

bool TDkxPopupWindow::ShadowsPermitted() { return ShadowsPermittedFor(ViewTypeQuery()); }

void TDkxPopupWindow::CreateShadows() {
  if (destroying_ || IsDestroying() || !HandleAllocated() || !ShadowsPermitted()) return;
  TDkxTheme* theme = CurrentTheme();
  if (!theme) return;
  const int kind = theme->PopupShadowKind();
  shadows_.reset();
  shadows_ = CreatePopupShadows(kind, WindowRectOf(Handle()), kind == 2 ? OpenerRect() : RECT{});
  if (shadows_) shadows_->Show(Handle());
}

void TDkxPopupWindow::DestroyShadows() { shadows_.reset(); }

void TDkxPopupWindow::CreateParams(cl::TCreateParams& p) {
  TDkPopupWindow::CreateParams(p);
  p.WindowClass.style &= ~(CS_DROPSHADOW | CS_DBLCLKS);
  TDkxTheme* theme = CurrentTheme();
  if (theme && UsesClassShadow(ShadowsPermitted(), theme->PopupShadowKind(), IsXpOrLater())) {
    p.WindowClass.style |= CS_DROPSHADOW;
    p.WinClassName += "S";
  }
}

void TDkxPopupWindow::ShowingChanged() {
  if (visible_) HandleNeeded();
  if (!HandleAllocated()) return;
  HWND h = Handle();
  TDkView* parent = View().ParentView();
  TDkxMenuAnimation* animation = MenuAnimation();
  const TDkxEffectiveAnimation kind = animation ? animation->Effective() : TDkxEffectiveAnimation::None;
  if (visible_ && !(parent && (parent->State() & vsChildPopupGone)) && !View().Selected() && !IsWindowVisible(h) &&
      kind != TDkxEffectiveAnimation::None && SendMessageA(h, kPopupShowMessage, psAskAnimate, 0) == 0) {
    const TDkxAnimationStart start = AnimationStartFor(kind, AnimationDirection);
    StartAnimation(h, start.Fade, start.Direction);
    return;
  }
  if (!visible_) EndAnimation(h);
  SetWindowPos(h, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (visible_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  if (visible_) PostMessageA(h, kPopupShowMessage, psShown, 0);
}

void TDkxPopupWindow::DestroyWnd() {
  destroying_ = true;
  shadows_.reset();
  TDkPopupWindow::DestroyWnd();
  destroying_ = false;
}

void TDkxPopupWindow::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case ViewTypeQueryMessage:
      m.Result = ViewTypeQuery();
      return;
    case ColourQueryMessage: {
      cl::TColor c = cl::clMenu;
      ColourQuery(c);
      m.WParam = static_cast<WPARAM>(c);
      m.Result = 1;
      return;
    }
    case kPopupShowMessage:
      if (m.WParam == psAnimationEnded || m.WParam == psShown) {
        m.Result = 0;
        CreateShadows();
        return;
      }
      break;
    case WM_WINDOWPOSCHANGED: {
      TDkPopupWindow::WndProc(m);
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(m.LParam);
      if (shadows_ && pos && !(pos->flags & SWP_NOMOVE)) CreateShadows();
      if (shadows_ && pos && (pos->flags & SWP_HIDEWINDOW)) DestroyShadows();
      return;
    }
    case WM_ERASEBKGND: {
      TDkxTheme* theme = CurrentTheme();
      if (!theme || !HandleAllocated()) break;
      EndAnimation(Handle());
      const int32_t type = ViewTypeQuery();
      const cl::TColor colour = theme->ViewColour(type);
      HDC dc = reinterpret_cast<HDC>(m.WParam);
      RECT client;
      GetClientRect(Handle(), &client);
      RECT clip{};
      if (GetClipBox(dc, &clip) == ERROR) clip = client;
      cl::TCanvas canvas(dc);
      theme->DrawBackground(canvas, RECT{}, client, clip, colour, false, type);
      m.Result = 1;
      return;
    }
    default:
      break;
  }
  TDkPopupWindow::WndProc(m);
}

// ---- the root item ----------------------------------------------------------------------------

TDkPopupWindow* TDkxRootItem::CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                                bool customizing) {
  auto* window = new TDkxPopupWindow(owner, parentView, item, customizing);
  window->ControlRect = controlRect_;
  return window;
}

void TDkxRootItem::AdjustPopupPosition(TDkView* parentView, TDkPopupWindow* popupWindow, TDkPopupPosition& position) {
  if (!IsRectEmpty(&controlRect_)) {
    RootPopupPositionAt(position, controlRect_);
    position.Shadow = true;
    return;
  }
  TDkxTheme* theme = CurrentTheme();
  ThemedPopupPosition(position, theme && theme->BooleanMetric(bmLaysOutPopupItems), WindowViewTypeOf(popupWindow),
                      [&](TDkPopupPosition& p) { TDkRootItem::AdjustPopupPosition(parentView, popupWindow, p); });
}

TDkCustomItem* TDkxRootItem::PopupAtControlRect(const RECT& rect, int alignment, bool returnClickedItemOnly) {
  controlRect_ = rect;
  struct TClear {
    RECT& r;
    ~TClear() { r = RECT{}; }
  } clear{controlRect_};
  return RunPopup(rect.left, rect.bottom, false, alignment, returnClickedItemOnly);
}

// ---- the popup menu ---------------------------------------------------------------------------

namespace {
TDkRootItem* MakeThemedRoot(cl::TComponent* owner) { return new TDkxRootItem(owner); }
}  // namespace

TDkxPopupMenu::TDkxPopupMenu(cl::TComponent* owner) : TDkPopupMenu(owner, MakeThemedRoot) {}

}  // namespace dk
