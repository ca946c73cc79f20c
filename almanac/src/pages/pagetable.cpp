#include "pagetable.h"

namespace orvia {

namespace {

template <TPagePlan (*Build)(const TPageInputs&, TTextPort&)>
TPagePlan WithoutDates(const TPageInputs& in, TTextPort& measure, TDateTexts&) {
  return Build(in, measure);
}

using V = TVersePick;
constexpr TPageRow kPages[8] = {
    // button        verse pick     verse  attrs  colour  layout
    {"TitleBtn",    V::FrontCover, true,  false, true,  WithoutDates<BuildFrontCover>},
    {"MoonBtn",     V::MoonPage,   true,  true,  true,  WithoutDates<BuildMoonPage>},
    {"ManzilBtn",   V::Mansion,    true,  true,  true,  WithoutDates<BuildMansionPage>},
    {"",            V::None,       false, false, true,  nullptr},
    {"SunBtn",      V::Sun,        true,  true,  true,  WithoutDates<BuildSunPage>},
    {"SeasonsBtn",  V::Seasons,    true,  false, true,  WithoutDates<BuildSeasonsPage>},
    {"PhaseCalBtn", V::ByDate,     true,  true,  false, BuildPhasesPage},
    {"CyclesBtn",   V::None,       false, false, false, WithoutDates<BuildCyclesPage>},
};
constexpr TPageRow kNoPage = {"", V::None, false, false, true, nullptr};

}  // namespace

const TPageRow& PageRow(uint8_t page) { return page < 8 ? kPages[page] : kNoPage; }

}  // namespace orvia
