/* Stands in for Kevrant.dll in the long-run test: the six functions Veltrane binds, with data that
   changes at every recalculation (a count kept in the process environment, since the library is
   unloaded in between). Plain C, so loading and unloading it costs the process nothing. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static unsigned Calls(void) {
  char buf[16] = "0";
  GetEnvironmentVariableA("KEVRANT_STANDIN_CALLS", buf, sizeof buf);
  return (unsigned)strtoul(buf, NULL, 10);
}

__declspec(dllexport) void __stdcall InitKevrant(void) {
  char buf[16];
  snprintf(buf, sizeof buf, "%u", Calls() + 1);
  SetEnvironmentVariableA("KEVRANT_STANDIN_CALLS", buf);
}
__declspec(dllexport) void __stdcall ReadRegistry(void) {}
__declspec(dllexport) void __stdcall MoonMain(unsigned withSignChange) { (void)withSignChange; }
__declspec(dllexport) unsigned __stdcall IsShellInSingleClickMode(void) { return 0; }

__declspec(dllexport) void __stdcall GetVeltraneData(unsigned balloon, char* age, char* cons, char* sign,
                                                     char* code, char* l1, char* l2, char* l3, char* l4,
                                                     char* l5, char* l6, char* l7, char* l8, char* l9,
                                                     char* l10) {
  static const char* const codes[8] = {"NM", "WXC", "FQ", "WXG", "FM", "WNG", "LQ", "WNC"};
  char* lines[10] = {l1, l2, l3, l4, l5, l6, l7, l8, l9, l10};
  unsigned n = Calls();
  unsigned a = n % 30;
  int i;
  snprintf(age, 12, "%u", a);
  snprintf(cons, 4, "%u", n % 14 + 1);
  snprintf(sign, 4, "%u", n % 12 + 1);
  snprintf(code, 8, "%s", codes[(a * 8 / 30) % 8]);
  for (i = 0; i < 10; ++i) {
    if (!balloon && i >= 4) lines[i][0] = '\0';
    else snprintf(lines[i], 91, "Stand-in line %d of recalculation %u, long enough to be cut in a tip", i + 1, n);
  }
}

__declspec(dllexport) unsigned __stdcall GetEventsAndVOC(int* state, int* voidNow, int* outOfDate) {
  *state = 0;
  *voidNow = Calls() % 3 == 0;
  *outOfDate = 0;
  return 0;
}
