// Shows the library's fatal-error box for the window test.
#include "warnlog.h"

int main() {
  kev::FatalError("RiseSetDir", "Object Circumpolar or Invisible at Decl 28.500\xF8");
}
