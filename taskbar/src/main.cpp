// Veltrane: binds the library from its own folder and makes one recalculation.
#include <windows.h>

#include <cstdio>
#include <string>

#include "Kevrant.h"
#include "binding.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  std::string folder = veltrane::ProgramFolder();
  veltrane::Library lib;
  if (!lib.Load(folder + "Kevrant.dll")) return 1;
  char age[12] = {}, cons[4] = {}, sign[4] = {}, code[8] = {};
  char lines[10][91] = {};
  int32_t state = 0, voidNow = 0, outOfDate = 0;
  lib.IsShellInSingleClickMode();
  lib.InitKevrant();
  lib.ReadRegistry();
  lib.MoonMain(0);
  lib.GetVeltraneData(0, age, cons, sign, code, lines[0], lines[1], lines[2], lines[3], lines[4],
                      lines[5], lines[6], lines[7], lines[8], lines[9]);
  lib.GetEventsAndVOC(&state, &voidNow, &outOfDate);
  return 0;
}
