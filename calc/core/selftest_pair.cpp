#include "selftest_pair.h"

#include "difference.h"
#include "random.h"
#include "shift.h"

#include <cstdlib>

namespace calc {

PairCheck CheckPair(TDateTime Date1, TDateTime Date2)
{
    PairCheck pair;
    pair.Date1 = Date1;
    pair.Date2 = Date2;
    CalcDiff(Date1, Date2, pair.Years, pair.Months, pair.Weeks, pair.Days);
    pair.Subtract = Date1 > Date2;
    auto const total = 7 * pair.Weeks + pair.Days;
    pair.RecalcYMD = ShiftYMD(Date1, pair.Years, pair.Months, total, pair.Subtract);
    pair.RecalcDMY = ShiftDMY(Date1, pair.Years, pair.Months, total, pair.Subtract);
    pair.Error = WholeDays(pair.RecalcYMD - Date2);
    pair.Miss = std::llabs(WholeDays(pair.RecalcYMD) - WholeDays(Date2));
    return pair;
}

PairCheck DrawPair()
{
    auto const date1 = RandomBelow(SelfTestSpan) + CurrentDate() - SelfTestOffset;
    auto const date2 = RandomBelow(SelfTestSpan) + CurrentDate() - SelfTestOffset;
    return CheckPair(date1, date2);
}

std::string SummaryLine(std::int32_t testCount, std::int32_t reportCount, std::int32_t limit)
{
    return std::to_string(testCount) + " tests completed, " + std::to_string(reportCount)
        + " date pairs with recaalc difference >= " + std::to_string(limit);
}

} // namespace calc
