#include "datepicture.h"

namespace kev {

std::string ShortenedDatePicture(std::string picture) {
  size_t at = picture.find("dddd");
  if (at != std::string::npos) picture.erase(at, 1);
  return picture;
}

}  // namespace kev
