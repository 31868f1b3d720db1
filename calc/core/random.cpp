#include "random.h"

#include <chrono>

namespace calc {

namespace {

std::uint32_t state = 0;
std::function<std::uint64_t()> seedClock;

} // namespace

std::uint32_t RandomState()
{
    return state;
}

void SetRandomState(std::uint32_t newState)
{
    state = newState;
}

std::int32_t RandomBelow(std::int32_t n)
{
    state = state * 134775813u + 1u;
    return static_cast<std::int32_t>((static_cast<std::int64_t>(state) * n) >> 32);
}

void ReseedFromClock()
{
    std::uint64_t ticks;
    if (seedClock)
        ticks = seedClock();
    else
        ticks = static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
    state = static_cast<std::uint32_t>(ticks);
}

void SetSeedClock(std::function<std::uint64_t()> clock)
{
    seedClock = std::move(clock);
}

} // namespace calc
