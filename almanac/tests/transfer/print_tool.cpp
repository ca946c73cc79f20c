// Prints one page of a day through the almanac's print command (the print dialog, then the page
// on the chosen printer), with the library linked in. Writes the page's lines, markup removed
// but glyph letters kept, as the printed text should read them:
//   print_page.exe PAGE MONTH DAY YEAR EXPECTED-FILE
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/kevrant_api.h"
#include "library/results.h"
#include "pages/pageframe.h"
#include "settings/orviasettings.h"
#include "transfer/copytext.h"
#include "transfer/printpage_win.h"
#include "verse/poemlore.h"

using namespace orvia;

namespace {

std::string WithoutMarkup(const std::string& line) {
  std::string out;
  for (char c : line)
    if (c != '~' && c != '^' && c != '{' && c != '|') out += c;
  return out;
}

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string p(path);
  return p.substr(0, p.find_last_of('\\') + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: print_page PAGE MONTH DAY YEAR EXPECTED-FILE [VERSE-FOLDER]\n");
    return 2;
  }
  const uint8_t page = static_cast<uint8_t>(std::atoi(argv[1]));
  Kevrant->InitKevrant();
  Kevrant->ReadRegistry();
  Kevrant->SetCurDate(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  RecalcLibraryResults(0, 0, 1);

  // The settings as the program reads them at start (the verse font default without the glyph
  // font installed).
  const std::string folder = argc > 6 ? std::string(argv[6]) : ProgramFolder();
  ReadOrviaSettings("Comic Sans MS", 10, folder);
  SetPoemLoreFolder(folder);
  SeedVerseRandom(17);
  PoemLoreOpen();
  if (page == 4) PickSunVerse();
  else PickMoonPageVerse(MoonAgeDays, false, false, false);

  FILE* f = std::fopen(argv[5], "wb");
  if (!f) return 3;
  for (const std::string& line : PageTextLines(page, SystemPageDates())) {
    std::string text = WithoutMarkup(line);
    if (!text.empty() && text[0] == '*') text.erase(0, 1);
    std::fprintf(f, "%s\n", text.c_str());
  }
  if (PoemLoreState.Loaded)
    for (int i = 0; i < PoemLoreState.Verse.NumLines; ++i) std::fprintf(f, "%s\n", PoemLoreState.Verse.Lines[i].c_str());
  std::fclose(f);

  int errors = 0;
  PrintCurrentPage(page, DrawVerseBlock, [&errors](const std::string& text) {
    std::fprintf(stderr, "print error: %s\n", text.c_str());
    ++errors;
  });
  PoemLoreClose();
  return errors ? 1 : 0;
}
