#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <string>

#include "classlib/files.h"
#include "classlib/reginifile.h"
#include "classlib/stream.h"

using namespace cl;

namespace {

const char* kKey = "Software\\ClasslibTest\\Ini";

void SetRaw(const char* section, const char* name, DWORD type, const void* data, DWORD size) {
  HKEY k;
  std::string path = std::string(kKey) + "\\" + section;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), ERROR_SUCCESS);
  RegSetValueExA(k, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(k);
}

void SetText(const char* section, const char* name, const char* text) {
  SetRaw(section, name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1));
}

struct RegIni : ::testing::Test {
  void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\ClasslibTest"); }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\ClasslibTest"); }
};

}  // namespace

TEST_F(RegIni, CreatingTheObjectCreatesTheKey) {
  TRegIniFile ini(kKey);
  HKEY k;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &k), ERROR_SUCCESS);
  RegCloseKey(k);
}

TEST_F(RegIni, ValuesRoundTripAsTextInSubkeys) {
  {
    TRegIniFile ini(kKey);
    EXPECT_TRUE(ini.WriteInteger("Window", "Left", -120));
    EXPECT_TRUE(ini.WriteBool("Window", "Tile", true));
    EXPECT_TRUE(ini.WriteBool("Window", "Rule", false));
    EXPECT_TRUE(ini.WriteString("Files", "Background", "C:\\Themes\\Sky \x93night\x94.jpg"));
  }
  TRegIniFile ini(kKey);
  EXPECT_EQ(ini.ReadInteger("Window", "Left", 0), -120);
  EXPECT_TRUE(ini.ReadBool("Window", "Tile", false));
  EXPECT_FALSE(ini.ReadBool("Window", "Rule", true));
  EXPECT_EQ(ini.ReadString("Files", "Background", ""), "C:\\Themes\\Sky \x93night\x94.jpg");
  // Stored as text in the section's subkey.
  HKEY k;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\ClasslibTest\\Ini\\Window", 0, KEY_READ, &k), ERROR_SUCCESS);
  char buf[32] = {};
  DWORD type = 0, size = sizeof buf;
  RegQueryValueExA(k, "Left", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_STREQ(buf, "-120");
  size = sizeof buf;
  RegQueryValueExA(k, "Tile", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  EXPECT_STREQ(buf, "1");
  RegCloseKey(k);
}

TEST_F(RegIni, MissingOrMalformedValuesGiveTheDefault) {
  struct Case {
    const char* text;
    int32_t expect;
  } cases[] = {
      {"42", 42},       {" 42 ", 42},   {"-7", -7},         {"+8", 8},           {"abc", 99},
      {"12abc", 99},    {"", 99},       {"0x10", 99},       {"2147483647", 2147483647},
      {"2147483648", 99}, {"-2147483648", INT32_MIN}, {"1.5", 99}, {"- 3", 99},
  };
  for (const Case& c : cases) {
    SetText("S", "V", c.text);
    TRegIniFile ini(kKey);
    EXPECT_EQ(ini.ReadInteger("S", "V", 99), c.expect) << '"' << c.text << '"';
  }
  TRegIniFile ini(kKey);
  EXPECT_EQ(ini.ReadInteger("S", "Missing", 5), 5);
  EXPECT_EQ(ini.ReadInteger("NoSection", "V", 6), 6);
  EXPECT_EQ(ini.ReadString("NoSection", "V", "d"), "d");
  DWORD dw = 17;
  SetRaw("S", "Dword", REG_DWORD, &dw, sizeof dw);  // not text: the default
  EXPECT_EQ(ini.ReadInteger("S", "Dword", 3), 3);
  SetText("S", "B", "2");
  EXPECT_TRUE(ini.ReadBool("S", "B", false));
  SetText("S", "B", "yes");
  EXPECT_FALSE(ini.ReadBool("S", "B", false));
  EXPECT_TRUE(ini.ReadBool("S", "B", true));
}

TEST_F(RegIni, UnterminatedAndOverlongTextIsBounded) {
  std::string big(10000, 'x');
  SetRaw("S", "Big", REG_SZ, big.data(), static_cast<DWORD>(big.size()));  // no terminator
  SetRaw("S", "Raw", REG_SZ, "12", 2);
  TRegIniFile ini(kKey);
  EXPECT_EQ(ini.ReadString("S", "Big", "d"), "d");  // larger than a settings value may be
  EXPECT_EQ(ini.ReadInteger("S", "Raw", 0), 12);
}

TEST(Streams, ShortReadsAndSeeks) {
  TMemoryStream m;
  m.WriteBuffer("abcdef", 6);
  EXPECT_EQ(m.Size(), 6);
  m.SetPosition(4);
  char buf[8] = {};
  EXPECT_EQ(m.Read(buf, 8), 2);
  EXPECT_EQ(std::string(buf), "ef");
  EXPECT_EQ(m.Read(buf, 8), 0);
  m.SetPosition(5);
  EXPECT_THROW(m.ReadBuffer(buf, 2), EReadError);
  EXPECT_EQ(m.Seek(-2, TSeekOrigin::soEnd), 4);
  m.SetSize(2);
  EXPECT_EQ(m.Position(), 2);
  TMemoryStream copy;
  copy.CopyFrom(m, 0);
  EXPECT_EQ(copy.Bytes(), (std::vector<uint8_t>{'a', 'b'}));
}

TEST(Files, LinesRecordsAndListing) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  std::string dir = std::string(tmp) + "classlib-files";
  CreateDirectoryA(dir.c_str(), nullptr);
  CreateDirectoryA((dir + "\\sub.txt").c_str(), nullptr);
  std::string file = dir + "\\lines.txt";
  {
    TFileStream f(file, TFileMode::fmCreate);
    const char text[] = "one\r\ntwo\nthree\rfour\x92\r\n\r\nlast";
    f.WriteBuffer(text, sizeof text - 1);
  }
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(dir));
  EXPECT_FALSE(FileExists(dir + "\\sub.txt"));
  EXPECT_TRUE(DirectoryExists(dir));
  TTextFileReader r(4);
  ASSERT_TRUE(r.Open(file));
  std::vector<std::string> lines;
  std::string line;
  while (r.ReadLn(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "thre", "four", "", "last"}));
  r.Close();

  TRecordFile rec(4);
  ASSERT_TRUE(rec.Open(file));
  EXPECT_EQ(rec.RecordCount(), 7);  // 28 bytes
  char b[4];
  EXPECT_TRUE(rec.Read(1, b));
  EXPECT_EQ(std::string(b, 4), "\ntwo");
  EXPECT_TRUE(rec.Read(6, b));
  EXPECT_FALSE(rec.Read(7, b));
  EXPECT_FALSE(rec.Read(-1, b));
  rec.Close();

  {
    TFileStream f(dir + "\\b.bin", TFileMode::fmCreate);
  }
  auto names = FindFiles(dir, "*.*", 200);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"b.bin", "lines.txt"}));
  EXPECT_EQ(FindFiles(dir, "*.*", 1).size(), 1u);
  EXPECT_TRUE(FindFiles(dir + "\\missing", "*.*", 200).empty());
  EXPECT_THROW(TFileStream(dir + "\\missing\\x", TFileMode::fmOpenRead), EFOpenError);
  DeleteFileA(file.c_str());
  DeleteFileA((dir + "\\b.bin").c_str());
  RemoveDirectoryA((dir + "\\sub.txt").c_str());
  RemoveDirectoryA(dir.c_str());
}

TEST(Streams, ResourcesReadThroughAStream) {
  TResourceStream s(nullptr, "CLASSLIBTEXT", MAKEINTRESOURCEA(10));  // RT_RCDATA
  char buf[16] = {};
  int32_t n = s.Read(buf, sizeof buf);
  ASSERT_GE(n, 4);
  EXPECT_EQ(std::string(buf, 4), "moon");
  EXPECT_EQ(s.Read(buf, 4), 0);
  EXPECT_THROW(s.Write("x", 1), EStreamError);
  EXPECT_THROW(TResourceStream(nullptr, "MISSING", MAKEINTRESOURCEA(10)), EStreamError);
}
