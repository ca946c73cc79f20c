// The handheld cache records, and the transfer into a folder and onto the device stand-in.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "activesync.h"
#include "classlib/reginifile.h"
#include "devicestubs.h"
#include "library_walk.h"
#include "transfer/handheld.h"
#include "transfer/exportprog.h"
#include "transfer/handheldcmd.h"
#include "home.h"
#include "KevrantText.h"
#include "library/results.h"

using namespace orvia;

namespace {

std::string Field(const std::string& rec, size_t offset, size_t width) {
  std::string f = rec.substr(offset, width);
  size_t zero = f.find('\0');
  return zero == std::string::npos ? f : f.substr(0, zero);
}

struct Box {
  std::string Text, Caption;
  unsigned Flags;
};

struct Host : TTransferHost {
  std::string folder;
  std::vector<std::string> log;
  std::vector<Box> boxes;
  int progressYear = 0, progressMax = -1, steps = 0, closes = 0;
  bool deferClose = false, progressShown = false, heartbeat = true, input = true;
  void SetHeartbeatEnabled(bool on) override {
    heartbeat = on;
    log.push_back(on ? "heartbeat on" : "heartbeat off");
  }
  void SetInputEnabled(bool on) override {
    input = on;
    log.push_back(on ? "input on" : "input off");
  }
  void ProcessMessages() override {}
  void ShowProgress(int year, int max) override {
    progressYear = year;
    progressMax = max;
    progressShown = true;
    log.push_back("progress " + std::to_string(max));
  }
  void StepProgress() override {
    ++steps;
    if (deferClose && steps == 3) {
      EXPECT_TRUE(DeferCloseDuringTransfer());
    }
  }
  void FreeProgress() override {
    progressShown = false;
    log.push_back("progress freed");
  }
  void Repaint() override { log.push_back("repaint"); }
  void Close() override {
    ++closes;
    log.push_back("close");
  }
  std::string ProgramFolder() override { return folder; }
  void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    boxes.push_back({text, caption, flags});
  }
};

int Count(const std::vector<std::string>& v, const std::string& s) {
  int n = 0;
  for (const auto& x : v) n += x == s;
  return n;
}

// Location and style settings of the library key, removed again at the end.
class KevrantSettings {
 public:
  KevrantSettings() = default;
  ~KevrantSettings() {
    cl::TRegIniFile ini("Software\\Quorvex\\Veltrane\\Kevrant");
    for (const auto& [section, ident] : written_) ini.DeleteKey(section, ident);
  }
  void Set(const std::string& section, const std::string& ident, const std::string& value) {
    cl::TRegIniFile ini("Software\\Quorvex\\Veltrane\\Kevrant");
    ini.WriteString(section, ident, value);
    written_.push_back({section, ident});
  }

 private:
  std::vector<std::pair<std::string, std::string>> written_;
};

}  // namespace

TEST(HandheldFields, NumbersArePaddedThenCutToTheirWidth) {
  struct {
    int width, value;
    const char* want;
  } cases[] = {{2, 5, "05"}, {2, 0, "00"}, {2, 12, "12"}, {2, -1, "-1"}, {2, -12, "-1"},
               {2, 123, "12"}, {1, 7, "7"}, {4, 2024, "2024"}, {4, 987, "0987"}};
  for (const auto& c : cases) {
    char rec[8];
    std::memset(rec, 'z', sizeof rec);
    PutNumberField(rec, 1, c.width, c.value);
    EXPECT_EQ(std::string(rec + 1, c.width), c.want) << c.value;
    EXPECT_EQ(rec[0], 'z');
    EXPECT_EQ(rec[1 + c.width], 'z') << "no terminator";
  }
}

TEST(HandheldFields, TextsKeepTheirTerminatorInsideTheField) {
  char rec[12];
  std::memset(rec, 'z', sizeof rec);
  PutTextField(rec, 1, 6, "abcdefgh");
  EXPECT_EQ(std::string(rec, 8), std::string("zabcde\0z", 8));
  PutTextField(rec, 1, 6, "ab");
  EXPECT_EQ(std::string(rec, 8), std::string("zab\0\0\0\0z", 8));
}

TEST(HandheldFields, CrabTermCodesDayCountsAndCaptions) {
  EXPECT_EQ(CrabTermCode("Crabba"), '0');
  EXPECT_EQ(CrabTermCode("Cancer"), '1');
  EXPECT_EQ(CrabTermCode("Moonsign"), '2');
  EXPECT_EQ(CrabTermCode("Moonchild"), '3');
  EXPECT_EQ(CrabTermCode("moonchild"), '0');
  EXPECT_EQ(CrabTermCode(""), '0');

  EXPECT_EQ(DailyCacheDays(2024), 397);
  EXPECT_EQ(DailyCacheDays(2025), 396);
  EXPECT_EQ(DailyCacheDays(1900), 396);
  EXPECT_EQ(DailyCacheDays(2000), 397);

  auto event = [](const std::string& caption, bool occurs) {
    TDiurnalEvent e{};
    kev::SetShort(e.Caption, caption);
    e.Occurs = occurs;
    return e;
  };
  EXPECT_EQ(EventCaptionField(event("~Moonrise~ ^7:12a^", true)), "Moonrise 7:12a");
  EXPECT_EQ(EventCaptionField(event("Moonset ~5~", true)), "Moonset 5");
  EXPECT_EQ(EventCaptionField(event("Moonset", false)), "INVALID");
  // The first 30 characters are taken before the marks go.
  EXPECT_EQ(EventCaptionField(event("~~~~~~~~~~abcdefghijklmnopqrst", true)), "abcdefghijklmnopqrst");
}

TEST(HandheldHeader, FieldsAtTheirOffsets) {
  TPocketHeaderInputs in;
  in.Year = 2024;
  in.Version = "1.23.004";
  in.PlaceName = "Llanfairpwllgwyngyll";
  in.AreaName = "Isle of Anglesey, Wales";
  in.Latitude = "53\xB0 13' 22\" N";
  in.TimeZoneName = "GMT Standard";
  in.Southern = true;
  in.AscendingNode = "Caput Draconis";
  in.DescendingNode = "Cauda Draconis";
  in.CrabTerm = "Moonchild";
  in.FirstDayNotMonday = true;
  TPocketHeaderRecord r = BuildPocketHeader(in);
  std::string rec(r.data(), r.size());
  ASSERT_EQ(rec.size(), 250u);
  EXPECT_EQ(rec.substr(0, 8), "01032024");
  EXPECT_EQ(Field(rec, 8, 21), "1.23.004");
  EXPECT_EQ(Field(rec, 29, 31), "Llanfairpwllgwyngyll, Isle of ");  // cut at 30
  EXPECT_EQ(rec[59], '\0');
  EXPECT_EQ(Field(rec, 60, 21), "53\xB0 13' 22\" N");
  EXPECT_EQ(Field(rec, 81, 21), "73\xB0 47' 56\" W");
  EXPECT_EQ(Field(rec, 102, 21), "GMT Standard");
  EXPECT_EQ(rec[123], 'S');
  EXPECT_EQ(Field(rec, 124, 31), "Caput Draconis");
  EXPECT_EQ(Field(rec, 155, 31), "Cauda Draconis");
  EXPECT_EQ(rec[186], '3');
  EXPECT_EQ(rec[187], '1');
  EXPECT_EQ(Field(rec, 188, 51), "xxx");
  EXPECT_EQ(Field(rec, 239, 11), "yyy");
  EXPECT_EQ(rec[249], '\0');
}

TEST(HandheldHeader, InputsFromTheSettingsAndTheLibrary) {
  walk::Reset({3, 1, 2024});
  KevrantSettings settings;
  settings.Set("Location", "PlaceName", "Hobart");
  settings.Set("Location", "AreaName", "Tasmania");
  settings.Set("Location", "Latitude", "42\xB0 52' 50\" S");
  settings.Set("Style", "CrabTerm", "Cancer");
  reclib::Day.Southern = true;
  TPocketHeaderInputs in = ReadPocketHeaderInputs(2024);
  EXPECT_EQ(in.PlaceName + ", " + in.AreaName, "Hobart, Tasmania");
  EXPECT_EQ(in.Latitude, "42\xB0 52' 50\" S");
  EXPECT_EQ(in.Longitude, "73\xB0 47' 56\" W");  // default
  EXPECT_EQ(in.CrabTerm, "Cancer");
  EXPECT_EQ(in.TimeZoneName, "Eastern Standard");
  EXPECT_TRUE(in.Southern);
  EXPECT_EQ(in.AscendingNode, "Dragon\xB4s Head");
  EXPECT_EQ(in.DescendingNode, "Dragon\xB4s Tail");
}

class LocalExport : public ::testing::Test {
 protected:
  kevtest::ScratchDir dir{"orvia-transfer"};
  Host host;
  void SetUp() override { host.folder = dir.path() + "\\"; }
};

TEST_F(LocalExport, WritesTheYearAndJanuaryOfTheNextIntoTheProgramFolder) {
  struct {
    int year, days;
  } years[] = {{2024, 397}, {2025, 396}};
  for (const auto& y : years) {
    walk::Reset({6, 15, y.year});
    host = Host{};
    host.folder = dir.path() + "\\";
    ExportCacheFiles(host, 1);
    EXPECT_TRUE(host.boxes.empty());
    std::string header = kevtest::ReadFileBytes(dir.path() + "\\PocketHeader.Orvia");
    std::string daily = kevtest::ReadFileBytes(dir.path() + "\\DailyCache.Orvia");
    ASSERT_EQ(header.size(), 250u);
    EXPECT_EQ(header.substr(4, 4), std::to_string(y.year));
    ASSERT_EQ(daily.size(), static_cast<size_t>(183 * y.days)) << y.year;

    // The walk: 1 January, then a day at a time, each with the sign-change times; back to today.
    EXPECT_EQ(reclib::Commands().front(), "SetCurDate(1,1," + std::to_string(y.year) + ")");
    EXPECT_EQ(Count(reclib::Commands(), "NextDay"), y.days - 1);
    EXPECT_EQ(Count(reclib::Commands(), "MoonMain(1)"), y.days);
    EXPECT_EQ(reclib::Commands()[reclib::Commands().size() - 2], "RecalcForToday");
    EXPECT_EQ(reclib::Commands().back(), "MoonMain(0)");
    ASSERT_EQ(reclib::Exports.size(), 1u);
    EXPECT_EQ(reclib::Exports[0].FileName, dir.path() + "\\PhaseCache.Orvia");
    EXPECT_EQ(reclib::Exports[0].Format, 2);
    EXPECT_EQ(reclib::Exports[0].Year, y.year);
    EXPECT_EQ(reclib::Exports[0].Local, 1);

    EXPECT_EQ(host.progressYear, y.year);
    EXPECT_EQ(host.progressMax, y.days + 1);
    EXPECT_EQ(host.steps, y.days + 1);
    EXPECT_EQ(host.log.front(), "input off");
    EXPECT_EQ(host.log[1], "heartbeat off");
    std::vector<std::string> tail(host.log.end() - 4, host.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"progress freed", "heartbeat on", "repaint", "input on"}));

    std::string first = daily.substr(0, 183), last = daily.substr(183 * (y.days - 1), 183);
    EXPECT_EQ(first.substr(0, 4), "0101");
    EXPECT_EQ(last.substr(0, 4), "0131");
  }
}

TEST_F(LocalExport, DayRecordsCarryTheDaysResults) {
  walk::Reset({3, 3, 2024});
  ExportCacheFiles(host, 1);
  std::string daily = kevtest::ReadFileBytes(dir.path() + "\\DailyCache.Orvia");
  ASSERT_EQ(daily.size(), 183u * 397);
  struct {
    int index;  // 0-based day of the walk
    const char* date;
    const char* signs;  // offsets 48..59
    const char* moonset;
  } days[] = {
      {0, "0101", "01-102140001", "Moonset"},     // sign-change hour -1
      {1, "0102", "010202141201", "Moonset"},     // constellation hour 123 keeps "12"
      {39, "0209", "020903140001", "INVALID"},    // day 40: the moon does not set
      {396, "0131", "010702140001", "Moonset"},   // 31 January of the next year
  };
  for (const auto& d : days) {
    std::string rec = daily.substr(183u * d.index, 183);
    SCOPED_TRACE(d.date);
    EXPECT_EQ(rec.substr(0, 4), d.date);
    int day = std::stoi(rec.substr(2, 2));
    int month = std::stoi(rec.substr(0, 2));
    EXPECT_EQ(rec[4], static_cast<char>('0' + day % 8));
    EXPECT_EQ(Field(rec, 5, 31), "Waxing Crescent Moon of the mo");
    EXPECT_EQ(Field(rec, 36, 6), (std::to_string(day % 30) + ".5d").substr(0, 5));
    char two[3];
    std::snprintf(two, sizeof two, "%.2d", day % 5);
    EXPECT_EQ(rec.substr(42, 2), two);
    std::snprintf(two, sizeof two, "%.2d", day);
    EXPECT_EQ(rec.substr(44, 2), two);
    std::snprintf(two, sizeof two, "%.2d", month);
    EXPECT_EQ(rec.substr(46, 2), two);
    EXPECT_EQ(rec.substr(48, 12), d.signs);
    EXPECT_EQ(Field(rec, 60, 31), "Moonrise " + std::to_string(day));
    EXPECT_EQ(Field(rec, 91, 31), "xTTransit at the meridia");
    EXPECT_EQ(Field(rec, 122, 31), d.moonset);
    EXPECT_EQ(Field(rec, 153, 15), ("7:" + std::to_string(10 + day) + " a.m.").substr(0, 14));
    EXPECT_EQ(Field(rec, 168, 15), "4:45 p.m. (a l");
  }
}

TEST_F(LocalExport, AFailedCreationIsReportedOnceAndEndsTheTransfer) {
  walk::Reset({3, 3, 2024});
  host.folder = dir.path() + "\\missing\\";
  ExportCacheFiles(host, 1);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].Text, "Error 3 creating Pocket Veltrane header file");
  EXPECT_EQ(host.boxes[0].Caption, "Veltrane Error");
  EXPECT_EQ(host.boxes[0].Flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(Count(reclib::Commands(), "MoonMain(1)"), 0);
  EXPECT_TRUE(reclib::Exports.empty());
  EXPECT_FALSE(host.progressShown);
  EXPECT_TRUE(host.heartbeat);
  EXPECT_TRUE(host.input);
  EXPECT_EQ(reclib::Commands().back(), "MoonMain(0)");
  EXPECT_EQ(reclib::Date.Year, 2026);  // back to today
}

TEST_F(LocalExport, ACloseRequestWaitsForTheEnd) {
  walk::Reset({3, 3, 2025});
  host.deferClose = true;
  EXPECT_FALSE(DeferCloseDuringTransfer());
  ExportCacheFiles(host, 1);
  EXPECT_FALSE(TransferRunning());
  EXPECT_EQ(host.closes, 1);
  EXPECT_EQ(host.log.back(), "close");
  EXPECT_EQ(kevtest::ReadFileBytes(dir.path() + "\\DailyCache.Orvia").size(), 183u * 396);
}

class DeviceExport : public ::testing::Test {
 protected:
  kevtest::ScratchDir dir{"orvia-device"};
  std::string root = dir.path() + "\\device";
  std::string install = root + "\\Program Files\\Pocket Veltrane";
  std::unique_ptr<kevtest::DeviceStubs> stubs;
  std::unique_ptr<kevtest::EnvVar> rootVar, registryVar, logVar;
  Host host;

  void SetUp() override {
    walk::Reset({8, 1, 2024});
    CreateDirectoryA(root.c_str(), nullptr);
    CreateDirectoryA((root + "\\Program Files").c_str(), nullptr);
    CreateDirectoryA(install.c_str(), nullptr);
    Registry("[HKEY_LOCAL_MACHINE\\Software\\Apps\\Pocket Veltrane]\r\nInstallDir=\\Program Files\\Pocket Veltrane\r\n");
    stubs = std::make_unique<kevtest::DeviceStubs>();
    ASSERT_TRUE(stubs->ok());
    ASSERT_TRUE(kev::LoadActiveSyncApi());
    rootVar = std::make_unique<kevtest::EnvVar>("KEV_DEVICE_ROOT", root);
    registryVar = std::make_unique<kevtest::EnvVar>("KEV_DEVICE_REGISTRY", dir.path() + "\\registry.txt");
    logVar = std::make_unique<kevtest::EnvVar>("KEV_DEVICE_LOG", dir.path() + "\\calls.log");
  }
  void TearDown() override {
    kev::UnloadActiveSyncApi();
    stubs.reset();
  }
  void Registry(const std::string& text) { kevtest::WriteFileBytes(dir.path() + "\\registry.txt", text); }
  std::string Log() { return kevtest::ReadFileBytes(dir.path() + "\\calls.log"); }
};

TEST_F(DeviceExport, WritesIntoTheCompanionProgramsFolder) {
  EXPECT_TRUE(Pocket1Click().DeviceItems);
  ExportCacheFiles(host, 0);
  EXPECT_TRUE(host.boxes.empty()) << host.boxes[0].Text;
  EXPECT_EQ(kevtest::ReadFileBytes(install + "\\PocketHeader.Orvia").size(), 250u);
  std::string daily = kevtest::ReadFileBytes(install + "\\DailyCache.Orvia");
  ASSERT_EQ(daily.size(), 183u * 397);
  EXPECT_EQ(daily.substr(183u * 396, 4), "0131");
  EXPECT_EQ(Log(),
            "CeCreateFile\t\\Program Files\\Pocket Veltrane\\PocketHeader.Orvia\r\n"
            "CeCreateFile\t\\Program Files\\Pocket Veltrane\\DailyCache.Orvia\r\n");
  ASSERT_EQ(reclib::Exports.size(), 1u);
  EXPECT_EQ(reclib::Exports[0].FileName, "\\Program Files\\Pocket Veltrane\\PhaseCache.Orvia");
  EXPECT_EQ(reclib::Exports[0].Local, 0);
  EXPECT_EQ(reclib::Commands().back(), "MoonMain(0)");
}

TEST_F(DeviceExport, FailuresAreReportedOnceAndEndTheTransfer) {
  struct {
    const char* fail;
    const char* box;
    bool walked;
  } cases[] = {
      {"CeRapiInit", "Error 31 connecting to the Windows Mobile Device", false},
      {"CeCreateFile:5", "Error 5 creating Pocket Veltrane header file", false},
      {"CeWriteFile:6", "Error 6 writing to Pocket Veltrane header file", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail);
    kevtest::EnvVar fail("KEV_DEVICE_FAIL", c.fail);
    walk::Reset({8, 1, 2024});
    host = Host{};
    ExportCacheFiles(host, 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].Text, c.box);
    EXPECT_EQ(host.boxes[0].Caption, "Veltrane Error");
    EXPECT_EQ(Count(reclib::Commands(), "MoonMain(1)") > 0, c.walked);
    EXPECT_TRUE(reclib::Exports.empty());
    EXPECT_FALSE(kevtest::FileExists(install + "\\DailyCache.Orvia"));
    EXPECT_TRUE(host.heartbeat);
    EXPECT_TRUE(host.input);
    EXPECT_FALSE(host.progressShown);
  }
}

TEST_F(DeviceExport, WithoutTheCompanionProgramNothingIsWritten) {
  const char* registries[] = {"", "[HKEY_LOCAL_MACHINE\\Software\\Apps\\Pocket Veltrane]\r\nInstallDir=dword:5\r\n"};
  for (const char* text : registries) {
    Registry(text);
    walk::Reset({8, 1, 2024});
    host = Host{};
    ExportCacheFiles(host, 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].Text, "Pocket Veltrane is not installed on the Windows Mobile Device");
    EXPECT_TRUE(reclib::Commands().empty());
    EXPECT_EQ(host.progressMax, -1);
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(host.heartbeat);
  }
}

TEST_F(DeviceExport, LaunchStartsTheCompanionProgram) {
  LaunchPocketVeltrane1Click(host);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].Text, "Error 2 Launching Pocket Veltrane on the Windows Mobile Device");
  kevtest::WriteFileBytes(install + "\\PocketVeltrane.exe", "MZ");
  host.boxes.clear();
  LaunchPocketVeltrane1Click(host);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(Log(), "CeCreateProcess\t\\Program Files\\Pocket Veltrane\\PocketVeltrane.exe\t\r\n");
}

TEST_F(DeviceExport, DeviceInformation) {
  kevtest::EnvVar version("KEV_DEVICE_VERSION", "4.21.1088");
  kevtest::EnvVar processor("KEV_DEVICE_PROCESSOR", "10003");
  WindowsCEDeviceInfo1Click(host);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].Text, "Windows Mobile Version 4.21.1088\n\r\n\rProcessor: Hitachi SH3");
  EXPECT_EQ(host.boxes[0].Caption, "Pocket PC Device Information");
  EXPECT_EQ(host.boxes[0].Flags, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(ProcessorName(1824), "ARM");
  EXPECT_EQ(ProcessorName(2577), "ARM");
  EXPECT_EQ(ProcessorName(4000), "MIPS 4000");
  EXPECT_EQ(ProcessorName(586), "Unknown: 586");
}

TEST_F(DeviceExport, DisconnectedDeviceDisablesTheDeviceItems) {
  kevtest::EnvVar gone("KEV_DEVICE_ROOT", dir.path() + "\\nowhere");
  TPocketMenuState s = Pocket1Click();
  EXPECT_FALSE(s.DeviceItems);
  EXPECT_TRUE(s.WriteDatatoFiles);
}

TEST(NoDeviceSoftware, ItemsDisabledAndTheTransferSaysSo) {
  kevtest::DeviceStubs none(false, false);
  EXPECT_FALSE(kev::LoadActiveSyncApi());
  EXPECT_FALSE(Pocket1Click().DeviceItems);
  walk::Reset({8, 1, 2024});
  Host host;
  ExportCacheFiles(host, 0);
  LaunchPocketVeltrane1Click(host);
  WindowsCEDeviceInfo1Click(host);
  ASSERT_EQ(host.boxes.size(), 3u);
  for (const auto& b : host.boxes)
    EXPECT_EQ(b.Text, "The Windows Mobile Device connection software is not available");
  EXPECT_TRUE(reclib::Commands().empty());
  EXPECT_TRUE(host.heartbeat);
}

namespace {

// The window host with the transfer's own commands left to the test.
struct WindowHost : TProgressWindowHost {
  using TProgressWindowHost::TProgressWindowHost;
  void SetHeartbeatEnabled(bool) override {}
  void SetInputEnabled(bool) override {}
  void Repaint() override {}
  void Close() override {}
};

}  // namespace

TEST(ExportProgress, TheWindowShowsTheYearAndCountsTheRecords) {
  WindowHost host(cl::Application());
  host.ShowProgress(2024, 398);
  TExportProgForm* form = host.ProgressForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Caption(), "Creating Cache Files");
  EXPECT_EQ(form->SyncMsg1->Caption(), "Writing Cache Files for 2024...");
  EXPECT_EQ(form->ExportProgBar->Max(), 398);
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  host.StepProgress();
  host.StepProgress();
  EXPECT_EQ(form->ExportProgBar->Position(), 2);
  EXPECT_EQ(SendMessageA(form->ExportProgBar->Handle(), PBM_GETPOS, 0, 0), 2);
  host.FreeProgress();
  EXPECT_EQ(host.ProgressForm(), nullptr);
  EXPECT_EQ(host.ProgramFolder(), kev::GetModulePath(nullptr));
}

TEST_F(LocalExport, TheHeaderFileCarriesThePlaceAndTheCrabTerm) {
  walk::Reset({5, 5, 2025});
  KevrantSettings settings;
  settings.Set("Location", "PlaceName", "Saint-Remy-de-Provence-les-Alpilles");
  settings.Set("Location", "AreaName", "France");
  settings.Set("Location", "Latitude", "43\xB0 47' 22\" N");
  settings.Set("Style", "CrabTerm", "Moonchild");
  ExportCacheFiles(host, 1);
  std::string header = kevtest::ReadFileBytes(dir.path() + "\\PocketHeader.Orvia");
  ASSERT_EQ(header.size(), 250u);
  EXPECT_EQ(Field(header, 29, 31), "Saint-Remy-de-Provence-les-Alp");
  EXPECT_EQ(Field(header, 60, 21), "43\xB0 47' 22\" N");
  EXPECT_EQ(header[186], '3');
  EXPECT_EQ(header[187], '1');  // the test locale's week starts on Sunday
  EXPECT_EQ(Field(header, 102, 21), "Eastern Standard");
  EXPECT_EQ(Field(header, 124, 31), "Dragon\xB4s Head");
}

TEST_F(DeviceExport, ALongFolderNameIsCutToThePathLimit) {
  Registry("[HKEY_LOCAL_MACHINE\\Software\\Apps\\Pocket Veltrane]\r\nInstallDir=\\" + std::string(259, 'a') + "\r\n");
  ExportCacheFiles(host, 0);
  ASSERT_EQ(host.boxes.size(), 1u);
  const std::string suffix = " creating Pocket Veltrane header file";
  ASSERT_GT(host.boxes[0].Text.size(), suffix.size());
  EXPECT_EQ(host.boxes[0].Text.substr(host.boxes[0].Text.size() - suffix.size()), suffix);
  EXPECT_TRUE(host.heartbeat);
}
