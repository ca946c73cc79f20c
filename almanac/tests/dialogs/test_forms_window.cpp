// The advanced start-up, the about box with its backdrop and the moon's-degree dialog, shown in the
// test process and driven by the harness.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "classlib/clipbrd.h"
#include "classlib/forms.h"
#include "dialog_harness.h"
#include "dialogs/aboutform.h"
#include "dialogs/pctform.h"
#include "dialogs/resetform.h"

using namespace orvia;
using namespace orvia_test;

namespace {

std::string Hex(HWND w) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08lx", reinterpret_cast<unsigned long>(w));
  return buf;
}

// The centre of a control in screen coordinates.
POINT Centre(cl::TControl* c) {
  POINT p{c->Width() / 2, c->Height() / 2};
  cl::TWinControl* parent = c->Parent();
  p.x += c->Left();
  p.y += c->Top();
  ClientToScreen(parent->Handle(), &p);
  return p;
}

// Client coordinates of a control's centre in its form.
std::string ClientCentre(cl::TControl* c) {
  return std::to_string(c->Left() + c->Width() / 2) + " " + std::to_string(c->Top() + c->Height() / 2);
}

void Harness(const std::string& args) {
  THarnessRun h(args);
  h.PumpUntilDone();
  EXPECT_EQ(h.Wait(), 0u) << args;
}

const char kReport[] = "Veltrane Debugging Information Report\r\n\r\nFLAGS\r\nActiveSync Installed on this Machine: No\r\n";

}  // namespace

TEST(ResetForm, KeysMoveTheBarAndContinueReturnsTheChoices) {
  cl::Application()->Initialize();
  // A stored speed outside 1..64 is shown clamped; "Reset" starts enabled.
  auto f = cl::TCustomForm::Make<TResetForm>(nullptr, TResetInput{200, kReport});
  EXPECT_EQ(f->Caption(), "Veltrane Full Almanack: Advanced Startup");
  EXPECT_EQ(f->FormFadeAmt->GetText(), "064");
  EXPECT_EQ(f->Fadebar1->Position(), 64);
  EXPECT_TRUE(f->DefFadeBtn->Enabled());
  EXPECT_EQ(f->DBugMemo->GetText(), kReport);
  f.reset();

  // Left twice (a small step is 2), Tab to "Reset", Tab to the first box, Space, then Tab to
  // "Continue Startup >" and Enter.
  f = cl::TCustomForm::Make<TResetForm>(nullptr, TResetInput{16, kReport});
  THarnessScript keys({"wait-visible TResetForm \"*\" 20000",
                       "snap TResetForm:* \"" + ArtifactPath("reset_form.png") + "\"",
                       "focus-keys TResetForm \"Veltrane Full Almanack: Advanced Startup\" 20000 "
                       "\"{LEFT}{LEFT}{TAB}{TAB}{SPACE}{TAB}{TAB}{TAB}{TAB}{ENTER}\""});
  EXPECT_EQ(f->ShowModal(), cl::mrOk);
  EXPECT_EQ(keys.Join(), (std::vector<DWORD>{0, 0, 0}));
  EXPECT_EQ(f->FormFadeAmt->GetText(), "012");
  ASSERT_TRUE(f->Result);
  EXPECT_EQ(f->Result->FadeSpeed, 12);
  EXPECT_TRUE(f->Result->ClearBackground);
  EXPECT_FALSE(f->Result->GeographicReset);
}

TEST(ResetForm, ResetCopyAndTheBar) {
  cl::Application()->Initialize();
  auto f = cl::TCustomForm::Make<TResetForm>(nullptr, TResetInput{16, kReport});
  f->Show();
  // "Reset" puts 16 back even when 16 is stored, and disables itself; any move enables it again.
  Harness("postkeys " + Hex(f->DefFadeBtn->Handle()) + " {SPACE}");
  EXPECT_EQ(f->FormFadeAmt->GetText(), "16");
  EXPECT_EQ(f->Fadebar1->Position(), 16);
  EXPECT_FALSE(f->DefFadeBtn->Enabled());
  Harness("postkeys " + Hex(f->Fadebar1->Handle()) + " {PGUP}");  // a page step is 8
  EXPECT_EQ(f->FormFadeAmt->GetText(), "008");
  EXPECT_TRUE(f->DefFadeBtn->Enabled());
  Harness("postkeys " + Hex(f->Fadebar1->Handle()) + " {END}");
  EXPECT_EQ(f->FormFadeAmt->GetText(), "064");

  // Copy: exactly the report on the clipboard, the button disabled, the memo grey.
  cl::Clipboard()->SetAsText("before");
  Harness("postkeys " + Hex(f->CopyBtn->Handle()) + " {SPACE}");
  THarnessRun clip("clipboard");
  clip.PumpUntilDone();
  EXPECT_EQ(clip.Output(), kReport);
  EXPECT_FALSE(f->CopyBtn->Enabled());
  EXPECT_EQ(f->DBugMemo->Color(), cl::clBtnFace);
}

TEST(AboutBox, BackdropVersionLinesHoverAndTheAddress) {
  cl::Application()->Initialize();
  // The program's main window, as the owner the class library gives every other form.
  auto main = cl::TCustomForm::Make<cl::TForm>(nullptr);
  cl::Application()->SetMainForm(main.get());
  HWND mainWindow = main->Handle();
  std::vector<std::string> opened;
  TAboutInput in{"1.00", "001", "001", false, "https://www.orvia.invalid/",
                 [&opened](const std::string& a) {
                   opened.push_back(a);
                   return true;
                 }};
  auto f = cl::TCustomForm::Make<TAboutForm>(nullptr, in);
  // The backdrop is shown first, over the whole screen, layered at 150, not owned by the about box.
  ASSERT_NE(f->Backdrop, nullptr);
  HWND bg = f->Backdrop->Handle();
  EXPECT_TRUE(IsWindowVisible(bg));
  RECT r;
  GetWindowRect(bg, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
  THarnessRun alpha("alpha " + Hex(bg));
  alpha.PumpUntilDone();
  EXPECT_EQ(alpha.Output(), "150\n");
  EXPECT_EQ(GetWindow(bg, GW_OWNER), mainWindow);
  EXPECT_FALSE(GetWindowLongA(bg, GWL_EXSTYLE) & WS_EX_APPWINDOW);

  f->Show();
  EXPECT_EQ(f->Caption(), "About Veltrane.");
  EXPECT_EQ(f->VersionLbl->GetText(), "Version 1.00");
  EXPECT_EQ(f->EVALabel->GetText(), "BETA 01");
  EXPECT_EQ(f->WebURL->GetText(), "https://www.orvia.invalid/");
  EXPECT_EQ(f->BuildLbl->GetText(), "");
  EXPECT_EQ(f->DLLLbl->GetText(), "");
  // A click on the version shows the build lines, another hides them.
  const std::string form = Hex(f->Handle());
  Harness("click " + form + " " + ClientCentre(f->VersionLbl));
  EXPECT_EQ(f->BuildLbl->GetText(), "Veltrane build: 001");
  EXPECT_EQ(f->DLLLbl->GetText(), "Kevrant build: 001");
  Harness("click " + form + " " + ClientCentre(f->VersionLbl));
  EXPECT_EQ(f->BuildLbl->GetText(), "");

  // Hovering turns a label aqua and underlined; leaving makes it white again.
  for (cl::TLabel* l : {f->VersionLbl, f->WebURL}) {
    POINT p = Centre(l);
    Harness("mouse " + std::to_string(p.x) + " " + std::to_string(p.y));
    Harness("mouse " + std::to_string(p.x + 1) + " " + std::to_string(p.y));
    EXPECT_EQ(l->Font().Color(), static_cast<cl::TColor>(0xFFFF00)) << l->Name();
    EXPECT_TRUE(l->Font().Style() & cl::fsUnderline) << l->Name();
    if (l == f->WebURL) Harness("snap " + form + " \"" + ArtifactPath("about_hover.png") + "\"");
    Harness("mouse 5 5");
    Harness("mouse 6 5");
    EXPECT_EQ(l->Font().Color(), cl::clWhite) << l->Name();
    EXPECT_FALSE(l->Font().Style() & cl::fsUnderline) << l->Name();
  }
  // The address goes to the opener, and nothing else.
  Harness("click " + form + " " + ClientCentre(f->WebURL));
  EXPECT_EQ(opened, std::vector<std::string>{"https://www.orvia.invalid/"});
  f->Hide();

  // Ok closes the box, and the backdrop goes with it.
  f.reset();
  EXPECT_FALSE(IsWindow(bg));
  THarnessScript ok({"wait-visible TAboutForm \"*\" 20000",
                     "snap TAboutForm:* \"" + ArtifactPath("about_box.png") + "\"",
                     "focus-keys TAboutForm \"About Veltrane.\" 20000 \"{ENTER}\""});
  RunAboutBox(in);
  EXPECT_EQ(ok.Join(), (std::vector<DWORD>{0, 0, 0}));
  cl::Application()->SetMainForm(nullptr);
}

TEST(AboutBox, ShiftHeldShowsTheBuildLinesAtOnce) {
  cl::Application()->Initialize();
  TAboutInput in{"1.00", "001", "002", true, "https://www.orvia.invalid/", nullptr};
  auto f = cl::TCustomForm::Make<TAboutForm>(nullptr, in);
  f->Show();
  EXPECT_EQ(f->BuildLbl->GetText(), "Veltrane build: 001");
  EXPECT_EQ(f->DLLLbl->GetText(), "Kevrant build: 002");
  Harness("click " + Hex(f->Handle()) + " " + ClientCentre(f->VersionLbl));
  EXPECT_EQ(f->BuildLbl->GetText(), "");
  Harness("click " + Hex(f->Handle()) + " " + ClientCentre(f->VersionLbl));
  EXPECT_EQ(f->BuildLbl->GetText(), "Veltrane build: 001");
}

TEST(PctForm, GlyphsDegreesBarsAndBothKeysCloseWithOk) {
  cl::Application()->Initialize();
  TPctInput in{'a', 'b', "QuorvexZodiac", 12, 36, 33, 17, 30, 56};
  auto f = cl::TCustomForm::Make<TPctForm>(nullptr, in);
  EXPECT_EQ(f->Caption(), "Moon's Degree (in Constellation & Sign)");
  EXPECT_EQ(f->MaxCon->GetText(), "12\xB0 of 36\xB0");
  EXPECT_EQ(f->MaxSign->GetText(), "17\xB0 of 30\xB0");
  EXPECT_EQ(f->ConSig->GetText(), "a");
  EXPECT_EQ(f->SignSig->GetText(), "b");
  EXPECT_EQ(f->ConSig->Font().Name(), "QuorvexZodiac");
  EXPECT_EQ(f->SignSig->Font().Name(), "QuorvexZodiac");
  EXPECT_EQ(f->ConBar->Position(), 33);
  EXPECT_EQ(f->SignBar->Position(), 56);
  THarnessScript esc({"wait-visible TPctForm \"*\" 20000",
                      "snap TPctForm:* \"" + ArtifactPath("pct_form.png") + "\"",
                      "focus-keys TPctForm \"Moon's Degree (in Constellation & Sign)\" 20000 \"{ESC}\""});
  EXPECT_EQ(f->ShowModal(), cl::mrOk);
  EXPECT_EQ(esc.Join(), (std::vector<DWORD>{0, 0, 0}));
  f.reset();
  for (const char* key : {"{ENTER}", "{ESC}"}) {
    THarnessRun k(std::string("focus-keys TPctForm \"*\" 20000 \"") + key + "\"");
    EXPECT_EQ(RunPctForm(in), cl::mrOk) << key;
    EXPECT_EQ(k.Wait(), 0u);
  }
}
