#include "phrases.h"

#include <gtest/gtest.h>

#include <climits>

using namespace calc;

namespace {

TEST(Phrases, CountText)
{
    EXPECT_EQ(CountText(0, "week"), "");
    EXPECT_EQ(CountText(1, "day"), "1 day, ");
    EXPECT_EQ(CountText(12, "month"), "12 months, ");
    EXPECT_EQ(CountText(-1, "day"), "-1 days, ");
    EXPECT_EQ(CountText(INT_MIN, "day"), "-2147483648 days, ");
}

TEST(Phrases, JoinedAndTrimmed)
{
    EXPECT_EQ(DiffPhrase(1, 0, 2, 0), "1 year, 2 weeks, ");
    EXPECT_EQ(TrimPhrase(DiffPhrase(1, 0, 2, 0)), "1 year, 2 weeks");
    EXPECT_EQ(TrimPhrase(DiffPhrase(1, 9, 3, 3)), "1 year, 9 months, 3 weeks, 3 days");
    EXPECT_EQ(DiffPhrase(0, 0, 0, 0), "");
    EXPECT_EQ(TrimPhrase(""), "");
    EXPECT_EQ(TrimPhrase(CountText(45, "day")), "45 days");
}

} // namespace
