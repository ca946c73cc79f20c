// The year export of phases: vCalendar, text list and 190-byte handheld records.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Kevrant.h"
#include "datepicture.h"  // ShortenedDatePicture

namespace kev {

enum ExportFormat : int32_t { kExportVCalendar = 0, kExportTextList = 1, kExportHandheld = 2 };

constexpr size_t kHandheldSlotSize = 38;
constexpr size_t kHandheldSlots = 5;
constexpr size_t kHandheldRecordSize = kHandheldSlotSize * kHandheldSlots;  // 190
using HandheldRecord = std::array<char, kHandheldRecordSize>;

// One event as exported: the event and its texts.
struct ExportEvent {
  int Kind = 0;  // 0 new, 1 first quarter, 2 full, 3 last quarter
  int32_t Month = 0, Day = 0, Year = 0;
  int Hour = 0, Minute = 0;  // local time, minutes truncated
  std::string Name, DateText, TimeText;
};

// What the export needs from the phases, names and locale.
struct ExportSource {
  // Events of a month (at most 5, time order) into list; returns their count.
  std::function<int32_t(int32_t month, int32_t year, TPhaseEventList& list)> MonthList;
  // Name of a phase index (0-7) in the current language.
  std::function<std::string(int index)> PhaseName;
  // The word for the Moon in the current language (nothing when the text already holds it).
  std::function<std::string(const std::string& text)> MoonWord;
  int Language = 0;
  // The event's hours split with truncated minutes.
  std::function<void(double hours, int& hour, int& minute)> Split;
  // Date and time texts of the user's locale.
  std::function<std::string(int32_t month, int32_t day, int32_t year)> DateText;
  std::function<std::string(int hour, int minute)> TimeText;
};

// The library's phases, names, minute split and locale texts.
ExportSource LibraryExportSource();

// The export name: the phase name (cut to 40); a full moon gets " " + the Moon word unless the
// language is Japanese or German.
std::string ExportEventName(const std::string& phaseName, int kind, int language,
                            const std::string& moonWord);

// "=" and bytes of 128 and above as "=XX"; plain ASCII unchanged.
std::string QuotedPrintable(std::string_view text);

std::string VCalendarHeader();
std::string VCalendarEvent(const ExportEvent& e);
std::string VCalendarFooter();
std::string TextListLine(const ExportEvent& e);

// A month's record: up to five slots, zero elsewhere. Names are cut to 30 characters.
HandheldRecord BuildHandheldRecord(const std::vector<ExportEvent>& month);

// The events of months 1-13 (13 = January of year + 1, left out after the last accepted year),
// one list per month.
std::vector<std::vector<ExportEvent>> CollectYearEvents(int32_t year, const ExportSource& src);

// The whole text of a vCalendar (format 0) or text-list (format 1) export.
std::string BuildExportText(int32_t format, const std::vector<std::vector<ExportEvent>>& months);

// The handheld records, one per month.
std::vector<HandheldRecord> BuildHandheldRecords(const std::vector<std::vector<ExportEvent>>& months);

// Message boxes of the export ("Veltrane Error"). Tests install their own sink.
using ExportBoxSink = void (*)(const char* text, const char* caption);
ExportBoxSink SetExportBoxSink(ExportBoxSink sink);

}  // namespace kev
