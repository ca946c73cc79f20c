// Oracle helper: exports a year of phases through the built library.
// export_year <Kevrant.dll> <language 0-6> <year> <format> <local> <file> [stubs]
// With "stubs" the handheld-device stand-ins beside this program are installed into the system
// folder for the call (under the lock the unit tests use) and removed afterwards.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The Language setting texts of the seven languages.
const char* const kLanguages[] = {"English", "Fran\xE7" "ais (French)", "Nihongo (Japanese)",
                                  "Deutsch (German)", "Espa\xF1ol (Spanish)", "Italiano (Italian)",
                                  "Manx (Isle of Man)"};

void SetLanguage(const char* text) {
  HKEY k;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quorvex\\Veltrane\\Kevrant\\Style", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &k, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExA(k, "Language", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                 static_cast<DWORD>(lstrlenA(text) + 1));
  RegCloseKey(k);
}

std::string SystemFile(const char* name) {
  char dir[MAX_PATH + 1] = {};
  GetSystemDirectoryA(dir, sizeof dir);
  return std::string(dir) + "\\" + name;
}

std::string OwnFolder() {
  char path[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path);
  return s.substr(0, s.find_last_of('\\') + 1);
}

void RemoveStubs() {
  DeleteFileA(SystemFile("RAPI.DLL").c_str());
  DeleteFileA(SystemFile("CEUTIL.DLL").c_str());
}

bool InstallStubs() {
  std::string from = OwnFolder() + "devicestub\\";
  return CopyFileA((from + "RAPI.DLL").c_str(), SystemFile("RAPI.DLL").c_str(), FALSE) &&
         CopyFileA((from + "CEUTIL.DLL").c_str(), SystemFile("CEUTIL.DLL").c_str(), FALSE);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7 && argc != 8) {
    std::fprintf(stderr, "usage: export_year dll language year format local file [stubs]\n");
    return 2;
  }
  int language = std::atoi(argv[2]);
  if (language < 0 || language > 6) return 2;
  HMODULE lib = LoadLibraryA(argv[1]);
  if (!lib) {
    std::fprintf(stderr, "cannot load %s\n", argv[1]);
    return 3;
  }
  using Plain = void(WINAPI*)();
  using Export = void(WINAPI*)(const char*, int, int, unsigned);
  auto init = reinterpret_cast<Plain>(reinterpret_cast<void*>(GetProcAddress(lib, "InitKevrant")));
  auto read = reinterpret_cast<Plain>(reinterpret_cast<void*>(GetProcAddress(lib, "ReadRegistry")));
  auto exportYear =
      reinterpret_cast<Export>(reinterpret_cast<void*>(GetProcAddress(lib, "ExportPhasesForYear")));
  if (!init || !read || !exportYear) return 4;
  HANDLE lock = nullptr;
  if (argc == 8 && std::strcmp(argv[7], "stubs") == 0) {
    lock = CreateMutexA(nullptr, FALSE, "KevTestDeviceStubs");
    if (lock) WaitForSingleObject(lock, INFINITE);
    if (!InstallStubs()) std::fprintf(stderr, "cannot install the device stand-ins\n");
  }
  SetLanguage(kLanguages[language]);
  init();
  read();
  exportYear(argv[6], std::atoi(argv[4]), std::atoi(argv[3]), static_cast<unsigned>(std::atoi(argv[5])));
  if (lock) {
    RemoveStubs();
    ReleaseMutex(lock);
    CloseHandle(lock);
  }
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Quorvex\\Veltrane\\Kevrant\\Style");
  FreeLibrary(lib);
  return 0;
}
