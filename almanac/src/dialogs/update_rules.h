// The update check's decisions: the local and online versions, the notice's reading and the offer.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvia {

// The notice is seven short lines; a longer reply is refused before it is read.
constexpr size_t kMaxNoticeBytes = 16 * 1024;
// Downloaded names and table versions are cut to this many characters.
constexpr size_t kMaxNoticeText = 80;
// The table version when the installed table cannot be opened: never older than a real table.
inline constexpr const char* kNoTableVersion = "3000/01";
inline constexpr const char* kDefaultExtrasVersion = "1.00";

// A plain decimal number ("1", "1.05"; blanks around it allowed, at most 10 characters), read with
// '.' whatever the locale. Anything else, an empty text included, gives no number (never 0).
std::optional<double> ParseVersionNumber(std::string_view text);
// The program's product version up to its first space, as a number; 0 when it is none.
double ProgramVersionNumber(std::string_view productVersion);
// The stored extras version; a malformed one reads as the default 1.00.
double ExtrasVersionNumber(std::string_view stored);
// "%2.2f" with a point: 1.5 -> "1.50".
std::string TwoDecimals(double v);
// Control characters removed, then cut to kMaxNoticeText characters.
std::string CleanNoticeText(std::string_view text);

struct TLocalVersions {
  double Program = 0;
  std::string Table = kNoTableVersion;
  double Extras = 1.0;
};

struct TUpdateNotice {
  double ProgramVersion = 0;     // line 1
  std::string ProgramName;       // line 2
  std::string TableVersion;      // line 3, compared as text
  std::string TableName;         // line 4
  double ExtrasVersion = 0;      // line 5
  std::string ExtrasName;        // line 6
  std::string DownloadAddress;   // line 7, opened on Yes
};

// The reply's seven lines (CR, LF or CR LF ends). No notice when it is too long, has fewer than seven
// lines, starts with an HTML line (a "<" and a ">"), has no plain number in line 1 or 5, or when
// addressOk refuses line 7.
std::optional<TUpdateNotice> ParseUpdateNotice(std::string_view reply,
                                               const std::function<bool(std::string_view)>& addressOk);

// An http or https address split for the request: no address when it is neither or has no host.
struct THttpAddress {
  bool Secure = false;
  std::string Host;
  int Port = 80;
  std::string Path = "/";
};
std::optional<THttpAddress> SplitHttpAddress(std::string_view address);

enum class TUpdateOffer { None, Extras, Table, Program };
// Extras, then the table, then the program: a later offer replaces an earlier one.
TUpdateOffer DecideOffer(const TLocalVersions& local, const TUpdateNotice& notice);

// The texts of the boxes. Downloaded texts are only ever arguments of these fixed texts.
std::string LocalVersionsText(const TLocalVersions& local);
std::string OnlineVersionsText(const std::string& address, const TUpdateNotice& notice);
// The question for an offer other than None.
std::string OfferText(TUpdateOffer offer, const TLocalVersions& local, const TUpdateNotice& notice);
std::string UpToDateText(const TUpdateNotice& notice);

}  // namespace orvia
