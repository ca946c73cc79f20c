// Writes the verse and lore file from our UTF-8 source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvia::poemlore {

// One text of the source, in Windows-1252.
struct TVerseSource {
  int Category = -1;
  std::string Title;
  std::vector<std::string> Lines;
  std::string Citation;
  int SourceLine = 0;
};

// UTF-8 to Windows-1252; false when a character has no Windows-1252 form.
bool Utf8ToCp1252(std::string_view utf8, std::string& out);

// Source format: "@category" lines ("@age 3", "@tag Alc", "@season 0", "@month 1", "@poems", "@lore",
// "@sun", "@cover", "@rides-low", "@runs-high", "@category 12") choose the category of the texts that
// follow; a text is "title: ...", "cite: ..." and its lines, ended by a blank line; "#" starts a comment.
bool ParseVerseSource(std::string_view utf8, std::vector<TVerseSource>& out, std::string& error);

// One scrambled 400-byte record; refuses texts beyond the reader's limits.
bool EncodeRecord(const TVerseSource& v, uint8_t* stored, std::string& error);
// Plain record text before scrambling (title ":" NumLines LongLine body 0x04 citation, space padded).
bool FormatRecord(const TVerseSource& v, std::string& plain, std::string& error);

// The whole file: header with the category table and check value, then the records by category.
bool BuildPoemLoreFile(const std::vector<TVerseSource>& texts, std::vector<uint8_t>& out, std::string& error);

}  // namespace orvia::poemlore
