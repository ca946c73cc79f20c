#include <windows.h>

#include "classlib/rtl.h"

namespace cl {

std::string AnsiUpperCase(std::string_view s) {
  std::string r(s);
  if (!r.empty()) CharUpperBuffA(r.data(), static_cast<DWORD>(r.size()));
  return r;
}

void Randomize() {
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  SetRandSeed(static_cast<uint32_t>(c.QuadPart ^ GetTickCount()));
}

TDateTime Now() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return EncodeDate(st.wYear, st.wMonth, st.wDay) + EncodeTime(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

TDateTime Date() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return EncodeDate(st.wYear, st.wMonth, st.wDay);
}

}  // namespace cl
