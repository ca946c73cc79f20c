// The taskbar program's codes and the front-panel file: four lines for an external display,
// chosen from six source lines.
#pragma once

#include <cstdint>
#include <string>

namespace kev {

struct MoonResults;
struct TaskbarResults;

// "NM", "WXC", "FQ", "WXG", "FM", "WNG", "LQ", "WNC" by phase index; empty outside 0-7.
const char* PhaseCode(int index);

// The four short taskbar texts from the day's moon: whole age in days, constellation index,
// sign index and phase code (GetVeltraneData buffers 1-4). For the daily driver.
void SetTaskbarCodes(TaskbarResults& taskbar, const MoonResults& moon);

struct MoonlightTimes {
  double RiseHour = 0, SetHour = 0;
  bool RiseOccurs = false, SetOccurs = false;
};

// Source line 5: "R: <rise>  S: <set>", set first when the moon rises after it sets; an event that
// does not occur is left out. Cut to 80 characters.
std::string MoonlightLine(const MoonlightTimes& times, const std::string& riseText,
                          const std::string& setText);

// A line centred in 20 characters: trunc((20 - length) / 2) blanks in front, blanks behind, cut to 20.
std::string CenterLine(const std::string& text);

// The whole file: output line 1, then "#" + lines 2-4, CRLF after each. With size 1 or 2 the n-th
// character of lineOrder (blank-filled to 4) picks source line 0-5; anything else an empty line.
std::string FrontPanelText(const std::string (&source)[6], bool centered, int size,
                           const std::string& lineOrder);

// Writes FrontPanelText to a path; no result (the file is written without any check).
void WriteFrontPanelTo(const std::string& path, const std::string& text);

}  // namespace kev
