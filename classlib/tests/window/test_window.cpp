// Window behaviour: painting of windowless children, exceptions at the window procedure, layered
// windows, re-parenting, alignment, timers and hints.
#include <gtest/gtest.h>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "classlib/timer.h"
#include "classlib/comctrls.h"

using namespace cl;

namespace {

uint32_t PixelAt(TBitmap& b, int x, int y) {
  auto* row = static_cast<uint8_t*>(b.ScanLine(y));
  return row[x * 3 + 2] | row[x * 3 + 1] << 8 | row[x * 3] << 16;
}

using FormPtr = std::unique_ptr<TForm, TComponentDeleter>;

FormPtr NewForm() {
  Application()->Initialize();
  FormPtr f(new TForm(nullptr));
  f->SetBounds(50, 50, 300, 200);
  return f;
}

}  // namespace

TEST(Window, LabelsArePaintedTransparentlyOverTheParentsBackground) {
  FormPtr f = NewForm();
  f->SetColor(clRed);
  auto* l = new TLabel(f.get());
  l->SetParent(f.get());
  l->SetLeft(10);
  l->SetTop(10);
  l->Font().SetName("Tahoma");
  l->Font().SetSize(-20);
  l->Font().SetColor(clBlue);
  l->SetCaption("WWWW");
  EXPECT_GT(l->Width(), 30);  // sized to its text
  EXPECT_EQ(l->Height(), FontHeightFromSize(-20, Screen()->PixelsPerInch()));  // the cell height of -20
  f->Show();
  TBitmap b;
  b.SetPixelFormat(TPixelFormat::pf24bit);
  b.SetSize(f->ClientWidth(), f->ClientHeight());
  f->PaintTo(b.Canvas().Handle(), 0, 0);
  int blue = 0, red = 0, other = 0;
  for (int y = l->Top(); y < l->Top() + l->Height(); ++y) {
    for (int x = l->Left(); x < l->Left() + l->Width(); ++x) {
      uint32_t p = PixelAt(b, x, y);
      if (p == static_cast<uint32_t>(clBlue)) ++blue;
      else if (p == static_cast<uint32_t>(clRed)) ++red;
      else ++other;
    }
  }
  EXPECT_GT(blue, 20);
  EXPECT_GT(red, blue);  // the background shows between the glyphs
  EXPECT_EQ(PixelAt(b, 5, 5), static_cast<uint32_t>(clRed));
}

TEST(Window, ExceptionsStopAtTheWindowProcedureAndAThrowingPaintDoesNotLoop) {
  FormPtr f = NewForm();
  std::vector<std::string> reported;
  Application()->OnException = [&](TObject*, const std::exception& e) { reported.push_back(e.what()); };
  auto* b = new TButton(f.get());
  b->SetParent(f.get());
  b->OnClick = [](TObject*) { throw Exception("click failed"); };
  int paints = 0;
  f->OnPaint = [&](TObject*) {
    ++paints;
    throw Exception("paint failed");
  };
  f->Show();
  UpdateWindow(f->Handle());
  SendMessageA(b->Handle(), BM_CLICK, 0, 0);
  Application()->ProcessMessages();
  UpdateWindow(f->Handle());
  Application()->ProcessMessages();
  Application()->OnException = nullptr;
  EXPECT_EQ(paints, 1);
  EXPECT_NE(std::find(reported.begin(), reported.end(), "click failed"), reported.end());
  EXPECT_NE(std::find(reported.begin(), reported.end(), "paint failed"), reported.end());
}

TEST(Window, AlphaBlendUsesALayeredWindowWithoutANewHandle) {
  FormPtr f = NewForm();
  f->Show();
  HWND h = f->Handle();
  f->SetAlphaBlend(true);
  f->SetAlphaBlendValue(100);
  EXPECT_EQ(f->Handle(), h);
  EXPECT_TRUE(GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(h, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 100);
  EXPECT_TRUE(flags & LWA_ALPHA);
}

TEST(Window, SetParentKeepsTheHandleAndAlignmentLaysOutChildren) {
  FormPtr f = NewForm();
  f->SetClientSize(300, 200);
  auto* top = new TPanel(f.get());
  top->SetParent(f.get());
  top->SetHeight(30);
  top->SetAlign(TAlign::alTop);
  auto* status = new TPanel(f.get());
  status->SetParent(f.get());
  status->SetHeight(20);
  status->SetAlign(TAlign::alBottom);
  auto* above = new TPanel(f.get());
  above->SetParent(f.get());
  above->SetHeight(25);
  above->SetTop(100);  // above the status bar: its bottom is higher
  above->SetAlign(TAlign::alBottom);
  auto* client = new TPanel(f.get());
  client->SetParent(f.get());
  client->SetAlign(TAlign::alClient);
  f->Show();
  EXPECT_EQ(top->BoundsRect().bottom, 30);
  EXPECT_EQ(status->BoundsRect().bottom, 200);
  EXPECT_EQ(status->Top(), 180);
  EXPECT_EQ(above->Top(), 155);
  EXPECT_EQ(client->Top(), 30);
  EXPECT_EQ(client->Height(), 125);
  EXPECT_EQ(client->Width(), 300);
  // Resizing the form lays them out again; hiding one closes its gap.
  f->SetClientSize(400, 300);
  EXPECT_EQ(status->Top(), 280);
  EXPECT_EQ(client->Width(), 400);
  above->Hide();
  EXPECT_EQ(client->Height(), 250);

  auto* b = new TButton(f.get());
  b->SetParent(top);
  HWND h = b->Handle();
  b->SetParent(client);
  EXPECT_EQ(b->Handle(), h);
  EXPECT_EQ(GetParent(h), client->Handle());
  EXPECT_EQ(client->ControlCount(), 1);
  EXPECT_EQ(top->ControlCount(), 0);
}

TEST(Window, AOneShotTimerFiresInTheLoop) {
  Application()->Initialize();
  TTimer t(nullptr);
  t.SetEnabled(false);
  t.SetInterval(1);
  int fired = 0;
  t.OnTimer = [&](TObject*) {
    t.SetEnabled(false);
    ++fired;
  };
  t.SetEnabled(true);
  for (int i = 0; i < 500 && fired == 0; ++i) {
    Application()->ProcessMessages();
    Sleep(10);
  }
  Application()->ProcessMessages();
  EXPECT_EQ(fired, 1);
  t.Timer();  // the handler may be called directly
  EXPECT_EQ(fired, 2);
}

TEST(Window, TheShowHintFilterSeesTheControlAndTheCursorInClientCoordinates) {
  FormPtr f = NewForm();
  auto* l = new TLabel(f.get());
  l->SetParent(f.get());
  l->SetBounds(20, 30, 100, 20);
  l->SetAutoSize(false);
  l->SetHint("First line\r\nsecond line|the long hint");
  l->SetShowHint(true);
  f->Show();
  THintInfo seen;
  std::string seenText;
  int calls = 0;
  bool allow = false;
  Application()->OnShowHint = [&](std::string& text, bool& canShow, THintInfo& info) {
    ++calls;
    seen = info;
    seenText = text;
    canShow = allow;
  };
  POINT client{5, 6};
  POINT screen = l->ClientToScreen(client);
  Application()->HintMouseMessage(l, client);
  EXPECT_EQ(Application()->Hint(), "the long hint");
  Application()->ActivateHint(screen);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen.HintControl, l);
  EXPECT_EQ(seen.CursorPos.x, 5);
  EXPECT_EQ(seen.CursorPos.y, 6);
  EXPECT_EQ(seenText, "First line\r\nsecond line");
  EXPECT_FALSE(Application()->HintShowing());
  allow = true;
  Application()->HintMouseMessage(l, client);
  Application()->ActivateHint(screen);
  ASSERT_TRUE(Application()->HintShowing());
  HWND hw = Application()->HintWindow()->Handle();
  EXPECT_TRUE(IsWindowVisible(hw));
  RECT r;
  GetClientRect(hw, &r);
  EXPECT_GT(r.bottom, Screen()->HintFont().Height() < 0 ? -Screen()->HintFont().Height() * 2 : 20);  // two lines
  Application()->CancelHint();
  EXPECT_FALSE(IsWindowVisible(hw));
  Application()->OnShowHint = nullptr;
}

namespace {
// A control without a Hint of its own that gives its text per place in HintShow.
class TPerPlaceHint : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  std::string Text;
  void HintShow(THintInfo& info) override { info.HintStr = Text; }
};
}  // namespace

TEST(Window, ControlsWithShowHintButNoHintOfTheirOwnShowTheTextOfHintShowAndAnEmptyOneShowsNothing) {
  FormPtr f = NewForm();
  auto* c = new TPerPlaceHint(f.get());
  c->SetParent(f.get());
  c->SetBounds(10, 10, 120, 40);
  c->SetShowHint(true);
  f->Show();
  int pause = Application()->HintPause;
  Application()->HintPause = 10;
  POINT client{30, 20};
  POINT screen = c->ClientToScreen(client);
  SetCursorPos(screen.x, screen.y);
  for (const std::string& text : {std::string("Per item"), std::string()}) {
    SCOPED_TRACE(text);
    c->Text = text;
    Application()->CancelHint();
    Application()->HintMouseMessage(c, client);
    for (int i = 0; i < 100 && !Application()->HintShowing(); ++i) {
      Application()->ProcessMessages();
      Sleep(10);
    }
    EXPECT_EQ(Application()->HintShowing(), !text.empty());
  }
  Application()->CancelHint();
  Application()->HintPause = pause;
}

TEST(Window, SettingTheApplicationHintFiresOnHintOnlyOnAChange) {
  int fired = 0;
  Application()->SetHint("");
  Application()->OnHint = [&](TObject*) { ++fired; };
  Application()->SetHint("Opens a file");
  Application()->SetHint("Opens a file");
  EXPECT_EQ(Application()->Hint(), "Opens a file");
  Application()->SetHint("");
  EXPECT_EQ(fired, 2);
  Application()->OnHint = nullptr;
}

TEST(Window, ValuesSetFromCodeFireNoChangeEventsButTheUsersChoicesDo) {
  FormPtr f = NewForm();
  auto* track = new TTrackBar(f.get());
  track->SetParent(f.get());
  track->SetRange(0, 20);
  int trackChanges = 0;
  track->OnChange = [&](TObject*) { ++trackChanges; };
  auto* combo = new TComboBox(f.get());
  combo->SetParent(f.get());
  combo->SetTop(60);
  combo->Style = TComboBoxStyle::csDropDownList;
  for (const char* s : {"Tahoma", "Arial", "arial"}) combo->Items().Add(s);
  int comboChanges = 0;
  combo->OnChange = [&](TObject*) { ++comboChanges; };
  auto* check = new TCheckBox(f.get());
  check->SetParent(f.get());
  check->SetTop(100);
  int clicks = 0;
  check->OnClick = [&](TObject*) { ++clicks; };
  f->Show();

  track->SetPosition(7);
  EXPECT_EQ(track->Position(), 7);
  EXPECT_EQ(trackChanges, 0);
  SendMessageA(track->Handle(), TBM_SETPOS, TRUE, 9);  // as the user's drag leaves it
  SendMessageA(f->Handle(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 9), reinterpret_cast<LPARAM>(track->Handle()));
  EXPECT_EQ(trackChanges, 1);
  EXPECT_EQ(track->Position(), 9);

  combo->SetItemIndex(1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->GetText(), "Arial");
  EXPECT_EQ(comboChanges, 0);
  SendMessageA(combo->Handle(), CB_SETCURSEL, 2, 0);
  SendMessageA(f->Handle(), WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->Handle()));
  EXPECT_EQ(comboChanges, 1);
  EXPECT_EQ(combo->Items().IndexOf("ARIAL"), 1);
  combo->Items().CaseSensitive = true;
  EXPECT_EQ(combo->Items().IndexOf("arial"), 2);
  EXPECT_EQ(combo->Items().IndexOf("TAHOMA"), -1);

  SendMessageA(check->Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(clicks, 1);
  check->SetChecked(true);  // unchanged: nothing
  EXPECT_EQ(clicks, 1);
}

TEST(Window, TheMenuKeyAndUnusedKeysReachTheApplicationHooks) {
  FormPtr f = NewForm();
  f->Show();
  std::vector<std::string> seen;
  int id = Application()->HookMainWindow([&](TMessage& m) {
    if (m.Msg == CM_APPSYSCOMMAND) {
      seen.push_back("menu key");
      m.Result = 1;
      return true;
    }
    if (m.Msg == CM_APPKEYDOWN) {
      seen.push_back("key " + std::to_string(m.WParam));
      m.Result = m.WParam == VK_F9 ? 1 : 0;
      return true;
    }
    return false;
  });
  SendMessageA(f->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 0);
  int keyDowns = 0;
  f->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { ++keyDowns; };
  PostMessageA(f->Handle(), WM_KEYDOWN, VK_F9, 0);
  PostMessageA(f->Handle(), WM_KEYDOWN, VK_F8, 0);
  Application()->ProcessMessages();
  Application()->UnhookMainWindow(id);
  EXPECT_EQ(seen, (std::vector<std::string>{"menu key", "key 120", "key 119"}));
  EXPECT_EQ(keyDowns, 2);  // the form's own key event came first
}

TEST(Window, ScreenSnapAndScreenCentre) {
  FormPtr f = NewForm();
  f->ScreenSnap = true;
  f->Show();
  RECT area = Screen()->WorkAreaRect();
  f->SetBounds(area.left + 6, area.top + 40, 200, 150);
  EXPECT_EQ(f->Left(), area.left);  // within the snap distance of the edge
  EXPECT_EQ(f->Top(), area.top + 40);
  f->SetBounds(area.right - 200 - 4, area.top + 60, 200, 150);
  EXPECT_EQ(f->Left(), area.right - 200);
  f->ScreenSnap = false;
  f->SetBounds(area.left + 6, area.top + 40, 200, 150);
  EXPECT_EQ(f->Left(), area.left + 6);

  FormPtr g = NewForm();
  g->Position = TPosition::poScreenCenter;
  g->SetBounds(0, 0, 300, 200);
  g->Show();
  EXPECT_EQ(g->Left(), area.left + ((area.right - area.left) - 300) / 2);
  EXPECT_EQ(g->Top(), area.top + ((area.bottom - area.top) - 200) / 2);
}
