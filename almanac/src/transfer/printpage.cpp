#include "printpage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "handheld.h"
#include "drawing/markup.h"
#include "settings/orviasettings.h"
#include "library/results.h"

namespace orvia {

namespace {

constexpr TColour kBlack = 0;

std::string Var(const TVarText& t) {
  size_t n = 0;
  while (n < sizeof t.Text && t.Text[n]) ++n;
  return std::string(t.Text, n);
}

class TPrinter {
 public:
  TPrinter(TPrintDevice& device, const TPrintFonts& fonts, TPageDates& dates)
      : d_(device), fonts_(fonts), dates_(dates), l_(StartPrintLayout(device, fonts)) {}

  TPrintLayout Print(uint8_t page) {
    switch (page) {
      case 1: MoonPage(); break;
      case 2: MansionPage(); break;
      case 4: SunPage(); break;
      case 5: SeasonsPage(); break;
      case 6: PhasesPage(); break;
      case 7: CyclesPage(); break;
      default: break;
    }
    if (page != 7) Verse();
    return l_;
  }

 private:
  int Left() const { return l_.SideMargin; }
  int Right() { return d_.PageWidth() - l_.SideMargin; }
  TTextRect Between() { return {Left(), 0, Right(), 0}; }

  void MainFont(int size, uint8_t style = 0) {
    d_.SetFontName(fonts_.Main);
    d_.SetFontSize(size);
    d_.SetFontStyle(style);
  }
  void AccentFont() {
    d_.SetFontName(fonts_.Accent);
    d_.SetFontSize(fonts_.AccentSize);
    d_.SetFontStyle(fonts_.AccentStyle);
  }
  void Advance(int n) {
    l_.Y += n * l_.LineHeight;
    if (d_.PageHeight() < l_.Y + l_.TopMargin) {
      d_.NewPage();
      l_.Y = l_.TopMargin;
    }
  }
  void DoubleRule() {
    Advance(2);
    d_.Line(Left(), l_.Y, Right(), l_.Y, 6, l_.Accent);
    l_.Y += 12;
    d_.Line(Left(), l_.Y, Right(), l_.Y, 2, l_.Accent);
    Advance(1);
  }
  // Black, every marked part in the accent colour.
  TMarkupColours Colours() const { return {kBlack, l_.Accent, l_.Accent, l_.Accent}; }
  void Centred(const std::string& text) { DrawMarkupLineCentred(d_, Between(), l_.Y, text, Colours(), false); }
  void Heading(const std::string& text, bool rule = true) {
    MainFont(fonts_.MainSize, kFontBold);
    Centred(text);
    MainFont(fonts_.MainSize);
    if (rule) DoubleRule();
  }
  // A line whose glyph codes switch to the glyph fonts, highlighted parts in the accent colour.
  void GlyphLine(const std::string& text, const std::string& braceFont, TColour plain = kBlack) {
    TFontMarkupStyle s;
    s.Default = plain;
    s.Tilde = l_.Accent;
    s.Bar = l_.Accent;
    s.BarFont = fonts_.Zod;
    s.Brace = l_.Accent;
    s.BraceFont = braceFont;
    s.SizeDelta = fonts_.ZodSizeDelta;
    s.MarkedYOffset = fonts_.ZodYOffset;
    DrawFontMarkupLine(d_, Between(), l_.Y, text, s);
  }
  std::string Date() { return dates_.CurrentLongDate(); }

  void MoonPage() {
    Heading("Veltrane Moon Almanack for " + Date());
    int count = std::clamp(AlmanacLineCount, 0, 4);
    for (int i = 0; i < count; ++i) {
      GlyphLine(kev::ShortString(AlmanacLines.Lines[i].Text), i == 1 ? fonts_.Node : fonts_.Zod);
      Advance(i == 2 ? 1 : 2);
    }
    Advance(1);
    std::vector<std::string> captions;
    for (const TDiurnalEvent& e : MoonEvents.Events)
      if (e.Occurs) captions.push_back(kev::ShortString(e.Caption));
    if (!captions.empty()) {
      int share = (Right() - Left()) / static_cast<int>(captions.size());
      for (size_t i = 0; i < captions.size(); ++i) {
        int x = Left() + static_cast<int>(i) * share;
        DrawMarkupLineCentred(d_, {x, 0, x + share, 0}, l_.Y, captions[i], Colours(), false);
      }
    }
    Advance(2);
  }

  void MansionPage() {
    const TManzil& m = ManzilRecord;
    Heading("Veltrane Lunar Mansion for " + Date());
    Centred("~" + kev::ShortString(m.ArabicName) + "~ ^(" + kev::ShortString(m.Meaning) + ")^,");
    Advance(2);
    Centred("also known as");
    Advance(2);
    Centred("~" + kev::ShortString(m.LatinName) + "~ ^(" + kev::ShortString(m.LatinMeaning) + ")^.");
    Advance(2);
    MainFont(fonts_.MainSize);
    Centred(m.ManyStars ? "Marked by the fix'd Stars:" : "Marked by the fix'd Star:");
    Advance(1);
    std::string stars = kev::ShortString(m.Stars);
    if (!stars.empty() && stars.back() == '.') stars.pop_back();
    AccentFont();
    Centred("~" + stars + ".~");
    Advance(1);
  }

  void SunPage() {
    Heading("Veltrane Sun Almanack for " + Date());
    Centred("Sunrise: ~" + SunriseText + "~     Sunset: ~" + SunsetText + "~");
    Advance(1);
    MainFont(fonts_.MainSize - 1);
    Centred("Length of Day: ~" + DaylightText + "~");
    Advance(2);
    MainFont(fonts_.MainSize);
    Centred("Dawn: ~" + DawnText + "~     Dusk: ~" + DuskText + "~");
    Advance(1);
    MainFont(fonts_.MainSize - 1);
    Centred("Length of Twilight: ~" + TwilightText + "~");
    Advance(2);
    MainFont(fonts_.MainSize);
    GlyphLine(SunSignSentence, fonts_.Zod);
    Advance(1);
    GlyphLine(SunConstSentence, fonts_.Zod);
    Advance(1);
  }

  void SeasonsPage() {
    Heading("Veltrane; The Seasons, " + kev::ShortString(SeasonsYear).substr(0, 26));
    for (int i = 0; i < 8; i += 2) {
      MainFont(fonts_.MainSize);
      Centred(Var(SeasonLines.Lines[i]));
      Advance(1);
      AccentFont();
      GlyphLine(Var(SeasonLines.Lines[i + 1]), fonts_.Zod, l_.Accent);
      Advance(2);
    }
  }

  void PhaseEvents(const TPhaseEventList& list, int32_t count) {
    for (int i = 0; i < std::clamp(count, 0, 5); ++i) {
      const TPhaseEvent& e = list.Events[i];
      int hour = 0, minute = 0;
      SplitHours(e.Time, hour, minute);
      Centred("~" + kev::ShortString(e.Name) + "~ falls on " + dates_.LongDate(e.Month, e.Day, e.Year) + " at " +
              dates_.ShortTime(hour, minute));
      Advance(2);
    }
  }
  void PhasesPage() {
    Heading(" Veltrane Moon Phase Calendar for " + kev::ShortString(ThisMonthLabel) + " and " + kev::ShortString(NextMonthLabel),
            false);
    Advance(1);
    PhaseEvents(ThisMonthPhases, ThisMonthPhaseCount);
    Advance(2);
    PhaseEvents(NextMonthPhases, NextMonthPhaseCount);
  }

  void CyclesPage() {
    Heading("Veltrane " + Var(CycleLines.Lines[0]));
    for (int i = 1; i <= 15; ++i) {
      std::string line = Var(CycleLines.Lines[i]);
      size_t slash = line.find('/');
      if (slash == std::string::npos) {
        Centred(line);
      } else {
        std::string left = line.substr(0, slash), right = line.substr(slash + 1);
        int leftEnd = Left();
        DrawMarkupLine(d_, Left(), l_.Y, left, Colours(), false, &leftEnd);
        int rightStart = Right() - MarkupTextWidth(d_, right);
        std::string leader;
        while (leftEnd + MarkupTextWidth(d_, leader + " .") <= rightStart) leader += " .";
        DrawMarkupLine(d_, leftEnd, l_.Y, leader, Colours(), false);
        DrawMarkupLine(d_, rightStart, l_.Y, right, Colours(), false);
      }
      Advance(i <= 2 ? 2 : 1);
    }
  }

  void Verse() {
    Advance(1);
    TTextRect clip = d_.ClipRect();
    clip.Left += l_.SideMargin;
    clip.Right -= l_.SideMargin;
    int top = l_.Y;
    clip.Top = top;
    clip.Bottom = top + 12 * l_.LineHeight;
    {
      TForcedVerseLook forced;
      d_.DrawVerse(clip, top, 600);
    }
    l_.Y = clip.Bottom;
  }

  TPrintDevice& d_;
  const TPrintFonts& fonts_;
  TPageDates& dates_;
  TPrintLayout l_;
};

}  // namespace

TPrintLayout StartPrintLayout(TPrintDevice& device, const TPrintFonts& fonts) {
  TPrintLayout l;
  l.TopMargin = static_cast<int>(0.75 * device.PixelsPerInchY());
  l.SideMargin = static_cast<int>(0.75 * device.PixelsPerInchX());
  l.Accent = device.NumColors() > 2 ? 0x0000FF : 0;
  device.SetFontName(fonts.Main);
  device.SetFontSize(fonts.MainSize);
  device.SetFontStyle(0);
  l.LineHeight = static_cast<int>(1.25 * std::abs(device.FontHeight()));
  l.Y = l.TopMargin;
  return l;
}

TPrintLayout PrintPageContent(TPrintDevice& device, uint8_t page, const TPrintFonts& fonts, TPageDates& dates) {
  return TPrinter(device, fonts, dates).Print(page);
}

TForcedVerseLook::TForcedVerseLook()
    : citation_(Settings.ShowCitation.Value()),
      colour_(Settings.PLFontColor.Value()),
      citationChanged_(Settings.ShowCitation.Changed),
      colourChanged_(Settings.PLFontColor.Changed) {
  Settings.ShowCitation.SetValue(true);
  Settings.PLFontColor.SetValue(0);
}

TForcedVerseLook::~TForcedVerseLook() {
  Settings.ShowCitation.SetValue(citation_);
  Settings.ShowCitation.Changed = citationChanged_;
  Settings.PLFontColor.SetValue(colour_);
  Settings.PLFontColor.Changed = colourChanged_;
}

TPrintFonts PrintFontsFromSettings() {
  TPrintFonts f;
  if (!Settings.PriFontName.Value().empty()) f.Main = Settings.PriFontName.Value();
  if (Settings.PriFontSize.Value() != 0) f.MainSize = Settings.PriFontSize.Value();
  if (!Settings.SecFontName.Value().empty()) f.Accent = Settings.SecFontName.Value();
  if (Settings.SecFontSize.Value() != 0) f.AccentSize = Settings.SecFontSize.Value();
  f.AccentStyle = static_cast<uint8_t>(Settings.SecFontStyle.Value());
  f.Zod = Settings.ZodFontName.Value();
  f.Node = Settings.NodeFontName.Value();
  f.ZodSizeDelta = Settings.ZodFontSizeDelta.Value();
  f.ZodYOffset = Settings.ZodFontyOffset.Value();
  return f;
}

}  // namespace orvia
