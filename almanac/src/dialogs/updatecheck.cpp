// The update check's Internet and file steps. The Internet client functions are bound at run time.
#include "dialogs/updatecheck.h"

#include <wininet.h>

#include <string>
#include <vector>

#include "classlib/files.h"
#include "classlib/forms.h"
#include "dialogs/proxyform.h"
#include "settings/versiontext.h"
#include "settings/webaddress.h"
#include "systemlibrary.h"

namespace orvia {

namespace {

const char kNoticeName[] = "veltrane-update.txt";
const char kErrorCaption[] = "Veltrane Internet Update Error";
const char kCaption[] = "Veltrane Internet Update";

struct TInternetApi {
  kev::TSystemLibrary Library;
  HINTERNET(WINAPI* Open)(LPCSTR, DWORD, LPCSTR, LPCSTR, DWORD) = nullptr;
  HINTERNET(WINAPI* Connect)(HINTERNET, LPCSTR, INTERNET_PORT, LPCSTR, LPCSTR, DWORD, DWORD, DWORD_PTR) = nullptr;
  HINTERNET(WINAPI* OpenRequest)(HINTERNET, LPCSTR, LPCSTR, LPCSTR, LPCSTR, LPCSTR*, DWORD, DWORD_PTR) = nullptr;
  BOOL(WINAPI* SendRequest)(HINTERNET, LPCSTR, DWORD, LPVOID, DWORD) = nullptr;
  BOOL(WINAPI* Read)(HINTERNET, LPVOID, DWORD, LPDWORD) = nullptr;
  BOOL(WINAPI* Close)(HINTERNET) = nullptr;
  BOOL(WINAPI* SetOption)(HINTERNET, DWORD, LPVOID, DWORD) = nullptr;
  BOOL(WINAPI* QueryInfo)(HINTERNET, DWORD, LPVOID, LPDWORD, LPDWORD) = nullptr;

  bool Load(HMODULE m) {
    Library.Attach(m);
    return Library && Library.Bind("InternetOpenA", Open) && Library.Bind("InternetConnectA", Connect) &&
           Library.Bind("HttpOpenRequestA", OpenRequest) && Library.Bind("HttpSendRequestA", SendRequest) &&
           Library.Bind("InternetReadFile", Read) && Library.Bind("InternetCloseHandle", Close) &&
           Library.Bind("InternetSetOptionA", SetOption) && Library.Bind("HttpQueryInfoA", QueryInfo);
  }
};

// An Internet handle closed when it goes.
struct TNetHandle {
  const TInternetApi& Api;
  HINTERNET H = nullptr;
  ~TNetHandle() { Reset(); }
  void Reset() {
    if (H) Api.Close(H);
    H = nullptr;
  }
};

void ErrorBox(const char* text) { MessageBoxA(nullptr, text, kErrorCaption, MB_OK | MB_ICONERROR); }
void RetrieveErrorBox() {
  MessageBoxA(nullptr, "Error Retreiving Update Information", kCaption, MB_OK | MB_ICONERROR);
}

void Pump() {
  if (cl::Application()) cl::Application()->ProcessMessages();
}

std::string TempFolder() {
  char buf[MAX_PATH + 1] = {};
  DWORD n = GetTempPathA(MAX_PATH, buf);
  if (n == 0 || n > MAX_PATH) return std::string();
  std::string s(buf, n);
  if (s.back() != '\\') s += '\\';
  return s;
}

// The downloaded notice, at most limit + 1 bytes, so an oversize file shows as such.
std::string ReadBounded(const std::string& path, size_t limit) {
  std::string data;
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (f == INVALID_HANDLE_VALUE) return data;
  char buf[4096];
  DWORD got = 0;
  while (data.size() <= limit && ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) data.append(buf, got);
  CloseHandle(f);
  return data;
}

enum class TFetch { Done, NoSession, NoAddress, NoReply, BadReply, NoFile, ReadFailed, WriteFailed };

// Steps 4 to 7: the notice into the local file. The handles are closed whatever happens.
TFetch Fetch(const TInternetApi& api, const std::string& address, const std::string& proxy,
             const std::string& localFile, DWORD timeoutMs) {
  TNetHandle session{api};
  session.H = proxy.empty() ? api.Open("BrindorVeltrane", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0)
                            : api.Open("BrindorVeltrane", INTERNET_OPEN_TYPE_PROXY, proxy.c_str(), nullptr, 0);
  if (!session.H) return TFetch::NoSession;
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT})
    api.SetOption(session.H, option, &timeoutMs, sizeof timeoutMs);
  Pump();

  // The request is made in its steps so its own handle carries the timeouts: a server that takes the
  // connection and never answers ends the check instead of holding it.
  std::optional<THttpAddress> target = SplitHttpAddress(address);
  if (!target) return TFetch::NoAddress;
  TNetHandle connection{api};
  connection.H = api.Connect(session.H, target->Host.c_str(), static_cast<INTERNET_PORT>(target->Port), nullptr,
                             nullptr, INTERNET_SERVICE_HTTP, 0, 0);
  if (!connection.H) return TFetch::NoAddress;
  TNetHandle url{api};
  DWORD flags = INTERNET_FLAG_RAW_DATA | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_UI |
                INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_AUTO_REDIRECT | (target->Secure ? INTERNET_FLAG_SECURE : 0);
  url.H = api.OpenRequest(connection.H, "GET", target->Path.c_str(), nullptr, nullptr, nullptr, flags, 0);
  if (!url.H) return TFetch::NoAddress;
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT})
    api.SetOption(url.H, option, &timeoutMs, sizeof timeoutMs);
  if (!api.SendRequest(url.H, nullptr, 0, nullptr, 0)) {
    // A connection that was made but never gave a reply is a failed read, not a missing route.
    switch (GetLastError()) {
      case ERROR_INTERNET_TIMEOUT:
      case ERROR_HTTP_INVALID_SERVER_RESPONSE:
      case ERROR_INTERNET_CONNECTION_ABORTED:
      case ERROR_INTERNET_CONNECTION_RESET:
        return TFetch::NoReply;
      default:
        return TFetch::NoAddress;
    }
  }
  DWORD status = 0, size = sizeof status;
  if (!api.QueryInfo(url.H, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
      status != 200)
    return TFetch::BadReply;
  Pump();

  HANDLE file = CreateFileA(localFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return TFetch::NoFile;
  TFetch result = TFetch::Done;
  size_t total = 0;
  int failures = 0;
  char buf[4096];
  for (;;) {
    DWORD got = 0;
    if (!api.Read(url.H, buf, sizeof buf, &got)) {
      bool timedOut = GetLastError() == ERROR_INTERNET_TIMEOUT;
      if (got == 0 && !timedOut && ++failures < 10) continue;
      if (got == 0) {
        result = TFetch::ReadFailed;
        break;
      }
    }
    if (got == 0) break;
    total += got;
    if (total > kMaxNoticeBytes) {
      result = TFetch::BadReply;
      break;
    }
    DWORD written = 0;
    if (!WriteFile(file, buf, got, &written, nullptr) || written != got) {
      result = TFetch::WriteFailed;
      break;
    }
    Pump();
  }
  CloseHandle(file);
  return result;
}

bool g_checking = false;

}  // namespace

TUpdateCheckConfig& UpdateCheckConfig() {
  static TUpdateCheckConfig config;
  return config;
}

TLocalVersions ReadLocalVersions(const std::string& programFolder, const std::string& extrasVer) {
  TLocalVersions v;
  std::string version, build, product;
  GetFileVersionStringsOfPath(programFolder + "ORVIA.EXE", version, build, product);
  v.Program = ProgramVersionNumber(product);
  cl::TTextFileReader table(256);
  if (table.Open(programFolder + "Void of Course.orvia")) {
    std::string line;
    v.Table.clear();
    for (int i = 0; i < 3 && table.ReadLn(line); ++i)
      if (i == 2) v.Table = line;
  }
  v.Extras = ExtrasVersionNumber(extrasVer);
  return v;
}

TUpdateCheckResult CheckForUpdates(const TUpdateCheckInput& in) {
  TUpdateCheckResult out;
  if (g_checking) return out;
  g_checking = true;
  struct TGuard {
    ~TGuard() { g_checking = false; }
  } guard;
  const TUpdateCheckConfig& config = UpdateCheckConfig();
  Pump();

  TInternetApi api;
  if (!api.Load(config.LoadInternetLibrary ? config.LoadInternetLibrary() : kev::LoadSystemLibrary("WININET.DLL")))
    return out;
  const std::string address = (config.Address.empty() ? UpdateAddress() : config.Address) + kNoticeName;
  const std::string temp = TempFolder();
  if (temp.empty()) return out;
  const std::string localFile = temp + kNoticeName;
  DeleteFileA(localFile.c_str());
  Pump();

  TFetch fetched = Fetch(api, address, in.Proxy, localFile, config.TimeoutMs);
  std::string reply;
  if (fetched == TFetch::Done) reply = ReadBounded(localFile, kMaxNoticeBytes);
  DeleteFileA(localFile.c_str());
  Pump();
  switch (fetched) {
    case TFetch::Done: break;
    case TFetch::NoSession: ErrorBox("Can't Open Internet Session"); return out;
    case TFetch::NoAddress: out.Proxy = RunProxyForm(in.Proxy); return out;
    case TFetch::NoFile: ErrorBox("Output file not created"); return out;
    case TFetch::NoReply:
    case TFetch::ReadFailed: ErrorBox("Error reading data"); return out;
    case TFetch::WriteFailed: ErrorBox("Error writing data"); return out;
    case TFetch::BadReply: RetrieveErrorBox(); return out;
  }

  std::optional<TUpdateNotice> notice = ParseUpdateNotice(reply, IsWebAddress);
  if (!notice) {
    RetrieveErrorBox();
    return out;
  }
  if (config.ShiftHeld ? config.ShiftHeld() : GetKeyState(VK_SHIFT) < 0) {
    MessageBoxA(nullptr, LocalVersionsText(in.Local).c_str(), "Check for Updates - Current Local Versions",
                MB_OK | MB_ICONINFORMATION);
    MessageBoxA(nullptr, OnlineVersionsText(address, *notice).c_str(), "Check for Updates - Latest Online Versions",
                MB_OK | MB_ICONINFORMATION);
  }
  TUpdateOffer offer = DecideOffer(in.Local, *notice);
  if (offer == TUpdateOffer::None) {
    MessageBoxA(nullptr, UpToDateText(*notice).c_str(), kCaption, MB_OK | MB_ICONINFORMATION);
    return out;
  }
  if (MessageBoxA(nullptr, OfferText(offer, in.Local, *notice).c_str(), kCaption, MB_YESNO | MB_ICONQUESTION) ==
      IDYES) {
    if (config.OpenAddress) config.OpenAddress(notice->DownloadAddress);
    else OpenWebAddress(notice->DownloadAddress);
    out.ExtrasVer = TwoDecimals(notice->ExtrasVersion);
    out.Result = IDYES;
  }
  return out;
}

}  // namespace orvia
