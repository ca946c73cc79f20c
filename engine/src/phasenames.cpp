#include "phases.h"
#include "seams.h"
#include "state.h"

namespace kev {

void NameEvents(TPhaseEventList& list, int32_t count);  // phases.cpp

void NamePhaseEvents(TPhaseEventList& list, int32_t count) { NameEvents(list, count); }
std::string FullMoonNameOfMonth(int32_t month) { return FullMoonName(month, g.S.FullMoonTradition); }

}  // namespace kev
