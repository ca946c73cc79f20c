#include "markup.h"

#include "drawhelpers.h"

namespace orvia {

namespace {
constexpr std::string_view kColourMarks = "^`~";
constexpr std::string_view kFieldMarks = "{|~";
}  // namespace

std::string FrameMarkup(std::string_view text) {
  std::string framed = "~";
  framed.append(text.substr(0, kMarkupMaxChars - 2));
  framed.push_back('~');
  return framed;
}

std::vector<TMarkupSegment> SplitMarkup(std::string_view framed, std::string_view marks) {
  std::vector<size_t> at;
  for (size_t i = 0; i < framed.size(); ++i)
    if (marks.find(framed[i]) != std::string_view::npos) at.push_back(i);
  std::vector<TMarkupSegment> segs;
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    TMarkupSegment s;
    s.Text = std::string(framed.substr(at[k] + 1, at[k + 1] - at[k] - 1));
    if (k % 2 == 1) s.Mark = framed[at[k]];  // segment k + 1 is even
    segs.push_back(std::move(s));
  }
  return segs;
}

std::vector<TColourSegment> ColourMarkupSegments(std::string_view text, const TMarkupColours& c) {
  std::vector<TColourSegment> out;
  for (TMarkupSegment& s : SplitMarkup(FrameMarkup(text), kColourMarks)) {
    TColour colour = c.Default;
    if (s.Mark == '^') colour = c.Caret;
    else if (s.Mark == '`') colour = c.Backtick;
    else if (s.Mark == '~') colour = c.Tilde;
    out.push_back({std::move(s.Text), colour});
  }
  return out;
}

std::string StripColourMarks(std::string_view text) {
  std::string out;
  for (char ch : text.substr(0, kMarkupMaxChars))
    if (kColourMarks.find(ch) == std::string_view::npos) out.push_back(ch);
  return out;
}

int MarkupTextWidth(TTextPort& port, std::string_view text) { return port.TextWidth(StripColourMarks(text)); }

namespace {

void DrawColourSegments(TTextPort& port, int x, int y, std::string_view text, const TMarkupColours& colours,
                        bool shadow) {
  if (shadow) {
    std::string plain = StripColourMarks(text.substr(0, kMarkupMaxChars - 2));
    port.SetFontColour(0);
    port.SetBrushClear();
    port.PutText(x + 2, y + 2, plain);
    port.PutText(x + 1, y + 1, plain);
  }
  for (const TColourSegment& s : ColourMarkupSegments(text, colours)) {
    port.SetFontColour(s.Colour);
    port.SetBrushClear();
    port.PutText(x, y, s.Text);
    x += port.TextWidth(s.Text);
  }
}

void ApplyFont(TTextPort& port, const TFontState& f) {
  if (port.FontName() != f.Name) port.SetFontName(f.Name);
  if (port.FontSize() != f.Size) port.SetFontSize(f.Size);
  if (port.FontStyle() != f.Style) port.SetFontStyle(f.Style);
}

}  // namespace

void DrawMarkupLineCentred(TTextPort& port, const TTextRect& rect, int y, std::string_view text,
                           const TMarkupColours& colours, bool shadow, int* leftX, int* rightX) {
  int width = MarkupTextWidth(port, text.substr(0, kMarkupMaxChars - 2));
  int x = rect.Left + (rect.Right - rect.Left - width) / 2;
  if (leftX) *leftX = x;
  if (rightX) *rightX = x + width;
  DrawColourSegments(port, x, y, text, colours, shadow);
}

void DrawMarkupLine(TTextPort& port, int x, int y, std::string_view text, const TMarkupColours& colours,
                    bool shadow, int* rightX) {
  int width = MarkupTextWidth(port, text.substr(0, kMarkupMaxChars - 2));
  if (rightX) *rightX = x + width;
  DrawColourSegments(port, x, y, text, colours, shadow);
}

std::vector<TFontSegment> FontMarkupSegments(std::string_view text, const TFontMarkupStyle& st,
                                             const TFontState& start) {
  uint8_t plainStyle = st.PlainStyle ? st.PlainStyle : start.Style;
  int markedSize = AddAwayFromZero(start.Size, st.SizeDelta);
  TFontState f = start;
  f.YOffset = 0;
  std::vector<TFontSegment> out;
  for (TMarkupSegment& s : SplitMarkup(FrameMarkup(text), kFieldMarks)) {
    TColour colour = st.Default;
    if (s.Mark == 0) {
      if (f.Name != start.Name) {
        f.Name = start.Name;
        f.Size = start.Size;
        f.Style = plainStyle;
        f.YOffset = 0;
      }
    } else {
      const std::string* font = &st.TildeFont;
      colour = st.Tilde;
      if (s.Mark == '{') font = &st.BraceFont, colour = st.Brace;
      else if (s.Mark == '|') font = &st.BarFont, colour = st.Bar;
      if (!font->empty()) {
        f.Name = *font;
        f.Size = markedSize;
        f.Style = st.MarkedStyle;
        f.YOffset = st.MarkedYOffset;
      }
    }
    out.push_back({std::move(s.Text), colour, f});
  }
  return out;
}

void DrawFontMarkupLine(TTextPort& port, const TTextRect& rect, int y, std::string_view text,
                        const TFontMarkupStyle& style, int* leftX, int* rightX) {
  TFontState start{port.FontName(), port.FontSize(), port.FontStyle(), 0};
  std::vector<TFontSegment> segs = FontMarkupSegments(text, style, start);
  int width = 0;
  for (const TFontSegment& s : segs) {
    ApplyFont(port, s.Font);
    width += port.TextWidth(s.Text);
  }
  int x0 = rect.Left + (rect.Right - rect.Left - width) / 2;
  if (leftX) *leftX = x0;
  if (rightX) *rightX = x0 + width;
  if (style.Shadow) {
    port.SetFontColour(0);
    port.SetBrushClear();
    int x = x0;
    for (const TFontSegment& s : segs) {
      ApplyFont(port, s.Font);
      port.PutText(x + 2, y + 2 + s.Font.YOffset, s.Text);
      port.PutText(x + 1, y + 1 + s.Font.YOffset, s.Text);
      x += port.TextWidth(s.Text);
    }
  }
  int x = x0;
  for (const TFontSegment& s : segs) {
    ApplyFont(port, s.Font);
    port.SetFontColour(s.Colour);
    port.SetBrushClear();
    port.PutText(x, y + s.Font.YOffset, s.Text);
    x += port.TextWidth(s.Text);
  }
  port.SetFontStyle(start.Style);
}

}  // namespace orvia
