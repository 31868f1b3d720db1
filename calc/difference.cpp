#include "difference.h"

#include <algorithm>

namespace calc {

namespace {

// Whole days from the anchor (Date1 moved by years, then months, each step clamping the day) to
// the end of the anchor's month. Taken from the month length rather than MonthEnd, whose
// last-moment value would lose a day for months before day 0.
std::int32_t AnchorDays(const Ymd &from, std::int32_t years, std::int32_t months)
{
    auto const year = from.Year + years;
    auto const day = std::min<std::int32_t>(from.Day, MonthLength(year, from.Month));
    auto const total = year * 12 + (from.Month - 1) + months;
    auto const anchorYear = total / 12; // total > 0 here
    auto const anchorMonth = total % 12 + 1;
    auto const length = MonthLength(anchorYear, anchorMonth);
    return length - std::min(day, length);
}

} // namespace

void CalcDiff(TDateTime Date1, TDateTime Date2, std::int32_t &Years, std::int32_t &Months,
    std::int32_t &Weeks, std::int32_t &Days)
{
    auto const from = SplitDate(Date1);
    auto const to = SplitDate(Date2);
    std::int32_t const y1 = from.Year, m1 = from.Month, d1 = from.Day;
    std::int32_t const y2 = to.Year, m2 = to.Month, d2 = to.Day;

    // The borrowing table of the eight cases, read as borrows: the same results, with one branch
    // on the direction where a switch over the case number would mispredict on most random pairs.
    bool const later = y1 > y2 || (y1 == y2 && (m1 > m2 || (m1 == m2 && d1 > d2)));
    if (!later) {
        // Cases 0 to 3: a day borrowed from the anchor's month, then a year when months go
        // negative.
        bool const dayBorrow = d1 > d2;
        Months = m2 - m1 - dayBorrow;
        bool const yearBorrow = Months < 0;
        Years = y2 - y1 - yearBorrow;
        Months += 12 * yearBorrow;
        Days = dayBorrow ? AnchorDays(from, Years, Months) + d2 : d2 - d1;
    } else if (y1 == y2 && m1 == m2) {
        // Case 1 within one month.
        Years = 0;
        Months = 0;
        Days = d1 - d2;
    } else {
        // Cases 4 to 7: the to date's month borrowed when the from day is not later, and a year
        // when the from month is not later; equal month and day borrow nothing.
        bool const same = m1 == m2 && d1 == d2;
        bool const dayBorrow = d1 <= d2 && !same;
        bool const yearBorrow = m1 <= m2 && !same;
        Years = y1 - y2 - yearBorrow;
        Months = m1 - m2 - dayBorrow + 12 * yearBorrow;
        Days = d1 - d2 + (dayBorrow ? MonthLength(y2, m2) : 0);
    }

    Weeks = Days / 7;
    Days = Days % 7;
}

} // namespace calc
