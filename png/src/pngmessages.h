// Exception classes of the PNG picture and the texts of their string table.
#pragma once

#include <string>

#include "classlib/sysutils.h"

// String table identifiers.
enum : int {
  kPngSizeExceeds = 65264,
  kPngInvalidPaletteIndex = 65265,
  kPngUnknownCriticalChunk = 65266,
  kPngUnknownCompression = 65267,
  kPngUnknownInterlace = 65268,
  kPngCannotAssignChunk = 65269,
  kPngUnexpectedEnd = 65270,
  kPngNoImageData = 65271,
  kPngCannotChangeSize = 65272,
  kPngCannotAddChunk = 65273,
  kPngCannotAddInvalidImage = 65274,
  kPngOutMemory = 65275,
  kPngHeaderNotPresent = 65276,
  kPngInvalidCrc = 65289,
  kPngInvalidIhdr = 65290,
  kPngMissingMultipleIdat = 65291,
  kPngZlibError = 65292,
  kPngInvalidPalette = 65293,
  kPngInvalidFileHeader = 65294,
  kPngIhdrNotFirst = 65295,
};

// The text of a string table entry; empty for an unknown id.
const char* PngMessageText(int id);

// Common base of the PNG exception classes: the message and its string id.
class PngException : public cl::Exception {
 public:
  PngException(int id, const std::string& text) : cl::Exception(text), id_(id) {}
  explicit PngException(int id) : PngException(id, PngMessageText(id)) {}
  int MessageId() const { return id_; }

 private:
  int id_;
};

#define PNG_EXCEPTION_CLASS(Name, DefaultId)                     \
  class Name : public PngException {                            \
   public:                                                      \
    explicit Name(int id = DefaultId) : PngException(id) {}     \
    Name(int id, const std::string& text) : PngException(id, text) {} \
  }

PNG_EXCEPTION_CLASS(EPngError, kPngInvalidPaletteIndex);
PNG_EXCEPTION_CLASS(EPNGSizeExceeds, kPngSizeExceeds);
PNG_EXCEPTION_CLASS(EPNGUnknownCriticalChunk, kPngUnknownCriticalChunk);
PNG_EXCEPTION_CLASS(EPNGUnknownCompression, kPngUnknownCompression);
PNG_EXCEPTION_CLASS(EPNGUnknownInterlace, kPngUnknownInterlace);
PNG_EXCEPTION_CLASS(EPngUnexpectedEnd, kPngUnexpectedEnd);
PNG_EXCEPTION_CLASS(EPNGNoImageData, kPngNoImageData);
PNG_EXCEPTION_CLASS(EPNGOutMemory, kPngOutMemory);
PNG_EXCEPTION_CLASS(EPNGHeaderNotPresent, kPngHeaderNotPresent);
PNG_EXCEPTION_CLASS(EPngInvalidCRC, kPngInvalidCrc);
PNG_EXCEPTION_CLASS(EPngInvalidIHDR, kPngInvalidIhdr);
PNG_EXCEPTION_CLASS(EPNGMissingMultipleIDAT, kPngMissingMultipleIdat);
PNG_EXCEPTION_CLASS(EPNGInvalidPalette, kPngInvalidPalette);
PNG_EXCEPTION_CLASS(EPNGInvalidFileHeader, kPngInvalidFileHeader);
PNG_EXCEPTION_CLASS(EPNGIHDRNotFirst, kPngIhdrNotFirst);

#undef PNG_EXCEPTION_CLASS

// Inflate or deflate failure: message 65292 followed by the text of the zlib code.
class EPNGZLIBError : public PngException {
 public:
  explicit EPNGZLIBError(const std::string& description);
};

// The program's text for a zlib result code ("data error (-3)").
std::string ZlibCodeText(int code);
