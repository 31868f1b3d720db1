#pragma once

// The run of a stream command (`diff -`, `shift -`): standard input to standard output, messages
// on standard error, the worst line's status.

#include "output.h"
#include "stream.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>

namespace cli {

// Threads a stream uses unless told: one per CPU it may run on, up to this many; the reading and
// writing, which are not shared, limit it beyond.
inline constexpr unsigned MostStreamThreads = 16;

// --threads of a stream command, into `threads`, which starts at the default.
CLI::Option *AddStreamThreads(CLI::App &command, unsigned &threads);

int RunStreamCommand(
    LineWriter &out, const std::function<std::unique_ptr<LineFormatter>()> &make, unsigned threads);

} // namespace cli
