// The year export: names, texts, records and the outputs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Kevrant.h"
#include "activesync.h"
#include "devicestubs.h"
#include "home.h"
#include "localetime.h"
#include "regtest.h"
#include "phases.h"
#include "state.h"
#include "yearexport.h"

using namespace kev;
using kevtest::EnvVar;
using kevtest::ReadFileBytes;
using kevtest::ScratchDir;

namespace {

struct NameCase {
  const char* phase;
  int kind, language;
  const char* word;
  std::string expected;
};

class ExportNameCases : public ::testing::TestWithParam<NameCase> {};

TEST_P(ExportNameCases, Name) {
  const NameCase& c = GetParam();
  EXPECT_EQ(ExportEventName(c.phase, c.kind, c.language, c.word), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportNameCases,
    ::testing::Values(NameCase{"Full", 2, kEnglish, "Moon", "Full Moon"},
                      NameCase{"Vollmond", 2, kGerman, "Mond", "Vollmond"},
                      NameCase{"Mangetsu", 2, kJapanese, "Tsuki", "Mangetsu"},
                      NameCase{"Pleine", 2, kFrench, "Lune", "Pleine Lune"},
                      NameCase{"New", 0, kEnglish, "Moon", "New"},
                      NameCase{"First Quarter", 1, kEnglish, "Moon", "First Quarter"},
                      NameCase{"Full", 2, kEnglish, "", "Full"},
                      NameCase{"0123456789012345678901234567890123456789ABCDE", 3, kManx, "Eayst",
                               "0123456789012345678901234567890123456789"}));

TEST(ExportTexts, DatePicture) {
  EXPECT_EQ(ShortenedDatePicture("dddd, MMMM d, yyyy"), "ddd, MMMM d, yyyy");
  EXPECT_EQ(ShortenedDatePicture("ddd, MMMM d, yyyy"), "ddd, MMMM d, yyyy");
  EXPECT_EQ(ShortenedDatePicture("d MMMM yyyy dddd dddd"), "d MMMM yyyy ddd dddd");
  EXPECT_EQ(ShortenedDatePicture(""), "");
}

TEST(ExportTexts, DatePictureOfOurOwn) {
  DateNames n;
  const char* months[12] = {"January", "February", "March", "April", "May", "June", "July", "August",
                            "September", "October", "November", "December"};
  const char* days[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int i = 0; i < 12; ++i) n.Month[i] = months[i], n.MonthAbbr[i] = std::string(months[i], 3);
  for (int i = 0; i < 7; ++i) n.Day[i] = days[i], n.DayAbbr[i] = std::string(days[i], 3);
  struct Case {
    const char* picture;
    int month, day, year, weekday;
    const char* text;
  } cases[] = {
      {"dddd, MMMM d, yyyy", 1, 1, 1500, 3, "Wednesday, January 1, 1500"},
      {"ddd, MMMM d, yyyy", 12, 31, 0, 5, "Fri, December 31, 0000"},
      {"dd/MM/yy", 3, 4, 205, 0, "04/03/05"},
      {"d MMM y", 3, 4, 1599, 0, "4 Mar 99"},
      {"'Day' d 'of' MMMM", 7, 9, 1066, 0, "Day 9 of July"},
      {"d'''' MMMM ''yyyy''", 7, 9, 1066, 0, "9' July 1066"},  // as the platform writes it
      {"d '' x", 7, 9, 1066, 0, "9  x"},
      {"yyyyy 'open", 1, 1, 42, 0, "0042 open"},
      {"", 1, 1, 1, 6, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDatePicture(c.picture, c.month, c.day, c.year, c.weekday, n), c.text) << c.picture;
}

TEST(ExportTexts, LocaleDatesBeforeAndAfter1601) {
  // en-US long date "dddd, MMMM d, yyyy": the platform's own from 1601, ours before.
  EXPECT_EQ(FormatLocaleDate("", 1, 1, 2024, 1), "Monday, January 1, 2024");
  EXPECT_EQ(FormatLocaleDate("", 1, 1, 1500, 3), "Wednesday, January 1, 1500");
  EXPECT_EQ(FormatLocaleDate("ddd, MMMM d, yyyy", 1, 1, 1, 6), "Sat, January 1, 0001");
  // The text export of an early year carries its dates.
  kev::Init();
  kev::ReadSettings();
  auto months = CollectYearEvents(1500, LibraryExportSource());
  ASSERT_FALSE(months.empty());
  ASSERT_FALSE(months[0].empty());
  for (const ExportEvent& e : months[0]) EXPECT_NE(e.DateText.find(", 1500"), std::string::npos) << e.DateText;
}

TEST(ExportTexts, QuotedPrintable) {
  EXPECT_EQ(QuotedPrintable("Full Moon at 3:05 PM"), "Full Moon at 3:05 PM");
  EXPECT_EQ(QuotedPrintable("a=b"), "a=3Db");
  EXPECT_EQ(QuotedPrintable("D\xE9" "cr. \xFF\x80"), "D=E9cr. =FF=80");
  EXPECT_EQ(QuotedPrintable(""), "");
}

ExportEvent Event(int kind, int month, int day, int year, int hour, int minute, std::string name) {
  ExportEvent e;
  e.Kind = kind;
  e.Month = month;
  e.Day = day;
  e.Year = year;
  e.Hour = hour;
  e.Minute = minute;
  e.Name = std::move(name);
  e.DateText = "Sat, January 6, 2024";
  e.TimeText = "3:05 PM";
  return e;
}

TEST(ExportTexts, VCalendarPieces) {
  EXPECT_EQ(VCalendarHeader(),
            "BEGIN:vCalendar\r\n\r\nPRODID:-//Quorvex Labs//NONSGML Veltrane//EN\r\nVERSION:1.0\r\n\r\n");
  ExportEvent e = Event(2, 1, 6, 2024, 15, 5, "Full Moon");
  e.TimeText = "15h=05";
  EXPECT_EQ(VCalendarEvent(e),
            "BEGIN:vEvent\r\nSUMMARY:Full Moon\r\nDESCRIPTION;QUOTED-PRINTABLE:Full Moon at 15h=3D05\r\n"
            "DTSTART:20240106T150500\r\nCATEGORIES:Miscellaneous;Moon Event\r\nTRANSP:1\r\n"
            "END:vEvent\r\n\r\n");
  EXPECT_EQ(VCalendarFooter(), "END:vCalendar\r\n");
  EXPECT_EQ(TextListLine(e), "Full Moon - Sat, January 6, 2024 at 15h=05\r\n");
}

TEST(ExportTexts, WholeFiles) {
  std::vector<std::vector<ExportEvent>> months = {{Event(0, 1, 11, 2024, 6, 57, "New")}, {},
                                                  {Event(2, 3, 25, 2024, 3, 0, "Full Moon")}};
  EXPECT_EQ(BuildExportText(kExportTextList, months),
            "New - Sat, January 6, 2024 at 3:05 PM\r\n\r\n\r\nFull Moon - Sat, January 6, 2024 at 3:05 PM\r\n\r\n");
  std::string vcs = BuildExportText(kExportVCalendar, months);
  EXPECT_EQ(vcs.rfind(VCalendarHeader(), 0), 0u);
  EXPECT_EQ(vcs.substr(vcs.size() - 15), "END:vCalendar\r\n");
  EXPECT_NE(vcs.find("DTSTART:20240111T065700\r\n"), std::string::npos);
  EXPECT_NE(vcs.find("DTSTART:20240325T030000\r\n"), std::string::npos);
}

TEST(HandheldRecords, FiveEventsFillFiveSlots) {
  std::vector<ExportEvent> month = {
      Event(0, 5, 1, 2026, 0, 0, "New"),
      Event(1, 5, 8, 2026, 9, 7, "First Quarter"),
      Event(2, 5, 15, 2026, 23, 59, "Full Moon"),
      Event(3, 5, 23, 2026, 12, 30, "Last Quarter"),
      Event(0, 5, 31, 2026, 4, 5, "A name of forty characters, cut to 30xx")};
  HandheldRecord r = BuildHandheldRecord(month);
  const char* expected[5][4] = {{"0", "01", "00", "00"}, {"2", "08", "09", "07"}, {"4", "15", "23", "59"},
                                {"6", "23", "12", "30"}, {"0", "31", "04", "05"}};
  for (int i = 0; i < 5; ++i) {
    const char* slot = r.data() + 38 * i;
    std::string name = month[i].Name.substr(0, 30);
    EXPECT_EQ(std::string(slot, std::strlen(slot)), name) << i;
    for (size_t k = name.size(); k < 31; ++k) EXPECT_EQ(slot[k], '\0') << i << " " << k;
    EXPECT_EQ(std::string(slot + 31, 1), expected[i][0]) << i;
    EXPECT_EQ(std::string(slot + 32, 2), expected[i][1]) << i;
    EXPECT_EQ(std::string(slot + 34, 2), expected[i][2]) << i;
    EXPECT_EQ(std::string(slot + 36, 2), expected[i][3]) << i;
  }
}

TEST(HandheldRecords, UnusedSlotsAreZero) {
  HandheldRecord r = BuildHandheldRecord({Event(2, 2, 12, 2025, 8, 53, "Full Moon")});
  for (size_t i = 38; i < r.size(); ++i) EXPECT_EQ(r[i], '\0') << i;
  HandheldRecord empty = BuildHandheldRecord({});
  for (char c : empty) EXPECT_EQ(c, '\0');
}

// A fake phase source: records which months were asked for.
struct FakePhases {
  std::vector<std::pair<int, int>> asked;
  ExportSource Source() {
    ExportSource s = LibraryExportSource();
    s.MonthList = [this](int32_t month, int32_t year, TPhaseEventList& list) {
      asked.push_back({month, year});
      int n = month == 5 ? 5 : 1;
      for (int i = 0; i < n; ++i) {
        TPhaseEvent& e = list.Events[i];
        e.Phase = static_cast<uint8_t>(i % 4);
        e.Month = month;
        e.Day = 1 + 6 * i;
        e.Year = year;
        e.Time = 23.0 + 59.9 / 60.0;
      }
      return n;
    };
    s.PhaseName = [](int index) { return std::string("P") + std::to_string(index); };
    s.MoonWord = [](const std::string&) { return std::string("Moon"); };
    s.Language = kEnglish;
    return s;
  }
};

TEST(YearEvents, ThirteenMonthsAndTruncatedMinutes) {
  FakePhases fake;
  auto months = CollectYearEvents(2026, fake.Source());
  ASSERT_EQ(months.size(), 13u);
  ASSERT_EQ(fake.asked.size(), 13u);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(fake.asked[m], std::make_pair(m + 1, 2026));
  EXPECT_EQ(fake.asked[12], std::make_pair(1, 2027));
  ASSERT_EQ(months[4].size(), 5u);
  EXPECT_EQ(months[4][2].Name, "P4 Moon");
  EXPECT_EQ(months[4][1].Name, "P2");
  EXPECT_EQ(months[12][0].Year, 2027);
  for (const auto& month : months)
    for (const ExportEvent& e : month) {
      EXPECT_EQ(e.Hour, 23);
      EXPECT_EQ(e.Minute, 59);
    }
  auto records = BuildHandheldRecords(months);
  ASSERT_EQ(records.size(), 13u);
  EXPECT_EQ(std::string(records[4].data() + 4 * 38 + 34, 4), "2359");
}

TEST(YearEvents, LibrarySplitTruncatesMinutes) {
  ExportSource s = LibraryExportSource();
  struct {
    double hours;
    int hour, minute;
  } cases[] = {{23.0 + 59.9 / 60.0, 23, 59}, {0.0, 0, 0}, {12.5, 12, 30}, {6.0 + 0.999 / 60.0, 6, 0}};
  for (const auto& c : cases) {
    int h = -1, m = -1;
    s.Split(c.hours, h, m);
    EXPECT_EQ(h, c.hour) << c.hours;
    EXPECT_EQ(m, c.minute) << c.hours;
  }
}

TEST(YearEvents, LocaleTexts) {
  ExportSource s = LibraryExportSource();
  // Default [Intl] sLongDate picture "ddd, MMMM d, yyyy" in the test prefix's English locale.
  EXPECT_EQ(s.DateText(1, 6, 2024), "Sat, January 6, 2024");
  EXPECT_EQ(s.TimeText(15, 5), "3:05 PM");
}

// The export itself: outputs, the device and the error boxes.
std::vector<std::string> g_boxes;
void RecordBox(const char* text, const char* caption) {
  g_boxes.push_back(std::string(caption) + "|" + text);
}

class Export : public ::testing::Test {
 protected:
  void SetUp() override {
    g_boxes.clear();
    old_ = SetExportBoxSink(RecordBox);
  }
  void TearDown() override { SetExportBoxSink(old_); }
  ExportBoxSink old_ = nullptr;
  ScratchDir dir_{"kev-export"};
};

TEST_F(Export, LocalFilesOfEachFormat) {
  std::string vcs = dir_.path() + "\\Veltrane-Phase-Export.vcs";
  ExportPhasesForYear(vcs.c_str(), 0, 2026, 0);
  std::string text = ReadFileBytes(vcs);
  EXPECT_EQ(text.rfind("BEGIN:vCalendar\r\n", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 15), "END:vCalendar\r\n");
  std::string records = dir_.path() + "\\PhaseCache.Orvia";
  ExportPhasesForYear(records.c_str(), 2, 2026, 1);
  EXPECT_EQ(ReadFileBytes(records).size(), 13u * 190u);
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Export, LocalFolderThatCannotBeWritten) {
  kevtest::WriteFileBytes(dir_.path() + "\\plain", "x");
  std::string paths[] = {dir_.path() + "\\missing\\out.vcs", dir_.path() + "\\plain\\out.txt"};
  for (const std::string& p : paths) {
    g_boxes.clear();
    ExportPhasesForYear(p.c_str(), 1, 2026, 0);
    ASSERT_EQ(g_boxes.size(), 1u) << p;
    EXPECT_EQ(g_boxes[0].rfind("Veltrane Error|" + p + "\r\n\r\n", 0), 0u) << g_boxes[0];
    EXPECT_GT(g_boxes[0].size(), ("Veltrane Error|" + p + "\r\n\r\n").size());
    EXPECT_FALSE(kevtest::FileExists(p));
  }
}

TEST_F(Export, UnknownFormatWritesNothing) {
  std::string p = dir_.path() + "\\out.txt";
  ExportPhasesForYear(p.c_str(), 3, 2026, 1);
  EXPECT_FALSE(kevtest::FileExists(p));
  EXPECT_TRUE(g_boxes.empty());
}

class DeviceExport : public Export {
 protected:
  ScratchDir root_{"kev-export-device"};
  EnvVar rootVar_{"KEV_DEVICE_ROOT", root_.path()};
};

TEST_F(DeviceExport, RecordsLandOnTheDevice) {
  kevtest::DeviceStubs stubs;
  ASSERT_TRUE(stubs.ok());
  ExportPhasesForYear("\\PhaseCache.Orvia", 2, 2026, 0);
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_EQ(ReadFileBytes(root_.path() + "\\PhaseCache.Orvia").size(), 13u * 190u);
  EXPECT_TRUE(kev::ActiveSync.Rapi == nullptr);  // released after the call
}

struct DeviceErrorCase {
  const char* what;
  bool rapi, ceutil;
  const char* variant;
  const char* fail;
  const char* box;
};

class DeviceExportErrors : public DeviceExport, public ::testing::WithParamInterface<DeviceErrorCase> {};

TEST_P(DeviceExportErrors, ErrorBoxAndNothingWritten) {
  const DeviceErrorCase& c = GetParam();
  kevtest::DeviceStubs stubs(c.rapi, c.ceutil, c.variant);
  ASSERT_TRUE(stubs.ok());
  EnvVar fail("KEV_DEVICE_FAIL", c.fail);
  ExportPhasesForYear("\\PhaseCache.Orvia", 2, 2026, 0);
  ASSERT_EQ(g_boxes.size(), 1u) << c.what;
  EXPECT_EQ(g_boxes[0], std::string("Veltrane Error|") + c.box) << c.what;
  EXPECT_FALSE(kevtest::FileExists(root_.path() + "\\PhaseCache.Orvia")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceExportErrors,
    ::testing::Values(
        DeviceErrorCase{"create fails", true, true, "", "CeCreateFile:5", "Error 5 creating Pocket Veltrane phases file"},
        DeviceErrorCase{"no interface", false, false, "", "", "Error 0 creating Pocket Veltrane phases file"},
        DeviceErrorCase{"no write entry point", true, true, "broken", "", "Error 0 creating Pocket Veltrane phases file"}));

TEST_F(DeviceExport, LocalFlagKeepsRecordsOffTheDevice) {
  kevtest::DeviceStubs stubs;
  std::string p = dir_.path() + "\\PhaseCache.Orvia";
  ExportPhasesForYear(p.c_str(), 2, 2026, 1);
  EXPECT_EQ(ReadFileBytes(p).size(), 13u * 190u);
  EXPECT_FALSE(kevtest::FileExists(root_.path() + "\\PhaseCache.Orvia"));
}

}  // namespace

namespace {

TEST_F(Export, MonthWithFiveEventsFillsFiveSlots) {
  kev::Init();
  kev::ReadSettings();
  int year = 0, month = 0;
  TPhaseEventList list{};
  for (int y = 2024; y <= 2040 && !year; ++y)
    for (int m = 1; m <= 12 && !year; ++m)
      if (MonthPhaseList(m, y, list) == 5) year = y, month = m;
  ASSERT_NE(year, 0);
  std::string p = dir_.path() + "\\PhaseCache.Orvia";
  ExportPhasesForYear(p.c_str(), 2, year, 1);
  std::string records = ReadFileBytes(p);
  ASSERT_EQ(records.size(), 13u * 190u);
  const char* record = records.data() + (month - 1) * 190;
  for (int i = 0; i < 5; ++i) {
    const char* slot = record + 38 * i;
    const TPhaseEvent& e = list.Events[i];
    EXPECT_NE(slot[0], '\0') << i;
    EXPECT_EQ(slot[31], static_cast<char>('0' + 2 * e.Phase)) << i;
    char day[3];
    std::snprintf(day, sizeof day, "%.2d", static_cast<int>(e.Day));
    EXPECT_EQ(std::string(slot + 32, 2), day) << i;
  }
}

}  // namespace

namespace {

// Years the library does not accept: no file, one warning line each.
TEST_F(Export, YearsOutsideTheLibrarysRangeWriteNothing) {
  kevtest::CleanSettings clean;
  kevtest::SetText("Software\\Quorvex\\Veltrane\\Taskbar\\Settings", "Logging", "1");
  std::string log = GetModulePath(ThisModule()) + "Veltrane Log.txt";
  DeleteFileA(log.c_str());
  const int32_t years[] = {0, -5, 10000, 2147483647, -2147483647 - 1};
  for (int32_t year : years)
    for (int32_t format : {0, 1, 2}) {
      std::string p = dir_.path() + "\\out-" + std::to_string(format) + ".txt";
      ExportPhasesForYear(p.c_str(), format, year, 1);
      EXPECT_FALSE(kevtest::FileExists(p)) << year << " format " << format;
    }
  std::string text = ReadFileBytes(log);
  for (int32_t year : years) {
    std::string line = "WARNING - ExportPhasesForYear - Year " + std::to_string(year) + " is outside 1 to 9999";
    size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << year << "\n" << text;
    EXPECT_NE(text.find(line, at + 1), std::string::npos) << year;  // one per call
  }
  DeleteFileA(log.c_str());
  EXPECT_TRUE(g_boxes.empty());
}

// The first and the last accepted year: every DTSTART is a well-formed date of the year (or of
// January after it), and the last year ends with its December.
TEST_F(Export, FirstAndLastYearsWriteWellFormedDates) {
  kev::Init();
  kev::ReadSettings();
  for (int32_t year : {1, 9999}) {
    std::string p = dir_.path() + "\\edge.vcs";
    ExportPhasesForYear(p.c_str(), 0, year, 1);
    std::string text = ReadFileBytes(p);
    size_t count = 0, pos = 0;
    std::string lastStamp;
    while ((pos = text.find("DTSTART:", pos)) != std::string::npos) {
      pos += 8;
      std::string stamp = text.substr(pos, text.find("\r\n", pos) - pos);
      ASSERT_EQ(stamp.size(), 15u) << stamp;
      EXPECT_EQ(stamp[8], 'T') << stamp;
      int y = std::stoi(stamp.substr(0, 4)), m = std::stoi(stamp.substr(4, 2)), d = std::stoi(stamp.substr(6, 2));
      EXPECT_TRUE(y == year || (y == year + 1 && m == 1)) << stamp;
      EXPECT_TRUE(IsValidDate(m, d, y)) << stamp;
      lastStamp = stamp;
      ++count;
    }
    EXPECT_GE(count, year == 9999 ? 48u : 52u) << year;
    if (year == 9999) EXPECT_EQ(lastStamp.substr(0, 6), "999912");
    std::string records = dir_.path() + "\\edge.rec";
    ExportPhasesForYear(records.c_str(), 2, year, 1);
    EXPECT_EQ(ReadFileBytes(records).size(), (year == 9999 ? 12u : 13u) * 190u) << year;
  }
}

}  // namespace
