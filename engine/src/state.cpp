#include "state.h"

#include <windows.h>

#include <cstdio>

#include "calendar.h"
#include "keys.h"
#include "placetext.h"
#include "regini.h"
#include "timetext.h"
#include "timezone.h"
#include "warnlog.h"
#include "yearexport_win.h"

namespace kev {

LibraryState g;

namespace {

constexpr int32_t kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string LocaleInfo(LCTYPE item) {
  char buf[81] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buf, sizeof buf) <= 0) return std::string();
  buf[sizeof buf - 1] = '\0';
  return buf;
}

void RefreshJulianDate() {
  g.JdMonth = g.CurrentDate.Month;
  g.JdDay = g.CurrentDate.Day;
  g.JdYear = g.CurrentDate.Year;
}

uint32_t Rgb(int r, int gr, int b) { return static_cast<uint32_t>(r | (gr << 8) | (b << 16)); }

void SetLineDefaults() {
  struct { int32_t h; uint32_t c; } d[4] = {
      {60, Rgb(255, 216, 0)}, {55, Rgb(0, 0, 0)}, {25, Rgb(0, 192, 0)}, {50, Rgb(0, 192, 0)}};
  for (int i = 0; i < 4; ++i) {
    g.R.Moon.Lines.Lines[i].Height = d[i].h;
    g.R.Moon.Lines.Lines[i].Color = d[i].c;
  }
}

char FirstCharOr(const RegIniReader& ini, const char* ident, char def, char ifEmpty) {
  std::string v;
  if (!ini.ReadStringIfPresent("Fonts", ident, v)) return def;
  return v.empty() ? ifEmpty : v[0];
}

double ReadPlace(const RegIniReader& ini, const char* ident, const char* def, double maxDegrees,
                 std::string& text) {
  text = ini.ReadString("Location", ident, def);
  PlaceParse p = ParsePlaceText(text, maxDegrees);
  if (!p.Ok) {
    const char* why = p.Decimal      ? " is written as a decimal number and reads as 0: "
                      : p.OutOfRange ? " is beyond the largest value and reads as 0: "
                                     : " is not a place text and reads as 0: ";
    WriteWarning("ReadRegistry", std::string(ident) + why + text);
  }
  return p.Degrees;
}

int IndexOf(const std::string& v, std::initializer_list<const char*> names) {
  int i = 0;
  for (const char* n : names) {
    if (v == n) return i;
    ++i;
  }
  return 0;
}

}  // namespace

TCurrentDate SystemToday() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return TCurrentDate{st.wMonth, st.wDay, st.wYear};
}

void SetFebruaryFor(int32_t year) {
  for (int i = 0; i < 12; ++i) g.MonthLength[i] = kMonthLengths[i];
  g.MonthLength[1] = IsLeapYear(year) ? 29 : 28;
}

bool IsValidDate(int32_t month, int32_t day, int32_t year) {
  if (month < 1 || month > 12 || year < kFirstYear || year > kLastYear) return false;
  int32_t len = kMonthLengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day >= 1 && day <= len;
}

void Init() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  g.CurrentDate = TCurrentDate{st.wMonth, st.wDay, st.wYear};
  g.Hour = st.wHour;
  g.Minute = st.wMinute;
  g.Second = st.wSecond;
  g.DecimalHours = st.wHour + st.wMinute / 60.0 + st.wSecond / 3600.0;
  SetFebruaryFor(g.CurrentDate.Year);
  RefreshJulianDate();
  for (int m = 0; m < 12; ++m) {
    g.MonthName[m] = LocaleInfo(LOCALE_SMONTHNAME1 + m).substr(0, 9);
    g.MonthAbbr[m] = LocaleInfo(LOCALE_SABBREVMONTHNAME1 + m).substr(0, 3);
  }
  g.LanguageName = LocaleInfo(LOCALE_SENGLANGUAGE);
  // The locale's and the profile's texts, read once here for every recalculation that follows
  // (the long-date picture at the first date text, for an export).
  ReadLocaleClock();
  ForgetLongDatePicture();
  SetLineDefaults();
}

int LanguageFromSetting(const std::string& text, const std::string& localeLanguage) {
  static const struct { const char* name; int lang; } kNamed[] = {
      {"Nihongo (Japanese)", kJapanese}, {"Deutsch (German)", kGerman},
      {"Fran\xE7" "ais (French)", kFrench}, {"Espa\xF1ol (Spanish)", kSpanish},
      {"Italiano (Italian)", kItalian}, {"Manx (Isle of Man)", kManx}, {"English", kEnglish}};
  for (const auto& n : kNamed)
    if (text == n.name) return n.lang;
  if (text != "Auto") return kEnglish;
  static const struct { const char* name; int lang; } kLocale[] = {
      {"English", kEnglish}, {"French", kFrench}, {"Japanese", kJapanese}, {"German", kGerman},
      {"Spanish", kSpanish}, {"Italian", kItalian}, {"Manx", kManx}};
  for (const auto& n : kLocale)
    if (localeLanguage == n.name) return n.lang;
  return kEnglish;
}

namespace {
void ReadFullMoonTraditionFrom(const RegIniReader& kev) {
  // Only the low byte counts; a tradition beyond the last is the first.
  uint8_t t = static_cast<uint8_t>(kev.ReadInteger("Style", "FullMoonTradition", 0));
  g.S.FullMoonTradition = t > 12 ? 0 : t;
}
}  // namespace

void ReadFullMoonTradition() {
  RegIniReader kev(kev::kKevrantKey);
  ReadFullMoonTraditionFrom(kev);
}

void ReadSettings() {
  Settings& s = g.S;
  RegIniReader kev(kev::kKevrantKey);
  s.Latitude = ReadPlace(kev, "Latitude", kDefaultPlace.Latitude, 90.0, s.LatitudeText);
  s.Longitude = ReadPlace(kev, "Longitude", kDefaultPlace.Longitude, 180.0, s.LongitudeText);
  s.PlaceName = kev.ReadString("Location", "PlaceName", kDefaultPlace.PlaceName).substr(0, 80);
  s.SouthernHemisphere = kev.ReadBool("Location", "SouthernHemisphere", false);
  s.Language = LanguageFromSetting(kev.ReadString("Style", "Language", "Auto"), g.LanguageName);
  s.DebugZone = kev.ReadBool("Time", "DebugZone", false);
  s.MoonageMode = static_cast<uint8_t>(kev.ReadInteger("Style", "MoonageMode", 1));
  ZoneOffsetNow();
  s.CrabTerm = kev.ReadString("Style", "CrabTerm", "Crabba").substr(0, 9);
  if (s.CrabTerm != "Crabba" && s.CrabTerm != "Cancer" && s.CrabTerm != "Moonsign" && s.CrabTerm != "Moonchild")
    s.CrabTerm = "Crabba";
  ReadFullMoonTraditionFrom(kev);
  s.Astrological = kev.ReadString("Style", "PhaseNameFormat", "Astronomical") == "Astrological";
  s.NodeFormat = IndexOf(kev.ReadString("Style", "NodeFormat", "Ascending/Descending"),
                         {"Ascending/Descending", "North/South", "Dragon's Head/Tail",
                          "Caput/Cauda Draconis", "Rahu/Ketu"});
  s.SouthsStyle = IndexOf(kev.ReadString("Style", "SouthsStyle", "Souths"),
                          {"Souths", "Transits", "On Meridian", "In Meridian", "Culminates", "Midheaven"});
  s.LunisticeStyle = kev.ReadInteger("Style", "LunisticeStyle", 0);
  s.UseSystemTimeFormat = kev.ReadBool("Time", "UseSystemTimeFormat", false);

  RegIniReader dev(kev::kDevicesKey);
  s.UseFPD = dev.ReadBool("FPD", "UseFPD", false);
  s.FpdSize = static_cast<uint8_t>(dev.ReadInteger("FPD", "Size", 2));
  s.FpdShowsSign = dev.ReadBool("FPD", "ShowsSign", true);
  s.FpdCentered = dev.ReadBool("FPD", "Centered", false);
  s.FpdLineOrder = dev.ReadString("FPD", "LineOrder", "0124").substr(0, 4);

  RegIniReader fonts(kev::kOrviaKey);
  s.ZodAriesChar = FirstCharOr(fonts, "ZodFontAriesChar", 'A', 'A');
  s.ZodOphChar = FirstCharOr(fonts, "ZodFontOphChar", 'P', 'P');
  s.NodeAscChar = FirstCharOr(fonts, "NodeFontAscChar", 'N', '\x01');
  s.NodeDescChar = FirstCharOr(fonts, "NodeFontDescChar", 'O', '\x01');
}

int32_t StepNextDay() {
  TCurrentDate& d = g.CurrentDate;
  if (++d.Day > g.MonthLength[(d.Month - 1 + 12) % 12]) {
    d.Day = 1;
    if (++d.Month > 12) {
      d.Month = 1;
      ++d.Year;
      SetFebruaryFor(d.Year);
    }
  }
  RefreshJulianDate();
  return d.Year;
}

int32_t StepPrevDay() {
  TCurrentDate& d = g.CurrentDate;
  if (--d.Day <= 0) {
    if (--d.Month <= 0) {
      d.Month = 12;
      --d.Year;
      SetFebruaryFor(d.Year);
    }
    d.Day = g.MonthLength[d.Month - 1];
  }
  RefreshJulianDate();
  return d.Year;
}

int32_t SetToday() {
  g.CurrentDate = SystemToday();
  SetFebruaryFor(g.CurrentDate.Year);
  RefreshJulianDate();
  return g.CurrentDate.Year;
}

int32_t SetDate(int32_t month, int32_t day, int32_t year) {
  if (!IsValidDate(month, day, year)) {
    char msg[96];
    std::snprintf(msg, sizeof msg, "Invalid date %d/%d/%d ignored", static_cast<int>(month),
                  static_cast<int>(day), static_cast<int>(year));
    WriteWarning("SetCurDate", msg);
    return g.CurrentDate.Year;
  }
  g.CurrentDate = TCurrentDate{month, day, year};
  SetFebruaryFor(year);
  RefreshJulianDate();
  return year;
}

}  // namespace kev
