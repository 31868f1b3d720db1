// ovrin-cli: the Calculate command, the self-test run and an exhaustive audit, for scripts.

#include "arguments.h"
#include "audit.h"

#include "calendar.h"
#include "date_texts.h"
#include "presenter.h"
#include "random.h"
#include "selftest.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

enum class Format { Text, Json, Iso };

constexpr std::int64_t Int32Min = INT32_MIN;
constexpr std::int64_t Int32Max = INT32_MAX;

// Misses an audit prints as report lines.
constexpr std::size_t AuditExamples = 10;

// One write per line, so a reader never sees half of one.
void WriteLine(std::FILE *stream, std::string line)
{
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
}

void WriteJson(const nlohmann::json &object)
{
    WriteLine(stdout, object.dump());
}

CLI::Validator IsoDate()
{
    return CLI::Validator(
        [](std::string &text) {
            return cli::ParseIsoDate(text) ? std::string()
                                           : cli::DateExpected + (", got '" + text + "'");
        },
        "YYYY-MM-DD", "IsoDate");
}

CLI::Validator WholeNumber(std::int64_t lo, std::int64_t hi)
{
    return CLI::Validator(
        [lo, hi](std::string &text) {
            return cli::ParseWholeNumber(text, lo, hi)
                ? std::string()
                : cli::NumberExpected(lo, hi) + ", got '" + text + "'";
        },
        "INT", "WholeNumber");
}

calc::TDateTime Day(const std::string &text)
{
    return static_cast<calc::TDateTime>(*cli::ParseIsoDate(text));
}

std::string IsoText(calc::TDateTime t)
{
    return calc::IsoDateText(calc::WholeDays(t));
}

// P1Y9M3W3D; P0D when every count is 0.
std::string IsoDuration(
    std::int32_t years, std::int32_t months, std::int32_t weeks, std::int32_t days)
{
    std::string text = "P";
    auto const part = [&text](std::int32_t n, char unit) {
        if (n != 0)
            text += std::to_string(n) + unit;
    };
    part(years, 'Y');
    part(months, 'M');
    part(weeks, 'W');
    part(days, 'D');
    return text == "P" ? "P0D" : text;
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
    auto const count = texts.DayCount;
    auto const years = texts.Years, months = texts.Months, weeks = texts.Weeks, days = texts.Days;

    switch (format) {
    case Format::Json:
        WriteJson({{"from", fromText}, {"to", toText}, {"same_date", count == 0}, {"years", years},
            {"months", months}, {"weeks", weeks}, {"days", days}, {"day_count", count}});
        break;
    case Format::Iso:
        WriteLine(stdout, IsoDuration(years, months, weeks, days));
        WriteLine(stdout, IsoDuration(0, 0, 0, count < 0 ? -count : count));
        break;
    case Format::Text:
        WriteLine(stdout, texts.Phrase);
        WriteLine(stdout, texts.DayText);
        break;
    }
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
        WriteLine(stderr, error.what());
        return 1;
    }
    switch (format) {
    case Format::Json:
        WriteJson({{"date", dateText}, {"years", years}, {"months", months}, {"days", days},
            {"subtract", subtract}, {"result", IsoText(shifted.Result)}, {"text", shifted.Text}});
        break;
    case Format::Iso:
        WriteLine(stdout, IsoText(shifted.Result));
        break;
    case Format::Text:
        WriteLine(stdout, shifted.Text);
        break;
    }
    return 0;
}

// The test button's run with the pause option off: no pause, so the threshold never changes.
int RunSelfTest(std::uint32_t seed, bool clock, std::int32_t limit, Format format)
{
    if (clock) {
        calc::ReseedFromClock();
        WriteLine(stderr, "seed: " + std::to_string(calc::RandomState()));
    } else {
        calc::SetRandomState(seed);
    }
    auto const startState = calc::RandomState();

    calc::SelfTestTally tally;
    tally.Begin(limit);
    std::vector<std::string> lines;
    for (int i = 0; i < calc::SelfTestPairs; ++i) {
        auto const pair = calc::DrawPair();
        if (!tally.Count(pair, lines))
            continue;
        if (format == Format::Json) {
            auto object = PairJson(pair);
            object["test"] = tally.TestCount();
            object["recalc_dmy"] = IsoText(pair.RecalcDMY);
            WriteJson(object);
        } else {
            WriteLine(stdout, lines.back());
        }
    }
    if (format == Format::Json) {
        WriteJson({{"tests", tally.TestCount()}, {"reported", tally.ReportCount()},
            {"limit", limit}, {"seed", startState}});
    } else {
        lines.clear();
        tally.End(limit, lines);
        for (auto const &line : lines)
            WriteLine(stdout, line);
    }
    return 0;
}

void DrawProgress(std::uint64_t done, std::uint64_t all)
{
    constexpr int width = 40;
    auto const filled = static_cast<int>(done * width / all);
    std::string bar = "\r[" + std::string(filled, '#') + std::string(width - filled, ' ') + "] "
        + std::to_string(done * 100 / all) + "%";
    std::fputs(bar.c_str(), stderr);
    if (done == all)
        std::fputs("\n", stderr);
}

int RunAudit(const std::string &fromText, const std::string &toText, std::int32_t limit,
    unsigned threads, Format format)
{
    auto const first = *cli::ParseIsoDate(fromText);
    auto const last = *cli::ParseIsoDate(toText);
    if (last < first) {
        WriteLine(stderr,
            "ovrin-cli: --to: expected a date not before --from " + fromText + ", got '" + toText
                + "'");
        return 2;
    }
    std::function<void(std::uint64_t, std::uint64_t)> progress;
    if (isatty(STDERR_FILENO))
        progress = DrawProgress;
    cli::AuditResult result;
    try {
        result = cli::Audit(first, last, limit, threads, AuditExamples, progress);
    } catch (const calc::DateEncodeError &error) {
        WriteLine(stderr, (progress ? "\n" : "") + std::string(error.what()));
        return 1;
    }

    // The audit's report lines number the pair in the range, which may pass 32 bits.
    auto const reportLine = [](const cli::AuditMiss &miss) {
        return calc::ReportLine(static_cast<std::int64_t>(miss.Ordinal), miss.Pair);
    };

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
        WriteJson({{"from", fromText}, {"to", toText}, {"limit", limit}, {"threads", threads},
            {"pairs", result.Pairs}, {"misses", result.Misses}, {"histogram", histogram},
            {"first_misses", misses}});
        return 0;
    }
    WriteLine(stdout, "Pairs checked: " + std::to_string(result.Pairs));
    WriteLine(stdout,
        "Pairs missing by " + std::to_string(limit)
            + " or more days: " + std::to_string(result.Misses));
    WriteLine(stdout, "Signed errors:");
    for (auto const &[error, count] : result.Histogram)
        WriteLine(stdout, "  " + std::to_string(error) + ": " + std::to_string(count));
    if (!result.FirstMisses.empty()) {
        WriteLine(stdout, "First misses:");
        for (auto const &miss : result.FirstMisses)
            WriteLine(stdout, reportLine(miss));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    CLI::App app{"Differences between dates and shifted dates, as the window program computes "
                 "them.",
        "ovrin-cli"};
    app.set_version_flag("--version", std::string("ovrin-cli ") + OVRIN_VERSION);
    app.require_subcommand(1);
    app.fallthrough();

    std::string formatName = "text";
    app.add_option("--format", formatName,
           "text: the window's texts; json: one object per result; iso: ISO 8601 durations and "
           "dates")
        ->check(CLI::IsMember({"text", "json", "iso"}))
        ->capture_default_str();

    auto const int32 = WholeNumber(Int32Min, Int32Max);

    std::string fromText, toText;
    auto *diff = app.add_subcommand("diff", "The difference between two dates, then the day count");
    diff->add_option("FROM", fromText, "From date")->required()->check(IsoDate());
    diff->add_option("TO", toText, "To date")->required()->check(IsoDate());

    std::string dateText;
    std::int32_t years = 0, months = 0, days = 0;
    bool subtract = false;
    auto *shift = app.add_subcommand("shift", "A date moved by years, then months, then days");
    shift->add_option("DATE", dateText, "The date to move")->required()->check(IsoDate());
    shift->add_option("--years", years, "Years to move")->check(int32);
    shift->add_option("--months", months, "Months to move")->check(int32);
    shift->add_option("--days", days, "Days to move")->check(int32);
    shift->add_flag("--subtract", subtract, "Move back instead of forward");

    std::uint32_t seed = 0;
    bool clock = false;
    std::int32_t limit = 0;
    std::string todayText;
    auto *selftest = app.add_subcommand(
        "selftest", "The 1000 random date pairs of the test button, without pausing");
    auto *seedOption
        = selftest->add_option("--seed", seed, "Starting state of the random generator")
              ->check(WholeNumber(0, UINT32_MAX))
              ->capture_default_str();
    selftest->add_flag("--clock", clock, "Seed from the clock; the state goes to standard error")
        ->excludes(seedOption);
    selftest->add_option("--limit", limit, "Report pairs that miss by this many days or more")
        ->check(int32)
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
                        + earliestToday + " to " + latestToday + ", got '" + text + "'";
            },
            "", "TodayRange"));

    std::int32_t auditLimit = 1;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    auto *audit = app.add_subcommand("audit",
        "Every ordered pair of days in a range, checked as the self-test checks its pairs");
    audit->add_option("--from", fromText, "First day")->required()->check(IsoDate());
    audit->add_option("--to", toText, "Last day")->required()->check(IsoDate());
    audit->add_option("--limit", auditLimit, "Count pairs that miss by this many days or more")
        ->check(int32)
        ->capture_default_str();
    audit->add_option("--threads", threads, "Threads to use (default: one per core)")
        ->check(WholeNumber(1, 1024));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp &e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion &e) {
        return app.exit(e);
    } catch (const CLI::ParseError &e) {
        WriteLine(stderr, std::string("ovrin-cli: ") + e.what());
        WriteLine(stderr, "Run with --help for more information.");
        return 2;
    }

    calc::UseProcessLocale();
    auto const format = formatName == "json" ? Format::Json
        : formatName == "iso"                ? Format::Iso
                                             : Format::Text;
    int status = 0;
    if (*diff) {
        status = RunDiff(fromText, toText, format);
    } else if (*shift) {
        status = RunShift(dateText, years, months, days, subtract, format);
    } else if (*selftest) {
        if (!todayText.empty())
            calc::SetFixedToday(Day(todayText));
        status = RunSelfTest(seed, clock, limit, format);
    } else {
        status = RunAudit(fromText, toText, auditLimit, threads, format);
    }

    // A full disk or a closed pipe must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        WriteLine(stderr, "ovrin-cli: could not write the output");
        return 1;
    }
    return status;
}
