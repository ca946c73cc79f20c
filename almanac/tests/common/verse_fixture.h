// Helpers of the verse tests: a scratch folder, crafted verse files and a fatal sink that throws.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "verse/poemlore.h"
#include "poemlore_writer.h"

namespace versetest {

struct FatalHit : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void ThrowingSink(const char* message) { throw FatalHit(message); }

// A host path from the test environment, as Wine sees it.
inline std::string HostPath(const char* var, const std::string& rel) {
  const char* base = std::getenv(var);
  if (!base) return std::string();
  std::string path = std::string("Z:") + base + "/" + rel;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

inline std::vector<uint8_t> ReadAll(const std::string& path) {
  std::vector<uint8_t> data;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return data;
  uint8_t buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  return data;
}

inline void WriteAll(const std::string& path, const std::vector<uint8_t>& data) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

inline std::string ScratchFolder() {
  char tmp[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH, tmp);
  std::string folder = std::string(tmp) + "orvia-verse-" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

inline orvia::poemlore::TVerseSource Text(int category, std::string title, std::vector<std::string> lines,
                                          std::string cite = "#OV") {
  orvia::poemlore::TVerseSource v;
  v.Category = category;
  v.Title = std::move(title);
  v.Lines = std::move(lines);
  v.Citation = std::move(cite);
  return v;
}

inline std::vector<uint8_t> BuildFile(const std::vector<orvia::poemlore::TVerseSource>& texts) {
  std::vector<uint8_t> file;
  std::string error;
  if (!orvia::poemlore::BuildPoemLoreFile(texts, file, error)) throw std::runtime_error(error);
  return file;
}

// Scrambles a plain 400-byte record text into record n of the file.
inline void PutPlainRecord(std::vector<uint8_t>& file, int n, std::string plain) {
  plain.resize(orvia::poemlore::kRecordSize, ' ');
  if (file.size() < static_cast<size_t>(orvia::poemlore::kRecordSize) * (n + 1))
    file.resize(static_cast<size_t>(orvia::poemlore::kRecordSize) * (n + 1), 0);
  for (int k = 0; k < orvia::poemlore::kRecordSize; ++k)
    file[n * orvia::poemlore::kRecordSize + k] =
        static_cast<uint8_t>(static_cast<uint8_t>(plain[k]) - orvia::poemlore::kScrambleTable[k]);
}

inline void SetCategory(std::vector<uint8_t>& file, int category, int first, int count) {
  uint8_t* e = file.data() + orvia::poemlore::kTableOffset + category * orvia::poemlore::kCategoryEntrySize;
  e[0] = static_cast<uint8_t>(first & 0xFF);
  e[1] = static_cast<uint8_t>((first >> 8) & 0xFF);
  e[2] = static_cast<uint8_t>(count);
}

// Every character is size / 2 + 2 pixels wide (7 at the size 10 it starts with), lines are 12 high.
class FakePort : public orvia::TTextPort {
 public:
  struct Out {
    int x, y;
    std::string text;
    orvia::TColour colour;
    std::string font;
    int size;
    uint8_t style;
  };
  int TextWidth(std::string_view t) override { return (size / 2 + 2) * static_cast<int>(t.size()); }
  int TextHeight(std::string_view) override { return 12; }
  void PutText(int x, int y, std::string_view t) override { outs.push_back({x, y, std::string(t), colour, name, size, style}); }
  void SetFontColour(orvia::TColour c) override { colour = c; }
  void SetBrushClear() override { clear = true; }
  std::string FontName() override { return name; }
  void SetFontName(const std::string& n) override { name = n; }
  int FontSize() override { return size; }
  void SetFontSize(int s) override { size = s; }
  uint8_t FontStyle() override { return style; }
  void SetFontStyle(uint8_t s) override { style = s; }
  std::vector<Out> outs;
  orvia::TColour colour = 0x123456;
  bool clear = false;
  std::string name = "Tahoma";
  int size = 10;
  uint8_t style = 0;
};

// Writes the file into the scratch folder and opens it; fatal errors throw FatalHit.
class VerseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ScratchFolder();
    old_ = orvia::SetPoemLoreFatalSink(ThrowingSink);
    orvia::SetPoemLoreFolder(folder_);
    orvia::PoemLoreState.LastVerseRecord = 0;
    orvia::PoemLoreState.Loaded = false;
    orvia::PoemLoreState.VerseCandidates.clear();
  }
  void TearDown() override {
    orvia::PoemLoreClose();
    orvia::SetPoemLoreFatalSink(old_);
    DeleteFileA((folder_ + "PoemLore.Orvia").c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  void Install(const std::vector<uint8_t>& file) { WriteAll(folder_ + "PoemLore.Orvia", file); }
  void OpenWith(const std::vector<uint8_t>& file) {
    Install(file);
    orvia::PoemLoreOpen();
  }
  std::string OpenFatal(const std::vector<uint8_t>& file) {
    Install(file);
    try {
      orvia::PoemLoreOpen();
    } catch (const FatalHit& e) {
      return e.what();
    }
    return "(no fatal error)";
  }
  std::string folder_;
  orvia::PoemLoreFatalSink old_ = nullptr;
};

}  // namespace versetest
