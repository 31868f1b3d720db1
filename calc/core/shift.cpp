#include "shift.h"

namespace calc {

// Both shifts take their steps on the day number and the calendar components, and put the time of
// day back once at the end: one split and one rebuild, and no intermediate rounding of the time
// that could carry it into another day. Counts and their products are 64-bit: any 32-bit count
// may arrive, INT_MIN included.

TDateTime ShiftYMD(
    TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    std::int64_t const sign = 1 - 2 * Subtract;
    auto const day = DayOf(Date);
    auto const from = CivilFromDays(day);
    auto const moved = MoveMonths(MoveYears(from, sign * Years), sign * Months);
    // Subtracting gives back the days the two steps clamped off, as a negative count.
    auto const days = std::int64_t{Days} + Subtract * (moved.Day - from.Day);
    auto const to = MoveDays(DaysFromCivil(moved), sign * days);
    return WithTimeOfDay(to, std::fabs(Date - static_cast<double>(day)));
}

TDateTime ShiftDMY(
    TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    std::int64_t const sign = 1 - 2 * Subtract;
    auto const day = DayOf(Date);
    auto const from = CivilFromDays(MoveDays(day, sign * Days));
    auto const moved = MoveYears(MoveMonths(from, sign * Months), sign * Years);
    return WithTimeOfDay(DaysFromCivil(moved), std::fabs(Date - static_cast<double>(day)));
}

} // namespace calc
