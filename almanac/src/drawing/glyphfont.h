// The glyph font that ships with the program, added for this process only.
#pragma once

#include <string>

namespace orvia {

// The face the glyph settings name by default, and its file below the program folder.
inline constexpr const char kGlyphFontFace[] = "QuorvexZodiac";
inline constexpr const char kGlyphFontFile[] = "Fonts\\QuorvexZodiac.ttf";

// Adds the program folder's glyph font as a private font resource of this process (not installed
// for the system). Call it before the screen's font list is first taken. False when the file is
// missing or unreadable; then the pages draw with the fallback face as before, without a message.
bool AddGlyphFont(const std::string& programFolder);

}  // namespace orvia
