#include "themed/dkxtoolbar.h"

#include <algorithm>
#include <vector>

#include "classlib/graphics.h"
#include "dock/dkfloating.h"
#include "platform/dkcommon.h"
#include "platform/dkxutils.h"
#include "platform/winhandles.h"
#include "theme/themeregistry.h"
#include "themed/dkxchevron.h"
#include "themed/dkxdock.h"
#include "themed/dkxfloating.h"
#include "themed/dkxnexus.h"
#include "themed/dkxpopup.h"

namespace dk {

// ---- rules ------------------------------------------------------------------------------------

int32_t ToolbarViewTypeFor(bool menuBar, bool floating, bool resizable, bool docked, TDkxItemTransparency t) {
  int32_t type = menuBar ? vtMenuBar : vtToolbar;
  if (floating) type |= vtFloating;
  if (resizable) type |= vtResizable;
  if (t == TDkxItemTransparency::itDisable || (t == TDkxItemTransparency::itAuto && !docked && !floating))
    type |= vtEmbeddedButtons;
  return type;
}

int32_t MarginsViewTypeFor(int32_t viewType, bool floating) {
  if (!(viewType & (vtToolbarGroup | vtDockPanel))) return viewType;
  return floating ? (viewType | vtFloating) : (viewType & ~vtFloating);
}

cl::TColor ToolbarEffectiveColourFor(const TToolbarColourInput& in) {
  if (in.Colour != kDkxDefaultColour) return in.Colour;
  if (!in.Docked && !in.Floating && in.HasParent) return in.ParentColour;
  return in.ThemeColour;
}

// ---- the view ---------------------------------------------------------------------------------

void TDkxToolbarView::Margins(TDkOrientation orientation, RECT& rect) {
  TDkxTheme* theme = CurrentTheme();
  if (!theme) {
    TDkToolbarView::Margins(orientation, rect);
    return;
  }
  RECT m{};
  theme->ViewMargins(MarginsViewTypeFor(WindowViewTypeOf(Toolbar()), orientation == TDkOrientation::Floating), m);
  rect = m;
}

// ---- the toolbar ------------------------------------------------------------------------------

namespace {
TDkRootItem* MakeThemedRoot(TDkCustomToolbar* toolbar) { return new TDkxRootItem(toolbar); }
TDkChevronItem* MakeThemedChevron(TDkCustomToolbar* toolbar) { return new TDkxChevronItem(toolbar); }
TDkToolbarView* MakeThemedView(TDkCustomToolbar* toolbar, TDkCustomItem* root) {
  return new TDkxToolbarView(toolbar, root);
}

// The origin of wnd's window in its dock's window coordinates.
POINT OriginInDock(HWND wnd, TDkDock* dock, bool client) {
  RECT dockWindow{}, own{};
  GetWindowRect(dock->Handle(), &dockWindow);
  if (client) {
    POINT p{0, 0};
    ::ClientToScreen(wnd, &p);
    own.left = p.x;
    own.top = p.y;
  } else {
    GetWindowRect(wnd, &own);
  }
  return POINT{own.left - dockWindow.left, own.top - dockWindow.top};
}
}  // namespace

TDkxToolbar::TDkxToolbar(cl::TComponent* owner)
    : TDkCustomToolbar(owner, MakeThemedRoot, MakeThemedChevron, MakeThemedView) {
  AddThemeNotify(this);
  ready_ = true;
  SetColor(kDkxDefaultColour);
  ControlStyle &= ~cl::csOpaque;
  DblClickUndock = false;
}

TDkxToolbar::~TDkxToolbar() {
  RemoveThemeNotify(this);
  ready_ = false;
}

void TDkxToolbar::SetItemTransparency(TDkxItemTransparency value) {
  if (itemTransparency_ == value) return;
  itemTransparency_ = value;
  View().InvalidateLayout();
  Invalidate();
}

void TDkxToolbar::SetSnapDistance(int value) {
  snapDistance_ = std::max(0, value);
  if (auto* tool = dynamic_cast<TDkxFloatingWindowParent*>(FloatingParent())) tool->SnapDistance = snapDistance_;
}

int32_t TDkxToolbar::ViewTypeQuery() {
  return ToolbarViewTypeFor(MenuBar(), Floating(), Resizable(), Docked(), itemTransparency_);
}

bool TDkxToolbar::ColourQuery(cl::TColor& colour) {
  colour = effectiveColour_;
  return true;
}

void TDkxToolbar::UpdateEffectiveColour() {
  if (!ready_) return;
  TToolbarColourInput in;
  in.Colour = Color();
  in.Docked = Docked();
  in.Floating = Floating();
  in.HasParent = Parent() != nullptr;
  if (in.HasParent && !in.Docked && !in.Floating) in.ParentColour = EffectiveColour(Parent());
  if (TDkxTheme* theme = CurrentTheme()) in.ThemeColour = theme->ViewColour(ViewTypeQuery());
  effectiveColour_ = ToolbarEffectiveColourFor(in);
  View().BackgroundColour = cl::ColorToRGB(effectiveColour_);
  SendParentColour(effectiveColour_);
}

void TDkxToolbar::Loaded() {
  TDkCustomToolbar::Loaded();
  UpdateEffectiveColour();
}

void TDkxToolbar::SetParent(cl::TWinControl* parent) {
  TDkCustomToolbar::SetParent(parent);
  if (auto* tool = dynamic_cast<TDkxFloatingWindowParent*>(parent)) tool->SnapDistance = snapDistance_;
  UpdateEffectiveColour();
}

void TDkxToolbar::ColorChanged() {
  TDkCustomToolbar::ColorChanged();
  UpdateEffectiveColour();
}

void TDkxToolbar::ParentColorChanged(const cl::TColor* colour) {
  // A plain child toolbar with the default colour takes the colour its parent really paints.
  if (Color() == kDkxDefaultColour && !Docked() && !Floating() && Parent() && !colour) {
    const cl::TColor filled = EffectiveColour(Parent());
    TDkCustomToolbar::ParentColorChanged(&filled);
  } else {
    TDkCustomToolbar::ParentColorChanged(colour);
  }
  UpdateEffectiveColour();
}

void TDkxToolbar::ControlListChange(cl::TControl* control, bool inserting) {
  TDkCustomToolbar::ControlListChange(control, inserting);
  if (inserting && control && Color() == kDkxDefaultColour) control->ParentColorChanged(&effectiveColour_);
}

void TDkxToolbar::FillPaintInfo(TDkxToolbarPaintInfo& info) {
  info = TDkxToolbarPaintInfo{};
  info.Window = HandleAllocated() ? Handle() : nullptr;
  info.ViewType = ViewTypeQuery();
  TDkDock* dock = CurrentDock();
  info.DockedVertically = Docked() && dock && dock->IsVertical();
  info.DockAllowsDrag = Docked() && dock && dock->AllowDrag();
  info.BorderStyle = static_cast<uint8_t>(BorderStyle());
  POINT border{2, 2};
  if (TDkxTheme* theme = CurrentTheme()) theme->ViewBorderSize(info.ViewType, border);
  info.BorderWidth = border.x;
  info.BorderHeight = border.y;
  info.ClientWidth = ClientWidth();
  info.ClientHeight = ClientHeight();
  info.DragHandleStyle = DragHandleStyle();
  if (info.DockAllowsDrag && CloseButtonWhenDocked())
    info.CloseButtonState = CloseButtonPressed() ? 5 : CloseButtonHot() ? 3 : 1;
  info.EffectiveColour = effectiveColour_;
}

void TDkxToolbar::DockedCloseButtonRect(bool verticalDock, RECT& rect) {
  if (!CurrentTheme()) {
    TDkCustomToolbar::DockedCloseButtonRect(verticalDock, rect);
    return;
  }
  TDkxToolbarPaintInfo info;
  FillPaintInfo(info);
  info.DockedVertically = verticalDock;
  rect = ToolbarCloseButtonRect(info);
}

void TDkxToolbar::DrawNonClient(bool drawToDC, HDC dc, HRGN region) {
  TDkxTheme* theme = CurrentTheme();
  TDkDock* dock = CurrentDock();
  if (!theme) {
    TDkCustomToolbar::DrawNonClient(drawToDC, dc, region);
    return;
  }
  if (!Docked() || !dock || !HandleAllocated()) return;
  HWND wnd = Handle();
  std::unique_ptr<TWindowDC> own;
  if (!drawToDC) {
    own = std::make_unique<TWindowDC>(wnd);
    dc = own->Get();
    if (!dc) return;
  }
  TSavedDC saved(dc);
  if (!drawToDC) SelectNonClientRegion(wnd, dc, region);
  TDkxToolbarPaintInfo info;
  FillPaintInfo(info);
  RECT window;
  GetWindowRect(wnd, &window);
  const int w = window.right - window.left, h = window.bottom - window.top;
  RECT client{info.BorderWidth, info.BorderHeight, w - info.BorderWidth, h - info.BorderHeight};
  if (info.DockAllowsDrag) {
    const int handle = ToolbarDragHandleSize(true, info.DragHandleStyle, info.CloseButtonState != 0);
    (info.DockedVertically ? client.top : client.left) += handle;
  }
  ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  cl::TCanvas canvas(dc);
  if (theme->BooleanMetric(bmDockFillsBackground)) {
    canvas.Brush().SetColor(effectiveColour_);
  } else if (dock->HasBackground()) {
    dock->PaintBackground(dc, dock->BackgroundRectAt(OriginInDock(wnd, dock, false)));
    if (Color() == kDkxDefaultColour && dock->BackgroundOnToolbars()) canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
    else canvas.Brush().SetColor(effectiveColour_);
  } else {
    FillRectColour(dc, RECT{0, 0, w, h}, EffectiveColour(dock));
    canvas.Brush().SetColor(effectiveColour_);
  }
  theme->DrawToolbarFrame(canvas, RECT{0, 0, w, h}, info);
}

void TDkxToolbar::FloatingBorderSize(SIZE& size) {
  TDkxTheme* theme = CurrentTheme();
  if (!theme) {
    TDkCustomToolbar::FloatingBorderSize(size);
    return;
  }
  POINT p{};
  theme->ViewBorderSize(ViewTypeQuery() | vtFloating, p);
  size = SIZE{p.x, p.y};
}

TDkFloatingWindowParent* TDkxToolbar::CreateFloatingParent() {
  auto* tool = new TDkxFloatingWindowParent(nullptr);
  tool->SnapDistance = snapDistance_;
  return tool;
}

void TDkxToolbar::EraseBackground(HDC dc) {
  TDkxTheme* theme = CurrentTheme();
  RECT client;
  GetClientRect(Handle(), &client);
  TDkDock* dock = Docked() ? CurrentDock() : nullptr;
  bool transparent = false;
  if (Color() == kDkxDefaultColour) {
    if (dock && dock->HasBackground() && dock->BackgroundOnToolbars() &&
        !(theme && theme->BooleanMetric(bmSolidToolbarsOnPicture))) {
      TSavedDC saved(dc);
      IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
      dock->PaintBackground(dc, dock->BackgroundRectAt(OriginInDock(Handle(), dock, true)));
      transparent = true;
    } else if (!dock && !Floating() && Parent()) {
      PaintParentBackground(this, dc, client);
      transparent = true;
    }
  }
  if (!theme) {
    if (!transparent) FillRectColour(dc, client, effectiveColour_);
    return;
  }
  RECT dockRect{};
  if (dock && dock->HandleAllocated()) {
    GetClientRect(dock->Handle(), &dockRect);
    MapWindowPoints(dock->Handle(), Handle(), reinterpret_cast<POINT*>(&dockRect), 2);
  }
  RECT clip{};
  if (GetClipBox(dc, &clip) == ERROR) clip = client;
  cl::TCanvas canvas(dc);
  theme->DrawBackground(canvas, dockRect, client, clip, effectiveColour_, transparent, ViewTypeQuery());
}

void TDkxToolbar::RepaintAroundItems() {
  if (!HandleAllocated() || !IsWindowVisible(Handle())) return;
  HWND wnd = Handle();
  std::vector<RECT> items;
  TDkToolbarView& view = View();
  for (int i = 0; i < view.ViewerCount(); ++i) {
    TDkItemViewer* v = view.Viewers(i);
    if (!v->Show || IsRectEmpty(&v->ItemRect) || dynamic_cast<TDkControlItem*>(v->Item())) continue;
    items.push_back(v->ItemRect);
  }
  for (const RECT& r : items) ::InvalidateRect(wnd, &r, TRUE);
  UpdateWindow(wnd);
  RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  for (const RECT& r : items) ValidateRect(wnd, &r);
}

void TDkxToolbar::ThemeChange(WPARAM code) {
  switch (code) {
    case 1:
      View().BeginUpdate();
      break;
    case 3: {
      View().InvalidateLayout();
      View().EndUpdate();
      UpdateEffectiveColour();
      if (Floating()) {
        if (auto* tool = FloatingParent()) RecalcFrame(tool);
      } else {
        RecalcFrame(this);
      }
      Invalidate();
      if (Parent()) Arrange();
      SendParentColour(effectiveColour_);
      break;
    }
    case 4:
    case 5:
      if (MenuBar()) Invalidate();
      break;
    default:
      break;
  }
}

void TDkxToolbar::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case ViewTypeQueryMessage:
      m.Result = ViewTypeQuery();
      return;
    case ColourQueryMessage:
      m.WParam = static_cast<WPARAM>(effectiveColour_);
      m.Result = 1;
      return;
    case ThemeChangeMessage:
      ThemeChange(m.WParam);
      m.Result = 0;
      return;
    case WM_ERASEBKGND:
      if (!CurrentTheme()) break;
      EraseBackground(reinterpret_cast<HDC>(m.WParam));
      m.Result = 1;
      return;
    case WM_PRINTCLIENT: {
      if (!CurrentTheme()) break;
      EraseBackground(reinterpret_cast<HDC>(m.WParam));
      // The contents over that background, without the class library's fill.
      const cl::TControlStyle style = ControlStyle;
      ControlStyle |= cl::csOpaque;
      try {
        cl::TCustomControl::WndProc(m);
      } catch (...) {
        ControlStyle = style;
        throw;
      }
      ControlStyle = style;
      return;
    }
    case WM_SIZE: {
      TDkCustomToolbar::WndProc(m);
      auto* dock = dynamic_cast<TDkxDock*>(CurrentDock());
      if (Docked() && dock && dock->HasBackground() && dock->BackgroundOnToolbars() && !dock->HandlingSize())
        RepaintAroundItems();
      return;
    }
    default:
      break;
  }
  TDkCustomToolbar::WndProc(m);
}

}  // namespace dk
