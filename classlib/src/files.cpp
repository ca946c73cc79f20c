#include "classlib/files.h"

namespace cl {

bool TTextFileReader::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr;
}

void TTextFileReader::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool TTextFileReader::Eof() {
  if (!file_) return true;
  int c = std::fgetc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

bool TTextFileReader::ReadLn(std::string& line) {
  line.clear();
  if (!file_) return false;
  int c = std::fgetc(file_);
  if (c == EOF) return false;
  while (c != EOF && c != '\n' && c != '\r') {
    if (line.size() < maxLine_) line.push_back(static_cast<char>(c));
    c = std::fgetc(file_);
  }
  if (c == '\r') {
    int n = std::fgetc(file_);
    if (n != '\n' && n != EOF) std::ungetc(n, file_);
  }
  return true;
}

bool TRecordFile::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr;
}

void TRecordFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

int64_t TRecordFile::RecordCount() {
  if (!file_ || size_ == 0) return 0;
  if (std::fseek(file_, 0, SEEK_END) != 0) return 0;
  long end = std::ftell(file_);
  return end < 0 ? 0 : static_cast<int64_t>(end) / static_cast<int64_t>(size_);
}

bool TRecordFile::Read(int64_t index, void* buffer) {
  if (!file_ || index < 0 || size_ == 0 || index >= RecordCount()) return false;
  if (std::fseek(file_, static_cast<long>(index * static_cast<int64_t>(size_)), SEEK_SET) != 0) return false;
  return std::fread(buffer, 1, size_, file_) == size_;
}

}  // namespace cl
