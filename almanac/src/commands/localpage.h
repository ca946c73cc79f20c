// Local reference pages opened in the user's browser: the page's full path, from the program
// folder and a fixed page name, handed to the shell's default handler.
#pragma once

#include <string>

namespace orvia {

// programFolder + "Reference\" + page + ".html".
std::string LocalPagePath(const std::string& programFolder, const std::string& page);
// Opens the page through the shell; false when the shell could not (no handler, no file).
bool OpenLocalPage(const std::string& programFolder, const std::string& page);

}  // namespace orvia
