// Test helper: the help-viewer stand-in installed as the system folder's hhctrl.ocx for a test
// process (which runs with KEV_DLLOVERRIDES=hhctrl.ocx=n,b), the original put back afterwards, and
// the calls it recorded.
#pragma once

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "home.h"

namespace kevtest {

class HelpStub {
 public:
  HelpStub() {
    lock_ = CreateMutexA(nullptr, FALSE, "KevTestHelpStub");
    if (lock_) WaitForSingleObject(lock_, INFINITE);
    char dir[MAX_PATH + 1] = {};
    UINT n = GetSystemDirectoryA(dir, MAX_PATH);
    target_ = std::string(dir, n) + "\\hhctrl.ocx";
    saved_ = target_ + ".kevtest";
    if (GetFileAttributesA(saved_.c_str()) == INVALID_FILE_ATTRIBUTES) MoveFileA(target_.c_str(), saved_.c_str());
    DeleteFileA(target_.c_str());
    ok_ = CopyFileA((kev::GetModulePath(nullptr) + "helpstub\\hhctrl.ocx").c_str(), target_.c_str(), FALSE) != FALSE;
    char tmp[MAX_PATH + 1] = {};
    GetTempPathA(sizeof tmp, tmp);
    log_ = std::string(tmp) + "kevhelpstub-" + std::to_string(GetCurrentProcessId()) + ".log";
    DeleteFileA(log_.c_str());
    SetEnvironmentVariableA("KEV_HELPSTUB_LOG", log_.c_str());
  }
  ~HelpStub() {
    SetEnvironmentVariableA("KEV_HELPSTUB_LOG", nullptr);
    SetEnvironmentVariableA("KEV_HELPSTUB_NOWINDOW", nullptr);
    DeleteFileA(log_.c_str());
    // The stand-in may still be loaded: moved aside (and deleted at the next start) rather than overwritten.
    const std::string gone = target_ + ".gone" + std::to_string(GetCurrentProcessId());
    if (!MoveFileA(target_.c_str(), gone.c_str())) DeleteFileA(target_.c_str());
    MoveFileExA(gone.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    DeleteFileA(gone.c_str());
    if (GetFileAttributesA(saved_.c_str()) != INVALID_FILE_ATTRIBUTES) MoveFileA(saved_.c_str(), target_.c_str());
    if (lock_) {
      ReleaseMutex(lock_);
      CloseHandle(lock_);
    }
  }
  HelpStub(const HelpStub&) = delete;
  HelpStub& operator=(const HelpStub&) = delete;

  bool ok() const { return ok_; }
  // The viewer answers without a window from now on (or again with one).
  void AnswerWithoutWindow(bool on) { SetEnvironmentVariableA("KEV_HELPSTUB_NOWINDOW", on ? "1" : nullptr); }
  // The recorded calls, one "file|command|data" line each; Clear forgets them.
  std::string Calls() const {
    std::ifstream f(log_, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  void Clear() { DeleteFileA(log_.c_str()); }

 private:
  HANDLE lock_ = nullptr;
  std::string target_, saved_, log_;
  bool ok_ = false;
};

}  // namespace kevtest
