#include "calendar.h"
#include "selftest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome
{
    int Status = -1;
    std::string Out, Err;
};

// Runs ovrin-cli with exactly the given environment, so the host's locale cannot leak in.
Outcome RunCli(const std::vector<std::string> &args, std::vector<std::string> env = {"LC_ALL=C"})
{
    std::vector<std::string> argv{OVRIN_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char *> argvp, envp;
    for (auto &arg : argv)
        argvp.push_back(arg.data());
    argvp.push_back(nullptr);
    for (auto &variable : env)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid = 0;
    auto const spawned = posix_spawn(&pid, OVRIN_CLI, &actions, nullptr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);

    Outcome outcome;
    // Both pipes at once: a child blocked on a full stderr must not stall the stdout reader.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string *sinks[2] = {&outcome.Out, &outcome.Err};
    int open = 2;
    while (spawned == 0 && open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[65536];
            auto const n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    close(out[0]);
    close(err[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        outcome.Status = WEXITSTATUS(status);
    return outcome;
}

std::string ReadFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct TextCase
{
    const char *Name;
    std::vector<std::string> Args;
    std::string Out;
    friend void PrintTo(const TextCase &c, std::ostream *os) { *os << c.Name; }
};

class CliCalculate : public testing::TestWithParam<TextCase>
{ };

TEST_P(CliCalculate, PrintsTheResultBoxTexts)
{
    auto const result = RunCli(GetParam().Args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, GetParam().Out);
    EXPECT_EQ(result.Err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliCalculate,
    testing::Values(TextCase{"ClampedAnchor", {"diff", "2010-01-31", "2010-03-05"},
                        "1 month, 5 days\n33 days\n"},
        TextCase{"ToDateEarlierShowsNoSign", {"diff", "2010-03-05", "2010-01-31"},
            "1 month, 5 days\n33 days\n"},
        TextCase{"OneWeek", {"diff", "2010-05-10", "2010-05-17"}, "1 week\n7 days\n"},
        TextCase{"OneDay", {"diff", "2010-05-10", "2010-05-11"}, "1 day\n1 day\n"},
        TextCase{"SameDate", {"diff", "2010-05-10", "2010-05-10"}, "Same date\nSame date\n"},
        TextCase{"IsoDuration", {"diff", "--format", "iso", "2010-05-20", "2012-03-15"},
            "P1Y9M24D\nP665D\n"},
        TextCase{
            "IsoSameDate", {"--format", "iso", "diff", "2010-05-10", "2010-05-10"}, "P0D\nP0D\n"},
        TextCase{"SubtractGivesClampedDaysBack",
            {"shift", "2010-03-31", "--months", "1", "--subtract"}, "March 3, 2010\n"},
        TextCase{"NegativeAddTakesNoCorrection", {"shift", "2010-03-31", "--months", "-1"},
            "February 28, 2010\n"},
        TextCase{"ZeroCountsGiveTheDate", {"shift", "2010-03-31"}, "March 31, 2010\n"},
        TextCase{"LeapDayClamped", {"shift", "2012-02-29", "--years=1"}, "February 28, 2013\n"},
        TextCase{"AllThreeSteps",
            {"shift", "2010-01-15", "--months", "1", "--days", "23", "--format", "iso"},
            "2010-03-10\n"},
        TextCase{
            "LastDayOfTheCalendar", {"shift", "9999-12-30", "--days", "1"}, "December 31, 9999\n"}),
    [](const auto &info) { return info.param.Name; });

TEST(CliJson, GivesNumbersAsNumbers)
{
    auto const diff = RunCli({"diff", "2010-03-05", "2010-01-31", "--format", "json"});
    ASSERT_EQ(diff.Status, 0) << diff.Err;
    EXPECT_EQ(nlohmann::json::parse(diff.Out),
        (nlohmann::json{{"from", "2010-03-05"}, {"to", "2010-01-31"}, {"same_date", false},
            {"years", 0}, {"months", 1}, {"weeks", 0}, {"days", 5}, {"day_count", -33}}));

    auto const shift
        = RunCli({"shift", "2010-03-31", "--months", "1", "--subtract", "--format", "json"});
    ASSERT_EQ(shift.Status, 0) << shift.Err;
    EXPECT_EQ(nlohmann::json::parse(shift.Out),
        (nlohmann::json{{"date", "2010-03-31"}, {"years", 0}, {"months", 1}, {"days", 0},
            {"subtract", true}, {"result", "2010-03-03"}, {"text", "March 3, 2010"}}));
}

struct LocaleCase
{
    const char *Name;
    std::vector<std::string> Env;
    std::string Out;
    friend void PrintTo(const LocaleCase &c, std::ostream *os) { *os << c.Name; }
};

class CliLocale : public testing::TestWithParam<LocaleCase>
{ };

TEST_P(CliLocale, DatesFollowTheTimeLocale)
{
    auto const result
        = RunCli({"shift", "2010-03-31", "--months", "1", "--subtract"}, GetParam().Env);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliLocale,
    testing::Values(LocaleCase{"NoneSet", {}, "March 3, 2010\n"},
        LocaleCase{"Posix", {"LC_ALL=POSIX"}, "March 3, 2010\n"},
        LocaleCase{"German", {"LC_ALL=de_DE.UTF-8"}, "Mittwoch, 3. März 2010\n"},
        LocaleCase{"AllOverridesTime", {"LC_ALL=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"},
            "Mittwoch, 3. März 2010\n"},
        LocaleCase{
            "TimeOverridesLang", {"LC_TIME=en_GB.UTF-8", "LANG=C"}, "Wednesday, 3 March 2010\n"}),
    [](const auto &info) { return info.param.Name; });

struct BadCase
{
    const char *Name;
    std::vector<std::string> Args;
    int Status;
    std::string Err; // a part of standard error
    friend void PrintTo(const BadCase &c, std::ostream *os) { *os << c.Name; }
};

class CliBadInput : public testing::TestWithParam<BadCase>
{ };

TEST_P(CliBadInput, FailsWithAMessageAndNoOutput)
{
    auto const result = RunCli(GetParam().Args);
    EXPECT_EQ(result.Status, GetParam().Status);
    EXPECT_NE(result.Err.find(GetParam().Err), std::string::npos) << result.Err;
    EXPECT_EQ(result.Out, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliBadInput,
    testing::Values(BadCase{"NoSuchDay", {"diff", "2010-02-30", "2010-03-01"}, 2,
                        "FROM: expected a date as YYYY-MM-DD"},
        BadCase{"NoSuchMonth", {"diff", "2010-01-01", "2010-13-01"}, 2, "TO: expected a date"},
        BadCase{"NotIso", {"shift", "2010-3-1"}, 2, "DATE: expected a date"},
        BadCase{"YearZero", {"shift", "0000-01-01"}, 2, "DATE: expected a date"},
        BadCase{"CommonYearLeapDay", {"audit", "--from", "2011-02-29", "--to", "2012-01-01"}, 2,
            "--from: expected a date"},
        BadCase{"CountBeyond32Bits", {"shift", "2010-01-01", "--days", "2147483648"}, 2,
            "--days: expected a whole number in -2147483648..2147483647, got '2147483648'"},
        BadCase{"CountNotWhole", {"shift", "2010-01-01", "--years", "1.5"}, 2,
            "--years: expected a whole number"},
        BadCase{"CountInHex", {"shift", "2010-01-01", "--months", "0x10"}, 2,
            "--months: expected a whole number"},
        BadCase{"LimitNotANumber", {"selftest", "--limit", "one"}, 2, "--limit: expected"},
        BadCase{"NegativeSeed", {"selftest", "--seed", "-1"}, 2,
            "--seed: expected a whole number in 0..4294967295"},
        BadCase{
            "SeedAndClock", {"selftest", "--seed", "1", "--clock"}, 2, "--seed excludes --clock"},
        BadCase{"TodayTooEarlyForThePairs", {"selftest", "--today", "0050-04-13"}, 2,
            "--today: expected a date from 0050-04-14 to 9950-09-20"},
        BadCase{"NoThreads",
            {"audit", "--from", "2010-01-01", "--to", "2010-01-02", "--threads", "0"}, 2,
            "--threads: expected"},
        BadCase{"RangeEndsBeforeItStarts", {"audit", "--from", "2010-02-01", "--to", "2010-01-31"},
            2, "--to: expected a date not before --from 2010-02-01"},
        BadCase{"UnknownOption", {"diff", "--bogus", "2010-01-01", "2010-01-02"}, 2, "--bogus"},
        BadCase{"UnknownFormat", {"--format", "xml", "diff", "2010-01-01", "2010-01-02"}, 2,
            "--format"},
        BadCase{"MissingArgument", {"diff", "2010-01-01"}, 2, "TO is required"},
        BadCase{"NoSubcommand", {}, 2, "subcommand"},
        BadCase{"ShiftPastTheCalendar", {"shift", "2010-03-31", "--years", "20000"}, 1,
            "Invalid argument to date encode"},
        BadCase{"SubtractBeforeYearOne", {"shift", "0001-01-01", "--days", "1", "--subtract"}, 1,
            "Invalid argument to date encode"},
        BadCase{"LargestCount", {"shift", "2010-01-01", "--days=-2147483648"}, 1,
            "Invalid argument to date encode"}),
    [](const auto &info) { return info.param.Name; });

TEST(CliHelp, EveryCommandHasHelpAndTheProgramAVersion)
{
    for (auto const *command : {"diff", "shift", "selftest", "audit"}) {
        auto const result = RunCli({command, "--help"});
        EXPECT_EQ(result.Status, 0) << command;
        EXPECT_NE(result.Out.find(std::string("Usage: ovrin-cli ") + command), std::string::npos)
            << result.Out;
    }
    auto const version = RunCli({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out.rfind("ovrin-cli ", 0), 0u) << version.Out;
}

TEST(CliSelfTest, GivesTheWindowRunsLines)
{
    auto const result
        = RunCli({"selftest", "--today", "2020-06-15", "--seed", "0", "--limit", "0"});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, ReadFile(OVRIN_FIXTURES "/selftest-2020-06-15-seed0-limit0.txt"));
    // The state 0 is also where a run without --seed starts.
    EXPECT_EQ(RunCli({"selftest", "--today", "2020-06-15"}).Out, result.Out);
}

TEST(CliSelfTest, ClockSeedCanBeRepeated)
{
    auto const clocked = RunCli({"selftest", "--clock", "--today", "2020-06-15"});
    ASSERT_EQ(clocked.Status, 0);
    ASSERT_EQ(clocked.Err.rfind("seed: ", 0), 0u) << clocked.Err;
    auto const seed = clocked.Err.substr(6, clocked.Err.find('\n') - 6);
    EXPECT_EQ(RunCli({"selftest", "--seed", seed, "--today", "2020-06-15"}).Out, clocked.Out);
}

TEST(CliSelfTest, ThresholdOneReportsOnlyLeapDayMisses)
{
    auto const result
        = RunCli({"selftest", "--today", "2020-06-15", "--limit", "1", "--format", "json"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    std::istringstream lines(result.Out);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::json::parse(line));
    ASSERT_FALSE(objects.empty());
    auto const summary = objects.back();
    EXPECT_EQ(summary["tests"], 1000);
    EXPECT_EQ(summary["limit"], 1);
    EXPECT_EQ(summary["reported"], objects.size() - 1);
    for (std::size_t i = 0; i + 1 < objects.size(); ++i) {
        EXPECT_EQ(objects[i]["date1"].get<std::string>().substr(4), "-02-29") << objects[i];
        EXPECT_EQ(objects[i]["error"], -1) << objects[i];
    }
}

// The reference is CheckPair itself, the self-test's own per-pair work.
TEST(CliAudit, AgreesWithCheckingEveryPairOfFourYears)
{
    auto const first = calc::DaysFromCivil(2012, 1, 1);
    auto const last = calc::DaysFromCivil(2015, 12, 31);
    std::map<std::int64_t, std::uint64_t> histogram;
    std::vector<std::uint64_t> missOrdinals;
    std::uint64_t ordinal = 0, misses = 0;
    for (auto d1 = first; d1 <= last; ++d1) {
        for (auto d2 = first; d2 <= last; ++d2) {
            ++ordinal;
            auto const pair = calc::CheckPair(static_cast<double>(d1), static_cast<double>(d2));
            ++histogram[pair.Error];
            if (!calc::IsReported(pair, 1))
                continue;
            ++misses;
            // Only a leap day whose year step lands in a common year, and then one day early.
            auto const from = calc::CivilFromDays(d1);
            EXPECT_TRUE(d1 < d2 && from.Month == 2 && from.Day == 29
                && !calc::IsLeap(from.Year + pair.Years) && pair.Error == -1)
                << ordinal;
            if (missOrdinals.size() < 10)
                missOrdinals.push_back(ordinal);
        }
    }

    auto const result = RunCli({"audit", "--from", "2012-01-01", "--to", "2015-12-31", "--limit",
        "1", "--format", "json", "--threads", "4"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    auto const audit = nlohmann::json::parse(result.Out);
    EXPECT_EQ(audit["pairs"], ordinal);
    EXPECT_EQ(audit["misses"], misses);
    std::map<std::int64_t, std::uint64_t> printed;
    for (auto const &bin : audit["histogram"])
        printed[bin["error"]] = bin["pairs"];
    EXPECT_EQ(printed, histogram);
    std::vector<std::uint64_t> printedOrdinals;
    auto const width = last - first + 1;
    for (auto const &miss : audit["first_misses"]) {
        printedOrdinals.push_back(miss["pair"]);
        auto const n = miss["pair"].get<std::int64_t>() - 1;
        auto const pair = calc::CheckPair(
            static_cast<double>(first + n / width), static_cast<double>(first + n % width));
        EXPECT_EQ(miss["line"], calc::ReportLine(n + 1, pair));
    }
    EXPECT_EQ(printedOrdinals, missOrdinals);

    // The split over threads must not show in the result.
    auto single
        = nlohmann::json::parse(RunCli({"audit", "--from", "2012-01-01", "--to", "2015-12-31",
                                           "--limit", "1", "--format", "json", "--threads", "1"})
                                    .Out);
    EXPECT_EQ(single["threads"], 1);
    EXPECT_EQ(audit["threads"], 4);
    single.erase("threads");
    auto parallel = audit;
    parallel.erase("threads");
    EXPECT_EQ(single, parallel);
}

TEST(CliAudit, TextReportEndsWithTheFirstMisses)
{
    auto const result = RunCli({"audit", "--from", "2016-02-29", "--to", "2017-03-29"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    auto const days = calc::DaysFromCivil(2017, 3, 29) - calc::DaysFromCivil(2016, 2, 29) + 1;
    EXPECT_EQ(result.Out,
        "Pairs checked: " + std::to_string(days * days)
            + "\nPairs missing by 1 or more days: 1\nSigned errors:\n  -1: 1\n  0: "
            + std::to_string(days * days - 1) + "\nFirst misses:\n#" + std::to_string(days)
            + ": 2/29/16 to 3/29/17, Diff(1Y, 1M, 0W, 0D), Recalc YMD Date: 3/28/17  Recalc "
              "error: -1\n");
    EXPECT_EQ(result.Err, ""); // no progress bar: standard error is not a terminal
}

} // namespace
