#include "referencepages.h"

namespace orvia {

std::string LocalWebPageAddress(const std::string& programFolder, const std::string& page) {
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  const std::string path = folder + "Reference" + "/" + page + ".html";
  std::string url = "file:///";
  for (char c : path) {
    if (c == ':') url += '|';
    else if (c == '\\') url += '/';
    else if (c == ' ') url += "%20";
    else if (c == '%') url += "%25";  // a folder named with "%" or "#" still names the page
    else if (c == '#') url += "%23";
    else url += c;
  }
  return url;
}

const char* WeatherTablePage(int month, bool southern) {
  const bool summerMonths = month >= 4 && month <= 10;
  return summerMonths != southern ? "mw-sumr" : "mw-wintr";
}

}  // namespace orvia
