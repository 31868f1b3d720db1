#include "random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace calc;

namespace {

TEST(Random, KnownDrawsFromStateZero)
{
    SetRandomState(0);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(RandomBelow(36000));
    EXPECT_EQ(draws, (std::vector<std::int32_t>{0, 1129, 30997, 7292, 9825}));
}

TEST(Random, DrawsStayBelowTheBoundAndRepeatFromAState)
{
    SetRandomState(0xdeadbeef);
    std::vector<std::int32_t> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(RandomBelow(36000));
        ASSERT_GE(first.back(), 0);
        ASSERT_LT(first.back(), 36000);
    }
    SetRandomState(0xdeadbeef);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(RandomBelow(36000), first[static_cast<std::size_t>(i)]);
    SetRandomState(0xffffffff);
    EXPECT_EQ(RandomBelow(1), 0);
}

TEST(Random, ReseedTakesTheLow32BitsOfTheClock)
{
    SetSeedClock([] { return std::uint64_t{0x123456789abcdef0}; });
    ReseedFromClock();
    EXPECT_EQ(RandomState(), 0x9abcdef0u);
    SetSeedClock({});
    ReseedFromClock();
    auto const a = RandomState();
    ReseedFromClock();
    EXPECT_NE(RandomState(), a) << "the real clock moves";
}

} // namespace
