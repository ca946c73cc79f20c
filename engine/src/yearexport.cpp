#include "yearexport.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "localetime.h"
#include "phases.h"
#include "seams.h"
#include "state.h"
#include "timetext.h"
#include "warnlog.h"
#include "yearexport_win.h"

namespace kev {

namespace {

constexpr size_t kNameWidth = 40;
constexpr size_t kSlotNameWidth = 30;

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2d", n);
  return std::string(buf, 2);
}

std::string StartStamp(const ExportEvent& e) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4d%.2d%.2dT%.2d%.2d00", static_cast<int>(e.Year),
                static_cast<int>(e.Month), static_cast<int>(e.Day), e.Hour, e.Minute);
  return buf;
}

}  // namespace

std::string ExportEventName(const std::string& phaseName, int kind, int language,
                            const std::string& moonWord) {
  std::string name = phaseName.substr(0, kNameWidth);
  if (kind == 2 && language != kJapanese && language != kGerman && !moonWord.empty())
    name += " " + moonWord;
  return name;
}

std::string QuotedPrintable(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '=' || c >= 128) {
      out += '=';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

std::string VCalendarHeader() {
  return "BEGIN:vCalendar\r\n\r\nPRODID:-//Quorvex Labs//NONSGML Veltrane//EN\r\nVERSION:1.0\r\n\r\n";
}

std::string VCalendarEvent(const ExportEvent& e) {
  std::string s = "BEGIN:vEvent\r\n";
  s += "SUMMARY:" + e.Name + "\r\n";
  s += "DESCRIPTION;QUOTED-PRINTABLE:" + QuotedPrintable(e.Name + " at " + e.TimeText) + "\r\n";
  s += "DTSTART:" + StartStamp(e) + "\r\n";
  s += "CATEGORIES:Miscellaneous;Moon Event\r\n";
  s += "TRANSP:1\r\n";
  s += "END:vEvent\r\n\r\n";
  return s;
}

std::string VCalendarFooter() { return "END:vCalendar\r\n"; }

std::string TextListLine(const ExportEvent& e) {
  return e.Name + " - " + e.DateText + " at " + e.TimeText + "\r\n";
}

HandheldRecord BuildHandheldRecord(const std::vector<ExportEvent>& month) {
  HandheldRecord r{};
  for (size_t i = 0; i < month.size() && i < kHandheldSlots; ++i) {
    const ExportEvent& e = month[i];
    char* slot = r.data() + i * kHandheldSlotSize;
    std::string name = e.Name.substr(0, kSlotNameWidth);
    std::memcpy(slot, name.data(), name.size());
    slot[31] = static_cast<char>('0' + 2 * (e.Kind & 3));
    std::memcpy(slot + 32, TwoDigits(e.Day).data(), 2);
    std::memcpy(slot + 34, TwoDigits(e.Hour).data(), 2);
    std::memcpy(slot + 36, TwoDigits(e.Minute).data(), 2);
  }
  return r;
}

std::vector<std::vector<ExportEvent>> CollectYearEvents(int32_t year, const ExportSource& src) {
  std::vector<std::vector<ExportEvent>> months;
  for (int32_t m = 1; m <= 13; ++m) {
    int32_t month = m == 13 ? 1 : m;
    int32_t y = m == 13 ? year + 1 : year;
    if (y > kLastYear) break;  // January after the last accepted year
    TPhaseEventList list{};
    int32_t count = src.MonthList ? src.MonthList(month, y, list) : 0;
    if (count < 0) count = 0;
    if (count > 5) count = 5;
    std::vector<ExportEvent> events;
    for (int32_t i = 0; i < count; ++i) {
      const TPhaseEvent& p = list.Events[i];
      ExportEvent e;
      e.Kind = p.Phase & 3;
      e.Month = p.Month;
      e.Day = p.Day;
      e.Year = p.Year;
      src.Split(p.Time, e.Hour, e.Minute);
      std::string phase = src.PhaseName(2 * e.Kind);
      e.Name = ExportEventName(phase, e.Kind, src.Language, src.MoonWord(phase));
      e.DateText = src.DateText(e.Month, e.Day, e.Year);
      e.TimeText = src.TimeText(e.Hour, e.Minute);
      events.push_back(std::move(e));
    }
    months.push_back(std::move(events));
  }
  return months;
}

std::string BuildExportText(int32_t format, const std::vector<std::vector<ExportEvent>>& months) {
  std::string text;
  if (format == kExportVCalendar) text += VCalendarHeader();
  for (const auto& month : months) {
    for (const ExportEvent& e : month) text += format == kExportVCalendar ? VCalendarEvent(e) : TextListLine(e);
    if (format == kExportTextList) text += "\r\n";
  }
  if (format == kExportVCalendar) text += VCalendarFooter();
  return text;
}

std::vector<HandheldRecord> BuildHandheldRecords(const std::vector<std::vector<ExportEvent>>& months) {
  std::vector<HandheldRecord> records;
  for (const auto& month : months) records.push_back(BuildHandheldRecord(month));
  return records;
}

ExportSource LibraryExportSource() {
  ExportSource s;
  s.MonthList = [](int32_t month, int32_t year, TPhaseEventList& list) {
    return MonthPhaseList(month, year, list);
  };
  s.PhaseName = [](int index) { return PhaseName(index); };
  int language = g.S.Language;
  s.MoonWord = [language](const std::string& text) { return MoonWord(language, text); };
  s.Language = language;
  s.Split = [](double hours, int& hour, int& minute) {
    HourMinute hm = SplitHours(hours, false);
    hour = hm.Hour;
    minute = hm.Minute;
  };
  s.DateText = LocaleDateText;
  s.TimeText = SystemTimeText;
  return s;
}

void ExportPhases(const char* fileName, int32_t format, int32_t year, bool local) {
  if (format < kExportVCalendar || format > kExportHandheld) return;
  if (year < kFirstYear || year > kLastYear) {
    WriteWarning("ExportPhasesForYear", "Year " + std::to_string(year) + " is outside " +
                                            std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                                            " - nothing exported");
    return;
  }
  std::string name = fileName ? fileName : "";
  DeviceSession device;  // binds the device interface for this call
  std::unique_ptr<ExportOutput> out;
  if (format == kExportHandheld && !local)
    out = device.Create(name);
  else
    out = OpenLocalOutput(name);
  if (!out) return;
  auto months = CollectYearEvents(year, LibraryExportSource());
  if (format == kExportHandheld) {
    for (const HandheldRecord& r : BuildHandheldRecords(months))
      if (!out->Write(r.data(), r.size())) break;
  } else {
    std::string text = BuildExportText(format, months);
    out->Write(text.data(), text.size());
  }
  out->Close();
}

}  // namespace kev
