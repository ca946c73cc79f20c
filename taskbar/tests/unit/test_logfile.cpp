#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "logfile.h"

namespace veltrane {
namespace {

std::string TempFile(const char* name) {
  char dir[MAX_PATH] = {};
  GetTempPathA(sizeof dir, dir);
  return std::string(dir) + "veltrane-unit-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

void WriteBytes(const std::string& path, long size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::string block(size, 'x');
  std::fwrite(block.data(), 1, block.size(), f);
  std::fclose(f);
}

long FileSize(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return -1;
  std::fseek(f, 0, SEEK_END);
  long n = std::ftell(f);
  std::fclose(f);
  return n;
}

TEST(TrimLogFile, DeletesOnlyPastTheLimit) {
  std::string path = TempFile("trim.txt");
  WriteBytes(path, 61440);
  TrimLogFile(path, 60);
  EXPECT_EQ(FileSize(path), 61440);
  WriteBytes(path, 61441);
  TrimLogFile(path, 60);
  EXPECT_EQ(FileSize(path), -1);
  TrimLogFile(path, 60);  // a missing file is fine
}

std::string ReadBytes(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::string();
  std::string out;
  char buf[256];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

// Every line ends with exactly one CR LF, also where a text of the library brings its own CR LF.
TEST(AppendLogText, EveryLineEndsWithOneCrLf) {
  std::string path = TempFile("append.txt");
  std::remove(path.c_str());
  EXPECT_TRUE(AppendLogText(path, "one\n"));
  EXPECT_TRUE(AppendLogText(path, "T: Current data: Full Moon,\r\nat 5h. 54m.\r\n\n"));
  EXPECT_TRUE(AppendLogText(path, "\nT: lone\rCR\n"));
  EXPECT_EQ(ReadBytes(path), "one\r\nT: Current data: Full Moon,\r\nat 5h. 54m.\r\n\r\n\r\nT: lone\rCR\r\n");
  std::remove(path.c_str());
  EXPECT_FALSE(AppendLogText(TempFile("no-such-folder\\x\\log.txt"), "x\n"));
}

}  // namespace
}  // namespace veltrane
