// Themed items: the font settings and their callback, the size rules of toolbar and menu style as
// tables, the image column, the separator, and what the viewers hand the theme when they paint
// (records, rectangles, captions with hidden underlines, images, check glyphs), with a recording
// theme and a measurer without a device; the shared view-type, colour and notify-list helpers.
#include <gtest/gtest.h>

#include <memory>

#include "classlib/sysutils.h"
#include "menu/dkpopup.h"
#include "support/dkxitemfixtures.h"
#include "support/itemfixtures.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxitem.h"
#include "themed/dkxviewer.h"

using namespace dk;
using dktest::TFakeMeasurer;
using dktest::TFakeServices;
using dktest::TRecordingTheme;
using dktest::TThemedScope;
using dktest::TThemedWindow;

namespace {

// ---- font settings ------------------------------------------------------------------------------

TEST(FontSettings, ApplyingChangesOnlyWhatIsSet) {
  struct Case {
    const char* what;
    void (*set)(TFontSettings&);
    int size;
    cl::TFontStyles style;
    TColor colour;
    const char* name;
  } cases[] = {
      {"defaults: nothing", [](TFontSettings&) {}, 9, cl::fsItalic, cl::clWindowText, "Tahoma"},
      {"100 and no colour", [](TFontSettings& s) { s.SetSize(100); s.SetColor(cl::clNone); }, 9, cl::fsItalic,
       cl::clWindowText, "Tahoma"},
      {"150 of 9 points, rounded half up", [](TFontSettings& s) { s.SetSize(150); }, 14, cl::fsItalic,
       cl::clWindowText, "Tahoma"},
      {"50 of 9 points", [](TFontSettings& s) { s.SetSize(50); }, 5, cl::fsItalic, cl::clWindowText, "Tahoma"},
      {"colour and name", [](TFontSettings& s) { s.SetColor(cl::clRed); s.SetName("Arial"); }, 9, cl::fsItalic,
       cl::clRed, "Arial"},
      {"bold on, italic off", [](TFontSettings& s) { s.SetBold(TTriState::tsTrue); s.SetItalic(TTriState::tsFalse); },
       9, cl::fsBold, cl::clWindowText, "Tahoma"},
      {"underline and strike-out on, bold off",
       [](TFontSettings& s) {
         s.SetUnderline(TTriState::tsTrue);
         s.SetStrikeOut(TTriState::tsTrue);
         s.SetBold(TTriState::tsFalse);
       },
       9, cl::fsItalic | cl::fsUnderline | cl::fsStrikeOut, cl::clWindowText, "Tahoma"},
  };
  for (const Case& c : cases) {
    cl::TFont font;
    font.SetSize(9);
    font.SetStyle(cl::fsItalic);
    TFontSettings settings;
    c.set(settings);
    ApplyFontSettings(font, settings);
    EXPECT_EQ(font.Size(), c.size) << c.what;
    EXPECT_EQ(font.Style(), c.style) << c.what;
    EXPECT_EQ(font.Color(), c.colour) << c.what;
    EXPECT_EQ(font.Name(), c.name) << c.what;
  }
}

TEST(FontSettings, TheCallbackRunsOnRealChangesAndOnAnAssignThatDiffers) {
  TFontSettings settings;
  int calls = 0;
  settings.OnOwnerChange = [&] { ++calls; };
  settings.SetSize(100);
  settings.SetColor(cl::clNone);
  settings.SetBold(TTriState::tsDefault);
  settings.SetName("");
  EXPECT_EQ(calls, 0);
  settings.SetSize(120);
  settings.SetBold(TTriState::tsTrue);
  settings.SetName("Arial");
  EXPECT_EQ(calls, 3);

  TFontSettings same;
  same.SetSize(120);
  same.SetBold(TTriState::tsTrue);
  same.SetName("Arial");
  settings.Assign(&same);
  EXPECT_EQ(calls, 3);
  TFontSettings other;
  other.SetItalic(TTriState::tsFalse);
  other.SetColor(cl::clRed);
  settings.Assign(&other);
  EXPECT_EQ(calls, 4);  // one call however many values differed
  EXPECT_TRUE(settings == other);
  EXPECT_THROW(settings.Assign(nullptr), cl::EConvertError);
  cl::TFont font;
  EXPECT_THROW(settings.Assign(&font), cl::EConvertError);
  EXPECT_EQ(calls, 4);
}

// ---- items --------------------------------------------------------------------------------------

struct ThemedItems : testing::Test {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* root = new TDkRootItem(owner.get());
  TRecordingTheme theme;
  TFakeMeasurer measurer;
  TThemedScope scope{&theme, &measurer};
  TFakeServices services;
  dktest::TFakeMetrics metrics;
  std::vector<std::unique_ptr<TDkView, cl::TComponentDeleter>> views;
  std::vector<std::unique_ptr<TThemedWindow>> windows;
  cl::TImageList* images16 = MakeImages(16, 16, 3);

  cl::TImageList* MakeImages(int w, int h, int count) {
    auto* list = new cl::TImageList(owner.get());
    list->SetWidth(w);
    list->SetHeight(h);
    cl::TBitmap image;
    image.SetSize(w, h);
    for (int i = 0; i < count; ++i) list->AddMasked(&image, cl::clFuchsia);
    return list;
  }
  // A view of root; with a type, in a window answering it.
  TDkView* MakeView(bool toolbar, TDkOrientation orientation = TDkOrientation::Horizontal, int32_t type = 0) {
    TThemedWindow* window = nullptr;
    if (type) {
      windows.push_back(std::make_unique<TThemedWindow>(type));
      window = windows.back().get();
    }
    auto* v = new TDkView(nullptr, nullptr, root, window, toolbar, false, true);
    v->Services = &services;
    v->SetMetrics(&metrics);
    v->SetOrientation(orientation);
    views.emplace_back(v);
    return v;
  }
  template <class T = TDkxItem>
  T* Add(const std::string& caption, int image = -1) {
    auto* i = new T(owner.get());
    i->SetCaption(caption);
    if (image >= -1) {
      i->SetImages(images16);
      i->SetImageIndex(image);
    }
    root->Add(i);
    return i;
  }
  SIZE Measure(TDkView* view, TDkCustomItem* item) {
    int w = 0, h = 0;
    view->ValidatePositions();
    view->ViewerOf(item)->MeasureSize(metrics, w, h);
    return SIZE{w, h};
  }
  void TearDown() override {
    for (auto& v : views) v.reset();
  }
};

TEST_F(ThemedItems, ToolbarStyleSizes) {
  auto* open = Add("&Open", -2);
  auto* icon = Add("Icon", 0);
  auto* above = Add("Abov", 0);
  above->SetOptions(dkoImageAboveCaption);
  auto* split = Add<TDkxSubmenuItem>("Menu", -2);
  split->SetDropdownCombo(true);
  auto* arrow = Add<TDkxSubmenuItem>("Menu", -2);
  arrow->SetOptions(dkoDropdownArrow);
  auto* arrowTop = Add<TDkxSubmenuItem>("Ab", 0);
  arrowTop->SetOptions(dkoDropdownArrow | dkoImageAboveCaption);
  auto* narrow = Add("Icon", 0);
  auto* bold = Add("&Open", -2);
  bold->SetOptions(dkoDefault);
  auto* pastList = Add("Icon", 7);  // beyond the list: no image
  auto* minWide = Add("&Open", -2);
  minWide->SetMinWidth(60);
  auto* minSmall = Add("&Open", -2);
  minSmall->SetMinWidth(10);
  minSmall->SetMinHeight(10);
  auto* minHigh = Add("&Open", -2);
  minHigh->SetMinHeight(30);
  auto* glyphLeft = Add("Icon", 0);
  glyphLeft->SetLayout(TDkxItemLayout::dkxlGlyphLeft);
  auto* imageOnly = Add("Icon", 0);
  // Images with their captions (toolbars show only the image by default).
  for (TDkxItem* i : {icon, narrow, pastList, glyphLeft}) i->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);

  TDkView* horizontal = MakeView(true);
  horizontal->ValidatePositions();
  static_cast<TDkxItemViewer*>(horizontal->ViewerOf(narrow))->Wide = false;
  struct Case {
    const char* what;
    TDkCustomItem* item;
    SIZE size;
  } cases[] = {
      {"caption: 6 + 24 + 4 by 6 + 13", open, {34, 19}},
      {"glyph left: + 16 + 1, at least 16 + 6 high", icon, {51, 22}},
      {"glyph top: + 16 high, at least 16 + 7 wide", above, {34, 35}},
      {"split: + metric 10", split, {45, 19}},
      {"drop-down arrow: + metric 20", arrow, {42, 19}},
      {"arrow beside a glyph-top image: at least 8 + 16 + 9", arrowTop, {33, 35}},
      {"not wide: no extra pixel", narrow, {50, 22}},
      {"default item measured bold", bold, {38, 19}},
      {"image index past the list", pastList, {34, 19}},
      {"MinWidth grows", minWide, {60, 19}},
      {"MinWidth and MinHeight never shrink", minSmall, {34, 19}},
      {"MinHeight grows", minHigh, {34, 30}},
      {"explicit glyph left", glyphLeft, {51, 22}},
      {"image only: 6 + 16 + 1", imageOnly, {23, 22}},
  };
  for (const Case& c : cases) {
    SIZE s = Measure(horizontal, c.item);
    EXPECT_EQ(s.cx, c.size.cx) << c.what;
    EXPECT_EQ(s.cy, c.size.cy) << c.what;
  }

  TDkView* vertical = MakeView(true, TDkOrientation::Vertical);
  struct Case verticalCases[] = {
      {"rotated caption: font height wide, 6 + 24 + 4 high", open, {19, 34}},
      {"image above the rotated caption", icon, {23, 50}},
      {"rotated with an arrow: + metric 20 to the height", arrow, {19, 42}},
      {"glyph-top image and arrow: the height at least 8 + 16 + 9", arrowTop, {23, 35}},
      {"explicit layout: not rotated", glyphLeft, {51, 22}},
  };
  for (const Case& c : verticalCases) {
    SIZE s = Measure(vertical, c.item);
    EXPECT_EQ(s.cx, c.size.cx) << c.what;
    EXPECT_EQ(s.cy, c.size.cy) << c.what;
  }
}

TEST_F(ThemedItems, MenuStyleSizes) {
  auto* plain = Add("&Open", -2);
  auto* shortcut = Add("&Open\tCtrl+O", -2);
  auto* withImage = Add("&Open", 0);
  auto* big = Add("&Open", -2);
  big->SetImages(MakeImages(24, 24, 1));
  big->SetImageIndex(0);
  auto* min = Add("&Open", -2);
  min->SetMinWidth(200);
  TDkView* popup = MakeView(false);
  struct Case {
    const char* what;
    TDkCustomItem* item;
    int leading;
    SIZE size;
  } cases[] = {
      // height max(13, 16) + 2 + 2; width 24 + 1 + column 20 + 2 + 2, then + the height.
      {"no images: 16 high at least", plain, 0, {69, 20}},
      {"shortcut: + its width + height - 6", shortcut, 0, {69 + 36 + 14, 20}},
      {"16 x 16 images", withImage, 0, {69, 20}},
      {"24 x 24 images: column 28", big, 0, {85, 28}},
      {"leading counts with the text", plain, 2, {69, 20}},
      {"leading past the image height", plain, 5, {73, 22}},
      {"MinWidth", min, 0, {200, 20}},
  };
  for (const Case& c : cases) {
    measurer.Leading = c.leading;
    popup->InvalidateLayout();
    SIZE s = Measure(popup, c.item);
    EXPECT_EQ(s.cx, c.size.cx) << c.what;
    EXPECT_EQ(s.cy, c.size.cy) << c.what;
  }
}

TEST(ThemedSizes, ImageColumnWidthWithItsGuardedDivisor) {
  struct Case {
    int iw, ih, text, leading, margins, width;
  } cases[] = {
      {16, 16, 13, 0, 4, 20},   // the image's row decides
      {16, 16, 20, 0, 4, 24},   // the text's row decides
      {32, 16, 13, 0, 4, 36},   // wide images widen the column in proportion
      {16, 16, 13, 2, 0, 16},
      {10, 0, 13, 0, 0, 130},   // divisor 0 becomes 1
      {10, 2, 13, 0, -2, 88},   // divisor 0 from negative margins
      {10, 1, 13, 0, -3, 70},   // divisor below 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuImageColumnWidthFor(c.iw, c.ih, c.text, c.leading, c.margins), c.width)
        << c.iw << "x" << c.ih << " text " << c.text << " margins " << c.margins;
}

TEST(ThemedSizes, SeparatorSizeAndDirection) {
  struct SizeCase {
    int size;
    bool toolbar;
    int metric;
    SIZE plain, expected;
  } sizes[] = {
      {4, true, 6, {6, 6}, {4, 4}},
      {4, false, -1, {0, 8}, {0, 4}},
      {0, true, 6, {6, 6}, {0, 0}},
      {-1, true, 6, {6, 6}, {6, 6}},
      {-1, false, -1, {0, 8}, {0, 8}},  // the theme's -1: the plain size
      {-1, false, 5, {0, 8}, {5, 5}},
  };
  for (const SizeCase& c : sizes) {
    SIZE s = SeparatorSize(c.size, c.toolbar, c.metric, c.plain);
    EXPECT_EQ(s.cx, c.expected.cx) << c.size << " " << c.toolbar;
    EXPECT_EQ(s.cy, c.expected.cy) << c.size << " " << c.toolbar;
  }
  struct DirCase {
    bool popup, chevron, vertical, rowBreak, horizontal;
  } dirs[] = {
      {true, false, false, false, true},   {true, false, false, true, true},
      {false, true, false, false, false},  {false, true, false, true, true},
      {false, false, false, false, false}, {false, false, false, true, true},
      {false, false, true, false, true},   {false, false, true, true, false},
  };
  for (const DirCase& c : dirs)
    EXPECT_EQ(SeparatorHorizontal(c.popup, c.chevron, c.vertical, c.rowBreak), c.horizontal)
        << c.popup << c.chevron << c.vertical << c.rowBreak;
}

TEST_F(ThemedItems, SeparatorSizeStoresMinusOneForAnythingBelow) {
  auto* sep = new TDkxSeparatorItem(owner.get());
  root->Add(sep);
  EXPECT_EQ(sep->Size(), -1);
  sep->SetSize(-5);
  EXPECT_EQ(sep->Size(), -1);
  sep->SetSize(3);
  EXPECT_EQ(sep->Size(), 3);
  Add("A", -2);
  auto* sep2 = new TDkxSeparatorItem(owner.get());
  root->Add(sep2);
  Add("B", -2);
  TDkView* toolbar = MakeView(true);
  SIZE s = Measure(toolbar, sep2);
  EXPECT_EQ(s.cx, 6);  // the theme's metric 50
  EXPECT_EQ(s.cy, 6);
  TDkView* popup = MakeView(false);
  s = Measure(popup, sep2);
  EXPECT_EQ(s.cx, 0);  // metric 35 is -1: the plain size, two thirds of the text height
  EXPECT_EQ(s.cy, 8);
}

TEST_F(ThemedItems, StylesAndSettersReLayOut) {
  auto* sub = Add<TDkxSubmenuItem>("Sub", -2);
  EXPECT_EQ(sub->StyleFlags() & (tbisSubmenu | tbisSubitemsEditable), tbisSubmenu | tbisSubitemsEditable);
  dktest::TRecorder recorder;
  root->RegisterListener(&dktest::TRecorder::Callback, &recorder);
  sub->SetDropdownCombo(true);
  EXPECT_TRUE(sub->StyleFlags() & tbisCombo);
  sub->SetStretch(true);
  EXPECT_TRUE(sub->StyleFlags() & tbisStretch);
  sub->SetLayout(TDkxItemLayout::dkxlGlyphTop);
  sub->SetMinWidth(3);
  sub->SetMinHeight(3);
  sub->SetToolBoxPopup(true);
  sub->SetAlwaysSelectFirst(true);
  sub->FontSettings().SetItalic(TTriState::tsTrue);
  EXPECT_EQ(recorder.Changes.size(), 8u);
  for (auto& c : recorder.Changes) EXPECT_EQ(c.Kind, TItemChangeKind::ChangeInvalidateResize);
  sub->SetMinWidth(3);  // unchanged values tell nothing
  sub->SetStretch(true);
  sub->FontSettings().SetItalic(TTriState::tsTrue);
  EXPECT_EQ(recorder.Changes.size(), 8u);
  sub->SetDropdownCombo(false);
  EXPECT_FALSE(sub->StyleFlags() & tbisCombo);
  root->UnregisterListener(&dktest::TRecorder::Callback, &recorder);
}

TEST_F(ThemedItems, ToolBoxPopupsAndSplitButtonParts) {
  auto* sub = Add<TDkxSubmenuItem>("Sub", -2);
  sub->SetToolBoxPopup(true);
  auto* split = Add<TDkxSubmenuItem>("Menu", -2);
  split->SetDropdownCombo(true);
  auto* plain = Add("Plain", -2);
  TDkView* toolBox = MakeView(false, TDkOrientation::Horizontal, vtToolBoxPopup);
  toolBox->ValidatePositions();
  TDkItemViewer* v = toolBox->ViewerOf(sub);
  EXPECT_TRUE(v->IsToolbarStyle());
  EXPECT_TRUE(v->IsToolbarSize());
  EXPECT_EQ(v->AccessibleRole(), 58);
  TDkView* popup = MakeView(false, TDkOrientation::Horizontal, vtPopupMenu);
  popup->ValidatePositions();
  EXPECT_FALSE(popup->ViewerOf(sub)->IsToolbarStyle());
  EXPECT_EQ(popup->ViewerOf(sub)->AccessibleRole(), 58);
  EXPECT_EQ(popup->ViewerOf(plain)->AccessibleRole(), 12);

  TDkView* toolbar = MakeView(true);
  toolbar->ValidatePositions();
  TDkItemViewer* s = toolbar->ViewerOf(split);
  ASSERT_EQ(s->ItemRect.right - s->ItemRect.left, 45);
  EXPECT_TRUE(s->IsPointInButtonPart(33, 5));
  EXPECT_FALSE(s->IsPointInButtonPart(34, 5));  // the arrow part is metric 10 wide
  EXPECT_TRUE(toolbar->ViewerOf(plain)->IsPointInButtonPart(40, 5));
  EXPECT_FALSE(toolbar->ViewerOf(sub)->IsPointInButtonPart(1, 1));
}

// ---- painting -----------------------------------------------------------------------------------

struct ThemedPainting : ThemedItems {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 60);
  HGDIOBJ old = SelectObject(dc, bitmap);
  ~ThemedPainting() override {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }
  void Paint(TDkView* view, TDkCustomItem* item, bool selected = false, bool pushed = false) {
    view->ValidatePositions();
    TDkItemViewer* v = view->ViewerOf(item);
    RECT r{0, 0, v->ItemRect.right - v->ItemRect.left, v->ItemRect.bottom - v->ItemRect.top};
    theme.Calls.clear();
    v->Paint(dc, r, selected, pushed, false);
  }
};

TEST_F(ThemedPainting, NoImageOrImageEventForAnIndexOutsideTheList) {
  int events = 0;
  POINT offset{-1, -1};
  int flags = -1;
  auto handler = [&](TDkxCustomItem*, TDkxItemViewer*, cl::TCanvas&, const RECT&, POINT o, int f) {
    ++events;
    offset = o;
    flags = f;
  };
  auto* none = Add("None", -1);
  auto* past = Add("Past", 3);
  auto* shown = Add("Shown", 2);
  for (auto* i : {none, past, shown}) i->OnDrawImage = handler;
  shown->SetChecked(true);
  TDkView* toolbar = MakeView(true);
  for (auto* i : {none, past}) {
    Paint(toolbar, i);
    EXPECT_TRUE(theme.Named("DrawItemImage").empty()) << i->Caption();
    EXPECT_EQ(theme.Named("DrawButtonFace")[0].State.ImageShown, false);
  }
  EXPECT_EQ(events, 0);
  Paint(toolbar, shown, true, true);
  auto images = theme.Named("DrawItemImage");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].Format, 2u);  // the index
  EXPECT_EQ(events, 1);
  EXPECT_EQ(offset.x, 1);  // the theme's image shift for a pushed item
  EXPECT_EQ(flags, isfMouseHover | isfPushed | isfSelected);
}

TEST_F(ThemedPainting, CheckGlyphsCarryTheRadioBitOnlyForRadioItems) {
  auto* check = Add("Check", -2);
  check->SetChecked(true);
  auto* radio = Add("Radio", -2);
  radio->SetRadioItem(true);
  radio->SetChecked(true);
  auto* withImage = Add("Image", 0);
  withImage->SetChecked(true);
  TDkView* popup = MakeView(false);
  Paint(popup, check);
  auto glyphs = theme.Named("DrawCheckGlyph");
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_EQ(glyphs[0].State.Options & ioRadio, 0);
  Paint(popup, radio);
  glyphs = theme.Named("DrawCheckGlyph");
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_EQ(glyphs[0].State.Options & ioRadio, ioRadio);
  EXPECT_EQ(theme.Named("DrawMenuItem")[0].State.Options & ioRadio, 0);  // only the glyph call
  EXPECT_TRUE(theme.Named("DrawMenuItem")[0].State.Selected);
  Paint(popup, withImage);
  EXPECT_TRUE(theme.Named("DrawCheckGlyph").empty());  // an image instead
  EXPECT_EQ(theme.Named("DrawItemImage").size(), 1u);
}

TEST_F(ThemedPainting, CaptionsWithHiddenUnderlinesLoseTheirMarks) {
  auto* item = Add("&File && more", -2);
  TDkView* bar = MakeView(true);
  bar->SetStyle(vstMenuBar | vstHideAccels);
  services.Cues = false;
  Paint(bar, item);
  auto captions = theme.Named("DrawItemCaption");
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_EQ(captions[0].Caption, "File & more");
  EXPECT_TRUE(captions[0].Format & DT_NOPREFIX);
  EXPECT_FALSE(captions[0].Format & DT_HIDEPREFIX);
  bar->SetStateBits(vsShowAccels, 0);  // the keyboard was used
  Paint(bar, item);
  captions = theme.Named("DrawItemCaption");
  EXPECT_EQ(captions[0].Caption, "&File && more");
  EXPECT_FALSE(captions[0].Format & (DT_NOPREFIX | DT_HIDEPREFIX));
  bar->SetStateBits(0, vsShowAccels);
  services.Cues = true;  // the system forces them on
  Paint(bar, item);
  EXPECT_EQ(theme.Named("DrawItemCaption")[0].Caption, "&File && more");
}

TEST_F(ThemedPainting, ToolbarRecordsRectanglesAndSplitParts) {
  auto* icon = Add("Icon", 0);
  icon->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  auto* split = Add<TDkxSubmenuItem>("Menu", -2);
  split->SetDropdownCombo(true);
  auto* arrow = Add<TDkxSubmenuItem>("Menu", -2);
  arrow->SetOptions(dkoDropdownArrow);
  auto* disabled = Add("Off", -2);
  disabled->SetEnabled(false);
  TDkView* toolbar = MakeView(true, TDkOrientation::Horizontal, vtToolbar);

  Paint(toolbar, icon, true);
  auto faces = theme.Named("DrawButtonFace");
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0].State.ViewType, vtToolbar);
  EXPECT_EQ(faces[0].State.Options & (ioToolbarStyle | ioHasSubmenu | ioSplit), ioToolbarStyle);
  EXPECT_EQ(faces[0].State.Hover, hvMouse);
  EXPECT_EQ(faces[0].State.ImageWidth, 16);
  RECT image = theme.Named("DrawItemImage")[0].Rect;  // inside the 18-wide strip left of the caption
  EXPECT_EQ(image.left, 3);
  EXPECT_EQ(image.top, 3);
  RECT caption = theme.Named("DrawItemCaption")[0].Rect;
  EXPECT_EQ(caption.left, 23);  // 2 + 16 + 3, centred in the remaining 28
  EXPECT_EQ(caption.top, 4);
  EXPECT_EQ(theme.Named("DrawItemCaption")[0].FontColour, cl::clBtnText);

  // Pressed without the capture: the press shows on the arrow part only.
  Paint(toolbar, split, true, true);
  faces = theme.Named("DrawButtonFace");
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].State.ButtonPart, bpSplitMain);
  EXPECT_FALSE(faces[0].State.Pushed);
  EXPECT_EQ(faces[1].State.ButtonPart, bpSplitArrow);
  EXPECT_TRUE(faces[1].State.Pushed);
  EXPECT_TRUE(faces[1].State.SubmenuOpen);
  EXPECT_EQ(faces[1].Rect.left, 45 - 11);
  EXPECT_EQ(faces[0].Rect.right, 45 - 11);
  EXPECT_TRUE(faces[0].State.Options & ioSplit);
  toolbar->CaptureMouse();
  Paint(toolbar, split, true, true);
  faces = theme.Named("DrawButtonFace");
  EXPECT_TRUE(faces[0].State.Pushed);
  EXPECT_FALSE(faces[1].State.Pushed);
  toolbar->ReleaseCapture();

  Paint(toolbar, arrow);
  faces = theme.Named("DrawButtonFace");
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0].State.ButtonPart, bpWholeWithArrow);
  auto arrows = theme.Named("DrawDropDownArrow");
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].Rect.left, 42 - 8 - 3);
  EXPECT_EQ(arrows[0].Rect.right, 42 - 3);
  EXPECT_LE(theme.Named("DrawItemCaption")[0].Rect.right, 42 - 8 - 3 - 2);  // the strip is given up

  // Disabled and selected while the mouse is not over it: keyboard hover, grey text.
  Paint(toolbar, disabled, true);
  faces = theme.Named("DrawButtonFace");
  EXPECT_FALSE(faces[0].State.Enabled);
  EXPECT_EQ(faces[0].State.Hover, hvKeyboard);
  EXPECT_EQ(theme.Named("DrawItemCaption")[0].FontColour, cl::clGrayText);
}

TEST_F(ThemedPainting, MenuRowsCaptionShortcutAndFontEvents) {
  auto* item = Add("&Open\tCtrl+O", -2);
  item->FontSettings().SetColor(cl::clRed);
  int adjusted = 0, adjustFlags = -1;
  item->OnAdjustFont = [&](TDkxCustomItem*, TDkxItemViewer*, cl::TFont& font, int flags) {
    ++adjusted;
    adjustFlags = flags;
    EXPECT_EQ(font.Color(), cl::clRed);  // the settings come first
  };
  TDkView* popup = MakeView(false, TDkOrientation::Horizontal, vtPopupMenu);
  SIZE size = Measure(popup, item);
  EXPECT_EQ(size.cx, 119);
  EXPECT_EQ(adjustFlags, 0);
  item->SetEnabled(false);
  Paint(popup, item, true);
  EXPECT_EQ(adjustFlags, isfDisabled);
  auto rows = theme.Named("DrawMenuItem");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].State.ImageColumnWidth, 20);
  EXPECT_EQ(rows[0].State.ViewType, vtPopupMenu);
  EXPECT_EQ(rows[0].State.Options & ioToolbarStyle, 0);
  auto captions = theme.Named("DrawItemCaption");
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0].Caption, "&Open");
  EXPECT_EQ(captions[0].Rect.left, 1 + 20 + 2);  // metric 32 + the column + metric 33
  EXPECT_EQ(captions[0].Rect.top, 2);
  EXPECT_TRUE(captions[0].Format & DT_SINGLELINE);
  EXPECT_EQ(captions[0].FontColour, cl::clRed);
  EXPECT_EQ(captions[1].Caption, "Ctrl+O");
  EXPECT_EQ(captions[1].Rect.right, 119 - 20);  // one row height before the right edge
  EXPECT_TRUE(captions[1].Format & DT_RIGHT);
  EXPECT_TRUE(captions[1].Format & DT_NOPREFIX);
  EXPECT_GT(adjusted, 1);
}

TEST_F(ThemedPainting, SeparatorsGetTheirRecordAndDirection) {
  Add("A", -2);
  auto* sep = new TDkxSeparatorItem(owner.get());
  root->Add(sep);
  Add("B", -2);
  auto* blankSep = new TDkxSeparatorItem(owner.get());
  blankSep->SetBlank(true);
  root->Add(blankSep);
  Add("C", -2);
  TDkView* toolbar = MakeView(true, TDkOrientation::Horizontal, vtToolbar);
  Paint(toolbar, sep);
  auto lines = theme.Named("DrawSeparatorLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].Flag1);  // vertical line in a horizontal toolbar
  EXPECT_TRUE(lines[0].State.Enabled);
  EXPECT_EQ(lines[0].State.Options, ioToolbarStyle);
  Paint(toolbar, blankSep);
  EXPECT_FALSE(theme.Named("DrawSeparatorLine")[0].State.Enabled);
  TDkView* popup = MakeView(false, TDkOrientation::Horizontal, vtPopupMenu);
  Paint(popup, sep);
  lines = theme.Named("DrawSeparatorLine");
  EXPECT_TRUE(lines[0].Flag1);
  EXPECT_EQ(lines[0].State.ImageColumnWidth, 20);
  EXPECT_EQ(lines[0].State.ViewType, vtPopupMenu);
}

TEST_F(ThemedItems, WithoutAThemeTheViewersMeasureThePlainWay) {
  auto* open = Add("&Open", -2);
  TDkView* toolbar = MakeView(true);
  SetCurrentTheme(nullptr);
  SIZE s = Measure(toolbar, open);
  EXPECT_EQ(s.cx, 36);  // the plain viewer: 6 + 24 + 6
  EXPECT_EQ(s.cy, 19);
}

// ---- helpers ------------------------------------------------------------------------------------

TEST(ThemedHelpers, PopupPositionAroundThePlainOne) {
  struct Case {
    const char* what;
    bool laysOut, submenu;
    int32_t viewType;
    RECT parent;
    int x, y;
    // What the plain positioning is given.
    RECT baseParent;
    int baseX, baseY, baseW, baseH, baseBorder;
    bool shadow;
  } cases[] = {
      {"the theme leaves it alone", false, false, vtPopupMenu, {10, 20, 60, 40}, 10, 40,
       {10, 20, 60, 40}, 10, 40, 100, 80, 3, true},
      {"a list popup gets no shadow", false, false, vtListPopup, {10, 20, 60, 40}, 10, 40,
       {10, 20, 60, 40}, 10, 40, 100, 80, 3, false},
      {"submenu: the border offsets go into the position", true, true, vtPopupMenu, {10, 20, 60, 40}, 57, 17,
       {10, 20, 60, 40}, 60, 20, 100, 80, 0, true},
      {"below: one pixel over the item's bottom edge", true, false, vtPopupMenu, {10, 20, 60, 40}, 10, 40,
       {10, 20, 59, 39}, 10, 39, 99, 79, 0, true},
      {"right of it: one pixel over its right edge", true, false, vtPopupMenu, {10, 20, 60, 40}, 60, 20,
       {10, 20, 59, 39}, 59, 20, 99, 79, 0, true},
      {"left of it and above: one pixel on", true, false, vtPopupMenu, {10, 20, 60, 40}, -90, -60,
       {10, 20, 59, 39}, -89, -59, 99, 79, 0, true},
      {"overlapping: only the size", true, false, 0, {10, 20, 60, 40}, 30, 30,
       {10, 20, 59, 39}, 30, 30, 99, 79, 0, true},
  };
  for (const Case& c : cases) {
    TDkPopupPosition p;
    p.PositionAsSubmenu = c.submenu;
    p.ParentItemRect = c.parent;
    p.BorderX = p.BorderY = 3;
    p.X = c.x;
    p.Y = c.y;
    p.Width = 100;
    p.Height = 80;
    TDkPopupPosition seen;
    ThemedPopupPosition(p, c.laysOut, c.viewType, [&](TDkPopupPosition& b) {
      seen = b;
      b.X += 5;  // the plain positioning moves it
    });
    EXPECT_TRUE(EqualRect(&seen.ParentItemRect, &c.baseParent)) << c.what;
    EXPECT_EQ(seen.X, c.baseX) << c.what;
    EXPECT_EQ(seen.Y, c.baseY) << c.what;
    EXPECT_EQ(seen.Width, c.baseW) << c.what;
    EXPECT_EQ(seen.Height, c.baseH) << c.what;
    EXPECT_EQ(seen.BorderX, c.baseBorder) << c.what;
    EXPECT_EQ(seen.BorderY, c.baseBorder) << c.what;
    EXPECT_EQ(p.X, c.baseX + 5) << c.what;
    EXPECT_EQ(p.Width, 100) << c.what;  // grown back after the plain positioning
    EXPECT_EQ(p.Height, 80) << c.what;
    EXPECT_EQ(p.Shadow, c.shadow) << c.what;
  }
}

TEST(ThemedHelpers, StateFlags) {
  struct Case {
    bool enabled, pushed, selected;
    uint8_t hover;
    int flags;
  } cases[] = {
      {true, false, false, hvNone, 0},
      {false, false, false, hvNone, isfDisabled},
      {true, false, false, hvMouse, isfMouseHover},
      {false, false, false, hvKeyboard, isfDisabled},
      {true, true, true, hvMouse, isfMouseHover | isfPushed | isfSelected},
  };
  for (const Case& c : cases) {
    TDkxItemPaintState s{};
    s.Enabled = c.enabled;
    s.Pushed = c.pushed;
    s.Selected = c.selected;
    s.Hover = c.hover;
    EXPECT_EQ(ItemStateFlags(s), c.flags);
  }
}

TEST(ThemedHelpers, ViewTypesAndColoursComeOnlyFromThemedControls) {
  EXPECT_EQ(WindowViewTypeOf(nullptr), 0);
  cl::TCustomControl plain(nullptr);
  plain.SetColor(cl::clRed);
  EXPECT_EQ(WindowViewTypeOf(&plain), 0);
  TThemedWindow themed(vtMenuBar);
  EXPECT_EQ(WindowViewTypeOf(&themed), vtMenuBar);
  EXPECT_EQ(ViewTypeOf(nullptr), 0);

  EXPECT_EQ(EffectiveColour(nullptr), cl::clBtnFace);
  EXPECT_EQ(EffectiveColour(&plain), cl::clRed);
  themed.SetColor(cl::clYellow);
  EXPECT_EQ(EffectiveColour(&themed), cl::clYellow);  // not answering
  themed.Answer = cl::clGreen;
  EXPECT_EQ(EffectiveColour(&themed), cl::clGreen);
}

TEST(ThemedHelpers, TheNotifyListKeepsJoiningOrderWithoutDuplicates) {
  cl::TCustomControl a(nullptr), b(nullptr), c(nullptr);
  size_t before = ThemeNotifyControls().size();
  AddThemeNotify(&a);
  AddThemeNotify(&b);
  AddThemeNotify(&a);
  AddThemeNotify(&c);
  AddThemeNotify(nullptr);
  ASSERT_EQ(ThemeNotifyControls().size(), before + 3);
  EXPECT_EQ(ThemeNotifyControls()[before], &a);
  EXPECT_EQ(ThemeNotifyControls()[before + 1], &b);
  EXPECT_EQ(ThemeNotifyControls()[before + 2], &c);
  RemoveThemeNotify(&b);
  RemoveThemeNotify(&b);
  EXPECT_EQ(ThemeNotifyControls().size(), before + 2);
  EXPECT_EQ(ThemeNotifyControls()[before + 1], &c);
  RemoveThemeNotify(&a);
  RemoveThemeNotify(&c);
  EXPECT_EQ(ThemeNotifyControls().size(), before);
}

}  // namespace
