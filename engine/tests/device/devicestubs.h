// Test helpers: the handheld-device stand-ins installed into the prefix's system folder, and a
// scratch folder that plays the device.
#pragma once

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "home.h"

namespace kevtest {

inline std::string SystemFolder() {
  char dir[MAX_PATH + 1] = {};
  UINT n = GetSystemDirectoryA(dir, sizeof dir);
  std::string s(dir, n);
  if (!s.empty() && s.back() != '\\') s += '\\';
  return s;
}

// Copies the chosen stand-ins (built beside the test programs) into the system folder and removes
// them again. variant: "" for testbin\devicestub, "broken" for the RAPI.DLL without CeWriteFile.
// Test programs run side by side in one prefix: a named mutex keeps one installation at a time.
class DeviceStubs {
 public:
  DeviceStubs(bool rapi = true, bool ceutil = true, const std::string& rapiVariant = "") {
    lock_ = CreateMutexA(nullptr, FALSE, "KevTestDeviceStubs");
    if (lock_) WaitForSingleObject(lock_, INFINITE);
    Remove();
    std::string from = kev::GetModulePath(nullptr) + "devicestub\\";
    if (rapi) Copy(from + (rapiVariant.empty() ? "" : rapiVariant + "\\") + "RAPI.DLL", "RAPI.DLL");
    if (ceutil) Copy(from + "CEUTIL.DLL", "CEUTIL.DLL");
  }
  ~DeviceStubs() {
    Remove();
    if (lock_) {
      ReleaseMutex(lock_);
      CloseHandle(lock_);
    }
  }
  DeviceStubs(const DeviceStubs&) = delete;
  DeviceStubs& operator=(const DeviceStubs&) = delete;
  bool ok() const { return ok_; }

  static void Remove() {
    DeleteFileA((SystemFolder() + "RAPI.DLL").c_str());
    DeleteFileA((SystemFolder() + "CEUTIL.DLL").c_str());
  }

 private:
  void Copy(const std::string& from, const char* name) {
    if (!CopyFileA(from.c_str(), (SystemFolder() + name).c_str(), FALSE)) ok_ = false;
  }
  bool ok_ = true;
  HANDLE lock_ = nullptr;
};

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes;
}

inline bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline void RemoveTree(const std::string& dir) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string name = fd.cFileName;
      if (name == "." || name == "..") continue;
      std::string p = dir + "\\" + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(p);
      else
        DeleteFileA(p.c_str());
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  RemoveDirectoryA(dir.c_str());
}

// A fresh folder below the temporary folder, removed at the end.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name) {
    char tmp[MAX_PATH + 1] = {};
    GetTempPathA(sizeof tmp, tmp);
    path_ = std::string(tmp) + name + "-" + std::to_string(GetCurrentProcessId());
    RemoveTree(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~ScratchDir() { RemoveTree(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Sets an environment variable for the stand-ins and restores "unset" at the end.
class EnvVar {
 public:
  EnvVar(const char* name, const std::string& value) : name_(name) {
    SetEnvironmentVariableA(name, value.c_str());
  }
  ~EnvVar() { SetEnvironmentVariableA(name_, nullptr); }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
};

}  // namespace kevtest
