#include "voc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calendar.h"
#include "seams.h"
#include "state.h"
#include "textutil.h"
#include "timezone.h"

namespace kev {

namespace {

constexpr double kMinutesToDays = 0.00069444444445;
// A file of blank periods is read no further than this.
constexpr size_t kVocMaxFileLines = 3 + 3 * 10 * KEV_VOC_LINES;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A decimal number with an optional sign; anything else reads as 0.
int32_t NumberOr0(std::string_view s) {
  s = Trim(s);
  bool neg = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.size() > 9) return 0;
  int32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return neg ? -v : v;
}

// Splits off the text before the first separator.
std::string_view TakeField(std::string_view& s, char sep) {
  size_t cut = s.find(sep);
  std::string_view field = s.substr(0, cut);
  s = cut == std::string_view::npos ? std::string_view() : s.substr(cut + 1);
  return field;
}

// Reads lines of at most kVocMaxLineLength characters, without their line ends.
class LineSource {
 public:
  explicit LineSource(std::string_view text) : text_(text) {}
  bool Next(std::string& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view l = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    line.assign(l.substr(0, kVocMaxLineLength));
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

VocFileText ParseVocText(std::string_view text) {
  VocFileText f;
  LineSource src(text);
  std::string line;
  if (src.Next(line)) f.Bias = NumberOr0(line);
  if (src.Next(line)) f.Header1 = line;
  if (src.Next(line)) f.Header2 = line;
  size_t lines = 3;
  int full = 0;
  while (lines < kVocMaxFileLines && full <= kVocMaxPeriods) {
    VocFileText::Period p;
    if (!src.Next(p.Start)) break;
    src.Next(p.End);
    src.Next(line);
    lines += 3;
    if (!p.Start.empty() && !p.End.empty()) ++full;
    f.Periods.push_back(std::move(p));
  }
  return f;
}

std::optional<VocFileText> ReadVocFile(const std::string& path) {
  std::FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return std::nullopt;
  // The longest useful file: every period line at full length.
  const size_t limit = kVocMaxFileLines * (kVocMaxLineLength + 2);
  std::string text;
  char buf[16384];
  size_t n;
  while (text.size() < limit && (n = std::fread(buf, 1, sizeof buf, fp)) > 0) text.append(buf, n);
  std::fclose(fp);
  if (text.size() > limit) text.resize(limit);
  return ParseVocText(text);
}

bool ParseVocMoment(std::string_view line, VocMoment& out) {
  std::string_view s = Trim(line);
  std::string_view date = TakeField(s, ' ');
  s = Trim(s);
  std::string_view time = TakeField(s, ' ');
  std::string marker(Trim(s));
  for (char& c : marker) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  VocMoment m;
  m.Month = NumberOr0(TakeField(date, '/'));
  m.Day = NumberOr0(TakeField(date, '/'));
  m.Year = NumberOr0(date);
  m.Hour = NumberOr0(TakeField(time, ':'));
  m.Minute = NumberOr0(time);
  bool pm = marker == "PM";
  if (pm && m.Hour != 12) m.Hour += 12;
  if (!pm && m.Hour == 12) m.Hour = 0;
  out = m;
  return m.Year >= 1 && m.Year <= 9999 && m.Month >= 1 && m.Month <= 12 && m.Day >= 1 &&
         IsValidDate(m.Month, m.Day, m.Year) && m.Hour >= 0 && m.Hour <= 23 && m.Minute >= 0 &&
         m.Minute <= 59;
}

VocLocalMinute RoundToMinute(double jd) {
  // Whole minutes since the midnight that starts Julian day 0.
  double minutes = std::floor((jd + 0.5) * 1440.0 + 0.5);
  double day = std::floor(minutes / 1440.0);
  int32_t ofDay = static_cast<int32_t>(minutes - day * 1440.0);
  CalDate d = CalendarDate(day - 0.5 + 0.25);
  return VocLocalMinute{d.Month, d.Day, d.Year, ofDay / 60, ofDay % 60};
}

double VocLocalJd(const VocMoment& m, int32_t fileBias, const VocEnv& env) {
  double fileJd = JulianDay(m.Month, m.Day + (m.Hour + m.Minute / 60.0) / 24.0, m.Year);
  int32_t machineBias = env.BiasAt ? env.BiasAt(fileJd + fileBias / 1440.0) : env.BiasNow;
  return fileJd - (machineBias - fileBias) * kMinutesToDays;
}

std::string BiasText(int32_t minutes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%d min.", minutes >= 0 ? "+" : "", static_cast<int>(minutes));
  return buf;
}

std::vector<VocPeriodTimes> VocPeriodTimesOf(const VocFileText& file, const VocEnv& env) {
  std::vector<VocPeriodTimes> times(file.Periods.size());
  for (size_t i = 0; i < file.Periods.size(); ++i) {
    const VocFileText::Period& p = file.Periods[i];
    VocPeriodTimes& t = times[i];
    t.Empty = p.Start.empty() || p.End.empty();
    if (t.Empty) continue;
    VocMoment start, end;
    if (!ParseVocMoment(p.Start, start) || !ParseVocMoment(p.End, end)) {
      t.Bad = true;
      continue;
    }
    t.Start = VocLocalJd(start, file.Bias, env);
    t.End = VocLocalJd(end, file.Bias, env);
  }
  return times;
}

namespace {

// False for a period to skip: an empty line, or a moment that is not a valid date (warned).
bool Usable(const VocFileText::Period& p, const VocPeriodTimes& t, const VocEnv& env, const char* routine) {
  if (t.Empty) return false;
  if (t.Bad) {
    if (env.Warn) env.Warn(routine, "Bad moment in void of course period: " + p.Start + " / " + p.End);
    return false;
  }
  return true;
}

}  // namespace

VoidNowResult VoidNowOver(const VocFileText& file, const std::vector<VocPeriodTimes>& times,
                          const VocEnv& env, int32_t signDegree) {
  VoidNowResult r{0, 1};
  int counted = 0;
  for (size_t i = 0; i < file.Periods.size(); ++i) {
    const VocPeriodTimes& t = times[i];
    if (!t.Empty && ++counted > kVocMaxPeriods) break;
    if (!Usable(file.Periods[i], t, env, "ReadVoidNow")) continue;
    if (t.Start <= env.Now && env.Now < t.End) r.VoidNow = 1;
    if (t.Start > env.Now) r.OutOfDate = 0;
  }
  if (signDegree == 0) r.VoidNow = 0;
  if (signDegree == 29) r.VoidNow = 1;
  return r;
}

VoidNowResult VoidNowFrom(const VocFileText& file, const VocEnv& env, int32_t signDegree) {
  return VoidNowOver(file, VocPeriodTimesOf(file, env), env, signDegree);
}

void BuildVocTableOver(const VocFileText& file, const std::vector<VocPeriodTimes>& times,
                       const VocEnv& env, VocTableState& st) {
  std::memset(&st.Table, 0, sizeof st.Table);
  auto put = [&](int32_t n, const std::string& text) {
    SetShort(st.Table.Lines[n - 1].Text, Cut(text, 60));
  };
  put(1, file.Header1);
  put(2, BiasText(file.Bias));
  put(3, BiasText(env.BiasNow));
  put(4, BiasText(file.Bias - env.BiasNow));
  put(5, file.Header2);

  int32_t n = 6;
  int32_t pastMark = 0, currentMark = 0;
  bool inProgress = false;
  for (size_t i = 0; i < file.Periods.size(); ++i) {
    const VocPeriodTimes& t = times[i];
    if (!Usable(file.Periods[i], t, env, "BuildVOCTable")) continue;
    if (n + 2 > KEV_VOC_LINES) {
      if (env.TooLarge) env.TooLarge();
      break;
    }
    if (env.Now > t.Start && env.Now > t.End) {
      st.FirstRow = n - 9;
      pastMark = n - 4;
    }
    if (t.Start <= env.Now && env.Now <= t.End) {
      currentMark = n - 5;
      inProgress = true;
    }
    std::string from = env.FormatMoment ? env.FormatMoment(RoundToMinute(t.Start)) : std::string();
    std::string to = env.FormatMoment ? env.FormatMoment(RoundToMinute(t.End)) : std::string();
    put(n, "Void from " + from);
    put(n + 1, "to " + to);
    put(n + 2, "");
    n += 3;
    if (n > KEV_VOC_LINES) {
      if (env.TooLarge) env.TooLarge();
      break;
    }
  }
  st.LineCount = n - 1;
  st.CurrentRow = inProgress ? currentMark : pastMark;
  st.VoidNow = inProgress ? 1 : 0;
}

void BuildVocTableFrom(const VocFileText& file, const VocEnv& env, VocTableState& st) {
  BuildVocTableOver(file, VocPeriodTimesOf(file, env), env, st);
}

namespace {

VocTableState g_vocTable;

// The file as last read, reused while its size and last-write time stay the same, and its
// periods' local times, reused while the zone stays the same.
struct VocCache {
  bool Read = false;
  std::string Path;
  VocFileStamp Stamp;
  VocFileText File;
  bool TimesKnown = false;
  uint32_t ZoneGeneration = 0;
  int32_t StandardBias = 0, DaylightAmount = 0;
  std::vector<VocPeriodTimes> Times;
  // The periods VoidNowOver would look at, as spans sorted by start with the latest end among
  // each start and those before it; Bad: one of them has a bad moment (then VoidNowOver runs,
  // for its warnings).
  struct Span {
    double Start, End;
  };
  std::vector<Span> Spans;
  std::vector<double> LatestEnd;
  bool SpansHaveBad = false;
};
VocCache g_voc;

void FillSpans(VocCache& c) {
  c.Spans.clear();
  c.LatestEnd.clear();
  c.SpansHaveBad = false;
  int counted = 0;
  for (size_t i = 0; i < c.File.Periods.size() && i < c.Times.size(); ++i) {
    const VocPeriodTimes& t = c.Times[i];
    if (t.Empty) continue;
    if (++counted > kVocMaxPeriods) break;
    if (t.Bad || std::isnan(t.Start) || std::isnan(t.End)) {
      c.SpansHaveBad = true;
      continue;
    }
    c.Spans.push_back({t.Start, t.End});
  }
  std::sort(c.Spans.begin(), c.Spans.end(), [](const VocCache::Span& a, const VocCache::Span& b) {
    return a.Start < b.Start;
  });
  for (const VocCache::Span& s : c.Spans)
    c.LatestEnd.push_back(c.LatestEnd.empty() ? s.End : std::max(c.LatestEnd.back(), s.End));
}

// VoidNowOver over the spans: void when a span holds the moment, out of date when none starts
// after it.
VoidNowResult VoidNowOverSpans(const VocCache& c, double now, int32_t signDegree) {
  VoidNowResult r{0, 1};
  auto after = std::upper_bound(c.Spans.begin(), c.Spans.end(), now,
                                [](double t, const VocCache::Span& s) { return t < s.Start; });
  size_t started = static_cast<size_t>(after - c.Spans.begin());
  if (started > 0 && now < c.LatestEnd[started - 1]) r.VoidNow = 1;
  if (!c.Spans.empty() && c.Spans.back().Start > now) r.OutOfDate = 0;
  if (signDegree == 0) r.VoidNow = 0;
  if (signDegree == 29) r.VoidNow = 1;
  return r;
}

const std::vector<VocPeriodTimes>& CachedTimes(const VocEnv& env) {
  uint32_t generation = ZoneRulesGeneration();
  if (!g_voc.TimesKnown || g_voc.ZoneGeneration != generation || g_voc.StandardBias != Zone.StandardBias ||
      g_voc.DaylightAmount != Zone.DaylightAmount) {
    g_voc.Times = VocPeriodTimesOf(g_voc.File, env);
    FillSpans(g_voc);
    g_voc.TimesKnown = true;
    g_voc.ZoneGeneration = generation;
    g_voc.StandardBias = Zone.StandardBias;
    g_voc.DaylightAmount = Zone.DaylightAmount;
  }
  return g_voc.Times;
}

}  // namespace

bool RefreshVocFile() {
  std::string path = VocFilePath();
  VocFileStamp stamp = VocStampOf(path);
  if (!stamp.Exists) {
    g_voc = VocCache{};
    return false;
  }
  if (g_voc.Read && g_voc.Path == path && g_voc.Stamp == stamp) return true;
  g_voc = VocCache{};
  std::optional<VocFileText> file = ReadVocFile(path);
  if (!file) return false;
  g_voc.Read = true;
  g_voc.Path = path;
  g_voc.Stamp = stamp;
  g_voc.File = std::move(*file);
  return true;
}

int32_t VoidNowOfDay(int32_t signDegree) {
  EventResults& e = g.R.Events;
  if (!g_voc.Read) {
    e.VoidNow = 0;
    e.TableOutOfDate = 0;
    return 0;
  }
  VocEnv env = MachineVocEnv();
  const std::vector<VocPeriodTimes>& times = CachedTimes(env);
  VoidNowResult r = g_voc.SpansHaveBad ? VoidNowOver(g_voc.File, times, env, signDegree)
                                       : VoidNowOverSpans(g_voc, env.Now, signDegree);
  e.VoidNow = r.VoidNow;
  e.TableOutOfDate = r.OutOfDate;
  return r.OutOfDate;
}

int32_t ReadVoidNow(int32_t signDegree) {
  RefreshVocFile();
  return VoidNowOfDay(signDegree);
}

bool BuildVocTable(TVOCTable& table, int32_t& lineCount, int32_t& firstRow, int32_t& currentRow,
                   uint8_t& voidNow) {
  bool read = RefreshVocFile();
  if (read) {
    VocEnv env = MachineVocEnv();
    BuildVocTableOver(g_voc.File, CachedTimes(env), env, g_vocTable);
  }
  std::memcpy(&table, &g_vocTable.Table, sizeof table);
  lineCount = g_vocTable.LineCount;
  firstRow = g_vocTable.FirstRow;
  currentRow = g_vocTable.CurrentRow;
  voidNow = g_vocTable.VoidNow;
  return read;
}

}  // namespace kev
