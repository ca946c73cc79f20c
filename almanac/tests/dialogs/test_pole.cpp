// The library at the capped latitude of the pole: every page text of a few days stays sane.
#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <string>

#include "transfer/copytext.h"
#include "library/kevrant_api.h"
#include "dialogs/placetext.h"
#include "regtest.h"
#include "library/results.h"

using namespace orvia;

namespace {

struct FixedDates : TPageDates {
  std::string CurrentLongDate() override { return "today"; }
  std::string LongDate(int m, int d, int y) override {
    return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
  }
  std::string ShortTime(int h, int m) override {
    char b[16];
    std::snprintf(b, sizeof b, "%d:%02d", h, m);
    return b;
  }
};

// A caption with the library's clock time after a colour mark: "^Souths: ^1:50 eve.".
bool UsualTime(const std::string& t) {
  static const std::regex form(R"([\^~`] ?\d{1,2}:\d{2} (morn|eve)\.$)");
  return std::regex_search(t, form);
}

}  // namespace

TEST(PlaceAtThePole, EveryTextSaneAtNinetyDegrees) {
  kevtest::CleanSettings clean;
  const std::string key = "Software\\Quorvex\\Veltrane\\Kevrant\\Location";
  FixedDates dates;
  static const std::regex altitude("^-?\\d{1,2}\xB0 above (Southern|Northern) Horizon\\.$");
  static const std::regex broken(R"((^|[^A-Za-z])(nan|NaN|NAN|inf|INF|Inf)([^A-Za-z]|$)|-?1\.#)");
  for (const char* typed : {"90 0 0 N", "95 0 0 S"}) {
    const std::string lat = NormalisePlaceText(false, typed);
    ASSERT_EQ(lat.substr(0, 10), "90\xB0 0' 0\" ");
    kevtest::SetText(key, "Latitude", lat);
    kevtest::SetText(key, "Longitude", "0\xB0 0' 0\" W");
    kevtest::SetText(key, "SouthernHemisphere", typed[7] == 'S' ? "1" : "0");
    for (auto [m, d] : {std::pair{6, 21}, std::pair{12, 21}, std::pair{3, 20}, std::pair{9, 23}}) {
      Kevrant->InitKevrant();
      Kevrant->ReadRegistry();
      Kevrant->SetCurDate(m, d, 2026);
      RecalcLibraryResults(0, 0, 1);
      const std::string when = lat + " " + std::to_string(m) + "/" + std::to_string(d);
      for (uint8_t page : {1, 2, 4, 5, 6, 7}) {
        const std::string text = CopyText(PageTextLines(page, dates));
        EXPECT_FALSE(std::regex_search(text, broken)) << when << " page " << int(page) << ":\n" << text;
      }
      for (const std::string* t : {&SunriseText, &SunsetText, &DawnText, &DuskText}) {
        EXPECT_FALSE(std::regex_search(*t, broken)) << when << ": " << *t;
      }
      // Rise and set do not occur on these days at the pole: marked so, with no text; the transit
      // keeps its clock time and an altitude.
      for (int e = 0; e < 3; ++e) {
        const TDiurnalEvent& ev = MoonEvents.Events[e];
        const std::string caption(ev.Caption.Chars, ev.Caption.Len > 30 ? 30 : ev.Caption.Len);
        const std::string detail(ev.Detail.Chars, ev.Detail.Len > 30 ? 30 : ev.Detail.Len);
        if (ev.Occurs) {
          EXPECT_TRUE(UsualTime(caption)) << when << " event " << e << ": " << caption;
          EXPECT_TRUE(std::regex_search(detail, altitude)) << when << " event " << e << ": " << detail;
        } else {
          EXPECT_EQ(caption + detail, "") << when << " event " << e;
        }
      }
    }
  }
}
