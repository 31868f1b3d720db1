#include "phrases.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

using namespace calc;

namespace {

TEST(Phrases, CountTextWritesTheCountItsUnitAndTheSeparator)
{
    struct Case
    {
        std::int32_t n;
        const char *unit, *expected;
    };
    // clang-format off
    Case const cases[] = {
        {0, "week", ""},
        {1, "day", "1 day, "},
        {12, "month", "12 months, "},
        {-1, "day", "-1 days, "},
        {2, "year", "2 years, "},
        {INT_MAX, "month", "2147483647 months, "},
        {INT_MIN, "day", "-2147483648 days, "},
        {1, "", "1 , "},
    };
    // clang-format on
    for (auto const &c : cases) {
        std::string const unit = c.unit;
        // Written after a mark, with the promised room and no more.
        std::string text(1 + unit.size() + CountTextRoom, '#');
        auto *const end = CountText(text.data() + 1, c.n, unit);
        EXPECT_EQ(std::string(text.data() + 1, end), c.expected) << c.n << " " << c.unit;
        EXPECT_EQ(text[0], '#');
    }
}

// The digits against the standard library's, within their room: every count below a million,
// and each side of every power of ten up to the 32-bit limit.
TEST(Phrases, WriteDecimalWritesTheDigitsTheStandardLibraryDoes)
{
    std::vector<std::uint32_t> values;
    for (std::uint32_t v = 0; v < 1000000; ++v)
        values.push_back(v);
    for (std::uint64_t power = 10; power <= UINT32_MAX; power *= 10)
        for (auto const v : {power - 1, power, power + 1, 2 * power - 1, 9 * power + 7})
            if (v <= UINT32_MAX)
                values.push_back(static_cast<std::uint32_t>(v));
    values.push_back(UINT32_MAX);
    for (auto const v : values) {
        char expected[10];
        auto const size = static_cast<std::size_t>(
            std::to_chars(expected, expected + sizeof expected, v).ptr - expected);
        std::string text(1 + size + 1, '#');
        auto *const end = WriteDecimal(text.data() + 1, v);
        ASSERT_EQ(std::string(text.data() + 1, end), std::string(expected, size)) << v;
        ASSERT_EQ(text.front(), '#');
        ASSERT_EQ(text.back(), '#');
    }
}

} // namespace
