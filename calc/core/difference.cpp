#include "difference.h"

namespace calc {

void CalcDiff(TDateTime Date1, TDateTime Date2, std::int32_t &Years, std::int32_t &Months,
    std::int32_t &Weeks, std::int32_t &Days)
{
    auto const day1 = DayOf(Date1);
    auto const day2 = DayOf(Date2);
    CalcDiff(CivilFromDays(day1), day1, CivilFromDays(day2), day2, Years, Months, Weeks, Days);
}

} // namespace calc
