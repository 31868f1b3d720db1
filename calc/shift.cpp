#include "shift.h"

#include <algorithm>
#include <cmath>

namespace calc {

using detail::InCalendar;

namespace {

// The day T names and its time of day. Throws DateEncodeError outside the calendar.
struct Moment
{
    std::int64_t Day;
    double Time;
};

Moment Split(TDateTime t)
{
    auto const day = WholeDays(t);
    if (!InCalendar(day))
        throw DateEncodeError();
    // Within the calendar the truncation is exact, so this is TimeOfDay(t).
    return {day, std::fabs(t - static_cast<double>(day))};
}

// The year a count of months (year * 12 + month - 1) falls in: floor division.
std::int64_t YearOf(std::int64_t totalMonths)
{
    return totalMonths >= 0 ? totalMonths / 12 : (totalMonths - 11) / 12;
}

} // namespace

// Both shifts take their steps on the day number and the calendar components, and put the time of
// day back once at the end: one split and one rebuild, and no intermediate rounding of the time
// that could carry it into another day.

TDateTime ShiftYMD(
    TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    // Products and sums in 64 bits: any 32-bit count may arrive, INT_MIN included.
    std::int64_t const sign = Subtract ? -1 : 1;
    auto const start = Split(Date);
    auto const from = CivilFromDays(start.Day);

    // ShiftYears, then ShiftMonths, each clamping the day.
    auto const year = from.Year + sign * Years;
    if (year < 1 || year > 9999)
        throw DateEncodeError();
    auto day = std::min<std::int64_t>(
        from.Day, MonthLength(static_cast<std::int32_t>(year), from.Month));
    auto const total = year * 12 + (from.Month - 1) + sign * Months;
    auto const y = YearOf(total);
    if (y < 1 || y > 9999)
        throw DateEncodeError();
    auto const m = static_cast<std::int32_t>(total - y * 12) + 1;
    day = std::min<std::int64_t>(day, MonthLength(static_cast<std::int32_t>(y), m));
    auto const moved
        = DaysFromCivil(static_cast<std::int32_t>(y), m, static_cast<std::int32_t>(day));

    // Then ShiftDays.
    std::int64_t days = Days;
    if (Subtract)
        days += day - from.Day; // the days clamped off, as a negative count
    auto const to = moved + sign * days;
    if (!InCalendar(to))
        throw DateEncodeError();
    return WithTimeOfDay(to, start.Time);
}

TDateTime ShiftDMY(
    TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    std::int64_t const sign = Subtract ? -1 : 1;
    auto const start = Split(Date);

    // ShiftDays, then ShiftMonths, then ShiftYears, each failing where its own step would.
    auto const shifted = start.Day + sign * Days;
    if (!InCalendar(shifted))
        throw DateEncodeError();
    auto const from = CivilFromDays(shifted);
    auto const total = std::int64_t{from.Year} * 12 + (from.Month - 1) + sign * Months;
    auto const y = YearOf(total);
    if (y < 1 || y > 9999)
        throw DateEncodeError();
    auto const m = static_cast<std::int32_t>(total - y * 12) + 1;
    auto day = std::min<std::int32_t>(from.Day, MonthLength(static_cast<std::int32_t>(y), m));
    auto const year = y + sign * Years;
    if (year < 1 || year > 9999)
        throw DateEncodeError();
    day = std::min(day, MonthLength(static_cast<std::int32_t>(year), m));
    return WithTimeOfDay(DaysFromCivil(static_cast<std::int32_t>(year), m, day), start.Time);
}

} // namespace calc
