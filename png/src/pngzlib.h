// Whole-buffer inflate and deflate over zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The version text handed to zlib's init calls.
inline constexpr const char* kPngZlibVersion = "1.2.2";

// Inflates a whole zlib stream, output grown geometrically up to maxOutput bytes. False with
// zlib's message on an error, on a stream that does not end, or when the output would pass
// maxOutput.
bool InflateBuffer(const uint8_t* input, size_t size, std::vector<uint8_t>& output,
                   std::string& errorText, size_t maxOutput);

// Compresses a whole buffer with finish-flush. False with zlib's message on an error.
bool DeflateBuffer(const uint8_t* input, size_t size, int level, std::string& errorText,
                   std::vector<uint8_t>& output);
