#include "pngzlib.h"

#include <zlib.h>

#include <cstring>

bool InflateBuffer(const uint8_t* input, size_t size, std::vector<uint8_t>& output,
                   std::string& errorText, size_t maxOutput) {
  output.clear();
  errorText.clear();
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  int rc = inflateInit_(&zs, kPngZlibVersion, static_cast<int>(sizeof(z_stream)));
  if (rc != Z_OK) {
    errorText = zs.msg ? zs.msg : "";
    return false;
  }
  zs.next_in = const_cast<Bytef*>(input);
  zs.avail_in = static_cast<uInt>(size);
  size_t produced = 0;
  bool ok = false;
  for (;;) {
    if (produced == output.size()) {
      if (output.size() >= maxOutput) break;
      size_t grow = output.empty() ? 256 : output.size();
      if (output.size() + grow > maxOutput) grow = maxOutput - output.size();
      output.resize(output.size() + grow);
    }
    zs.next_out = output.data() + produced;
    zs.avail_out = static_cast<uInt>(output.size() - produced);
    rc = inflate(&zs, Z_NO_FLUSH);
    produced = output.size() - zs.avail_out;
    if (rc == Z_STREAM_END) {
      ok = true;
      break;
    }
    if (rc < 0) {
      errorText = zs.msg ? zs.msg : "";
      break;
    }
    // No progress possible without more input: the stream does not end.
    if (zs.avail_in == 0 && zs.avail_out != 0) break;
  }
  inflateEnd(&zs);
  output.resize(produced);
  if (!ok) output.clear();
  return ok;
}

bool DeflateBuffer(const uint8_t* input, size_t size, int level, std::string& errorText,
                   std::vector<uint8_t>& output) {
  output.clear();
  errorText.clear();
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  int rc = deflateInit_(&zs, level, kPngZlibVersion, static_cast<int>(sizeof(z_stream)));
  if (rc != Z_OK) {
    errorText = zs.msg ? zs.msg : "";
    return false;
  }
  zs.next_in = const_cast<Bytef*>(input);
  zs.avail_in = static_cast<uInt>(size);
  uint8_t step[256];
  bool ok = false;
  for (;;) {
    zs.next_out = step;
    zs.avail_out = sizeof step;
    rc = deflate(&zs, Z_FINISH);
    if (rc < 0 && rc != Z_BUF_ERROR) {
      errorText = zs.msg ? zs.msg : "";
      break;
    }
    output.insert(output.end(), step, step + (sizeof step - zs.avail_out));
    if (rc == Z_STREAM_END) {
      ok = true;
      break;
    }
  }
  deflateEnd(&zs);
  if (!ok) output.clear();
  return ok;
}
