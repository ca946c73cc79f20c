#include "pagetable.h"

namespace orvia {

namespace {

template <TPagePlan (*Build)(const TPageInputs&, TTextPort&)>
TPagePlan WithoutDates(const TPageInputs& in, TTextPort& measure, TDateTexts&) {
  return Build(in, measure);
}

using V = TVersePick;
constexpr TPageRow kPages[8] = {
    // button      menu item             verse pick     verse  attrs  colour  layout
    {"TitleBtn",    "TitlePage1",         V::FrontCover, true,  false, true,  WithoutDates<BuildFrontCover>},
    {"MoonBtn",     "MoonAlmanack1",      V::MoonPage,   true,  true,  true,  WithoutDates<BuildMoonPage>},
    {"ManzilBtn",   "LunarMansions1",     V::Mansion,    true,  true,  true,  WithoutDates<BuildMansionPage>},
    {"",            "MoonMonthCalendar1", V::None,       false, false, true,  nullptr},
    {"SunBtn",      "TheSun1",            V::Sun,        true,  true,  true,  WithoutDates<BuildSunPage>},
    {"SeasonsBtn",  "TheSeasons1",        V::Seasons,    true,  false, true,  WithoutDates<BuildSeasonsPage>},
    {"PhaseCalBtn", "PhasesfortheMonth1", V::ByDate,     true,  true,  false, BuildPhasesPage},
    {"CyclesBtn",   "CyclesAndEras1",     V::None,       false, false, false, WithoutDates<BuildCyclesPage>},
};
constexpr TPageRow kNoPage = {"", "", V::None, false, false, true, nullptr};

}  // namespace

const TPageRow& PageRow(uint8_t page) { return page < 8 ? kPages[page] : kNoPage; }

}  // namespace orvia
