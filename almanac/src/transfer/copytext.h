// The current page as plain text lines, built from the result variables, and the copy command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvia {

// Date and time texts in the user's formats (tests put fixed ones in).
class TPageDates {
 public:
  virtual ~TPageDates() = default;
  // The long date of the library's current date.
  virtual std::string CurrentLongDate() = 0;
  virtual std::string LongDate(int month, int day, int year) = 0;
  // Hour and minute, without seconds.
  virtual std::string ShortTime(int hour, int minute) = 0;
};

// Hours of a phase event split into hour and truncated minutes.
void SplitHours(double hours, int& hour, int& minute);

// The page's lines: a line starting with "*" is a heading; an empty entry is an empty line.
std::vector<std::string> PageTextLines(uint8_t page, TPageDates& dates);

// One line without its markup: the glyph runs of "|" and "{" (with the character before them),
// then every remaining ^ { | ~.
std::string RemoveCopyMarkup(std::string_view line);
// Every "/" becomes blanks so that the text after it starts at the 40th character (at most 30).
std::string ExpandSlashes(std::string_view line);
// The clipboard text of the lines: markup removed, slashes expanded, "*" dropped, "\r\n" after each.
std::string CopyText(const std::vector<std::string>& lines);

// Puts the page's text on the clipboard; false when the clipboard could not be opened.
bool CopyPageToClipboard(uint8_t page, TPageDates& dates);
bool Copy1Click(uint8_t page);
// The dates in the user's formats through the platform.
TPageDates& SystemPageDates();
// Plain 8-bit text on the clipboard.
bool PutClipboardText(const std::string& text);

}  // namespace orvia
