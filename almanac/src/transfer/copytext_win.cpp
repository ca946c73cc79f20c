// The platform side of the copy command: date and time texts, the clipboard.
#include <windows.h>

#include "classlib/clipbrd.h"
#include "copytext.h"
#include "library/kevrant_api.h"

namespace orvia {

namespace {

class TSystemPageDates : public TPageDates {
 public:
  std::string CurrentLongDate() override {
    TCurrentDate d{};
    Kevrant->GetCurDate(&d);
    return LongDate(d.Month, d.Day, d.Year);
  }
  std::string LongDate(int month, int day, int year) override {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    char buf[256] = {};
    int n = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, nullptr, buf, sizeof buf);
    return n > 0 ? std::string(buf) : std::string();
  }
  std::string ShortTime(int hour, int minute) override {
    SYSTEMTIME st{};
    st.wHour = static_cast<WORD>(hour);
    st.wMinute = static_cast<WORD>(minute);
    char buf[128] = {};
    int n = GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, nullptr, buf, sizeof buf);
    return n > 0 ? std::string(buf) : std::string();
  }
};

}  // namespace

TPageDates& SystemPageDates() {
  static TSystemPageDates dates;
  return dates;
}

bool PutClipboardText(const std::string& text) {
  try {
    cl::Clipboard()->SetAsText(text);
    return true;
  } catch (const cl::Exception&) {
    return false;
  }
}

}  // namespace orvia
