#pragma once

// One pair of the random date-pair self-test: its difference and the pair shifted back. Shared
// by the self-test run and the audit of every pair.

#include "calendar.h"
#include "difference.h"
#include "shift.h"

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
    std::int32_t Total = 0; // Weeks and Days as one day step
    bool Subtract = false;
    TDateTime RecalcYMD = 0, RecalcDMY = 0;
    std::int64_t Error = 0; // WholeDays(RecalcYMD - Date2): negative when the recalc is early
    std::int64_t Miss = 0; // |Error|, compared with the threshold
};

// The DMY order is only ever shown, never compared: an audit of millions of pairs leaves it out
// (RecalcDMY stays 0).
enum class Recalc { BothOrders, YmdOnly };

// Computes one pair from two whole-day dates. Inline, so that the audit's loop of millions keeps
// no call of its own.
inline PairCheck CheckPair(TDateTime Date1, TDateTime Date2, Recalc orders = Recalc::BothOrders)
{
    PairCheck pair;
    pair.Date1 = Date1;
    pair.Date2 = Date2;
    CalcDiff(Date1, Date2, pair.Years, pair.Months, pair.Weeks, pair.Days);
    pair.Subtract = Date1 > Date2;
    pair.Total = Total(pair.Weeks, pair.Days);
    pair.RecalcYMD = ShiftYMD(Date1, pair.Years, pair.Months, pair.Total, pair.Subtract);
    if (orders == Recalc::BothOrders)
        pair.RecalcDMY = ShiftDMY(Date1, pair.Years, pair.Months, pair.Total, pair.Subtract);
    pair.Error = WholeDays(pair.RecalcYMD - Date2);
    // Whole days throughout, so this is |WholeDays(RecalcYMD) - WholeDays(Date2)| too.
    pair.Miss = pair.Error < 0 ? -pair.Error : pair.Error;
    return pair;
}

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
