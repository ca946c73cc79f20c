// The print layout on a recording device; the document on the class library's printer over a
// memory bitmap (one page kept as a PNG) and its failures.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/printers.h"
#include "classlib/handles.h"

#include "drawing/glyphfont.h"
#include "home.h"
#include "settings/orviasettings.h"
#include "day_fixture.h"
#include "pngpicture.h"
#include "transfer/printpage.h"
#include "transfer/printpage_win.h"

using namespace orvia;

namespace {

struct TextOp {
  int X, Y;
  std::string Text, Font;
  TColour Colour;
  int Size;
  uint8_t Style;
};
struct LineOp {
  int X1, Y1, X2, Y2, Width;
  TColour Colour;
};
struct VerseOp {
  TTextRect Rect;
  int Top, ClientHeight;
  bool Citation;
  int32_t Colour;
};

// 8.5 x 11 inches at 600 dots per inch; every character 50 dots wide.
struct Recorder : TPrintDevice {
  int colors = 1 << 24, height = 6600;
  std::string font = "Arial";
  int size = 10;
  uint8_t style = 0;
  TColour colour = 0;
  std::vector<TextOp> texts;
  std::vector<LineOp> lines;
  std::vector<VerseOp> verses;
  std::vector<size_t> pageBreaks;  // index into texts where a new page began

  int PixelsPerInchX() override { return 600; }
  int PixelsPerInchY() override { return 600; }
  int PageWidth() override { return 5100; }
  int PageHeight() override { return height; }
  int NumColors() override { return colors; }
  int FontHeight() override { return -size * 600 / 72; }
  TTextRect ClipRect() override { return {0, 0, 5100, height}; }
  void Line(int x1, int y1, int x2, int y2, int width, TColour c) override {
    lines.push_back({x1, y1, x2, y2, width, c});
  }
  void NewPage() override { pageBreaks.push_back(texts.size()); }
  void DrawVerse(const TTextRect& rect, int top, int clientHeight) override {
    verses.push_back({rect, top, clientHeight, Settings.ShowCitation.Value(), Settings.PLFontColor.Value()});
  }
  int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 50; }
  int TextHeight(std::string_view) override { return size * 600 / 72; }
  void PutText(int x, int y, std::string_view text) override {
    texts.push_back({x, y, std::string(text), font, colour, size, style});
  }
  void SetFontColour(TColour c) override { colour = c; }
  void SetBrushClear() override {}
  std::string FontName() override { return font; }
  void SetFontName(const std::string& name) override { font = name; }
  int FontSize() override { return size; }
  void SetFontSize(int s) override { size = s; }
  uint8_t FontStyle() override { return style; }
  void SetFontStyle(uint8_t s) override { style = s; }

  const TextOp* Find(const std::string& text) const {
    for (const auto& t : texts)
      if (t.Text == text) return &t;
    return nullptr;
  }
  // The text's operation; a missing text fails and lists what was printed.
  const TextOp& At(const std::string& text) const {
    static const TextOp missing{-1, -1, "(missing)", "", 0xFFFFFFFF, 0, 0};
    if (const TextOp* t = Find(text)) return *t;
    std::string all;
    for (const auto& t : texts) all += "[" + t.Text + "] ";
    ADD_FAILURE() << "no text \"" << text << "\" among " << all;
    return missing;
  }
};

TPrintFonts Fonts() {
  TPrintFonts f;
  f.Main = "Times New Roman";
  f.MainSize = 12;  // 100 dots high: lines 125 apart
  f.Zod = "Zodiac Glyphs";
  f.Node = "Node Glyphs";
  f.Accent = "Verdana";
  f.AccentSize = 9;
  f.AccentStyle = kFontItalic;
  return f;
}

constexpr int kTop = 450, kSide = 450, kLine = 125, kRight = 5100 - 450;

int CentredX(const std::string& text) { return kSide + (kRight - kSide - static_cast<int>(text.size()) * 50) / 2; }

}  // namespace

TEST(PrintLayout, HeadingDoubleRuleAndTheSunLines) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  for (int colors : {1 << 24, 2}) {
    Recorder r;
    r.colors = colors;
    TPrintLayout l = PrintPageContent(r, 4, Fonts(), dates);
    const TColour accent = colors > 2 ? 0x0000FF : 0;
    EXPECT_EQ(l.TopMargin, kTop);
    EXPECT_EQ(l.SideMargin, kSide);
    EXPECT_EQ(l.LineHeight, kLine);

    const std::string heading = "Veltrane Sun Almanack for Saturday, March 16, 2024";
    ASSERT_FALSE(r.texts.empty());
    EXPECT_EQ(r.texts[0].Text, heading);
    EXPECT_EQ(r.texts[0].Y, kTop);
    EXPECT_EQ(r.texts[0].X, CentredX(heading));
    EXPECT_EQ(r.texts[0].Style, kFontBold);
    EXPECT_EQ(r.texts[0].Font, "Times New Roman");

    // Two lines down the thick rule, 12 dots lower the thin one, then one line.
    ASSERT_EQ(r.lines.size(), 2u);
    int ruleY = kTop + 2 * kLine;
    EXPECT_EQ(r.lines[0].Y1, ruleY);
    EXPECT_EQ(r.lines[0].X1, kSide);
    EXPECT_EQ(r.lines[0].X2, kRight);
    EXPECT_EQ(r.lines[0].Width, 6);
    EXPECT_EQ(r.lines[0].Colour, accent);
    EXPECT_EQ(r.lines[1].Y1, ruleY + 12);
    EXPECT_EQ(r.lines[1].Width, 2);
    EXPECT_EQ(r.lines[1].Colour, accent);

    int y = ruleY + 12 + kLine;
    const TextOp* sunrise = r.Find("Sunrise: ");
    ASSERT_NE(sunrise, nullptr);
    EXPECT_EQ(sunrise->Y, y);
    EXPECT_EQ(sunrise->Style, 0);
    const TextOp* time = r.Find("7:07 a.m.");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->Colour, accent);
    const TextOp* day = r.Find("Length of Day: ");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->Y, y + kLine);
    EXPECT_EQ(day->Size, 11);  // one size smaller
    EXPECT_EQ(r.At("Dawn: ").Y, y + 3 * kLine);
    EXPECT_EQ(r.At("Dawn: ").Size, 12);
    EXPECT_EQ(r.At("Length of Twilight: ").Y, y + 4 * kLine);
    // The sun sentence's glyph in the glyph font.
    bool glyph = false;
    for (const auto& t : r.texts) glyph |= t.Text == "l" && t.Font == "Zodiac Glyphs" && t.Colour == accent;
    EXPECT_TRUE(glyph);

    // The verse block: one line down, between the side margins, twelve lines high.
    ASSERT_EQ(r.verses.size(), 1u);
    int verseTop = y + 6 * kLine + 2 * kLine + kLine;
    EXPECT_EQ(r.verses[0].Top, verseTop);
    EXPECT_EQ(r.verses[0].Rect.Left, kSide);
    EXPECT_EQ(r.verses[0].Rect.Right, kRight);
    EXPECT_EQ(r.verses[0].Rect.Bottom, verseTop + 12 * kLine);
    EXPECT_EQ(r.verses[0].ClientHeight, 600);
    EXPECT_EQ(l.Y, verseTop + 12 * kLine);
    EXPECT_TRUE(r.pageBreaks.empty());
  }
}

TEST(PrintLayout, TheVerseLookIsForcedForThePrintOnly) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  Settings.ShowCitation.SetValue(false);
  Settings.PLFontColor.SetValue(0x123456);
  Settings.ShowCitation.Changed = 0;
  Settings.PLFontColor.Changed = 0;
  Recorder r;
  PrintPageContent(r, 2, Fonts(), dates);
  ASSERT_EQ(r.verses.size(), 1u);
  EXPECT_TRUE(r.verses[0].Citation);
  EXPECT_EQ(r.verses[0].Colour, 0);
  EXPECT_FALSE(Settings.ShowCitation.Value());
  EXPECT_EQ(Settings.PLFontColor.Value(), 0x123456);
  EXPECT_EQ(Settings.ShowCitation.Changed, 0);
  EXPECT_EQ(Settings.PLFontColor.Changed, 0);
}

TEST(PrintLayout, MoonPageGlyphFontsAndTheEventShares) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  Recorder r;
  PrintPageContent(r, 1, Fonts(), dates);
  EXPECT_EQ(r.texts[0].Text, "Veltrane Moon Almanack for Saturday, March 16, 2024");
  auto fontOf = [&](const std::string& text) {
    const TextOp* t = r.Find(text);
    return t ? t->Font : std::string("(missing)");
  };
  EXPECT_EQ(fontOf("c"), "Zodiac Glyphs");  // "|c|" on the second line
  EXPECT_EQ(fontOf("b"), "Node Glyphs");    // "{b{" on the second line
  EXPECT_EQ(r.At("5").Colour, 0x0000FFu);
  // Lines two apart, the third line one apart, then one more: the events line.
  int first = kTop + 2 * kLine + 12 + kLine;
  EXPECT_EQ(r.At("   Age: ").Y, first);
  EXPECT_EQ(r.At("Sign change at ").Y, first + 4 * kLine);
  int eventsY = first + 4 * kLine + kLine + kLine;
  const TextOp* rise = r.Find("Moonrise");
  const TextOp* transit = r.Find("Transit 5:40 p.m.");
  ASSERT_NE(rise, nullptr);
  ASSERT_NE(transit, nullptr);
  EXPECT_EQ(transit->Y, eventsY);
  int share = (kRight - kSide) / 2;
  EXPECT_EQ(transit->X, kSide + share + (share - 17 * 50) / 2);
  EXPECT_EQ(r.Find("Moonset"), nullptr);  // does not occur

  // No event at all: nothing is shared out, the page still ends with the verse.
  for (auto& e : MoonEvents.Events) e.Occurs = 0;
  Recorder none;
  PrintPageContent(none, 1, Fonts(), dates);
  EXPECT_EQ(none.Find("Transit 5:40 p.m."), nullptr);
  EXPECT_EQ(none.verses.size(), 1u);
}

TEST(PrintLayout, MansionPhasesAndSeasonsTexts) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  Recorder mansion;
  PrintPageContent(mansion, 2, Fonts(), dates);
  EXPECT_EQ(mansion.texts[0].Text, "Veltrane Lunar Mansion for Saturday, March 16, 2024");
  EXPECT_EQ(mansion.At("Al Han'ah").Colour, 0x0000FFu);
  EXPECT_EQ(mansion.At("(The Brand)").Colour, 0x0000FFu);  // "^" marks a highlight too
  // The label in the main font, the stars in the accent font.
  EXPECT_EQ(mansion.At("Marked by the fix'd Stars:").Font, "Times New Roman");
  EXPECT_EQ(mansion.At("Marked by the fix'd Stars:").Size, 12);
  const TextOp& stars = mansion.At("Gamma and Xi Geminorum.");  // one full stop
  EXPECT_EQ(stars.Font, "Verdana");
  EXPECT_EQ(stars.Size, 9);
  EXPECT_EQ(stars.Style, kFontItalic);

  Recorder phases;
  PrintPageContent(phases, 6, Fonts(), dates);
  EXPECT_EQ(phases.texts[0].Text, " Veltrane Moon Phase Calendar for March 2024 and April 2024");
  EXPECT_TRUE(phases.lines.empty());  // no rule under this heading
  const TextOp* full = phases.Find("Full Moon");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->Colour, 0x0000FFu);
  EXPECT_NE(phases.Find(" falls on March 25, 2024 at 23:59"), nullptr);
  EXPECT_EQ(phases.At("Last Quarter").Y, kTop + kLine);

  Recorder seasons;
  PrintPageContent(seasons, 5, Fonts(), dates);
  EXPECT_EQ(seasons.texts[0].Text, "Veltrane; The Seasons, 2024");
  EXPECT_EQ(seasons.At("Vernal Equinox").Colour, 0u);
  EXPECT_EQ(seasons.At("Vernal Equinox").Font, "Times New Roman");
  // The detail line in the accent font, its highlighted parts too.
  EXPECT_EQ(seasons.At(" at 11:06 p.m.").Colour, 0x0000FFu);
  EXPECT_EQ(seasons.At(" at 11:06 p.m.").Font, "Verdana");
  EXPECT_EQ(seasons.At(" at 11:06 p.m.").Size, 9);
}

TEST(PrintLayout, CyclesLeadersReachTheRightMarginAndNoVerse) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  Recorder r;
  PrintPageContent(r, 7, Fonts(), dates);
  EXPECT_EQ(r.texts[0].Text, "Veltrane Chronological Cycles for 2024");
  const TextOp* left = r.Find("Golden Number");
  const TextOp* right = r.Find("11");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->X, kSide);
  EXPECT_EQ(right->X + 2 * 50, kRight);
  EXPECT_EQ(right->Y, left->Y);
  bool leader = false;
  for (const auto& t : r.texts)
    if (t.Y == left->Y && t.Text.rfind(" . .", 0) == 0) {
      leader = true;
      EXPECT_EQ(t.X, kSide + 13 * 50);
      EXPECT_LE(t.X + static_cast<int>(t.Text.size()) * 50, right->X);
    }
  EXPECT_TRUE(leader);
  EXPECT_NE(r.Find("Cycle 5"), nullptr);
  EXPECT_TRUE(r.verses.empty());
}

TEST(PrintLayout, ANewPageWhenTheNextLineWouldPassTheBottomMargin) {
  dayfixture::SetCrescentDay();
  dayfixture::TFixedDates dates;
  Recorder r;
  r.height = 2000;
  PrintPageContent(r, 7, Fonts(), dates);
  ASSERT_FALSE(r.pageBreaks.empty());
  const TextOp& first = r.texts[r.pageBreaks[0]];
  EXPECT_EQ(first.Y, kTop);
  for (const auto& t : r.texts) EXPECT_LE(t.Y + kTop, 2000) << t.Text;
}

namespace {

std::string ArtifactsFolder() {
  std::string dir = kev::GetModulePath(nullptr) + "..\\test-artifacts";
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir + "\\";
}

// What the injected printer saw; the page bitmap outlives the document.
struct DocLog {
  bool open = true, startDoc = true, endPage = true;
  int created = 0, deleted = 0, docs = 0, pages = 0, endedPages = 0, ended = 0, aborted = 0;
  std::string title;
  cl::TGdiBitmap bitmap;
  int width = 0, height = 0;
};

// A printer over a memory context holding a white 24-bit bitmap of the context's page size.
struct MemoryPrinter : cl::TPrintDevice {
  explicit MemoryPrinter(DocLog& log) : log_(log) {}
  HDC CreateDC() override {
    if (!log_.open) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    ++log_.created;
    if (!log_.bitmap) {
      log_.width = GetDeviceCaps(dc, HORZRES);
      log_.height = GetDeviceCaps(dc, VERTRES);
      BITMAPINFO bi{};
      bi.bmiHeader = cl::TopDownDibHeader(log_.width, log_.height, 24);
      void* bits = nullptr;
      log_.bitmap.Reset(CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    }
    old_ = SelectObject(dc, log_.bitmap.Get());
    RECT all{0, 0, log_.width, log_.height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return dc;
  }
  void DeleteDC(HDC dc) override {
    SelectObject(dc, old_);
    ::DeleteDC(dc);
    ++log_.deleted;
  }
  bool StartDoc(HDC, const std::string& title) override {
    log_.title = title;
    log_.docs += log_.startDoc;
    return log_.startDoc;
  }
  bool StartPage(HDC) override { return ++log_.pages, true; }
  bool EndPage(HDC) override { return ++log_.endedPages, log_.endPage; }
  bool EndDoc(HDC) override { return ++log_.ended, true; }
  void AbortDoc(HDC) override { ++log_.aborted; }

 private:
  DocLog& log_;
  HGDIOBJ old_ = nullptr;
};

// cl::Printer() over a memory printer; the system printer again afterwards.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dayfixture::SetCrescentDay();
    cl::Printer()->SetDevice(std::make_unique<MemoryPrinter>(log));
    Settings.ShowCitation.SetValue(false);
    Settings.PLFontColor.SetValue(0x123456);
    Settings.ShowCitation.Changed = 0;
    Settings.PLFontColor.Changed = 0;
  }
  void TearDown() override { cl::Printer()->SetDevice(nullptr); }

  bool Print(const TVerseDrawer& verse = nullptr) {
    TPrintFonts f = Fonts();
    f.Zod = "Arial";
    f.Node = "Arial";
    return PrintPageOnPrinter(4, f, dates, verse, [&](const std::string& e) { errors.push_back(e); });
  }
  void ExpectVerseLookKept() {
    EXPECT_FALSE(Settings.ShowCitation.Value());
    EXPECT_EQ(Settings.PLFontColor.Value(), 0x123456);
    EXPECT_EQ(Settings.ShowCitation.Changed, 0);
    EXPECT_EQ(Settings.PLFontColor.Changed, 0);
  }

  DocLog log;
  dayfixture::TFixedDates dates;
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(PrinterTest, TheSunPageAsAPicture) {
  int verses = 0;
  bool citation = false;
  ASSERT_TRUE(Print([&](cl::TCanvas& c, const RECT& r, int top, int) {
    ++verses;
    citation = Settings.ShowCitation.Value();
    c.Font().SetColor(0);
    c.Brush().SetStyle(cl::TBrushStyle::bsClear);
    c.TextOut(r.left, top, "(the verse block)");
  }));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(log.title, "Veltrane Print");
  EXPECT_EQ(log.docs, 1);
  EXPECT_EQ(log.pages, 1);
  EXPECT_EQ(log.endedPages, 1);
  EXPECT_EQ(log.ended, 1);
  EXPECT_EQ(log.aborted, 0);
  EXPECT_EQ(log.created, log.deleted);
  EXPECT_FALSE(cl::Printer()->Printing());
  EXPECT_EQ(verses, 1);
  EXPECT_TRUE(citation);
  ExpectVerseLookKept();
  ASSERT_NE(log.bitmap.Get(), nullptr);

  cl::TMemoryDC memory;
  memory.Select(log.bitmap.Get());
  const HDC dc = memory.Get();
  TPrintLayout l;
  {
    cl::TCanvas canvas(dc);
    TCanvasPrintDevice device(canvas, DeviceMetrics(dc), nullptr);
    l = StartPrintLayout(device, Fonts());
    canvas.SetHandle(nullptr);
  }
  const int w = log.width;
  EXPECT_EQ(l.SideMargin, static_cast<int>(0.75 * GetDeviceCaps(dc, LOGPIXELSX)));
  // The thick red rule two lines below the heading, within the side margins.
  int ruleY = l.TopMargin + 2 * l.LineHeight;
  EXPECT_EQ(GetPixel(dc, w / 2, ruleY), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, l.SideMargin / 2, ruleY), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, w - l.SideMargin / 2, ruleY), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, w / 2, ruleY + 12), RGB(255, 0, 0));
  // Dark heading pixels in its line, none above the top margin.
  int dark = 0, above = 0;
  for (int y = 0; y < l.TopMargin + l.LineHeight; ++y)
    for (int x = 0; x < w; ++x) (y < l.TopMargin ? above : dark) += GetPixel(dc, x, y) == RGB(0, 0, 0);
  EXPECT_GT(dark, 0);
  EXPECT_EQ(above, 0);
  memory.Restore();

  TPngPicture png;
  png.AssignBitmapHandle(log.bitmap.Get(), false, 0);
  std::string path = ArtifactsFolder() + "print-sun-page.png";
  png.SaveToFile(path);
  EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

// The printed moon page in the installed glyph font: the sign and node glyphs, not letters.
TEST_F(PrinterTest, TheMoonPageInTheGlyphFont) {
  ASSERT_TRUE(AddGlyphFont(kev::GetModulePath(nullptr) + "..\\dist"));
  resulttext::Put(AlmanacLines.Lines[1].Text, "Moon in ~Gemini~ |C|, Node in {N{ Aries");
  auto printed = [&](const std::string& face) {
    TPrintFonts f = Fonts();
    f.Zod = face;
    f.Node = face;
    EXPECT_TRUE(PrintPageOnPrinter(1, f, dates, nullptr, [&](const std::string& e) { errors.push_back(e); }));
    std::vector<COLORREF> pixels;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, log.bitmap.Get());
    for (int y = 0; y < log.height / 3; ++y)
      for (int x = 0; x < log.width; x += 2) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    TPngPicture png;
    png.AssignBitmapHandle(log.bitmap.Get(), false, 0);
    png.SaveToFile(ArtifactsFolder() + "print-moon-page-" + face + ".png");
    return pixels;
  };
  const std::vector<COLORREF> glyphs = printed(kGlyphFontFace), letters = printed("Arial");
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(glyphs.size(), letters.size());
  int differing = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) differing += glyphs[i] != letters[i];
  EXPECT_GT(differing, 50);
}

TEST_F(PrinterTest, APrinterThatCannotBeOpenedIsReportedOnce) {
  log.open = false;
  EXPECT_FALSE(Print());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_FALSE(errors[0].empty());
  EXPECT_EQ(log.docs, 0);
  EXPECT_FALSE(cl::Printer()->Printing());
  ExpectVerseLookKept();
}

TEST_F(PrinterTest, APrinterThatRefusesTheDocumentIsReportedOnce) {
  log.startDoc = false;
  EXPECT_FALSE(Print());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_FALSE(errors[0].empty());
  EXPECT_EQ(log.pages, 0);
  EXPECT_EQ(log.ended, 0);
  EXPECT_EQ(log.created, 1);
  EXPECT_EQ(log.deleted, 1);
  EXPECT_FALSE(cl::Printer()->Printing());
  ExpectVerseLookKept();
}

TEST_F(PrinterTest, APageThePrinterFailsToFinishIsReportedOnceAfterTheVerse) {
  log.endPage = false;
  int verses = 0;
  EXPECT_FALSE(Print([&](cl::TCanvas&, const RECT&, int, int) { ++verses; }));
  EXPECT_EQ(verses, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(log.created, log.deleted);
  EXPECT_FALSE(cl::Printer()->Printing());
  ExpectVerseLookKept();
}
