#include "placetext.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace orvia {

const char kLongitudeWarningCaption[] = "Veltrane Longitude Warning";
const char kLongitudeWarningText[] =
    "The longitude you entered MAY POSSIBLY not fall within the Time Zone currently in use by your "
    "system. You may need to adjust your system's Time Zone setting to get correct results.\r\n\r\n"
    "This is an informational message, and is not necessarily an error.";

namespace {

constexpr size_t kMaxRun = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Has(std::string_view t, char c) { return t.find(c) != std::string_view::npos; }

double Limit(bool isLongitude) { return isLongitude ? 180.0 : 90.0; }

std::string ZeroText(bool isLongitude) { return isLongitude ? "0\xB0 0' 0\" W" : "0\xB0 0' 0\" N"; }

std::string PlaceText(const std::string& d, const std::string& m, const std::string& s, char letter) {
  return d + "\xB0 " + m + "' " + s + "\" " + letter;
}

// The next run of digits at or after pos (at most kMaxRun of them kept); empty when there is none.
std::string NextDigitRun(std::string_view t, size_t& pos) {
  while (pos < t.size() && !IsDigit(t[pos])) ++pos;
  std::string run;
  while (pos < t.size() && IsDigit(t[pos])) {
    if (run.size() < kMaxRun) run += t[pos];
    ++pos;
  }
  return run;
}

double RunValue(const std::string& run) {
  double v = 0;
  for (char c : run) v = v * 10 + (c - '0');
  return v;
}

// The longest leading part of t that is a decimal number (blanks first, sign, digits, point,
// digits, exponent); false when there is none. Reads with a point in every locale.
bool ReadLeadingNumber(std::string_view t, double& value) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  double mantissa = 0;
  int scale = 0;
  bool digits = false;
  int kept = 0;
  auto digit = [&](char c, bool fraction) {
    digits = true;
    // Beyond 17 significant digits only the scale matters.
    if (kept < 17) {
      mantissa = mantissa * 10 + (c - '0');
      if (mantissa != 0) ++kept;
      if (fraction) --scale;
    } else if (!fraction) {
      ++scale;
    }
  };
  while (i < t.size() && IsDigit(t[i])) digit(t[i++], false);
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) digit(t[i++], true);
  }
  if (!digits) return false;
  if (i + 1 < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (t[j] == '+' || t[j] == '-') expNegative = t[j++] == '-';
    if (j < t.size() && IsDigit(t[j])) {
      long exp = 0;
      while (j < t.size() && IsDigit(t[j])) {
        if (exp < 100000) exp = exp * 10 + (t[j] - '0');
        ++j;
      }
      scale += static_cast<int>(expNegative ? -exp : exp);
    }
  }
  double v = scale > 400 ? HUGE_VAL : scale < -400 ? 0.0 : mantissa * std::pow(10.0, scale);
  if (mantissa == 0) v = 0;
  value = negative ? -v : v;
  return true;
}

}  // namespace

std::string DecimalToPlaceText(bool isLongitude, std::string_view text) {
  const char first = isLongitude ? 'E' : 'N', second = isLongitude ? 'W' : 'S';
  char letter = 0;
  if (Has(text, first)) letter = first;
  if (Has(text, second)) letter = second;
  double number = 0;
  if (!ReadLeadingNumber(text, number)) number = 0;
  if (!letter) letter = number >= 0 ? (isLongitude ? 'W' : 'N') : (isLongitude ? 'E' : 'S');
  double v = std::fabs(number);
  if (!std::isfinite(v) || v > Limit(isLongitude)) v = Limit(isLongitude);
  const int degrees = static_cast<int>(v);
  const double minutesF = (v - degrees) * 60;
  const int minutes = static_cast<int>(minutesF);
  const int seconds = static_cast<int>((minutesF - minutes) * 60);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d %d %d %c", degrees, minutes, seconds, letter);
  return buf;
}

std::string NormalisePlaceText(bool isLongitude, std::string_view typed) {
  std::string text(typed);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (Has(text, ',')) return ZeroText(isLongitude);
  if (Has(text, '.')) text = DecimalToPlaceText(isLongitude, text);
  size_t pos = 0;
  std::string d = NextDigitRun(text, pos);
  std::string m = NextDigitRun(text, pos);
  std::string s = NextDigitRun(text, pos);
  if (d.empty()) return ZeroText(isLongitude);
  if (m.empty()) m = "0";
  if (s.empty()) s = "0";
  char letter;
  if (isLongitude) {
    letter = Has(text, 'E') ? 'E' : 'W';
    if (Has(text, 'W')) letter = 'W';
  } else {
    letter = Has(text, 'S') ? 'S' : 'N';
  }
  // The library reads a place beyond the pole or the date line as a failure: cap it there.
  if (RunValue(d) + RunValue(m) / 60 + RunValue(s) / 3600 > Limit(isLongitude))
    return PlaceText(isLongitude ? "180" : "90", "0", "0", letter);
  return PlaceText(d, m, s, letter);
}

double ParsePlaceDegrees(std::string& text) {
  auto fail = [&text] {
    text = "ERROR";
    return 0.0;
  };
  if (text.size() <= 4 || Has(text, '.') || Has(text, ',')) return fail();
  size_t pos = 0;
  while (pos < text.size() && !IsDigit(text[pos]) && text[pos] != '+' && text[pos] != '-') ++pos;
  std::string run;
  while (pos < text.size() && (IsDigit(text[pos]) || text[pos] == '+' || text[pos] == '-')) run += text[pos++];
  // The degree run must be a number: one optional sign, then digits.
  size_t start = (!run.empty() && (run[0] == '+' || run[0] == '-')) ? 1 : 0;
  if (start >= run.size()) return fail();
  for (size_t i = start; i < run.size(); ++i)
    if (!IsDigit(run[i])) return fail();
  std::string degrees = run.substr(start);
  std::string minutes = NextDigitRun(text, pos);
  std::string seconds = NextDigitRun(text, pos);
  if (minutes.empty()) return fail();
  if (degrees.size() > kMaxRun) degrees.resize(kMaxRun);
  return RunValue(degrees) + RunValue(minutes) / 60 + RunValue(seconds) / 3600;
}

bool LongitudeFitsZone(const std::string& longitudeText, int standardOffsetMinutes) {
  std::string text = longitudeText;
  const double hours = std::nearbyint(ParsePlaceDegrees(text) / 15);  // halves to even
  const double minutes = hours * 60;
  const double offset = std::abs(standardOffsetMinutes);
  return minutes == offset || minutes == offset - 60;
}

}  // namespace orvia
