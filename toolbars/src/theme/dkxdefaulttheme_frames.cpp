// The Default theme's frames: popups, docked toolbars, docks, the status bar; and the small
// slots of elements this system does not contain (edit items, dock panels, window buttons,
// stock controls, scroll arrows) and the floating frame.
#include <algorithm>

#include "platform/colours.h"
#include "platform/dkxutils.h"
#include "platform/sysqueries.h"
#include "theme/dkxdefaulttheme.h"
#include "theme/dkxdefaulttheme_paint.h"
#include "theme/dkxdefaulttheme_vs.h"
#include "theme/themeregistry.h"

namespace dk {

namespace {

constexpr uint16_t kCloseCross[8] = {0x00, 0xCC, 0x78, 0x30, 0x78, 0xCC, 0x00, 0x00};
constexpr uint16_t kPanelCross[8] = {0xC6, 0x6C, 0x38, 0x38, 0x6C, 0xC6, 0x00, 0x00};
constexpr int kRebarGripperPart = 1, kRebarGripperVertPart = 2;
constexpr int kToolbarButtonPart = 1;
constexpr int kStatusGripperPart = 3;
constexpr int kComboDropDownPart = 1;
enum { wpSmallCaption = 2, wpSmallFrameLeft = 10, wpSmallFrameRight = 11, wpSmallFrameBottom = 12,
       wpSmallCloseButton = 19, wpMdiMinButton = 16, wpMdiCloseButton = 20, wpMdiRestoreButton = 22 };
enum { bpRadioButton = 2, bpCheckBox = 3 };

// Close-button states of the records: 1 shown, 3 hot, 5 held down.
int CloseButtonStyleState(int32_t state) { return state == 5 ? 3 : state == 3 ? 2 : 1; }

// Normal 1, hot 2, pressed 3, disabled 4: the common state numbering of push-like parts.
int PushState(bool enabled, bool hot, bool pushed) { return !enabled ? 4 : pushed ? 3 : hot ? 2 : 1; }

void DrawCaptionText(HDC dc, const char* text, RECT r, TColor colour) {
  if (!text || !*text) return;
  TSavedDC saved(dc);
  SelectObject(dc, DefaultThemeCaptionFont().Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, cl::ColorToRGB(colour));
  r.left += 2;
  DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// A triangle of the given half-size pointing up (1), down (2), left (3) or right (4).
void DrawArrowTriangle(HDC dc, const RECT& r, int kind, int size, TColor colour) {
  const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  POINT p[3];
  switch (kind) {
    case 1:
      p[0] = {x - size, y + size / 2}, p[1] = {x + size, y + size / 2}, p[2] = {x, y - size / 2 - 1};
      break;
    case 2:
      p[0] = {x - size, y - size / 2}, p[1] = {x + size, y - size / 2}, p[2] = {x, y + size / 2 + 1};
      break;
    case 3:
      p[0] = {x + size / 2, y - size}, p[1] = {x + size / 2, y + size}, p[2] = {x - size / 2 - 1, y};
      break;
    default:
      p[0] = {x - size / 2, y - size}, p[1] = {x - size / 2, y + size}, p[2] = {x + size / 2 + 1, y};
      break;
  }
  FillTriangle(dc, p, colour);
}

}  // namespace

void TDkxDefaultTheme::DrawPopupFrame(TCanvas& canvas, const RECT& rect, const TDkxPopupPaintInfo& popup) {
  HDC dc = canvas.Handle();
  const TDefaultLook look = Look();
  RECT r = rect;
  if (popup.ViewType == vtListPopup) {
    FrameRectColour(dc, r, cl::clWindowFrame, true);
    FrameRectColour(dc, r, cl::clWindow, true);
    FrameRectColour(dc, r, cl::clWindow, true);
  } else if (popup.ViewType == vtToolBoxPopup || !look.FlatMenus) {
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    FrameRectColour(dc, r, popup.ViewType == vtToolBoxPopup ? barFace_ : look.MenuColour, true);
  } else {
    FrameRectColour(dc, r, cl::clBtnShadow, true);
    FrameRectColour(dc, r, look.MenuColour, true);
    FrameRectColour(dc, r, look.MenuColour, true);
  }
}

void TDkxDefaultTheme::DrawToolbarFrame(TCanvas& canvas, const RECT& rect, const TDkxToolbarPaintInfo& t) {
  HDC dc = canvas.Handle();
  const bool styles = ThemeVariables().VisualStylesActive;
  canvas.FillRect(rect);
  if (t.BorderStyle == 1) {
    RECT r = rect;
    if (styles) {
      DrawBevel(dc, r, ShiftColour(t.EffectiveColour, 24), true, ShiftColour(t.EffectiveColour, -32));
    } else {
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    }
  }
  if (!t.DockAllowsDrag) return;
  const RECT strip = DragHandleStrip(rect, t);
  if (t.DragHandleStyle != dhNone) {
    const int part = t.DockedVertically ? kRebarGripperVertPart : kRebarGripperPart;
    HTHEME rebar = StyledPart(vsRebar, part);
    if (!DrawStyled(rebar, dc, part, 0, RebarGripperRect(strip, t))) {
      for (RECT line : ClassicGripLines(strip, t)) {
        RECT edge = line;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
        SetPixel(dc, line.left, line.bottom - 1, cl::ColorToRGB(cl::clBtnHighlight));
      }
    }
  }
  if (t.CloseButtonState == 0) return;
  RECT button = ToolbarCloseButtonRect(t);
  OffsetRect(&button, rect.left, rect.top);
  const bool pushed = t.CloseButtonState == 5, hot = t.CloseButtonState == 3;
  RECT glyph = button;
  if (!DrawStyled(StyledPart(vsToolbar, kToolbarButtonPart), dc, kToolbarButtonPart,
                  CloseButtonStyleState(t.CloseButtonState), button)) {
    RECT edge = button;
    if (pushed) {
      DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
      OffsetRect(&glyph, 1, 1);
    } else if (hot) {
      DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    }
  }
  DrawPatternGlyph(dc, glyph, 7, 7, cl::clBtnText, kCloseCross);
}

void TDkxDefaultTheme::DrawDockBar(TCanvas& canvas, const RECT& clientRect, const RECT& dockRect, int dockPosition) {
  HTHEME rebar = StyledPart(vsRebar, 0);
  if (!rebar) return;
  RECT r = dockRect;
  if (dockPosition == 3 || dockPosition == 4) ++r.bottom;
  DrawStyled(rebar, canvas.Handle(), 0, 0, r, &clientRect);
}

void TDkxDefaultTheme::DrawStatusBarPart(TCanvas& canvas, const RECT& rect, int part) {
  HDC dc = canvas.Handle();
  if (part == 0) {
    if (!DrawStyled(StyledPart(vsStatus, 0), dc, 0, 0, rect)) FillRectColour(dc, rect, statusFace_);
    return;
  }
  if (part == 1 || part == 2) {
    if (DrawStyled(StyledPart(vsStatus, part), dc, part, 0, rect)) return;
    RECT r = rect;
    if (part == 1) r.right -= 2;
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    return;
  }
  if (part != 3 || DrawStyled(StyledPart(vsStatus, kStatusGripperPart), dc, kStatusGripperPart, 0, rect)) return;
  // Three groups of diagonals from the corner (shadow, shadow, highlight, a face spacer), and
  // an L of status face along the bottom and right edges.
  const int right = rect.right, bottom = rect.bottom;
  const TColor group[4] = {cl::clBtnShadow, cl::clBtnShadow, cl::clBtnHighlight, statusFace_};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 4; ++i) {
      const int d = 2 + 4 * g + i;
      DrawLineColour(dc, right - d, bottom - 1, right, bottom - 1 - d, group[i]);
    }
  DrawLineColour(dc, right - 14, bottom - 1, right, bottom - 1, statusFace_);
  DrawLineColour(dc, right - 1, bottom - 14, right - 1, bottom, statusFace_);
}

// ---- Elements this system does not contain --------------------------------------------------

void TDkxDefaultTheme::DrawItemFrame(TCanvas& canvas, const RECT& rect, const TItem& item) {
  HDC dc = canvas.Handle();
  if (DrawStyled(StyledPart(vsComboBox, 0), dc, 0, PushState(item.Enabled, ItemIsHot(item), item.Pushed), rect)) return;
  RECT r = rect;
  if (item.Enabled && ItemIsHot(item))
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  else
    FrameRectColour(dc, r, barFace_, true);
  FrameRectColour(dc, r, cl::clWindow, true);
}

void TDkxDefaultTheme::DrawEditFrame(TCanvas& canvas, const RECT& rect, const TItem& item,
                                     const TDkxEditPaintInfo& edit) {
  DrawItemFrame(canvas, rect, item);
  RECT inner = rect;
  const int frame = IntegerMetric(imEditFrameWidth);
  InflateRect(&inner, -frame, -frame);
  if (item.Enabled) FillRectColour(canvas.Handle(), inner, cl::clWindow);
  if (edit.ButtonWidth > 0) {
    RECT button{std::max<LONG>(inner.left, inner.right - edit.ButtonWidth), inner.top, inner.right, inner.bottom};
    DrawEditButton(canvas, button, item, edit.Button);
  }
}

void TDkxDefaultTheme::DrawEditButton(TCanvas& canvas, const RECT& rect, const TItem& item,
                                      const TDkxEditButtonPaintInfo& button) {
  HDC dc = canvas.Handle();
  const bool hot = (button.State & ebsHot) != 0;
  if (button.Kind == ebDropDown) {
    const bool pushed = (button.State & ebsPushed) != 0;
    if (DrawStyled(StyledPart(vsComboBox, kComboDropDownPart), dc, kComboDropDownPart,
                   PushState(item.Enabled, hot, pushed), rect))
      return;
    RECT r = rect;
    FillRectColour(dc, r, barFace_);
    if (pushed || hot) DrawEdge(dc, &r, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    DrawArrowTriangle(dc, r, 2, 2, item.Enabled ? cl::clBtnText : cl::clGrayText);
    return;
  }
  const int middle = (rect.top + rect.bottom) / 2;
  const RECT halves[2] = {{rect.left, rect.top, rect.right, middle}, {rect.left, middle, rect.right, rect.bottom}};
  for (int i = 0; i < 2; ++i) {
    RECT r = halves[i];
    const bool pushed = (button.State & (i == 0 ? ebsUpperPushed : ebsLowerPushed)) != 0;
    FillRectColour(dc, r, barFace_);
    DrawEdge(dc, &r, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    DrawArrowTriangle(dc, r, i == 0 ? 1 : 2, 2, item.Enabled ? cl::clBtnText : cl::clGrayText);
  }
}

void TDkxDefaultTheme::DrawDockPanelFrame(TCanvas& canvas, const RECT& rect, const TDkxDockPanelPaintInfo& panel) {
  HDC dc = canvas.Handle();
  RECT r = rect;
  FrameRectColour(dc, r, barFace_, true);
  if (!(panel.Flags & wfShowCaption)) return;
  RECT caption{r.left, r.top, r.right, r.top + SystemQueries().Metric(SM_CYSMCAPTION) - 1};
  FillRectColour(dc, caption, barFace_);
  RECT text = caption;
  if (panel.CloseButtonState != 0) {
    RECT close{caption.right - (caption.bottom - caption.top), caption.top, caption.right, caption.bottom};
    text.right = close.left;
    RECT edge = close;
    if (panel.CloseButtonState == 5)
      DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    else if (panel.CloseButtonState == 3)
      DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    DrawPatternGlyph(dc, close, 7, 6, cl::clBtnText, kPanelCross);
  }
  DrawCaptionText(dc, panel.Caption, text, cl::clBtnText);
}

void TDkxDefaultTheme::DrawFloatingFrame(TCanvas& canvas, const RECT& rect, const TDkxWindowPaintInfo& w) {
  HDC dc = canvas.Handle();
  POINT border{};
  ViewBorderSize(w.ViewType | vtFloating, border);
  const int captionHeight = (w.Flags & wfShowCaption) ? SystemQueries().Metric(SM_CYSMCAPTION) : 0;
  const bool active = (w.Flags & wfActive) != 0;
  const RECT captionBand{rect.left, rect.top, rect.right, rect.top + border.y + captionHeight};
  RECT caption{rect.left + border.x, rect.top + border.y, rect.right - border.x,
               rect.top + border.y + std::max(0, captionHeight - 1)};
  RECT close{caption.right - (caption.bottom - caption.top), caption.top, caption.right, caption.bottom};
  const bool closeShown = w.CloseButtonState != 0 && captionHeight > 0;
  RECT text = caption;
  if (closeShown) text.right = close.left;

  if (HTHEME window = StyledPart(vsWindow, wpSmallCaption)) {
    const int state = active ? 1 : 2;
    DrawStyled(window, dc, wpSmallFrameBottom, state, RECT{rect.left, rect.bottom - border.y, rect.right, rect.bottom});
    DrawStyled(window, dc, wpSmallCaption, state, captionBand);
    DrawStyled(window, dc, wpSmallFrameLeft, state,
               RECT{rect.left, captionBand.bottom, rect.left + border.x, rect.bottom - border.y});
    DrawStyled(window, dc, wpSmallFrameRight, state,
               RECT{rect.right - border.x, captionBand.bottom, rect.right, rect.bottom - border.y});
    if (closeShown)
      DrawStyled(window, dc, wpSmallCloseButton, CloseButtonStyleState(w.CloseButtonState), close);
    DrawCaptionText(dc, w.Caption, text, active ? cl::clCaptionText : cl::clInactiveCaptionText);
    return;
  }
  RECT r = rect;
  DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  while (r.left < caption.left && r.top < caption.top) FrameRectColour(dc, r, w.EffectiveColour, true);
  if (captionHeight <= 0) return;
  BOOL gradient = FALSE;
  SystemQueries().SystemParameter(SPI_GETGRADIENTCAPTIONS, 0, &gradient);
  const TColor from = active ? cl::clActiveCaption : cl::clInactiveCaption;
  if (gradient)
    GradientRect(dc, caption, from, 0, active ? cl::clGradientActiveCaption : cl::clGradientInactiveCaption);
  else
    FillRectColour(dc, caption, from);
  if (closeShown) {
    RECT button = close;
    DrawFrameControl(dc, &button, DFC_CAPTION, DFCS_CAPTIONCLOSE | (w.CloseButtonState == 5 ? DFCS_PUSHED : 0));
  }
  DrawCaptionText(dc, w.Caption, text, active ? cl::clCaptionText : cl::clInactiveCaptionText);
}

void TDkxDefaultTheme::DrawWindowButton(TCanvas& canvas, const RECT& rect, const TItem& item, int kind) {
  HDC dc = canvas.Handle();
  const int part = kind == 1 ? wpMdiMinButton : kind == 3 ? wpMdiRestoreButton : wpMdiCloseButton;
  if (DrawStyled(StyledPart(vsWindow, part), dc, part, PushState(item.Enabled, ItemIsHot(item), item.Pushed), rect))
    return;
  RECT r = rect;
  UINT state = kind == 1 ? DFCS_CAPTIONMIN : kind == 3 ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONCLOSE;
  if (item.Pushed) state |= DFCS_PUSHED;
  if (!item.Enabled) state |= DFCS_INACTIVE;
  DrawFrameControl(dc, &r, DFC_CAPTION, state);
}

void TDkxDefaultTheme::DrawStockControl(TCanvas& canvas, const RECT& rect, int kind, int state, TColor colour) {
  HDC dc = canvas.Handle();
  FillRectColour(dc, rect, colour);
  const bool checked = (state & scChecked) != 0;
  const int part = kind == 2 ? bpRadioButton : bpCheckBox;
  const int styleState =
      PushState(!(state & scDisabled), (state & scHot) != 0, (state & scPushed) != 0) + (checked ? 4 : 0);
  if (DrawStyled(StyledPart(vsButton, part), dc, part, styleState, rect)) return;
  RECT r = rect;
  UINT flags = kind == 2 ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  if (checked) flags |= DFCS_CHECKED;
  if (state & scDisabled) flags |= DFCS_INACTIVE;
  if (state & scPushed) flags |= DFCS_PUSHED;
  DrawFrameControl(dc, &r, DFC_BUTTON, flags);
}

void TDkxDefaultTheme::DrawScrollArrow(TCanvas& canvas, const RECT& rect, bool hot, int kind) {
  HDC dc = canvas.Handle();
  if (DrawStyled(StyledPart(vsToolbar, kToolbarButtonPart), dc, kToolbarButtonPart, hot ? 2 : 1, rect)) {
    const int half = std::min(rect.right - rect.left, rect.bottom - rect.top) / 2;
    DrawArrowTriangle(dc, rect, kind, half * 3 / 4, cl::clBtnText);
    return;
  }
  RECT r = rect;
  static const UINT kArrows[4] = {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT};
  DrawFrameControl(dc, &r, DFC_SCROLL, kArrows[std::clamp(kind, 1, 4) - 1] | (hot ? DFCS_FLAT : 0));
}

}  // namespace dk
