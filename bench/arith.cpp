#include "arith.h"

#include "seams.h"
#include "state.h"

namespace kevbench {

void ArithmeticSetUp(int32_t month, int32_t day, int32_t year) {
  kev::Init();
  kev::ReadSettings();
  kev::SetDate(month, day, year);
  kev::RunMoonMain(true);
}

void ArithmeticNextDay() {
  kev::StepNextDay();
  kev::ComputeDay(true);
}

}  // namespace kevbench
