// The toolbar system font: made at start-up from the system menu font; views without a font of
// a parent take it.
#include <gtest/gtest.h>

#include "items/dkview.h"
#include "menu/dkpopup.h"

using namespace dk;

TEST(ToolbarSystemFont, MadeAtStartUpFromTheSystemMenuFontAndUsedByViews) {
  NONCLIENTMETRICSA m{};
  m.cbSize = sizeof m;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
  cl::TFont* font = ToolbarSystemFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Name(), m.lfMenuFont.lfFaceName);
  EXPECT_EQ(font->Height(), m.lfMenuFont.lfHeight);
  TDkRootItem root(nullptr);
  TDkView view(nullptr, nullptr, &root, nullptr, true, false, false);
  EXPECT_EQ(view.ViewFont(), font);
}
