// Fuzzes the date arithmetic with any calendar days, a time of day and any 32-bit counts, and
// aborts on the first broken law.
//
// Input, little-endian, zero-padded when short:
//   0  u32  from day: FirstDay + value mod the calendar's length
//   4  u32  to day, the same way
//   8  u32  time of day in milliseconds, mod 86400000
//  12  i32  years, 16 i32 months, 20 i32 days: raw, or (flag bit 1) folded into the reachable range
//  24  u8   flags: bit 0 subtract, bit 1 fold the counts
//  25  ...  ignored
// Whole milliseconds keep the time of day below 1 - 1 ms, so no rounding can carry it into the
// next day.

#include "borrowing_table.h"
#include "calendar.h"
#include "difference.h"
#include "shift.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace calc;

namespace {

constexpr std::int64_t CalendarDays = LastDay - FirstDay + 1;
constexpr double MillisecondsPerDay = 86400000.0;
// Rebuilding a day number plus a fraction may round the last bits of the time of day.
constexpr double Tolerance = 1.0 / MillisecondsPerDay;

[[noreturn]] void Broken(const char *law)
{
    std::fprintf(stderr, "broken law: %s\n", law);
    std::abort();
}

void Require(bool holds, const char *law)
{
    if (!holds)
        Broken(law);
}

class Reader
{
public:
    Reader(const std::uint8_t *data, std::size_t size)
        : data(data)
        , size(size)
    { }

    std::uint32_t U32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t{Byte()} << (8 * i);
        return value;
    }

    std::uint8_t Byte() { return pos < size ? data[pos++] : 0; }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos = 0;
};

bool InCalendar(std::int64_t day)
{
    return day >= FirstDay && day <= LastDay;
}

// A result of the arithmetic, or nullopt for the conversion error; any other exception breaks.
template <class Step> std::optional<TDateTime> Attempt(const char *what, Step step)
{
    try {
        return step();
    } catch (const DateEncodeError &) {
        return std::nullopt;
    } catch (...) {
        Broken(what);
    }
}

// Every result is a calendar day carrying the time of day it started with.
void CheckResult(const std::optional<TDateTime> &result, double time, const char *what)
{
    if (!result)
        return;
    Require(std::isfinite(*result), what);
    Require(InCalendar(WholeDays(*result)), what);
    Require(std::fabs(TimeOfDay(*result) - time) <= Tolerance, what);
}

bool SameMoment(const std::optional<TDateTime> &a, const std::optional<TDateTime> &b)
{
    if (!a || !b)
        return !a && !b;
    return WholeDays(*a) == WholeDays(*b) && std::fabs(TimeOfDay(*a) - TimeOfDay(*b)) <= Tolerance;
}

// The month step taken from the calendar components, floor division in 64 bits.
std::optional<Ymd> ExpectedMonthStep(const Ymd &from, std::int64_t months)
{
    auto const total = std::int64_t{from.Year} * 12 + (from.Month - 1) + months;
    auto const year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    if (year < 1 || year > 9999)
        return std::nullopt;
    auto const y = static_cast<std::int32_t>(year);
    auto const m = static_cast<std::int32_t>(total - year * 12 + 1);
    auto const d = std::min<std::int32_t>(from.Day, MonthLength(y, m));
    return Ymd{static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
        static_cast<std::uint16_t>(d)};
}

// The laws a step of whole months answers to, by the name of the step.
struct MonthStepLaws
{
    const char *threw, *error, *date;
};

// `step` (MoveMonths, or MoveYears by 12 times the years) against the month step's model.
template <class Step>
void CheckMonthsMoved(const Ymd &from, std::int64_t months, Step step, const MonthStepLaws &laws)
{
    std::optional<Ymd> result;
    try {
        result = step();
    } catch (const DateEncodeError &) {
    } catch (...) {
        Broken(laws.threw);
    }
    auto const expected = ExpectedMonthStep(from, months);
    Require(result.has_value() == expected.has_value(), laws.error);
    if (result)
        Require(*result == *expected, laws.date);
}

void CheckMonthStep(const Ymd &from, std::int64_t months)
{
    CheckMonthsMoved(from, months, [&] { return MoveMonths(from, months); },
        {"MoveMonths threw", "MoveMonths error iff year leaves range", "MoveMonths date"});
}

void CheckYearStep(const Ymd &from, std::int64_t years)
{
    CheckMonthsMoved(from, 12 * years, [&] { return MoveYears(from, years); },
        {"MoveYears threw", "MoveYears error iff year leaves range", "MoveYears date"});
}

// A day step on a moment, or nullopt when the day leaves the calendar.
std::optional<TDateTime> ExpectedDayStep(std::optional<TDateTime> t, std::int64_t days)
{
    if (!t)
        return std::nullopt;
    auto const day = WholeDays(*t) + days;
    if (!InCalendar(day))
        return std::nullopt;
    return WithTimeOfDay(day, TimeOfDay(*t));
}

// A month step on a moment, keeping its time of day.
std::optional<TDateTime> ExpectedMonthStep(std::optional<TDateTime> t, std::int64_t months)
{
    if (!t)
        return std::nullopt;
    auto const to = ExpectedMonthStep(SplitDate(*t), months);
    if (!to)
        return std::nullopt;
    return WithTimeOfDay(DaysFromCivil(*to), TimeOfDay(*t));
}

// The difference, and the shift back that retraces it.
void CheckDifference(std::int64_t fromDay, std::int64_t toDay, double time)
{
    auto const from = static_cast<TDateTime>(fromDay);
    auto const to = static_cast<TDateTime>(toDay);
    std::int32_t years = -1, months = -1, weeks = -1, days = -1;
    try {
        CalcDiff(from, to, years, months, weeks, days);
    } catch (...) {
        Broken("CalcDiff threw for calendar days");
    }
    Require(years >= 0 && years <= 9998, "CalcDiff years");
    Require(months >= 0 && months <= 12, "CalcDiff months");
    Require(weeks >= 0 && weeks <= 4, "CalcDiff weeks");
    Require(days >= 0 && days <= 6, "CalcDiff days");

    // The whole part names the day, whatever the time of day.
    std::int32_t y = -1, m = -1, w = -1, d = -1;
    CalcDiff(WithTimeOfDay(fromDay, time), WithTimeOfDay(toDay, time), y, m, w, d);
    Require(y == years && m == months && w == weeks && d == days, "CalcDiff ignores the time");

    auto const a = SplitDate(from);
    auto const b = SplitDate(to);
    Require(calc_model::Borrowing({a.Year, a.Month, a.Day}, {b.Year, b.Month, b.Day})
            == calc_model::Difference{years, months, weeks, days},
        "CalcDiff follows the borrowing table");

    bool const subtract = fromDay > toDay;
    auto const total = Total(weeks, days);
    auto const back = Attempt("ShiftYMD threw on a difference",
        [&] { return ShiftYMD(WithTimeOfDay(fromDay, time), years, months, total, subtract); });
    Require(back.has_value(), "ShiftYMD of a difference stays in the calendar");
    CheckResult(back, time, "ShiftYMD of a difference");
    auto const landed = WholeDays(*back);
    if (subtract) {
        Require(landed == toDay, "a later from date shifted back lands on the to date");
        return;
    }
    // Adding: only a 29 February whose year step lands in a common year is clamped, and only
    // when no day was borrowed (the to day is the 29th or later) does the clamp show.
    bool const clamped = a.Month == 2 && a.Day == 29 && !IsLeap(a.Year + years);
    auto const expected = clamped && b.Day >= 29 ? toDay - 1 : toDay;
    Require(landed == expected, "an earlier from date shifted forward lands on the to date");
    Require(ShiftYMD(from, years, months, total, false) == static_cast<TDateTime>(expected),
        "a whole day stays whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Reader in(data, size);
    auto const fromDay = FirstDay + static_cast<std::int64_t>(in.U32() % CalendarDays);
    auto const toDay = FirstDay + static_cast<std::int64_t>(in.U32() % CalendarDays);
    auto const time = static_cast<double>(in.U32() % 86400000u) / MillisecondsPerDay;
    auto years = static_cast<std::int32_t>(in.U32());
    auto months = static_cast<std::int32_t>(in.U32());
    auto days = static_cast<std::int32_t>(in.U32());
    auto const flags = in.Byte();
    bool const subtract = flags & 1;
    if (flags & 2) {
        // Keeps the counts near the edges where results are still possible.
        years %= 10001;
        months %= 120001;
        days %= static_cast<std::int32_t>(CalendarDays + 1);
    }

    auto const t = WithTimeOfDay(fromDay, time);
    Require(WholeDays(t) == fromDay && std::fabs(TimeOfDay(t) - time) <= Tolerance,
        "a day with a time of day");

    CheckDifference(fromDay, toDay, time);

    auto const civil = SplitDate(t);
    CheckMonthStep(civil, months);
    CheckMonthStep(civil, years);
    CheckMonthStep(civil, 12 * std::int64_t{years});
    CheckYearStep(civil, years);

    // ShiftYMD and ShiftDMY against their steps taken one at a time, counts in 64 bits.
    std::int64_t const sign = subtract ? -1 : 1;
    auto const ymd
        = Attempt("ShiftYMD threw", [&] { return ShiftYMD(t, years, months, days, subtract); });
    CheckResult(ymd, time, "ShiftYMD result");
    auto const moved
        = ExpectedMonthStep(ExpectedMonthStep(t, 12 * sign * years), sign * std::int64_t{months});
    std::int64_t count = days;
    if (subtract && moved)
        count += SplitDate(*moved).Day - civil.Day;
    auto const ymdSteps = ExpectedDayStep(moved, sign * count);
    Require(SameMoment(ymd, ymdSteps), "ShiftYMD is its steps");

    auto const dmy
        = Attempt("ShiftDMY threw", [&] { return ShiftDMY(t, years, months, days, subtract); });
    CheckResult(dmy, time, "ShiftDMY result");
    auto const dmySteps = ExpectedMonthStep(
        ExpectedMonthStep(ExpectedDayStep(t, sign * days), sign * std::int64_t{months}),
        12 * sign * years);
    Require(SameMoment(dmy, dmySteps), "ShiftDMY is its steps");
    return 0;
}
