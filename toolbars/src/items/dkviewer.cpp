#include "items/dkviewer.h"

#include <algorithm>

#include "classlib/forms.h"
#include "classlib/graphics.h"
#include "items/dkview.h"
#include "platform/dkcommon.h"

namespace dk {

namespace {

constexpr int kComboArrowWidth = 11;
constexpr int kDropdownWidth = 8;

bool Has(const TDkCustomItem* item, TDkItemOptions o) { return (item->ResolvedOptions() & o) != 0; }

}  // namespace

std::string HintWithShortcut(const std::string& hint, const std::string& label) {
  return hint + " (" + label + ")";
}

TDkItemViewer::TDkItemViewer(TDkView* view, TDkCustomItem* item, int groupLevel)
    : GroupLevel(groupLevel), view_(view), item_(item) {
  LiveCountUp();
}

TDkItemViewer::~TDkItemViewer() {
  DetachAccObject();
  CancelPostedClicks(this);
  LiveCountDown();
}

bool TDkItemViewer::IsToolbarSize() const { return view_->IsToolbar() || Has(item_, dkoToolbarSize); }
bool TDkItemViewer::IsToolbarStyle() const { return view_->IsToolbar() || Has(item_, dkoToolbarStyle); }
bool TDkItemViewer::UsesSameWidth() const {
  return Has(item_, dkoImageAboveCaption) && Has(item_, dkoSameWidth) && IsToolbarSize();
}

std::string TDkItemViewer::CaptionText() const {
  const std::string& c = item_->Caption();
  return c.substr(0, c.find('\t'));
}

bool TDkItemViewer::CaptionShown() const {
  if (Has(item_, dkoImageAboveCaption)) return true;
  if (CaptionText().empty()) return false;
  TDkItemDisplayMode m = item_->DisplayMode();
  return !IsToolbarSize() || item_->ImageIndex() < 0 || m == TDkItemDisplayMode::nbdmTextOnly ||
         m == TDkItemDisplayMode::nbdmImageAndText;
}

bool TDkItemViewer::ImageShown() const {
  if (item_->ImageIndex() < 0) return false;
  TDkItemDisplayMode m = item_->DisplayMode();
  return m == TDkItemDisplayMode::nbdmDefault || m == TDkItemDisplayMode::nbdmImageAndText ||
         (m == TDkItemDisplayMode::nbdmTextOnlyInMenus && IsToolbarStyle());
}

cl::TImageList* TDkItemViewer::ImageListOf() const {
  if (item_->Images()) return item_->Images();
  for (TDkView* v = view_; v; v = v->ParentView()) {
    if (v->CurrentItem() && v->CurrentItem()->SubMenuImages()) return v->CurrentItem()->SubMenuImages();
    if (v->ParentItem() && v->ParentItem()->SubMenuImages()) return v->ParentItem()->SubMenuImages();
  }
  return nullptr;
}

bool TDkItemViewer::IsRotated() const {
  return view_->Orientation() == TDkOrientation::Vertical && !Has(item_, dkoNoRotation) &&
         !Has(item_, dkoImageAboveCaption);
}

std::string TDkItemViewer::HintText() const {
  std::string hint = cl::GetShortHint(item_->Hint());
  if (hint.empty() && !Has(item_, dkoNoAutoHint) && !(IsSubmenu() && !IsCombo() && CaptionShown())) {
    hint = RemoveAccelMarks(TrimCaptionTail(CaptionText()));
  }
  if (auto* action = dynamic_cast<cl::TCustomAction*>(item_->Action())) {
    if (!action->DoHint(hint)) hint.clear();
  }
  std::string label = item_->ShortcutLabel();
  if (!hint.empty() && cl::Application()->HintShortCuts && !label.empty()) hint = HintWithShortcut(hint, label);
  return hint;
}

void TDkItemViewer::MeasureSize(TDkTextMetrics& metrics, int& width, int& height) {
  bool toolbarStyle = IsToolbarStyle();
  width = height = toolbarStyle ? 6 : 0;
  int extra = toolbarStyle ? 6 : 0;
  if (!toolbarStyle || CaptionShown()) {
    int captionWidth = metrics.TextWidth(CaptionText(), true);
    if (IsRotated()) {
      width += metrics.TextHeight();
      height += captionWidth + extra;
    } else {
      height += metrics.TextHeight();
      width += captionWidth + extra;
    }
  }
  cl::TImageList* images = ImageListOf();
  if (toolbarStyle) {
    if (ImageShown() && images) {
      if (IsRotated() || Has(item_, dkoImageAboveCaption)) {
        height += images->Height();
        width = std::max(width, images->Width() + 7);
      } else {
        width += images->Width() + 1;
        height = std::max(height, images->Height() + 6);
      }
    }
    if (IsSubmenu()) {
      if (IsCombo()) width += kComboArrowWidth;
      else if (Has(item_, dkoDropdownArrow)) (IsRotated() ? height : width) += kDropdownWidth;
    }
    return;
  }
  int row = metrics.TextHeight() + metrics.ExternalLeading() + 4;
  if (images) row = std::max(row, images->Height() + 3);
  int column = images ? MulDiv(images->Width() + 3, row, images->Height() + 3) : row;
  width += column + 6;
  std::string label = item_->ShortcutLabel();
  if (!label.empty()) width += metrics.TextWidth(label, false) + row - 6;
  width += row;
  height = row;
}

bool TDkItemViewer::RecordClick() {
  view_->EndModalWithClick(this);
  return true;
}

void TDkItemViewer::SelectionEntered() {
  if (item_->OnSelect) item_->OnSelect(item_, this, true);
}

void TDkItemViewer::SelectionLeaving() {
  if (item_->OnSelect) item_->OnSelect(item_, this, false);
}

int TDkItemViewer::AccessibleRole() {
  if (dynamic_cast<TDkControlItem*>(item_)) return 10;
  if (item_->StyleFlags() & tbisSeparator) return 21;
  if (view_->IsPopup() || (view_->Style() & vstMenuBar)) return 12;
  return IsSubmenu() ? 57 : 43;
}

bool TDkItemViewer::IsPointInButtonPart(int x, int) const {
  if (!IsCombo()) return !IsSubmenu();
  int arrow = IsToolbarStyle() ? kComboArrowWidth : GetSystemMetrics(SM_CXMENUCHECK);
  return x < (ItemRect.right - ItemRect.left) - arrow;
}

void TDkItemViewer::CaptureLost() { view_->InvalidateViewer(this); }

void TDkItemViewer::Execute(bool givePriority) {
  if (RecordClick() && givePriority) view_->GivePriority(this);
}

POINT TDkItemViewer::ScreenToClient(POINT screen) const {
  POINT p = screen;
  if (HWND wnd = view_->WindowHandle()) ::ScreenToClient(wnd, &p);
  p.x -= ItemRect.left;
  p.y -= ItemRect.top;
  return p;
}

void TDkItemViewer::MouseDown(cl::TShiftState shift, int x, int y, bool& mouseDownOnMenu) {
  if (!item_->Enabled()) {
    if (view_->RootView() == view_ && !view_->IsPopup()) view_->EndModal();
    return;
  }
  if (!IsPointInButtonPart(x, y)) {
    TDkItemViewer* wasOpen = view_->OpenViewer();
    view_->OpenSubmenu(false);
    if (!view_->OpenViewer()) return;
    if (wasOpen == this && !view_->ParentView() && view_->IsToolbar()) mouseDownOnMenu = true;
    if ((shift & cl::ssDouble) && !IsCombo() && view_->OpenView()) {
      TDkView* popup = view_->OpenView();
      popup->ValidatePositions();
      for (int i = 0; i < popup->ViewerCount(); ++i) {
        TDkItemViewer* v = popup->Viewers(i);
        TDkCustomItem* it = v->Item();
        if ((v->Show || v->Clipped) && Has(it, dkoDefault) && (it->StyleFlags() & tbisSelectable) && it->Enabled() &&
            it->Visible()) {
          v->Execute(true);
          break;
        }
      }
    }
    return;
  }
  if (IsToolbarStyle()) {
    view_->CloseSubmenus();
    if (view_->IsToolbar()) view_->LeaveMenuMode();
    view_->CaptureMouse();
    view_->InvalidateViewer(this);
  }
}

void TDkItemViewer::MouseUp(int x, int y, bool mouseWasDownOnMenu) {
  bool hadCapture = view_->HasCapture();
  view_->ReleaseCapture();
  bool root = !view_->ParentView() && !view_->IsPopup();
  if (view_->Selected() == this && view_->MouseOverSelected() && item_->Enabled() &&
      !(item_->StyleFlags() & tbisClicksTransparent)) {
    if (IsSubmenu() && !IsPointInButtonPart(x, y)) {
      if (mouseWasDownOnMenu && root) view_->EndModal();
    } else if (hadCapture || !IsToolbarStyle()) {
      Execute(true);
    }
    return;
  }
  if (root) view_->EndModal();
}

// ---- plain painting ---------------------------------------------------------------------------

namespace {

void Triangle(HDC dc, int x, int y, bool right, COLORREF colour) {
  TGdiPen pen(CreatePen(PS_SOLID, 1, colour));
  TGdiBrush brush(CreateSolidBrush(colour));
  HGDIOBJ oldPen = SelectObject(dc, pen.Get()), oldBrush = SelectObject(dc, brush.Get());
  POINT p[3];
  if (right) p[0] = {x, y}, p[1] = {x, y + 4}, p[2] = {x + 2, y + 2};
  else p[0] = {x, y}, p[1] = {x + 4, y}, p[2] = {x + 2, y + 2};
  Polygon(dc, p, 3);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}

void Arrow(HDC dc, int x, int y, bool right, bool enabled, COLORREF fontColour) {
  if (enabled) {
    Triangle(dc, x, y, right, fontColour);
  } else {
    Triangle(dc, x + 1, y + 1, right, GetSysColor(COLOR_BTNHIGHLIGHT));
    Triangle(dc, x, y, right, GetSysColor(COLOR_BTNSHADOW));
  }
}

void DitherFill(HDC dc, const RECT& r) {
  TGdiBrush brush = DitherBrush();
  COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_BTNFACE));
  COLORREF oldBk = SetBkColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
  FillRect(dc, &r, brush.Get());
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBk);
}

void CheckGlyph(HDC dc, int cx, int cy) {
  int x = cx - 2, y = cy + 1;
  const POINT dark[7] = {{-2, -2}, {0, 0}, {4, -4}, {4, -3}, {0, 1}, {-2, -1}, {-2, -2}};
  const POINT light[5] = {{-3, -2}, {-3, -1}, {0, 2}, {5, -3}, {5, -5}};
  POINT p[7];
  TGdiPen darkPen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT)));
  HGDIOBJ old = SelectObject(dc, darkPen.Get());
  for (int i = 0; i < 7; ++i) p[i] = {x + dark[i].x, y + dark[i].y};
  Polyline(dc, p, 7);
  TGdiPen lightPen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT)));
  SelectObject(dc, lightPen.Get());
  for (int i = 0; i < 5; ++i) p[i] = {x + light[i].x, y + light[i].y};
  Polyline(dc, p, 5);
  SelectObject(dc, old);
}

void RadioDot(HDC dc, int cx, int cy) {
  TGdiBrush brush(CreateSolidBrush(GetSysColor(COLOR_BTNTEXT)));
  HGDIOBJ oldBrush = SelectObject(dc, brush.Get());
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  Ellipse(dc, cx - 3, cy - 3, cx + 4, cy + 4);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}

}  // namespace

void TDkItemViewer::DrawCaption(HDC dc, RECT rect, const std::string& caption, bool disabledShadow, UINT format) {
  std::string text = caption;
  if (format & DT_HIDEPREFIX) {
    // The system's hide-prefix format is not honoured everywhere: the marks go here.
    text = RemoveAccelMarks(caption);
    format = (format & ~DT_HIDEPREFIX) | DT_NOPREFIX;
  }
  auto draw = [&](RECT r) {
    if (IsRotated()) DrawDownwardText(dc, text, r, format & ~DT_HIDEPREFIX);
    else DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
  };
  if (disabledShadow) {
    COLORREF old = GetTextColor(dc);
    RECT shifted = rect;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    draw(shifted);
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    draw(rect);
    SetTextColor(dc, old);
  } else {
    draw(rect);
  }
}

void TDkItemViewer::Paint(HDC dc, const RECT& clientRect, bool isSelected, bool isPushed, bool useDisabledShadow) {
  bool enabled = item_->Enabled() || view_->Customizing();
  bool toolbarStyle = IsToolbarStyle();
  bool rotated = IsRotated();
  bool dropdown = IsSubmenu() && (IsCombo() || Has(item_, dkoDropdownArrow));
  bool checked = item_->Checked();
  COLORREF fontColour = GetTextColor(dc);
  cl::TImageList* images = ImageListOf();
  bool imageShown = ImageShown() && images;
  RECT r = clientRect;
  RECT content = r;
  RECT imageArea{};
  int row = r.bottom - r.top;

  if (toolbarStyle) {
    RECT button = r, arrow{};
    if (dropdown) {
      if (IsCombo()) {
        button.right -= kComboArrowWidth;
        arrow = RECT{r.right - kComboArrowWidth, r.top, r.right - 2, r.bottom};
      } else if (rotated) {
        arrow = RECT{r.left, r.bottom - 11, r.right, r.bottom - 3};
      } else {
        arrow = RECT{r.right - 11, r.top, r.right - 3, r.bottom};
      }
    }
    bool captured = view_->HasCapture();
    if (IsCombo()) {
      if ((isSelected && enabled) || checked) {
        DrawEdge(dc, &button, (isPushed && captured) || checked ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
      }
      if (isSelected && enabled) DrawEdge(dc, &arrow, isPushed && !captured ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    } else if ((isSelected && enabled) || checked) {
      DrawEdge(dc, &r, isPushed || checked ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    if (dropdown) {
      int ax = (arrow.left + arrow.right) / 2 - 2, ay = (arrow.top + arrow.bottom) / 2 - 1;
      bool shift = isPushed && !IsCombo();
      Arrow(dc, ax + shift, ay + shift, rotated && !IsCombo(), item_->Enabled(), fontColour);
    }
    content = IsCombo() ? button : r;
    InflateRect(&content, -1, -1);
    if (checked && !isSelected) DitherFill(dc, content);
    InflateRect(&content, -1, -1);
    if (checked || (isPushed && (!IsCombo() || captured))) OffsetRect(&content, 1, 1);
    if (dropdown && !IsCombo()) (rotated ? content.bottom : content.right) -= kDropdownWidth;
    if (imageShown) {
      imageArea = content;
      if (CaptionShown()) {
        if (rotated || Has(item_, dkoImageAboveCaption)) {
          imageArea.bottom = imageArea.top + images->Height();
          content.top = imageArea.bottom + 1;
        } else {
          imageArea.right = imageArea.left + images->Width();
          content.left = imageArea.right + 1;
        }
      }
    }
  } else {
    int column = images ? MulDiv(images->Width() + 3, row, images->Height() + 3) : row;
    imageArea = RECT{r.left, r.top, r.left + column, r.bottom};
    if (isSelected) {
      RECT fill = r;
      if (imageShown || checked) fill.left = imageArea.right;
      if (IsCombo() && enabled) fill.right -= GetSystemMetrics(SM_CXMENUCHECK);
      FillRect(dc, &fill, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
    }
    if ((isSelected && enabled) || checked) {
      RECT frame = imageArea;
      DrawEdge(dc, &frame, checked ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE);
      if (checked && !isSelected) {
        InflateRect(&frame, -1, -1);
        DitherFill(dc, frame);
      }
    }
    if (checked) OffsetRect(&imageArea, 1, 1);
    content = r;
    content.left = r.left + column + 3;
  }

  HFONT boldFont = nullptr;
  HGDIOBJ oldFont = nullptr;
  if (Has(item_, dkoDefault)) {
    LOGFONTA lf{};
    GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    boldFont = CreateFontIndirectA(&lf);
    oldFont = SelectObject(dc, boldFont);
  }
  if (CaptionShown()) {
    UINT hide = (!view_->Services->ShowKeyboardCues() && (view_->Style() & vstHideAccels) &&
                 !(view_->State() & vsShowAccels))
                    ? DT_HIDEPREFIX
                    : 0;
    SetBkMode(dc, TRANSPARENT);
    if (toolbarStyle) {
      DrawCaption(dc, content, CaptionText(), useDisabledShadow, DT_CENTER | DT_VCENTER | DT_SINGLELINE | hide);
    } else {
      TEXTMETRICA tm{};
      GetTextMetricsA(dc, &tm);
      RECT text = content;
      if ((text.bottom - text.top) - tm.tmHeight - tm.tmExternalLeading == 4) --text.bottom;
      text.top += tm.tmExternalLeading;
      DrawCaption(dc, text, CaptionText(), useDisabledShadow, DT_LEFT | DT_VCENTER | DT_SINGLELINE | hide);
      std::string label = item_->ShortcutLabel();
      if (!label.empty()) {
        RECT lr = text;
        lr.right = r.right - row;
        DrawCaption(dc, lr, label, useDisabledShadow, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      }
    }
  }
  if (boldFont) {
    SelectObject(dc, oldFont);
    DeleteObject(boldFont);
  }
  if (!toolbarStyle && IsSubmenu()) {
    int check = GetSystemMetrics(SM_CXMENUCHECK);
    if (IsCombo()) {
      RECT edge{r.right - check, r.top, r.right, r.bottom};
      DrawEdge(dc, &edge, isSelected && item_->Enabled() ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    int ax = r.right - check / 2 - 2, ay = (r.top + r.bottom) / 2 - 2;
    Arrow(dc, ax, ay, true, item_->Enabled(), fontColour);
  }
  if (imageShown) {
    cl::TCanvas canvas;
    canvas.SetHandle(dc);
    int x = (imageArea.left + imageArea.right - images->Width()) / 2;
    int y = (imageArea.top + imageArea.bottom - images->Height()) / 2;
    images->Draw(canvas, x, y, item_->ImageIndex(), item_->Enabled());
    canvas.SetHandle(nullptr);
  } else if (checked && !toolbarStyle) {
    int cx = (imageArea.left + imageArea.right) / 2, cy = (imageArea.top + imageArea.bottom) / 2;
    if (item_->RadioItem()) RadioDot(dc, cx, cy);
    else CheckGlyph(dc, cx, cy);
  }
}

// ---- separators -------------------------------------------------------------------------------

void TDkSeparatorItemViewer::MeasureSize(TDkTextMetrics& metrics, int& width, int& height) {
  if (IsToolbarStyle()) {
    width = height = 6;
  } else {
    width = 0;
    height = metrics.TextHeight() * 2 / 3;
  }
}

void TDkSeparatorItemViewer::Paint(HDC dc, const RECT& r, bool, bool, bool) {
  if (auto* sep = dynamic_cast<TDkSeparatorItem*>(item_); sep && sep->Blank()) return;
  bool rowBreak = (State & vbRowBreak) != 0;
  bool horizontalToolbar = view_->IsToolbar() && view_->Orientation() != TDkOrientation::Vertical;
  bool verticalLine = (!rowBreak && horizontalToolbar) || (rowBreak && !horizontalToolbar);
  if (verticalLine) {
    RECT line{r.right / 2 - 1, r.top, r.right, r.bottom};
    line.left = (r.right - r.left) / 2 - 1;
    if (rowBreak) InflateRect(&line, 0, -4);
    DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
  } else {
    RECT line{r.left, (r.bottom - r.top) / 2 - 1, r.right, r.bottom};
    int inset = !IsToolbarStyle() ? 12 : rowBreak ? (view_->Orientation() == TDkOrientation::Floating ? 1 : 4) : 0;
    line.left += inset;
    line.right -= inset;
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
  }
}

}  // namespace dk
