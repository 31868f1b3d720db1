#include "shift.h"

#include <algorithm>

namespace calc {

TDateTime ShiftYMD(
    TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    // Products and sums in 64 bits: any 32-bit count may arrive, INT_MIN included.
    std::int64_t const sign = Subtract ? -1 : 1;
    auto const from = SplitDate(Date);

    // ShiftYears, then ShiftMonths, each clamping the day, with one split and one rebuild.
    auto const year = from.Year + sign * Years;
    if (year < 1 || year > 9999)
        throw DateEncodeError();
    auto day = std::min<std::int64_t>(
        from.Day, MonthLength(static_cast<std::int32_t>(year), from.Month));
    auto const total = year * 12 + (from.Month - 1) + sign * Months;
    auto const y = total >= 0 ? total / 12 : (total - 11) / 12;
    if (y < 1 || y > 9999)
        throw DateEncodeError();
    auto const m = static_cast<std::int32_t>(total - y * 12) + 1;
    day = std::min<std::int64_t>(day, MonthLength(static_cast<std::int32_t>(y), m));
    auto const moved
        = DaysFromCivil(static_cast<std::int32_t>(y), m, static_cast<std::int32_t>(day));

    std::int64_t days = Days;
    if (Subtract)
        days += day - from.Day; // the days clamped off, as a negative count
    return ShiftDays(WithTimeOfDay(moved, TimeOfDay(Date)), sign * days);
}

TDateTime ShiftDMY(
    TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    std::int64_t const sign = Subtract ? -1 : 1;
    auto const t = ShiftDays(Date, sign * Days);
    return ShiftYears(ShiftMonths(t, sign * Months), sign * Years);
}

} // namespace calc
