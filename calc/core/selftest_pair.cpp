#include "selftest_pair.h"

#include "random.h"

namespace calc {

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
