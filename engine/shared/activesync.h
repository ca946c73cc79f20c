// Run-time binding of the handheld-device remote interface (shared by the library and the almanac program).
#pragma once

#include <windows.h>

namespace kev {

struct CeOsVersionInfo {
  DWORD Size;
  DWORD Major;
  DWORD Minor;
  DWORD Build;
  DWORD PlatformId;
  WCHAR ServicePack[128];
};

struct ActiveSyncApi {
  HMODULE Rapi = nullptr;
  HMODULE CeUtil = nullptr;
  HRESULT(WINAPI* CeRapiInit)() = nullptr;
  HRESULT(WINAPI* CeRapiUninit)() = nullptr;
  DWORD(WINAPI* CeGetLastError)() = nullptr;
  DWORD(WINAPI* CeGetSpecialFolderPath)(int Folder, DWORD Length, LPWSTR Buffer) = nullptr;
  BOOL(WINAPI* CeCreateProcess)(LPCWSTR App, LPCWSTR CmdLine, void* ProcAttr, void* ThreadAttr,
                                BOOL Inherit, DWORD Flags, void* Env, LPWSTR Dir, void* Startup,
                                PROCESS_INFORMATION* Info) = nullptr;
  HANDLE(WINAPI* CeCreateFile)(LPCWSTR Name, DWORD Access, DWORD Share, void* Security,
                               DWORD Disposition, DWORD Attributes, HANDLE Template) = nullptr;
  BOOL(WINAPI* CeWriteFile)(HANDLE File, const void* Data, DWORD Size, DWORD* Written,
                            void* Overlapped) = nullptr;
  BOOL(WINAPI* CeCloseHandle)(HANDLE Object) = nullptr;
  LONG(WINAPI* CeRegOpenKeyEx)(HKEY Key, LPCWSTR SubKey, DWORD Options, REGSAM Access,
                               HKEY* Result) = nullptr;
  LONG(WINAPI* CeRegQueryValueEx)(HKEY Key, LPCWSTR Name, DWORD* Reserved, DWORD* Type, BYTE* Data,
                                  DWORD* Size) = nullptr;
  LONG(WINAPI* CeRegCloseKey)(HKEY Key) = nullptr;
  BOOL(WINAPI* CeGetVersionEx)(CeOsVersionInfo* Info) = nullptr;
  void(WINAPI* CeGetSystemInfo)(SYSTEM_INFO* Info) = nullptr;
  DWORD(WINAPI* CeGetDeviceId)() = nullptr;
};

// The process-wide binding; pointers are null until LoadActiveSyncApi succeeds.
extern ActiveSyncApi ActiveSync;

// Loads both libraries from the system folder and binds every entry point. On any failure
// frees what it loaded, leaves every pointer null and returns false.
bool LoadActiveSyncApi();
// Frees both libraries; safe to call again.
void UnloadActiveSyncApi();

}  // namespace kev
