#pragma once

// Calendar operations on the serial day number TDateTime.
//
// A TDateTime counts days from 30 December 1899 (day 0; 1 January 1900 is day 2). Its whole part,
// truncated toward zero, names the day; the magnitude of its fraction is the time of day, so for
// values below 0 the time is subtracted: 1899-12-29 06:00 is -1.25. Dates follow the proleptic
// Gregorian calendar for years 1..9999; nothing here ever yields a day outside that range.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace calc {

using TDateTime = double;

// The one error of the date arithmetic: a date outside 0001-01-01 .. 9999-12-31.
class DateEncodeError : public std::out_of_range
{
public:
    DateEncodeError()
        : std::out_of_range("Invalid argument to date encode")
    { }
};

struct Ymd
{
    std::uint16_t Year;
    std::uint16_t Month; // 1..12
    std::uint16_t Day; // 1..31
    friend bool operator==(const Ymd &, const Ymd &) = default;
};

inline constexpr std::int64_t FirstDay = -693593; // 0001-01-01
inline constexpr std::int64_t LastDay = 2958465; // 9999-12-31
// The Julian day number (as QDate counts) of day 0, 1899-12-30.
inline constexpr std::int64_t JulianDayOfDayZero = 2415019;

// Divisible by 4 and not by 100, or by 400; that is by 4 and not by 25, or by 16 and 25. Free of
// branches, which random dates would mispredict.
constexpr bool IsLeap(std::int32_t year)
{
    return (year & (year % 25 == 0 ? 15 : 3)) == 0;
}

// 28..31; month must be 1..12.
constexpr std::int32_t MonthLength(std::int32_t year, std::int32_t month)
{
    constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 ? 28 + IsLeap(year) : lengths[month - 1];
}

// The helpers every step of the arithmetic calls are inline: as calls they cost more than the
// calendar work itself.

// x truncated toward zero; saturates at the 64-bit limits, NaN gives 0.
inline std::int64_t WholeDays(double x)
{
    if (std::isnan(x))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (x >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (x <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}

namespace detail {

constexpr bool InCalendar(std::int64_t day)
{
    return day >= FirstDay && day <= LastDay;
}

// Day 0 of TDateTime (1899-12-30) counted from 1970-01-01 is -25569.
inline constexpr std::int64_t UnixEpochSerial = 25569;

// Neri and Schneider, "Euclidean affine functions and their application to calendar algorithms"
// (2022). Shifting by 82 eras of 400 years keeps every intermediate unsigned and 32-bit.
inline constexpr std::uint32_t Eras = 82;
inline constexpr std::uint32_t EraShiftDays = 719468 + 146097 * Eras;
inline constexpr std::uint32_t EraShiftYears = 400 * Eras;

[[noreturn]] void ThrowDateEncodeError();

} // namespace detail

// The calendar date of a day number in FirstDay..LastDay, and back.
inline Ymd CivilFromDays(std::int64_t day)
{
    using namespace detail;
    auto const n = static_cast<std::uint32_t>(day - UnixEpochSerial + EraShiftDays);
    auto const n1 = 4 * n + 3;
    auto const century = n1 / 146097;
    auto const dayOfCentury = n1 % 146097 / 4;
    auto const n2 = 4 * dayOfCentury + 3;
    auto const p2 = std::uint64_t{2939745} * n2;
    auto const yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
    auto const dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4; // [0, 365], from March
    auto const n3 = 2141 * dayOfYear + 197913;
    auto const month = n3 >> 16; // [3, 14]
    auto const dayOfMonth = (n3 & 0xffff) / 2141; // [0, 30]
    auto const january = dayOfYear >= 306 ? 1u : 0u;
    return Ymd{static_cast<std::uint16_t>(100 * century + yearOfCentury - EraShiftYears + january),
        static_cast<std::uint16_t>(january ? month - 12 : month),
        static_cast<std::uint16_t>(dayOfMonth + 1)};
}

inline std::int64_t DaysFromCivil(std::int32_t year, std::int32_t month, std::int32_t day)
{
    using namespace detail;
    auto const january = month <= 2 ? 1u : 0u;
    auto const y = static_cast<std::uint32_t>(year) + EraShiftYears - january;
    auto const m
        = january ? static_cast<std::uint32_t>(month) + 12 : static_cast<std::uint32_t>(month);
    auto const century = y / 100;
    auto const yearDays = 1461 * y / 4 - century + century / 4;
    auto const monthDays = (979 * m - 2919) / 32;
    auto const n = yearDays + monthDays + static_cast<std::uint32_t>(day) - 1;
    return static_cast<std::int64_t>(n) - EraShiftDays + UnixEpochSerial;
}

// The day T falls on. Throws DateEncodeError when that day is outside the calendar.
inline Ymd SplitDate(TDateTime t)
{
    auto const day = WholeDays(t);
    if (!detail::InCalendar(day))
        detail::ThrowDateEncodeError();
    return CivilFromDays(day);
}

// The whole-day value of a date. Throws DateEncodeError for a year outside 1..9999, a month
// outside 1..12 or a day outside 1..MonthLength.
TDateTime MakeDate(std::int32_t year, std::int32_t month, std::int32_t day);

// The time of day of T as a fraction in [0, 1).
inline double TimeOfDay(TDateTime t)
{
    return std::fabs(t - std::trunc(t));
}

// Day number `day` at time of day `time` (in [0, 1)): added at or after day 0, subtracted below.
inline TDateTime WithTimeOfDay(std::int64_t day, double time)
{
    auto const whole = static_cast<double>(day);
    return day >= 0 ? whole + time : whole - time;
}

// Moves T by n months, clamping the day to the target month's length and keeping T's time of day.
// Throws DateEncodeError when the year would leave 1..9999.
TDateTime ShiftMonths(TDateTime t, std::int64_t months);

// ShiftMonths(T, 12 * years), without overflow for any count.
TDateTime ShiftYears(TDateTime t, std::int64_t years);

// Moves T's day by n and keeps its time of day; for whole days this is T + n.
// Throws DateEncodeError when the day would leave the calendar.
TDateTime ShiftDays(TDateTime t, std::int64_t days);

// The last moment (23:59:59.999) of the month.
TDateTime MonthEnd(std::int32_t year, std::int32_t month);

// Today in the local time zone, as a whole-day value; the fixed day when one is set.
TDateTime CurrentDate();

// The day as YYYY-MM-DD; day must be in the calendar.
std::string IsoDateText(std::int64_t day);

// Lets tests fix "today" without touching the system clock; nullopt returns to the clock.
void SetFixedToday(std::optional<TDateTime> today);

} // namespace calc
