#pragma once

// Every ordered pair of days in a range, checked as the self-test checks its random pairs.

#include "selftest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace cli {

struct AuditMiss
{
    std::uint64_t Ordinal; // 1-based position of the pair, from-day major
    calc::PairCheck Pair; // RecalcDMY is left 0: the audit never computes it
};

struct AuditResult
{
    std::uint64_t Pairs = 0;
    std::uint64_t Misses = 0;
    std::map<std::int64_t, std::uint64_t> Histogram; // signed error -> pairs
    std::vector<AuditMiss> FirstMisses; // in pair order
};

// Days first..last (inclusive, first <= last) on `threads` threads. `progress` is called on the
// calling thread about ten times a second with pairs done and pairs in all. A failure of the date
// arithmetic on any thread is rethrown here.
AuditResult Audit(std::int64_t first, std::int64_t last, std::int32_t limit, unsigned threads,
    std::size_t keepMisses, const std::function<void(std::uint64_t, std::uint64_t)> &progress = {});

} // namespace cli
