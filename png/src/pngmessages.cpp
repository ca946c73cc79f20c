#include "pngmessages.h"

namespace {

struct MessageEntry {
  int id;
  const char* text;
};

const MessageEntry kMessages[] = {
    {kPngSizeExceeds,
     "This \"Portable Network Graphics\" image is not supported because either it's width or "
     "height exceeds the maximum size, which is 65535 pixels length."},
    {kPngInvalidPaletteIndex, "There is no such palette entry."},
    {kPngUnknownCriticalChunk,
     "This \"Portable Network Graphics\" image contains an unknown critical part which could not "
     "be decoded."},
    {kPngUnknownCompression,
     "This \"Portable Network Graphics\" image is encoded with an unknown compression scheme "
     "which could not be decoded."},
    {kPngUnknownInterlace,
     "This \"Portable Network Graphics\" image uses an unknown interlace scheme which could not "
     "be decoded."},
    {kPngCannotAssignChunk, "The chunks must be compatible to be assigned."},
    {kPngUnexpectedEnd,
     "This \"Portable Network Graphics\" image is invalid because the decoder found an "
     "unexpected end of the file."},
    {kPngNoImageData, "This \"Portable Network Graphics\" image contains no data."},
    {kPngCannotChangeSize,
     "The \"Portable Network Graphics\" image can not be resize by changing width and height "
     "properties. Try assigning the image from a bitmap."},
    {kPngCannotAddChunk,
     "The program tried to add a existent critical chunk to the current image which is not "
     "allowed."},
    {kPngCannotAddInvalidImage,
     "It's not allowed to add a new chunk because the current image is invalid."},
    {kPngOutMemory,
     "Some operation could not be performed because the system is out of resources. Close some "
     "windows and try again."},
    {kPngHeaderNotPresent,
     "This operation is not valid because the current image contains no valid header."},
    {kPngInvalidCrc,
     "This \"Portable Network Graphics\" image is not valid because it contains invalid pieces "
     "of data (crc error)"},
    {kPngInvalidIhdr,
     "The \"Portable Network Graphics\" image could not be loaded because one of its main piece "
     "of data (ihdr) might be corrupted"},
    {kPngMissingMultipleIdat,
     "This \"Portable Network Graphics\" image is invalid because it has missing image parts."},
    {kPngZlibError,
     "Could not decompress the image because it contains invalid compressed data.\r\n "
     "Description: "},
    {kPngInvalidPalette, "The \"Portable Network Graphics\" image contains an invalid palette."},
    {kPngInvalidFileHeader,
     "The file being readed is not a valid \"Portable Network Graphics\" image because it "
     "contains an invalid header. This file may be corruped, try obtaining it again."},
    {kPngIhdrNotFirst,
     "This \"Portable Network Graphics\" image is not supported or it might be invalid.\r\n"
     "(IHDR chunk is not the first)"},
};

}  // namespace

const char* PngMessageText(int id) {
  for (const MessageEntry& entry : kMessages) {
    if (entry.id == id) return entry.text;
  }
  return "";
}

EPNGZLIBError::EPNGZLIBError(const std::string& description)
    : PngException(kPngZlibError, std::string(PngMessageText(kPngZlibError)) + description) {}

std::string ZlibCodeText(int code) {
  switch (code) {
    case 2: return "need dictionary (2)";
    case 1: return "stream end (1)";
    case 0: return "(0)";
    case -1: return "file error (-1)";
    case -2: return "stream error (-2)";
    case -3: return "data error (-3)";
    case -4: return "insufficient memory (-4)";
    case -5: return "buffer error (-5)";
    case -6: return "incompatible version (-6)";
    default: return "(" + std::to_string(code) + ")";
  }
}
