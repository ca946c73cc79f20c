#include "almanaclines.h"

#include <cstring>

#include "calendar.h"
#include "phases.h"
#include "state.h"
#include "textutil.h"

namespace kev {

namespace {

constexpr size_t kAlmanacCut = 80;  // working copy of an almanac line
constexpr size_t kTaskbarCut = 90;
constexpr size_t kPanelCut = 80;

std::string WithoutFirst(std::string s, char c) {
  size_t at = s.find(c);
  if (at != std::string::npos) s.erase(at, 1);
  return s;
}

std::string WithoutAll(std::string s, const char* chars) {
  std::string out;
  for (char c : s)
    if (!std::strchr(chars, c)) out += c;
  return out;
}

std::string Deg(int32_t d) { return std::to_string(d); }

// A sentence end: the age texts may already end in a period.
std::string WithPeriod(const std::string& text) {
  return !text.empty() && text.back() == '.' ? text : text + ".";
}

}  // namespace

PhaseTexts BuildPhaseTexts(const DayFacts& f) {
  PhaseTexts t;
  std::string p = f.PhaseName;
  const std::string dayWord = f.AgeWhole == 1 ? "day." : "days.";
  if (f.QuarterDay) {
    const std::string p0 = p;
    std::string fullName;
    if (f.PhaseIndex == 4) {
      fullName = f.FullMoonName;
      if (f.Language != kJapanese && f.Language != kGerman)
        p = p + " \x93" + fullName + "\x94";
      else
        p = p + " " + fullName;
      p = Cut(p, 40);
    }
    // No blank before the comma or period when the full-moon name carries the Moon word.
    const std::string m = MoonWord(f.Language, fullName);
    const std::string pm = m.empty() ? p : p + " " + m;
    const std::string& when = f.PhaseTimeText;
    t.Almanac = "~" + pm + ",~ at ~" + when;
    t.Short = WithoutFirst(pm + ",\r\nat " + when, '~');
    t.Panel0 = pm + ".";
    t.Panel1 = WithoutFirst("At " + when, '~');
    t.Long1 = pm + ".";
    t.Long2 = WithoutFirst(p0 + " at " + when, '~');
  } else {
    const std::string m = MoonWord(f.Language);
    const std::string head = "~" + p + " " + m + "~          Age: ~";
    t.Panel0 = p + " Moon.";
    t.Long1 = p + " " + m + ".";
    const std::string w = std::to_string(f.AgeWhole);
    switch (f.MoonageMode) {
      case 1: {
        const std::string q = MoonAgeText(3, f.AgeDays), r = MoonAgeText(4, f.AgeDays);
        t.Almanac = head + q + "~ " + dayWord;
        t.Short = p + " " + m + ".\r\nAge: " + q + " " + dayWord;
        t.Panel1 = "Moon's Age: " + r + " " + dayWord;
        t.Long2 = "Moon's Age: " + q + " " + dayWord;
        break;
      }
      case 2: {
        const std::string s0 = MoonAgeText(0, f.AgeDays), s1 = MoonAgeText(1, f.AgeDays);
        t.Almanac = head + s0 + "~";
        t.Short = p + " " + m + ".\r\nAge: " + s0;
        t.Panel1 = "Moon's Age: " + WithPeriod(s0);
        if (t.Panel1.size() > 19) t.Panel1 = "Moon's Age: " + WithPeriod(s1);
        t.Long2 = "Moon's Age: " + s0;
        break;
      }
      default:
        t.Almanac = head + w + "~ " + dayWord;
        t.Short = p + " " + m + ".\r\nAge: " + w + " " + dayWord;
        t.Panel1 = "Moon's Age: " + w + " " + dayWord;
        t.Long2 = "Moon's Age: " + w + " " + dayWord;
        break;
    }
  }
  t.PhaseName = p;
  t.Almanac = Cut(std::move(t.Almanac), kAlmanacCut);
  t.Short = Cut(std::move(t.Short), kTaskbarCut);
  t.Long1 = Cut(std::move(t.Long1), kTaskbarCut);
  t.Long2 = Cut(std::move(t.Long2), kTaskbarCut);
  t.Panel0 = Cut(std::move(t.Panel0), kPanelCut);
  t.Panel1 = Cut(std::move(t.Panel1), kPanelCut);
  return t;
}

StateTexts BuildStateTexts(const DayFacts& f) {
  StateTexts t;
  std::string line = "Moon ";
  if (!f.DeclinationText.empty())
    line += f.DeclinationText + " {" + std::string(1, f.DeclinationGlyph) + "{, ";
  if (f.VoidNow) line += "Void of Course, ";
  if (f.EventState == 4) line += "in Via Combusta, ";
  if (f.NodeMark == 99 || f.NodeMark == 66) line += f.NodeGlyphText;
  if (line == "Moon ") line = f.NodeGlyphText;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  size_t comma = line.rfind(',');
  if (comma != std::string::npos) line[comma] = '.';
  t.Almanac = Cut(line, kAlmanacCut);
  t.Color = f.VoidNow ? kVoidColor : f.EventState == 4 ? kViaCombustaColor : kStateColor;
  t.Short = Cut(t.Almanac, kTaskbarCut);
  t.Long3 = Cut(f.NodePlainText, kTaskbarCut);
  t.Panel2 = Cut(f.NodePlainText, kPanelCut);
  return t;
}

SignTexts BuildSignTexts(const DayFacts& f) {
  SignTexts t;
  const Classification& s = f.Sign;
  const Classification& c = f.Constellation;
  const std::string sd = Deg(s.Degree), sx = OrdinalSuffix(s.Degree);
  const std::string cd = Deg(c.Degree), cx = OrdinalSuffix(c.Degree);
  const std::string sg(1, s.Glyph), cg(1, c.Glyph);
  if (f.SameName) {
    t.Almanac3 = Joined({"Moon in {", sd, sx, "{ degree of the Sign, and {", cd, cx, "{ degree"});
    t.Almanac4 = Joined({"of the Constellation of |", cg, "| ~", s.Name, ",{ the ~", s.CommonName, ".~"});
  } else {
    t.Almanac3 = Joined({"Moon in {", sd, sx, "{ degree of the Sign |", sg, "| ~", s.Name, ",~ the ~",
                         s.CommonName, ";~"});
    t.Almanac4 = Joined({"also in {", cd, cx, "{ deg. of the Constellation |", cg, "| ~", c.Name, ",~ the ~",
                         c.CommonName, ".~"});
  }
  t.Almanac3 = Cut(std::move(t.Almanac3), kAlmanacCut);
  t.Almanac4 = Cut(std::move(t.Almanac4), kAlmanacCut);
  t.Short3 = Cut(Joined({"Moon's Sign: \r\n", sd, "\xB0 ", s.Name, ", the ", s.CommonName, "."}), kTaskbarCut);
  t.Short4 =
      Cut(Joined({"Moon's Constellation: \r\n", cd, "\xB0 ", c.Name, ", the ", c.CommonName, "."}), kTaskbarCut);
  t.Long4 = Cut(Joined({"Moon in ", c.Name, "."}), kTaskbarCut);
  t.Long5 = Cut(Joined({"Constellation: ", cd, "\xB0 ", c.Name, ", the ", c.CommonName, "."}), kTaskbarCut);
  t.Long6 = Cut(Joined({"Moon in ", s.Name, "."}), kTaskbarCut);
  t.Long7 = Cut(Joined({"Sign: ", sd, "\xB0 ", s.Name, ", the ", s.CommonName, "."}), kTaskbarCut);
  t.Panel3 = Cut(Joined({"Moon's Constellation: ", cd, "\xB0 ", c.Name, "."}), kPanelCut);
  t.Panel4 = Cut(Joined({"Moonsign: ", sd, "\xB0 ", s.Name, "."}), kPanelCut);
  return t;
}

EventTexts BuildEventTexts(const TDiurnalEvents& events) {
  EventTexts t;
  for (int i = 0; i < 3; ++i)
    if (events.Events[i].Occurs) t.Long[i] = WithoutAll(ShortString(events.Events[i].Caption), "^~");
  return t;
}

std::string FinishedPhaseName(const std::string& p) {
  if (!p.empty() && p.back() == '.') return Cut(p, 40);
  return Cut(p + ".", 40);
}

}  // namespace kev
