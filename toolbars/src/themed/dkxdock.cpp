#include "themed/dkxdock.h"

#include "classlib/graphics.h"
#include "dock/dkdockable.h"
#include "platform/dkxutils.h"
#include "themed/dkxnexus.h"
#include "themed/dkxtoolbar.h"

namespace dk {

TDkxDock::TDkxDock(cl::TComponent* owner) : TDkDock(owner) {
  SetColor(kDkxDefaultColour);
  AddThemeNotify(this);
}

TDkxDock::~TDkxDock() { RemoveThemeNotify(this); }

void TDkxDock::SetUseParentBackground(bool value) {
  if (useParentBackground_ == value) return;
  useParentBackground_ = value;
  if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool TDkxDock::ThemedBackground() {
  TDkxTheme* theme = CurrentTheme();
  return !Background() && Color() == kDkxDefaultColour && theme && theme->BooleanMetric(bmVisualStyles);
}

void TDkxDock::PaintBackground(HDC dc, const RECT& rect) {
  if (useParentBackground_) {
    PaintParentBackground(this, dc, rect);
    return;
  }
  if (ThemedBackground()) {
    RECT client{};
    if (HandleAllocated()) GetClientRect(Handle(), &client);
    cl::TCanvas canvas(dc);
    CurrentTheme()->DrawDockBar(canvas, client, rect, static_cast<int>(Position()) + 1);
    return;
  }
  TDkDock::PaintBackground(dc, rect);
}

bool TDkxDock::HasBackground() {
  return useParentBackground_ || (ThemedBackground() && !moving_) || TDkDock::HasBackground();
}

cl::TColor TDkxDock::PaintColour() {
  cl::TColor colour = Color();
  return colour == kDkxDefaultColour ? EffectiveColour(Parent()) : colour;
}

bool TDkxDock::ColourQuery(cl::TColor& colour) {
  colour = PaintColour();
  return true;
}

void TDkxDock::ColorChanged() {
  TDkDock::ColorChanged();
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* w = dynamic_cast<cl::TWinControl*>(Controls(i))) RedrawFrame(w);
}

void TDkxDock::WndProc(cl::TMessage& m) {
  switch (m.Msg) {
    case ViewTypeQueryMessage:
      m.Result = 0;
      return;
    case ColourQueryMessage:
      m.WParam = static_cast<WPARAM>(PaintColour());
      m.Result = 1;
      return;
    case ThemeChangeMessage:
      if (m.WParam == 3 && HandleAllocated()) RepaintBackgrounds();
      m.Result = 0;
      return;
    case WM_ERASEBKGND:
      if (!HasBackground()) {
        RECT r = ClientRect();
        FillRectColour(reinterpret_cast<HDC>(m.WParam), r, PaintColour());
        m.Result = 1;
        return;
      }
      break;
    case WM_MOVE: {
      const bool was = moving_;
      moving_ = true;
      try {
        TDkDock::WndProc(m);
      } catch (...) {
        moving_ = was;
        throw;
      }
      moving_ = was;
      return;
    }
    case WM_SIZE: {
      const bool was = sizing_;
      sizing_ = true;
      try {
        TDkDock::WndProc(m);
      } catch (...) {
        sizing_ = was;
        throw;
      }
      sizing_ = was;
      if (HasBackground() && BackgroundOnToolbars()) {
        for (int i = 0; i < ShownBarCount(); ++i)
          if (auto* bar = dynamic_cast<TDkxToolbar*>(ShownBar(i)); bar && bar->Docked()) bar->RepaintAroundItems();
      }
      return;
    }
    default:
      break;
  }
  TDkDock::WndProc(m);
}

}  // namespace dk
