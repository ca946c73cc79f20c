#include "texts.h"

#include <cstdio>

namespace veltrane {

std::string PhaseIconNumber(const std::string& age, const std::string& code) {
  if (code == "NM") return "0";
  if (code == "FQ") return "7";
  if (code == "FM") return "14";
  if (code == "LQ") return "22";
  if (age == "0" && code == "WNC") return "29";
  if (age == "7" && code == "WXC") return "6";
  if (age == "7" && code == "WXG") return "8";
  if (age == "14" && code == "WXG") return "13";
  if (age == "22" && code == "WNG") return "21";
  if (age == "22" && code == "WNC") return "23";
  if (age == "30") return "29";
  return age;
}

namespace {

// A plain decimal number 0..999, else -1.
int SmallNumber(const std::string& text) {
  if (text.empty() || text.size() > 3) return -1;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string FlipIconNumberForSouth(const std::string& number) {
  if (number == "14" || number == "15" || number == "0") return number;
  if (number == "7") return "22";
  if (number == "22") return "7";
  if (number == "29" || number == "30") return "30";
  int n = SmallNumber(number);
  if (n < 0) return number;
  return std::to_string(29 - n);
}

int PhaseIconIndex(const std::string& number) {
  if (!number.empty() && number[0] == '-') return 0;
  int n = SmallNumber(number);
  return n >= 0 && n <= 30 ? n : 0;
}

int SecondIconIndex(bool showsSign, bool voidNow, int sign, int constellation) {
  if (showsSign) return voidNow ? sign + 56 : sign + 44;
  return constellation + 30;
}

int SecondIconTipSlot(bool showsSign) { return showsSign ? 2 : 3; }

int DataTextSlot(bool balloon, int n) {
  static const int kShort[10] = {1, 4, 2, 3, 5, 6, 7, 8, 9, 10};
  if (n < 0 || n > 9) return 0;
  return balloon ? n + 1 : kShort[n];
}

void AppendVoidOfCourse(std::string& slot2) {
  if (!slot2.empty()) slot2.pop_back();
  const std::string suffix = slot2.size() <= 40 ? ".\r\nMoon Void of Course." : ".\r\nVoid of Course.";
  if (slot2.size() + suffix.size() > kSlotChars) slot2.resize(kSlotChars - suffix.size());
  slot2 += suffix;
}

std::string Cut(const std::string& text, size_t chars) {
  return text.size() <= chars ? text : text.substr(0, chars);
}

BalloonText PhaseBalloon(const TextSlots& s, bool doubleSpace, bool longLines) {
  BalloonText b;
  b.title = Cut(s[1], kBalloonTitleChars);
  std::string t = s[2] + "\n";
  if (doubleSpace) t += "\n";
  if (longLines) {
    if (!s[8].empty()) t += s[8] + "  ";
    if (!s[9].empty()) t += s[9] + "  ";
    t += s[10];
  } else {
    t += s[8];
    if (!s[9].empty()) t += "\n" + s[9];
    if (!s[10].empty()) t += "\n" + s[10];
  }
  b.text = Cut(t, kBalloonTextChars);
  return b;
}

BalloonText SignBalloon(const TextSlots& s, bool signFlag, bool doubleSpace, bool longLines) {
  BalloonText b;
  b.title = Cut(signFlag ? s[6] : s[4], kBalloonTitleChars);
  std::string t = signFlag ? s[7] : s[5];
  t += longLines ? "  " : "\n";
  t += "\n";
  if (doubleSpace) t += "\n";
  t += s[3];
  b.text = Cut(t, kBalloonTextChars);
  return b;
}

std::string LogEntry(int kind, const std::string& stamp, uint32_t tickCount, int timeout,
                     const TextSlots& s) {
  std::string out;
  auto line = [&](const std::string& text) { out += stamp + ": " + text + "\n"; };
  switch (kind) {
    case 1: {
      char buf[96];
      std::snprintf(buf, sizeof buf, "Lunar data recalc'd (%lu msec since system started)",
                    static_cast<unsigned long>(tickCount));
      line(buf);
      for (int i = 1; i <= 3; ++i) line("Current data: " + s[i]);
      out += "\n";
      break;
    }
    case 2:
      line("Recalc rate: every " + std::to_string(timeout) + " minute(s)");
      break;
    case 3:
      out += "\n";
      line("Starting New Veltrane Run");
      break;
    case 4:
      line("Immediate Lunar data recalc requested");
      for (int i = 1; i <= 3; ++i) line("Current lunar data: " + s[i]);
      break;
    default:
      break;
  }
  return out;
}

bool RecalcDue(bool forced, uint32_t now, uint32_t last, int timeoutMinutes) {
  if (forced || now < last) return true;
  return static_cast<uint64_t>(now - last) >= static_cast<uint64_t>(timeoutMinutes) * 60000u;
}

std::string StickyNoteText(const std::string& slot1) {
  std::string t = slot1 + "\\n\\n";
  for (char& c : t) {
    if (c == '\r') c = '\\';
    else if (c == '\n') c = 'n';
  }
  return t;
}

std::string QuoteArgument(const std::string& arg) {
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      out.append(backslashes * 2 + 1, '\\');
    } else {
      out.append(backslashes, '\\');
    }
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  out += '"';
  return out;
}

}  // namespace veltrane
