#pragma once

// The per-line work of `diff -` and `shift -`: one input line in, one output line out.

#include "results.h"
#include "stream.h"

#include <cstdint>
#include <memory>

namespace cli {

// Lines "FROM TO", two ISO dates and one blank between them.
std::unique_ptr<LineFormatter> DiffLines(Format format);

// Lines of one ISO date, each moved by the same counts; the long date texts (text, json) from
// `texts`, which must outlive the formatter.
std::unique_ptr<LineFormatter> ShiftLines(Format format, std::int32_t years, std::int32_t months,
    std::int32_t days, bool subtract, const calc::LongDateWriter &texts);

} // namespace cli
