#include "startup.h"

#include <windows.h>

#include <cctype>

std::string FirstArgumentUpper(const char* cmd) {
  if (!cmd) return std::string();
  const char* p = cmd;
  while (*p == ' ' || *p == '\t') ++p;
  std::string arg;
  bool quoted = false;
  for (; *p; ++p) {
    if (*p == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && (*p == ' ' || *p == '\t')) break;
    arg += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  }
  return arg;
}

unsigned OrviaMessage() {
  static const UINT id = RegisterWindowMessageA("QuorvexOrvia");
  return id;
}

bool ClaimSingleInstance(const std::string& firstArgUpper, void** mutexHandle) {
  HANDLE m = CreateMutexA(nullptr, TRUE, "QuorvexOrviaMutex");
  DWORD err = GetLastError();
  if (m && err != ERROR_ALREADY_EXISTS) {
    *mutexHandle = m;
    return true;
  }
  SendNotifyMessageA(HWND_BROADCAST, OrviaMessage(), firstArgUpper == "/CLOSE" ? 255 : 0, 0);
  if (m) CloseHandle(m);
  *mutexHandle = nullptr;
  return false;
}

void ReleaseSingleInstance(void* mutexHandle) {
  if (mutexHandle) CloseHandle(static_cast<HANDLE>(mutexHandle));
}
