#include "phases.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "angles.h"
#include "calendar.h"
#include "moonpos.h"
#include "state.h"
#include "textutil.h"
#include "timetext.h"
#include "timezone.h"
#include "warnlog.h"

namespace kev {

namespace {

// The lunation nearest to a Julian day, from the series' mean new moon. (The year count times
// 12.3685 lunations per year holds only near 1900: that rate is the Julian year's, and against the
// calendar's shorter year it gains a lunation every 4,300 years.)
int32_t LunationNear(double jd) {
  return static_cast<int32_t>(std::nearbyint((jd - 2415020.75933) / 29.53058868));
}

const char* const kPhaseNames[7][8] = {
    {"New", "Waxing, Crescent", "First Quarter", "Waxing, Gibbous", "Full", "Waning, Gibbous",
     "Last Quarter", "Waning, Crescent"},
    {"Nouvelle", "Croissance, Croissante", "Premier quartier", "Croissance, Vo\xFBt\xE9", "Pleine",
     "D\xE9" "croissance, Vo\xFBt\xE9", "Dernier quartier", "D\xE9" "croissance, Croissante"},
    {"Shin", "Eiki, Engetsu", "Jougen no", "Eiki, Gibbous", "Mangetsu", "Eiki, Gibbous", "Kagen no",
     "Eiki, Engetsu"},
    {"Neumond", "Zunehmend, Mondsichel", "Viertelmond", "Zunehmender, Vorspringend", "Vollmond",
     "Abnehmender, Vorspringend", "Dreiviertelmond", "Abnehmend, Mondsichel"},
    {"Nueva", "Encerar, Creciente", "Primer Cuarto", "Encerar, Jorobado", "Llena",
     "Disminuir, Jorobado", "Cuarto Menguante", "Disminuir, Creciente"},
    {"Nuovo", "Incerare, Crecente", "Primo Quarto", "Incerare, Gobba", "Piena", "Diminuire, Gobba",
     "Ultimo Quarto", "Diminuire, Crecente"},
    {"Noa", "Vishee, Eairkagh", "Kerroo", "Vishee, Crottagh", "Mullagh", "Baarnaghey, Crottagh",
     "Kerroo s'Jerree ny H", "Baarnaghey, Eairkagh"}};

const char* const kMoonWords[7] = {"Moon", "Lune", "Tsuki", "Mond", "Luna", "Luna", "Eayst"};

const char* const kFullMoon[13][12] = {
    {"Wolf", "Snow", "Worm", "Pink", "Flower", "Strawberry", "Buck", "Sturgeon", "Harvest", "Hunter's", "Beaver", "Cold"},
    {"Old", "Hunger", "Crow", "Sprouting Grass", "Corn Planting", "Rose", "Thunder", "Red", "Fruit", "Hunter's", "Frosty", "Long Nights"},
    {"Winter", "Trapper's", "Crust", "Fish", "Milk", "Honey", "Summer", "Green Corn", "Dying Grass", "Hunter's", "Beaver", "Cold"},
    {"Yule", "Trapper's", "Crow", "Planter's", "Flower", "Hot", "Summer", "Woodcutter's", "Harvest", "Hunter's", "Frosty", "Cold"},
    {"Yule", "Snow", "Sap", "Egg", "Milk", "Hot", "Hay", "Dog Days", "Fruit", "Hunter's", "Frosty", "Cold"},
    {"Winter", "Snow", "Sap", "Pink", "Flower", "Rose", "Summer", "Dog Days", "Harvest", "Hunter's", "Frosty", "Yule"},
    {"Wolf", "Storm", "Chaste", "Seed", "Hare", "Dyad", "Mead", "Wyrt", "Barley", "Blood", "Snow", "Oak"},
    {"Wolf", "Storm", "Chaste", "Seed", "Hare", "Dyad", "Mead", "Corn", "Harvest", "Wine", "Snow", "Oak"},
    {"Man", "Winter", "Wind Strong", "Ashes", "Corn Planting", "Corn Tassel Appear", "Sun House", "Autumn", "Leaf Yellow", "Corn Ripe", "Corn Harvest", "Night"},
    {"Ice", "Coyote Frighten", "Lizard", "Leaf Split", "Leaf Tender", "Leaf Dark", "Ripe", "Wheat Cut", "All Ripe", "Leaf Fall", "All Gathered", "Ashes Fire"},
    {"Ice", "Snow", "Death", "Awakening", "Grass", "Planting", "Rose", "Lightning", "Harvest", "Hunter's", "Tree", "Long Night"},
    {"Moon after Yule", "Wolf", "Lenten", "Egg", "Milk", "Flower", "Hay", "Grain", "Fruit", "Harvest", "Hunter's", "Moon before Yule"},
    {"Winter", "Wolf", "Raven", "Meadow", "Flower", "Rose", "Antler/Horn", "Piscary", "Harvest", "Hunter's", "Larder", "Long Night"}};

int Lang(int language) { return language >= 0 && language <= 6 ? language : 0; }

// The second full moon of a list is the one with a full moon before it.
bool IsSecondFull(const TPhaseEventList& list, int32_t count, int i) {
  if (list.Events[i].Phase != 2) return false;
  int fulls = 0;
  for (int j = 0; j <= i && j < count; ++j)
    if (list.Events[j].Phase == 2) ++fulls;
  return fulls >= 2;
}

std::string Label(int32_t month, int32_t year) {
  std::string abbr = (month >= 1 && month <= 12) ? g.MonthAbbr[month - 1] : std::string();
  return (abbr + " " + std::to_string(year)).substr(0, 20);
}

}  // namespace

double PhaseEventJdUt(int32_t k, int kind) {
  double kk = k + 0.25 * kind;
  double T = kk / 1236.85, T2 = T * T, T3 = T2 * T;
  double jd = 2415020.75933 + 29.53058868 * kk + 0.0001178 * T2 - 0.000000155 * T3 +
              0.00033 * SinD(166.56 + 132.87 * T - 0.009173 * T2);
  double M = Norm360(359.2242 + 29.10535608 * kk - 0.0000333 * T2 - 0.00000347 * T3);
  double Mp = Norm360(306.0253 + 385.816918 * kk + 0.0107306 * T2 + 0.00001236 * T3);
  double F = Norm360(21.2964 + 390.67050646 * kk - 0.0016528 * T2 - 0.00000239 * T3);
  double c;
  if (kind == 0 || kind == 2) {
    c = (0.1734 - 0.000393 * T) * SinD(M) + 0.0021 * SinD(2 * M) - 0.4068 * SinD(Mp) + 0.0161 * SinD(2 * Mp) -
        0.0004 * SinD(3 * Mp) + 0.0104 * SinD(2 * F) - 0.0051 * SinD(M + Mp) - 0.0074 * SinD(M - Mp) +
        0.0004 * SinD(2 * F + M) - 0.0004 * SinD(2 * F - M) - 0.0006 * SinD(2 * F + Mp) +
        0.0010 * SinD(2 * F - Mp) + 0.0005 * SinD(M + 2 * Mp);
  } else {
    c = (0.1721 - 0.0004 * T) * SinD(M) + 0.0021 * SinD(2 * M) - 0.6280 * SinD(Mp) + 0.0089 * SinD(2 * Mp) -
        0.0004 * SinD(3 * Mp) + 0.0079 * SinD(2 * F) - 0.0119 * SinD(M + Mp) - 0.0047 * SinD(M - Mp) +
        0.0003 * SinD(2 * F + M) - 0.0004 * SinD(2 * F - M) - 0.0006 * SinD(2 * F + Mp) +
        0.0021 * SinD(2 * F - Mp) + 0.0003 * SinD(M + 2 * Mp) + 0.0004 * SinD(M - 2 * Mp) -
        0.0003 * SinD(2 * M + Mp);
    if (kind == 1) c += 0.0028 - 0.0004 * CosD(M) + 0.0003 * CosD(Mp);
    else c += -0.0028 + 0.0004 * CosD(M) - 0.0003 * CosD(Mp);
  }
  return jd + c;
}

PhaseEventTime PhaseEventLocal(int32_t k, int kind, double zoneOffsetHours) {
  return LocalEventFromUt<PhaseEventTime>(PhaseEventJdUt(k, kind), zoneOffsetHours);
}

namespace {

[[gnu::noinline]] int32_t ComputeMonthPhaseList(int32_t month, int32_t year, TPhaseEventList& list,
                                                bool* daylight) {
  std::memset(&list, 0, sizeof list);
  int32_t k0 = LunationNear(JulianDay(month, 1.0, year));
  int32_t count = 0;
  for (int32_t k = k0 - 1; k <= k0 + 1; ++k) {
    for (int kind = 0; kind < 4; ++kind) {
      PhaseEventTime e = PhaseEventLocal(k, kind, Zone.OffsetHours);
      if (e.Month != month || count >= 5) continue;
      if (daylight) daylight[count] = e.Daylight;
      TPhaseEvent& ev = list.Events[count++];
      ev.Phase = static_cast<uint8_t>(kind);
      ev.Month = e.Month;
      ev.Day = e.Day;
      ev.Year = e.Year;
      ev.Time = e.Hours;
    }
  }
  return count;
}

// The lists of the months asked for lately, each kept with the zone it was computed in: a day
// asks for its own month and the next, and the next day asks for the same two.
struct MonthListMemo {
  struct Entry {
    bool Used = false;
    int32_t Month = 0, Year = 0;
    double OffsetHours = 0;
    int32_t DaylightAmount = 0;
    uint32_t ZoneGeneration = 0;
    TPhaseEventList List{};
    bool Daylight[5] = {};
    int32_t Count = 0;
  };
  static constexpr int kEntries = 4;
  Entry Entries[kEntries];
  int Next = 0;

  const Entry& Of(int32_t month, int32_t year) {
    uint32_t generation = ZoneRulesGeneration();
    for (const Entry& e : Entries)
      if (e.Used && e.Month == month && e.Year == year && e.OffsetHours == Zone.OffsetHours &&
          e.DaylightAmount == Zone.DaylightAmount && e.ZoneGeneration == generation)
        return e;
    Entry& e = Entries[Next];
    Next = (Next + 1) % kEntries;
    e.Used = true;
    e.Month = month;
    e.Year = year;
    e.OffsetHours = Zone.OffsetHours;
    e.DaylightAmount = Zone.DaylightAmount;
    e.ZoneGeneration = generation;
    e.Count = ComputeMonthPhaseList(month, year, e.List, e.Daylight);
    return e;
  }
};
MonthListMemo g_monthLists;

}  // namespace

int32_t MonthPhaseList(int32_t month, int32_t year, TPhaseEventList& list, bool* daylight) {
  const MonthListMemo::Entry& e = g_monthLists.Of(month, year);
  list = e.List;
  if (daylight)
    for (int32_t i = 0; i < e.Count; ++i) daylight[i] = e.Daylight[i];
  g.R.Phases.Working = list;
  g.R.Phases.WorkingCount = e.Count;
  return e.Count;
}

int DayPhaseIndex(double a, double b, double c, bool astrological, bool* quarterDay) {
  if (quarterDay) *quarterDay = true;
  if (a <= 90 && 90 <= b) return 2;
  if (a <= 180 && 180 <= b) return 4;
  if (a <= 270 && 270 <= b) return 6;
  if (270 <= a && a <= 360 && 0 <= b && b <= 90) return 0;
  if (quarterDay) *quarterDay = false;
  if (!astrological) {
    if (a > 0 && b < 90) return 1;
    if (a > 90 && b < 180) return 3;
    if (a > 180 && b < 270) return 5;
    if (a > 270 && b < 360) return 7;
  }
  // The band of the current elongation (astrological naming; and the fallback).
  double e = Norm360(c);
  int band = static_cast<int>(std::floor(e / 90.0));
  if (band > 3) band = 3;
  return 2 * band + 1;
}

std::string AstrologicalName(int index, double c, bool quarterDay) {
  if (quarterDay) {
    switch (index) {
      case 0: return "New";
      case 2: return "First Quarter";
      case 4: return "Full";
      default: return "Last Quarter";
    }
  }
  static const char* const kBands[8] = {"Waxing, New", "Waxing, Crescent", "Waxing, First Quarter",
                                        "Waxing, Gibbous", "Waning, Full", "Waning, Disseminating",
                                        "Waning, Last Quarter", "Waning, Balsamic"};
  int band = static_cast<int>(std::floor(Norm360(c) / 45.0));
  if (band > 7) band = 7;
  return kBands[band];
}

DayPhaseResult DayPhase() {
  DayPhaseResult r;
  int32_t month = g.CurrentDate.Month, day = g.CurrentDate.Day, year = g.CurrentDate.Year;
  double a = Elongation(MoonPositionAt(0.0));
  // 0 h tomorrow, computed for the next calendar day.
  CalDate next = CalendarDate(JulianDay(month, day + 1.0, year));
  double b = Elongation(MoonPositionAtLocal(next.Month, next.Day, next.Year, 0.0, Zone.OffsetHours,
                                            DaylightHoursNow()));
  double c = Elongation(MoonPositionAt(g.DecimalHours));
  bool quarter = false;
  r.Index = DayPhaseIndex(a, b, c, g.S.Astrological, &quarter);
  r.QuarterDay = quarter;
  r.Name = g.S.Astrological ? AstrologicalName(r.Index, c, quarter) : PhaseName(r.Index);
  r.Waxing = r.Index >= 1 && r.Index <= 4;

  TPhaseEventList list;
  if (quarter) {
    int32_t n = MonthPhaseList(month, year, list);
    int found = -1;
    for (int i = 0; i < n; ++i)
      if (list.Events[i].Day == day) found = i;
    if (found >= 0) {
      r.EventTime = list.Events[found].Time;
      r.SecondFullMoon = IsSecondFull(list, n, found);
    } else {
      char msg[128];
      std::snprintf(msg, sizeof msg, "Can't calculate an exact phase time for M:%d D:%d Y:%d - using approximation",
                    static_cast<int>(month), static_cast<int>(day), static_cast<int>(year));
      WriteWarning("MoonMain", msg);
      r.Approximated = true;
      // The event of the detected kind nearest to the day, from this and the neighbouring months.
      int kind = r.Index / 2;
      double today = JulianDay(month, day + 0.5, year), best = 1e9;
      for (int dm = -1; dm <= 1; ++dm) {
        int32_t m = month + dm, y = year;
        if (m < 1) { m = 12; --y; }
        if (m > 12) { m = 1; ++y; }
        TPhaseEventList l;
        int32_t cnt = MonthPhaseList(m, y, l);
        for (int i = 0; i < cnt; ++i) {
          if (l.Events[i].Phase != kind) continue;
          double d = std::fabs(JulianDay(l.Events[i].Month, l.Events[i].Day + l.Events[i].Time / 24.0, l.Events[i].Year) - today);
          if (d < best) {
            best = d;
            r.SecondFullMoon = IsSecondFull(l, cnt, i);
          }
        }
      }
      r.EventTime = 23.9999999;
    }
    r.EventTimeText = PhaseTimeText(r.EventTime);
  }

  MoonResults& m = g.R.Moon;
  m.PhaseIndex = static_cast<uint8_t>(r.Index);
  m.PhaseName = r.Name.substr(0, 40);
  m.Waxing = r.Waxing;
  m.PhaseTime = r.EventTime;
  m.PhaseTimeText = r.EventTimeText;
  m.SecondFullMoon = r.SecondFullMoon;

  PhaseListResults& p = g.R.Phases;
  TPhaseEventList thisList, nextList;
  int32_t thisCount = MonthPhaseList(month, year, thisList);
  int32_t nm = month == 12 ? 1 : month + 1, ny = month == 12 ? year + 1 : year;
  int32_t nextCount = MonthPhaseList(nm, ny, nextList);
  p.ThisMonth = thisList;
  p.ThisCount = thisCount;
  p.ThisLabel = Label(month, year);
  p.NextMonth = nextList;
  p.NextCount = nextCount;
  p.NextLabel = Label(nm, ny);
  return r;
}

namespace {

// The new moons asked for lately, by lunation. The series comes back in the floating-point
// register's full width, wider than a double, so each is kept as a long double: a kept value
// is the very value the series returned.
struct NewMoonMemo {
  static constexpr int kSlots = 8;
  struct Slot {
    bool Used = false;
    int32_t K = 0;
    long double Jd = 0;
  };
  Slot Slots[kSlots];
  int Next = 0;
};
NewMoonMemo g_newMoons;

[[gnu::noinline]] long double NewMoonJdUt(int32_t k) {
  for (const NewMoonMemo::Slot& s : g_newMoons.Slots)
    if (s.Used && s.K == k) return s.Jd;
  NewMoonMemo::Slot& s = g_newMoons.Slots[g_newMoons.Next];
  g_newMoons.Next = (g_newMoons.Next + 1) % NewMoonMemo::kSlots;
  s.Jd = PhaseEventJdUt(k, 0);
  s.K = k;
  s.Used = true;
  return s.Jd;
}

}  // namespace

double MoonAgeWith(int32_t month, int32_t day, int32_t year, double hours, double zoneOffsetHours,
                   double daylightHours) {
  double shift = zoneOffsetHours / 24.0 + daylightHours / 24.0;
  double moment = JulianDay(month, day + hours / 24.0, year);
  // The last new moon at or before the moment.
  int32_t k = LunationNear(moment - shift);
  while (NewMoonJdUt(k) + shift > moment) --k;
  while (NewMoonJdUt(k + 1) + shift <= moment) ++k;
  return moment - (NewMoonJdUt(k) + shift);
}

double MoonAge(bool now) {
  return MoonAgeWith(g.CurrentDate.Month, g.CurrentDate.Day, g.CurrentDate.Year,
                     now ? g.DecimalHours : 0.0, Zone.OffsetHours, DaylightHoursNow());
}

std::string MoonAgeText(int style, double days) {
  if (!(days >= 0)) days = 0;
  if (style == 3 || style == 4) {
    long whole = static_cast<long>(std::floor(days));
    double f = days - whole;
    std::string text = std::to_string(whole);
    const char* q[2][3] = {{" \xBC", " \xBD", " \xBE"}, {" 1/4", " 1/2", " 3/4"}};
    int form = style == 3 ? 0 : 1;
    if (f >= 0.75) text += q[form][2];
    else if (f >= 0.5) text += q[form][1];
    else if (f >= 0.25) text += q[form][0];
    return text;
  }
  long total = static_cast<long>(std::floor(days * 1440.0 + 0.5));  // minutes rounded
  long d = total / 1440, h = (total / 60) % 24, mi = total % 60;
  char buf[64];
  switch (style) {
    case 0:
      std::snprintf(buf, sizeof buf, "%ld%s%ldh. %ldm.", d, d == 1 ? " day " : " days ", h, mi);
      break;
    case 1:
      std::snprintf(buf, sizeof buf, "%ldd. %ldh. %ldm.", d, h, mi);
      break;
    default:
      std::snprintf(buf, sizeof buf, "%.2ld%.2ld%.2ld", d, h, mi);
      break;
  }
  return buf;
}

std::string PhaseName(int index, int language) {
  if (index < 0 || index > 7) return std::string();
  return kPhaseNames[Lang(language)][index];
}

std::string PhaseName(int index) { return PhaseName(index, g.S.Language); }

std::string MoonWord(int language, const std::string& text) {
  if (text.find("Moon") != std::string::npos) return std::string();
  return kMoonWords[Lang(language)];
}

std::string FullMoonName(int32_t month, int tradition, bool secondFull) {
  if (month < 1 || month > 12) return std::string();
  if (secondFull) return "Blue";
  int t = tradition >= 0 && tradition <= 12 ? tradition : 0;
  return kFullMoon[t][month - 1];
}

std::string EventName(int kind, int32_t month, bool secondFull, int language, int tradition) {
  std::string name = PhaseName(2 * kind, language);
  if (kind == 2) name += std::string(" \x93") + FullMoonName(month, tradition, secondFull) + "\x94";
  if ((kind == 0 || kind == 2) && language != kJapanese && language != kGerman) {
    std::string w = MoonWord(language, name);
    if (!w.empty()) name += " " + w;
  }
  return name.substr(0, 40);
}

// Names for GetMonPhases (seams.h).
void NameEvents(TPhaseEventList& list, int32_t count) {
  if (count < 0) count = 0;
  if (count > 5) count = 5;
  for (int i = 0; i < count; ++i) {
    TPhaseEvent& e = list.Events[i];
    SetShort(e.Name, EventName(e.Phase, e.Month, IsSecondFull(list, count, i), g.S.Language,
                               g.S.FullMoonTradition));
  }
}

}  // namespace kev
