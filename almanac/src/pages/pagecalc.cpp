#include "pagecalc.h"

#include <cmath>
#include <utility>

#include "datepicture.h"
#include "daycount.h"
#include "settings/localenames.h"

namespace orvia {

bool IsLeapYear(int year) { return kev::IsLeapYear(year); }

int DayOfYear(int month, int day, int year, int* daysLeft) {
  const int n = kev::DayOfYear(month, day, year);
  if (daysLeft) *daysLeft = (IsLeapYear(year) ? 366 : 365) - n;
  return n;
}

const char* OrdinalSuffix(int n) {
  const int h = n % 100;
  if (h == 11 || h == 12 || h == 13) return "th";
  switch (n % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

int FishingRating(int moonSignIndex, int phaseIndex, int ageDays) {
  int r = (moonSignIndex == 4 || moonSignIndex == 12) ? 1 : 0;
  if (phaseIndex >= 1 && phaseIndex <= 4) r += 1;
  else if (ageDays >= 13 && ageDays <= 15) r += 1;
  return r;
}

std::string PlainVerseText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case 16:
      case 17: break;
      case 146: out += '\''; break;
      case 147:
      case 148: out += '"'; break;
      case 151: out += "- "; break;
      default: out += ch;
    }
  }
  return out;
}

int LargePhaseIndex(int phaseIndex, int ageDays) {
  switch (phaseIndex) {
    case 0: return 0;
    case 2: return 7;
    case 4: return 15;
    case 6: return 22;
    default: break;
  }
  if (ageDays == 7 && phaseIndex == 1) return 6;
  if (ageDays == 7 && phaseIndex == 3) return 8;
  if (ageDays == 22 && phaseIndex == 5) return 21;
  if (ageDays == 22 && phaseIndex == 7) return 23;
  if (ageDays == 0 && phaseIndex == 7) return 29;
  if (ageDays == 30) return 29;
  return ageDays;
}

int QuarterSymbolIndex(int ageDays) {
  if (ageDays >= 3 && ageDays <= 10) return 1;
  if (ageDays >= 11 && ageDays <= 18) return 2;
  if (ageDays >= 19 && ageDays <= 25) return 3;
  return 0;
}

double DateToJulianDay(int month, int day, int year) {
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  int b = 0;
  if (year >= 1583) {
    const int a = year / 100;
    b = 2 - a + a / 4;
  }
  return std::floor(365.25 * year) + std::trunc(30.6001 * (month + 1)) + day + b + 1720994.5;
}

void SplitHours(double hours, bool round, int* hour, int* minute) {
  if (hours < 0) hours += 24;
  if (hours >= 24) hours = std::fmod(hours, 24.0);
  int h = static_cast<int>(std::trunc(hours));
  const double frac = (hours - h) * 60.0;
  int m = static_cast<int>(round ? std::lround(frac) : std::trunc(frac));
  if (m >= 60) {
    m = 0;
    ++h;
  }
  if (h >= 24) h = 0;
  *hour = h;
  *minute = m;
}

std::string ClockText12(double hours) {
  const char* period = hours >= 12.0 ? " evening." : " morning.";
  if (hours > 12.0) hours -= 12.0;
  int h = static_cast<int>(std::trunc(hours));
  const int m = static_cast<int>(std::trunc((hours - h) * 60.0));
  if (h == 0) h = 12;
  return std::to_string(h) + "h. " + std::to_string(m) + "m." + period;
}

std::string RelativeDayName(const std::string& weekday, double eventJd, double todayJd) {
  const int d = static_cast<int>(std::trunc(eventJd - todayJd));
  switch (d) {
    case 0: return "Today";
    case 1: return "Tomorrow";
    case 2: return "Day after Tomorrow";
    case -1: return "Yesterday";
    case -2: return "Day before Yesterday";
    default: break;
  }
  if (d >= 3 && d <= 4) return "This " + weekday;
  if (d >= 5 && d <= 7) return "Next " + weekday;
  if (d >= -7 && d <= -3) return "Last " + weekday;
  return weekday;
}

int WeekdayIndex(int month, int day, int year) { return kev::WeekdayIndexOf(month, day, year); }

std::string WeekdayName(int month, int day, int year) {
  // 0 is Saturday in the rule; the locale's names start on Sunday.
  return LocaleDayNames[(WeekdayIndex(month, day, year) + 6) % 7];
}

namespace {

struct TSignRow {
  TSignAttribute Element, Quality, Nature;
  TSignTexts Texts;
};
// The texts are kept word for word, spellings included.
constexpr TSignRow kSigns[13] = {
    {{"Fire", 1}, {"Cardinal", 8}, {"Barren", 5},
     {"I Am", "", "Yang, Masculine, Solar, Positive, Diurnal, Fiery, Cardinal, Barren, Horary Eastern, Vernal, "
                  "Boreal, Commanding, Equinoctial, Feral, Bestial, Animal, Four-footed, Dry, Bitter, Hoarse, Hot"}},
    {{"Earth", 3}, {"Fixed", 9}, {"Semi-Fruitful", 6},
     {"I Have", "", "Yin, Feminine, Lunar, Negative, Nocturnal, Earthy, Fixed, Semi-fruitful, Horary Southern, "
                    "Vernal, Boreal, Commanding, Feral, Bestial, Animal, Four-footed, Dry, Cold"}},
    {{"Air", 0}, {"Mutable", 10}, {"Barren", 5},
     {"I Think", "", "Yang, Masculine, Solar, Positive, Diurnal, Airy, Mutable, Barren, Horary Western, Vernal, "
                     "Boreal, Commanding, Double, Double-Bodied, Dual, Bicorporeal, Human, Moist, Vocal, Sweet, Hot"}},
    {{"Water", 2}, {"Cardinal", 8}, {"Fruitful", 7},
     {"I Feel", "", "Yin, Feminine, Lunar, Negative, Nocturnal, Watery, Cardinal, Fruitful, Horary Northern, "
                    "Summery, Boreal, Commanding, Solstitial, Tropical, Moist, Dumb, Mute, Cold, Psychic, Sensitive"}},
    {{"Fire", 1}, {"Fixed", 9}, {"Barren", 5},
     {"I Will", "I Rule", "Yang, Masculine, Solar, Positive, Diurnal, Fiery, Fixed, Barren, Horary Eastern, "
                          "Summery, Boreal, Commanding, Feral, Bestial, Animal, Four-footed, Dry, Bitter, Hot"}},
    {{"Earth", 3}, {"Mutable", 10}, {"Barren", 5},
     {"I Analyze", "I Serve", "Yin, Feminine, Lunar, Negative, Nocturnal, Earthy, Mutable, Barren, Horary "
                              "Southern, Summery, Boreal, Commanding, Double, Double-Bodied, Dual, Bicorporeal, "
                              "Human, Dry, Vocal, Cold"}},
    {{"Air", 0}, {"Cardinal", 8}, {"Semi-Fruitful", 6},
     {"I Balance", "We Are", "Yang, Masculine, Solar, Positive, Diurnal, Airy, Cardinal, Semi-fruitful, Horary "
                             "Western, Autumnal, Austral, Obeying, Equinoctial, Moist, Vocal, Sweet, Hot"}},
    {{"Water", 2}, {"Fixed", 9}, {"Fruitful", 7},
     {"I Create", "I Desire", "Yin, Feminine, Lunar, Negative, Nocturnal, Watery, Fixed, Fruitful, Horary "
                              "Northern, Autumnal, Austral, Obeying, Moist, Dumb, Mute, Cold"}},
    {{"Fire", 1}, {"Mutable", 10}, {"Barren", 5},
     {"I Seek", "I Perceive", "Yang, Masculine, Solar, Positive, Diurnal, Fiery, Mutable, Barren, Horary "
                              "Eastern, Autumnal, Austral, Obeying, Double, Double-Bodied, Dual, Bicorporeal, "
                              "Feral, Bestial, Animal, Four-footed, Dry, Vocal (first half only), Bitter, Hot"}},
    {{"Earth", 3}, {"Cardinal", 8}, {"Semi-Fruitful", 6},
     {"I Use", "I Build", "Yin, Feminine, Lunar, Negative, Nocturnal, Earthy, Cardinal, Semi-fruitful, Horary "
                          "Southern, Wintery, Austral, Obeying, Solsitial, Tropical, Dry, Cold, Changeable, Hoarse"}},
    {{"Air", 0}, {"Fixed", 9}, {"Barren", 5},
     {"I Know", "", "Yang, Masculine, Solar, Positive, Diurnal, Airy, Fixed, Barren, Horary Western, Wintery, "
                    "Austral, Obeying, Human, Moist, Vocal, Sweet, Warm, Mental, Nervous, Hot"}},
    {{"Water", 2}, {"Mutable", 10}, {"Fruitful", 7},
     {"I Believe", "", "Yin, Feminine, Lunar, Negative, Nocturnal, Watery, Mutable, Fruitful, Horary Northern, "
                       "Wintery, Austral, Obeying, Double, Double-Bodied, Dual, Bicorporeal, Moist, Dumb, Mute, Cold"}},
    {{"", 4}, {"", 4}, {"", 4}, {"", "", ""}},
};
const TSignRow& SignRow(int sign) { return kSigns[(sign >= 1 && sign <= 12 ? sign : 13) - 1]; }

}  // namespace

TSignAttribute SignElement(int sign) { return SignRow(sign).Element; }
TSignAttribute SignQuality(int sign) { return SignRow(sign).Quality; }
TSignAttribute SignNature(int sign) { return SignRow(sign).Nature; }
TSignTexts SignTexts(int sign) { return SignRow(sign).Texts; }

std::string AbbreviateWeekdayPicture(std::string picture) { return kev::ShortenedDatePicture(std::move(picture)); }

}  // namespace orvia
