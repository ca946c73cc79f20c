#include "dialog_harness.h"

namespace orvia_test {

std::string HarnessPath() {
  char buf[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, buf, MAX_PATH);
  std::string p = buf;
  return p.substr(0, p.find_last_of('\\') + 1) + "harness.exe";
}

THarnessRun::THarnessRun(const std::string& args) {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE write = nullptr;
  if (!CreatePipe(&read_, &write, &sa, 0)) return;
  SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
  std::string cmd = "\"" + HarnessPath() + "\" " + args;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = write;
  si.hStdError = write;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  started_ = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi_) != 0;
  CloseHandle(write);
}

THarnessRun::~THarnessRun() {
  if (started_) {
    Wait(5000);
    CloseHandle(pi_.hProcess);
    CloseHandle(pi_.hThread);
  }
  if (read_) CloseHandle(read_);
}

const std::string& THarnessRun::Output() {
  if (!drained_ && read_) {
    drained_ = true;
    char buf[4096];
    DWORD got = 0;
    while (ReadFile(read_, buf, sizeof buf, &got, nullptr) && got > 0) out_.append(buf, got);
  }
  return out_;
}

DWORD THarnessRun::Wait(DWORD ms) {
  if (!started_) return 999;
  Output();  // the pipe ends when the harness does
  WaitForSingleObject(pi_.hProcess, ms);
  DWORD code = 998;
  GetExitCodeProcess(pi_.hProcess, &code);
  return code;
}

}  // namespace orvia_test
