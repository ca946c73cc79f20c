// The Default theme's colours, metrics, margins and sizes, its caption font and its registration.
#include "theme/dkxdefaulttheme.h"

#include <utility>

#include "platform/dkxutils.h"
#include "platform/sysqueries.h"
#include "platform/uxthemes.h"
#include "theme/dkxdefaulttheme_vs.h"
#include "theme/themeregistry.h"
#include "theme/thememanager.h"

namespace dk {

namespace {

constexpr int kFillColourProperty = 3802;
constexpr int kContentMarginsProperty = 3602;
constexpr int kToolbarButtonPart = 1, kToolbarSplitArrowPart = 4, kHotState = 2, kNormalState = 1;
constexpr int kStatusPanePart = 1;

// The fill colour the style gives the class, or fallback where it gives none.
TColor StyleFillColour(TVisualStyleClass c, TColor fallback) {
  HTHEME h = VisualStyleHandle(c);
  COLORREF colour = 0;
  if (ThemeVariables().VisualStylesActive && h && UxTheme().GetThemeColor &&
      SUCCEEDED(UxTheme().GetThemeColor(h, 0, 0, kFillColourProperty, &colour)))
    return static_cast<TColor>(colour & 0xFFFFFF);
  return fallback;
}

cl::TFont* g_captionFont = nullptr;  // made by CreateDefaultThemeCaptionFont, freed by FreeDefaultThemeCaptionFont

}  // namespace

HTHEME StyledPart(TVisualStyleClass c, int part) {
  if (!ThemeVariables().VisualStylesActive || !UxTheme().DrawThemeBackground) return nullptr;
  HTHEME h = VisualStyleHandle(c);
  if (!h) return nullptr;
  if (part != 0 && UxTheme().IsThemePartDefined && !UxTheme().IsThemePartDefined(h, part, 0)) return nullptr;
  return h;
}

bool DrawStyled(HTHEME theme, HDC dc, int part, int state, const RECT& rect, const RECT* clip) {
  return theme && SUCCEEDED(UxTheme().DrawThemeBackground(theme, dc, part, state, &rect, clip));
}

TDkxDefaultTheme::TDkxDefaultTheme(const std::string& name) : TDkxTheme(name) {
  AddSystemChangeListener(this);
  RefreshColours();
}

TDkxDefaultTheme::~TDkxDefaultTheme() { RemoveSystemChangeListener(this); }

void TDkxDefaultTheme::Dispatch(cl::TMessage& m) {
  if (m.Msg == ThemeNotifyMessage && m.WParam == tnMetrics) RefreshColours();
}

void TDkxDefaultTheme::RefreshColours() {
  barFace_ = StyleFillColour(vsToolbar, cl::clBtnFace);
  statusFace_ = StyleFillColour(vsStatus, cl::clBtnFace);
  panelFace_ = PanelFaceFor(barFace_);
}

TDefaultLook TDkxDefaultTheme::Look() const {
  const TDkxThemeVariables& v = ThemeVariables();
  TDefaultLook look;
  look.VisualStyles = v.VisualStylesActive;
  look.FlatMenus = v.FlatMenus;
  look.MenuColour = v.MenuColour;
  look.MenuTextColour = v.MenuTextColour;
  look.BarFace = barFace_;
  look.StatusFace = statusFace_;
  look.PanelFace = panelFace_;
  return look;
}

POINT TDkxDefaultTheme::ImageShift(TCanvas&, const TItem& item, cl::TImageList*) { return DefaultImageShift(item); }
TColor TDkxDefaultTheme::ItemColour(const TItem& item) { return DefaultItemColour(Look(), item); }
TColor TDkxDefaultTheme::ItemTextColour(const TItem& item) { return DefaultItemTextColour(Look(), item); }
TColor TDkxDefaultTheme::ItemImageBackColour(const TItem& item) { return DefaultItemImageBackColour(Look(), item); }
TColor TDkxDefaultTheme::ViewColour(int32_t viewType) { return DefaultViewColour(Look(), viewType); }

void TDkxDefaultTheme::MarginsFor(int id, RECT& margins) {
  TDkxMargins m = ClassicMargins(id);
  if (id == mgToolbarItem) {
    if (HTHEME h = StyledPart(vsToolbar, kToolbarButtonPart); h && UxTheme().GetThemeMargins) {
      MARGINS content{};
      bool read = SUCCEEDED(UxTheme().GetThemeMargins(h, HelperDC(), kToolbarButtonPart, kHotState,
                                                       kContentMarginsProperty, nullptr, &content));
      m = ToolbarItemMargins(read, content);
    }
  } else if (id == mgStatusPanel) {
    if (HTHEME h = StyledPart(vsStatus, kStatusPanePart); h && UxTheme().GetThemeBackgroundContentRect) {
      RECT outer{0, 0, 100, 100}, content{};
      if (SUCCEEDED(UxTheme().GetThemeBackgroundContentRect(h, HelperDC(), kStatusPanePart, 0, &outer, &content)))
        m = MarginsBetween(outer, content);
    }
  }
  margins = MarginsRect(m);
}

int TDkxDefaultTheme::PopupShadowKind() { return 1; }

void TDkxDefaultTheme::ViewBorderSize(int32_t viewType, POINT& size) {
  const TSystemQueries& q = SystemQueries();
  size = DefaultViewBorderSize(viewType, POINT{q.Metric(SM_CXFIXEDFRAME), q.Metric(SM_CYFIXEDFRAME)},
                               POINT{q.Metric(SM_CXSIZEFRAME), q.Metric(SM_CYSIZEFRAME)});
}

void TDkxDefaultTheme::ViewMargins(int32_t viewType, RECT& margins) {
  margins = MarginsRect(DefaultViewMargins(viewType));
}

int TDkxDefaultTheme::IntegerMetric(int id) {
  int themedSplit = -1;
  if (id == imSplitArrowWidth) {
    if (HTHEME h = StyledPart(vsToolbar, kToolbarSplitArrowPart); h && UxTheme().GetThemePartSize) {
      SIZE s{};
      if (SUCCEEDED(UxTheme().GetThemePartSize(h, HelperDC(), kToolbarSplitArrowPart, kNormalState, nullptr, TS_TRUE,
                                               &s)))
        themedSplit = s.cx;
    }
  }
  return DefaultIntegerMetric(id, themedSplit);
}

bool TDkxDefaultTheme::BooleanMetric(int id) { return DefaultBooleanMetric(id, ThemeVariables().VisualStylesActive); }

// ---- Caption font and registration ----------------------------------------------------------

void CreateDefaultThemeCaptionFont() {
  FreeDefaultThemeCaptionFont();
  g_captionFont = new cl::TFont;
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  if (SystemQueries().SystemParameter(SPI_GETNONCLIENTMETRICS, sizeof m, &m))
    g_captionFont->SetFromLogFont(m.lfSmCaptionFont);
}

void FreeDefaultThemeCaptionFont() { delete std::exchange(g_captionFont, nullptr); }

cl::TFont& DefaultThemeCaptionFont() {
  if (!g_captionFont) g_captionFont = new cl::TFont;
  return *g_captionFont;
}

void RegisterDefaultTheme() { RegisterTheme(kDefaultThemeName, ThemeClassOf<TDkxDefaultTheme>()); }

}  // namespace dk
