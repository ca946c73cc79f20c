// Building blocks of the page layouts (shared by the page files).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "KevrantText.h"
#include "pagelayout.h"

namespace orvia::layout {

void UseFont(TTextPort& port, const TFontState& font);
// The pages' colour triples: the colour of ^ and `, of ~, and of plain text.
TMarkupColours Colours3(TColour mark, TColour tilde, TColour plain);
// A glyph-switching line: plain, ~ and the { | colour with their fonts.
TFontMarkupStyle GlyphStyle(TColour plain, TColour tilde, TColour marked, const std::string& braceFont,
                            const std::string& barFont);

TPageItem& Centred(TPagePlan& plan, TTextPort& port, const TPageInputs& in, const TFontState& font, int y,
                   const std::string& text, const TMarkupColours& colours, const TTextRect* band = nullptr);
TPageItem& At(TPagePlan& plan, TTextPort& port, const TFontState& font, int x, int y, const std::string& text,
              const TMarkupColours& colours);
TPageItem& Glyphs(TPagePlan& plan, TTextPort& port, const TPageInputs& in, const TFontState& font, int y,
                  const std::string& text, const TFontMarkupStyle& style);
TPageItem& Plain(TPagePlan& plan, TTextPort& port, const TFontState& font, int x, int y, const std::string& text,
                 TColour colour, bool baseline);
void Picture(TPagePlan& plan, TPictureList list, int index, int x, int y, int w, int h, bool rotated);
void Divider(TPagePlan& plan, const TPageInputs& in, int y);
void Verse(TPagePlan& plan, const TPageInputs& in, int top, int bottom);

}  // namespace orvia::layout
