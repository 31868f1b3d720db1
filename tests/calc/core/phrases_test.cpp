#include "phrases.h"

#include <gtest/gtest.h>

#include <climits>

using namespace calc;

namespace {

TEST(Phrases, AppendCountTextAppendsTheNumberAndItsUnit)
{
    struct Case
    {
        std::int32_t n;
        const char *unit, *expected;
    };
    for (auto const &c :
        {Case{1, "day", "> 1 day"}, Case{12, "month", "> 12 months"}, Case{0, "week", "> 0 weeks"},
            Case{-1, "day", "> -1 days"}, Case{INT_MIN, "day", "> -2147483648 days"}}) {
        std::string text = "> ";
        AppendCountText(text, c.n, c.unit);
        EXPECT_EQ(text, c.expected);
    }
}

} // namespace
