// The test harness as a child process of a dialog test, with its output kept.
#pragma once

#include <windows.h>

#include <string>

namespace orvia_test {

std::string HarnessPath();

// Runs one harness command; Wait() gives its exit code and Output() what it printed.
class THarnessRun {
 public:
  explicit THarnessRun(const std::string& args);
  ~THarnessRun();
  DWORD Wait(DWORD ms = 30000);
  const std::string& Output();
  bool Started() const { return started_; }

 private:
  PROCESS_INFORMATION pi_{};
  HANDLE read_ = nullptr;
  std::string out_;
  bool started_ = false, drained_ = false;
};

}  // namespace orvia_test
