// The registry keys of the library and both programs (below HKEY_CURRENT_USER), and the place the
// library uses until one is chosen, as stored in the library key's Location section.
#pragma once

namespace kev {

inline constexpr char kKevrantKey[] = "Software\\Quorvex\\Veltrane\\Kevrant";
inline constexpr char kOrviaKey[] = "Software\\Quorvex\\Veltrane\\Orvia";
inline constexpr char kDevicesKey[] = "Software\\Quorvex\\Veltrane\\Devices";
inline constexpr char kTaskbarKey[] = "Software\\Quorvex\\Veltrane\\Taskbar";

struct TDefaultPlace {
  const char* Latitude;
  const char* Longitude;
  const char* PlaceName;
  const char* AreaName;
};
inline constexpr TDefaultPlace kDefaultPlace = {"42\xB0 39' 57\" N", "73\xB0 47' 56\" W", "Albany", "New York"};

}  // namespace kev
