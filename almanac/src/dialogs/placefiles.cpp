#include "placefiles.h"

#include "classlib/files.h"
#include "drawing/drawhelpers.h"

namespace orvia {

namespace {

TPlaceLine SplitPlaceLine(const std::string& line) {
  TPlaceLine p;
  std::string* fields[3] = {&p.Name, &p.Latitude, &p.Longitude};
  size_t field = 0;
  for (char c : line) {
    if (c == '@') {
      if (++field == 3) break;
      continue;
    }
    *fields[field] += c;
  }
  return p;
}

}  // namespace

std::string PlaceAreaName(const std::string& fileName) {
  const size_t dot = fileName.find_last_of('.');
  if (dot == std::string::npos || dot == 0) return fileName;
  return fileName.substr(0, dot);
}

std::vector<TPlaceArea> ListPlaceAreas(const std::string& placesFolder) {
  std::vector<std::string> files = cl::FindFiles(placesFolder, "*.Orvia", kMaxPlaceAreas);
  SortNamesIgnoringCase(files);
  std::vector<TPlaceArea> areas;
  for (const std::string& f : files) areas.push_back({PlaceAreaName(f), f});
  return areas;
}

std::optional<std::vector<TPlaceLine>> ReadPlaceFile(const std::string& placesFolder,
                                                     const std::vector<TPlaceArea>& areas,
                                                     const std::string& area, size_t maxLines) {
  const TPlaceArea* found = nullptr;
  for (const TPlaceArea& a : areas)
    if (SameNameIgnoringCase(a.Name, area)) {
      found = &a;
      break;
    }
  if (!found) return std::nullopt;
  std::string path = placesFolder;
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  path += found->FileName;
  cl::TTextFileReader reader(kMaxPlaceLine);
  if (!reader.Open(path)) return std::nullopt;
  std::vector<TPlaceLine> lines;
  std::string line;
  while (lines.size() < maxLines && reader.ReadLn(line)) lines.push_back(SplitPlaceLine(line));
  return lines;
}

bool LoadPlaces(const std::string& placesFolder, const std::string& area, bool fillLatLong, TPlaceBoxes& boxes) {
  auto lines = ReadPlaceFile(placesFolder, boxes.Areas, area);
  if (!lines) return false;
  boxes.Places.clear();
  for (const TPlaceLine& p : *lines) boxes.Places.push_back(p.Name);
  if (fillLatLong && !lines->empty()) {
    boxes.Latitude = lines->front().Latitude;
    boxes.Longitude = lines->front().Longitude;
  }
  boxes.PlaceText = lines->empty() ? std::string() : lines->front().Name;
  return true;
}

bool LoadPlaceAt(const std::string& placesFolder, const std::string& area, int index, TPlaceBoxes& boxes) {
  if (index < 0) return false;
  auto lines = ReadPlaceFile(placesFolder, boxes.Areas, area, static_cast<size_t>(index) + 1);
  if (!lines || lines->size() <= static_cast<size_t>(index)) return false;
  boxes.Latitude = (*lines)[index].Latitude;
  boxes.Longitude = (*lines)[index].Longitude;
  return true;
}

}  // namespace orvia
