// The dialog test host: the almanac program's real main window, with the real library linked in,
// that opens one of the main window's dialogs on request, so that window tests can drive the
// dialog through the harness before the menus exist. Test support only; never installed.
//
//   dialoghost.exe NAME   shows the main window, then opens dialog NAME; it opens it again each
//                         time the registered message "OrviaDialogHostOpen" arrives (broadcast;
//                         wParam is ignored), unless a dialog is open already.
//
// Run it from a copy of the dist folder (dialoghost.sh sets one up), so that the program folder
// holds the data files. To add a dialog, add one line to kDialogs below with the command that
// opens it, and list the dialog's library in CMakeLists.txt.
#include <windows.h>

#include <cstring>
#include <exception>
#include <functional>
#include <string>

#include "classlib/forms.h"
#include "app/orviaform.h"

namespace {

struct TDialogEntry {
  const char* Name;
  std::function<void(TOrviaForm&)> Open;
};

const TDialogEntry kDialogs[] = {
    {"options", [](TOrviaForm& f) { f.Options1Click(nullptr); }},
    {"voc", [](TOrviaForm& f) { f.MoonVoidofCourseTable1Click(nullptr); }},
    {"moonlight", [](TOrviaForm& f) { f.MoonlightHours1Click(nullptr); }},
    {"date", [](TOrviaForm& f) { JumptoaDate1Click(f); }},
    {"yearcal", [](TOrviaForm& f) { CalendarforYear1Click(f); }},
};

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
  const UINT openMessage = RegisterWindowMessageA("OrviaDialogHostOpen");
  bool open = false;
  FillDateDialog(OrviaDialogs);  // as the program block does
  try {
    TOrviaForm* form = app->CreateForm<TOrviaForm>();
    app->HookMainWindow([&](cl::TMessage& m) {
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
