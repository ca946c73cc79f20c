// The test harness as a child process of a dialog test, with its output kept.
#pragma once

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace orvia_test {

std::string HarnessPath();
// build/test-artifacts/<name> as a Windows path (from KEV_DIST), the folder made.
std::string ArtifactPath(const std::string& name);

// Runs one harness command; Wait() gives its exit code and Output() what it printed.
class THarnessRun {
 public:
  explicit THarnessRun(const std::string& args);
  ~THarnessRun();
  DWORD Wait(DWORD ms = 30000);
  const std::string& Output();
  bool Started() const { return started_; }
  // Processes this thread's messages until the harness has ended (windows of the test stay live).
  void PumpUntilDone(DWORD ms = 30000);

 private:
  PROCESS_INFORMATION pi_{};
  HANDLE read_ = nullptr;
  std::string out_;
  bool started_ = false, drained_ = false;
};

// Harness commands run one after another on a thread of their own while this thread shows a dialog.
class THarnessScript {
 public:
  explicit THarnessScript(std::vector<std::string> commands);
  ~THarnessScript();
  // Waits for the end; the exit codes, one per command.
  std::vector<DWORD> Join();
  std::vector<std::string> Outputs();

 private:
  std::vector<std::string> commands_, outputs_;
  std::vector<DWORD> codes_;
  std::thread thread_;
};

}  // namespace orvia_test
