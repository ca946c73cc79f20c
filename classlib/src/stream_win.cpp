#include <windows.h>

#include "classlib/stream.h"

namespace cl {

TFileStream::TFileStream(const std::string& path, TFileMode mode) {
  DWORD access = mode == TFileMode::fmOpenRead ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  DWORD disposition = mode == TFileMode::fmCreate ? CREATE_ALWAYS : OPEN_EXISTING;
  handle_ = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) {
    throw EFOpenError("Cannot open file \"" + path + "\"");
  }
}

TFileStream::~TFileStream() { CloseHandle(handle_); }

int32_t TFileStream::Read(void* buffer, int32_t count) {
  DWORD n = 0;
  if (count <= 0 || !ReadFile(handle_, buffer, static_cast<DWORD>(count), &n, nullptr)) return 0;
  return static_cast<int32_t>(n);
}

int32_t TFileStream::Write(const void* buffer, int32_t count) {
  DWORD n = 0;
  if (count <= 0 || !WriteFile(handle_, buffer, static_cast<DWORD>(count), &n, nullptr)) return 0;
  return static_cast<int32_t>(n);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  LARGE_INTEGER d, out;
  d.QuadPart = offset;
  DWORD how = origin == TSeekOrigin::soBeginning ? FILE_BEGIN : origin == TSeekOrigin::soCurrent ? FILE_CURRENT : FILE_END;
  if (!SetFilePointerEx(handle_, d, &out, how)) return -1;
  return out.QuadPart;
}

void TFileStream::SetSize(int64_t size) {
  SetPosition(size);
  if (!SetEndOfFile(handle_)) throw EStreamError("Stream size cannot be changed");
}

TResourceStream::TResourceStream(void* module, const char* name, const char* type) {
  HMODULE m = static_cast<HMODULE>(module);
  HRSRC r = FindResourceA(m, name, type);
  HGLOBAL g = r ? LoadResource(m, r) : nullptr;
  if (!g) throw EStreamError("Resource not found");
  data_ = static_cast<const uint8_t*>(LockResource(g));
  size_ = SizeofResource(m, r);
}

int32_t TResourceStream::Read(void* buffer, int32_t count) {
  if (count <= 0 || pos_ >= size_) return 0;
  int64_t n = size_ - pos_ < count ? size_ - pos_ : count;
  memcpy(buffer, data_ + pos_, static_cast<size_t>(n));
  pos_ += n;
  return static_cast<int32_t>(n);
}

int32_t TResourceStream::Write(const void*, int32_t) { throw EStreamError("Can't write to a read-only resource stream"); }

int64_t TResourceStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? pos_ : size_;
  pos_ = base + offset < 0 ? 0 : base + offset;
  return pos_;
}

}  // namespace cl
