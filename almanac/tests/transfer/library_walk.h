// The recording library for the transfer tests: a day walk whose results follow the date.
#pragma once

#include <string>

#include "recording_kevrant.h"

namespace walk {

// Day of the year on which the third event (moonset) does not occur.
inline constexpr int kNoMoonsetDayOfYear = 40;

inline void DeriveFromDate() {
  const TCurrentDate& d = reclib::Date;
  reclib::TDay& day = reclib::Day;
  day.SunriseText = "7:" + std::to_string(10 + d.Day) + " a.m.";
  day.SunsetText = "4:45 p.m. (a long sunset text)";
  day.Age = d.Day % 30;
  day.Phase = static_cast<uint8_t>(d.Day % 8);
  day.PhaseName = "Waxing Crescent Moon of the month number " + std::to_string(d.Month);
  day.Events[0] = {"~Moonrise~ ^" + std::to_string(d.Day) + "^", "", true};
  // 30 characters before the marks go: the tail beyond them is lost.
  day.Events[1] = {"|x|{T{~Transit~ at the meridian of the place", "", true};
  day.Events[2] = {"Moonset", "", reclib::DayOfYear(d) != kNoMoonsetDayOfYear};
  day.EventState = d.Day % 5;
  day.NodeDegree = d.Day;
  day.NodeSign = d.Month;
  day.AgeAtMidnight = std::to_string(d.Day % 30) + ".5d";
  const int32_t change[6] = {d.Month, d.Day == 1 ? -1 : d.Day % 24, d.Month % 12 + 1, 14, d.Day == 2 ? 123 : 0, 1};
  for (int i = 0; i < 6; ++i) day.SignChange[i] = change[i];
}

// The library at start, a northern place in the Eastern zone.
inline void Reset(TCurrentDate start) {
  reclib::Reset(start);
  reclib::Day.TimeZone = "Eastern Standard";
  reclib::Day.AscendingNode = "Dragon\xB4s Head";
  reclib::Day.DescendingNode = "Dragon\xB4s Tail";
  reclib::Derive = DeriveFromDate;
}

}  // namespace walk
