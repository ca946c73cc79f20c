// The place files: the shipped ones read back whole, and damaged or missing ones.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "dialogs/placefiles.h"
#include "dialogs/placetext.h"

using namespace orvia;

namespace {

std::string PlacesFolder() {
  const char* dist = std::getenv("KEV_DIST");
  return std::string("Z:") + (dist ? dist : "") + "\\Places";
}

struct ScratchPlaces {
  std::string dir;
  ScratchPlaces() {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    dir = std::string(tmp) + "orvia-places-test";
    CreateDirectoryA(dir.c_str(), nullptr);
  }
  ~ScratchPlaces() {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do DeleteFileA((dir + "\\" + fd.cFileName).c_str());
      while (FindNextFileA(h, &fd));
      FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir + "\\" + name, std::ios::binary) << bytes;
  }
};

}  // namespace

TEST(PlaceFiles, ShippedAreasReadBackUnchanged) {
  const std::string folder = PlacesFolder();
  std::vector<TPlaceArea> areas = ListPlaceAreas(folder);
  ASSERT_GE(areas.size(), 8u);
  for (size_t i = 1; i < areas.size(); ++i) EXPECT_LT(areas[i - 1].Name, areas[i].Name);
  bool south = false, east = false, accented = false, albany = false;
  for (const TPlaceArea& a : areas) {
    TPlaceBoxes boxes;
    boxes.Areas = areas;
    ASSERT_TRUE(LoadPlaces(folder, a.Name, true, boxes)) << a.Name;
    ASSERT_FALSE(boxes.Places.empty()) << a.Name;
    EXPECT_EQ(boxes.PlaceText, boxes.Places.front());
    for (size_t i = 0; i < boxes.Places.size(); ++i) {
      ASSERT_TRUE(LoadPlaceAt(folder, a.Name, static_cast<int>(i), boxes)) << a.Name << " " << i;
      const std::string& name = boxes.Places[i];
      EXPECT_FALSE(name.empty()) << a.Name << " line " << i;
      EXPECT_EQ(NormalisePlaceText(false, boxes.Latitude), boxes.Latitude) << name;
      EXPECT_EQ(NormalisePlaceText(true, boxes.Longitude), boxes.Longitude) << name;
      std::string lat = boxes.Latitude, lon = boxes.Longitude;
      EXPECT_LE(ParsePlaceDegrees(lat), 90.0) << name;
      EXPECT_LE(ParsePlaceDegrees(lon), 180.0) << name;
      south |= boxes.Latitude.back() == 'S';
      east |= boxes.Longitude.back() == 'E';
      for (unsigned char c : name) accented |= c >= 0xC0;
      albany |= a.Name == "New York" && name == "Albany" && boxes.Latitude == "42\xB0 39' 57\" N" &&
                boxes.Longitude == "73\xB0 47' 56\" W";
    }
  }
  EXPECT_TRUE(south && east && accented && albany);
}

TEST(PlaceFiles, DamagedAndMissingFiles) {
  ScratchPlaces s;
  s.Write("empty.Orvia", "");
  s.Write("Odd.orvia", std::string("One@1 0 0 N\r\n\r\nNo fields\n@") + std::string("\xFF\0", 2) +
                           "@x\rTwo@2 0 0 S@3 0 0 E@extra");
  s.Write(".Orvia", "Hidden@1@2\n");
  s.Write("readme.txt", "x");
  s.Write("long.Orvia", std::string(100000, 'L') + "@5 0 0 N@6 0 0 W\nShort@7@8\n");
  std::vector<TPlaceArea> areas = ListPlaceAreas(s.dir);
  std::vector<std::string> names;
  for (const auto& a : areas) names.push_back(a.Name);
  EXPECT_EQ(names, (std::vector<std::string>{".Orvia", "empty", "long", "Odd"}));

  TPlaceBoxes boxes;
  boxes.Areas = areas;
  boxes.Latitude = "lat";
  boxes.PlaceText = "kept";
  EXPECT_TRUE(LoadPlaces(s.dir, "EMPTY", true, boxes));  // any case
  EXPECT_TRUE(boxes.Places.empty());
  EXPECT_EQ(boxes.PlaceText, "");
  EXPECT_EQ(boxes.Latitude, "lat");

  ASSERT_TRUE(LoadPlaces(s.dir, "odd", true, boxes));
  EXPECT_EQ(boxes.Places, (std::vector<std::string>{"One", "", "No fields", "", "Two"}));
  EXPECT_EQ(boxes.Latitude, "1 0 0 N");
  EXPECT_EQ(boxes.Longitude, "");
  EXPECT_TRUE(LoadPlaceAt(s.dir, "Odd", 4, boxes));
  EXPECT_EQ(boxes.Latitude, "2 0 0 S");
  EXPECT_EQ(boxes.Longitude, "3 0 0 E");
  EXPECT_TRUE(LoadPlaceAt(s.dir, "Odd", 3, boxes));
  EXPECT_EQ(boxes.Latitude, std::string("\xFF\x00", 2));
  EXPECT_FALSE(LoadPlaceAt(s.dir, "Odd", 5, boxes));
  EXPECT_FALSE(LoadPlaceAt(s.dir, "Odd", -1, boxes));
  EXPECT_EQ(boxes.Longitude, "x");

  ASSERT_TRUE(LoadPlaces(s.dir, "long", false, boxes));
  ASSERT_EQ(boxes.Places.size(), 2u);
  EXPECT_EQ(boxes.Places[0].size(), kMaxPlaceLine);  // cut at the bounded line
  EXPECT_EQ(boxes.Places[1], "Short");

  // Names that are not areas of the folder open nothing.
  for (const char* area : {"..\\Odd", "Odd.orvia", "", "C:\\Windows\\win", "missing"}) {
    TPlaceBoxes b;
    b.Areas = areas;
    b.PlaceText = "kept";
    EXPECT_FALSE(LoadPlaces(s.dir, area, true, b)) << area;
    EXPECT_FALSE(LoadPlaceAt(s.dir, area, 0, b)) << area;
    EXPECT_EQ(b.PlaceText, "kept");
  }
  EXPECT_TRUE(ListPlaceAreas(s.dir + "\\nowhere").empty());
}
