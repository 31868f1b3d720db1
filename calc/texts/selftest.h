#pragma once

// The report line of a self-test pair, with its dates in the regional short format.

#include "selftest_pair.h"

#include <cstdint>
#include <string>

namespace calc {

// "#N: ... Recalc error: E"; N is 64-bit so that an audit can number every pair of a range.
std::string ReportLine(std::int64_t number, const PairCheck &pair);

} // namespace calc
