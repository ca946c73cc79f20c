// Themed items painted through a drawing test theme in views on the test host window, measured
// with the real device-context measurer: a toolbar, a vertical toolbar with rotated captions and a
// menu-style view with check marks, radio dots, shortcuts, a default item and font settings;
// screenshots of each, and no handles lost over many repaints and font changes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>

#include "classlib/graphics.h"
#include "dock/dkdock.h"
#include "menu/dkpopup.h"
#include "platform/dkxutils.h"
#include "support/dkxitemfixtures.h"
#include "support/itemfixtures.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxitem.h"
#include "themed/dkxviewer.h"
#include "winharness.h"

using namespace dk;

namespace {

struct ThemedWindows : testing::Test {
  std::unique_ptr<cl::TComponent, cl::TComponentDeleter> owner{new cl::TComponent(nullptr)};
  TDkRootItem* root = new TDkRootItem(owner.get());
  cl::TImageList* images = new cl::TImageList(owner.get());
  dktest::TRecordingTheme theme;
  dktest::TThemedScope scope{&theme, nullptr};  // the real measurer
  std::unique_ptr<dktest::TThemedHost> host;

  void SetUp() override {
    dktest::FillTestImages(*images);
    theme.Draw = true;
  }
  void TearDown() override {
    if (host) host->DestroyHandle();
    host.reset();
  }
  template <class T = TDkxItem>
  T* Add(const std::string& caption, int image = -1) {
    auto* i = new T(owner.get());
    i->SetCaption(caption);
    i->SetImages(images);
    i->SetImageIndex(image);
    root->Add(i);
    return i;
  }
  TDkxSeparatorItem* AddSeparator() {
    auto* s = new TDkxSeparatorItem(owner.get());
    root->Add(s);
    return s;
  }
  void Show(bool toolbar, int32_t type, TDkOrientation orientation = TDkOrientation::Horizontal) {
    host = std::make_unique<dktest::TThemedHost>(root, toolbar, type);
    host->View().SetOrientation(orientation);
    host->HandleNeeded();
    ShowWindow(host->Handle(), SW_SHOWNOACTIVATE);
    host->View().ValidatePositions();
    harness::PumpWaiting();
    // One full paint, recorded.
    theme.Calls.clear();
    InvalidateRect(host->Handle(), nullptr, TRUE);
    UpdateWindow(host->Handle());
  }
  int TextWidth(const char* text) { return TextSize(text).cx; }
  int TextHeight() { return TextSize("Ag").cy; }
  SIZE TextSize(const char* text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, host->Font().Handle());
    SIZE size;
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
  }
  SIZE Measure(TDkCustomItem* item) {
    dktest::TFakeMetrics unused;
    int w = 0, h = 0;
    host->View().ViewerOf(item)->MeasureSize(unused, w, h);
    return SIZE{w, h};
  }
  RECT RectOf(TDkCustomItem* item) { return host->View().ViewerOf(item)->ItemRect; }
  static int W(const RECT& r) { return r.right - r.left; }
  static int H(const RECT& r) { return r.bottom - r.top; }
  void Save(const char* name) {
    harness::PumpWaiting();
    harness::SaveWindow(host->Handle(), harness::ArtefactPath(name));
  }
};

TEST_F(ThemedWindows, ToolbarOfImagesCaptionsSplitAndArrowItems) {
  auto* open = Add("&Open", 0);
  open->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  auto* image = Add("Image only", 1);
  AddSeparator();
  auto* split = Add<TDkxSubmenuItem>("&Split", 2);
  split->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  split->SetDropdownCombo(true);
  auto* arrow = Add<TDkxSubmenuItem>("&Arrow");
  arrow->SetOptions(dkoDropdownArrow);
  auto* top = Add<TDkxSubmenuItem>("Top", 1);
  top->SetOptions(dkoDropdownArrow | dkoImageAboveCaption);
  AddSeparator();
  auto* checked = Add("Checked");
  checked->SetChecked(true);
  auto* off = Add("Off", 0);
  off->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  off->SetEnabled(false);
  auto* wide = Add("Wide");
  wide->SetMinWidth(80);
  Show(true, vtToolbar);

  // Measured in the window's font: a caption adds its text width and 4 to the 6.
  EXPECT_EQ(W(RectOf(arrow)), 6 + TextWidth("Arrow") + 4 + 8);
  EXPECT_EQ(W(RectOf(split)), 6 + TextWidth("Split") + 4 + 16 + 1 + 11);
  EXPECT_EQ(W(RectOf(image)), 6 + 16 + 1);
  EXPECT_EQ(W(RectOf(wide)), 80);
  EXPECT_GE(H(RectOf(top)), 6 + 16 + TextHeight());

  // Every item went through the theme: faces, one arrow part and one drop-down arrow beside.
  auto faces = theme.Named("DrawButtonFace");
  int arrowParts = 0;
  for (auto& f : faces) arrowParts += f.State.ButtonPart == bpSplitArrow;
  EXPECT_EQ(arrowParts, 1);
  EXPECT_EQ(theme.Named("DrawDropDownArrow").size(), 2u);
  EXPECT_EQ(theme.Named("DrawSeparatorLine").size(), 2u);
  EXPECT_EQ(theme.Named("DrawItemImage").size(), 5u);
  Save("toolbars-dkxitem-toolbar.png");

  // The selected item is painted hot; a repaint of it alone goes through the theme again.
  theme.Calls.clear();
  host->View().Select(host->View().ViewerOf(open), false);
  UpdateWindow(host->Handle());
  faces = theme.Named("DrawButtonFace");
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(faces.back().State.Hover, hvMouse);
  EXPECT_EQ(W(faces.back().Rect), W(RectOf(open)));
  Save("toolbars-dkxitem-toolbar-hot.png");
}

TEST_F(ThemedWindows, VerticalToolbarRotatesItsCaptions) {
  auto* open = Add("&Open");
  auto* layout = Add("Left", 0);
  layout->SetLayout(TDkxItemLayout::dkxlGlyphLeft);
  layout->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  AddSeparator();
  auto* icon = Add("Icon", 2);
  icon->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  auto* arrow = Add<TDkxSubmenuItem>("Menu");
  arrow->SetOptions(dkoDropdownArrow);
  Show(true, vtToolbar, TDkOrientation::Vertical);
  EXPECT_GT(H(RectOf(open)), W(RectOf(open)));  // rotated: taller than wide
  EXPECT_LT(H(RectOf(layout)), W(RectOf(layout)));  // an explicit layout is not rotated
  EXPECT_GT(H(RectOf(arrow)), H(RectOf(open)));  // the arrow below the caption
  int rotated = 0;
  for (auto& c : theme.Named("DrawItemCaption")) rotated += c.Flag1;
  EXPECT_EQ(rotated, 3);
  Save("toolbars-dkxitem-vertical.png");
}

TEST_F(ThemedWindows, MenuOfChecksRadiosShortcutsAndFonts) {
  auto* plain = Add("&Plain item\tCtrl+P");
  auto* withImage = Add("With &image", 0);
  AddSeparator();
  TDkxItem* radios[3];
  for (int i = 0; i < 3; ++i) {
    radios[i] = Add(std::string("Page &") + char('1' + i));
    radios[i]->SetRadioItem(true);
    radios[i]->SetGroupIndex(1212);
  }
  radios[1]->SetChecked(true);
  auto* check = Add("&Checked");
  check->SetChecked(true);
  AddSeparator();
  auto* bold = Add("Lunistice Medium");
  bold->SetOptions(dkoDefault);
  auto* same = Add("Lunistice Medium");
  auto* big = Add("Big italic");
  big->FontSettings().SetSize(150);
  big->FontSettings().SetItalic(TTriState::tsTrue);
  big->FontSettings().SetColor(0x0000A0);
  auto* off = Add("&Disabled\tF5");
  off->SetEnabled(false);
  auto* sub = Add<TDkxSubmenuItem>("&More");
  Show(false, vtPopupMenu);

  EXPECT_EQ(W(RectOf(plain)), W(RectOf(sub)));  // one width for the whole popup
  EXPECT_GT(H(RectOf(big)), H(RectOf(same)));
  EXPECT_GT(Measure(bold).cx, Measure(same).cx);  // measured bold
  int drawnBold = 0;
  for (auto& c : theme.Named("DrawItemCaption")) {
    if (c.Caption == "Lunistice Medium") drawnBold += (c.FontStyle & cl::fsBold) != 0;
    if (c.Caption == "Big italic") {
      EXPECT_EQ(c.FontColour, static_cast<TColor>(0x0000A0));
      EXPECT_TRUE(c.FontStyle & cl::fsItalic);
    }
  }
  EXPECT_EQ(drawnBold, 1);  // drawn bold, only the default item
  // The check glyphs: the checked radio (with the radio bit) and the check item, nothing else.
  auto glyphs = theme.Named("DrawCheckGlyph");
  ASSERT_EQ(glyphs.size(), 2u);
  int radioBits = 0;
  for (auto& g : glyphs) radioBits += (g.State.Options & ioRadio) != 0;
  EXPECT_EQ(radioBits, 1);
  EXPECT_FALSE(radios[0]->Checked());
  // The shortcut texts end one row height before the right edge.
  for (auto& c : theme.Named("DrawItemCaption"))
    if (c.Caption == "Ctrl+P") EXPECT_EQ(c.Rect.right, W(RectOf(plain)) - H(RectOf(plain)));
  Save("toolbars-dkxitem-menu.png");

  theme.Calls.clear();
  host->View().Select(host->View().ViewerOf(withImage), false);
  UpdateWindow(host->Handle());
  auto rows = theme.Named("DrawMenuItem");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().State.Hover, hvMouse);
  EXPECT_EQ(rows.back().State.ImageColumnWidth, H(RectOf(withImage)));  // square images: the row height
  Save("toolbars-dkxitem-menu-hot.png");
}

TEST_F(ThemedWindows, RepaintsAndFontChangesLoseNoHandles) {
  auto* a = Add("&Alpha", 0);
  a->SetDisplayMode(TDkItemDisplayMode::nbdmImageAndText);
  auto* b = Add<TDkxSubmenuItem>("&Beta", 1);
  b->SetDropdownCombo(true);
  auto* c = Add("Gamma");
  c->OnDrawImage = [](TDkxCustomItem*, TDkxItemViewer*, cl::TCanvas& canvas, const RECT& r, POINT, int) {
    FrameRect(canvas.Handle(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  };
  c->SetImageIndex(2);
  Show(true, vtToolbar);
  for (int i = 0; i < 5; ++i) {
    a->FontSettings().SetSize(i % 2 ? 120 : 100);
    UpdateWindow(host->Handle());
  }
  harness::PumpWaiting();
  DWORD gdi = harness::GdiObjects(), user = harness::UserObjects();
  for (int i = 0; i < 300; ++i) {
    a->FontSettings().SetSize(i % 2 ? 120 : 100);
    b->FontSettings().SetBold(i % 2 ? TTriState::tsTrue : TTriState::tsDefault);
    c->SetChecked(i % 2 == 0);
    UpdateWindow(host->Handle());
  }
  harness::PumpWaiting();
  EXPECT_EQ(harness::GdiObjects(), gdi);
  EXPECT_EQ(harness::UserObjects(), user);
}

}  // namespace

namespace {

// A top-level parent whose erase paints blue left of x = 20 and green right of it, or answers 0.
class TStripedParent : public cl::TCustomControl {
 public:
  TStripedParent() : cl::TCustomControl(nullptr) { SetBounds(300, 300, 60, 40); }
  bool Answer = true;
  int Erases = 0;

 protected:
  void CreateParams(cl::TCreateParams& p) override {
    cl::TCustomControl::CreateParams(p);
    p.Style = WS_POPUP;
    p.WndParent = nullptr;
  }
  void WndProc(cl::TMessage& m) override {
    if (m.Msg == WM_ERASEBKGND) {
      ++Erases;
      HDC dc = reinterpret_cast<HDC>(m.WParam);
      FillRectColour(dc, RECT{0, 0, 20, 40}, 0xFF0000);
      FillRectColour(dc, RECT{20, 0, 60, 40}, 0x00FF00);
      m.Result = Answer ? 1 : 0;
      return;
    }
    cl::TCustomControl::WndProc(m);
  }
};

// A dock whose erase does not answer, so the background comes from PaintBackground.
class TQuietDock : public TDkDock {
 public:
  TQuietDock() : TDkDock(nullptr) {}
  int Calls = 0;
  RECT Given{};
  void PaintBackground(HDC dc, const RECT& rect) override {
    ++Calls;
    Given = rect;
    FillRectColour(dc, RECT{0, 0, 20, 20}, 0x00FFFF);
  }

 protected:
  void WndProc(cl::TMessage& m) override {
    if (m.Msg == WM_ERASEBKGND) {
      m.Result = 0;
      return;
    }
    TDkDock::WndProc(m);
  }
};

struct ParentBackground : testing::Test {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 20);
  HGDIOBJ old = SelectObject(dc, bitmap);
  ~ParentBackground() override {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }
  void Paint(cl::TControl* child) {
    FillRectColour(dc, RECT{0, 0, 20, 20}, 0x000000);
    PaintParentBackground(child, dc, RECT{0, 0, 20, 20});
  }
  COLORREF At(int x, int y) { return GetPixel(dc, x, y); }
};

TEST_F(ParentBackground, TheParentsEraseAtTheChildsPlaceElseItsColour) {
  cl::TCustomControl orphan(nullptr);
  Paint(&orphan);
  EXPECT_EQ(At(5, 5), GetSysColor(COLOR_BTNFACE));

  TStripedParent parent;
  parent.HandleNeeded();
  cl::TCustomControl child(nullptr);
  child.SetBounds(10, 10, 20, 20);
  child.SetParent(&parent);
  Paint(&child);
  EXPECT_EQ(At(0, 5), RGB(0, 0, 0xFF));  // parent x 10: blue
  EXPECT_EQ(At(9, 5), RGB(0, 0, 0xFF));
  EXPECT_EQ(At(10, 5), RGB(0, 0xFF, 0));  // parent x 20: green
  EXPECT_EQ(At(0, 0), RGB(0, 0, 0xFF));
  POINT org;
  GetWindowOrgEx(dc, &org);
  EXPECT_EQ(org.x, 0);  // the origin is given back
  EXPECT_EQ(org.y, 0);

  parent.Answer = false;  // not answering: the parent's colour
  parent.SetColor(cl::clRed);
  Paint(&child);
  EXPECT_EQ(At(5, 5), RGB(0xFF, 0, 0));
  child.SetParent(nullptr);

  parent.Answer = true;
  TQuietDock dock;
  dock.SetParent(&parent);
  dock.HandleNeeded();
  child.SetParent(&dock);
  child.SetBounds(7, 3, 20, 20);
  Paint(&child);
  EXPECT_EQ(dock.Calls, 1);
  EXPECT_EQ(At(5, 5), RGB(0xFF, 0xFF, 0));
  RECT expected = dock.BackgroundRectAt(POINT{7, 3});  // the dock's pattern continued under the child
  EXPECT_TRUE(EqualRect(&dock.Given, &expected));
  child.SetParent(nullptr);
}

}  // namespace

namespace {

// A window whose non-client border is Border pixels on each side.
class TFramedWindow : public cl::TCustomControl {
 public:
  TFramedWindow() : cl::TCustomControl(nullptr) { SetBounds(300, 360, 80, 40); }
  int Border = 2;
  int NcPaints = 0;

 protected:
  void CreateParams(cl::TCreateParams& p) override {
    cl::TCustomControl::CreateParams(p);
    p.Style = WS_POPUP;
    p.WndParent = nullptr;
  }
  void WndProc(cl::TMessage& m) override {
    if (m.Msg == WM_NCCALCSIZE) {
      auto* r = reinterpret_cast<RECT*>(m.LParam);
      InflateRect(r, -Border, -Border);
      m.Result = 0;
      return;
    }
    if (m.Msg == WM_NCPAINT) ++NcPaints;
    cl::TCustomControl::WndProc(m);
  }
};

TEST(ThemedFrames, RecalcFrameKeepsTheClientSizeAndRedrawFrameRepaintsTheFrame) {
  TFramedWindow w;
  w.HandleNeeded();
  ShowWindow(w.Handle(), SW_SHOWNOACTIVATE);
  harness::PumpWaiting();
  RECT client;
  GetClientRect(w.Handle(), &client);
  ASSERT_EQ(client.right, 76);
  w.Border = 5;  // the theme's border grew
  RecalcFrame(&w);
  GetClientRect(w.Handle(), &client);
  EXPECT_EQ(client.right, 76);
  EXPECT_EQ(client.bottom, 36);
  EXPECT_EQ(w.Width(), 86);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(w.Handle(), &update, FALSE));  // invalidated
  harness::PumpWaiting();
  int before = w.NcPaints;
  RedrawFrame(&w);
  harness::PumpWaiting();
  EXPECT_GT(w.NcPaints, before);
  RecalcFrame(nullptr);  // nothing to do
  TFramedWindow unmade;
  RedrawFrame(&unmade);
  EXPECT_FALSE(unmade.HandleAllocated());
  w.DestroyHandle();
}

}  // namespace

namespace {

TEST_F(ThemedWindows, ASubmenuWithAlwaysSelectFirstOpensWithItsFirstItemSelected) {
  auto* file = Add<TDkxSubmenuItem>("&File");
  auto* plain = Add<TDkxSubmenuItem>("&Edit");
  for (auto* sub : {file, plain}) {
    auto* sep = new TDkxSeparatorItem(owner.get());
    sub->Add(sep);  // not selectable: the first item after it is chosen
    for (const char* c : {"&New", "&Open"}) {
      auto* i = new TDkxItem(owner.get());
      i->SetCaption(c);
      sub->Add(i);
    }
  }
  file->SetAlwaysSelectFirst(true);
  Show(true, vtMenuBar);
  TDkView& bar = host->View();
  for (auto* sub : {file, plain}) {
    TDkPopupWindow* popup = sub->OpenPopup(&bar, bar.ViewerOf(sub), false, false, false, POINT{0, 0}, 0);
    ASSERT_NE(popup, nullptr);
    TDkItemViewer* selected = popup->View().Selected();
    if (sub == file) {
      ASSERT_NE(selected, nullptr);
      EXPECT_EQ(selected->Item()->Caption(), "&New");
      harness::PumpWaiting();
      harness::SaveWindow(popup->Handle(), harness::ArtefactPath("toolbars-dkxitem-popup.png"));
    } else {
      EXPECT_EQ(selected, nullptr);
    }
    // Below the bar item (the plain positioning: the test theme lays nothing out itself).
    RECT item = bar.ViewerOf(sub)->ItemRect;
    MapWindowPoints(host->Handle(), nullptr, reinterpret_cast<POINT*>(&item), 2);
    EXPECT_EQ(popup->Top(), item.bottom);
    bar.CloseSubmenus();
  }
}

}  // namespace
