#pragma once

#include "calendar.h"

#include <cstdint>

namespace calc {

// The distance between two whole-day dates as years, months, weeks and days, by a fixed
// borrowing table; always magnitudes, so swapping the dates may change the numbers.
// Months lie in 0..12, Weeks in 0..4, Days in 0..6.
void CalcDiff(TDateTime Date1, TDateTime Date2, std::int32_t &Years, std::int32_t &Months,
    std::int32_t &Weeks, std::int32_t &Days);
// The same for two days of the calendar whose dates are known already (a reader of date texts
// has them): Date1 is `from` on day `day1`, Date2 `to` on day `day2`.
void CalcDiff(Ymd from, std::int64_t day1, Ymd to, std::int64_t day2, std::int32_t &Years,
    std::int32_t &Months, std::int32_t &Weeks, std::int32_t &Days);

// A difference's weeks and days as the one day step that the shifts take back.
constexpr std::int32_t Total(std::int32_t Weeks, std::int32_t Days)
{
    return 7 * Weeks + Days;
}

} // namespace calc
