// The form's key stages the toolbars build on: the Alt key and system characters offered to the
// form's controls, the idle update of actions, and a tab-order list a control can narrow.
#include <gtest/gtest.h>

#include "classlib/actions.h"
#include "classlib/forms.h"
#include "classlib/stdctrls.h"

using namespace cl;

namespace {

using FormPtr = std::unique_ptr<TForm, TComponentDeleter>;

FormPtr NewForm() {
  Application()->Initialize();
  FormPtr f(new TForm(nullptr));
  f->SetBounds(60, 60, 300, 200);
  return f;
}

// A control that logs the dialog keys and characters it is offered and answers the ones asked.
class TListener : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  std::vector<std::string>* Log = nullptr;
  WORD TakeKey = 0;
  char TakeChar = 0;
  bool HandleDialogKey(WORD key, TShiftState shift) override {
    Log->push_back(Name() + " key " + std::to_string(key) + ((shift & ssAlt) ? " alt" : ""));
    return key == TakeKey;
  }
  bool HandleDialogChar(char key, TShiftState) override {
    Log->push_back(Name() + " char " + std::string(1, key));
    return key == TakeChar;
  }
};

// A panel whose tab-order list leaves out its second child.
class TNarrowPanel : public TPanel {
 public:
  using TPanel::TPanel;
  void GetTabOrderList(std::vector<TWinControl*>& list) override {
    std::vector<TWinControl*> all;
    TPanel::GetTabOrderList(all);
    for (TWinControl* w : all)
      if (w->TabOrder != 1) list.push_back(w);
  }
};

TListener* AddListener(TForm* f, const char* name, std::vector<std::string>& log) {
  auto* l = new TListener(f);
  l->SetName(name);
  l->SetParent(f);
  l->SetBounds(0, 0, 20, 20);
  l->Log = &log;
  return l;
}

int HookMenuKeys(std::vector<std::string>& log) {
  return Application()->HookMainWindow([&log](TMessage& m) {
    if (m.Msg != CM_APPSYSCOMMAND) return false;
    log.push_back("menu key " + std::to_string(m.LParam));
    return false;
  });
}

}  // namespace

TEST(DialogKeys, TheAltKeyIsOfferedToTheFormsControlsAndTakenOnlyWhenOneUsesIt) {
  FormPtr f = NewForm();
  std::vector<std::string> log;
  AddListener(f.get(), "First", log);
  TListener* second = AddListener(f.get(), "Second", log);
  auto* edit = new TEdit(f.get());
  edit->SetParent(f.get());
  f->Show();
  edit->SetFocus();
  int keyDowns = 0;
  edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keyDowns += key == VK_MENU; };
  PostMessageA(edit->Handle(), WM_SYSKEYDOWN, VK_MENU, 0x20000000);
  Application()->ProcessMessages();
  EXPECT_EQ(keyDowns, 1);  // the focused control's own key event came first
  EXPECT_EQ(log, (std::vector<std::string>{"First key 18", "Second key 18"}));

  // Taken by the second: the key stops there.
  log.clear();
  second->TakeKey = VK_MENU;
  PostMessageA(edit->Handle(), WM_SYSKEYDOWN, VK_MENU, 0x20000000);
  Application()->ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"First key 18", "Second key 18"}));
  EXPECT_EQ(keyDowns, 2);

  // Other system keys are not dialog keys (Alt+X comes as its system character); Enter still is.
  log.clear();
  PostMessageA(edit->Handle(), WM_SYSKEYDOWN, 'X', 0x20000000);
  Application()->ProcessMessages();
  PostMessageA(edit->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  Application()->ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"First char x", "Second char x", "First key 13", "Second key 13"}));
}

TEST(DialogKeys, ASystemCharacterGoesToTheFormsControlsBeforeItBecomesTheMenuKey) {
  FormPtr f = NewForm();
  std::vector<std::string> log;
  TListener* first = AddListener(f.get(), "First", log);
  AddListener(f.get(), "Second", log);
  f->Show();
  int id = HookMenuKeys(log);
  first->TakeChar = 'o';
  SendMessageA(f->Handle(), WM_SYSCHAR, 'o', 0x20000000);
  EXPECT_EQ(log, (std::vector<std::string>{"First char o"}));  // answered: the others are not asked

  // Nobody answers: every control is asked, then the default handling makes it the menu key.
  log.clear();
  SendMessageA(f->Handle(), WM_SYSCHAR, 'q', 0x20000000);
  Application()->ProcessMessages();
  Application()->UnhookMainWindow(id);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "First char q");
  EXPECT_EQ(log[1], "Second char q");
  EXPECT_EQ(std::count(log.begin(), log.end(), "menu key " + std::to_string('q')), 1) << log.back();

  // The focused control's key press takes it first.
  log.clear();
  auto* edit = new TEdit(f.get());
  edit->SetParent(f.get());
  edit->SetFocus();
  edit->OnKeyPress = [](TObject*, char& key) {
    if (key == 'o') key = 0;
  };
  SendMessageA(edit->Handle(), WM_SYSCHAR, 'o', 0x20000000);
  EXPECT_TRUE(log.empty());
}

TEST(DialogKeys, IdleUpdatesTheActionsOfShowingControlsAfterOnIdle) {
  FormPtr f = NewForm();
  std::vector<std::string> log;
  auto* shownAction = new TAction(f.get());
  shownAction->OnUpdate = [&](TObject*) { log.push_back("shown"); };
  auto* hiddenAction = new TAction(f.get());
  hiddenAction->OnUpdate = [&](TObject*) { log.push_back("hidden"); };
  auto* panel = new TPanel(f.get());
  panel->SetParent(f.get());
  auto* shown = new TButton(f.get());
  shown->SetParent(panel);
  shown->SetAction(shownAction);
  auto* hiddenPanel = new TPanel(f.get());
  hiddenPanel->SetParent(f.get());
  hiddenPanel->Hide();
  auto* hidden = new TButton(f.get());
  hidden->SetParent(hiddenPanel);
  hidden->SetAction(hiddenAction);
  f->Show();
  Application()->ProcessMessages();
  Application()->OnIdle = [&](TObject*) {
    log.push_back("idle");
    PostMessageA(f->Handle(), WM_NULL, 0, 0);  // so the wait after the update ends
  };
  Application()->HandleMessage();  // the queue is empty: the idle step runs
  Application()->OnIdle = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"idle", "shown"}));
  // A hidden form's controls are not updated.
  log.clear();
  f->Hide();
  Application()->ProcessMessages();
  Application()->OnIdle = [&](TObject*) { PostMessageA(Application()->Handle(), WM_NULL, 0, 0); };
  Application()->HandleMessage();
  Application()->OnIdle = nullptr;
  EXPECT_TRUE(log.empty());
}

TEST(DialogKeys, TabWalksTheListAControlGivesForItsChildren) {
  FormPtr f = NewForm();
  auto* panel = new TNarrowPanel(f.get());
  panel->SetParent(f.get());
  panel->SetBounds(0, 0, 200, 100);
  TEdit* edits[3];
  for (int i = 0; i < 3; ++i) {
    edits[i] = new TEdit(f.get());
    edits[i]->SetParent(panel);
    edits[i]->SetBounds(0, 30 * i, 100, 24);
    edits[i]->TabStop = true;
    edits[i]->TabOrder = i;
  }
  f->Show();
  edits[0]->SetFocus();
  f->SelectNext(edits[0], true);
  EXPECT_TRUE(edits[2]->Focused());  // the second is left out of the panel's list
  f->SelectNext(edits[2], true);
  EXPECT_TRUE(edits[0]->Focused());
  f->SelectNext(edits[0], false);
  EXPECT_TRUE(edits[2]->Focused());
}
