#pragma once

// One pair of the random date-pair self-test: its difference and the pair shifted back. Shared
// by the window's run and the command line.

#include "calendar.h"

#include <cstdint>
#include <string>

namespace calc {

inline constexpr int SelfTestPairs = 1000;
inline constexpr std::int32_t SelfTestSpan = 36000;
inline constexpr std::int32_t SelfTestOffset = 18000;

struct PairCheck
{
    TDateTime Date1 = 0, Date2 = 0;
    std::int32_t Years = 0, Months = 0, Weeks = 0, Days = 0;
    bool Subtract = false;
    TDateTime RecalcYMD = 0, RecalcDMY = 0;
    std::int64_t Error = 0; // WholeDays(RecalcYMD - Date2): negative when the recalc is early
    std::int64_t Miss = 0; // |WholeDays(RecalcYMD) - WholeDays(Date2)|, compared with the threshold
};

// Computes one pair from given dates.
PairCheck CheckPair(TDateTime Date1, TDateTime Date2);

// Draws the next pair from the random generator (Date1 first, then Date2, today read for each).
PairCheck DrawPair();

// True when the pair's miss reaches the threshold (so every pair at 0).
inline bool IsReported(const PairCheck &pair, std::int32_t limit)
{
    return pair.Miss >= limit;
}

// "N tests completed, M date pairs with recaalc difference >= L"
std::string SummaryLine(std::int32_t testCount, std::int32_t reportCount, std::int32_t limit);

} // namespace calc
