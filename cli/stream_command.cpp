#include "stream_command.h"

#include "pool.h"
#include "usage.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>

namespace cli {

CLI::Option *AddStreamThreads(CLI::App &command, unsigned &threads)
{
    threads = std::min(UsableCpus(), MostStreamThreads);
    return AddThreads(command, threads,
        "Threads a stream uses (default: one per CPU it may use, up to "
            + std::to_string(MostStreamThreads) + ")");
}

int RunStreamCommand(
    LineWriter &out, const std::function<std::unique_ptr<LineFormatter>()> &make, unsigned threads)
{
    LineWriter messages(STDERR_FILENO);
    auto const result = RunStream(STDIN_FILENO, out, messages, make, threads);
    if (result.ReadError != 0) {
        WriteError(
            std::string("could not read standard input: ") + std::strerror(result.ReadError));
        return 2;
    }
    return static_cast<int>(result.Worst);
}

} // namespace cli
