#include "handheld.h"

#include <algorithm>
#include <cstring>

#include "library/results.h"

namespace orvia {

void PutTextField(char* record, int offset, int width, std::string_view text) {
  size_t n = std::min(text.size(), static_cast<size_t>(width - 1));
  std::memcpy(record + offset, text.data(), n);
  std::memset(record + offset + n, 0, static_cast<size_t>(width) - n);
}

void PutNumberField(char* record, int offset, int width, int32_t value) {
  std::string s = std::to_string(value);
  if (s.size() < static_cast<size_t>(width)) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  std::memcpy(record + offset, s.data(), static_cast<size_t>(width));
}

char CrabTermCode(std::string_view term) {
  if (term == "Cancer") return '1';
  if (term == "Moonsign") return '2';
  if (term == "Moonchild") return '3';
  return '0';
}

int DailyCacheDays(int year) {
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return (leap ? 366 : 365) + 31;
}

std::string EventCaptionField(const TDiurnalEvent& event) {
  if (!event.Occurs) return "INVALID";
  std::string caption = kev::ShortString(event.Caption).substr(0, 30);
  std::erase_if(caption, [](char c) { return c == '^' || c == '{' || c == '|' || c == '~'; });
  return caption;
}

TPocketHeaderRecord BuildPocketHeader(const TPocketHeaderInputs& in) {
  TPocketHeaderRecord r{};
  char* p = r.data();
  PutNumberField(p, 0, 2, 1);
  PutNumberField(p, 2, 2, 3);
  PutNumberField(p, 4, 4, in.Year);
  PutTextField(p, 8, 21, in.Version);
  p[186] = CrabTermCode(in.CrabTerm);
  PutTextField(p, 60, 21, in.Latitude);
  PutTextField(p, 81, 21, in.Longitude);
  PutTextField(p, 29, 31, in.PlaceName + ", " + in.AreaName);
  PutTextField(p, 102, 21, in.TimeZoneName);
  p[123] = in.Southern ? 'S' : 'N';
  p[187] = in.FirstDayNotMonday ? '1' : '0';
  PutTextField(p, 124, 31, in.AscendingNode);
  PutTextField(p, 155, 31, in.DescendingNode);
  PutTextField(p, 188, 51, "xxx");
  PutTextField(p, 239, 11, "yyy");
  return r;
}

TDailyCacheRecord BuildDailyCacheRecord(int month, int day) {
  TDailyCacheRecord r{};
  char* p = r.data();
  PutNumberField(p, 0, 2, month);
  PutNumberField(p, 2, 2, day);
  PutNumberField(p, 4, 1, MoonPhaseIndex);
  PutTextField(p, 5, 31, kev::ShortString(MoonPhaseName));
  PutTextField(p, 36, 6, kev::ShortString(MoonAgeAtMidnight));
  PutNumberField(p, 42, 2, MoonEventState);
  PutNumberField(p, 44, 2, NodeDegree);
  PutNumberField(p, 46, 2, NodeSign);
  for (int i = 0; i < 6; ++i) PutNumberField(p, 48 + 2 * i, 2, SignChange[i]);
  for (int i = 0; i < 3; ++i) PutTextField(p, 60 + 31 * i, 31, EventCaptionField(MoonEvents.Events[i]));
  PutTextField(p, 153, 15, SunriseText);
  PutTextField(p, 168, 15, SunsetText);
  return r;
}

}  // namespace orvia
