#include "datecommands.h"

#include <optional>

#include "library/kevrant_api.h"
#include "library/results.h"

namespace {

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

// Offers the library's date in the dialog; the date the user chose, if any.
std::optional<TCurrentDate> AskForDate(TRecalcHost& host, bool big) {
  TCurrentDate d{};
  Kevrant->GetCurDate(&d);
  return host.RunDateDialog(big, d);
}

void ShowChosenDate(TRecalcHost& host, const TCurrentDate& date) {
  Kevrant->SetCurDate(date.Month, date.Day, date.Year);
  RecalcLibraryResults(0, 0, 0);
  host.SetHeartbeatEnabled(false);
  host.PickVerse(false);
  host.SetTodayEnabled(true);
  host.Repaint();
}

}  // namespace

void NextDay1Click(TRecalcHost& host) { StepDay(host, Kevrant->NextDay); }
void PrevDay1Click(TRecalcHost& host) { StepDay(host, Kevrant->PrevDay); }

void Today1Click(TRecalcHost& host) {
  Kevrant->RecalcForToday();
  host.SetTodayEnabled(false);
  RecalcLibraryResults(0, 0, 0);
  host.SetHeartbeatEnabled(true);
  HeartbeatTick(host);
  host.PickVerse(false);
  host.Repaint();
}

void JumptoaDate1Click(TRecalcHost& host) {
  if (const auto date = AskForDate(host, false)) ShowChosenDate(host, *date);
}

// A chosen day other than today leaves today as the other date commands do (the heartbeat would
// otherwise bring the library back to today within the hour); today itself is the Today command.
void CalendarforYear1Click(TRecalcHost& host) {
  const auto date = AskForDate(host, true);
  if (!date) return;
  if (SameDate(host.RealToday(), *date))
    Today1Click(host);
  else
    ShowChosenDate(host, *date);
}
