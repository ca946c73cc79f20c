// The place files "Places\*.Orvia": one file per area, one "Name@Latitude@Longitude" line per town.
// They are outside input: bounded line reads, any bytes accepted, a missing folder or an empty
// file gives empty lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvia {

struct TPlaceArea {
  std::string Name;      // the file name up to its last dot
  std::string FileName;  // as the folder holds it
};

struct TPlaceLine {
  std::string Name, Latitude, Longitude;
};

// The area and place boxes of the settings dialog and its latitude and longitude boxes.
struct TPlaceBoxes {
  std::vector<TPlaceArea> Areas;
  std::string AreaText;
  std::vector<std::string> Places;
  std::string PlaceText;
  std::string Latitude, Longitude;
};

constexpr size_t kMaxPlaceAreas = 500;
constexpr size_t kMaxPlacesPerArea = 5000;
constexpr size_t kMaxPlaceLine = 512;

// The area name of a place file's name ("New York.Orvia" gives "New York"); a name whose only dot
// is its first character is kept whole.
std::string PlaceAreaName(const std::string& fileName);

// Every plain file matching "*.Orvia" in placesFolder, sorted by area name without regard to case.
std::vector<TPlaceArea> ListPlaceAreas(const std::string& placesFolder);

// The lines of the named area's file; nothing when the area is not one of Areas (compared without
// regard to case) or its file cannot be opened. Reads at most maxLines lines.
std::optional<std::vector<TPlaceLine>> ReadPlaceFile(const std::string& placesFolder,
                                                     const std::vector<TPlaceArea>& areas,
                                                     const std::string& area,
                                                     size_t maxLines = kMaxPlacesPerArea);

// Fills the place list from the area's file (and, with fillLatLong, the boxes from its first town)
// and shows the first place; changes nothing when the area's file is not there.
bool LoadPlaces(const std::string& placesFolder, const std::string& area, bool fillLatLong, TPlaceBoxes& boxes);
// Puts the coordinates of town Index (0-based) of the area into the boxes; nothing when there is none.
bool LoadPlaceAt(const std::string& placesFolder, const std::string& area, int index, TPlaceBoxes& boxes);

}  // namespace orvia
