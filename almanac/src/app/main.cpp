// Orvia: one running instance; a second start only tells the first (to close, with "/CLOSE").
#include <windows.h>

#include <exception>

#include "classlib/forms.h"
#include "orviaform.h"
#include "startup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR args, int) {
  std::string arg = FirstArgumentUpper(args);
  void* mutex = nullptr;
  if (!ClaimSingleInstance(arg, &mutex)) return 0;
  OrviaCommandArgument = arg;
  InstallOrviaDialogs();
  cl::TApplication* app = cl::Application();
  app->Initialize();
  app->SetTitle("Veltrane");
  try {
    app->CreateForm<TOrviaForm>();
    app->Run();
  } catch (const std::exception& e) {
    app->ShowException(e);
  }
  ReleaseSingleInstance(mutex);
  return 0;
}
