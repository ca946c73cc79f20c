// The text side of the taskbar program: icon numbers, text slots, balloons, log entries and
// command lines. No window code.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace veltrane {

inline constexpr int kSlotCount = 11;     // slots 0..10, slot 0 stays empty
inline constexpr size_t kSlotChars = 90;  // a slot buffer is 91 bytes
inline constexpr size_t kTipChars = 127;
inline constexpr size_t kBalloonTitleChars = 63;
inline constexpr size_t kBalloonTextChars = 255;

using TextSlots = std::array<std::string, kSlotCount>;

// The phase picture of the day, as a text number (Moon age or a fixed picture for the quarters).
std::string PhaseIconNumber(const std::string& ageText, const std::string& phaseCode);
std::string FlipIconNumberForSouth(const std::string& number);
// Index of the phase picture in the theme: the number when it is 0..30, else 0.
int PhaseIconIndex(const std::string& number);
// Index of the second icon's picture in the theme.
int SecondIconIndex(bool showsSign, bool voidNow, int signIndex, int constellationIndex);
// Tooltip of the second icon: slot 2 (sign) or slot 3 (constellation).
int SecondIconTipSlot(bool showsSign);

// Slot that receives the n-th (0..9) data text of the library.
int DataTextSlot(bool balloon, int n);

// Marks slot 2 as void of course: drops its last character and appends the notice; the base is
// cut so the notice survives within 90 characters.
void AppendVoidOfCourse(std::string& slot2);

std::string Cut(const std::string& text, size_t chars);

struct BalloonText {
  std::string title, text;
};
// Balloon of the phase icon 100.
BalloonText PhaseBalloon(const TextSlots& slots, bool doubleSpace, bool longLines);
// Balloon of the second icon 200; signFlag chooses the sign slots 6, 7 over 4, 5.
BalloonText SignBalloon(const TextSlots& slots, bool signFlag, bool doubleSpace, bool longLines);

// One log entry of the given kind (1 scheduled recalculation, 2 rate, 3 new run, 4 requested
// recalculation); lines end in "\n".
std::string LogEntry(int kind, const std::string& stamp, uint32_t tickCount, int timeout,
                     const TextSlots& slots);
inline constexpr long kLogLimitBytes = 60 * 1024;

// True when the tick should recalculate.
bool RecalcDue(bool forced, uint32_t now, uint32_t last, int timeoutMinutes);

// The sticky note's text argument: slot 1 and two escaped line breaks, every CR turned into a
// backslash and every LF into the letter n.
std::string StickyNoteText(const std::string& slot1);
// Quotes one argument for the usual command-line parsing.
std::string QuoteArgument(const std::string& arg);

}  // namespace veltrane
