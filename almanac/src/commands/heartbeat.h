// When the main window recalculates, and how the date commands move the library's day.
#pragma once

#include <cstdint>
#include <string_view>

#include "Kevrant.h"

struct TClockReading {
  int Day = 0, Hour = 0, Minute = 0;
};

struct THeartbeatState {
  int16_t LastHour = 0, LastDay = 0, LastMinute = 0;
  bool TimeChangePending = false;
};

// True when a heartbeat tick at `now` must recalculate: a new day or hour, a new minute on the
// sun page (4) or on the moon page (1) while its first line shows the age to the minute, or a
// system time change since the last tick.
bool HeartbeatWantsRecalc(const TClockReading& now, const THeartbeatState& s, uint8_t currentPage,
                          std::string_view firstAlmanacLine);

// What the date commands need of the main window.
class TRecalcHost {
 public:
  virtual ~TRecalcHost() = default;
  virtual TClockReading Clock() = 0;
  virtual uint8_t CurrentPage() = 0;
  virtual bool HeartbeatEnabled() = 0;
  virtual void SetHeartbeatEnabled(bool on) = 0;
  virtual void SetTodayEnabled(bool on) = 0;
  // The verse pick after a new day (the general one on a heartbeat, the page's own otherwise).
  virtual void PickVerse(bool general) = 0;
  virtual void NewRandomVerseColor() = 0;
  virtual void Repaint() = 0;
  // Shows the date dialog (big = the year calendar) on DialogMonth/Day/Year; true on OK.
  virtual bool RunDateDialog(bool big) = 0;
  // The machine's local date.
  virtual TCurrentDate RealToday() = 0;
};

extern THeartbeatState Heartbeat;
extern int32_t DialogMonth, DialogDay, DialogYear;

void HeartbeatTimerTimer(TRecalcHost& host);
void WMTimeChange(TRecalcHost& host);
void WMWinIniChange(TRecalcHost& host);
void NextDay1Click(TRecalcHost& host);
void PrevDay1Click(TRecalcHost& host);
void Today1Click(TRecalcHost& host);
void JumptoaDate1Click(TRecalcHost& host);
void CalendarforYear1Click(TRecalcHost& host);
