// The cost per call of CalcDiff, ShiftYMD and ShiftDMY, each beside a floor and a peer. The floor
// is the fastest kernel we can write for the same results on these pairs: Neri-Schneider
// conversions on years kept shifted by whole eras, the borrows and clamps without a branch, and
// no range checks and no time of day. The peer is std::chrono::year_month_day written plainly.
// All are out-of-line calls over the same million pairs, checked equal before timing.

#include "calendar.h"
#include "difference.h"
#include "median_reporter.h"
#include "random.h"
#include "selftest_pair.h"
#include "shift.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Pair
{
    calc::TDateTime Date1, Date2;
    std::int32_t Years, Months, Total;
    bool Subtract;
};

// The self-test's range (draws below 36000, offset 18000) around a fixed today, fixed seed.
std::vector<Pair> MakePairs()
{
    constexpr std::size_t count = 1000000;
    auto const today = calc::MakeDate(2025, 6, 15);
    calc::SetRandomState(20250615);
    std::vector<Pair> pairs(count);
    for (auto &pair : pairs) {
        pair.Date1 = calc::RandomBelow(calc::SelfTestSpan) + today - calc::SelfTestOffset;
        pair.Date2 = calc::RandomBelow(calc::SelfTestSpan) + today - calc::SelfTestOffset;
        std::int32_t weeks, days;
        calc::CalcDiff(pair.Date1, pair.Date2, pair.Years, pair.Months, weeks, days);
        pair.Total = calc::Total(weeks, days);
        pair.Subtract = pair.Date1 > pair.Date2;
    }
    return pairs;
}

const std::vector<Pair> &Pairs()
{
    static const std::vector<Pair> pairs = MakePairs();
    return pairs;
}

namespace floor {

// Years stay shifted by 82 eras of 400 years: the shift keeps the leap years and cancels in every
// difference, so it is never taken off.
constexpr std::uint32_t ShiftDays = 693899 + 146097 * 82; // day 0 from 0000-03-01, shifted

struct Civil
{
    std::uint32_t Year, Month, Day;
};

inline Civil FromDays(std::int32_t day)
{
    auto const n1 = 4 * (static_cast<std::uint32_t>(day) + ShiftDays) + 3;
    auto const c = n1 / 146097;
    auto const p2 = std::uint64_t{2939745} * (n1 % 146097 | 3);
    auto const n3 = 2141 * (static_cast<std::uint32_t>(p2) / 11758980) + 197913;
    auto const j = n3 >= 306 * 2141 + 197913 ? 1u : 0u;
    return {100 * c + static_cast<std::uint32_t>(p2 >> 32) + j, (n3 >> 16) - 12 * j,
        (n3 & 0xffff) / 2141 + 1};
}

inline std::int32_t ToDays(std::uint32_t year, std::uint32_t month, std::uint32_t day)
{
    auto const j = static_cast<std::uint32_t>(month <= 2);
    auto const y = year - j;
    auto const c = y / 100;
    auto const n = 1461 * y / 4 - c + c / 4 + (979 * (month + 12 * j) - 2919) / 32 + day - 1;
    return static_cast<std::int32_t>(n - ShiftDays);
}

inline std::uint32_t Leap(std::uint32_t year)
{
    return (year & (year % 25 == 0 ? 15 : 3)) == 0;
}

inline std::uint32_t Length(std::uint32_t year, std::uint32_t month)
{
    return (30 | (month ^ (month >> 3))) - (month == 2) * (2 - Leap(year));
}

// A year step moves only a 29 February off its day.
inline std::uint32_t YearStepDay(Civil date, std::uint32_t year)
{
    return date.Day - ((date.Month == 2) & (date.Day == 29) & !Leap(year));
}

// a when `pick`, else b, without the branch that the compiler would take for a ?:.
inline std::int32_t Pick(bool pick, std::int32_t a, std::int32_t b)
{
    return b ^ ((a ^ b) & -static_cast<std::int32_t>(pick));
}

// The borrowing table as borrows in both directions, one chosen without a branch. Moving the from
// date by the years and months of a day borrow always lands in the month before the to date's.
[[gnu::noinline]] void CalcDiff(calc::TDateTime Date1, calc::TDateTime Date2, std::int32_t &Years,
    std::int32_t &Months, std::int32_t &Weeks, std::int32_t &Days)
{
    auto const day1 = static_cast<std::int32_t>(Date1);
    auto const day2 = static_cast<std::int32_t>(Date2);
    auto const a = FromDays(day1);
    auto const b = FromDays(day2);
    std::int32_t const y1 = a.Year, m1 = a.Month, d1 = a.Day;
    std::int32_t const y2 = b.Year, m2 = b.Month, d2 = b.Day;
    bool const later = day1 > day2;

    bool const dayBorrow = d1 > d2;
    auto months = m2 - m1 - dayBorrow;
    bool const yearBorrow = months < 0;
    auto const years = y2 - y1 - yearBorrow;
    months += 12 * yearBorrow;
    auto const before = b.Month - 1 + 12 * (b.Month == 1);
    auto const anchorLength = static_cast<std::int32_t>(Length(b.Year, before));
    auto const anchorDay = static_cast<std::int32_t>(YearStepDay(a, b.Year - yearBorrow));
    auto const days = Pick(dayBorrow, std::max(anchorLength - anchorDay, 0) + d2, d2 - d1);

    bool const same = (m1 == m2) & (d1 == d2);
    bool const backDayBorrow = (d1 <= d2) & !same;
    bool const backYearBorrow = (m1 <= m2) & !same & (y1 != y2);
    auto const backDays
        = d1 - d2 + backDayBorrow * static_cast<std::int32_t>(Length(b.Year, b.Month));

    Years = Pick(later, y1 - y2 - backYearBorrow, years);
    Months = Pick(later, m1 - m2 - backDayBorrow + 12 * backYearBorrow, months);
    auto const total = static_cast<std::uint32_t>(Pick(later, backDays, days));
    Weeks = static_cast<std::int32_t>(total / 7);
    Days = static_cast<std::int32_t>(total % 7);
}

[[gnu::noinline]] calc::TDateTime ShiftYMD(
    calc::TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    std::int32_t const sign = 1 - 2 * Subtract;
    auto const from = FromDays(static_cast<std::int32_t>(Date));
    auto const year = from.Year + sign * Years;
    auto const total = year * 12 + from.Month - 1 + sign * Months;
    auto const month = total % 12 + 1;
    auto const day = std::min(YearStepDay(from, year), Length(total / 12, month));
    return ToDays(total / 12, month, day) + sign * Days
        + Subtract * static_cast<std::int32_t>(from.Day - day);
}

[[gnu::noinline]] calc::TDateTime ShiftDMY(
    calc::TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    std::int32_t const sign = 1 - 2 * Subtract;
    auto const from = FromDays(static_cast<std::int32_t>(Date) + sign * Days);
    auto const total = from.Year * 12 + from.Month - 1 + sign * Months;
    Civil const moved{total / 12 + sign * Years, total % 12 + 1, 0};
    auto const day = std::min(from.Day, Length(total / 12, moved.Month));
    return ToDays(moved.Year, moved.Month, std::min(day, Length(moved.Year, moved.Month)));
}

} // namespace floor

namespace peer {

using namespace std::chrono;

constexpr int DayZero = -25569; // 1899-12-30, counted from 1970-01-01

// A step of years or months that lands past the end of a month takes the month's last day.
void Clamp(year_month_day &date)
{
    if (!date.ok())
        date = date.year() / date.month() / last;
}

[[gnu::noinline]] void CalcDiff(calc::TDateTime Date1, calc::TDateTime Date2, std::int32_t &Years,
    std::int32_t &Months, std::int32_t &Weeks, std::int32_t &Days)
{
    sys_days const from{days{static_cast<int>(Date1) + DayZero}};
    sys_days const to{days{static_cast<int>(Date2) + DayZero}};
    year_month_day const a{from}, b{to};
    int const y1 = int{a.year()}, y2 = int{b.year()};
    int const m1 = int(unsigned{a.month()}), m2 = int(unsigned{b.month()});
    int const d1 = int(unsigned{a.day()}), d2 = int(unsigned{b.day()});
    int total;
    if (from <= to) {
        // Borrow a month for the days, a year for the months; the days borrowed run from the
        // from date moved by the years and months to the to date.
        Years = y2 - y1;
        Months = m2 - m1 - (d1 > d2);
        if (Months < 0) {
            Months += 12;
            --Years;
        }
        if (d1 > d2) {
            auto anchor = a;
            anchor += years{Years};
            Clamp(anchor);
            anchor += months{Months};
            Clamp(anchor);
            total = (to - sys_days{anchor}).count();
        } else {
            total = d2 - d1;
        }
    } else if (y1 == y2 && m1 == m2) {
        Years = 0, Months = 0, total = d1 - d2;
    } else {
        bool const same = m1 == m2 && d1 == d2;
        bool const dayBorrow = d1 <= d2 && !same;
        bool const yearBorrow = m1 <= m2 && !same;
        Years = y1 - y2 - yearBorrow;
        Months = m1 - m2 - dayBorrow + 12 * yearBorrow;
        total = d1 - d2 + (dayBorrow ? int(unsigned{(b.year() / b.month() / last).day()}) : 0);
    }
    Weeks = total / 7;
    Days = total % 7;
}

[[gnu::noinline]] calc::TDateTime ShiftYMD(
    calc::TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    int const sign = Subtract ? -1 : 1;
    year_month_day date{sys_days{days{static_cast<int>(Date) + DayZero}}};
    auto const day = date.day();
    date += years{sign * Years};
    Clamp(date);
    date += months{sign * Months};
    Clamp(date);
    // Subtracting gives back the days the clamps took off.
    auto const back = Subtract ? days{int(unsigned{date.day()}) - int(unsigned{day})} : days{0};
    return (sys_days{date} + days{sign * Days} - back).time_since_epoch().count() - DayZero;
}

[[gnu::noinline]] calc::TDateTime ShiftDMY(
    calc::TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    int const sign = Subtract ? -1 : 1;
    year_month_day date{sys_days{days{static_cast<int>(Date) + DayZero + sign * Days}}};
    date += months{sign * Months};
    Clamp(date);
    date += years{sign * Years};
    Clamp(date);
    return sys_days{date}.time_since_epoch().count() - DayZero;
}

} // namespace peer

// A floor or peer that does not do the same job would make the ratios meaningless.
void CheckKernels()
{
    for (auto const &p : Pairs()) {
        std::int32_t y, m, w, d;
        calc::CalcDiff(p.Date1, p.Date2, y, m, w, d);
        auto const same = [&](auto diff, auto ymd, auto dmy) {
            std::int32_t y2, m2, w2, d2;
            diff(p.Date1, p.Date2, y2, m2, w2, d2);
            return y == y2 && m == m2 && w == w2 && d == d2
                && calc::ShiftYMD(p.Date1, p.Years, p.Months, p.Total, p.Subtract)
                == ymd(p.Date1, p.Years, p.Months, p.Total, p.Subtract)
                && calc::ShiftDMY(p.Date1, p.Years, p.Months, p.Total, p.Subtract)
                == dmy(p.Date1, p.Years, p.Months, p.Total, p.Subtract);
        };
        if (!same(floor::CalcDiff, floor::ShiftYMD, floor::ShiftDMY)
            || !same(peer::CalcDiff, peer::ShiftYMD, peer::ShiftDMY)) {
            std::fprintf(
                stderr, "a floor or peer kernel disagrees on %.0f, %.0f\n", p.Date1, p.Date2);
            std::exit(1);
        }
    }
}

template <auto Diff> void Difference(benchmark::State &state)
{
    auto const &pairs = Pairs();
    std::size_t i = 0;
    for (auto _ : state) {
        auto const &p = pairs[i];
        std::int32_t years, months, weeks, days;
        Diff(p.Date1, p.Date2, years, months, weeks, days);
        benchmark::DoNotOptimize(years);
        benchmark::DoNotOptimize(months);
        benchmark::DoNotOptimize(weeks);
        benchmark::DoNotOptimize(days);
        if (++i == pairs.size())
            i = 0;
    }
}

template <auto Shift> void Shifting(benchmark::State &state)
{
    auto const &pairs = Pairs();
    std::size_t i = 0;
    for (auto _ : state) {
        auto const &p = pairs[i];
        benchmark::DoNotOptimize(Shift(p.Date1, p.Years, p.Months, p.Total, p.Subtract));
        if (++i == pairs.size())
            i = 0;
    }
}

// The serial-day form of CalcDiff, which the window takes; the form from known dates is an
// overload.
constexpr void (*const SerialCalcDiff)(calc::TDateTime, calc::TDateTime, std::int32_t &,
    std::int32_t &, std::int32_t &, std::int32_t &)
    = calc::CalcDiff;

BENCHMARK(Difference<SerialCalcDiff>)->Name("CalcDiff");
BENCHMARK(Difference<floor::CalcDiff>)->Name("CalcDiff_floor");
BENCHMARK(Difference<peer::CalcDiff>)->Name("CalcDiff_chrono");
BENCHMARK(Shifting<calc::ShiftYMD>)->Name("ShiftYMD");
BENCHMARK(Shifting<floor::ShiftYMD>)->Name("ShiftYMD_floor");
BENCHMARK(Shifting<peer::ShiftYMD>)->Name("ShiftYMD_chrono");
BENCHMARK(Shifting<calc::ShiftDMY>)->Name("ShiftDMY");
BENCHMARK(Shifting<floor::ShiftDMY>)->Name("ShiftDMY_floor");
BENCHMARK(Shifting<peer::ShiftDMY>)->Name("ShiftDMY_chrono");

// The console table, then each operation against its floor and its peer, from the same run.
class RatioReporter : public MedianReporter
{
public:
    RatioReporter()
        : MedianReporter(Clock::Cpu)
    { }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %9s %9s %7s %10s %7s  %s\n", "operation", "ns/call", "floor ns",
            "ratio", "chrono ns", "ratio", "target: <= 1.2 x floor, faster than chrono");
        for (auto const &name : Names()) {
            auto const ns = Time(name);
            auto const floorNs = Time(name + "_floor");
            auto const chronoNs = Time(name + "_chrono");
            if (!floorNs || !chronoNs)
                continue;
            bool const met = *ns <= 1.2 * *floorNs && *ns < *chronoNs;
            std::printf("%-10s %9.2f %9.2f %7.2f %10.2f %7.2f  %s\n", name.c_str(), *ns, *floorNs,
                *ns / *floorNs, *chronoNs, *ns / *chronoNs, met ? "met" : "MISSED");
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CheckKernels();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
