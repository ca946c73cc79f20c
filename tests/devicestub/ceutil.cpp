// Stand-in device utility library CEUTIL.DLL (test support only; configuration in stub.h).
#include "stub.h"

extern "C" {

// Non-zero while a device is connected.
__declspec(dllexport) DWORD WINAPI CeGetDeviceId() {
  DWORD error = 0;
  if (stub::ShouldFail("CeGetDeviceId", error) || !stub::Connected()) return 0;
  return static_cast<DWORD>(stub::EnvNumber("KEV_DEVICE_ID", 0x4B455631));
}

}  // extern "C"
