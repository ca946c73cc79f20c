#include "heartbeat.h"

#include "KevrantText.h"

#include <windows.h>

#include "library/kevrant_api.h"
#include "library/results.h"

THeartbeatState Heartbeat;
int32_t DialogMonth, DialogDay, DialogYear;

bool HeartbeatWantsRecalc(const TClockReading& now, const THeartbeatState& s, uint8_t currentPage,
                          std::string_view firstLine) {
  if (now.Day != s.LastDay || now.Hour != s.LastHour) return true;
  if (now.Minute != s.LastMinute) {
    if (currentPage == 4) return true;
    if (currentPage == 1 && firstLine.find("day") != std::string_view::npos &&
        firstLine.find("h.") != std::string_view::npos && firstLine.find("m.") != std::string_view::npos)
      return true;
  }
  return s.TimeChangePending;
}

namespace {

std::string FirstLine() { return kev::ShortString(AlmanacLines.Lines[0].Text); }

void StepDay(TRecalcHost& host, int32_t(KEVAPI* step)()) {
  step();
  host.SetTodayEnabled(true);
  RecalcLibraryResults(0, 0, 0);
  host.SetHeartbeatEnabled(false);
  host.PickVerse(false);
  host.Repaint();
}

bool SameDate(const TCurrentDate& a, const TCurrentDate& b) {
  return a.Month == b.Month && a.Day == b.Day && a.Year == b.Year;
}

}  // namespace

void HeartbeatTimerTimer(TRecalcHost& host) {
  TClockReading now = host.Clock();
  bool recalc = HeartbeatWantsRecalc(now, Heartbeat, host.CurrentPage(), FirstLine());
  Heartbeat.TimeChangePending = false;
  if (!recalc) return;
  Heartbeat.LastMinute = static_cast<int16_t>(now.Minute);
  Heartbeat.LastHour = static_cast<int16_t>(now.Hour);
  Heartbeat.LastDay = static_cast<int16_t>(now.Day);
  RecalcLibraryResults(1, 1, 0);
  host.NewRandomVerseColor();
  host.PickVerse(true);
  host.Repaint();
}

void WMTimeChange(TRecalcHost& host) {
  Heartbeat.TimeChangePending = true;
  if (host.HeartbeatEnabled()) HeartbeatTimerTimer(host);
}

void WMWinIniChange(TRecalcHost& host) {
  if (!host.HeartbeatEnabled()) return;
  RecalcLibraryResults(1, 1, 0);
  host.Repaint();
}

void NextDay1Click(TRecalcHost& host) { StepDay(host, Kevrant->NextDay); }
void PrevDay1Click(TRecalcHost& host) { StepDay(host, Kevrant->PrevDay); }

void Today1Click(TRecalcHost& host) {
  Kevrant->RecalcForToday();
  host.SetTodayEnabled(false);
  RecalcLibraryResults(0, 0, 0);
  host.SetHeartbeatEnabled(true);
  HeartbeatTimerTimer(host);
  host.PickVerse(false);
  host.Repaint();
}

namespace {

// Offers the library's date in the dialog; true when the user chose one (DialogMonth/Day/Year).
bool AskForDate(TRecalcHost& host, bool big) {
  TCurrentDate d{};
  Kevrant->GetCurDate(&d);
  DialogMonth = d.Month;
  DialogDay = d.Day;
  DialogYear = d.Year;
  return host.RunDateDialog(big);
}

void ShowChosenDate(TRecalcHost& host) {
  Kevrant->SetCurDate(DialogMonth, DialogDay, DialogYear);
  RecalcLibraryResults(0, 0, 0);
  host.SetHeartbeatEnabled(false);
  host.PickVerse(false);
  host.SetTodayEnabled(true);
  host.Repaint();
}

}  // namespace

void JumptoaDate1Click(TRecalcHost& host) {
  if (AskForDate(host, false)) ShowChosenDate(host);
}

// A chosen day other than today leaves today as the other date commands do (the heartbeat would
// otherwise bring the library back to today within the hour); today itself is the Today command.
void CalendarforYear1Click(TRecalcHost& host) {
  if (!AskForDate(host, true)) return;
  if (SameDate(host.RealToday(), TCurrentDate{DialogMonth, DialogDay, DialogYear}))
    Today1Click(host);
  else
    ShowChosenDate(host);
}
