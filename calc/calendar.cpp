#include "calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace calc {

namespace {

// Day 0 of TDateTime (1899-12-30) counted from 1970-01-01 is -25569.
constexpr std::int64_t UnixEpochSerial = 25569;

// Neri and Schneider, "Euclidean affine functions and their application to calendar algorithms"
// (2022). Shifting by 82 eras of 400 years keeps every intermediate unsigned and 32-bit.
constexpr std::uint32_t Eras = 82;
constexpr std::uint32_t EraShiftDays = 719468 + 146097 * Eras;
constexpr std::uint32_t EraShiftYears = 400 * Eras;

std::optional<TDateTime> fixedToday;

[[noreturn]] void Fail()
{
    throw DateEncodeError();
}

bool InCalendar(std::int64_t day)
{
    return day >= FirstDay && day <= LastDay;
}

} // namespace

std::int64_t WholeDays(double x)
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

Ymd CivilFromDays(std::int64_t day)
{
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

std::int64_t DaysFromCivil(std::int32_t year, std::int32_t month, std::int32_t day)
{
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

Ymd SplitDate(TDateTime t)
{
    auto const day = WholeDays(t);
    if (!InCalendar(day))
        Fail();
    return CivilFromDays(day);
}

TDateTime MakeDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > MonthLength(year, month))
        Fail();
    return static_cast<TDateTime>(DaysFromCivil(year, month, day));
}

double TimeOfDay(TDateTime t)
{
    return std::fabs(t - std::trunc(t));
}

TDateTime WithTimeOfDay(std::int64_t day, double time)
{
    auto const whole = static_cast<double>(day);
    return day >= 0 ? whole + time : whole - time;
}

TDateTime ShiftMonths(TDateTime t, std::int64_t months)
{
    // Beyond this no calendar date is reachable, and the sums below cannot overflow.
    constexpr std::int64_t reach = 12 * 10000;
    if (months > reach || months < -reach)
        Fail();
    auto const date = SplitDate(t);
    auto const total = std::int64_t{date.Year} * 12 + (date.Month - 1) + months;
    auto const year = total >= 0 ? total / 12 : (total - 11) / 12;
    if (year < 1 || year > 9999)
        Fail();
    auto const y = static_cast<std::int32_t>(year);
    auto const m = static_cast<std::int32_t>(total - year * 12) + 1;
    auto const d = std::min<std::int32_t>(date.Day, MonthLength(y, m));
    return WithTimeOfDay(DaysFromCivil(y, m, d), TimeOfDay(t));
}

TDateTime ShiftYears(TDateTime t, std::int64_t years)
{
    if (years > 10000 || years < -10000)
        Fail();
    return ShiftMonths(t, 12 * years);
}

TDateTime ShiftDays(TDateTime t, std::int64_t days)
{
    auto const from = WholeDays(t);
    if (!InCalendar(from) || days > LastDay - FirstDay || days < FirstDay - LastDay)
        Fail();
    auto const to = from + days;
    if (!InCalendar(to))
        Fail();
    return WithTimeOfDay(to, TimeOfDay(t));
}

TDateTime MonthEnd(std::int32_t year, std::int32_t month)
{
    constexpr double lastMillisecond = (86400000.0 - 1.0) / 86400000.0;
    auto const last = MakeDate(year, month,
        year >= 1 && year <= 9999 && month >= 1 && month <= 12 ? MonthLength(year, month) : 0);
    return WithTimeOfDay(static_cast<std::int64_t>(last), lastMillisecond);
}

TDateTime CurrentDate()
{
    if (fixedToday)
        return std::trunc(*fixedToday);
    std::time_t const now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<TDateTime>(
        DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

void SetFixedToday(std::optional<TDateTime> today)
{
    fixedToday = today;
}

} // namespace calc
