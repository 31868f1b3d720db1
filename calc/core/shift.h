#pragma once

#include "calendar.h"

#include <cstdint>

namespace calc {

// Years, then months, then days. When subtracting, the days clamped off by the year and month
// steps are given back, so that it retraces CalcDiff from a later from date. Keeps the time of day.
// Throws DateEncodeError when a step leaves the calendar.
TDateTime ShiftYMD(
    TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract);

// Days, then months, then years; no correction. Keeps the time of day.
// Throws DateEncodeError when a step leaves the calendar.
TDateTime ShiftDMY(
    TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract);

} // namespace calc
