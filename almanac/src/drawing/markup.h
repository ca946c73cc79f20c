// Markup text: one line whose marks switch the colour (and font) of the text between them.
// Colour marks ^ ` ~; field marks { | ~. Odd segments are plain, an even one takes its opening mark's look.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "textport.h"

namespace orvia {

constexpr int kMarkupMaxChars = 90;

// Cut to 88, framed by one ~ at each end (so both frame marks survive), at most 90 characters.
std::string FrameMarkup(std::string_view text);

struct TMarkupSegment {
  std::string Text;
  char Mark = 0;  // the opening mark of an even segment, 0 for a plain one
};
// The segments of the framed text between consecutive marks out of Marks, numbered from 1.
std::vector<TMarkupSegment> SplitMarkup(std::string_view framed, std::string_view marks);

struct TMarkupColours {
  TColour Default = 0, Tilde = 0, Caret = 0, Backtick = 0;
};
struct TColourSegment {
  std::string Text;
  TColour Colour = 0;
};
// The colour variant's segments of a text (framing included).
std::vector<TColourSegment> ColourMarkupSegments(std::string_view text, const TMarkupColours& colours);

// The text, cut to 90 characters, without ^ ` ~.
std::string StripColourMarks(std::string_view text);
int MarkupTextWidth(TTextPort& port, std::string_view text);

void DrawMarkupLineCentred(TTextPort& port, const TTextRect& rect, int y, std::string_view text,
                           const TMarkupColours& colours, bool shadow, int* leftX = nullptr, int* rightX = nullptr);
void DrawMarkupLine(TTextPort& port, int x, int y, std::string_view text, const TMarkupColours& colours,
                    bool shadow, int* rightX = nullptr);

// Font variant.
struct TFontMarkupStyle {
  TColour Default = 0;
  TColour Tilde = 0;
  std::string TildeFont;
  TColour Brace = 0;
  std::string BraceFont;
  TColour Bar = 0;
  std::string BarFont;
  bool Shadow = false;
  uint8_t PlainStyle = 0;  // 0: the canvas font's own style
  int SizeDelta = 0;
  uint8_t MarkedStyle = 0;
  int MarkedYOffset = 0;
};
struct TFontState {
  std::string Name;
  int Size = 0;
  uint8_t Style = 0;
  int YOffset = 0;
};
struct TFontSegment {
  std::string Text;
  TColour Colour = 0;
  TFontState Font;  // the canvas font while the segment is drawn
};
// The font variant's segments, starting from the canvas font Start.
std::vector<TFontSegment> FontMarkupSegments(std::string_view text, const TFontMarkupStyle& style,
                                             const TFontState& start);

void DrawFontMarkupLine(TTextPort& port, const TTextRect& rect, int y, std::string_view text,
                        const TFontMarkupStyle& style, int* leftX = nullptr, int* rightX = nullptr);

}  // namespace orvia
