#pragma once

#include "calendar.h"

#include <cstdint>

namespace calc {

// The distance between two whole-day dates as years, months, weeks and days, by a fixed
// borrowing table; always magnitudes, so swapping the dates may change the numbers.
// Months lie in 0..12, Weeks in 0..4, Days in 0..6.
void CalcDiff(TDateTime Date1, TDateTime Date2, std::int32_t &Years, std::int32_t &Months,
    std::int32_t &Weeks, std::int32_t &Days);
// The same for two days of the calendar whose dates are known already (a reader of date texts
// has them): Date1 is `from` on day `day1`, Date2 `to` on day `day2`. Inline, as the
// calendar's steps are: a stream of differences takes it for every line.
//
// The borrowing table. Y1, M1, D1 and Y2, M2, D2 are the two dates' components; the case number
// is k = 4 [Y1 > Y2] + 2 [M1 > M2] + [D1 > D2], plus 4 when Y1 = Y2 and M1 > M2 (a later month
// of the same year is case 6 or 7). The anchor is Date1 moved by Years and then by Months, each
// step clamping the day; its anchor days run to the last day of its month (0 when clamped).
//
//  k  situation                      Years        Months          Days, before the week split
//  0  Y1 <= Y2, M1 <= M2, D1 <= D2   Y2 - Y1      M2 - M1         D2 - D1
//  1  Y1 <= Y2, M1 <= M2, D1 > D2    Y2 - Y1      M2 - M1 - 1     anchor days + D2
//       M1 = M2, Y1 < Y2             Y2 - Y1 - 1  11              anchor days + D2
//       M1 = M2, Y1 = Y2             0            0               D1 - D2
//  2  Y1 < Y2, M1 > M2, D1 <= D2     Y2 - Y1 - 1  12 - (M1 - M2)  D2 - D1
//  3  Y1 < Y2, M1 > M2, D1 > D2      Y2 - Y1 - 1  11 - (M1 - M2)  anchor days + D2
//  4  Y1 > Y2, M1 <= M2, D1 <= D2    Y1 - Y2 - 1  M1 + 11 - M2    MonthLength(Y2, M2) + D1 - D2
//       M1 = M2, D1 = D2             Y1 - Y2      0               0
//  5  Y1 > Y2, M1 <= M2, D1 > D2     Y1 - Y2 - 1  M1 + 12 - M2    D1 - D2
//  6  Y1 >= Y2, M1 > M2, D1 <= D2    Y1 - Y2      M1 - M2 - 1     MonthLength(Y2, M2) + D1 - D2
//  7  Y1 >= Y2, M1 > M2, D1 > D2     Y1 - Y2      M1 - M2         D1 - D2
//
// Then Weeks = Days / 7 and Days = Days % 7.
//
// The code reads the table as borrows, in the two directions of the dates. Date1 <= Date2 is
// cases 0 to 3: a day borrow (D1 > D2) takes a month and gives the anchor days, and when the
// months then go negative a year gives 12 of them. Date1 > Date2 is cases 4 to 7 and the last row
// of case 1: a day borrow (D1 <= D2) takes a month and gives the length of Date2's month, a
// year borrow (M1 <= M2, in different years) gives 12 months, and equal month and day borrow
// nothing. Both directions are worked out and one is chosen without a branch: random pairs would
// mispredict a branch on the direction half of the time.
inline void CalcDiff(Ymd from, std::int64_t day1, Ymd to, std::int64_t day2, std::int32_t &Years,
    std::int32_t &Months, std::int32_t &Weeks, std::int32_t &Days)
{
    std::int32_t const y1 = from.Year, m1 = from.Month, d1 = from.Day;
    std::int32_t const y2 = to.Year, m2 = to.Month, d2 = to.Day;
    bool const later = day1 > day2;

    using detail::Pick;

    // Date1 <= Date2.
    bool const dayBorrow = d1 > d2;
    auto months = m2 - m1 - dayBorrow;
    bool const yearBorrow = months < 0;
    auto const years = y2 - y1 - yearBorrow;
    months += 12 * yearBorrow;
    // The anchor, worked out rather than stepped to. The year step lands in Date2's year less
    // the year borrow, with Date1's day unless that is 29 February in a common year; the month
    // step then lands in the month before Date2's (December for a January), clamping the day to
    // its length. In the other direction the numbers mean nothing and are not used.
    auto yearStepDay = d1;
    if ((m1 == 2) & (d1 == 29)) [[unlikely]] // rare enough that a branch costs nothing
        yearStepDay -= !IsLeap(y2 - yearBorrow);
    auto const before = m2 - 1 + 12 * (m2 == 1); // December's length is every year's
    auto const anchorDays = std::max(0, MonthLength(y2, before) - yearStepDay);
    auto const days = Pick(dayBorrow, anchorDays + d2, d2 - d1);

    // Date1 > Date2.
    bool const same = (m1 == m2) & (d1 == d2);
    bool const backDayBorrow = (d1 <= d2) & !same;
    bool const backYearBorrow = (m1 <= m2) & !same & (y1 != y2);
    auto const backYears = y1 - y2 - backYearBorrow;
    auto const backMonths = m1 - m2 - backDayBorrow + 12 * backYearBorrow;
    auto const backDays = d1 - d2 + backDayBorrow * MonthLength(y2, m2);

    Years = Pick(later, backYears, years);
    Months = Pick(later, backMonths, months);
    auto const total = static_cast<std::uint32_t>(Pick(later, backDays, days)); // [0, 34]
    Weeks = static_cast<std::int32_t>(total / 7);
    Days = static_cast<std::int32_t>(total % 7);
}

// A difference's weeks and days as the one day step that the shifts take back.
constexpr std::int32_t Total(std::int32_t Weeks, std::int32_t Days)
{
    return 7 * Weeks + Days;
}

} // namespace calc
