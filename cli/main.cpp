// ovrin-cli: the Calculate command, the self-test run and an exhaustive audit, for scripts.

#include "arguments.h"
#include "audit.h"
#include "lines.h"
#include "output.h"
#include "results.h"
#include "stream.h"

#include "calendar.h"
#include "date_texts.h"
#include "presenter.h"
#include "selftest.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using cli::Format;

constexpr std::int64_t Int32Min = INT32_MIN;
constexpr std::int64_t Int32Max = INT32_MAX;

// Misses an audit prints as report lines.
constexpr std::size_t AuditExamples = 10;

// A stream gains little from more cores than this: the reading and writing are not shared.
constexpr unsigned StreamThreads = 16;

// The exit status of a run that Ctrl+C ended, as a shell reports it.
constexpr int Interrupted = 130;

cli::LineWriter Out(STDOUT_FILENO);

std::atomic<bool> StopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void RequestStop(int)
{
    StopRequested = true;
}

void WriteJson(const nlohmann::json &object)
{
    Out.Line(object.dump());
}

// Checks a value, naming it in the error as a person would read it, and reduces a count to its
// plain decimal form, so that the parser's own conversion cannot read 010 as octal.
CLI::Validator IsoDate(bool orStandardInput = false)
{
    return CLI::Validator(
        [orStandardInput](std::string &text) {
            if (cli::ParseIsoDate(text) || (orStandardInput && text == "-"))
                return std::string();
            return cli::DateExpected + (", got " + cli::Quoted(text));
        },
        "", "IsoDate");
}

CLI::Validator Count(std::int64_t lo, std::int64_t hi)
{
    return CLI::Validator(
        [lo, hi](std::string &text) {
            auto const value = cli::ParseDecimal(text, lo, hi);
            if (!value)
                return cli::NumberExpected(lo, hi) + ", got " + cli::Quoted(text);
            text = std::to_string(*value);
            return std::string();
        },
        "", "Count");
}

calc::TDateTime Day(const std::string &text)
{
    return static_cast<calc::TDateTime>(*cli::ParseIsoDate(text));
}

std::string IsoText(calc::TDateTime t)
{
    return calc::IsoDateText(calc::WholeDays(t));
}

nlohmann::json PairJson(const calc::PairCheck &pair)
{
    return {{"date1", IsoText(pair.Date1)}, {"date2", IsoText(pair.Date2)}, {"years", pair.Years},
        {"months", pair.Months}, {"weeks", pair.Weeks}, {"days", pair.Days},
        {"subtract", pair.Subtract}, {"recalc_ymd", IsoText(pair.RecalcYMD)},
        {"error", pair.Error}};
}

// The Calculate command in difference mode.
int RunDiff(const std::string &fromText, const std::string &toText, Format format)
{
    auto const texts = calc::Difference(Day(fromText), Day(toText));
    std::string text;
    cli::AppendDifference(text, fromText, toText, texts, format, '\n');
    text.pop_back();
    Out.Line(text);
    return 0;
}

// The Calculate command in add/subtract mode.
int RunShift(const std::string &dateText, std::int32_t years, std::int32_t months,
    std::int32_t days, bool subtract, Format format)
{
    calc::ShiftedDate shifted;
    try {
        shifted = calc::Shifted(Day(dateText), years, months, days, subtract);
    } catch (const calc::DateEncodeError &error) {
        cli::WriteErrorLine(error.what());
        return 1;
    }
    std::string text;
    cli::AppendShift(text, dateText, years, months, days, subtract, shifted, format);
    text.pop_back();
    Out.Line(text);
    return 0;
}

int RunStream(const std::function<std::unique_ptr<cli::LineFormatter>()> &make, unsigned threads)
{
    cli::LineWriter messages(STDERR_FILENO);
    auto const result = cli::RunStream(STDIN_FILENO, Out, messages, make, threads);
    if (result.ReadError != 0) {
        cli::WriteError(
            std::string("could not read standard input: ") + std::strerror(result.ReadError));
        return 2;
    }
    return static_cast<int>(result.Worst);
}

// The test button's run with the pause option off: no pause, so the threshold never changes.
int RunSelfTest(std::uint32_t seed, bool clock, std::int32_t limit, Format format)
{
    auto const startState = calc::StartRandom(clock ? std::nullopt : std::optional(seed));
    if (clock)
        cli::WriteErrorLine("seed: " + std::to_string(startState));

    calc::SelfTestTally tally;
    std::vector<std::string> lines;
    auto const write = [&](const calc::PairCheck &pair, std::vector<std::string> &reported) {
        if (format == Format::Json) {
            auto object = PairJson(pair);
            object["test"] = tally.TestCount();
            object["recalc_dmy"] = IsoText(pair.RecalcDMY);
            WriteJson(object);
        } else {
            Out.Line(reported.back());
        }
        reported.clear();
        return true;
    };
    calc::RunSelfTest({[limit] { return limit; }, write}, tally, lines);
    if (format == Format::Json) {
        WriteJson({{"tests", tally.TestCount()}, {"reported", tally.ReportCount()},
            {"limit", limit}, {"seed", startState}});
    } else {
        tally.End(limit, lines);
        for (auto const &line : lines)
            Out.Line(line);
    }
    return 0;
}

// "3 s", "4 min 05 s", "14 h 02 min".
std::string Duration(double seconds)
{
    auto const s = static_cast<std::uint64_t>(std::max(0.0, seconds) + 0.5);
    char text[48];
    if (s < 60)
        std::snprintf(text, sizeof text, "%llu s", static_cast<unsigned long long>(s));
    else if (s < 3600)
        std::snprintf(text, sizeof text, "%llu min %02llu s",
            static_cast<unsigned long long>(s / 60), static_cast<unsigned long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%llu h %02llu min",
            static_cast<unsigned long long>(s / 3600),
            static_cast<unsigned long long>(s / 60 % 60));
    return text;
}

// A bar with the share done and the clock, so that even a run of hours visibly moves.
class ProgressBar
{
public:
    void operator()(std::uint64_t done, std::uint64_t all)
    {
        constexpr int width = 40;
        std::chrono::duration<double> const elapsed = std::chrono::steady_clock::now() - start;
        auto const share = static_cast<double>(done) / static_cast<double>(all);
        auto const filled = static_cast<int>(share * width);
        std::string bar
            = "\r[" + std::string(filled, '#') + std::string(width - filled, ' ') + "] ";
        // A thousandth of a percent is under a second of a run of a day.
        char percent[16];
        std::snprintf(percent, sizeof percent, "%7.3f%%", 100 * share);
        bar += percent;
        bar += "  elapsed " + Duration(elapsed.count());
        bar += done > 0 ? ", left " + Duration(elapsed.count() * (1 - share) / share)
                        : std::string(", left ...");
        bar += "\x1b[K"; // clears what a longer line left
        if (done == all)
            bar += '\n';
        std::fputs(bar.c_str(), stderr);
    }
    // The bar's line is ended, so that a message after it starts on its own.
    void Close() { std::fputs("\n", stderr); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

int RunAudit(const std::string &fromText, const std::string &toText, std::int32_t limit,
    unsigned threads, Format format)
{
    auto const first = *cli::ParseIsoDate(fromText);
    auto const last = *cli::ParseIsoDate(toText);
    if (last < first) {
        cli::WriteError(
            "--to: expected a date not before --from " + fromText + ", got '" + toText + "'");
        return 2;
    }
    struct sigaction stop = {};
    stop.sa_handler = RequestStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, nullptr);

    auto const width = static_cast<std::uint64_t>(last - first + 1);
    std::function<void(std::uint64_t, std::uint64_t)> progress;
    std::shared_ptr<ProgressBar> bar;
    if (isatty(STDERR_FILENO)) {
        auto const seconds = static_cast<double>(width) * static_cast<double>(width)
            * cli::SecondsPerPair(first, last, limit) / threads;
        cli::WriteErrorLine("Checking " + std::to_string(width * width) + " pairs on "
            + std::to_string(threads) + " threads, about " + Duration(seconds)
            + "; Ctrl+C stops and prints the counts so far.");
        bar = std::make_shared<ProgressBar>();
        progress = [bar](std::uint64_t done, std::uint64_t all) { (*bar)(done, all); };
    }

    cli::AuditResult result;
    try {
        result = cli::Audit(first, last, limit, threads, AuditExamples, progress, &StopRequested);
    } catch (const calc::DateEncodeError &error) {
        if (bar)
            bar->Close();
        cli::WriteErrorLine(error.what());
        return 1;
    } catch (const cli::ThreadStartError &error) {
        if (bar)
            bar->Close();
        cli::WriteError(error.what());
        return 1;
    }
    if (result.Interrupted) {
        if (bar)
            bar->Close();
        cli::WriteError("interrupted: the counts are of the " + std::to_string(result.Pairs)
            + " pairs checked so far");
    }

    // The audit's report lines number the pair in the range, which may pass 32 bits.
    auto const reportLine = [](const cli::AuditMiss &miss) {
        return calc::ReportLine(static_cast<std::int64_t>(miss.Ordinal), miss.Pair);
    };

    auto const status = result.Interrupted ? Interrupted : 0;
    if (format == Format::Json) {
        auto histogram = nlohmann::json::array();
        for (auto const &[error, count] : result.Histogram)
            histogram.push_back({{"error", error}, {"pairs", count}});
        auto misses = nlohmann::json::array();
        for (auto const &miss : result.FirstMisses) {
            auto object = PairJson(miss.Pair);
            object["pair"] = miss.Ordinal;
            object["line"] = reportLine(miss);
            misses.push_back(object);
        }
        nlohmann::json report{{"from", fromText}, {"to", toText}, {"limit", limit},
            {"threads", threads}, {"pairs", result.Pairs}, {"misses", result.Misses},
            {"histogram", histogram}, {"first_misses", misses}};
        if (result.Interrupted)
            report["interrupted"] = true;
        WriteJson(report);
        return status;
    }
    if (result.Interrupted)
        Out.Line("Interrupted; counts so far");
    Out.Line("Pairs checked: " + std::to_string(result.Pairs));
    Out.Line("Pairs missing by " + std::to_string(limit)
        + " or more days: " + std::to_string(result.Misses));
    Out.Line("Signed errors:");
    for (auto const &[error, count] : result.Histogram)
        Out.Line("  " + std::to_string(error) + ": " + std::to_string(count));
    if (!result.FirstMisses.empty()) {
        Out.Line("First misses:");
        for (auto const &miss : result.FirstMisses)
            Out.Line(reportLine(miss));
    }
    return status;
}

// Standard output is gone or full: that must not pass for success.
int OutputFailed()
{
    cli::WriteError(std::string("could not write the output: ") + std::strerror(Out.Error()));
    return 1;
}

int UsageError(const std::string &message)
{
    cli::WriteError(message);
    cli::WriteErrorLine("Run with --help for more information.");
    return 2;
}

// The first word that is neither an option nor the value of --format: what was meant as the
// command.
std::string GivenCommand(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view const arg = argv[i];
        if (arg == "--format") {
            ++i;
            continue;
        }
        if (!arg.empty() && arg.front() != '-')
            return std::string(arg);
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    CLI::App app{"Differences between dates and shifted dates, as the window program computes "
                 "them. FROM or DATE '-' reads one line per result from standard input.",
        "ovrin-cli"};
    app.set_version_flag("--version", std::string("ovrin-cli ") + OVRIN_VERSION);
    app.require_subcommand(1);
    app.fallthrough();

    std::string formatName = "text";
    std::string const formatHelp = "text: the window's texts; json: one object per result; iso: "
                                   "ISO 8601 durations and dates";
    app.add_option("--format", formatName, formatHelp)
        ->check(CLI::IsMember({"text", "json", "iso"}))
        ->type_name("FORMAT")
        ->capture_default_str();
    // Each command lists the option too, as text and json (and iso where it has a meaning).
    auto const addFormat = [&formatName](CLI::App *command, bool iso) {
        command
            ->add_option("--format", formatName,
                iso ? "text: the window's texts; json: one object per result; iso: ISO 8601 "
                      "durations and dates"
                    : "text: the window's texts; json: one object per result")
            ->check(iso ? CLI::IsMember({"text", "json", "iso"}) : CLI::IsMember({"text", "json"}))
            ->type_name("FORMAT")
            ->capture_default_str();
    };

    auto const int32 = Count(Int32Min, Int32Max);

    std::string fromText, toText;
    unsigned streamThreads = std::clamp(std::thread::hardware_concurrency(), 1u, StreamThreads);
    auto *diff = app.add_subcommand("diff",
        "The difference between two dates, then the day count; FROM '-' reads lines 'FROM TO' "
        "from standard input");
    diff->add_option("FROM", fromText, "From date, or - for a stream of pairs")
        ->required()
        ->check(IsoDate(true))
        ->type_name("DATE");
    diff->add_option("TO", toText, "To date")->check(IsoDate())->type_name("DATE");
    diff->add_option(
            "--threads", streamThreads, "Threads a stream uses (default: one per core, up to 16)")
        ->transform(Count(1, 1024))
        ->type_name("N");
    addFormat(diff, true);

    std::string dateText;
    std::int32_t years = 0, months = 0, days = 0;
    bool subtract = false;
    auto *shift = app.add_subcommand("shift",
        "A date moved by years, then months, then days; DATE '-' reads one date per line from "
        "standard input");
    shift->add_option("DATE", dateText, "The date to move, or - for a stream of dates")
        ->required()
        ->check(IsoDate(true))
        ->type_name("DATE");
    shift->add_option("--years", years, "Years to move")->transform(int32)->type_name("N");
    shift->add_option("--months", months, "Months to move")->transform(int32)->type_name("N");
    shift->add_option("--days", days, "Days to move")->transform(int32)->type_name("N");
    shift->add_flag("--subtract", subtract, "Move back instead of forward")
        ->disable_flag_override();
    addFormat(shift, true);

    std::uint32_t seed = 0;
    bool clock = false;
    std::int32_t limit = 0;
    std::string todayText;
    auto *selftest = app.add_subcommand(
        "selftest", "The 1000 random date pairs of the test button, without pausing");
    auto *seedOption
        = selftest->add_option("--seed", seed, "Starting state of the random generator")
              ->transform(Count(0, UINT32_MAX))
              ->type_name("N")
              ->capture_default_str();
    selftest->add_flag("--clock", clock, "Seed from the clock; the state goes to standard error")
        ->excludes(seedOption)
        ->disable_flag_override();
    selftest->add_option("--limit", limit, "Report pairs that miss by this many days or more")
        ->transform(int32)
        ->type_name("N")
        ->capture_default_str();
    // The pairs lie up to 18000 days either side of today; both ends must stay in the calendar.
    auto const earliestToday = calc::IsoDateText(calc::FirstDay + calc::SelfTestOffset);
    auto const latestToday
        = calc::IsoDateText(calc::LastDay - (calc::SelfTestSpan - 1 - calc::SelfTestOffset));
    selftest->add_option("--today", todayText, "Today's date (default: the clock's)")
        ->check(IsoDate())
        ->check(CLI::Validator(
            [&](std::string &text) {
                return text >= earliestToday && text <= latestToday ? std::string()
                                                                    : "expected a date from "
                        + earliestToday + " to " + latestToday + ", got " + cli::Quoted(text);
            },
            "", "TodayRange"))
        ->type_name("DATE");
    addFormat(selftest, false);

    std::int32_t auditLimit = 1;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    auto *audit = app.add_subcommand("audit",
        "Every ordered pair of days in a range, checked as the self-test checks its pairs");
    audit->add_option("--from", fromText, "First day")
        ->required()
        ->check(IsoDate())
        ->type_name("DATE");
    audit->add_option("--to", toText, "Last day")->required()->check(IsoDate())->type_name("DATE");
    audit->add_option("--limit", auditLimit, "Count pairs that miss by this many days or more")
        ->transform(int32)
        ->type_name("N")
        ->capture_default_str();
    audit->add_option("--threads", threads, "Threads to use (default: one per core)")
        ->transform(Count(1, 1024))
        ->type_name("N");
    addFormat(audit, false);

    std::vector<std::string> const arguments(argv + 1, argv + argc);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        std::ostringstream out, err;
        app.exit(e, out, err);
        Out.Line(out.str().substr(0, out.str().find_last_not_of('\n') + 1));
        return Out.Flush() ? 0 : OutputFailed();
    } catch (const CLI::CallForAllHelp &e) {
        std::ostringstream out, err;
        app.exit(e, out, err);
        Out.Line(out.str().substr(0, out.str().find_last_not_of('\n') + 1));
        return Out.Flush() ? 0 : OutputFailed();
    } catch (const CLI::CallForVersion &e) {
        std::ostringstream out, err;
        app.exit(e, out, err);
        Out.Line(out.str().substr(0, out.str().find_last_not_of('\n') + 1));
        return Out.Flush() ? 0 : OutputFailed();
    } catch (const CLI::ParseError &e) {
        if (!*diff && !*shift && !*selftest && !*audit) {
            auto const given = GivenCommand(argc, argv);
            if (!given.empty())
                return UsageError("unknown command " + cli::Quoted(given)
                    + "; the commands are diff, shift, selftest and audit");
        }
        // The parser's words for a flag given a value read as if the user had done wrong twice.
        std::string message = e.what();
        std::string const override = " was given a disallowed flag override";
        if (message.size() > override.size() && message.ends_with(override))
            message = "--" + message.substr(0, message.size() - override.size())
                + ": a flag, it takes no value";
        return UsageError(cli::CleanMessage(message, arguments));
    }

    if (*diff && fromText == "-" && !toText.empty())
        return UsageError("TO: not with FROM -, which reads the pairs from standard input");
    if (*diff && fromText != "-" && toText.empty())
        return UsageError("TO is required");
    auto const format = formatName == "json" ? Format::Json
        : formatName == "iso"                ? Format::Iso
                                             : Format::Text;
    if (format == Format::Iso && (*selftest || *audit))
        return UsageError(std::string("--format: ") + (*selftest ? "selftest" : "audit")
            + " prints text or json, not iso");

    calc::UseProcessLocale();
    int status = 0;
    if (*diff && fromText == "-") {
        status = RunStream([format] { return cli::DiffLines(format); }, streamThreads);
    } else if (*diff) {
        status = RunDiff(fromText, toText, format);
    } else if (*shift && dateText == "-") {
        // Texts that need QLocale for each date share the process's locale: one thread then.
        calc::LongDateWriter const texts;
        status = RunStream(
            [&] { return cli::ShiftLines(format, years, months, days, subtract, texts); },
            texts.Compiled() ? streamThreads : 1);
    } else if (*shift) {
        status = RunShift(dateText, years, months, days, subtract, format);
    } else if (*selftest) {
        if (!todayText.empty())
            calc::SetFixedToday(Day(todayText));
        status = RunSelfTest(seed, clock, limit, format);
    } else {
        status = RunAudit(fromText, toText, auditLimit, threads, format);
    }
    return Out.Flush() ? status : OutputFailed();
}
