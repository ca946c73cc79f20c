// The status bar without a window: where CalcPanelRects puts the panels (priorities, stretching,
// MaxSize, the last panel), how a panel's content is painted (image place, alignment,
// truncation, the disabled look, the simple panel), panels for child controls and the size-grip
// condition.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/forms.h"
#include "support/testtheme.h"
#include "themed/dkxstatusbar.h"
#include "themed/dkxstatusbarhelpers.h"

using namespace dk;

namespace {

struct TCaptionCall {
  RECT Rect;
  std::string Text;
  UINT Format;
  TDkxItemPaintState State;
  cl::TColor FontColour;
  bool Bold;
  int FontSize;
};
struct TImageCall {
  RECT Rect;
  int Index;
  bool Enabled;
};
struct TPartCall {
  RECT Rect;
  int Part;
};

// Records what the bar asks the theme to paint; status-panel margins left 1, top 1, right 3,
// bottom 1.
class TRecordingTheme : public dktest::TTestTheme {
 public:
  TRecordingTheme() : dktest::TTestTheme("Recording") {}
  std::vector<TCaptionCall> Captions;
  std::vector<TImageCall> Images;
  std::vector<TPartCall> Parts;
  void MarginsFor(int id, RECT& m) override { m = id == mgStatusPanel ? RECT{1, 1, 3, 1} : RECT{0, 0, 0, 0}; }
  void DrawItemCaption(TCanvas& canvas, const RECT& r, const TItem& item, const std::string& text, UINT format,
                       bool) override {
    Captions.push_back({r, text, format, item, canvas.Font().Color(),
                        (canvas.Font().Style() & cl::fsBold) != 0, canvas.Font().Size()});
  }
  void DrawItemImage(TCanvas&, const RECT& r, const TItem& item, cl::TImageList*, int index) override {
    Images.push_back({r, index, item.Enabled});
  }
  void DrawStatusBarPart(TCanvas&, const RECT& r, int part) override { Parts.push_back({r, part}); }
};

struct StatusBar : testing::Test {
  TRecordingTheme theme;
  std::unique_ptr<TDkxStatusBar, cl::TComponentDeleter> bar{new TDkxStatusBar(nullptr)};

  void SetUp() override { SetCurrentTheme(&theme); }
  void TearDown() override {
    bar.reset();
    SetCurrentTheme(nullptr);
  }
  TDkxStatusPanel* Panel(int size, int view = 100, int stretch = 0, int maxSize = 0) {
    TDkxStatusPanel* p = bar->Panels()->Add();
    p->SetSize(size);
    p->SetViewPriority(view);
    p->SetStretchPriority(stretch);
    p->SetMaxSize(maxSize);
    return p;
  }
  // Paints the bar into a memory bitmap of its size.
  void PaintIntoBitmap() {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, bar->Width(), bar->Height());
    HGDIOBJ old = SelectObject(dc, bmp);
    theme.Captions.clear();
    theme.Images.clear();
    theme.Parts.clear();
    bar->PaintTo(dc, 0, 0);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }
};

RECT R(int l, int t, int r, int b) { return RECT{l, t, r, b}; }
bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

struct TPanelSpec {
  int Size, View, Stretch, MaxSize;
};
struct TLayoutCase {
  const char* Name;
  int Width;
  std::vector<TPanelSpec> Panels;
  std::vector<int> Lefts;   // -1: invisible
  std::vector<int> Widths;  // current sizes of the visible panels
  int LastIndex;            // -1: none ends exactly at the right end
};

TEST_F(StatusBar, CalcPanelRectsTable) {
  const TLayoutCase cases[] = {
      {"lowest view priority dropped for room", 210, {{100, 100, 0, 0}, {100, 50, 0, 0}, {100, 30, 0, 0}},
       {0, 100, -1}, {100, 100, 0}, -1},
      {"two dropped, highest kept", 150, {{100, 100, 0, 0}, {100, 50, 0, 0}, {100, 30, 0, 0}}, {0, -1, -1},
       {100, 0, 0}, -1},
      {"priority 100 never dropped; past the end hidden by position", 210,
       {{100, 100, 0, 0}, {100, 100, 0, 0}, {100, 100, 0, 0}, {100, 100, 0, 0}}, {0, 100, 200, -1},
       {100, 100, 100, 0}, -1},
      {"the last candidate stays however narrow", 50, {{100, 40, 0, 0}, {100, 20, 0, 0}}, {0, -1}, {100, 0}, -1},
      {"view priority 0 is invisible and takes no room", 210, {{100, 0, 0, 0}, {100, 100, 0, 0}}, {-1, 0},
       {0, 100}, -1},
      {"one stretch panel takes all the spare", 300, {{50, 100, 0, 0}, {50, 100, 100, 0}, {40, 100, 0, 0}},
       {0, 50, 260}, {50, 210, 40}, 2},
      {"MaxSize stops it, the rest goes to the next", 300, {{50, 100, 100, 80}, {50, 100, 50, 0}}, {0, 80},
       {80, 220}, 1},
      {"MaxSize of every stretch panel leaves spare unused", 300, {{50, 100, 100, 80}, {50, 100, 50, 60}},
       {0, 80}, {80, 60}, -1},
      {"equal stretch priority: after both sorts the first takes the spare", 300,
       {{50, 100, 50, 0}, {50, 100, 50, 0}}, {0, 250}, {250, 50}, 1},
      {"ending exactly at the right end is last", 210, {{100, 100, 0, 0}, {110, 100, 0, 0}}, {0, 100},
       {100, 110}, 1},
      {"a dropped panel leaves no room and no stretching happens for it", 230,
       {{100, 100, 0, 0}, {100, 50, 100, 0}, {50, 30, 100, 0}}, {0, 100, -1}, {100, 130, 0}, 1},
  };
  for (const TLayoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    bar->Panels()->Clear();
    bar->SetBounds(0, 0, c.Width, 22);
    bar->Panels()->BeginUpdate();
    for (const TPanelSpec& s : c.Panels) Panel(s.Size, s.View, s.Stretch, s.MaxSize);
    bar->Panels()->EndUpdate();
    for (size_t i = 0; i < c.Panels.size(); ++i) {
      SCOPED_TRACE(i);
      TDkxStatusPanel* p = bar->Panels()->Items(static_cast<int>(i));
      EXPECT_EQ(p->Visible(), c.Lefts[i] >= 0);
      EXPECT_EQ(p->Last(), static_cast<int>(i) == c.LastIndex);
      if (c.Lefts[i] >= 0) {
        EXPECT_TRUE(Same(p->Rect(), R(c.Lefts[i], 2, c.Lefts[i] + c.Widths[i], 22)));
        EXPECT_EQ(p->CurrentSize(), c.Widths[i]);
      } else {
        EXPECT_TRUE(Same(p->Rect(), R(0, 0, 0, 0)));
      }
    }
  }
  EXPECT_TRUE(Same(bar->PanelMargins(), R(1, 1, 3, 1)));
}

TEST_F(StatusBar, PanelChangesRelayoutAndPriorityValuesStayPercentages) {
  bar->SetBounds(0, 0, 300, 22);
  TDkxStatusPanel* a = Panel(100);
  TDkxStatusPanel* b = Panel(100);
  EXPECT_EQ(b->Rect().left, 100);
  a->SetSize(60);
  EXPECT_EQ(b->Rect().left, 60);
  b->SetStretchPriority(150);
  EXPECT_EQ(b->StretchPriority(), 100);
  EXPECT_EQ(b->CurrentSize(), 240);
  b->SetMaxSize(120);
  EXPECT_EQ(b->CurrentSize(), 120);
  a->SetViewPriority(-3);
  EXPECT_EQ(a->ViewPriority(), 0);
  EXPECT_FALSE(a->Visible());
  EXPECT_EQ(b->Rect().left, 0);
  bar->SetWidth(500);  // resizing lays out again
  EXPECT_EQ(b->CurrentSize(), 120);
  a->SetViewPriority(100);
  EXPECT_EQ(a->CurrentSize(), 60);
  EXPECT_EQ(b->Rect().left, 60);
}

cl::TImageList* ThreeImages(int size) {
  auto* list = new cl::TImageList(nullptr);
  list->SetWidth(size);
  list->SetHeight(size);
  for (int i = 0; i < 3; ++i) {
    cl::TBitmap bmp;
    bmp.SetPixelFormat(cl::TPixelFormat::pf32bit);
    bmp.SetSize(size, size);
    list->Add(&bmp, nullptr);
  }
  return list;
}

TEST_F(StatusBar, PaintPanelPlacesImageAndCaptionByAlignment) {
  std::unique_ptr<cl::TImageList, cl::TComponentDeleter> images(ThreeImages(16));
  ASSERT_EQ(images->Count(), 3);
  bar->SetBounds(0, 0, 400, 22);
  bar->SetImages(images.get());
  TDkxStatusPanel* p = Panel(120);
  p->SetCaption("Waxing Moon");
  p->SetImageIndex(1);
  // Content rectangle: (0, 2, 120, 22) shrunk by the margins to (1, 3, 117, 21); minus 1 each side.
  struct {
    cl::TAlignment Alignment;
    RECT Text;
    UINT AlignFormat;
  } cases[] = {
      {cl::TAlignment::taLeftJustify, R(2 + 16 + 4, 3, 116, 21), DT_LEFT},
      {cl::TAlignment::taRightJustify, R(2, 3, 116 - 16 - 4, 21), DT_RIGHT},
      {cl::TAlignment::taCenter, R(2, 3, 116, 21), DT_CENTER},
  };
  for (auto& c : cases) {
    p->SetAlignment(c.Alignment);
    PaintIntoBitmap();
    ASSERT_EQ(theme.Captions.size(), 1u);
    const TCaptionCall& call = theme.Captions[0];
    EXPECT_TRUE(Same(call.Rect, c.Text)) << call.Rect.left << "," << call.Rect.right;
    EXPECT_EQ(call.Text, "Waxing Moon");
    EXPECT_EQ(call.Format & (DT_LEFT | DT_RIGHT | DT_CENTER), c.AlignFormat);
    EXPECT_EQ(call.Format & (DT_SINGLELINE | DT_VCENTER), UINT(DT_SINGLELINE | DT_VCENTER));
    EXPECT_EQ(call.State.ViewType, vtStatusBar);
    EXPECT_TRUE(call.State.Enabled);
    EXPECT_TRUE(theme.Images.empty());  // an enabled image is drawn by the list itself
  }
  // The panel frame: part 1, or part 2 for the last panel; the background part 0 first.
  ASSERT_GE(theme.Parts.size(), 2u);
  EXPECT_EQ(theme.Parts[0].Part, 0);
  EXPECT_EQ(theme.Parts[1].Part, 1);
  p->SetStretchPriority(100);
  PaintIntoBitmap();
  EXPECT_EQ(theme.Parts[1].Part, 2);
}

TEST_F(StatusBar, TruncationAndTheDisabledLook) {
  std::unique_ptr<cl::TImageList, cl::TComponentDeleter> images(ThreeImages(16));
  bar->SetBounds(0, 0, 400, 22);
  bar->SetImages(images.get());
  TDkxStatusPanel* p = Panel(60);
  p->SetCaption("Wednesday, December 30, 2026");
  p->SetImageIndex(2);
  const std::pair<TTextTruncation, UINT> truncations[] = {{TTextTruncation::twNone, 0u},
                                                          {TTextTruncation::twEndEllipsis, UINT(DT_END_ELLIPSIS)},
                                                          {TTextTruncation::twPathEllipsis, UINT(DT_PATH_ELLIPSIS)}};
  for (auto [t, format] : truncations) {
    p->SetTextTruncation(t);
    PaintIntoBitmap();
    ASSERT_EQ(theme.Captions.size(), 1u);
    EXPECT_EQ(theme.Captions[0].Format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS), format);
  }
  p->SetEnabled(false);
  PaintIntoBitmap();
  ASSERT_EQ(theme.Images.size(), 1u);
  EXPECT_FALSE(theme.Images[0].Enabled);
  EXPECT_EQ(theme.Images[0].Index, 2);
  EXPECT_TRUE(Same(theme.Images[0].Rect, R(2, 4, 18, 20)));  // vertically centred in 3..21
  ASSERT_EQ(theme.Captions.size(), 1u);
  EXPECT_FALSE(theme.Captions[0].State.Enabled);
  // An image index past the list, or no list: no image at all.
  p->SetImageIndex(3);
  PaintIntoBitmap();
  EXPECT_TRUE(theme.Images.empty());
  EXPECT_EQ(theme.Captions[0].Rect.left, 2);
}

TEST_F(StatusBar, UnframedPanelKeepsItsWholeRectangleAndSimplePanelShowsOneText) {
  bar->SetBounds(0, 0, 300, 22);
  TDkxStatusPanel* a = Panel(2);
  a->SetFramed(false);
  a->SetCaption("x");
  TDkxStatusPanel* b = Panel(100);
  b->SetCaption("y");
  int contentTop = -1;
  bar->OnAdjustContentRect = [&](TDkxCustomStatusBar*, TDkxStatusPanel* p, RECT& r) {
    if (p == b) contentTop = r.top;
  };
  PaintIntoBitmap();
  ASSERT_EQ(theme.Captions.size(), 2u);
  EXPECT_TRUE(Same(theme.Captions[0].Rect, R(1, 2, 1, 22)));
  EXPECT_EQ(contentTop, 3);
  int framed = 0;
  for (auto& part : theme.Parts) framed += part.Part == 1 || part.Part == 2;
  EXPECT_EQ(framed, 1);

  bar->SetSimplePanel(true);
  bar->SetSimpleText("Ready");
  PaintIntoBitmap();
  ASSERT_EQ(theme.Captions.size(), 1u);
  EXPECT_EQ(theme.Captions[0].Text, "Ready");
  EXPECT_TRUE(Same(theme.Captions[0].Rect, R(4, 2, 296, 22)));
  ASSERT_EQ(theme.Parts.size(), 1u);  // the background only
}

TEST_F(StatusBar, PanelFontIsTheBarsWithTheThemeColourThenFontSettingsThenTheEvent) {
  bar->SetBounds(0, 0, 300, 22);
  bar->Font().SetSize(8);
  TDkxStatusPanel* p = Panel(100);
  p->SetCaption("Fishing");
  TDkxStatusPanel* q = Panel(100);
  q->SetCaption("plain");
  q->SetEnabled(false);
  TFontSettings settings;
  settings.SetBold(TTriState::tsTrue);
  settings.SetSize(150);
  p->SetFontSettings(settings);
  EXPECT_EQ(p->FontSettings().Size(), 150);
  int adjusted = 0;
  bar->OnAdjustFont = [&](TDkxCustomStatusBar*, TDkxStatusPanel* panel, cl::TFont& font) {
    ++adjusted;
    if (panel == p) font.SetColor(cl::clRed);
  };
  PaintIntoBitmap();
  ASSERT_EQ(theme.Captions.size(), 2u);
  EXPECT_TRUE(theme.Captions[0].Bold);
  EXPECT_EQ(theme.Captions[0].FontSize, 12);  // (8 x 150 + 50) div 100
  EXPECT_EQ(theme.Captions[0].FontColour, cl::clRed);
  EXPECT_FALSE(theme.Captions[1].Bold);
  EXPECT_EQ(theme.Captions[1].FontSize, 8);
  EXPECT_EQ(theme.Captions[1].FontColour, cl::clGrayText);  // the theme's colour for a disabled panel
  EXPECT_EQ(adjusted, 2);
}

TEST(StatusBarHelpers, FlagsGiveTheThemeRecord) {
  struct {
    int Flags;
    int32_t ViewType;
    int32_t Options;
    bool Enabled, Pushed, Selected;
    uint8_t Hover;
  } cases[] = {
      {0x000, vtToolbarGroup, ioToolbarStyle, true, false, false, hvNone},
      {0x100 | tfDisabled, vtDockPanel, 0, false, false, false, hvNone},
      {0x200 | tfHover | tfPushed, vtStatusBar, 0, true, true, false, hvMouse},
      {0x200 | tfSelected, vtStatusBar, 0, true, false, true, hvNone},
      {0x300, 0, 0, true, false, false, hvNone},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.Flags);
    TDkxItemPaintState s = ItemStateForFlags(c.Flags);
    EXPECT_EQ(s.ViewType, c.ViewType);
    EXPECT_EQ(s.Options, c.Options);
    EXPECT_EQ(s.Enabled, c.Enabled);
    EXPECT_EQ(s.Pushed, c.Pushed);
    EXPECT_EQ(s.Selected, c.Selected);
    EXPECT_EQ(s.Hover, c.Hover);
  }
  dktest::TTestTheme t("Flags");
  EXPECT_EQ(ThemeTextColour(t, tfStatusView), cl::clBtnText);
  EXPECT_EQ(ThemeTextColour(t, tfStatusView | tfDisabled), cl::clGrayText);
}

TEST_F(StatusBar, ChildControlsGetPanelsAndMoveBetweenThem) {
  std::unique_ptr<cl::TForm, cl::TComponentDeleter> form(new cl::TForm(nullptr));
  form->SetBounds(0, 0, 300, 200);
  bar->SetParent(form.get());
  bar->SetAlign(cl::TAlign::alNone);
  bar->SetBounds(0, 0, 300, 22);
  auto* edit = new cl::TCustomControl(nullptr);
  edit->SetParent(bar.get());
  ASSERT_EQ(bar->Panels()->Count(), 1);
  TDkxStatusPanel* first = bar->Panels()->Items(0);
  EXPECT_EQ(first->Control(), edit);
  // The control sits in its panel's content rectangle: (0, 2, 50, 22) less the margins.
  EXPECT_TRUE(Same(edit->BoundsRect(), R(1, 3, 47, 21)));

  TDkxStatusPanel* second = Panel(80);
  second->SetControl(edit);
  EXPECT_EQ(first->Control(), nullptr);
  EXPECT_EQ(second->Control(), edit);
  EXPECT_EQ(bar->Panels()->Count(), 2);
  EXPECT_TRUE(Same(edit->BoundsRect(), R(51, 3, 127, 21)));
  second->SetViewPriority(0);  // an invisible panel's control gets the empty rectangle
  EXPECT_TRUE(Same(edit->BoundsRect(), R(0, 0, 0, 0)));

  // Its own parents are refused and nothing changes.
  for (cl::TControl* parent : {static_cast<cl::TControl*>(bar.get()), static_cast<cl::TControl*>(form.get())}) {
    try {
      first->SetControl(parent);
      ADD_FAILURE() << "no exception";
    } catch (const cl::EInvalidOperation& e) {
      EXPECT_STREQ(e.what(), "Can't insert own parent");
    }
    EXPECT_EQ(first->Control(), nullptr);
  }
  EXPECT_EQ(bar->Parent(), form.get());

  // Removing the control destroys its panel; freeing one forgets it.
  edit->SetParent(nullptr);
  EXPECT_EQ(bar->Panels()->Count(), 1);
  EXPECT_EQ(bar->Panels()->Items(0), first);
  first->SetControl(edit);
  EXPECT_EQ(edit->Parent(), bar.get());
  edit->Free();
  EXPECT_EQ(bar->Panels()->Count(), 0);
  bar->SetParent(nullptr);
}

TEST_F(StatusBar, FreeingTheBarWithHostedControlsLeavesNoPanelPointingAtThem) {
  std::unique_ptr<cl::TForm, cl::TComponentDeleter> form(new cl::TForm(nullptr));
  bar->SetParent(form.get());
  auto* edit = new cl::TCustomControl(nullptr);
  TDkxStatusPanel* p = Panel(80);
  p->SetControl(edit);
  bar.reset();  // the children go first, then the panels; nothing is touched twice
  SUCCEED();
}

TEST_F(StatusBar, SizeGripOnlyAtTheFormsClientCorner) {
  std::unique_ptr<cl::TForm, cl::TComponentDeleter> form(new cl::TForm(nullptr));
  form->SetBounds(0, 0, 400, 300);
  bar->SetParent(form.get());
  EXPECT_EQ(bar->Align(), cl::TAlign::alBottom);
  EXPECT_EQ(bar->Height(), 22);
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
  EXPECT_TRUE(bar->SizeGripShown());
  bar->SetSizeGrip(false);
  EXPECT_FALSE(bar->SizeGripShown());
  bar->SetSizeGrip(true);
  // Another bottom control below the bar: its corner is no longer the form's.
  auto* below = new cl::TCustomControl(form.get());
  below->SetHeight(10);
  below->SetTop(1000);
  below->SetAlign(cl::TAlign::alBottom);
  below->SetParent(form.get());
  EXPECT_FALSE(bar->SizeGripShown());
  below->Free();
  EXPECT_TRUE(bar->SizeGripShown());
  bar->SetParent(nullptr);
  EXPECT_FALSE(bar->SizeGripShown());
}

TEST_F(StatusBar, ThemeChangeReadsTheMarginsAgainAndAFreedImageListIsForgotten) {
  bar->SetBounds(0, 0, 300, 22);
  Panel(100);
  EXPECT_TRUE(Same(bar->PanelMargins(), R(1, 1, 3, 1)));
  dktest::TTestTheme other("Other");  // margins 2 on every side
  SetCurrentTheme(&other);
  bar->Perform(StatusBarThemeChange, tnMetrics, 1);
  EXPECT_TRUE(Same(bar->PanelMargins(), R(2, 2, 2, 2)));
  SetCurrentTheme(&theme);
  bar->Perform(StatusBarThemeChange, tnMetrics, 0);
  EXPECT_TRUE(Same(bar->PanelMargins(), R(1, 1, 3, 1)));

  cl::TImageList* images = ThreeImages(16);
  bar->SetImages(images);
  EXPECT_EQ(bar->Images(), images);
  images->Free();
  EXPECT_EQ(bar->Images(), nullptr);
}

TEST_F(StatusBar, SystemFontAndFixAlign) {
  std::unique_ptr<cl::TForm, cl::TComponentDeleter> form(new cl::TForm(nullptr));
  form->SetBounds(0, 0, 400, 300);
  form->Font().SetName("Courier New");
  bar->SetParent(form.get());
  EXPECT_EQ(bar->Font().Name(), "Courier New");
  bar->SetUseSystemFont(true);
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  EXPECT_EQ(bar->Font().Name(), metrics.lfStatusFont.lfFaceName);
  bar->SetUseSystemFont(false);
  EXPECT_EQ(bar->Font().Name(), "Courier New");

  // A bottom control listed before the bar keeps the bottom edge, until the bar with FixAlign
  // is shown again.
  bar->SetParent(nullptr);
  auto* other = new cl::TCustomControl(form.get());
  other->SetHeight(30);
  other->SetAlign(cl::TAlign::alBottom);
  other->SetParent(form.get());
  bar->SetParent(form.get());
  EXPECT_EQ(bar->Top() + bar->Height(), other->Top());
  bar->FixAlign = true;
  bar->Hide();
  bar->Show();
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
  EXPECT_EQ(other->Top() + other->Height(), bar->Top());
  bar->SetParent(nullptr);
}

TEST_F(StatusBar, PanelAssignCopiesTheProperties) {
  TDkxStatusPanel* a = Panel(75, 40, 30, 90);
  a->SetCaption("Fire");
  a->SetHint("Moon Sign's Element.");
  a->SetImageIndex(1);
  a->SetAlignment(cl::TAlignment::taCenter);
  a->SetTextTruncation(TTextTruncation::twEndEllipsis);
  a->SetFramed(false);
  std::unique_ptr<TDkxStatusBar, cl::TComponentDeleter> other(new TDkxStatusBar(nullptr));
  other->SetPanels(bar->Panels());
  ASSERT_EQ(other->Panels()->Count(), 1);
  TDkxStatusPanel* b = other->Panels()->Items(0);
  EXPECT_EQ(b->Caption(), "Fire");
  EXPECT_EQ(b->Hint(), "Moon Sign's Element.");
  EXPECT_EQ(b->Size(), 75);
  EXPECT_EQ(b->ViewPriority(), 40);
  EXPECT_EQ(b->StretchPriority(), 30);
  EXPECT_EQ(b->MaxSize(), 90);
  EXPECT_EQ(b->ImageIndex(), 1);
  EXPECT_EQ(b->Alignment(), cl::TAlignment::taCenter);
  EXPECT_EQ(b->TextTruncation(), TTextTruncation::twEndEllipsis);
  EXPECT_FALSE(b->Framed());
}

}  // namespace
