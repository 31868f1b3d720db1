#pragma once

// The stream mode: one output line for each input line, in input order, however many lines come.

#include "output.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace cli {

// Ordered so that the worst status of a stream is the largest.
enum class LineStatus { Ok = 0, OutsideCalendar = 1, Malformed = 2 };

class LineFormatter
{
public:
    virtual ~LineFormatter() = default;
    // Appends the output line for input line `number` (from 1; `line` without its line end) to
    // `out`, and for a bad line a message line to `messages`. Must not throw.
    virtual LineStatus Format(
        std::string_view line, std::uint64_t number, std::string &out, std::string &messages)
        = 0;
};

struct StreamResult
{
    LineStatus Worst = LineStatus::Ok;
    int ReadError = 0; // errno when reading failed, else 0
    bool WriteFailed = false; // output stopped there; the error is in the writer
};

// Reads `in` to its end; blocks of lines are formatted on up to `threads` threads, each with a
// formatter of its own from `make`. Answers as soon as a line is complete and nothing more is
// waiting, so that a script can talk to the stream line by line.
StreamResult RunStream(int in, LineWriter &out, LineWriter &messages,
    const std::function<std::unique_ptr<LineFormatter>()> &make, unsigned threads);

} // namespace cli
