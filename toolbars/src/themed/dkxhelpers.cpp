#include "themed/dkxhelpers.h"

#include <algorithm>

#include "classlib/comctrls.h"
#include "dock/dkdock.h"
#include "items/dkview.h"
#include "menu/dkpopup.h"
#include "platform/dkxutils.h"
#include "platform/uxthemes.h"
#include "theme/thememanager.h"
#include "themed/dkxviewer.h"

namespace dk {

namespace {

TDkxTheme* g_theme = nullptr;

std::vector<cl::TControl*>& NotifyList() {
  static std::vector<cl::TControl*> list;
  return list;
}

// The body part of the visual style's "TAB" class.
constexpr int kTabBodyPart = 10;

}  // namespace

TDkxTheme* CurrentTheme() { return g_theme; }
void SetCurrentTheme(TDkxTheme* theme) { g_theme = theme; }

void AddThemeNotify(cl::TControl* control) {
  auto& list = NotifyList();
  if (control && std::find(list.begin(), list.end(), control) == list.end()) list.push_back(control);
}

void RemoveThemeNotify(cl::TControl* control) {
  auto& list = NotifyList();
  list.erase(std::remove(list.begin(), list.end(), control), list.end());
}

const std::vector<cl::TControl*>& ThemeNotifyControls() { return NotifyList(); }

int32_t WindowViewTypeOf(cl::TControl* control) {
  auto* themed = dynamic_cast<TDkxThemedControl*>(control);
  return themed ? themed->ViewTypeQuery() : 0;
}

int32_t ViewTypeOf(const TDkView* view) { return view ? WindowViewTypeOf(view->Window()) : 0; }

TColor EffectiveColour(cl::TControl* control) {
  if (!control) return cl::clBtnFace;
  TColor colour = cl::clNone;
  if (auto* themed = dynamic_cast<TDkxThemedControl*>(control); themed && themed->ColourQuery(colour)) return colour;
  // This system has no MDI parent forms, whose answer would be button face.
  return control->Color();
}

void PaintParentBackground(cl::TControl* control, HDC dc, const RECT& rect) {
  cl::TWinControl* parent = control ? control->Parent() : nullptr;
  if (!parent) {
    FillRectColour(dc, rect, cl::clBtnFace);
    return;
  }
  if (parent->HandleAllocated()) {
    POINT old;
    OffsetWindowOrgEx(dc, control->Left(), control->Top(), &old);
    LRESULT answered = SendMessageA(parent->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    SetWindowOrgEx(dc, old.x, old.y, nullptr);
    if (answered) return;
  }
  if (auto* dock = dynamic_cast<TDkDock*>(parent)) {
    // The dock's own background, continued under the control (origin at its top-left, in the
    // dock window's terms).
    POINT origin{control->Left() + ((dock->BoundLines() & blLeft) ? 1 : 0),
                 control->Top() + ((dock->BoundLines() & blTop) ? 1 : 0)};
    dock->PaintBackground(dc, dock->BackgroundRectAt(origin));
    return;
  }
  if (ThemeVariables().VisualStylesActive && dynamic_cast<cl::TTabSheet*>(parent) && parent->HandleAllocated() &&
      UxTheme().OpenThemeData && UxTheme().DrawThemeBackground && UxTheme().CloseThemeData) {
    if (HTHEME tab = UxTheme().OpenThemeData(parent->Handle(), L"TAB")) {
      RECT client = parent->ClientRect();
      POINT old;
      OffsetWindowOrgEx(dc, control->Left(), control->Top(), &old);
      UxTheme().DrawThemeBackground(tab, dc, kTabBodyPart, 0, &client, nullptr);
      SetWindowOrgEx(dc, old.x, old.y, nullptr);
      UxTheme().CloseThemeData(tab);
      return;
    }
  }
  FillRectColour(dc, rect, EffectiveColour(parent));
}

void RecalcFrame(cl::TWinControl* control) {
  if (!control) return;
  // The client size stays what it was whatever the new frame takes.
  const int width = control->ClientWidth(), height = control->ClientHeight();
  if (control->HandleAllocated()) {
    SetWindowPos(control->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  control->SetClientSize(width, height);
  control->Invalidate();
}

void RedrawFrame(cl::TWinControl* control) {
  if (!control || !control->HandleAllocated()) return;
  RedrawWindow(control->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

int ItemStateFlags(const TDkxItemPaintState& state) {
  int flags = 0;
  if (!state.Enabled) flags |= isfDisabled;
  if (state.Hover == hvMouse) flags |= isfMouseHover;
  if (state.Pushed) flags |= isfPushed;
  if (state.Selected) flags |= isfSelected;
  return flags;
}

int MenuImageColumnWidthFor(int imageWidth, int imageHeight, int textHeight, int externalLeading, int margins) {
  int rowHeight = std::max(textHeight + externalLeading + margins, imageHeight + margins);
  int divisor = std::max(1, imageHeight + margins);
  return rowHeight * (imageWidth + margins) / divisor;
}

int MenuImageColumnWidth(const TDkItemViewer* viewer) {
  int width = 16, height = 16;
  if (cl::TImageList* images = viewer->ImageListOf()) {
    width = images->Width();
    height = images->Height();
  }
  cl::TFont font;
  if (auto* themed = dynamic_cast<const TDkxItemViewer*>(viewer)) {
    themed->ViewFontInto(font);
  } else if (cl::TFont* viewFont = viewer->View()->ViewFont()) {
    font.Assign(viewFont);
  }
  RECT margins{};
  if (TDkxTheme* theme = CurrentTheme()) theme->MarginsFor(mgMenuItem, margins);
  TDkxTextMeasurer& measurer = *TextMeasurer();
  return MenuImageColumnWidthFor(width, height, measurer.TextHeight(font), measurer.ExternalLeading(font),
                                 margins.top + margins.bottom);
}

void ThemedPopupPosition(TDkPopupPosition& p, bool themeLaysOut, int32_t popupViewType,
                         const std::function<void(TDkPopupPosition&)>& base) {
  if (themeLaysOut) {
    if (p.PositionAsSubmenu) {
      p.X += p.BorderX;
      p.Y += p.BorderY;
      p.BorderX = p.BorderY = 0;
      base(p);
    } else {
      p.BorderX = p.BorderY = 0;
      const RECT old = p.ParentItemRect;
      --p.ParentItemRect.right;
      --p.ParentItemRect.bottom;
      if (p.X == old.right) --p.X;
      if (p.Y == old.bottom) --p.Y;
      if (p.X + p.Width <= old.left) ++p.X;
      if (p.Y + p.Height <= old.top) ++p.Y;
      --p.Width;
      --p.Height;
      base(p);
      ++p.Width;
      ++p.Height;
    }
  } else {
    base(p);
  }
  p.Shadow = (popupViewType & vtListPopup) != vtListPopup;
}

}  // namespace dk
