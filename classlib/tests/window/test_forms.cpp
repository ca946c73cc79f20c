// Forms: the loading order of form data, ownership, and modal dialogs driven by the harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/forms.h"
#include "classlib/stdctrls.h"

using namespace cl;

namespace {

std::vector<std::string> g_log;

template <typename T>
struct Logged : T {
  using T::T;
  void Loaded() override {
    T::Loaded();
    g_log.push_back("Loaded " + this->Name());
  }
  ~Logged() override { g_log.push_back("free " + this->Name()); }
};

class TOrderForm : public TForm {
 public:
  using TForm::TForm;
  TPanel* Panel1 = nullptr;
  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  TComponent* Data1 = nullptr;
  bool panelWasLoadingInCreate = true;

  void Loaded() override {
    TForm::Loaded();
    g_log.push_back("Loaded " + Name());
  }
  ~TOrderForm() override { g_log.push_back("free " + Name()); }

 protected:
  void ReadFormData() override {
    SetName("OrderForm");
    SetCaption("Order");
    SetClientSize(240, 160);
    Panel1 = new Logged<TPanel>(this);
    Panel1->SetName("Panel1");
    Panel1->SetParent(this);
    Panel1->SetHeight(40);
    Panel1->SetAlign(TAlign::alTop);
    Label1 = new Logged<TLabel>(this);
    Label1->SetName("Label1");
    Label1->SetParent(Panel1);
    Label1->SetCaption("Label");
    Button1 = new Logged<TButton>(this);
    Button1->SetName("Button1");
    Button1->SetParent(this);
    Button1->SetBounds(10, 60, 75, 25);
    Data1 = new Logged<TComponent>(this);
    Data1->SetName("Data1");
    OnCreate = [this](TObject*) {
      g_log.push_back("OnCreate");
      panelWasLoadingInCreate = Panel1->IsLoading();
    };
    OnShow = [](TObject*) { g_log.push_back("OnShow"); };
    OnDestroy = [this](TObject*) { g_log.push_back(std::string("OnDestroy, button alive: ") + (Button1->Name())); };
  }
};

std::string HarnessPath() {
  char buf[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, buf, MAX_PATH);
  std::string p = buf;
  return p.substr(0, p.find_last_of('\\') + 1) + "harness.exe";
}

// The harness as a child process; its exit code when it ends.
struct Harness {
  PROCESS_INFORMATION pi{};
  explicit Harness(const std::string& args) {
    std::string cmd = "\"" + HarnessPath() + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != 0;
  }
  DWORD Wait() {
    if (!started) return 999;
    WaitForSingleObject(pi.hProcess, 30000);
    DWORD code = 998;
    GetExitCodeProcess(pi.hProcess, &code);
    return code;
  }
  ~Harness() {
    if (started) {
      CloseHandle(pi.hProcess);
      CloseHandle(pi.hThread);
    }
  }
  bool started = false;
};

class TKeyDialog : public TForm {
 public:
  using TForm::TForm;
  TEdit* NameEdit = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  std::string previewed;

 protected:
  void ReadFormData() override {
    SetName("KeyDialog");
    SetCaption("Key Dialog");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetClientSize(260, 100);
    KeyPreview = true;
    NameEdit = new TEdit(this);
    NameEdit->SetParent(this);
    NameEdit->SetBounds(10, 10, 200, 21);
    OkBtn = new TButton(this);
    OkBtn->SetParent(this);
    OkBtn->SetCaption("OK");
    OkBtn->SetDefault(true);
    OkBtn->ModalResult = mrOk;
    OkBtn->SetBounds(10, 60, 75, 25);
    CancelBtn = new TButton(this);
    CancelBtn->SetParent(this);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;
    CancelBtn->SetBounds(100, 60, 75, 25);
    OnKeyPress = [this](TObject*, char& key) {
      if (key >= 32) previewed += key;
    };
  }
};

}  // namespace

TEST(Forms, FormDataThenLoadedThenOnCreateThenOnShowAndOwnedComponentsFreedWithTheForm) {
  Application()->Initialize();
  g_log.clear();
  auto f = TCustomForm::Make<TOrderForm>(nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Loaded OrderForm", "Loaded Panel1", "Loaded Label1", "Loaded Button1",
                                             "Loaded Data1", "OnCreate"}));
  EXPECT_FALSE(f->panelWasLoadingInCreate);
  // The top panel was laid out once loading ended.
  EXPECT_EQ(f->Panel1->Width(), f->ClientWidth());
  EXPECT_EQ(f->Panel1->Top(), 0);
  g_log.clear();
  f->Show();
  f->Hide();
  f->Show();
  EXPECT_EQ(g_log, (std::vector<std::string>{"OnShow", "OnShow"}));  // every show
  HWND h = f->Handle();
  g_log.clear();
  f.reset();
  EXPECT_FALSE(IsWindow(h));
  ASSERT_FALSE(g_log.empty());
  EXPECT_EQ(g_log.front(), "OnDestroy, button alive: Button1");
  for (const char* name : {"free Panel1", "free Label1", "free Button1", "free Data1", "free OrderForm"}) {
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), name), 1) << name;
  }
}

TEST(Forms, ModalDialogRunByKeysFromTheHarness) {
  Application()->Initialize();
  struct Case {
    const char* keys;
    TModalResult result;
    const char* text;
  } cases[] = {
      {"abc{ENTER}", mrOk, "abc"},           // Enter: the default button
      {"xy{ESC}", mrCancel, "xy"},           // Esc: the cancel button
      {"q{TAB}{ENTER}", mrOk, "q"},          // Tab to OK, Enter clicks the focused button
      {"{TAB}{TAB}{ENTER}", mrCancel, ""},   // Tab twice: Cancel has the focus
      {"{TAB}{TAB}{TAB}z{ENTER}", mrOk, "z"},  // Tab wraps round to the edit
  };
  for (const Case& c : cases) {
    auto dlg = TCustomForm::Make<TKeyDialog>(nullptr);
    Harness h(std::string("focus-keys TKeyDialog \"Key Dialog\" 20000 \"") + c.keys + "\"");
    ASSERT_TRUE(h.started);
    TModalResult r = dlg->ShowModal();
    EXPECT_EQ(h.Wait(), 0u) << c.keys;
    EXPECT_EQ(r, c.result) << c.keys;
    EXPECT_EQ(dlg->NameEdit->GetText(), c.text) << c.keys;
    EXPECT_EQ(dlg->previewed, c.text) << c.keys;  // key preview saw every character first
    EXPECT_FALSE(dlg->Visible());
  }
  // Closing the window gives Cancel.
  auto dlg = TCustomForm::Make<TKeyDialog>(nullptr);
  // Once ShowModal has shown it, a thread timer inside the loop asks the window to close.
  UINT_PTR t = SetTimer(nullptr, 0, 50, nullptr);
  Application()->OnMessage = [&](MSG& m, bool& handled) {
    if (m.message == WM_TIMER && m.hwnd == nullptr && dlg->HandleAllocated() && dlg->Visible()) {
      PostMessageA(dlg->Handle(), WM_CLOSE, 0, 0);
      handled = true;
    }
  };
  EXPECT_EQ(dlg->ShowModal(), mrCancel);
  KillTimer(nullptr, t);
  Application()->OnMessage = nullptr;
}

TEST(Forms, ShowModalRefusesAVisibleForm) {
  auto f = TCustomForm::Make<TKeyDialog>(nullptr);
  f->Show();
  EXPECT_THROW(f->ShowModal(), EInvalidOperation);
}

TEST(Forms, AButtonSizedWhileTheFormLoadsKeepsItsPlace) {
  // Measuring a child's client area while loading makes the form's window; the child's window must
  // still take the bounds set afterwards.
  struct TPlaced : TForm {
    using TForm::TForm;
    TButton* Button1 = nullptr;
    void ReadFormData() override {
      SetBorderStyle(TFormBorderStyle::bsDialog);
      SetClientSize(300, 200);
      Button1 = new TButton(this);
      Button1->SetParent(this);
      Button1->SetBounds(140, 150, 90, 30);
    }
  };
  auto f = TCustomForm::Make<TPlaced>(nullptr);
  f->Show();
  RECT r;
  GetWindowRect(f->Button1->Handle(), &r);
  POINT p{r.left, r.top};
  ScreenToClient(f->Handle(), &p);
  EXPECT_EQ(p.x, 140);
  EXPECT_EQ(p.y, 150);
  EXPECT_EQ(r.right - r.left, 90);
  EXPECT_EQ(r.bottom - r.top, 30);
}
