// The application's run: main form, the hidden window's close, terminate and the freeing that follows.
#include <gtest/gtest.h>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"
#include "classlib/timer.h"

using namespace cl;

namespace {

std::vector<std::string> g_log;

class TMainForm : public TForm {
 public:
  using TForm::TForm;
  TTimer* Heartbeat = nullptr;

 protected:
  void ReadFormData() override {
    SetCaption("Main");
    auto* b = new TButton(this);
    b->SetParent(this);
    Heartbeat = new TTimer(this);
    Heartbeat->SetInterval(1);
    Heartbeat->OnTimer = [this](TObject*) {
      Heartbeat->SetEnabled(false);
      g_log.push_back("timer");
      // The hidden application window asks the main form to close.
      PostMessageA(Application()->Handle(), WM_CLOSE, 0, 0);
    };
    OnCloseQuery = [](TObject*, bool& can) {
      g_log.push_back("close query");
      can = true;
    };
    OnDestroy = [this](TObject*) { g_log.push_back(std::string("destroy, timer alive: ") + (Heartbeat ? "yes" : "no")); };
  }
};

class TSecondForm : public TForm {
 public:
  using TForm::TForm;
  ~TSecondForm() override { g_log.push_back("second freed"); }
};

}  // namespace

TEST(Application, CloseThroughTheHiddenWindowEndsTheRunAndFreesTheForms) {
  Application()->Initialize();
  Application()->SetTitle("Veltrane");
  TMainForm* main = Application()->CreateForm<TMainForm>();
  Application()->CreateForm<TSecondForm>();
  EXPECT_EQ(Application()->MainForm(), main);
  char title[64] = {};
  GetWindowTextA(Application()->Handle(), title, sizeof title);
  EXPECT_STREQ(title, "Veltrane");
  Application()->Run();
  EXPECT_TRUE(Application()->Terminated());
  EXPECT_EQ(g_log, (std::vector<std::string>{"timer", "close query", "second freed", "destroy, timer alive: yes"}));
  EXPECT_EQ(Application()->ComponentCount(), 0);
  EXPECT_EQ(Application()->MainForm(), nullptr);
}
