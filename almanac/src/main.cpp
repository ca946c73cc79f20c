// Orvia: a plain window that makes one recalculation through the library and shows a few results.
#include <windows.h>

#include <cstdio>
#include <string>

#include "Kevrant.h"

namespace {

struct Results {
  int32_t Age = 0, ConstIndex = 0, SignIndex = 0;
  uint8_t PhaseIndex = 0;
  TShortText<11> SignName{};
  TShortText<1> ConstGlyph{}, SignGlyph{};
  int32_t ConstDegree = 0, ConstPercent = 0, ConstWidth = 0, SignDegree = 0, SignPercent = 0, SignWidth = 0;
  TShortText<40> PhaseName{};
  TAlmanacLines Lines{};
  int32_t LineCount = 0;
  TDiurnalEvents Events{};
  double Sunrise = 0, Sunset = 0, Dawn = 0, Dusk = 0;
  TVarText SunriseText{}, SunsetText{}, DawnText{}, DuskText{}, DayLength{}, TwilightLength{},
      SunSign{}, SunConst{};
  int32_t SunSignIndex = 0;
  TShortText<11> SunSignName{};
  TShortText<1> SunConstGlyph{}, SunSignGlyph{};
  double Moonrise = 0, Moonset = 0;
  uint8_t MoonriseOccurs = 0, MoonsetOccurs = 0;
  TVarText Planetary[3]{};
  int32_t PlanetaryColor = 0;
  int32_t EventState = 0, VoidNow = 0, VocOutOfDate = 0;
  TManzil Manzil{};
  TPhaseEventList ThisMonth{}, NextMonth{};
  int32_t ThisCount = 0, NextCount = 0;
  TShortText<20> ThisLabel{}, NextLabel{};
  TShortText<4> SeasonYear{};
  int32_t Season = 0;
  TSeasonLines Seasons{};
  TCycleLines Cycles{};
  int32_t CyclesColor = 0;
  bool Southern = false;
  int32_t NodeDegree = 0, NodeSign = 0;
  TShortText<6> AgeAtMidnight{};
  int32_t SignChange[6] = {};
};

Results R;

void Recalculate(bool init, bool reread, bool withSignChange) {
  if (init) InitKevrant();
  if (reread) ReadRegistry();
  MoonMain(withSignChange ? 1 : 0);
  GetOrviaData(&R.Age, &R.ConstIndex, &R.SignIndex, &R.PhaseIndex, &R.SignName, &R.ConstGlyph,
               &R.SignGlyph, &R.ConstDegree, &R.ConstPercent, &R.ConstWidth, &R.SignDegree,
               &R.SignPercent, &R.SignWidth, &R.PhaseName, &R.Lines, &R.LineCount, &R.Events);
  GetSunData(&R.Sunrise, &R.Sunset, &R.SunriseText, &R.SunsetText, &R.Dawn, &R.Dusk, &R.DawnText,
             &R.DuskText, &R.DayLength, &R.TwilightLength, &R.SunSign, &R.SunConst, &R.SunSignIndex,
             &R.SunSignName, &R.SunConstGlyph, &R.SunSignGlyph);
  GetMoonlightHoursData(&R.Moonrise, &R.Moonset, &R.MoonriseOccurs, &R.MoonsetOccurs);
  GetPlanetaryHour(&R.Planetary[0], &R.Planetary[1], &R.Planetary[2], &R.PlanetaryColor);
  GetEventsAndVOC(&R.EventState, &R.VoidNow, &R.VocOutOfDate);
  GetManzil(&R.Manzil);
  GetMonPhases(&R.ThisMonth, &R.ThisCount, &R.ThisLabel, &R.NextMonth, &R.NextCount, &R.NextLabel);
  GetSeasonsData(&R.SeasonYear, &R.Season, &R.Seasons);
  GetCyclesData(&R.Cycles, &R.CyclesColor);
  R.Southern = IsSouthernHemisphere() & 0xFF;
  GetNodePosition(&R.NodeDegree, &R.NodeSign);
  MoonsAgeAtMidnight(&R.AgeAtMidnight);
  if (withSignChange)
    GetMoonsignChangeTime(&R.SignChange[0], &R.SignChange[1], &R.SignChange[2], &R.SignChange[3],
                          &R.SignChange[4], &R.SignChange[5]);
}

// The library's other entry points, bound now for the commands that use them.
struct {
  decltype(&NextDay) Next = NextDay;
  decltype(&PrevDay) Prev = PrevDay;
  decltype(&RecalcForToday) Today = RecalcForToday;
  decltype(&GetCurDate) CurDate = GetCurDate;
  decltype(&SetCurDate) SetDate = SetCurDate;
  decltype(&GetTimeZoneName) ZoneName = GetTimeZoneName;
  decltype(&GetVOCTable) VocTable = GetVOCTable;
  decltype(&IsShellInSingleClickMode) SingleClick = IsShellInSingleClickMode;
  decltype(&ExportPhasesForYear) Export = ExportPhasesForYear;
  decltype(&GetNodeNames) NodeNames = GetNodeNames;
  decltype(&ExtGetFullMoonName) FullMoonName = ExtGetFullMoonName;
  decltype(&GetPlanetData) Planets = GetPlanetData;
} const volatile Commands;

std::string Describe() {
  TCurrentDate d{};
  Commands.CurDate(&d);
  char zone[266] = {};
  Commands.ZoneName(zone);
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "%d/%d/%d\r\nTime zone: %s\r\nMoon age: %d days, sign %d, constellation %d, phase %d\r\n"
                "Almanac lines: %d\r\n\r\nArrow keys step the day, Home returns to today.",
                d.Month, d.Day, d.Year, zone, R.Age, R.SignIndex, R.ConstIndex, R.PhaseIndex,
                R.LineCount);
  return buf;
}

LRESULT CALLBACK WndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      RECT r;
      GetClientRect(w, &r);
      InflateRect(&r, -12, -12);
      std::string text = Describe();
      SetBkMode(dc, TRANSPARENT);
      DrawTextA(dc, text.c_str(), -1, &r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
      EndPaint(w, &ps);
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == VK_RIGHT) Commands.Next();
      else if (wp == VK_LEFT) Commands.Prev();
      else if (wp == VK_HOME) Commands.Today();
      else break;
      Recalculate(false, false, false);
      InvalidateRect(w, nullptr, TRUE);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR, int show) {
  Recalculate(true, true, true);
  WNDCLASSA wc{};
  wc.lpfnWndProc = WndProc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "TOrviaForm";
  RegisterClassA(&wc);
  HWND w = CreateWindowA("TOrviaForm", "Orvia", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                         640, 480, nullptr, nullptr, inst, nullptr);
  if (!w) return 1;
  ShowWindow(w, show);
  UpdateWindow(w);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  return static_cast<int>(m.wParam);
}
