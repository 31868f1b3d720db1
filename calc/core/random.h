#pragma once

// The self-test's random generator: one process-wide 32-bit linear congruential state.

#include <cstdint>
#include <functional>

namespace calc {

std::uint32_t RandomState();
void SetRandomState(std::uint32_t state);

// Advances the state (state * 134775813 + 1 mod 2^32) and returns the upper 32 bits of
// state * n: a value in 0..n-1 for n > 0.
std::int32_t RandomBelow(std::int32_t n);

// Sets the state to the low 32 bits of the monotonic high-resolution clock.
void ReseedFromClock();

// Lets tests replace the clock that ReseedFromClock reads; an empty function restores it.
void SetSeedClock(std::function<std::uint64_t()> clock);

} // namespace calc
