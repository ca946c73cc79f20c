// The status bar on a form: 22 pixels at the bottom, the nine panels of the almanac with its
// status images at two widths, the size grip answering bottom-right and sizing the form (not when
// maximised), clicks and double clicks per panel through the input queue, the hint of the panel
// under the mouse, a child window in its panel, repaints after changes and the print answer.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "classlib/forms.h"
#include "classlib/stream.h"
#include "pngimagelist.h"
#include "support/testtheme.h"
#include "theme/themeregistry.h"
#include "themed/dkxhelpers.h"
#include "themed/dkxstatusbar.h"
#include "winharness.h"

using namespace dk;

namespace {

// Paints with plain system calls, so the screenshot shows frames, texts, images and the grip.
class TPaintingTheme : public dktest::TTestTheme {
 public:
  TPaintingTheme() : dktest::TTestTheme("Painting") {}
  void MarginsFor(int id, RECT& m) override { m = id == mgStatusPanel ? RECT{1, 1, 3, 1} : RECT{0, 0, 0, 0}; }
  void DrawStatusBarPart(TCanvas& canvas, const RECT& rect, int part) override {
    RECT r = rect;
    HDC dc = canvas.Handle();
    switch (part) {
      case 0:
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        break;
      case 1:
        r.right -= 2;
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
        break;
      case 2:
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
        break;
      case 3:
        DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
        break;
    }
  }
  void DrawItemCaption(TCanvas& canvas, const RECT& rect, const TItem&, const std::string& text, UINT format,
                       bool) override {
    RECT r = rect;
    canvas.DrawText(text, r, format);
  }
  void DrawItemImage(TCanvas& canvas, const RECT& rect, const TItem& item, cl::TImageList* images,
                     int index) override {
    images->Draw(canvas, rect.left, rect.top, index, item.Enabled);
  }
};

struct TPanelData {
  int Size;
  const char* Caption;
  int Image;
  const char* Hint;
};
// The almanac's nine panels on a moon page.
const TPanelData kPanels[9] = {
    {175, " Wednesday, December 30, 2026", -1, ""},
    {35, " 364", -1, "Day of Year"},
    {110, "Waxing Moon", 13, ""},
    {2, "", -1, "Fishing: Good."},
    {33, "", 17, "Fishing: Good."},
    {95, "Water", 2, "Moon Sign's Element."},
    {95, "Cardinal", 8, "Moon Sign's Quality."},
    {95, "Fruitful", 7, "Moon Sign's Nature."},
    {200, "Moon Above Horizon", 11, "Moon's Status."},
};

void LoadStatusImages(TPngImageList& list, const std::string& base) {
  const char* source = std::getenv("KEV_SOURCE");
  ASSERT_NE(source, nullptr);
  list.SetWidth(16);
  list.SetHeight(16);
  list.PngImages()->BeginUpdate();
  for (int i = 0; i <= 18; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "/assets/pictures/%s%02d.png", base.c_str(), i);
    cl::TFileStream file(std::string("Z:") + source + name, cl::TFileMode::fmOpenRead);
    TPngPicture png;
    png.LoadFromStream(file);
    list.PngImages()->AddItem()->SetPngImage(&png);
  }
  list.PngImages()->EndUpdate();
}

INPUT Mouse(POINT screen, DWORD flags) {
  int w = GetSystemMetrics(SM_CXSCREEN) - 1, h = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT i{};
  i.type = INPUT_MOUSE;
  i.mi.dx = screen.x * 65535 / w;
  i.mi.dy = screen.y * 65535 / h;
  i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return i;
}

// Moves the pointer to To in four steps and releases the button there.
struct TDrag {
  POINT From, To;
};
DWORD WINAPI DragFromThread(void* p) {
  auto* d = static_cast<TDrag*>(p);
  Sleep(300);
  for (int step = 1; step <= 4; ++step) {
    POINT at{d->From.x + (d->To.x - d->From.x) * step / 4, d->From.y + (d->To.y - d->From.y) * step / 4};
    INPUT move = Mouse(at, MOUSEEVENTF_MOVE);
    SendInput(1, &move, sizeof(INPUT));
    Sleep(50);
  }
  INPUT up = Mouse(d->To, MOUSEEVENTF_LEFTUP);
  SendInput(1, &up, sizeof(INPUT));
  return 0;
}

// The form's screen area (and extraBelow pixels under it) once the screen shows the last paint.
void Shot(cl::TForm& form, const std::string& name, int extraBelow = 0) {
  harness::PumpUntil([] { return false; }, 250);
  RECT r;
  GetWindowRect(form.Handle(), &r);
  r.bottom += extraBelow;
  HDC screen = GetDC(nullptr);
  harness::SaveDcArea(screen, r, harness::ArtefactPath(name));
  ReleaseDC(nullptr, screen);
}

struct StatusBarWindow : testing::Test {
  TPaintingTheme theme;
  std::unique_ptr<cl::TForm, cl::TComponentDeleter> form{new cl::TForm(nullptr)};
  std::unique_ptr<TPngImageList, cl::TComponentDeleter> images{new TPngImageList(nullptr)};
  TDkxStatusBar* bar = nullptr;

  void SetUp() override {
    SetCurrentTheme(&theme);
    LoadStatusImages(*images, "StatusBar");
    form->SetCaption("Status bar");
    form->SetBounds(40, 40, 400, 200);
    form->SetClientSize(900, 120);
    form->SetColor(cl::clWhite);
    bar = new TDkxStatusBar(form.get());
    bar->SetName("OrviaStatus");
    bar->Font().SetName("Tahoma");
    bar->Font().SetHeight(-11);
    bar->Font().SetColor(cl::clMenuText);
    bar->SetShowHint(true);
    // The class library waits for a hint only over a control with one of its own; the panels'
    // texts replace it in HintShow.
    bar->SetHint("Status");
    bar->SetParent(form.get());
    bar->Panels()->BeginUpdate();
    for (const TPanelData& d : kPanels) {
      TDkxStatusPanel* p = bar->Panels()->Add();
      p->SetSize(d.Size);
      p->SetCaption(d.Caption);
      p->SetImageIndex(d.Image);
      p->SetHint(d.Hint);
    }
    bar->Panels()->Items(0)->SetTextTruncation(TTextTruncation::twEndEllipsis);
    bar->Panels()->Items(3)->SetFramed(false);
    bar->Panels()->Items(4)->SetAlignment(cl::TAlignment::taCenter);
    bar->Panels()->Items(8)->SetStretchPriority(100);
    bar->Panels()->EndUpdate();
    bar->SetImages(images.get());
    form->Show();
    SetForegroundWindow(form->Handle());
    harness::PumpUntil([&] { return IsWindowVisible(form->Handle()) != 0; }, 3000);
    harness::PumpWaiting();
  }
  void TearDown() override {
    cl::Application()->CancelHint();
    form.reset();
    SetCurrentTheme(nullptr);
    harness::PumpWaiting();
  }
  TDkxStatusPanel* Panel(int i) { return bar->Panels()->Items(i); }
  POINT Centre(int i) {
    RECT r = Panel(i)->Rect();
    return bar->ClientToScreen(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  LRESULT HitTest(POINT screen) {
    return SendMessageA(bar->Handle(), WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  }
  POINT GripPoint() {
    RECT c = bar->ClientRect();
    return bar->ClientToScreen(POINT{c.right - 3, c.bottom - 3});
  }
};

TEST_F(StatusBarWindow, SitsAtTheBottomTwentyTwoHighWithItsPanelsAtTwoWidths) {
  RECT client;
  GetClientRect(form->Handle(), &client);
  RECT bounds;
  GetWindowRect(bar->Handle(), &bounds);
  MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_EQ(bounds.bottom - bounds.top, 22);
  EXPECT_EQ(bounds.bottom, client.bottom);
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.right, client.right);
  EXPECT_EQ(bar->Align(), cl::TAlign::alBottom);
  EXPECT_TRUE(bar->DoubleBuffered);

  // 900 wide: the sizes add up to 840, the last panel takes the 60 left and ends at the edge.
  const int lefts[9] = {0, 175, 210, 320, 322, 355, 450, 545, 640};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Panel(i)->Visible());
    EXPECT_EQ(Panel(i)->Rect().left, lefts[i]);
    EXPECT_EQ(Panel(i)->Rect().top, 2);
    EXPECT_EQ(Panel(i)->Rect().bottom, 22);
  }
  EXPECT_EQ(Panel(8)->CurrentSize(), 260);
  EXPECT_TRUE(Panel(8)->Last());
  Shot(*form, "toolbars-statusbar-900.png");

  // 600 wide: nothing is dropped for room (every view priority is 100); the panel starting past
  // the end is hidden, the one across it keeps its size.
  form->SetClientSize(600, 120);
  harness::PumpWaiting();
  EXPECT_EQ(bar->Width(), 600);
  EXPECT_TRUE(Panel(7)->Visible());
  EXPECT_EQ(Panel(7)->Rect().right, 640);
  EXPECT_FALSE(Panel(7)->Last());
  EXPECT_FALSE(Panel(8)->Visible());
  Shot(*form, "toolbars-statusbar-600.png");
}

TEST_F(StatusBarWindow, SizeGripAnswersBottomRightAndSizesTheFormButNotWhenMaximised) {
  EXPECT_TRUE(bar->SizeGripShown());
  EXPECT_EQ(HitTest(GripPoint()), HTBOTTOMRIGHT);
  EXPECT_EQ(HitTest(Centre(2)), HTCLIENT);
  bar->SetSizeGrip(false);
  EXPECT_EQ(HitTest(GripPoint()), HTCLIENT);
  bar->SetSizeGrip(true);

  // Dragging the grip 40 to the right and 30 down sizes the form.
  RECT before;
  GetWindowRect(form->Handle(), &before);
  POINT from = GripPoint(), to{from.x + 40, from.y + 30};
  // The sizing loop runs inside the press: the moves and the release come from another thread.
  TDrag d{from, to};
  INPUT press[2] = {Mouse(from, MOUSEEVENTF_MOVE), Mouse(from, MOUSEEVENTF_LEFTDOWN)};
  SendInput(2, press, sizeof(INPUT));
  HANDLE mover = CreateThread(nullptr, 0, DragFromThread, &d, 0, nullptr);
  RECT after{};
  EXPECT_TRUE(harness::PumpUntil(
      [&] {
        GetWindowRect(form->Handle(), &after);
        return after.right - before.right == 40 && after.bottom - before.bottom == 30;
      },
      3000))
      << after.right - before.right << " x " << after.bottom - before.bottom;
  WaitForSingleObject(mover, 5000);
  CloseHandle(mover);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  harness::PumpWaiting();
  EXPECT_TRUE(bar->SizeGripShown());
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());

  form->SetWindowState(cl::TWindowState::wsMaximized);
  harness::PumpUntil([&] { return IsZoomed(form->Handle()) != 0; }, 3000);
  harness::PumpWaiting();
  EXPECT_FALSE(bar->SizeGripShown());
  EXPECT_EQ(HitTest(GripPoint()), HTCLIENT);
  form->SetWindowState(cl::TWindowState::wsNormal);
  harness::PumpUntil([&] { return IsZoomed(form->Handle()) == 0; }, 3000);
  EXPECT_EQ(HitTest(GripPoint()), HTBOTTOMRIGHT);
}

TEST_F(StatusBarWindow, ClickAndDoubleClickReachTheBarAndThePanelEvents) {
  std::vector<TDkxStatusPanel*> clicked, doubled;
  int barClicks = 0, barDoubles = 0;
  bar->OnClick = [&](cl::TObject*) { ++barClicks; };
  bar->OnDblClick = [&](cl::TObject*) { ++barDoubles; };
  bar->OnPanelClick = [&](TDkxCustomStatusBar*, TDkxStatusPanel* p) { clicked.push_back(p); };
  bar->OnPanelDblClick = [&](TDkxCustomStatusBar*, TDkxStatusPanel* p) { doubled.push_back(p); };
  for (int i : {0, 5, 8}) {
    SCOPED_TRACE(i);
    clicked.clear();
    doubled.clear();
    harness::ClickAt(Centre(i));
    ASSERT_TRUE(harness::PumpUntil([&] { return !clicked.empty(); }, 3000));
    EXPECT_EQ(clicked.back(), Panel(i));
    harness::ClickAt(Centre(i));
    ASSERT_TRUE(harness::PumpUntil([&] { return !doubled.empty(); }, 3000));
    EXPECT_EQ(doubled, std::vector<TDkxStatusPanel*>{Panel(i)});
    // Let the next click start a new pair.
    harness::PumpUntil([] { return false; }, GetDoubleClickTime() + 100);
  }
  EXPECT_GE(barClicks, 3);
  EXPECT_EQ(barDoubles, 3);
  // A click beside every panel (on the spacer's neighbour border strip above the panels) reaches
  // the bar only.
  clicked.clear();
  POINT top = bar->ClientToScreen(POINT{100, 0});
  harness::ClickAt(top);
  int clicksBefore = barClicks;
  ASSERT_TRUE(harness::PumpUntil([&] { return barClicks > clicksBefore; }, 3000));
  EXPECT_TRUE(clicked.empty());
}

TEST_F(StatusBarWindow, HintOfThePanelUnderTheMouse) {
  cl::TApplication* app = cl::Application();
  app->HintPause = 50;
  app->HintShortPause = 20;
  for (int i : {1, 5, 8}) {
    SCOPED_TRACE(i);
    harness::MovePointer(Centre(i));
    POINT nudge = Centre(i);
    nudge.x += 1;
    harness::MovePointer(nudge);
    bool shown = harness::PumpUntil(
        [&] { return app->HintShowing() && app->HintWindow() && app->HintWindow()->GetText() == kPanels[i].Hint; },
        3000);
    EXPECT_TRUE(shown) << (app->HintWindow() ? app->HintWindow()->GetText() : "(no hint window)");
    if (i == 1) Shot(*form, "toolbars-statusbar-hint.png", 40);
  }
  // A panel without hint shows none.
  harness::MovePointer(Centre(2));
  harness::PumpUntil([] { return false; }, 300);
  EXPECT_FALSE(app->HintShowing());
  app->HintPause = 500;
  app->HintShortPause = 50;
}

TEST_F(StatusBarWindow, ChildWindowGetsItsPanelAndTheBarsParentsAreRefused) {
  auto* child = new cl::TCustomControl(form.get());
  child->SetParent(bar);
  ASSERT_EQ(bar->Panels()->Count(), 10);
  TDkxStatusPanel* p = Panel(9);
  EXPECT_EQ(p->Control(), child);
  // The new panel (50) comes after the stretching one, which keeps the 10 pixels left.
  ASSERT_TRUE(p->Visible());
  EXPECT_EQ(Panel(8)->CurrentSize(), 210);
  EXPECT_EQ(p->Rect().left, 850);
  EXPECT_TRUE(p->Last());
  RECT r;
  GetWindowRect(child->Handle(), &r);
  MapWindowPoints(nullptr, bar->Handle(), reinterpret_cast<POINT*>(&r), 2);
  RECT want = p->Rect();
  want.left += 1;
  want.top += 1;
  want.right -= 3;
  want.bottom -= 1;
  EXPECT_TRUE(EqualRect(&r, &want)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  Shot(*form, "toolbars-statusbar-child.png");
  // An invisible panel's control gets the empty rectangle.
  p->SetViewPriority(0);
  RECT gone = child->BoundsRect(), empty{0, 0, 0, 0};
  EXPECT_TRUE(EqualRect(&gone, &empty));

  for (cl::TControl* parent : {static_cast<cl::TControl*>(bar), static_cast<cl::TControl*>(form.get())}) {
    try {
      Panel(0)->SetControl(parent);
      ADD_FAILURE() << "no exception";
    } catch (const cl::EInvalidOperation& e) {
      EXPECT_STREQ(e.what(), "Can't insert own parent");
    }
  }
  EXPECT_EQ(Panel(0)->Control(), nullptr);
  EXPECT_EQ(bar->Parent(), form.get());
  child->Free();
  EXPECT_EQ(bar->Panels()->Count(), 9);
}

// The screen pixels of the bar's client area.
std::vector<COLORREF> Pixels(HWND wnd) {
  RECT r;
  GetClientRect(wnd, &r);
  HDC dc = GetDC(wnd);
  std::vector<COLORREF> px;
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) px.push_back(GetPixel(dc, x, y));
  ReleaseDC(wnd, dc);
  return px;
}

TEST_F(StatusBarWindow, CaptionImageAndAlignmentChangesRepaintAndPrintGivesTheSamePicture) {
  HWND wnd = bar->Handle();
  harness::PumpWaiting();
  UpdateWindow(wnd);
  std::vector<COLORREF> first = Pixels(wnd);
  RECT update;
  auto changed = [&](const char* what) {
    EXPECT_TRUE(GetUpdateRect(wnd, &update, FALSE)) << what;
    UpdateWindow(wnd);
    std::vector<COLORREF> now = Pixels(wnd);
    EXPECT_NE(now, first) << what;
    first = now;
  };
  Panel(5)->SetCaption("Fire");
  changed("caption");
  Panel(5)->SetImageIndex(1);
  changed("image");
  Panel(5)->SetAlignment(cl::TAlignment::taRightJustify);
  changed("alignment");
  // A narrow date panel ends its text with an ellipsis instead of cutting it.
  Panel(0)->SetSize(90);
  changed("narrow date");
  Shot(*form, "toolbars-statusbar-changed.png");

  // The print answer paints what the screen shows.
  RECT c;
  GetClientRect(wnd, &c);
  HDC screen = GetDC(wnd);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, c.right, c.bottom);
  HGDIOBJ old = SelectObject(mem, bmp);
  SendMessageA(wnd, WM_PRINT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT | PRF_ERASEBKGND);
  int differ = 0;
  for (int y = 0; y < c.bottom; ++y)
    for (int x = 0; x < c.right; ++x) differ += GetPixel(mem, x, y) != first[y * c.right + x];
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(wnd, screen);
  EXPECT_EQ(differ, 0);
}

TEST_F(StatusBarWindow, DisabledPanelAndTheDarkImages) {
  Panel(6)->SetEnabled(false);
  std::unique_ptr<TPngImageList, cl::TComponentDeleter> dark(new TPngImageList(nullptr));
  LoadStatusImages(*dark, "StatusBarDark");
  harness::PumpWaiting();
  Shot(*form, "toolbars-statusbar-disabled.png");
  bar->SetImages(dark.get());
  harness::PumpWaiting();
  Shot(*form, "toolbars-statusbar-dark.png");
  bar->SetImages(images.get());
}

TEST_F(StatusBarWindow, TheNinePanelsInTheDefaultLook) {
  if (!IsThemeRegistered("Default")) GTEST_SKIP() << "no Default theme in this build";
  Panel(6)->SetEnabled(false);
  TDkxTheme* real = AcquireTheme("Default");
  SetCurrentTheme(real);
  bar->Perform(StatusBarThemeChange, tnTheme, 1);
  harness::PumpWaiting();
  UpdateWindow(bar->Handle());
  Shot(*form, "toolbars-statusbar-default.png");
  SetCurrentTheme(&theme);
  ReleaseTheme(real);
}

}  // namespace
