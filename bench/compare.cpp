// kevbench compare: every getter's output of this build's library against another build's,
// day after day, byte for byte (the benchmark's guard that a faster library computes the same).
#include "compare.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Kevrant.h"

namespace kevbench {

namespace {

#define KEV_EXPORTS(X)                                                                             \
  X(InitKevrant) X(ReadRegistry) X(MoonMain) X(NextDay) X(SetCurDate) X(GetCurDate) X(GetSunData)   \
  X(GetOrviaData) X(GetEventsAndVOC) X(GetVeltraneData) X(GetMoonlightHoursData) X(GetTimeZoneName) \
  X(GetPlanetaryHour) X(GetVOCTable) X(GetManzil) X(GetMonPhases) X(GetSeasonsData) X(GetCyclesData) \
  X(IsSouthernHemisphere) X(ExportPhasesForYear) X(GetNodeNames) X(GetNodePosition)                 \
  X(MoonsAgeAtMidnight) X(GetMoonsignChangeTime) X(ExtGetFullMoonName) X(GetPlanetData)

struct Lib {
#define KEV_FIELD(n) decltype(&::n) n = nullptr;
  KEV_EXPORTS(KEV_FIELD)
#undef KEV_FIELD
  HMODULE Module = nullptr;
  bool Load(const std::string& path) {
    Module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!Module) return false;
    bool ok = true;
#define KEV_BIND(n) \
  ok = (n = reinterpret_cast<decltype(n)>(reinterpret_cast<void*>(GetProcAddress(Module, #n)))) && ok;
    KEV_EXPORTS(KEV_BIND)
#undef KEV_BIND
    return ok;
  }
};

template <typename T>
void Add(std::string& out, const T& v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Every result of the last MoonMain, as bytes.
std::string Snapshot(const Lib& k, bool withTable) {
  std::string s;
  {
    TCurrentDate d{};
    k.GetCurDate(&d);
    Add(s, d);
  }
  {
    double h[4] = {};
    static TVarText t[8];
    std::memset(t, 0, sizeof t);
    int32_t idx = 0;
    TShortText<11> name{};
    TShortText<1> g1{}, g2{};
    k.GetSunData(&h[0], &h[1], &t[0], &t[1], &h[2], &h[3], &t[2], &t[3], &t[4], &t[5], &t[6], &t[7], &idx,
                 &name, &g1, &g2);
    Add(s, h), Add(s, t), Add(s, idx), Add(s, name), Add(s, g1), Add(s, g2);
  }
  {
    int32_t n[10] = {};
    uint8_t phase = 0;
    TShortText<11> name{};
    TShortText<1> g1{}, g2{};
    TShortText<40> phaseName{};
    static TAlmanacLines lines;
    static TDiurnalEvents events;
    std::memset(&lines, 0, sizeof lines);
    std::memset(&events, 0, sizeof events);
    k.GetOrviaData(&n[0], &n[1], &n[2], &phase, &name, &g1, &g2, &n[3], &n[4], &n[5], &n[6], &n[7], &n[8],
                   &phaseName, &lines, &n[9], &events);
    Add(s, n), Add(s, phase), Add(s, name), Add(s, g1), Add(s, g2), Add(s, phaseName), Add(s, lines),
        Add(s, events);
  }
  {
    int32_t e[3] = {};
    Add(s, k.GetEventsAndVOC(&e[0], &e[1], &e[2]));
    Add(s, e);
  }
  for (KevFlag balloon : {1u, 0u}) {
    static TTaskbarTexts t;
    std::memset(&t, 0, sizeof t);
    k.GetVeltraneData(balloon, t.MoonAge, t.ConstIndex, t.SignIndex, t.PhaseCode, t.Lines[0], t.Lines[1],
                      t.Lines[2], t.Lines[3], t.Lines[4], t.Lines[5], t.Lines[6], t.Lines[7], t.Lines[8],
                      t.Lines[9]);
    Add(s, t);
  }
  {
    double h[2] = {};
    uint8_t o[2] = {};
    k.GetMoonlightHoursData(&h[0], &h[1], &o[0], &o[1]);
    Add(s, h), Add(s, o);
    char zone[266] = {};
    k.GetTimeZoneName(zone);
    Add(s, zone);
  }
  {
    static TVarText t[3];
    std::memset(t, 0, sizeof t);
    int32_t color = 0;
    k.GetPlanetaryHour(&t[0], &t[1], &t[2], &color);
    Add(s, t), Add(s, color);
  }
  if (withTable) {
    static TVOCTable table;
    std::memset(&table, 0, sizeof table);
    int32_t n[3] = {};
    uint8_t v = 0;
    Add(s, k.GetVOCTable(&table, &n[0], &n[1], &n[2], &v));
    Add(s, table), Add(s, n), Add(s, v);
  }
  {
    TManzil m{};
    k.GetManzil(&m);
    Add(s, m);
  }
  {
    static TPhaseEventList a, b;
    std::memset(&a, 0, sizeof a);
    std::memset(&b, 0, sizeof b);
    int32_t n[2] = {};
    TShortText<20> la{}, lb{};
    k.GetMonPhases(&a, &n[0], &la, &b, &n[1], &lb);
    Add(s, a), Add(s, b), Add(s, n), Add(s, la), Add(s, lb);
  }
  {
    TShortText<4> year{};
    int32_t season = 0;
    static TSeasonLines lines;
    std::memset(&lines, 0, sizeof lines);
    k.GetSeasonsData(&year, &season, &lines);
    Add(s, year), Add(s, season), Add(s, lines);
  }
  {
    static TCycleLines lines;
    std::memset(&lines, 0, sizeof lines);
    int32_t color = 0;
    k.GetCyclesData(&lines, &color);
    Add(s, lines), Add(s, color);
  }
  Add(s, k.IsSouthernHemisphere());
  {
    char a[18] = {}, d[18] = {};
    k.GetNodeNames(a, d);
    Add(s, a), Add(s, d);
    int32_t n[2] = {};
    k.GetNodePosition(&n[0], &n[1]);
    Add(s, n);
    TShortText<6> age{};
    k.MoonsAgeAtMidnight(&age);
    Add(s, age);
    int32_t c[6] = {};
    k.GetMoonsignChangeTime(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    Add(s, c);
  }
  for (int32_t m = 1; m <= 12; ++m) {
    TVarText name{};
    k.ExtGetFullMoonName(&name, m, 0);
    Add(s, name);
  }
  {
    static TPlanetLines lines;
    std::memset(&lines, 0, sizeof lines);
    int32_t n = 0;
    k.GetPlanetData(&lines, &n);
    Add(s, lines), Add(s, n);
  }
  return s;
}

std::string FileText(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
  }
  return text;
}

}  // namespace

int Compare(const std::string& dist, const std::string& reference, const std::string& work, int days) {
  Lib a, b;
  if (!a.Load(dist + "Kevrant.dll") || !b.Load(reference + "Kevrant.dll")) {
    std::fprintf(stderr, "compare: cannot load both libraries\n");
    return 2;
  }
  // Both read the clock within the same moment.
  a.InitKevrant();
  b.InitKevrant();
  a.ReadRegistry();
  b.ReadRegistry();
  int differing = 0;
  for (int pass = 0; pass < 2; ++pass) {
    KevFlag withSignChange = pass == 0 ? 1 : 0;
    a.SetCurDate(1, 1, 2024);
    b.SetCurDate(1, 1, 2024);
    for (int i = 0; i < days; ++i) {
      a.MoonMain(withSignChange);
      b.MoonMain(withSignChange);
      bool table = i % 61 == 0;
      if (Snapshot(a, table) != Snapshot(b, table)) {
        if (differing++ < 5) {
          TCurrentDate d{};
          a.GetCurDate(&d);
          std::printf("compare: results differ on %d/%d/%d\n", d.Month, d.Day, d.Year);
        }
      }
      a.NextDay();
      b.NextDay();
    }
  }
  for (int32_t year = 2024; year <= 2026; ++year)
    for (int32_t format = 0; format <= 2; ++format) {
      std::string fa = work + "compare-a.out", fb = work + "compare-b.out";
      a.ExportPhasesForYear(fa.c_str(), format, year, 1);
      b.ExportPhasesForYear(fb.c_str(), format, year, 1);
      if (FileText(fa) != FileText(fb)) {
        ++differing;
        std::printf("compare: export of %d in format %d differs\n", year, format);
      }
      DeleteFileA(fa.c_str());
      DeleteFileA(fb.c_str());
    }
  std::printf("compare: %d days twice and 9 exports, %d differing\n", days, differing);
  return differing ? 1 : 0;
}

}  // namespace kevbench
