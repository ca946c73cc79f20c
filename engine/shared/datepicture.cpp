#include "datepicture.h"

namespace kev {

std::string ShortenedDatePicture(std::string picture) {
  size_t at = picture.find("dddd");
  if (at != std::string::npos) picture.erase(at, 1);
  return picture;
}

std::string FormatDatePicture(std::string_view p, int month, int day, int year, int weekday, const DateNames& names) {
  auto pad = [](long v, int width) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < static_cast<size_t>(width)) digits.insert(0, width - digits.size(), '0');
    return (v < 0 ? "-" : "") + digits;
  };
  const int m = month >= 1 && month <= 12 ? month - 1 : 0;
  const int w = ((weekday % 7) + 7) % 7;
  std::string out;
  for (size_t i = 0; i < p.size();) {
    char c = p[i];
    if (c == '\'') {  // quoted text, in which '' is a quote
      ++i;
      while (i < p.size()) {
        if (p[i] == '\'') {
          if (i + 1 < p.size() && p[i + 1] == '\'') {
            out += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out += p[i++];
      }
      continue;
    }
    size_t run = 1;
    while (i + run < p.size() && p[i + run] == c) ++run;
    if (c == 'd') {
      out += run == 1 ? std::to_string(day) : run == 2 ? pad(day, 2) : run == 3 ? names.DayAbbr[w] : names.Day[w];
    } else if (c == 'M') {
      out += run == 1 ? std::to_string(month) : run == 2 ? pad(month, 2) : run == 3 ? names.MonthAbbr[m] : names.Month[m];
    } else if (c == 'y') {
      out += run == 1 ? std::to_string(((year % 100) + 100) % 100) : run == 2 ? pad(((year % 100) + 100) % 100, 2)
                                                                             : pad(year, 4);
    } else {
      out.append(run, c);
    }
    i += run;
  }
  return out;
}

}  // namespace kev
