// The pages in a real window under Xvfb, from the library's own results for chosen days and
// places: each page's texts against the results, its layout measured in the real fonts, and a
// screenshot of each page kept under test-artifacts/pages-window.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "drawing/canvasdraw.h"
#include "drawing/glyphfont.h"
#include "classlib/graphics.h"
#include "classlib/handles.h"
#include "classlib/reginifile.h"
#include "library/kevrant_api.h"
#include "settings/localenames.h"
#include "settings/orviasettings.h"
#include "pages/pagecalc.h"
#include "pages/pageframe.h"
#include "pages/pagelayout_items.h"
#include "pages/pictureres.h"
#include "verse/poemlore.h"
#include "library/results.h"
#include "day_fixture.h"

using namespace orvia;

namespace {

std::string WinPath(const char* env, const std::string& tail) {
  const char* v = std::getenv(env);
  if (!v || !*v) return "";
  std::string p = v;
  if (p[0] == '/') p = "Z:" + p;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p + tail;
}

[[noreturn]] void ThrowingSink(const char* message) { throw std::runtime_error(message); }

struct TPlace {
  const char* Latitude;
  const char* Longitude;
  const char* Place;
  const char* Area;
  bool Southern;
};
constexpr TPlace kAlbany{"42\xB0 39' 57\" N", "73\xB0 47' 56\" W", "Albany", "New York", false};
constexpr TPlace kSydney{"33\xB0 52' 0\" S", "151\xB0 12' 0\" E", "Sydney", "New South Wales", true};

void UsePlace(const TPlace& p) {
  cl::TRegIniFile ini("Software\\Quorvex\\Veltrane\\Kevrant");
  ini.WriteString("Location", "Latitude", p.Latitude);
  ini.WriteString("Location", "Longitude", p.Longitude);
  ini.WriteString("Location", "PlaceName", p.Place);
  ini.WriteString("Location", "AreaName", p.Area);
  ini.WriteString("Location", "SouthernHemisphere", p.Southern ? "1" : "0");
  RecalcLibraryResults(1, 1, 0);
}

void Day(int m, int d, int y) {
  Kevrant->SetCurDate(m, d, y);
  RecalcLibraryResults(0, 0, 0);
}

TPagePictures& Pictures() {
  static TPagePictures* p = [] {
    auto* pics = new TPagePictures;
    LoadPagePictures(*pics);
    return pics;
  }();
  return *p;
}

// The page window: its paint runs the page frame.
struct TPageWindow {
  HWND Handle = nullptr;
  TPageContext Context;
  TPagePlan LastPlan;

  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<TPageWindow*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (msg == WM_PAINT && self) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      RECT client;
      GetClientRect(w, &client);
      cl::TCanvas canvas(dc);
      self->LastPlan = PaintOrviaPage(canvas, client, self->Context);
      canvas.SetHandle(nullptr);
      EndPaint(w, &ps);
      return 0;
    }
    if (msg == WM_ERASEBKGND) return 1;
    return DefWindowProcA(w, msg, wp, lp);
  }

  TPageWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "TOrviaPageTest";
    RegisterClassA(&wc);
    Handle = CreateWindowA("TOrviaPageTest", "Veltrane", WS_OVERLAPPEDWINDOW, 0, 0, 812, 657, nullptr, nullptr,
                           wc.hInstance, nullptr);
    SetWindowLongPtrA(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Context.CaptionPrefix = "Veltrane / ";
    Context.Pictures = &Pictures();
    ShowWindow(Handle, SW_SHOWNORMAL);
  }
  ~TPageWindow() { DestroyWindow(Handle); }

  void SetClientSize(int w, int h) {
    RECT r{0, 0, w, h};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    SetWindowPos(Handle, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOMOVE);
  }

  static void Pump() {
    MSG m;
    for (int i = 0; i < 5; ++i) {
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
      }
      Sleep(20);
    }
  }

  // Shows the page for the library's current date and saves what the window shows.
  const TPagePlan& Show(uint8_t page, const std::string& shot) {
    Context.CurrentPage = page;
    RECT client;
    GetClientRect(Handle, &client);
    Context.SmallWindow = client.right < 475 || client.bottom < 312;
    Kevrant->GetCurDate(&Context.Date);
    InvalidateRect(Handle, nullptr, FALSE);
    UpdateWindow(Handle);
    Pump();
    SetWindowTextA(Handle, Context.Caption.c_str());
    Save(shot, client);
    return LastPlan;
  }

  void Save(const std::string& name, const RECT& client) {
    const std::string path = WinPath("KEV_BUILD", "\\test-artifacts\\pages-window\\" + name + ".png");
    if (path.empty()) return;
    cl::TBitmap bmp;
    bmp.SetPixelFormat(cl::TPixelFormat::pf24bit);
    bmp.SetSize(client.right, client.bottom);
    {
      cl::TScreenDC dc(Handle);
      BitBlt(bmp.Canvas().Handle(), 0, 0, client.right, client.bottom, dc.Get(), 0, 0, SRCCOPY);
    }
    TPngPicture png;
    png.Assign(&bmp);
    png.SaveToFile(path);
  }
};

bool IsText(const TPageItem& it) {
  return it.Kind == TPageItemKind::CentredMarkup || it.Kind == TPageItemKind::MarkupAt ||
         it.Kind == TPageItemKind::FontMarkup || it.Kind == TPageItemKind::PlainText || it.Kind == TPageItemKind::Leader;
}

// In the real fonts: nothing outside the window, the verse block below the text above it.
void CheckLayout(const TPagePlan& plan, int w, int h, const std::string& what) {
  int lowest = 0;
  for (const TPageItem& it : plan.Items) {
    if (it.Kind == TPageItemKind::Verse) {
      EXPECT_GE(it.Bounds.Top, lowest) << what << ": verse over the text";
      continue;
    }
    EXPECT_GE(it.Bounds.Left, 0) << what << ": " << it.Text;
    EXPECT_LE(it.Bounds.Right, w) << what << ": " << it.Text;
    EXPECT_GE(it.Bounds.Top, 0) << what << ": " << it.Text;
    EXPECT_LE(it.Bounds.Bottom, h) << what << ": " << it.Text;
    if (IsText(it)) lowest = std::max(lowest, it.Bounds.Bottom);
  }
}

class PageWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetPoemLoreFatalSink(ThrowingSink);
    // The installed glyph font, as the program adds it.
    EXPECT_TRUE(AddGlyphFont(WinPath("KEV_DIST", "")));
    SetPoemLoreFolder(WinPath("KEV_SOURCE", "\\assets\\poemlore\\"));
    try {
      PoemLoreOpen();
      PickFrontCoverVerse();
    } catch (const std::exception&) {
    }
    CreateDirectoryA(WinPath("KEV_BUILD", "\\test-artifacts").c_str(), nullptr);
    CreateDirectoryA(WinPath("KEV_BUILD", "\\test-artifacts\\pages-window").c_str(), nullptr);
    dayfixture::SetDefaultSettings();
    LoadLocaleMonthNames();
    LoadLocaleDayNames();
  }
  TPageWindow window_;
};

// The day's event captions that occur, in order.
std::vector<std::string> OccurringCaptions() {
  std::vector<std::string> out;
  for (const TDiurnalEvent& e : MoonEvents.Events)
    if (e.Occurs) out.push_back(kev::ShortString(e.Caption));
  return out;
}

void CheckTextsAgainstResults(uint8_t page, const std::vector<std::string>& texts, const TPlace& place) {
  switch (page) {
    case 0:
      ASSERT_EQ(texts.size(), 3u);
      EXPECT_EQ(texts[1], std::string("Fitted for the Horizon and Meridian of ~") + place.Place + ", " + place.Area + ",~");
      EXPECT_EQ(texts[2], std::string("with a latitude of ~") + place.Latitude + "~ and a longitude of ~" +
                              place.Longitude + ".~");
      break;
    case 1: {
      ASSERT_GE(AlmanacLineCount, 1);
      for (int i = 0; i < AlmanacLineCount && i < 4; ++i) EXPECT_EQ(texts[i], kev::ShortString(AlmanacLines.Lines[i].Text));
      std::vector<std::string> captions(texts.begin() + std::min<int>(AlmanacLineCount, 4), texts.end());
      EXPECT_EQ(captions, OccurringCaptions());
      break;
    }
    case 2: {
      std::string name = kev::ShortString(ManzilRecord.ArabicName);
      std::replace(name.begin(), name.end(), '\'', '\x92');
      ASSERT_EQ(texts.size(), 5u);
      EXPECT_EQ(texts[1], "~" + name + "~ ^(" + kev::ShortString(ManzilRecord.Meaning) + "),^");
      EXPECT_EQ(texts[3], "~" + kev::ShortString(ManzilRecord.LatinName) + "~ ^(" + kev::ShortString(ManzilRecord.LatinMeaning) + ").^");
      break;
    }
    case 4:
      ASSERT_EQ(texts.size(), 7u);
      EXPECT_EQ(texts[0], "~Sunrise:~ " + SunriseText + "     ~Sunset:~ " + SunsetText);
      EXPECT_EQ(texts[3], "~Length of Twilight:~ " + TwilightText);
      EXPECT_EQ(texts[4], SunSignSentence);
      EXPECT_EQ(texts[6], "Current Planetary Hour: ~" + PlanetaryHourText[0] + ".~");
      break;
    case 5:
      ASSERT_EQ(texts.size(), 8u);
      for (int i = 0; i < 8; ++i) EXPECT_EQ(texts[i], kev::VarString(SeasonLines.Lines[i]));
      break;
    case 6: {
      ASSERT_EQ(static_cast<int>(texts.size()), 2 * (ThisMonthPhaseCount + NextMonthPhaseCount));
      for (int i = 0; i < ThisMonthPhaseCount; ++i) EXPECT_EQ(texts[2 * i], kev::ShortString(ThisMonthPhases.Events[i].Name));
      const std::string& first = texts[1];
      EXPECT_NE(first.find(std::to_string(ThisMonthPhases.Events[0].Day) + OrdinalSuffix(ThisMonthPhases.Events[0].Day)),
                std::string::npos)
          << first;
      break;
    }
    case 7: {
      size_t k = 0;
      for (int i = 1; i <= 15; ++i) {
        const std::string line = kev::VarString(CycleLines.Lines[i]);
        const auto slash = line.find('/');
        ASSERT_LT(k, texts.size());
        if (slash == std::string::npos) {
          EXPECT_EQ(texts[k++], line);
        } else {
          EXPECT_EQ(texts[k++], line.substr(0, slash));
          EXPECT_EQ(texts[k++], line.substr(slash + 1));
        }
      }
      break;
    }
    default: break;
  }
}

void ShowEveryPage(TPageWindow& window, const TPlace& place, const std::string& day) {
  for (auto [w, h] : {std::pair{788, 611}, std::pair{475, 312}}) {
    window.SetClientSize(w, h);
    for (uint8_t page : {0, 1, 2, 4, 5, 6, 7}) {
      const std::string what = day + "_page" + std::to_string(page) + "_" + std::to_string(w);
      const TPagePlan& plan = window.Show(page, what);
      EXPECT_EQ(window.Context.Caption, "Veltrane / " + plan.Title) << what;
      std::vector<std::string> texts = PlanTexts(plan);
      EXPECT_EQ(texts, PageTexts(page)) << what;
      CheckTextsAgainstResults(page, texts, place);
      CheckLayout(plan, w, h, what);
    }
  }
  char caption[256] = {};
  GetWindowTextA(window.Handle, caption, sizeof caption);
  EXPECT_EQ(std::string(caption), window.Context.Caption);
}

}  // namespace

TEST_F(PageWindow, QuarterDayAtAlbany) {
  UsePlace(kAlbany);
  int day = 0;
  for (int d = 1; d <= 31 && !day; ++d) {
    Day(3, d, 2026);
    if (MoonPhaseIndex == 2) day = d;
  }
  ASSERT_NE(day, 0) << "no first-quarter day in March 2026";
  EXPECT_EQ(InSouthernHemisphere, 0);
  ShowEveryPage(window_, kAlbany, "quarter");
  window_.SetClientSize(788, 611);
  const TPagePlan& moon = window_.Show(1, "quarter_moon");
  int pictures = 0;
  for (const TPageItem& it : moon.Items)
    if (it.Kind == TPageItemKind::Picture) {
      ++pictures;
      EXPECT_FALSE(it.Rotated);
      if (it.List == TPictureList::PhasesLarge && it.Index != 30) EXPECT_EQ(it.Index, 7);
    }
  EXPECT_EQ(pictures, 4);
  // Status panels for that day.
  char doy[8];
  std::snprintf(doy, sizeof doy, " %.3d", DayOfYear(3, day, 2026, nullptr));
  EXPECT_EQ(window_.Context.Panels[1].Caption, doy);
  EXPECT_EQ(window_.Context.Panels[2].Caption, "Waxing Moon");
  EXPECT_EQ(window_.Context.Panels[0].Caption.substr(0, 1), " ");
}

// A day whose moon page has a declination event: the sign, node and declination glyphs on the page.
TEST_F(PageWindow, DeclinationDayInGlyphs) {
  UsePlace(kAlbany);
  bool found = false;
  for (int d = 1; d <= 28 && !found; ++d) {
    Day(2, d, 2026);
    for (int i = 0; i < AlmanacLineCount && i < 4 && !found; ++i) {
      const std::string line = kev::ShortString(AlmanacLines.Lines[i].Text);
      found = line.find("Runs High") != std::string::npos || line.find("Rides Low") != std::string::npos ||
              line.find("On Equator") != std::string::npos;
    }
  }
  ASSERT_TRUE(found) << "no declination event in February 2026";
  window_.SetClientSize(788, 611);
  window_.Show(1, "declination_moon");
  window_.Show(4, "declination_sun");
}

TEST_F(PageWindow, DayWithoutMoonrise) {
  UsePlace(kAlbany);
  bool found = false;
  for (int d = 1; d <= 31 && !found; ++d) {
    Day(1, d, 2026);
    found = MoonriseOccurs == 0 || !MoonEvents.Events[0].Occurs || !MoonEvents.Events[1].Occurs ||
            !MoonEvents.Events[2].Occurs;
  }
  ASSERT_TRUE(found) << "every day of January 2026 has all three moon events";
  EXPECT_LT(OccurringCaptions().size(), 3u);
  ShowEveryPage(window_, kAlbany, "nomoonrise");
}

TEST_F(PageWindow, SouthernPlace) {
  UsePlace(kSydney);
  Day(6, 10, 2026);
  ASSERT_EQ(InSouthernHemisphere, 1);
  ShowEveryPage(window_, kSydney, "southern");
  window_.SetClientSize(788, 611);
  const TPagePlan& moon = window_.Show(1, "southern_moon");
  for (const TPageItem& it : moon.Items)
    if (it.Kind == TPageItemKind::Picture) EXPECT_TRUE(it.Rotated);
  const TPagePlan& seasons = window_.Show(5, "southern_seasons");
  // The March block is autumn in the south.
  EXPECT_EQ(seasons.Items[0].Colours.Default, 0x0067CEu);
  UsePlace(kAlbany);
}
