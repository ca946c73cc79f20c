#include "frontpanel.h"

#include <cstdio>

#include "seams.h"
#include "state.h"
#include "textutil.h"
#include "timetext.h"
#include "warnlog.h"

namespace kev {

namespace {

constexpr size_t kSourceWidth = 80;
constexpr size_t kPanelWidth = 20;

std::string ClockTextStyle0(double hours) { return ClockText(0, hours); }

}  // namespace

const char* PhaseCode(int index) {
  static const char* const kCodes[8] = {"NM", "WXC", "FQ", "WXG", "FM", "WNG", "LQ", "WNC"};
  return index >= 0 && index < 8 ? kCodes[index] : "";
}

void SetTaskbarCodes(TaskbarResults& taskbar, const MoonResults& moon) {
  taskbar.MoonAge = std::to_string(moon.Age);
  taskbar.ConstIndex = std::to_string(moon.ConstIndex);
  taskbar.SignIndex = std::to_string(moon.SignIndex);
  taskbar.PhaseCode = PhaseCode(moon.PhaseIndex);
}

std::string MoonlightLine(const MoonlightTimes& t, const std::string& riseText,
                          const std::string& setText) {
  std::string line;
  if (t.RiseHour > t.SetHour) {
    if (t.SetOccurs) line += "S: " + setText + "  ";
    if (t.RiseOccurs) line += "R: " + riseText;
  } else {
    if (t.RiseOccurs) line += "R: " + riseText + "  ";
    if (t.SetOccurs) line += "S: " + setText;
  }
  return Cut(line, kSourceWidth);
}

std::string CenterLine(const std::string& text) {
  std::string line;
  if (text.size() < kPanelWidth) line.assign((kPanelWidth - text.size()) / 2, ' ');
  line += text;
  if (line.size() < kPanelWidth) line.append(kPanelWidth - line.size(), ' ');
  return Cut(line, kPanelWidth);
}

std::string FrontPanelText(const std::string (&source)[6], bool centered, int size,
                           const std::string& lineOrder) {
  std::string lines[6];
  for (int i = 0; i < 6; ++i) {
    lines[i] = Cut(source[i], kSourceWidth);
    if (centered) lines[i] = CenterLine(lines[i]);
  }
  std::string out[4];
  if (size == 1 || size == 2) {
    std::string order = Cut(lineOrder, 4);
    order.append(4 - order.size(), ' ');
    for (int n = 0; n < 4; ++n)
      if (order[n] >= '0' && order[n] <= '5') out[n] = lines[order[n] - '0'];
  }
  return out[0] + "\r\n#" + out[1] + "\r\n#" + out[2] + "\r\n#" + out[3] + "\r\n";
}

void WriteFrontPanelTo(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

void WriteFrontPanelFile() {
  std::string folder = GetProductDataFolder();
  if (folder.empty()) return;  // never a folder at the drive root
  const MoonlightResults& m = g.R.Moonlight;
  MoonlightTimes t{m.MoonriseHour, m.MoonsetHour, m.MoonriseOccurs != 0, m.MoonsetOccurs != 0};
  std::string source[6];
  for (int i = 0; i < 5; ++i) source[i] = g.R.Taskbar.FrontPanel[i];
  source[5] = MoonlightLine(t, ClockTextStyle0(t.RiseHour), ClockTextStyle0(t.SetHour));
  WriteFrontPanelTo(folder + "FrontPanelDisplay.Orvia",
                    FrontPanelText(source, g.S.FpdCentered, g.S.FpdSize, g.S.FpdLineOrder));
}

}  // namespace kev
