#include "copytext.h"

#include <cmath>

#include "handheld.h"
#include "library/results.h"

namespace orvia {

namespace {

std::string Var(const TVarText& t) {
  size_t n = 0;
  while (n < sizeof t.Text && t.Text[n]) ++n;
  return std::string(t.Text, n);
}

std::string WithoutTrailingStop(std::string s) {
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

void PhaseLines(std::vector<std::string>& out, const TPhaseEventList& list, int32_t count, TPageDates& dates) {
  if (count > 5) count = 5;
  for (int i = 0; i < count; ++i) {
    const TPhaseEvent& e = list.Events[i];
    int hour = 0, minute = 0;
    SplitHours(e.Time, hour, minute);
    out.push_back(kev::ShortString(e.Name) + " falls on " + dates.LongDate(e.Month, e.Day, e.Year) + " at " +
                  dates.ShortTime(hour, minute));
  }
}

}  // namespace

void SplitHours(double hours, int& hour, int& minute) {
  hour = static_cast<int>(std::floor(hours));
  minute = static_cast<int>(std::floor((hours - hour) * 60.0));
  if (minute > 59) minute = 59;
  if (minute < 0) minute = 0;
}

std::vector<std::string> PageTextLines(uint8_t page, TPageDates& dates) {
  std::vector<std::string> out;
  switch (page) {
    case 1: {
      out.push_back("*Veltrane Moon Almanack for " + dates.CurrentLongDate());
      out.push_back("");
      int count = AlmanacLineCount < 0 ? 0 : (AlmanacLineCount > 4 ? 4 : AlmanacLineCount);
      for (int i = 0; i < count; ++i) out.push_back(kev::ShortString(AlmanacLines.Lines[i].Text));
      out.push_back("");
      std::string events;
      for (const TDiurnalEvent& e : MoonEvents.Events)
        if (e.Occurs) events += kev::ShortString(e.Caption) + "  ";
      out.push_back(events);
      out.push_back("");
      break;
    }
    case 2: {
      const TManzil& m = ManzilRecord;
      out.push_back("*Veltrane Lunar Mansion");
      out.push_back("");
      out.push_back(kev::ShortString(m.ArabicName) + "," + " " + kev::ShortString(m.Meaning) + ",");
      out.push_back("");
      out.push_back("also known as");
      out.push_back("");
      out.push_back(kev::ShortString(m.LatinName) + "," + " " + kev::ShortString(m.LatinMeaning) + ".");
      std::string stars = WithoutTrailingStop(kev::ShortString(m.Stars));
      out.push_back((m.ManyStars ? "Marked by the fix'd Stars: " : "Marked by the fix'd Star: ") + stars + ".");
      out.push_back("");
      break;
    }
    case 4:
      out.push_back("*Veltrane Sun Almanack for " + dates.CurrentLongDate());
      out.push_back("");
      out.push_back("Sunrise: " + SunriseText + "    Sunset: " + SunsetText);
      out.push_back("Length of Day: " + DaylightText);
      out.push_back("");
      out.push_back("Dawn: " + DawnText + "    Dusk: " + DuskText);
      out.push_back("Length of Twilight: " + TwilightText);
      out.push_back("");
      out.push_back(SunSignSentence);
      out.push_back(SunConstSentence);
      out.push_back("");
      break;
    case 5:
      out.push_back("*Veltrane; The Seasons, " + kev::ShortString(SeasonsYear).substr(0, 27));
      out.push_back("");
      for (int i = 0; i < 8; ++i) {
        out.push_back(Var(SeasonLines.Lines[i]));
        if (i % 2 == 1) out.push_back("");
      }
      out.push_back("");
      break;
    case 6:
      out.push_back("*Veltrane Moon Phases");
      out.push_back("");
      PhaseLines(out, ThisMonthPhases, ThisMonthPhaseCount, dates);
      out.push_back("");
      PhaseLines(out, NextMonthPhases, NextMonthPhaseCount, dates);
      out.push_back("");
      break;
    case 7:
      out.push_back("*Veltrane's " + Var(CycleLines.Lines[0]));
      out.push_back("");
      for (int i = 1; i <= 15; ++i) {
        out.push_back(Var(CycleLines.Lines[i]));
        if (i <= 2) out.push_back("");
      }
      out.push_back("");
      break;
    default:
      out.push_back("");
  }
  return out;
}

std::string RemoveCopyMarkup(std::string_view line) {
  std::string s(line);
  for (char key : {'|', '{'}) {
    // x + key + c + key: a glyph code between two equal marks, with the character before it.
    for (size_t i = 0; i + 3 < s.size();) {
      if (s[i + 1] == key && s[i + 3] == key)
        s.erase(i, 4);
      else
        ++i;
    }
  }
  std::erase_if(s, [](char c) { return c == '^' || c == '{' || c == '|' || c == '~'; });
  return s;
}

std::string ExpandSlashes(std::string_view line) {
  std::string s(line);
  for (size_t p = s.find('/'); p != std::string::npos; p = s.find('/', p)) {
    int blanks = 39 - static_cast<int>(p);
    if (blanks > 30) blanks = 30;
    if (blanks < 0) blanks = 0;
    s.replace(p, 1, static_cast<size_t>(blanks), ' ');
    p += static_cast<size_t>(blanks);
  }
  return s;
}

std::string CopyText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    std::string s = ExpandSlashes(RemoveCopyMarkup(line));
    if (!s.empty() && s[0] == '*') s.erase(0, 1);
    text += s + "\r\n";
  }
  return text;
}

bool CopyPageToClipboard(uint8_t page, TPageDates& dates) { return PutClipboardText(CopyText(PageTextLines(page, dates))); }

bool Copy1Click(uint8_t page) { return CopyPageToClipboard(page, SystemPageDates()); }

}  // namespace orvia
