#include "handheldcmd.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "activesync.h"
#include "drawing/canvasdraw.h"
#include "classlib/reginifile.h"
#include "exportprog.h"
#include "keys.h"
#include "library/kevrant_api.h"
#include "library/results.h"
#include "settings/versiontext.h"

namespace orvia {

namespace {

constexpr const char* kErrorCaption = "Veltrane Error";
constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;
constexpr const char* kNoDeviceSoftware = "The Windows Mobile Device connection software is not available";
constexpr const char* kNotInstalled = "Pocket Veltrane is not installed on the Windows Mobile Device";
constexpr int kFolderLimit = 260;

bool busy = false, closeRequested = false;

std::string Format(const char* pattern, long value) {
  char buf[256];
  std::snprintf(buf, sizeof buf, pattern, value);
  return buf;
}

std::wstring Wide(const std::string& s) {
  int n = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, s.c_str(), -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, s.c_str(), -1, w.data(), n);
  w.resize(static_cast<size_t>(n - 1));
  return w;
}

// Folder + name with exactly one separator between them.
std::string JoinPath(std::string folder, const char* name) {
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder + "\\" + name;
}

const kev::ActiveSyncApi& Api() { return kev::ActiveSync; }

// A session with the device: started once, shut down only when it was started.
class TDeviceSession {
 public:
  // Needs CeRapiInit, CeRapiUninit and CeGetLastError.
  static bool Bound() { return Api().CeRapiInit && Api().CeRapiUninit && Api().CeGetLastError; }
  bool Start() {
    started_ = SUCCEEDED(Api().CeRapiInit());
    return started_;
  }
  ~TDeviceSession() {
    if (started_) Api().CeRapiUninit();
  }

 private:
  bool started_ = false;
};

bool RegistryBound() { return Api().CeRegOpenKeyEx && Api().CeRegQueryValueEx && Api().CeRegCloseKey; }

// The companion program's folder from the device registry; empty when it cannot be read.
std::string DeviceInstallDir() {
  HKEY key = nullptr;
  if (Api().CeRegOpenKeyEx(HKEY_LOCAL_MACHINE, L"Software\\Apps\\Pocket Veltrane", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return std::string();
  wchar_t buf[261] = {};
  DWORD type = 0, size = sizeof buf;
  LONG rc = Api().CeRegQueryValueEx(key, L"InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  Api().CeRegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::string();
  size_t chars = std::min<size_t>(size / sizeof(wchar_t), 260);
  buf[chars] = L'\0';
  char folder[kFolderLimit + 1] = {};
  int n = WideCharToMultiByte(CP_ACP, 0, buf, -1, folder, kFolderLimit, nullptr, nullptr);
  if (n <= 0) {
    // Too long for the limit: keep what fits.
    n = WideCharToMultiByte(CP_ACP, 0, buf, static_cast<int>(wcslen(buf)), folder, kFolderLimit, nullptr, nullptr);
    if (n <= 0) return std::string();
  }
  folder[std::min(n, kFolderLimit)] = '\0';
  return folder;
}

// One cache file, on the device or local; closed at the end of its scope.
class TCacheFile {
 public:
  TCacheFile(bool local, const std::string& path) : local_(local) {
    if (local_) {
      handle_ = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle_ == INVALID_HANDLE_VALUE) error_ = GetLastError();
    } else {
      handle_ = Api().CeCreateFile(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle_ == INVALID_HANDLE_VALUE) error_ = Api().CeGetLastError();
    }
  }
  ~TCacheFile() { Close(); }
  TCacheFile(const TCacheFile&) = delete;
  TCacheFile& operator=(const TCacheFile&) = delete;

  bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }
  DWORD Error() const { return error_; }
  bool Write(const void* data, DWORD size) {
    DWORD written = 0;
    bool ok = local_ ? WriteFile(handle_, data, size, &written, nullptr) != 0
                     : Api().CeWriteFile(handle_, data, size, &written, nullptr) != 0;
    ok = ok && written == size;
    if (!ok) error_ = local_ ? GetLastError() : Api().CeGetLastError();
    return ok;
  }
  void Close() {
    if (!Open()) return;
    if (local_)
      CloseHandle(handle_);
    else
      Api().CeCloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  bool local_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  DWORD error_ = 0;
};

bool FileCallsBound() {
  return Api().CeCreateFile && Api().CeWriteFile && Api().CeCloseHandle && Api().CeGetLastError;
}

std::string BufferText(const char* buf, size_t size) { return std::string(buf, strnlen(buf, size)); }

}  // namespace

TBusyScope::TBusyScope(TTransferHost& host) : host_(host) {
  busy = true;
  closeRequested = false;
  host_.SetInputEnabled(false);
}

TBusyScope::~TBusyScope() {
  busy = false;
  host_.SetInputEnabled(true);
  if (closeRequested) {
    closeRequested = false;
    host_.Close();
  }
}

bool TransferRunning() { return busy; }

bool DeferCloseDuringTransfer() {
  if (!busy) return false;
  closeRequested = true;
  return true;
}

TPocketHeaderInputs ReadPocketHeaderInputs(int year) {
  TPocketHeaderInputs in;
  in.Year = year;
  std::string build, product;
  GetFileVersionStrings("ORVIA.EXE", in.Version, build, product);
  {
    cl::TRegIniFile ini(kev::kKevrantKey);
    in.CrabTerm = ini.ReadString("Style", "CrabTerm", "Crabba");
    in.Latitude = ini.ReadString("Location", "Latitude", in.Latitude);
    in.Longitude = ini.ReadString("Location", "Longitude", in.Longitude);
    in.PlaceName = ini.ReadString("Location", "PlaceName", in.PlaceName);
    in.AreaName = ini.ReadString("Location", "AreaName", in.AreaName);
  }
  char zone[266] = {};
  Kevrant->GetTimeZoneName(zone);
  in.TimeZoneName = BufferText(zone, sizeof zone);
  in.Southern = Kevrant->IsSouthernHemisphere() != 0;
  in.FirstDayNotMonday = FirstDayOfWeekNotMonday();
  char ascending[266] = {}, descending[266] = {};
  Kevrant->GetNodeNames(ascending, descending);
  in.AscendingNode = BufferText(ascending, sizeof ascending);
  in.DescendingNode = BufferText(descending, sizeof descending);
  return in;
}

void ExportCacheFiles(TTransferHost& host, uint8_t local) {
  if (busy) return;
  TBusyScope scope(host);
  host.SetHeartbeatEnabled(false);
  auto error = [&](const std::string& text) { host.ShowMessageBox(text, kErrorCaption, kErrorBox); };

  TDeviceSession session;
  std::string folder;
  if (local) {
    folder = host.ProgramFolder();
  } else {
    if (!TDeviceSession::Bound() || !RegistryBound() || !FileCallsBound()) {
      error(kNoDeviceSoftware);
      host.SetHeartbeatEnabled(true);
      return;
    }
    if (!session.Start()) {
      error(Format("Error %ld connecting to the Windows Mobile Device", static_cast<long>(Api().CeGetLastError())));
      host.SetHeartbeatEnabled(true);
      return;
    }
    folder = DeviceInstallDir();
    if (folder.empty()) {
      error(kNotInstalled);
      host.SetHeartbeatEnabled(true);
      return;
    }
  }

  TCurrentDate date{};
  Kevrant->GetCurDate(&date);
  const int year = date.Year;
  const int days = DailyCacheDays(year);
  host.ShowProgress(year, days + 1);
  host.ProcessMessages();

  [&] {
    {
      TCacheFile header(local, JoinPath(folder, "PocketHeader.Orvia"));
      if (!header.Open()) {
        error(Format("Error %ld creating Pocket Veltrane header file", static_cast<long>(header.Error())));
        return;
      }
      TPocketHeaderRecord record = BuildPocketHeader(ReadPocketHeaderInputs(year));
      if (!header.Write(record.data(), kPocketHeaderSize)) {
        error(Format("Error %ld writing to Pocket Veltrane header file", static_cast<long>(header.Error())));
        return;
      }
    }
    host.StepProgress();
    host.ProcessMessages();

    {
      TCacheFile daily(local, JoinPath(folder, "DailyCache.Orvia"));
      if (!daily.Open()) {
        error(Format("Error %ld creating Pocket Veltrane daily file", static_cast<long>(daily.Error())));
        return;
      }
      for (int i = 1; i <= days; ++i) {
        if (i == 1)
          Kevrant->SetCurDate(1, 1, year);
        else
          Kevrant->NextDay();
        RecalcLibraryResults(0, 0, 1);
        TCurrentDate d{};
        Kevrant->GetCurDate(&d);
        TDailyCacheRecord record = BuildDailyCacheRecord(d.Month, d.Day);
        if (!daily.Write(record.data(), kDailyRecordSize)) {
          error(Format("Error %ld writing to Pocket Veltrane daily file", static_cast<long>(daily.Error())));
          return;
        }
        host.StepProgress();
        host.ProcessMessages();
      }
    }

    // The library reports its own file errors.
    Kevrant->ExportPhasesForYear(JoinPath(folder, "PhaseCache.Orvia").c_str(), 2, year, local);
    host.ProcessMessages();
  }();

  host.FreeProgress();
  host.SetHeartbeatEnabled(true);
  Kevrant->RecalcForToday();
  RecalcLibraryResults(0, 0, 0);
  host.Repaint();
}

void ToVeltranePalm1Click(TTransferHost& host) { ExportCacheFiles(host, 0); }
void WriteDatatoFiles1Click(TTransferHost& host) { ExportCacheFiles(host, 1); }

void LaunchPocketVeltrane1Click(TTransferHost& host) {
  auto error = [&](const std::string& text) { host.ShowMessageBox(text, kErrorCaption, kErrorBox); };
  if (!TDeviceSession::Bound() || !RegistryBound() || !Api().CeCreateProcess) {
    error(kNoDeviceSoftware);
    return;
  }
  TDeviceSession session;
  if (!session.Start()) {
    error(Format("Error %ld connecting to the Windows Mobile Device", static_cast<long>(Api().CeGetLastError())));
    return;
  }
  std::string folder = DeviceInstallDir();
  if (folder.empty()) {
    error(kNotInstalled);
    return;
  }
  std::wstring path = Wide(JoinPath(folder, "PocketVeltrane.exe"));
  PROCESS_INFORMATION info{};
  if (!Api().CeCreateProcess(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info))
    error(Format("Error %ld Launching Pocket Veltrane on the Windows Mobile Device",
                 static_cast<long>(Api().CeGetLastError())));
}

std::string ProcessorName(unsigned type) {
  switch (type) {
    case 1824:
    case 2080:
    case 2336:
    case 2577: return "ARM";
    case 4000: return "MIPS 4000";
    case 10003: return "Hitachi SH3";
    default: return Format("Unknown: %ld", static_cast<long>(type));
  }
}

void WindowsCEDeviceInfo1Click(TTransferHost& host) {
  if (!TDeviceSession::Bound() || !Api().CeGetVersionEx || !Api().CeGetSystemInfo) {
    host.ShowMessageBox(kNoDeviceSoftware, kErrorCaption, kErrorBox);
    return;
  }
  TDeviceSession session;
  if (!session.Start()) {
    host.ShowMessageBox(Format("Error %ld connecting to the Windows Mobile Device", static_cast<long>(Api().CeGetLastError())),
                    kErrorCaption, kErrorBox);
    return;
  }
  kev::CeOsVersionInfo version{};
  version.Size = sizeof version;
  Api().CeGetVersionEx(&version);
  SYSTEM_INFO system{};
  Api().CeGetSystemInfo(&system);
  char text[512];
  std::snprintf(text, sizeof text, "Windows Mobile Version %d.%.2d.%.3d\n\r\n\rProcessor: %s",
                static_cast<int>(version.Major), static_cast<int>(version.Minor), static_cast<int>(version.Build),
                ProcessorName(system.dwProcessorType).c_str());
  host.ShowMessageBox(text, "Pocket PC Device Information", MB_OK | MB_ICONINFORMATION);
}

TPocketMenuState Pocket1Click() {
  TPocketMenuState s;
  s.DeviceItems = Api().CeGetDeviceId && Api().CeGetDeviceId() != 0;
  return s;
}

}  // namespace orvia
