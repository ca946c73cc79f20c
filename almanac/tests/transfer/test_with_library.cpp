// The transfer into a folder with the real library: the three cache files read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "devicestubs.h"
#include "transfer/handheldcmd.h"
#include "library/kevrant_api.h"

using namespace orvia;

namespace {

struct Host : TTransferHost {
  std::string folder;
  int boxes = 0;
  void SetHeartbeatEnabled(bool) override {}
  void SetInputEnabled(bool) override {}
  void ProcessMessages() override {}
  void ShowProgress(int, int) override {}
  void StepProgress() override {}
  void FreeProgress() override {}
  void Repaint() override {}
  void Close() override {}
  std::string ProgramFolder() override { return folder; }
  void ShowMessageBox(const std::string&, const std::string&, unsigned) override { ++boxes; }
};

}  // namespace

TEST(TransferWithLibrary, ACommonYearAtTheDefaultPlace) {
  kevtest::ScratchDir dir("orvia-transfer-library");
  Kevrant->InitKevrant();
  Kevrant->ReadRegistry();
  Kevrant->SetCurDate(7, 4, 2023);
  Host host;
  host.folder = dir.path() + "\\";
  ExportCacheFiles(host, 1);
  EXPECT_EQ(host.boxes, 0);

  std::string header = kevtest::ReadFileBytes(dir.path() + "\\PocketHeader.Orvia");
  ASSERT_EQ(header.size(), 250u);
  EXPECT_EQ(header.substr(0, 8), "01032023");
  EXPECT_EQ(std::string(header.c_str() + 29), "Albany, New York");
  EXPECT_EQ(header[123], 'N');
  EXPECT_EQ(header[186], '0');

  std::string daily = kevtest::ReadFileBytes(dir.path() + "\\DailyCache.Orvia");
  ASSERT_EQ(daily.size(), 183u * 396);
  bool invalid = false;
  std::set<std::string> dates;
  for (size_t i = 0; i < 396; ++i) {
    std::string rec = daily.substr(183 * i, 183);
    dates.insert(std::to_string(i < 365 ? 0 : 1) + rec.substr(0, 4));
    EXPECT_GE(rec[4], '0');
    EXPECT_LE(rec[4], '7');
    for (int e = 0; e < 3; ++e) invalid |= std::string(rec.c_str() + 60 + 31 * e) == "INVALID";
    EXPECT_NE(std::string(rec.c_str() + 153), "") << i;  // sunrise text
  }
  EXPECT_EQ(dates.size(), 396u);  // every day once
  EXPECT_EQ(daily.substr(0, 4), "0101");
  EXPECT_EQ(daily.substr(183 * 395, 4), "0131");
  EXPECT_TRUE(invalid) << "some day of a year misses a moonrise or a moonset";

  std::string phases = kevtest::ReadFileBytes(dir.path() + "\\PhaseCache.Orvia");
  ASSERT_EQ(phases.size(), 190u * 13);
  EXPECT_NE(std::string("0246").find(phases[31]), std::string::npos);

  // Back to today afterwards.
  TCurrentDate now{};
  Kevrant->GetCurDate(&now);
  SYSTEMTIME st;
  GetLocalTime(&st);
  EXPECT_EQ(now.Year, st.wYear);
  EXPECT_EQ(now.Month, st.wMonth);
  EXPECT_EQ(now.Day, st.wDay);
}
