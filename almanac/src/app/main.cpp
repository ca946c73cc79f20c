// Orvia: one running instance; a second start only tells the first (to close, with "/CLOSE").
#include <windows.h>

#include <exception>

#include "classlib/forms.h"
#include "drawing/glyphfont.h"
#include "home.h"
#include "orviaform.h"
#include "startup.h"
#include "toolbars/framework.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR args, int) {
  std::string arg = FirstArgumentUpper(args);
  void* mutex = nullptr;
  if (!ClaimSingleInstance(arg, &mutex)) return 0;
  OrviaCommandArgument = arg;
  FillDateDialog(OrviaDialogs);
  InstallOrviaDialogs();
  cl::TApplication* app = cl::Application();
  dk::FrameworkInit();  // before Initialize: its units may add initialisation steps
  app->Initialize();
  app->SetTitle("Veltrane");
  orvia::AddGlyphFont(kev::GetModulePath(nullptr));
  try {
    app->CreateForm<TOrviaForm>();
    app->Run();
  } catch (const std::exception& e) {
    app->ShowException(e);
  }
  dk::FrameworkShutdown();  // the forms are gone
  ReleaseSingleInstance(mutex);
  return 0;
}
