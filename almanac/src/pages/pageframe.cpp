#include "pageframe.h"

#include <cmath>
#include <cstdlib>

#include "drawing/canvasdraw.h"
#include "classlib/reginifile.h"
#include "drawing/drawhelpers.h"
#include "keys.h"
#include "localetime.h"
#include "settings/orviasettings.h"
#include "pagecalc.h"
#include "KevrantText.h"
#include "pictureres.h"
#include "verse/poemlore.h"
#include "library/results.h"

namespace orvia {

int PageY = 0;
int PageSignIndex = 13;
std::string PageBodyName, PageSignName, PageHintText;
RECT VerseRect{}, CompassRect{};

namespace {

TPageInputs g_lastInputs;
bool g_haveInputs = false;

// Measures in fixed steps when there is no canvas (texts only).
class TPlainMeasure : public TTextPort {
 public:
  int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 7; }
  int TextHeight(std::string_view) override { return 16; }
  void PutText(int, int, std::string_view) override {}
  void SetFontColour(TColour) override {}
  void SetBrushClear() override {}
  std::string FontName() override { return name_; }
  void SetFontName(const std::string& name) override { name_ = name; }
  int FontSize() override { return size_; }
  void SetFontSize(int size) override { size_ = size; }
  uint8_t FontStyle() override { return style_; }
  void SetFontStyle(uint8_t style) override { style_ = style; }

 private:
  std::string name_;
  int size_ = 10;
  uint8_t style_ = 0;
};

double ClockNow() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return st.wHour + st.wMinute / 60.0;
}

void ApplyFont(cl::TCanvas& canvas, const TFontState& f) {
  canvas.Font().SetName(f.Name);
  canvas.Font().SetSize(f.Size);
  canvas.Font().SetStyle(f.Style);
}

// Reads what the pages take from the library's own key.
void ReadKevrantKey(TPageInputs& in) {
  cl::TRegIniFile ini(kev::kKevrantKey);
  in.UseSystemTimeFormat = ini.ReadBool("Time", "UseSystemTimeFormat", false);
  in.Latitude = ini.ReadString("Location", "Latitude", kev::kDefaultPlace.Latitude);
  in.Longitude = ini.ReadString("Location", "Longitude", kev::kDefaultPlace.Longitude);
  in.AreaName = ini.ReadString("Location", "AreaName", kev::kDefaultPlace.AreaName);
  in.PlaceName = ini.ReadString("Location", "PlaceName", kev::kDefaultPlace.PlaceName);
}

TPageInputs GatherInputs(const RECT& client, const TPageContext& ctx) {
  TPageInputs in;
  in.Width = client.right - client.left;
  in.Height = client.bottom - client.top;
  in.Client = ToTextRect(client);
  in.DockHeight = ctx.DockHeight;
  in.SmallWindow = ctx.SmallWindow;
  in.Southern = InSouthernHemisphere != 0;
  in.Month = ctx.Date.Month;
  in.Day = ctx.Date.Day;
  in.Year = ctx.Date.Year;
  if (ctx.Pictures) {
    int w = 0, h = 0;
    ctx.Pictures->FirstImageSize(TPictureList::BigLogoPng, &in.LogoWidth, &in.LogoHeight);
    ctx.Pictures->FirstImageSize(TPictureList::PhasesLarge, &w, &h);
    if (w) in.LargeSize = w;
    ctx.Pictures->FirstImageSize(TPictureList::PhasesAlmanack, &w, &h);
    if (w) in.AlmanackSize = w;
    ctx.Pictures->FirstImageSize(TPictureList::PhasesAlmanackSmall, &w, &h);
    if (w) in.SmallSize = w;
    ctx.Pictures->FirstImageSize(TPictureList::SunPng, &w, &h);
    if (w) in.SunSize = w;
    ctx.Pictures->FirstImageSize(TPictureList::OldSunPng, &w, &h);
    if (w) in.OldSunSize = w;
  }
  ReadKevrantKey(in);
  if (PoemLoreState.Loaded) in.VerseTitle = PoemLoreState.Verse.Title;
  in.VerseCategory = CurrentVerseCategory();
  in.Pastel = ctx.CyclesPastel;
  return in;
}

}  // namespace

int CurrentVerseCategory() {
  const int rec = PoemLoreState.LastVerseRecord;
  if (!PoemLoreState.Loaded || rec <= 0) return -1;
  for (int i = 0; i < static_cast<int>(PoemLoreState.Categories.size()); ++i) {
    const TCategoryEntry& e = PoemLoreState.Categories[i];
    if (e.Count > 0 && rec >= e.First && rec < e.First + e.Count) return i;
  }
  return -1;
}

bool PageCommandChangesPage(uint8_t current, uint8_t page) { return current != page; }

std::string WindowHintText(const std::string& pageHint, bool showCitation, const std::string& citation) {
  if (!pageHint.empty()) {
    if (showCitation) return " " + pageHint + " ";
    return " " + pageHint + " \r\n " + PlainVerseText(citation) + " ";
  }
  return showCitation ? std::string() : " " + PlainVerseText(citation) + " ";
}

std::string TSystemDateTexts::LongDate(int month, int day, int year) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  char buf[128] = {};
  if (!GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, nullptr, buf, sizeof buf)) return "";
  return buf;
}

std::string TSystemDateTexts::ShortTime(int hour, int minute) { return kev::SystemTimeText(hour, minute); }

std::string StatusDateText(cl::TCanvas& canvas, int month, int day, int year) {
  std::string text = " " + TSystemDateTexts().LongDate(month, day, year);
  const std::string name = canvas.Font().Name();
  const int size = canvas.Font().Size();
  const auto style = canvas.Font().Style();
  canvas.Font().SetName("Tahoma");
  canvas.Font().SetSize(8);
  canvas.Font().SetStyle(0);
  const int width = canvas.TextWidth(text);
  canvas.Font().SetName(name);
  canvas.Font().SetSize(size);
  canvas.Font().SetStyle(style);
  if (width <= 175) return text;
  char picture[128] = {};
  GetProfileStringA("Intl", "sLongDate", "ddd, MMMM d, yyyy", picture, sizeof picture);
  const std::string shorter = AbbreviateWeekdayPicture(picture);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  char buf[128] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, 0, &st, shorter.c_str(), buf, sizeof buf);
  return std::string(" ") + buf;
}

void DrawVerseBlock(cl::TCanvas& canvas, const RECT& rect, int top, int clientHeight) {
  TFontState f = VerseFont(clientHeight);
  ApplyFont(canvas, f);
  RECT r = rect;
  r.top = top;
  const TColour colour = static_cast<TColour>(Settings.PLFontColor.Value());
  const bool citation = Settings.ShowCitation.Value();
  int rightX = r.left;
  int bottom = PoemLore(2, &canvas, colour, r, false, citation, &rightX);
  while (bottom == -1 && std::abs(canvas.Font().Size()) > 5) {
    canvas.Font().SetSize(OneStepSmaller(canvas.Font().Size()));
    bottom = PoemLore(2, &canvas, colour, r, false, citation, &rightX);
  }
  // A verse that found no room is not drawn, and neither is its citation.
  if (bottom == -1) return;
  const int base = bottom - 3;
  canvas.Font().SetSize(OneStepSmaller(canvas.Font().Size()));
  if (!citation || !PoemLoreState.Loaded) return;
  canvas.Font().SetStyle(canvas.Font().Style() | kFontItalic);
  const std::string& text = PoemLoreState.Verse.CitationLine;
  const int width = canvas.TextWidth(text);
  int x = rightX - width / 2;
  while (x + width > r.right - 9 && x > r.left) --x;
  canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
  canvas.Font().SetColor(0);
  canvas.TextOut(x, base + 5, text);
  canvas.Font().SetColor(static_cast<cl::TColor>(AdjustColourBrightness(colour, -42)));
  canvas.TextOut(x - 1, base + 4, text);
}

void DrawPhasePictures(cl::TCanvas& canvas, const TPagePictures& pictures, int left, int top, int clientWidth,
                       bool southern) {
  TPageInputs in;
  in.Width = clientWidth;
  in.Southern = southern;
  TPagePlan plan;
  AddPhasePictures(plan, in, left, top);
  PaintPagePlan(canvas, plan, &pictures, 480);
}

void PaintPagePlan(cl::TCanvas& canvas, const TPagePlan& plan, const TPagePictures* pictures, int clientHeight) {
  for (const TPageItem& it : plan.Items) {
    switch (it.Kind) {
      case TPageItemKind::CentredMarkup: {
        ApplyFont(canvas, it.Font);
        RECT band{it.Rect.Left, it.Rect.Top, it.Rect.Right, it.Rect.Bottom};
        DrawMarkupLineCentred(canvas, band, it.Y, it.Text, it.Colours.Default, it.Colours.Tilde, it.Colours.Caret,
                              it.Colours.Backtick, it.Shadow);
        break;
      }
      case TPageItemKind::MarkupAt:
        ApplyFont(canvas, it.Font);
        DrawMarkupLine(canvas, it.X, it.Y, it.Text, it.Colours.Default, it.Colours.Tilde, it.Colours.Caret,
                       it.Colours.Backtick, it.Shadow);
        break;
      case TPageItemKind::FontMarkup: {
        ApplyFont(canvas, it.Font);
        RECT band{it.Rect.Left, it.Rect.Top, it.Rect.Right, it.Rect.Bottom};
        DrawFontMarkupLine(canvas, band, it.Y, it.Text, it.FontStyle);
        break;
      }
      case TPageItemKind::PlainText: {
        ApplyFont(canvas, it.Font);
        canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
        canvas.Font().SetColor(static_cast<cl::TColor>(it.Colour));
        const UINT old = SetTextAlign(canvas.Handle(), it.Baseline ? TA_BASELINE : TA_TOP);
        canvas.TextOut(it.X, it.Y, it.Text);
        SetTextAlign(canvas.Handle(), old);
        break;
      }
      case TPageItemKind::Leader:
        ApplyFont(canvas, it.Font);
        canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
        canvas.Font().SetColor(0);
        canvas.TextOut(it.X + 1, it.Y + 2, it.Text);
        canvas.Font().SetColor(static_cast<cl::TColor>(it.Colour));
        canvas.TextOut(it.X, it.Y, it.Text);
        break;
      case TPageItemKind::Picture:
        if (pictures) {
          if (TPngImageList* list = pictures->List(it.List, it.Rotated))
            DrawPngListItem(*list, it.Index, canvas, it.X, it.Y);
        }
        break;
      case TPageItemKind::Divider: {
        RECT r{it.Rect.Left, it.Rect.Top, it.Rect.Right, it.Rect.Bottom};
        DrawDividerRule(it.Y, canvas, r);
        break;
      }
      case TPageItemKind::Verse: {
        RECT r{it.Rect.Left, it.Rect.Top, it.Rect.Right, it.Rect.Bottom};
        DrawVerseBlock(canvas, r, it.Y, clientHeight);
        break;
      }
    }
  }
}

TPagePlan PaintOrviaPage(cl::TCanvas& canvas, const RECT& client, TPageContext& ctx) {
  ctx.HintTop = 10000;
  PageSignIndex = 0;
  PageBodyName.clear();
  PageSignName.clear();

  const int width = client.right - client.left, height = client.bottom - client.top;
  PaintFormBackground(canvas, width, height, client, 19, ctx.NextBackgroundPending);
  ctx.NextBackgroundPending = false;

  // Status bar before the page.
  const uint8_t page = ctx.CurrentPage;
  const TPageSign sign = PageSignFor(page, MoonSignIndex, kev::ShortString(MoonSignName), SunSignIndex,
                                     kev::ShortString(SunSignName));
  PageSignIndex = sign.Index;
  PageSignName = sign.Name;
  PageBodyName = sign.Body;
  ctx.Sign = sign;
  const uint32_t menuText = ctx.MenuTextColour >= 0 ? static_cast<uint32_t>(ctx.MenuTextColour)
                                                    : static_cast<uint32_t>(GetSysColor(COLOR_MENUTEXT));
  if (!ctx.DarkStatusImages && NeedsDarkStatusImages(Settings.StatusBarCutoverColor.Value(), menuText)) {
    ctx.DarkStatusImages = true;
    if (ctx.StatusBar) ctx.StatusBar->UseDarkImages();
  }
  TStatusInputs s;
  s.Page = page;
  s.DateText = StatusDateText(canvas, ctx.Date.Month, ctx.Date.Day, ctx.Date.Year);
  s.Month = ctx.Date.Month;
  s.Day = ctx.Date.Day;
  s.Year = ctx.Date.Year;
  s.WhatsOnStatusBar = Settings.WhatsOnStatusBar.Value();
  s.PhaseIndex = MoonPhaseIndex;
  s.AgeDays = MoonAgeDays;
  s.MoonSignIndex = MoonSignIndex;
  s.PageSignIndex = sign.Index;
  s.ClockHours = ctx.ClockHours >= 0 ? ctx.ClockHours : ClockNow();
  s.SunriseHour = SunriseHour;
  s.SunsetHour = SunsetHour;
  s.DawnHour = DawnHour;
  s.DuskHour = DuskHour;
  s.MoonriseHour = MoonriseHour;
  s.MoonsetHour = MoonsetHour;
  ctx.Panels = BuildStatusPanels(s);
  if (ctx.StatusBar)
    for (int i = 0; i < kStatusPanelCount; ++i) ctx.StatusBar->SetPanel(i, ctx.Panels[i]);

  // The page.
  const TPageInputs in = GatherInputs(client, ctx);
  g_lastInputs = in;
  g_haveInputs = true;
  TCanvasTextPort port(canvas);
  TSystemDateTexts dates;
  TPagePlan plan = BuildPagePlan(page, in, port, dates);
  PaintPagePlan(canvas, plan, ctx.Pictures, height);
  PageY = plan.PageY;
  ctx.HintTop = plan.HintTop;
  PageHintText = plan.PageHintText;
  if (plan.HasVerse)
    VerseRect = {plan.VerseRect.Left, plan.VerseRect.Top, plan.VerseRect.Right, plan.VerseRect.Bottom};
  if (plan.HasCompass)
    CompassRect = {plan.CompassRect.Left, plan.CompassRect.Top, plan.CompassRect.Right, plan.CompassRect.Bottom};

  // Hint, caption and toolbar states.
  const std::string citation = PoemLoreState.Loaded ? PoemLoreState.Verse.CitationLine : std::string();
  ctx.WindowHint = WindowHintText(PageHintText, Settings.ShowCitation.Value(), citation);
  ctx.Caption = ctx.CaptionPrefix + plan.Title;
  const TPageRow& row = PageRow(page);
  ctx.CheckedPageButton = row.Button;
  ctx.PoemLoreBtnEnabled = row.VerseButton;
  ctx.AstroAttrBtnEnabled = row.AttributesButton;
  ctx.YrCalBtnHint = " Calendar for " + std::to_string(ctx.Date.Year) + " ";
  return plan;
}

const TPageInputs& LastPageInputs() {
  if (!g_haveInputs) {
    g_lastInputs.Width = 788;
    g_lastInputs.Height = 611;
    g_lastInputs.Client = {0, 0, 788, 611};
    ReadKevrantKey(g_lastInputs);
    g_haveInputs = true;
  }
  return g_lastInputs;
}

std::vector<std::string> PageTexts(uint8_t page, const TPageInputs& inputs) {
  TPlainMeasure measure;
  TSystemDateTexts dates;
  return PlanTexts(BuildPagePlan(page, inputs, measure, dates));
}

std::vector<std::string> PageTexts(uint8_t page) { return PageTexts(page, LastPageInputs()); }

}  // namespace orvia
