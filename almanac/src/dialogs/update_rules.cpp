#include "dialogs/update_rules.h"

#include <cmath>
#include <vector>

namespace orvia {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Lines ended by CR, LF or CR LF; a final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::optional<double> ParseVersionNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text.size() > 10) return std::nullopt;
  double whole = 0, scale = 1;
  bool point = false, digitBefore = false, digitAfter = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (point) {
        scale /= 10;
        whole += (c - '0') * scale;
        digitAfter = true;
      } else {
        whole = whole * 10 + (c - '0');
        digitBefore = true;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!digitBefore || (point && !digitAfter)) return std::nullopt;
  return whole;
}

double ProgramVersionNumber(std::string_view productVersion) {
  size_t space = productVersion.find(' ');
  return ParseVersionNumber(productVersion.substr(0, space)).value_or(0.0);
}

double ExtrasVersionNumber(std::string_view stored) {
  return ParseVersionNumber(stored).value_or(*ParseVersionNumber(kDefaultExtrasVersion));
}

std::string TwoDecimals(double v) {
  // By hand: the C library's formatting follows the locale's decimal comma.
  if (!(v >= 0) || v > 1e12) v = 0;
  long long hundredths = std::llround(v * 100);
  std::string frac = std::to_string(hundredths % 100);
  return std::to_string(hundredths / 100) + "." + (frac.size() < 2 ? "0" : "") + frac;
}

std::string CleanNoticeText(std::string_view text) {
  std::string out;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) continue;
    if (out.size() == kMaxNoticeText) break;
    out += c;
  }
  return out;
}

std::optional<TUpdateNotice> ParseUpdateNotice(std::string_view reply,
                                               const std::function<bool(std::string_view)>& addressOk) {
  if (reply.size() > kMaxNoticeBytes) return std::nullopt;
  std::vector<std::string_view> lines = SplitLines(reply);
  if (!lines.empty() && lines[0].find('<') != std::string_view::npos && lines[0].find('>') != std::string_view::npos)
    return std::nullopt;
  if (lines.size() < 7) return std::nullopt;
  std::optional<double> program = ParseVersionNumber(lines[0]);
  std::optional<double> extras = ParseVersionNumber(lines[4]);
  if (!program || !extras) return std::nullopt;
  std::string_view address = Trim(lines[6]);
  if (!addressOk || !addressOk(address)) return std::nullopt;
  TUpdateNotice n;
  n.ProgramVersion = *program;
  n.ProgramName = CleanNoticeText(Trim(lines[1]));
  n.TableVersion = CleanNoticeText(Trim(lines[2]));
  n.TableName = CleanNoticeText(Trim(lines[3]));
  n.ExtrasVersion = *extras;
  n.ExtrasName = CleanNoticeText(Trim(lines[5]));
  n.DownloadAddress = std::string(address);
  return n;
}

std::optional<THttpAddress> SplitHttpAddress(std::string_view a) {
  THttpAddress r;
  auto starts = [&a](std::string_view p) {
    if (a.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if ((a[i] | 0x20) != p[i]) return false;
    return true;
  };
  if (starts("https://")) {
    r.Secure = true;
    r.Port = 443;
    a.remove_prefix(8);
  } else if (starts("http://")) {
    a.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  size_t slash = a.find('/');
  std::string_view host = a.substr(0, slash);
  if (slash != std::string_view::npos) r.Path = std::string(a.substr(slash));
  size_t colon = host.rfind(':');
  if (colon != std::string_view::npos && host.find(']', colon) == std::string_view::npos) {
    std::string_view port = host.substr(colon + 1);
    host = host.substr(0, colon);
    if (port.empty() || port.size() > 5) return std::nullopt;
    int p = 0;
    for (char c : port) {
      if (c < '0' || c > '9') return std::nullopt;
      p = p * 10 + (c - '0');
    }
    if (p < 1 || p > 65535) return std::nullopt;
    r.Port = p;
  }
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host.empty() || host.find_first_of("@[]") != std::string_view::npos) return std::nullopt;
  r.Host = std::string(host);
  return r;
}

TUpdateOffer DecideOffer(const TLocalVersions& local, const TUpdateNotice& notice) {
  TUpdateOffer offer = TUpdateOffer::None;
  if (notice.ExtrasVersion > local.Extras) offer = TUpdateOffer::Extras;
  if (notice.TableVersion.compare(local.Table) > 0) offer = TUpdateOffer::Table;
  if (notice.ProgramVersion > local.Program) offer = TUpdateOffer::Program;
  return offer;
}

std::string LocalVersionsText(const TLocalVersions& local) {
  return "Veltrane: " + TwoDecimals(local.Program) + "\r\rVOC Table: " + local.Table +
         "\r\rExtras: " + TwoDecimals(local.Extras);
}

std::string OnlineVersionsText(const std::string& address, const TUpdateNotice& n) {
  return "Data URL: " + address + "\r\r" + n.ProgramName + ": " + TwoDecimals(n.ProgramVersion) + "\r\r" +
         n.TableName + ": " + n.TableVersion + "\r\r" + n.ExtrasName + ": " + TwoDecimals(n.ExtrasVersion);
}

std::string OfferText(TUpdateOffer offer, const TLocalVersions& local, const TUpdateNotice& n) {
  static const char kHead[] = "There is a new version of:\r\r\"";
  static const char kTail[] = "\r\rWould you like go to our web page to read about and download the new version?";
  switch (offer) {
    case TUpdateOffer::Program:
      return kHead + n.ProgramName + "\"\r\rYour current copy is " + TwoDecimals(local.Program) +
             " and the new version is " + TwoDecimals(n.ProgramVersion) + kTail;
    case TUpdateOffer::Extras:
      return kHead + n.ExtrasName + "\"\r\rYour current copy is " + TwoDecimals(local.Extras) +
             " and the new version is " + TwoDecimals(n.ExtrasVersion) + kTail;
    case TUpdateOffer::Table:
      return kHead + n.TableName + "\"\r\rYour current copy is good thru " + local.Table +
             " and the new version is good through " + n.TableVersion + kTail;
    case TUpdateOffer::None:
      break;
  }
  return std::string();
}

std::string UpToDateText(const TUpdateNotice& n) { return "Your copy of " + n.ProgramName + " is up to date"; }

}  // namespace orvia
