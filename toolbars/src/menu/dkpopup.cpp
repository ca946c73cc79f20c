// Popup windows and their views, opening an item's popup, the popup run at a point, the popup
// menu component, the toolbar system font and the popup sound.
#include "menu/dkpopup.h"
#include "platform/winhandles.h"

#include <memory>

#include "access/dkaccnotify.h"
#include "classlib/forms.h"
#include "menu/dkmodal.h"
#include "platform/dkanim.h"
#include "platform/dkcommon.h"
#include "platform/sysqueries.h"

namespace dk {

// ---- toolbar system font and the popup sound --------------------------------------------------

namespace {
std::unique_ptr<cl::TFont>& SystemFontSlot() {
  static std::unique_ptr<cl::TFont> font;
  return font;
}

bool SystemSetting(UINT action) {
  BOOL on = FALSE;
  return SystemQueries().SystemParameter(action, 0, &on) && on;
}
}  // namespace

cl::TFont* ToolbarSystemFont() { return SystemFontSlot().get(); }

void CreateToolbarSystemFont() {
  auto font = std::make_unique<cl::TFont>();
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  if (SystemQueries().SystemParameter(SPI_GETNONCLIENTMETRICS, sizeof m, &m)) font->SetFromLogFont(m.lfMenuFont);
  SystemFontSlot() = std::move(font);
}

void FreeToolbarSystemFont() { SystemFontSlot().reset(); }

bool& PopupSoundPlayedOnce() {
  static bool played = false;
  return played;
}

// ---- positioning of plain items ---------------------------------------------------------------

TDkPopupParent PopupParentOf(TDkView* parentView) {
  TDkPopupParent p;
  if (!parentView) return p;
  p.Exists = true;
  p.Vertical = parentView->Orientation() == TDkOrientation::Vertical;
  HWND wnd = parentView->WindowHandle();
  for (int i = 0; i < parentView->ViewerCount(); ++i) {
    TDkItemViewer* v = parentView->Viewers(i);
    if (!v->Show) continue;
    RECT r = v->ItemRect;
    if (wnd) MapWindowPoints(wnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    p.ShownItems.push_back(r);
  }
  return p;
}

void TDkCustomItem::AdjustPopupPosition(TDkView* parentView, TDkPopupWindow*, TDkPopupPosition& position) {
  AdjustPopupPositionOf(position, PopupParentOf(parentView));
}

TDkPopupWindow* TDkCustomItem::CreatePopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item,
                                                 bool customizing) {
  return new TDkPopupWindow(owner, parentView, item, customizing);
}

// ---- opening a popup --------------------------------------------------------------------------

namespace {

// Shows the window; the first popup of the program run is on the screen before its sound starts.
void ShowWithSound(TDkPopupWindow& window, bool playSound) {
  if (!playSound || !SoundSchemeHas("MenuPopup")) {
    window.Show();
  } else if (PopupSoundPlayedOnce()) {
    SoundPlayer()("MenuPopup");
    window.Show();
  } else {
    PopupSoundPlayedOnce() = true;
    window.Show();
    window.Repaint();
    SoundPlayer()("MenuPopup");
  }
}

}  // namespace

TDkPopupWindow* TDkCustomItem::OpenPopup(TDkView* parentView, TDkItemViewer* parentViewer, bool positionAsSubmenu,
                                         bool selectFirstItem, bool customizing, POINT popupPoint, int alignment) {
  if (LinkSubitems()) LinkSubitems()->FirePopup(this, true);
  FirePopup(this, false);

  TDkView* chevronSource = ChevronSourceView();
  TDkCustomItem* shown = chevronSource ? chevronSource->ParentItem() : this;
  const bool opposite = parentView && (parentView->State() & vsOpposite);

  TDkPopupWindow* window = CreatePopupWindow(nullptr, parentView, shown, customizing);
  bool registered = false;
  try {
    window->HandleNeeded();
    TDkPopupView& view = window->View();
    if (chevronSource) {
      view.ChevronSourceView = chevronSource;
      chevronSource->FreeNotification(&view);
      view.SetToolbarFlags(true, false);
      view.SetStyle(static_cast<unsigned char>((view.Style() & ~vstShowHints) | (chevronSource->Style() & vstShowHints)));
      window->SetColor(cl::clBtnFace);
    }

    RECT itemRect{}, monitor{};
    if (parentView && parentViewer) {
      parentView->ValidatePositions();
      itemRect = parentViewer->ItemRect;
      if (HWND pw = parentView->WindowHandle()) MapWindowPoints(pw, nullptr, reinterpret_cast<POINT*>(&itemRect), 2);
      monitor = !IsRectEmpty(&parentView->MonitorRect) ? parentView->MonitorRect : MonitorRectFromRect(itemRect, true);
    } else {
      itemRect = RECT{popupPoint.x, popupPoint.y, popupPoint.x, popupPoint.y};
      monitor = MonitorRectFromPoint(popupPoint, true);
    }
    view.MonitorRect = monitor;

    const SIZE border = window->BorderSize();
    if (chevronSource) view.WrapLength = (monitor.right - monitor.left) - 2 * border.cx;
    else view.MaximumHeight = (monitor.bottom - monitor.top) - 2 * border.cy;

    if (selectFirstItem) view.Select(view.FirstSelectable(), false);

    view.InvalidateLayout();
    view.ValidatePositions();
    const int w = window->Width(), h = window->Height();

    int x = 0, y = 0;
    const bool vertical = parentView && parentView->Orientation() == TDkOrientation::Vertical;
    if (!parentView) {
      x = popupPoint.x - (alignment == 1 ? w : alignment == 2 ? w / 2 : 0);
      y = popupPoint.y;
    } else if (positionAsSubmenu) {
      x = itemRect.right - border.cx;
      y = itemRect.top - border.cy;
    } else if (chevronSource) {
      if (vertical) {
        x = itemRect.left - w;
        y = itemRect.top;
      } else {
        x = itemRect.right - w;
        y = itemRect.bottom;
      }
    } else if (vertical) {
      x = itemRect.left - w;
      y = itemRect.top;
    } else {
      y = itemRect.bottom;
      x = GetSystemMetrics(SM_MENUDROPALIGNMENT) ? itemRect.right - w : itemRect.left;
    }

    TDkPopupPosition position;
    position.PositionAsSubmenu = positionAsSubmenu;
    position.Alignment = static_cast<uint8_t>(alignment);
    position.Opposite = opposite;
    position.MonitorRect = monitor;
    position.ParentItemRect = itemRect;
    position.BorderX = border.cx;
    position.BorderY = border.cy;
    position.X = x;
    position.Y = y;
    position.Width = w;
    position.Height = h;
    position.PlaySound = true;
    AdjustPopupPosition(parentView, window, position);
    if (positionAsSubmenu) view.SetStateBits(position.Opposite ? vsOpposite : 0, position.Opposite ? 0 : vsOpposite);
    window->AnimationDirection = position.AnimationDirection;
    window->SetBounds(position.X, position.Y, position.Width, position.Height);

    if (parentView) {
      parentView->SetOpenPopup(parentViewer, &view, window);
      registered = true;
      if (parentView->IsToolbar()) {
        parentView->SetStateBits(vsMenuMode, 0);
        if (parentViewer) parentView->InvalidateViewer(parentViewer);
        if (HWND pw = parentView->WindowHandle()) UpdateWindow(pw);
      }
    }
    view.SetStateBits(vsDrawInOrder, 0);

    ShowWithSound(*window, position.PlaySound);

    NotifyAccEvent(kAccEventPopupStart, window->Handle(), kAccClientObject, 0);
    if (view.Selected()) view.NotifyFocus();
  } catch (...) {
    if (registered && parentView->OpenWindow() == window) parentView->SetOpenPopup(nullptr, nullptr, nullptr);
    window->Free();
    throw;
  }
  return window;
}

// ---- the popup run at a point -----------------------------------------------------------------

TDkCustomItem* TDkCustomItem::RunPopup(int x, int y, bool trackRightButton, int alignment,
                                       bool returnClickedItemOnly) {
  auto handler = std::make_unique<TDkModalHandler>(nullptr);
  TDkPopupWindow* window = OpenPopup(nullptr, nullptr, false, false, false, POINT{x, y}, alignment);
  TDkDoneAction done;
  {
    struct After {
      TDkModalHandler& handler;
      TDkPopupWindow* window;
      TDkDoneAction& done;
      ~After() {
        handler.PopupWindow = nullptr;
        window->View().SetStateBits(0, vsModal);
        done = window->View().DoneAction();
        window->Free();
      }
    } after{*handler, window, done};
    window->View().SetStateBits(vsIgnoreButtonUp, 0);
    handler->PopupWindow = window;
    handler->Loop(window->View(), false, trackRightButton, false, false);
  }
  handler.reset();
  return RunDoneAction(done, returnClickedItemOnly);
}

// ---- the popup view ---------------------------------------------------------------------------

TDkPopupView::TDkPopupView(TDkPopupWindow* window, TDkView* parentView, TDkCustomItem* item, bool customizing)
    : TDkView(window, parentView, item, window, false, customizing, false), popupWindow_(window) {}

void TDkPopupView::FitToSize(int width, int height) {
  SIZE b = popupWindow_->BorderSize();
  int w = width + 2 * b.cx, h = height + 2 * b.cy;
  if (popupWindow_->Width() != w || popupWindow_->Height() != h)
    popupWindow_->SetBounds(popupWindow_->Left(), popupWindow_->Top(), w, h);
}

cl::TFont* TDkPopupView::ViewFont() { return &popupWindow_->Font(); }

// ---- the popup window -------------------------------------------------------------------------

namespace {
TDkPopupView* MakePlainView(TDkPopupWindow* window, TDkView* parentView, TDkCustomItem* item, bool customizing) {
  return new TDkPopupView(window, parentView, item, customizing);
}
}  // namespace

TDkPopupWindow::TDkPopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item, bool customizing)
    : TDkPopupWindow(owner, parentView, item, customizing, MakePlainView) {}

TDkPopupWindow::TDkPopupWindow(cl::TComponent* owner, TDkView* parentView, TDkCustomItem* item, bool customizing,
                               TViewMaker makeView)
    : cl::TCustomControl(owner) {
  visible_ = false;
  SetBounds(0, 0, 240, 320);
  ControlStyle &= ~cl::csCaptureMouse;
  SetParentShowHint(false);
  SetShowHint(true);
  SetColor(cl::clMenu);
  if (cl::TFont* f = parentView ? parentView->ViewFont() : ToolbarSystemFont()) Font().Assign(f);
  view_.reset(makeView(this, parentView, item, customizing));
  view_->SetStateBits(vsModal, 0);
  if (parentView) {
    view_->SetStyle(static_cast<unsigned char>((view_->Style() & ~vstHideAccels) | (parentView->Style() & vstHideAccels)));
    bool show = (parentView->State() & vsShowAccels) != 0;
    view_->SetStateBits(show ? vsShowAccels : 0, show ? 0 : vsShowAccels);
  } else {
    view_->SetStyle(static_cast<unsigned char>(view_->Style() | vstHideAccels));
  }
}

TDkPopupWindow::~TDkPopupWindow() {
  if (HandleAllocated()) DestroyHandle();
  view_.reset();
}

void TDkPopupWindow::BeforeDestruction() {
  if (view_) view_->CloseSubmenus();
  cl::TCustomControl::BeforeDestruction();
}

void TDkPopupWindow::CreateParams(cl::TCreateParams& p) {
  cl::TCustomControl::CreateParams(p);
  p.Style = (p.Style & ~(WS_CHILD | WS_GROUP | WS_TABSTOP)) | WS_POPUP;
  p.ExStyle |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  p.WindowClass.style |= CS_SAVEBITS;
  if (IsXpOrLater()) p.WindowClass.style |= CS_DROPSHADOW;
  p.WndParent = cl::Application()->Handle();
}

void TDkPopupWindow::CreateHandleDone() {
  cl::TCustomControl::CreateHandleDone();
  if (view_ && !view_->ParentView() && !uiStateInitialised_) {
    uiStateInitialised_ = true;
    HWND h = Handle();
    SendMessageA(h, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
    LRESULT state = SendMessageA(h, WM_QUERYUISTATE, 0, 0);
    bool show = !(state & UISF_HIDEACCEL);
    view_->SetStateBits(show ? vsShowAccels : 0, show ? 0 : vsShowAccels);
  }
}

void TDkPopupWindow::DestroyWnd() {
  if (HandleAllocated()) {
    HWND h = Handle();
    EndAnimation(h);
    if (view_) view_->StopAllTimers();
    NotifyAccEvent(kAccEventPopupEnd, h, kAccClientObject, 0);
  }
  cl::TCustomControl::DestroyWnd();
}

void TDkPopupWindow::ShowingChanged() {
  if (visible_) HandleNeeded();
  if (!HandleAllocated()) return;
  HWND h = Handle();
  if (visible_ && view_ && !view_->Selected() && !IsWindowVisible(h) &&
      !(view_->ParentView() && (view_->ParentView()->State() & vsChildPopupGone)) && SystemSetting(SPI_GETMENUANIMATION)) {
    bool fade = SystemSetting(SPI_GETMENUFADE);
    if ((fade || AnimationDirection != 0) && SendMessageA(h, kPopupShowMessage, psAskAnimate, 0) == 0) {
      StartAnimation(h, fade, AnimationDirection);
      return;
    }
  }
  if (!visible_) EndAnimation(h);
  SetWindowPos(h, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (visible_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  if (visible_) PostMessageA(h, kPopupShowMessage, psShown, 0);
}

void TDkPopupWindow::PaintBorder(HDC dc) {
  RECT r;
  GetWindowRect(Handle(), &r);
  OffsetRect(&r, -r.left, -r.top);
  if (FlatMenusOn()) {
    HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW), window = GetSysColorBrush(COLOR_MENU);
    FrameRect(dc, &r, shadow);
    InflateRect(&r, -1, -1);
    FrameRect(dc, &r, window);
    InflateRect(&r, -1, -1);
    FrameRect(dc, &r, window);
  } else {
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  }
}

void TDkPopupWindow::PaintScrollArrows(HDC dc) {
  if (!view_) return;
  RECT c = ClientRect();
  COLORREF colour = GetSysColor(COLOR_MENUTEXT);
  TGdiPen pen(CreatePen(PS_SOLID, 1, colour));
  TGdiBrush brush(CreateSolidBrush(colour));
  TSelectObject selPen(dc, pen.Get());
  TSelectObject selBrush(dc, brush.Get());
  const int cx = c.right / 2;
  if (view_->TopArrow()) {
    const int base = kScrollArrowHeight / 2 + 1;
    POINT pts[3] = {{cx - 3, base}, {cx + 3, base}, {cx, base - 3}};
    Polygon(dc, pts, 3);
  }
  if (view_->BottomArrow()) {
    const int base = c.bottom - kScrollArrowHeight + kScrollArrowHeight / 2 - 1;
    POINT pts[3] = {{cx - 3, base}, {cx + 3, base}, {cx, base + 3}};
    Polygon(dc, pts, 3);
  }
}

void TDkPopupWindow::Paint() {
  HDC dc = Canvas().Handle();
  view_->DrawAll(dc);
  PaintScrollArrows(dc);
}

void TDkPopupWindow::HintShow(cl::THintInfo& info) {
  TDkItemViewer* v = view_ ? view_->Selected() : nullptr;
  if (!v) {
    info.HintStr.clear();
    return;
  }
  info.CursorRect = v->ItemRect;
  info.HintStr = v->HintText();
}

void TDkPopupWindow::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case WM_NCCALCSIZE: {
      SIZE b = BorderSize();
      RECT* r = reinterpret_cast<RECT*>(m.LParam);  // the first rectangle of either form
      InflateRect(r, -b.cx, -b.cy);
      m.Result = 0;
      return;
    }
    case WM_NCPAINT: {
      HWND h = Handle();
      TWindowDC dc(h);
      if (dc) {
        SelectNonClientRegion(h, dc.Get(), reinterpret_cast<HRGN>(m.WParam));
        PaintBorder(dc.Get());
      }
      m.Result = 0;
      return;
    }
    case WM_PRINT:
      m.Result = PrintWindowEmulation(Handle(), static_cast<UINT>(m.LParam), [this](HDC dc) { PaintBorder(dc); },
                                      reinterpret_cast<HDC>(m.WParam));
      return;
    case WM_CLOSE:
      m.Result = 0;
      return;
    case WM_GETOBJECT:
      if (view_ && view_->AnswerObjectRequest(m.WParam, m.LParam, m.Result)) return;
      break;
    case WM_MOUSEACTIVATE:
      m.Result = MA_NOACTIVATE;
      return;
    case kPopupShowMessage:
      m.Result = 0;
      return;
    case kAnimationStepMessage: {
      MSG msg{Handle(), m.Msg, m.WParam, m.LParam, 0, {}};
      ProcessAnimationStep(msg);
      m.Result = 0;
      return;
    }
    case kAnimationDoneMessage:
      PostMessageA(Handle(), kPopupShowMessage, psAnimationEnded, 0);
      m.Result = 0;
      return;
    case WM_ERASEBKGND:
    case WM_PAINT:
      if (HandleAllocated()) EndAnimation(Handle());
      break;
    default:
      break;
  }
  cl::TCustomControl::WndProc(m);
}

TDkPopupWindow* PopupWindowOf(HWND wnd) {
  return wnd ? dynamic_cast<TDkPopupWindow*>(cl::TWinControl::FromHandle(wnd)) : nullptr;
}

// ---- the popup menu ---------------------------------------------------------------------------

namespace {
TDkRootItem* MakePlainRoot(cl::TComponent* owner) { return new TDkRootItem(owner); }
}  // namespace

TDkPopupMenu::TDkPopupMenu(cl::TComponent* owner) : TDkPopupMenu(owner, MakePlainRoot) {}

TDkPopupMenu::TDkPopupMenu(cl::TComponent* owner, TRootMaker makeRoot) : cl::TCustomPopupMenu(owner) {
  root_ = makeRoot(this);
  BindRoot();
}

TDkPopupMenu::~TDkPopupMenu() = default;

void TDkPopupMenu::BindRoot() {
  root_->SetOnClick([this](cl::TObject* sender) { DoPopup(sender == root_ ? static_cast<cl::TObject*>(this) : sender); });
}

TDkCustomItem* TDkPopupMenu::PopupAt(int x, int y, bool returnClickedItemOnly) {
  PopupPoint = POINT{x, y};
  return root_->RunPopup(x, y, TrackButton == tbRightButton, static_cast<int>(Alignment), returnClickedItemOnly);
}

bool TDkPopupMenu::IsShortCut(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  return root_->HandleShortcutKey(msg.wParam, msg.lParam);
}

}  // namespace dk
