#include "calendar.h"

#include <cstdio>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace calc {

using detail::InCalendar;

namespace {

std::optional<TDateTime> fixedToday;

[[noreturn]] void Fail()
{
    throw DateEncodeError();
}

} // namespace

void detail::ThrowDateEncodeError()
{
    Fail();
}

TDateTime MakeDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > MonthLength(year, month))
        Fail();
    return static_cast<TDateTime>(DaysFromCivil(year, month, day));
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

std::string IsoDateText(std::int64_t day)
{
    auto const date = CivilFromDays(day);
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return text;
}

} // namespace calc
