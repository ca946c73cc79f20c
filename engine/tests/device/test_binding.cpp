// The handheld-device binding against the stand-in libraries.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "activesync.h"
#include "devicestubs.h"

using namespace kevtest;
using kev::ActiveSync;

namespace {

bool AllNull() {
  const kev::ActiveSyncApi& a = ActiveSync;
  return !a.Rapi && !a.CeUtil && !a.CeRapiInit && !a.CeRapiUninit && !a.CeGetLastError &&
         !a.CeGetSpecialFolderPath && !a.CeCreateProcess && !a.CeCreateFile && !a.CeWriteFile &&
         !a.CeCloseHandle && !a.CeRegOpenKeyEx && !a.CeRegQueryValueEx && !a.CeRegCloseKey &&
         !a.CeGetVersionEx && !a.CeGetSystemInfo && !a.CeGetDeviceId;
}

bool AllBound() {
  const kev::ActiveSyncApi& a = ActiveSync;
  return a.Rapi && a.CeUtil && a.CeRapiInit && a.CeRapiUninit && a.CeGetLastError &&
         a.CeGetSpecialFolderPath && a.CeCreateProcess && a.CeCreateFile && a.CeWriteFile &&
         a.CeCloseHandle && a.CeRegOpenKeyEx && a.CeRegQueryValueEx && a.CeRegCloseKey &&
         a.CeGetVersionEx && a.CeGetSystemInfo && a.CeGetDeviceId;
}

bool Loaded(const char* name) { return GetModuleHandleA((SystemFolder() + name).c_str()) != nullptr; }

}  // namespace

TEST(DeviceBinding, AbsentLibrariesFail) {
  DeviceStubs none(false, false);
  EXPECT_FALSE(kev::LoadActiveSyncApi());
  EXPECT_TRUE(AllNull());
  kev::UnloadActiveSyncApi();
}

TEST(DeviceBinding, PresentLibrariesBindEveryEntryPoint) {
  DeviceStubs stubs;
  ASSERT_TRUE(stubs.ok());
  ASSERT_TRUE(kev::LoadActiveSyncApi());
  EXPECT_TRUE(AllBound());
  EXPECT_TRUE(Loaded("RAPI.DLL"));
  EXPECT_TRUE(Loaded("CEUTIL.DLL"));
  kev::UnloadActiveSyncApi();
  EXPECT_TRUE(AllNull());
  EXPECT_FALSE(Loaded("RAPI.DLL"));
  EXPECT_FALSE(Loaded("CEUTIL.DLL"));
  kev::UnloadActiveSyncApi();  // a second release is harmless
  EXPECT_TRUE(AllNull());
}

TEST(DeviceBinding, LoadingTwiceKeepsOneBinding) {
  DeviceStubs stubs;
  ASSERT_TRUE(kev::LoadActiveSyncApi());
  ASSERT_TRUE(kev::LoadActiveSyncApi());
  kev::UnloadActiveSyncApi();
  EXPECT_FALSE(Loaded("RAPI.DLL"));
}

// Failed bindings leave nothing loaded and every pointer null.
struct PartialCase {
  const char* what;
  bool rapi, ceutil;
  const char* variant;
};

class PartialBinding : public ::testing::TestWithParam<PartialCase> {};

TEST_P(PartialBinding, FailsAndFreesWhatItLoaded) {
  const PartialCase& c = GetParam();
  DeviceStubs stubs(c.rapi, c.ceutil, c.variant);
  ASSERT_TRUE(stubs.ok());
  EXPECT_FALSE(kev::LoadActiveSyncApi()) << c.what;
  EXPECT_TRUE(AllNull()) << c.what;
  EXPECT_FALSE(Loaded("RAPI.DLL")) << c.what;
  EXPECT_FALSE(Loaded("CEUTIL.DLL")) << c.what;
  kev::UnloadActiveSyncApi();
}

INSTANTIATE_TEST_SUITE_P(Cases, PartialBinding,
                         ::testing::Values(PartialCase{"only the remote interface", true, false, ""},
                                           PartialCase{"only the utility library", false, true, ""},
                                           PartialCase{"remote interface without CeWriteFile", true,
                                                       true, "broken"}));

TEST(DeviceBinding, LibrariesOnTheSearchPathAreNotUsed) {
  DeviceStubs none(false, false);
  // The program's own folder holds no stand-ins either; a copy in the current folder is ignored.
  ScratchDir dir("kev-cwd");
  std::string from = kev::GetModulePath(nullptr) + "devicestub\\";
  ASSERT_TRUE(CopyFileA((from + "RAPI.DLL").c_str(), (dir.path() + "\\RAPI.DLL").c_str(), FALSE));
  ASSERT_TRUE(CopyFileA((from + "CEUTIL.DLL").c_str(), (dir.path() + "\\CEUTIL.DLL").c_str(), FALSE));
  char old[MAX_PATH + 1] = {};
  GetCurrentDirectoryA(sizeof old, old);
  SetCurrentDirectoryA(dir.path().c_str());
  bool bound = kev::LoadActiveSyncApi();
  SetCurrentDirectoryA(old);
  kev::UnloadActiveSyncApi();
  EXPECT_FALSE(bound);
}

// The stand-ins themselves: the device as a folder, its registry from a file, recorded processes.
class DeviceStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stubs_.ok());
    CreateDirectoryA(root_.path().c_str(), nullptr);
    CreateDirectoryA((root_.path() + "\\Apps").c_str(), nullptr);
    WriteFileBytes(regFile_, "; device registry\r\n[HKEY_LOCAL_MACHINE\\Software\\Apps\\Pocket Veltrane]\r\n"
                             "InstallDir=\\Apps\r\nCount=dword:7\r\n");
    ASSERT_TRUE(kev::LoadActiveSyncApi());
  }
  void TearDown() override { kev::UnloadActiveSyncApi(); }

  HANDLE Create(const wchar_t* name) {
    return ActiveSync.CeCreateFile(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  DeviceStubs stubs_;
  ScratchDir root_{"kev-device"};
  ScratchDir side_{"kev-device-side"};
  std::string regFile_ = side_.path() + "\\registry.txt";
  std::string log_ = side_.path() + "\\calls.log";
  EnvVar rootVar_{"KEV_DEVICE_ROOT", root_.path()};
  EnvVar regVar_{"KEV_DEVICE_REGISTRY", regFile_};
  EnvVar logVar_{"KEV_DEVICE_LOG", log_};
};

TEST_F(DeviceStandIn, FilesLandInTheDeviceFolder) {
  EXPECT_EQ(ActiveSync.CeRapiInit(), S_OK);
  EXPECT_NE(ActiveSync.CeGetDeviceId(), 0u);
  HANDLE h = Create(L"\\Apps\\PhaseCache.Orvia");
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  EXPECT_TRUE(ActiveSync.CeWriteFile(h, "abc", 3, &written, nullptr));
  EXPECT_EQ(written, 3u);
  EXPECT_TRUE(ActiveSync.CeCloseHandle(h));
  EXPECT_EQ(ReadFileBytes(root_.path() + "\\Apps\\PhaseCache.Orvia"), "abc");
  EXPECT_NE(ReadFileBytes(log_).find("CeCreateFile\t\\Apps\\PhaseCache.Orvia"), std::string::npos);
  EXPECT_EQ(ActiveSync.CeRapiUninit(), S_OK);
}

TEST_F(DeviceStandIn, PathsThatLeaveTheFolderAreRefused) {
  const wchar_t* paths[] = {L"\\..\\escape.txt", L"\\Apps\\..\\..\\escape.txt", L"..\\escape.txt",
                            L"C:\\escape.txt", L"\\\\host\\share\\escape.txt", L"relative.txt",
                            L"/Apps/../../escape.txt"};
  for (const wchar_t* p : paths) {
    EXPECT_EQ(Create(p), INVALID_HANDLE_VALUE);
    EXPECT_EQ(ActiveSync.CeGetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  }
  EXPECT_FALSE(FileExists(side_.path() + "\\escape.txt"));
  EXPECT_FALSE(FileExists(root_.path() + "\\..\\escape.txt"));
}

TEST_F(DeviceStandIn, RegistryComesFromTheFile) {
  HKEY key = nullptr;
  ASSERT_EQ(ActiveSync.CeRegOpenKeyEx(HKEY_LOCAL_MACHINE, L"Software\\Apps\\Pocket Veltrane", 0,
                                      KEY_READ, &key),
            ERROR_SUCCESS);
  BYTE buf[522] = {};
  DWORD type = 0, size = sizeof buf;
  ASSERT_EQ(ActiveSync.CeRegQueryValueEx(key, L"InstallDir", nullptr, &type, buf, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(std::wstring(reinterpret_cast<wchar_t*>(buf)), L"\\Apps");
  EXPECT_EQ(size, 6u * sizeof(wchar_t));
  DWORD small = 4;
  EXPECT_EQ(ActiveSync.CeRegQueryValueEx(key, L"InstallDir", nullptr, &type, buf, &small), ERROR_MORE_DATA);
  DWORD count = 0;
  size = sizeof count;
  EXPECT_EQ(ActiveSync.CeRegQueryValueEx(key, L"Count", nullptr, &type, reinterpret_cast<BYTE*>(&count), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(count, 7u);
  EXPECT_EQ(ActiveSync.CeRegQueryValueEx(key, L"Missing", nullptr, &type, buf, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(ActiveSync.CeRegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(ActiveSync.CeRegCloseKey(key), ERROR_INVALID_HANDLE);
  HKEY none = nullptr;
  EXPECT_EQ(ActiveSync.CeRegOpenKeyEx(HKEY_LOCAL_MACHINE, L"Software\\Other", 0, KEY_READ, &none),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(DeviceStandIn, StartedProcessesAreRecorded) {
  WriteFileBytes(root_.path() + "\\Apps\\PocketVeltrane.exe", "MZ");
  PROCESS_INFORMATION info;
  EXPECT_TRUE(ActiveSync.CeCreateProcess(L"\\Apps\\PocketVeltrane.exe", nullptr, nullptr, nullptr,
                                         FALSE, 0, nullptr, nullptr, nullptr, &info));
  EXPECT_NE(ReadFileBytes(log_).find("CeCreateProcess\t\\Apps\\PocketVeltrane.exe\t"), std::string::npos);
  EXPECT_FALSE(ActiveSync.CeCreateProcess(L"\\Apps\\Missing.exe", nullptr, nullptr, nullptr, FALSE,
                                          0, nullptr, nullptr, nullptr, &info));
  EXPECT_EQ(ActiveSync.CeGetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(DeviceStandIn, DeviceInformation) {
  EnvVar version("KEV_DEVICE_VERSION", "4.21.1088");
  kev::CeOsVersionInfo v{};
  v.Size = sizeof v;
  ASSERT_TRUE(ActiveSync.CeGetVersionEx(&v));
  EXPECT_EQ(v.Major, 4u);
  EXPECT_EQ(v.Minor, 21u);
  EXPECT_EQ(v.Build, 1088u);
  SYSTEM_INFO si;
  ActiveSync.CeGetSystemInfo(&si);
  EXPECT_EQ(si.dwProcessorType, 2577u);
  wchar_t folder[MAX_PATH] = {};
  EXPECT_GT(ActiveSync.CeGetSpecialFolderPath(0x05, MAX_PATH, folder), 0u);
  EXPECT_EQ(std::wstring(folder), L"\\My Documents");
}

// A chosen call fails with the chosen error number.
struct FailCase {
  const char* setting;
  DWORD error;
};

class DeviceFailure : public DeviceStandIn, public ::testing::WithParamInterface<FailCase> {};

TEST_P(DeviceFailure, ChosenCallFails) {
  EnvVar fail("KEV_DEVICE_FAIL", GetParam().setting);
  std::string setting = GetParam().setting;
  std::string call = setting.substr(0, setting.find(':'));
  if (call == "CeCreateFile") {
    EXPECT_EQ(Create(L"\\Apps\\x.txt"), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FileExists(root_.path() + "\\Apps\\x.txt"));
  } else if (call == "CeWriteFile") {
    HANDLE h = Create(L"\\Apps\\x.txt");
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_FALSE(ActiveSync.CeWriteFile(h, "abc", 3, &written, nullptr));
    ActiveSync.CeCloseHandle(h);
  } else if (call == "CeRapiInit") {
    EXPECT_NE(ActiveSync.CeRapiInit(), S_OK);
  } else if (call == "CeGetDeviceId") {
    EXPECT_EQ(ActiveSync.CeGetDeviceId(), 0u);
    return;
  }
  EXPECT_EQ(ActiveSync.CeGetLastError(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviceFailure,
                         ::testing::Values(FailCase{"CeCreateFile:5", 5}, FailCase{"CeCreateFile", 31},
                                           FailCase{"CeWriteFile:112,CeRapiInit", 112},
                                           FailCase{"CeRapiInit:21", 21}, FailCase{"CeGetDeviceId", 0}));

TEST(DeviceStandInOffline, NoDeviceWithoutARoot) {
  DeviceStubs stubs;
  SetEnvironmentVariableA("KEV_DEVICE_ROOT", nullptr);
  ASSERT_TRUE(kev::LoadActiveSyncApi());
  EXPECT_NE(ActiveSync.CeRapiInit(), S_OK);
  EXPECT_EQ(ActiveSync.CeGetDeviceId(), 0u);
  EXPECT_EQ(ActiveSync.CeCreateFile(L"\\x.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr),
            INVALID_HANDLE_VALUE);
  kev::UnloadActiveSyncApi();
}
