#include "heartbeat.h"

#include <windows.h>

#include "KevrantText.h"
#include "library/kevrant_api.h"
#include "library/results.h"

THeartbeatState Heartbeat;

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

}  // namespace

void HeartbeatTick(TRecalcHost& host) {
  TClockReading now = host.Clock();
  bool recalc = HeartbeatWantsRecalc(now, Heartbeat, host.PageShown(), FirstLine());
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
  if (host.HeartbeatEnabled()) HeartbeatTick(host);
}

void WMWinIniChange(TRecalcHost& host) {
  if (!host.HeartbeatEnabled()) return;
  RecalcLibraryResults(1, 1, 0);
  host.Repaint();
}

