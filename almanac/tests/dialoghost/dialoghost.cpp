// The dialog test host: the almanac program's real main window, with the real library linked in,
// that opens one of the main window's dialogs on request, so that window tests can drive the
// dialog through the harness before the menus exist. Test support only; never installed.
//
//   dialoghost.exe NAME   shows the main window, then opens dialog NAME; it opens it again each
//                         time the registered message "OrviaDialogHostOpen" arrives (broadcast;
//                         wParam is ignored), unless a dialog is open already. On the
//                         registered message "OrviaDialogHostReport" it writes what the open
//                         dialogs' controls show to "dialog-report.txt" (see ReportDialogs).
//
// Run it from a copy of the dist folder (dialoghost.sh sets one up), so that the program folder
// holds the data files. To add a dialog, add one line to kDialogs below with the command that
// opens it, and list the dialog's library in CMakeLists.txt.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

#include "classlib/forms.h"
#include "classlib/graphics.h"
#include "classlib/comctrls.h"
#include "classlib/stdctrls.h"
#include "app/orviaform.h"
#include "drawing/glyphfont.h"
#include "home.h"
#include "library/kevrant_api.h"
#include "library/results.h"
#include "transfer/handheldcmd.h"
#include "winharness.h"

namespace {

struct TDialogEntry {
  const char* Name;
  std::function<void(TOrviaForm&)> Open;
};

// The sign dialog for the page on a day: the library's date moved there, the heartbeat stopped (it
// would bring back today), the page chosen and painted (the paint sets the page's sign).
void SignAttributesOn(TOrviaForm& f, int month, int day, int year, uint8_t page) {
  f.SetHeartbeatEnabled(false);
  Kevrant->SetCurDate(month, day, year);
  RecalcLibraryResults(0, 0, 0);
  f.ChoosePage(page);
  f.Update();
  f.SignAttributesClick(nullptr);
}

void ReportDialogs(TOrviaForm& main);

// The cache files are written in about a second: the host reports its progress window itself, with
// a snapshot, at the first step the window shows, from a timer that the export's message pumping
// runs (a report asked from outside could come after the window is gone).
TOrviaForm* g_watched = nullptr;

void CALLBACK ExportProgressTick(HWND, UINT, UINT_PTR id, DWORD) {
  if (!g_watched) return;
  for (int i = 0; i < g_watched->ComponentCount(); ++i) {
    auto* form = dynamic_cast<cl::TCustomForm*>(g_watched->Components(i));
    if (!form || form->Name() != "ExportProgForm" || !form->HandleAllocated() || !IsWindowVisible(form->Handle()))
      continue;
    auto* bar = dynamic_cast<cl::TProgressBar*>(form->FindComponent("ExportProgBar"));
    if (!bar || bar->Position() <= 0) return;
    KillTimer(nullptr, id);
    ReportDialogs(*g_watched);
    harness::SaveWindow(form->Handle(), kev::GetModulePath(nullptr) + "export-progress.png");
    g_watched = nullptr;
    return;
  }
}

void WatchExportProgress(TOrviaForm& form) {
  g_watched = &form;
  SetTimer(nullptr, 0, 10, ExportProgressTick);
}

const TDialogEntry kDialogs[] = {
    {"options", [](TOrviaForm& f) { f.Options1Click(nullptr); }},
    {"voc", [](TOrviaForm& f) { f.MoonVoidofCourseTable1Click(nullptr); }},
    {"moonlight", [](TOrviaForm& f) { f.MoonlightHours1Click(nullptr); }},
    {"date", [](TOrviaForm& f) { JumptoaDate1Click(f); }},
    {"yearcal", [](TOrviaForm& f) { CalendarforYear1Click(f); }},
    {"glyph", [](TOrviaForm& f) { f.ZodicalGlyphFont1Click(nullptr); }},
    {"nodeglyph", [](TOrviaForm& f) { f.NodeGlyphFont1Click(nullptr); }},
    {"astroweb", [](TOrviaForm& f) { f.AstronomyWebPages1Click(nullptr); }},
    {"zodiac", [](TOrviaForm& f) { f.TheZodiac1Click(nullptr); }},
    {"planets", [](TOrviaForm& f) { f.MoEv1Click(nullptr); }},
    {"sign-sun-august", [](TOrviaForm& f) { SignAttributesOn(f, 8, 5, 2026, 4); }},
    {"sign-sun-taurus", [](TOrviaForm& f) { SignAttributesOn(f, 5, 1, 2026, 4); }},
    {"sign-cover", [](TOrviaForm& f) { SignAttributesOn(f, 8, 5, 2026, 0); }},
    {"cachefiles", [](TOrviaForm& f) { WatchExportProgress(f); orvia::WriteDatatoFiles1Click(f); }},
    {"weblinks", [](TOrviaForm& f) {
       f.VeltranePage1Click(nullptr);
       f.QuorvexLabsClick(nullptr);
       f.Orviabooks1Click(nullptr);
     }},
    {"credits", [](TOrviaForm& f) { f.Credits1Click(nullptr); }},
    {"export-vcs", [](TOrviaForm& f) { f.ExporttovCalendar1Click(nullptr); }},
    {"export-txt", [](TOrviaForm& f) { f.PhasesforYeartoTextfile1Click(nullptr); }},
    {"print", [](TOrviaForm& f) {
       f.ChoosePage(1);
       f.Print1Click(nullptr);
     }},
};

// The picture an image shows, by the program's bitmap resource it matches, or "?" / "none".
std::string PictureName(cl::TImage* image) {
  cl::TGraphic* g = image->Picture().Graphic();
  auto* shown = dynamic_cast<cl::TBitmap*>(g);
  if (!shown || shown->Width() == 0) return "none";
  for (const char* name : {"smlmoon", "smlsun", "SemiFruit", "Barren", "Fruitful"}) {
    cl::TBitmap b;
    try {
      b.LoadFromResourceName(GetModuleHandleA(nullptr), name);
    } catch (...) {
      continue;
    }
    if (b.Width() != shown->Width() || b.Height() != shown->Height()) continue;
    bool same = true;
    for (int y = 0; y < b.Height() && same; y += 3)
      for (int x = 0; x < b.Width() && same; x += 3) same = b.Canvas().Pixel(x, y) == shown->Canvas().Pixel(x, y);
    if (same) return name;
  }
  return "?";
}

// Writes what the open dialogs show, one control a line ("name|class|caption|hint|detail"), to
// "dialog-report.txt" in the program folder: labels, images (their picture), buttons and memos.
void ReportDialogs(TOrviaForm& main) {
  std::string out;
  for (int i = 0; i < main.ComponentCount(); ++i) {
    auto* form = dynamic_cast<cl::TCustomForm*>(main.Components(i));
    if (!form) continue;
    out += form->Name() + "|form|" + form->Caption() + "||\n";
    for (int k = 0; k < form->ComponentCount(); ++k) {
      auto* c = dynamic_cast<cl::TControl*>(form->Components(k));
      if (!c) continue;
      std::string detail;
      if (auto* image = dynamic_cast<cl::TImage*>(c)) detail = PictureName(image);
      else if (auto* bar = dynamic_cast<cl::TProgressBar*>(c)) detail = std::to_string(bar->Position());
      else if (auto* label = dynamic_cast<cl::TLabel*>(c))
        detail = label->Font().Name() + "@" + std::to_string(label->Left()) + "+" + std::to_string(label->Width()) +
                 "/" + std::to_string(c->Parent() ? c->Parent()->ClientWidth() : 0);
      std::string caption = c->Caption();
      if (auto* memo = dynamic_cast<cl::TMemo*>(c)) caption = memo->GetText();
      out += c->Name() + "|" + c->ClassName() + "|" + caption + "|" + c->Hint() + "|" + detail + "\n";
    }
  }
  FILE* f = std::fopen((kev::GetModulePath(nullptr) + "dialog-report.txt").c_str(), "wb");
  if (!f) return;
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
}

const TDialogEntry* Find(const std::string& name) {
  for (const TDialogEntry& d : kDialogs)
    if (name == d.Name) return &d;
  return nullptr;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR args, int) {
  std::string name = args ? args : "";
  while (!name.empty() && name.back() == ' ') name.pop_back();
  const TDialogEntry* dialog = Find(name);
  if (!dialog) {
    MessageBoxA(nullptr, ("dialoghost: no dialog named '" + name + "'").c_str(), "dialoghost", MB_OK);
    return 2;
  }
  cl::TApplication* app = cl::Application();
  app->Initialize();
  app->SetTitle("Veltrane");
  orvia::AddGlyphFont(kev::GetModulePath(nullptr));
  const UINT openMessage = RegisterWindowMessageA("OrviaDialogHostOpen");
  const UINT reportMessage = RegisterWindowMessageA("OrviaDialogHostReport");
  bool open = false;
  FillDateDialog(OrviaDialogs);  // as the program block does
  try {
    TOrviaForm* form = app->CreateForm<TOrviaForm>();
    app->HookMainWindow([&](cl::TMessage& m) {
      if (m.Msg == reportMessage) {
        ReportDialogs(*form);
        m.Result = 1;
        return true;
      }
      if (m.Msg != openMessage) return false;
      if (!open && !form->Closing()) {
        open = true;
        dialog->Open(*form);
        open = false;
      }
      m.Result = 1;
      return true;
    });
    PostMessageA(app->Handle(), openMessage, 0, 0);
    app->Run();
  } catch (const std::exception& e) {
    app->ShowException(e);
  }
  return 0;
}
