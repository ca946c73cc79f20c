#include "pagelayout.h"

#include "drawing/drawhelpers.h"
#include "settings/orviasettings.h"
#include "pagecalc.h"
#include "pagelayout_items.h"
#include "pagetable.h"
#include "library/results.h"

namespace orvia {

TFontState MainFont(int height) {
  return {Settings.PriFontName.Value(), ScaleFrom480(Settings.PriFontSize.Value(), height),
          static_cast<uint8_t>(Settings.PriFontStyle.Value()), 0};
}

TFontState AccentFont(int height) {
  return {Settings.SecFontName.Value(), ScaleFrom480(Settings.SecFontSize.Value(), height),
          static_cast<uint8_t>(Settings.SecFontStyle.Value()), 0};
}

TFontState VerseFont(int height) {
  return {Settings.PLFontName.Value(), ScaleFrom480(Settings.PLFontSize.Value(), height),
          static_cast<uint8_t>(Settings.PLFontStyle.Value()), 0};
}

int OneStepSmaller(int size) { return size > 0 ? size - 1 : size < 0 ? size + 1 : 0; }

namespace layout {

void UseFont(TTextPort& port, const TFontState& font) {
  port.SetFontName(font.Name);
  port.SetFontSize(font.Size);
  port.SetFontStyle(font.Style);
}

TMarkupColours Colours3(TColour mark, TColour tilde, TColour plain) {
  TMarkupColours c;
  c.Caret = mark;
  c.Backtick = mark;
  c.Tilde = tilde;
  c.Default = plain;
  return c;
}

TFontMarkupStyle GlyphStyle(TColour plain, TColour tilde, TColour marked, const std::string& braceFont,
                            const std::string& barFont) {
  TFontMarkupStyle s;
  s.Default = plain;
  s.Tilde = tilde;
  s.Brace = marked;
  s.BraceFont = braceFont;
  s.Bar = marked;
  s.BarFont = barFont;
  s.Shadow = true;
  s.SizeDelta = Settings.ZodFontSizeDelta.Value();
  s.MarkedYOffset = Settings.ZodFontyOffset.Value();
  return s;
}

namespace {

// The fields a markup item shares; sets its font on the port and measures its text.
TPageItem MarkupItem(TPageItemKind kind, TTextPort& port, const TFontState& font, int y, const std::string& text,
                     const TMarkupColours& colours, int& width, int& height) {
  TPageItem it;
  it.Kind = kind;
  it.Font = font;
  it.Text = text;
  it.Y = y;
  it.Colours = colours;
  it.Shadow = true;
  UseFont(port, font);
  width = MarkupTextWidth(port, text);
  height = port.TextHeight(StripColourMarks(text));
  return it;
}

TPageItem& Added(TPagePlan& plan, const TPageItem& it) {
  plan.Items.push_back(it);
  return plan.Items.back();
}

}  // namespace

TPageItem& Centred(TPagePlan& plan, TTextPort& port, const TPageInputs& in, const TFontState& font, int y,
                   const std::string& text, const TMarkupColours& colours, const TTextRect* band) {
  int w = 0, h = 0;
  TPageItem it = MarkupItem(TPageItemKind::CentredMarkup, port, font, y, text, colours, w, h);
  it.Rect = band ? *band : in.Client;
  const int left = it.Rect.Left + (it.Rect.Right - it.Rect.Left - w) / 2;
  it.Bounds = {left, y, left + w + 2, y + h + 2};
  return Added(plan, it);
}

TPageItem& At(TPagePlan& plan, TTextPort& port, const TFontState& font, int x, int y, const std::string& text,
              const TMarkupColours& colours) {
  int w = 0, h = 0;
  TPageItem it = MarkupItem(TPageItemKind::MarkupAt, port, font, y, text, colours, w, h);
  it.X = x;
  it.Bounds = {x, y, x + w + 2, y + h + 2};
  return Added(plan, it);
}

TPageItem& Glyphs(TPagePlan& plan, TTextPort& port, const TPageInputs& in, const TFontState& font, int y,
                  const std::string& text, const TFontMarkupStyle& style) {
  TPageItem it;
  it.Kind = TPageItemKind::FontMarkup;
  it.Font = font;
  it.Text = text;
  it.Rect = in.Client;
  it.Y = y;
  it.FontStyle = style;
  int w = 0, top = 0, bottom = 0;
  for (const TFontSegment& seg : FontMarkupSegments(text, style, font)) {
    UseFont(port, seg.Font);
    w += port.TextWidth(seg.Text);
    const int h = port.TextHeight(seg.Text.empty() ? std::string("A") : seg.Text);
    top = std::min(top, seg.Font.YOffset);
    bottom = std::max(bottom, seg.Font.YOffset + h);
  }
  const int left = in.Client.Left + (in.Client.Right - in.Client.Left - w) / 2;
  it.Bounds = {left, y + top, left + w + 2, y + bottom + 2};
  return Added(plan, it);
}

TPageItem& Plain(TPagePlan& plan, TTextPort& port, const TFontState& font, int x, int y, const std::string& text,
                 TColour colour, bool baseline) {
  TPageItem it;
  it.Kind = TPageItemKind::PlainText;
  it.Font = font;
  it.Text = text;
  it.X = x;
  it.Y = y;
  it.Colour = colour;
  it.Baseline = baseline;
  UseFont(port, font);
  const int w = port.TextWidth(text);
  const int h = port.TextHeight(text.empty() ? std::string("A") : text);
  // Above a base line lies about four fifths of the line's height.
  const int top = baseline ? y - (h * 4) / 5 : y;
  it.Bounds = {x, top, x + w, top + h};
  return Added(plan, it);
}

void Picture(TPagePlan& plan, TPictureList list, int index, int x, int y, int w, int h, bool rotated) {
  TPageItem it;
  it.Kind = TPageItemKind::Picture;
  it.List = list;
  it.Index = index;
  it.X = x;
  it.Y = y;
  it.Rotated = rotated;
  it.Bounds = {x, y, x + w, y + h};
  plan.Items.push_back(it);
}

void Divider(TPagePlan& plan, const TPageInputs& in, int y) {
  TPageItem it;
  it.Kind = TPageItemKind::Divider;
  it.Y = y;
  it.Rect = in.Client;
  it.Bounds = {in.Client.Left + 70, y, in.Client.Right - 68, y + 3};
  plan.Items.push_back(it);
}

void Verse(TPagePlan& plan, const TPageInputs& in, int top, int bottom) {
  TPageItem it;
  it.Kind = TPageItemKind::Verse;
  it.Y = top;
  it.Rect = {in.Client.Left, top, in.Client.Right, bottom};
  it.Font = VerseFont(in.Height);
  it.Bounds = it.Rect;
  plan.Items.push_back(it);
  plan.HasVerse = true;
  plan.VerseRect = it.Rect;
}

}  // namespace layout

void AddPhasePictures(TPagePlan& plan, const TPageInputs& in, int left, int top) {
  const bool glow = Settings.Moonglow.Value();
  const int large = LargePhaseIndex(MoonPhaseIndex, MoonAgeDays);
  if (glow) layout::Picture(plan, TPictureList::PhasesLarge, 30, left, top, in.LargeSize, in.LargeSize, in.Southern);
  layout::Picture(plan, TPictureList::PhasesLarge, large, left, top, in.LargeSize, in.LargeSize, in.Southern);
  const int q = QuarterSymbolIndex(MoonAgeDays);
  const int x = in.Width - left - 100;
  if (glow)
    layout::Picture(plan, TPictureList::PhasesAlmanackGlow, q, x, top - 1, in.AlmanackSize, in.AlmanackSize,
                    in.Southern);
  layout::Picture(plan, TPictureList::PhasesAlmanack, q, x, top - 1, in.AlmanackSize, in.AlmanackSize, in.Southern);
}

void AddPageEnd(TPagePlan& plan, const TPageInputs& in, int closing, int afterDivider, int bottomInset) {
  const int h = in.Height;
  plan.PageY += ScaleFrom480(closing, h);
  plan.HintTop = plan.PageY;
  layout::Divider(plan, in, plan.PageY);
  plan.PageY += ScaleFrom480(afterDivider, h);
  layout::Verse(plan, in, plan.PageY, in.Client.Bottom - ScaleFrom480(bottomInset, h));
}

TPagePlan BuildPagePlan(uint8_t page, const TPageInputs& in, TTextPort& measure, TDateTexts& dates) {
  const TPageRow& row = PageRow(page);
  return row.Build ? row.Build(in, measure, dates) : TPagePlan{};
}

std::vector<std::string> PlanTexts(const TPagePlan& plan) {
  std::vector<std::string> out;
  for (const TPageItem& it : plan.Items) {
    switch (it.Kind) {
      case TPageItemKind::CentredMarkup:
      case TPageItemKind::MarkupAt:
      case TPageItemKind::FontMarkup:
      case TPageItemKind::PlainText: out.push_back(it.Text); break;
      default: break;
    }
  }
  return out;
}

}  // namespace orvia
