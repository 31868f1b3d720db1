#pragma once

// What both programs show: the Calculate command's texts, the self-test run and its tally, report
// lines and pair labels. Plain strings: the windows put them into controls, the command line
// prints them.

#include "calendar.h"
#include "difference.h"
#include "long_date_writer.h"
#include "selftest.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

enum class Unit { Year, Month, Week, Day };

// The words around the numbers. The defaults are the designed English texts; the windows pass
// their translated words. Report and summary lines are a log format and stay English.
class Wording
{
public:
    // The most one count takes, separator included: the phrases are written in buffers of this.
    static constexpr std::size_t CountRoom = 128;

    Wording() = default;
    Wording(const Wording &) = delete;
    Wording &operator=(const Wording &) = delete;
    virtual ~Wording();
    // One non-zero count with its unit and the separator after it, written at `at` with
    // CountRoom characters free; returns its end. The built-in words are CountText's: "1 year, ",
    // "2 months, ", "-1 days, ".
    virtual char *Count(char *at, std::int32_t n, Unit unit) const;
    // What ends each count; the Calculate command cuts the last.
    virtual std::string_view Separator() const { return ", "; }
    virtual std::string_view SameDate() const { return "Same date"; }
    virtual std::string_view YmdRecalcOrder() const { return "YMD recalc order: "; }
    virtual std::string_view DmyRecalcOrder() const { return "DMY recalc order: "; }

    // The texts of the common counts, written once by Count on first use; a stream of differences
    // then copies them.
    class Texts;
    const Texts &Cached() const
    {
        auto const *kept = texts.load(std::memory_order_acquire);
        return kept ? *kept : Write();
    }

private:
    const Texts &Write() const;

    mutable std::atomic<const Texts *> texts = nullptr;
};

const Wording &English();

// The non-zero counts, each followed by the separator; empty when all are 0.
void AppendPhrase(std::string &out, std::int32_t years, std::int32_t months, std::int32_t weeks,
    std::int32_t days, const Wording &words = English());

// The Calculate command in difference mode, for the whole days of `from` and `to`.
struct DifferenceCounts
{
    std::int32_t Years = 0, Months = 0, Weeks = 0, Days = 0;
    std::int32_t DayCount = 0; // signed, to minus from; 0 for the same date
};
struct DifferenceTexts : DifferenceCounts
{
    std::string Phrase; // "1 year, 9 months, 3 weeks, 3 days", or "Same date"
    std::string DayText; // "665 days", or "Same date"
};

// Reuses the storage of `out`, so that a stream of calls allocates nothing once warmed up.
void Difference(
    TDateTime from, TDateTime to, DifferenceTexts &out, const Wording &words = English());
DifferenceTexts Difference(TDateTime from, TDateTime to, const Wording &words = English());

// The numbers alone, for two days whose dates are known already: `from` is day `fromDay`, `to`
// day `toDay`.
inline DifferenceCounts Difference(Ymd from, std::int64_t fromDay, Ymd to, std::int64_t toDay)
{
    DifferenceCounts counts;
    counts.DayCount = static_cast<std::int32_t>(toDay - fromDay);
    if (counts.DayCount != 0)
        CalcDiff(from, fromDay, to, toDay, counts.Years, counts.Months, counts.Weeks, counts.Days);
    return counts;
}
// The Phrase, `between` and the DayText of `counts`, appended to `out` without storing them
// first.
void AppendDifferenceTexts(std::string &out, const DifferenceCounts &counts, char between,
    const Wording &words = English());
// The same for each of `counts` in turn, each followed by `end`, written at `at`, which has
// DifferenceTextsRoom(words) characters free for each; returns the end. A stream writes its lines
// so in batches, without a string's bookkeeping or a call on each.
char *WriteDifferenceTexts(char *at, std::span<const DifferenceCounts> counts, char between,
    char end, const Wording &words = English());
std::size_t DifferenceTextsRoom(const Wording &words = English());

// The Calculate command in add/subtract mode: ShiftYMD and the long date text of its result.
// Throws DateEncodeError when a step leaves the calendar.
struct ShiftedDate
{
    TDateTime Result = 0;
    std::string Text;
};
ShiftedDate Shifted(
    TDateTime date, std::int32_t years, std::int32_t months, std::int32_t days, bool subtract);
// The same for a stream of dates: reuses the storage of `out` and writes the text with `texts`,
// which read the locale once; with none, only the result (for callers that print no text).
void Shifted(TDateTime date, std::int32_t years, std::int32_t months, std::int32_t days,
    bool subtract, ShiftedDate &out, const LongDateWriter *texts);

// The checking dialog's five labels for the pair under test; the difference keeps its trailing
// separator.
struct PairLabels
{
    std::string Date1, Date2, Diff, RecalcYMD, RecalcDMY;
};
PairLabels Labels(const PairCheck &pair, const Wording &words = English());

// The counts of a self-test run and the lines they give. The threshold may change between pairs
// (during a pause): the counts so far are then summed up and start again, the pair budget not.
class SelfTestTally
{
public:
    void Begin(std::int32_t limit);
    // Before each pair, with the threshold now set; appends the interim summary when it changed.
    void Threshold(std::int32_t now, std::vector<std::string> &lines);
    // Counts the pair; when it misses by the threshold or more, appends its report line and
    // returns true.
    bool Count(const PairCheck &pair, std::vector<std::string> &lines);
    // The closing lines: an empty line and the summary with the threshold now set.
    void End(std::int32_t now, std::vector<std::string> &lines) const;

    std::int32_t TestCount() const { return testCount; }
    std::int32_t ReportCount() const { return reportCount; }
    std::int32_t Limit() const { return limit; }

private:
    std::int32_t testCount = 0;
    std::int32_t reportCount = 0;
    std::int32_t limit = 0;
};

// A repeatable run starts from the seed given, any other from the clock; returns the state the
// run starts from, which repeats it.
std::uint32_t StartRandom(std::optional<std::uint32_t> seed);

// What a front end does during a self-test run: the windows pause on a reported pair, the command
// line writes it out.
struct SelfTestFront
{
    // The threshold set now, read before each pair: the windows' may change during a pause.
    std::function<std::int32_t()> Threshold;
    // A reported pair, its line last in `lines`; false stops the run.
    std::function<bool(const PairCheck &pair, std::vector<std::string> &lines)> Reported;
};

// The random date-pair self-test from the generator's state: up to SelfTestPairs pairs, counted
// in `tally` from the front's threshold, with their lines appended to `lines`. Returns the last
// pair checked; the closing lines are the tally's End.
PairCheck RunSelfTest(
    const SelfTestFront &front, SelfTestTally &tally, std::vector<std::string> &lines);

} // namespace calc
