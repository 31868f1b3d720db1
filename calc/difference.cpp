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

    int k = 4 * (y1 > y2) + 2 * (m1 > m2) + (d1 > d2);
    if (y1 == y2 && m1 > m2)
        k += 4;

    switch (k) {
    case 0:
        Years = y2 - y1;
        Months = m2 - m1;
        Days = d2 - d1;
        break;
    case 1:
        Years = y2 - y1;
        if (m1 < m2 || y1 < y2) {
            if (m1 < m2) {
                Months = m2 - m1 - 1;
            } else {
                Months = 11;
                --Years;
            }
            Days = AnchorDays(from, Years, Months) + d2;
        } else {
            Days = d1 - d2;
            Months = 0;
        }
        break;
    case 2:
        Years = y2 - y1 - 1;
        Months = 12 - (m1 - m2);
        Days = d2 - d1;
        break;
    case 3:
        Years = y2 - y1 - 1;
        Months = 11 - (m1 - m2);
        Days = AnchorDays(from, Years, Months) + d2;
        break;
    case 4:
        if (m1 == m2 && d1 == d2) {
            Years = y1 - y2;
            Months = 0;
            Days = 0;
        } else {
            Years = y1 - y2 - 1;
            Months = m1 + 11 - m2;
            Days = MonthLength(y2, m2) + d1 - d2;
        }
        break;
    case 5:
        Years = y1 - y2 - 1;
        Months = m1 + 12 - m2;
        Days = d1 - d2;
        break;
    case 6:
        Years = y1 - y2;
        Months = m1 - m2 - 1;
        Days = MonthLength(y2, m2) + d1 - d2;
        break;
    default: // 7
        Years = y1 - y2;
        Months = m1 - m2;
        Days = d1 - d2;
        break;
    }

    Weeks = Days / 7;
    Days = Days % 7;
}

} // namespace calc
