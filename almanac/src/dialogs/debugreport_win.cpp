// The debugging report's record filled from this machine.
#include <windows.h>

#include "classlib/reginifile.h"
#include "dialogs/debugreport.h"
#include "dialogs/debugreport_win.h"
#include "settings/versiontext.h"
#include "systemlibrary.h"
#include "dialogs/zonetext.h"

namespace orvia {

namespace {

std::string LocaleText(LCTYPE type) {
  char buf[128] = {};
  int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buf, sizeof buf);
  return n > 0 ? std::string(buf) : std::string();
}

std::string Bounded(std::string s) {
  if (s.size() > 80) s.resize(80);
  return s;
}

}  // namespace

bool IsCompositionEnabled() {
  kev::TSystemLibrary dwm(kev::LoadSystemLibrary("dwmapi.dll"));
  HRESULT(WINAPI * enabled)(BOOL*) = nullptr;
  if (!dwm.Bind("DwmIsCompositionEnabled", enabled)) return false;
  BOOL on = FALSE;
  return SUCCEEDED(enabled(&on)) && on;
}

TOsVersion SystemOsVersion() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  TOsVersion os;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExA(&v)) return os;
#pragma GCC diagnostic pop
  os.Major = v.dwMajorVersion;
  os.Minor = v.dwMinorVersion;
  os.Build = v.dwBuildNumber;
  os.Platform = v.dwPlatformId;
  os.ServicePack.assign(v.szCSDVersion, strnlen(v.szCSDVersion, sizeof v.szCSDVersion));
  return os;
}

TDebugReportInput SystemDebugReportInput(bool handheldAvailable) {
  TDebugReportInput in;
  std::string version, build;
  GetFileVersionStrings("ORVIA.EXE", in.OrviaVersion, build, in.ProductVersion);
  std::string product;
  GetFileVersionStrings("KEVRANT.DLL", in.KevrantVersion, build, product);
  in.HandheldAvailable = handheldAvailable;
  in.Os = SystemOsVersion();
  if (OperatingSystemName(in.Os) == "Windows Vista") in.CompositionEnabled = IsCompositionEnabled();
  in.LanguageName = LocaleText(LOCALE_SENGLANGUAGE);
  in.ZoneState = GetTimeZoneInformation(&in.Zone);
  in.LongDate = SystemLongDateText();
  in.Time = SystemTimeNowText();
  cl::TRegIniFile ini("Software\\Quorvex\\Veltrane\\Kevrant");
  in.Latitude = Bounded(ini.ReadString("Location", "Latitude", "42\xB0 39' 57\" N"));
  in.Longitude = Bounded(ini.ReadString("Location", "Longitude", "73\xB0 47' 56\" W"));
  in.PlaceName = Bounded(ini.ReadString("Location", "PlaceName", "Albany"));
  in.AreaName = Bounded(ini.ReadString("Location", "AreaName", "New York"));
  return in;
}

}  // namespace orvia
