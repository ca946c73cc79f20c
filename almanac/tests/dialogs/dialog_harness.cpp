#include "dialog_harness.h"

#include <cstdlib>

namespace orvia_test {

std::string HarnessPath() {
  char buf[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, buf, MAX_PATH);
  std::string p = buf;
  return p.substr(0, p.find_last_of('\\') + 1) + "harness.exe";
}

std::string ArtifactPath(const std::string& name) {
  const char* dist = std::getenv("KEV_DIST");
  std::string folder = std::string("Z:") + (dist ? dist : "") + "/../test-artifacts";
  for (char& c : folder)
    if (c == '/') c = '\\';
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder + "\\" + name;
}

void THarnessRun::PumpUntilDone(DWORD ms) {
  if (!started_) return;
  DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    DWORD r = MsgWaitForMultipleObjects(1, &pi_.hProcess, FALSE, 100, QS_ALLINPUT);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (r == WAIT_OBJECT_0) return;
  }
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
    // The harness writes in text mode: its line ends come as CR LF.
    std::string plain;
    for (size_t i = 0; i < out_.size(); ++i)
      if (!(out_[i] == '\r' && i + 1 < out_.size() && out_[i + 1] == '\n')) plain += out_[i];
    out_ = plain;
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

THarnessScript::THarnessScript(std::vector<std::string> commands) : commands_(std::move(commands)) {
  thread_ = std::thread([this] {
    for (const std::string& c : commands_) {
      THarnessRun h(c);
      codes_.push_back(h.Wait());
      outputs_.push_back(h.Output());
    }
  });
}

THarnessScript::~THarnessScript() { Join(); }

std::vector<DWORD> THarnessScript::Join() {
  if (thread_.joinable()) thread_.join();
  return codes_;
}

std::vector<std::string> THarnessScript::Outputs() {
  Join();
  return outputs_;
}

}  // namespace orvia_test
