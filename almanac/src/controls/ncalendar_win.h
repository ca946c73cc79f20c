// The zone bias the date calendar subtracts from phase times in local time.
#pragma once

namespace orvia::ncal {

// The bias in force now (bias plus the standard or daylight bias; the plain bias when the system
// cannot tell which is in force), in days, positive west of Greenwich. Throws std::runtime_error
// with the system's message when the zone cannot be read.
double LocalTimeBias();

}  // namespace orvia::ncal
