#include "localetime.h"

#include <windows.h>

namespace kev {

std::string SystemTimeText(int hour, int minute) {
  SYSTEMTIME st{};
  st.wYear = 2000;
  st.wMonth = 1;
  st.wDay = 1;
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  char buf[64] = {};
  if (GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, nullptr, buf, sizeof buf) <= 0)
    return std::string();
  return buf;
}

}  // namespace kev
