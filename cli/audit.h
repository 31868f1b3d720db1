#pragma once

// Every ordered pair of days in a range, checked as the self-test checks its random pairs.

#include "selftest.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace cli {

struct AuditMiss
{
    std::uint64_t Ordinal; // 1-based position of the pair, from-day major
    calc::PairCheck Pair; // without RecalcDMY (Recalc::YmdOnly)
};

struct AuditResult
{
    std::uint64_t Pairs = 0;
    std::uint64_t Misses = 0;
    std::map<std::int64_t, std::uint64_t> Histogram; // signed error -> pairs
    std::vector<AuditMiss> FirstMisses; // in pair order
    bool Interrupted = false; // the counts are of the pairs checked before the stop
};

// Days first..last (inclusive, first <= last) on `threads` threads of a Pool. `progress` is
// called on the calling thread about ten times a second with pairs done and pairs in all. When
// `stop` turns true the workers finish their rows and the result holds what they checked. A
// failure of the date arithmetic on any thread is rethrown here.
AuditResult Audit(std::int64_t first, std::int64_t last, std::int32_t limit, unsigned threads,
    std::size_t keepMisses, const std::function<void(std::uint64_t, std::uint64_t)> &progress = {},
    const std::atomic<bool> *stop = nullptr);

// Seconds one thread takes for a pair of the range, timed on a sample of it.
double SecondsPerPair(std::int64_t first, std::int64_t last, std::int32_t limit);

} // namespace cli
