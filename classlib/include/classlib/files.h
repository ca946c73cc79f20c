// Files as outside input: existence tests, folder listing, a line reader and a fixed-record reader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "classlib/sysutils.h"

namespace cl {

// False for folders.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Names (not paths) of the plain files in folder matching pattern ("*.*"), in the order the file
// system gives them, at most maxCount. Folders are skipped.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern, size_t maxCount);
// The folder of the running module, with a trailing backslash.
std::string ModuleFolder();

// Reads 8-bit text lines ending in CR LF, LF or CR. A line longer than maxLine is cut there and
// the rest of it skipped.
class TTextFileReader {
 public:
  explicit TTextFileReader(size_t maxLine = 4096) : maxLine_(maxLine) {}
  ~TTextFileReader() { Close(); }
  TTextFileReader(const TTextFileReader&) = delete;
  TTextFileReader& operator=(const TTextFileReader&) = delete;
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  // False at the end of the file.
  bool ReadLn(std::string& line);
  bool Eof();

 private:
  std::FILE* file_ = nullptr;
  size_t maxLine_;
};

// Fixed-size records read at their offsets; a short record counts as missing.
class TRecordFile {
 public:
  explicit TRecordFile(size_t recordSize) : size_(recordSize) {}
  ~TRecordFile() { Close(); }
  TRecordFile(const TRecordFile&) = delete;
  TRecordFile& operator=(const TRecordFile&) = delete;
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  // Whole records in the file.
  int64_t RecordCount();
  // Record index into buffer (recordSize bytes); false when it is not wholly in the file.
  bool Read(int64_t index, void* buffer);

 private:
  std::FILE* file_ = nullptr;
  size_t size_;
};

}  // namespace cl
