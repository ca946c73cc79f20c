// Byte streams the PNG picture reads from and writes to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PngStream {
 public:
  virtual ~PngStream() = default;
  // Reads up to count bytes; returns how many were read (0 at the end).
  virtual size_t Read(void* buffer, size_t count) = 0;
  // Writes all bytes or throws.
  virtual void Write(const void* buffer, size_t count) = 0;
  virtual int64_t Position() const = 0;
  // May move past the end; reads there return nothing.
  virtual void Seek(int64_t position) = 0;
  virtual int64_t Size() const = 0;
};

// A stream over a growable block of memory.
class PngMemoryStream : public PngStream {
 public:
  PngMemoryStream() = default;
  explicit PngMemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  int64_t Position() const override { return position_; }
  void Seek(int64_t position) override { position_ = position < 0 ? 0 : position; }
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  int64_t position_ = 0;
};
