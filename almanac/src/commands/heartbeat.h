// When the main window recalculates, and what the heartbeat and the date commands need of it.
#pragma once

#include <cstdint>
#include <optional>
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
  // The code of the page shown (CurrentPage).
  virtual uint8_t PageShown() = 0;
  virtual bool HeartbeatEnabled() = 0;
  virtual void SetHeartbeatEnabled(bool on) = 0;
  virtual void SetTodayEnabled(bool on) = 0;
  // The verse pick after a new day (the general one on a heartbeat, the page's own otherwise).
  virtual void PickVerse(bool general) = 0;
  virtual void NewRandomVerseColor() = 0;
  virtual void Repaint() = 0;
  // Shows the date dialog (big = the year calendar) on the shown date; the chosen date on OK.
  virtual std::optional<TCurrentDate> RunDateDialog(bool big, const TCurrentDate& shown) = 0;
  // The machine's local date.
  virtual TCurrentDate RealToday() = 0;
};

extern THeartbeatState Heartbeat;

// The heartbeat timer's tick (the main window's HeartbeatTimerTimer), also run by the Today
// command and by a time change.
void HeartbeatTick(TRecalcHost& host);
void WMTimeChange(TRecalcHost& host);
void WMWinIniChange(TRecalcHost& host);
