// The update check: fetches the update notice over HTTP and offers what is newer.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "dialogs/update_rules.h"

namespace orvia {

// Where and how the check runs. The program uses the defaults; test programs change them.
struct TUpdateCheckConfig {
  std::string Address;                          // the folder of the notice; empty: UpdateAddress()
  std::function<HMODULE()> LoadInternetLibrary;  // empty: WININET.DLL from the system folder
  std::function<bool(const std::string&)> OpenAddress;  // empty: OpenWebAddress
  std::function<bool()> ShiftHeld;              // empty: the Shift key's state
  DWORD TimeoutMs = 15000;                      // connect and receive
};
TUpdateCheckConfig& UpdateCheckConfig();

struct TUpdateCheckInput {
  TLocalVersions Local;
  std::string Proxy;  // "servername:port"; empty: a direct connection
};

struct TUpdateCheckResult {
  int Result = 0;                        // 6 when an offer was accepted
  std::optional<std::string> Proxy;      // what the proxy dialog's Ok stored
  std::optional<std::string> ExtrasVer;  // set on Yes
};

// The local versions: ORVIA.EXE's product version and "Void of Course.orvia" in the program folder,
// and the stored extras version.
TLocalVersions ReadLocalVersions(const std::string& programFolder, const std::string& extrasVer);

// Runs one check; while one runs, a second call returns at once with nothing done.
TUpdateCheckResult CheckForUpdates(const TUpdateCheckInput& in);

}  // namespace orvia
