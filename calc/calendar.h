#pragma once

// Calendar operations on the serial day number TDateTime.
//
// A TDateTime counts days from 30 December 1899 (day 0; 1 January 1900 is day 2). Its whole part,
// truncated toward zero, names the day; the magnitude of its fraction is the time of day, so for
// values below 0 the time is subtracted: 1899-12-29 06:00 is -1.25. Dates follow the proleptic
// Gregorian calendar for years 1..9999; nothing here ever yields a day outside that range.

#include <cstdint>
#include <optional>
#include <stdexcept>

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

constexpr bool IsLeap(std::int32_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// 28..31; month must be 1..12.
constexpr std::int32_t MonthLength(std::int32_t year, std::int32_t month)
{
    constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : lengths[month - 1];
}

// x truncated toward zero; saturates at the 64-bit limits, NaN gives 0.
std::int64_t WholeDays(double x);

// The calendar date of a day number in FirstDay..LastDay, and back.
Ymd CivilFromDays(std::int64_t day);
std::int64_t DaysFromCivil(std::int32_t year, std::int32_t month, std::int32_t day);

// The day T falls on. Throws DateEncodeError when that day is outside the calendar.
Ymd SplitDate(TDateTime t);

// The whole-day value of a date. Throws DateEncodeError for a year outside 1..9999, a month
// outside 1..12 or a day outside 1..MonthLength.
TDateTime MakeDate(std::int32_t year, std::int32_t month, std::int32_t day);

// The time of day of T as a fraction in [0, 1).
double TimeOfDay(TDateTime t);

// Day number `day` at time of day `time` (in [0, 1)): added at or after day 0, subtracted below.
TDateTime WithTimeOfDay(std::int64_t day, double time);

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

// Lets tests fix "today" without touching the system clock; nullopt returns to the clock.
void SetFixedToday(std::optional<TDateTime> today);

} // namespace calc
