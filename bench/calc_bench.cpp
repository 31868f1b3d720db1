// The cost per call of CalcDiff, ShiftYMD and ShiftDMY, each beside a floor: the same
// compare-and-borrow or clamp on the plainest day<->civil conversion there is, with no range
// checks and no time of day. Both sides are out-of-line calls over the same million pairs, so the
// ratio is what the checks and the general calendar operations cost.

#include "calendar.h"
#include "difference.h"
#include "median_reporter.h"
#include "random.h"
#include "selftest.h"
#include "shift.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
        pair.Total = 7 * weeks + days;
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

struct Civil
{
    std::int32_t Year;
    std::uint32_t Month, Day;
};

// Neri and Schneider (2022), days counted from 1899-12-30. Shifting by 82 eras keeps every
// intermediate unsigned and 32-bit.
constexpr std::uint32_t Shift = 719468 + 146097 * 82 - 25569;
constexpr std::int32_t ShiftYears = 400 * 82;

inline Civil FromDays(std::int32_t day)
{
    auto const n = static_cast<std::uint32_t>(day) + Shift;
    auto const n1 = 4 * n + 3;
    auto const c = n1 / 146097;
    auto const n2 = (n1 % 146097) | 3;
    auto const p2 = std::uint64_t{2939745} * n2;
    auto const z = static_cast<std::uint32_t>(p2 >> 32);
    auto const n3 = 2141 * (static_cast<std::uint32_t>(p2) / 11758980) + 197913;
    auto const m = n3 >> 16; // [3, 14]
    auto const j = n3 >= 306 * 2141 + 197913 ? 1u : 0u;
    return {static_cast<std::int32_t>(100 * c + z + j) - ShiftYears, m - 12 * j,
        (n3 & 0xffff) / 2141 + 1};
}

inline std::int32_t ToDays(std::int32_t year, std::uint32_t month, std::uint32_t day)
{
    auto const j = static_cast<std::uint32_t>(month <= 2);
    auto const y = static_cast<std::uint32_t>(year + ShiftYears) - j;
    auto const m = month + 12 * j;
    auto const c = y / 100;
    auto const yearDays = 1461 * y / 4 - c + c / 4;
    auto const monthDays = (979 * m - 2919) / 32;
    return static_cast<std::int32_t>(yearDays + monthDays + day - 1 - Shift);
}

// Branch-free: random dates would mispredict every test.
inline std::uint32_t Leap(std::int32_t year)
{
    auto const y = static_cast<std::uint32_t>(year);
    return (y & (y % 25 == 0 ? 15 : 3)) == 0;
}

inline std::uint32_t Length(std::int32_t year, std::uint32_t month)
{
    auto const february = 28 + Leap(year);
    auto const other = 30 | (month ^ (month >> 3));
    return month == 2 ? february : other;
}

// Years, then months, each clamping the day; months >= 0 after the sum for these inputs.
inline Civil AddMonths(Civil date, std::int32_t years, std::int32_t months)
{
    auto const year = date.Year + years;
    auto day = std::min(date.Day, Length(year, date.Month));
    auto const total = static_cast<std::uint32_t>(
        year * 12 + static_cast<std::int32_t>(date.Month) - 1 + months);
    Civil to{static_cast<std::int32_t>(total / 12), total % 12 + 1, 0};
    to.Day = std::min(day, Length(to.Year, to.Month));
    return to;
}

// The borrowing table as borrows: the earlier-from cases 0..3 borrow a day from the anchor's
// month and then a year when the months went negative; the later-from cases 4..7 borrow the to
// date's month when the from day is not later, and a year when the from month is not later.
[[gnu::noinline]] void CalcDiff(calc::TDateTime Date1, calc::TDateTime Date2, std::int32_t &Years,
    std::int32_t &Months, std::int32_t &Weeks, std::int32_t &Days)
{
    auto const a = FromDays(static_cast<std::int32_t>(Date1));
    auto const b = FromDays(static_cast<std::int32_t>(Date2));
    std::int32_t const y1 = a.Year, m1 = a.Month, d1 = a.Day;
    std::int32_t const y2 = b.Year, m2 = b.Month, d2 = b.Day;
    std::int32_t days;
    if (Date1 <= Date2) {
        bool const dayBorrow = d1 > d2;
        Months = m2 - m1 - dayBorrow;
        bool const yearBorrow = Months < 0;
        Years = y2 - y1 - yearBorrow;
        Months += 12 * yearBorrow;
        auto const anchor = AddMonths(a, Years, Months);
        auto const anchorDays = static_cast<std::int32_t>(Length(anchor.Year, anchor.Month))
            - static_cast<std::int32_t>(anchor.Day);
        days = dayBorrow ? anchorDays + d2 : d2 - d1;
    } else if (y1 == y2 && m1 == m2) {
        Years = 0, Months = 0, days = d1 - d2;
    } else {
        bool const same = m1 == m2 && d1 == d2;
        bool const dayBorrow = d1 <= d2 && !same;
        bool const yearBorrow = m1 <= m2 && !same;
        Years = y1 - y2 - yearBorrow;
        Months = m1 - m2 - dayBorrow + 12 * yearBorrow;
        days = d1 - d2 + (dayBorrow ? static_cast<std::int32_t>(Length(y2, m2)) : 0);
    }
    Weeks = days / 7;
    Days = days % 7;
}

[[gnu::noinline]] calc::TDateTime ShiftYMD(
    calc::TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    std::int32_t const sign = 1 - 2 * Subtract;
    auto const from = FromDays(static_cast<std::int32_t>(Date));
    auto const to = AddMonths(from, sign * Years, sign * Months);
    Days += Subtract * static_cast<std::int32_t>(to.Day - from.Day);
    return ToDays(to.Year, to.Month, to.Day) + sign * Days;
}

[[gnu::noinline]] calc::TDateTime ShiftDMY(
    calc::TDateTime Date, std::int32_t Years, std::int32_t Months, std::int32_t Days, bool Subtract)
{
    std::int32_t const sign = 1 - 2 * Subtract;
    auto const from = FromDays(static_cast<std::int32_t>(Date) + sign * Days);
    auto to = AddMonths(from, 0, sign * Months);
    to.Year += sign * Years;
    to.Day = std::min(to.Day, Length(to.Year, to.Month));
    return ToDays(to.Year, to.Month, to.Day);
}

} // namespace floor

// A floor that does not do the same job would make the ratios meaningless.
void CheckFloors()
{
    for (auto const &p : Pairs()) {
        std::int32_t y1, m1, w1, d1, y2, m2, w2, d2;
        calc::CalcDiff(p.Date1, p.Date2, y1, m1, w1, d1);
        floor::CalcDiff(p.Date1, p.Date2, y2, m2, w2, d2);
        bool const same = y1 == y2 && m1 == m2 && w1 == w2 && d1 == d2
            && calc::ShiftYMD(p.Date1, p.Years, p.Months, p.Total, p.Subtract)
                == floor::ShiftYMD(p.Date1, p.Years, p.Months, p.Total, p.Subtract)
            && calc::ShiftDMY(p.Date1, p.Years, p.Months, p.Total, p.Subtract)
                == floor::ShiftDMY(p.Date1, p.Years, p.Months, p.Total, p.Subtract);
        if (!same) {
            std::fprintf(stderr, "floor kernel disagrees on %.0f, %.0f\n", p.Date1, p.Date2);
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

BENCHMARK(Difference<calc::CalcDiff>)->Name("CalcDiff");
BENCHMARK(Difference<floor::CalcDiff>)->Name("CalcDiff_floor");
BENCHMARK(Shifting<calc::ShiftYMD>)->Name("ShiftYMD");
BENCHMARK(Shifting<floor::ShiftYMD>)->Name("ShiftYMD_floor");
BENCHMARK(Shifting<calc::ShiftDMY>)->Name("ShiftDMY");
BENCHMARK(Shifting<floor::ShiftDMY>)->Name("ShiftDMY_floor");

// The console table, then each operation's time over its floor's.
class RatioReporter : public MedianReporter
{
public:
    RatioReporter()
        : MedianReporter(Clock::Cpu)
    { }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf(
            "\n%-10s %12s %12s %7s %7s\n", "operation", "ns/call", "floor ns", "ratio", "target");
        for (auto const &name : Names()) {
            auto const ns = Time(name);
            auto const floorNs = Time(name + "_floor");
            if (!floorNs)
                continue;
            auto const ratio = *ns / *floorNs;
            std::printf("%-10s %12.2f %12.2f %7.2f %7s\n", name.c_str(), *ns, *floorNs, ratio,
                ratio <= 1.5 ? "<=1.5" : "MISSED");
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CheckFloors();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
