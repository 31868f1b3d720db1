#include "presenter.h"

#include "date_texts.h"
#include "difference.h"
#include "phrases.h"
#include "random.h"
#include "shift.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace calc {

namespace {

class EnglishWording final : public Wording
{ };

constinit const EnglishWording EnglishWords{};

constexpr std::string_view UnitNames[] = {"year", "month", "week", "day"};

} // namespace

// By Unit: the counts kept, from 0. Months, weeks and days are all there are; years as far as
// two centuries of dates reach.
class Wording::Texts
{
public:
    explicit Texts(const Wording &words)
        : separator(words.Separator())
        , sameDate(words.SameDate())
    {
        for (int unit = 0; unit < 4; ++unit) {
            entries[Offsets[unit]].Size = 0; // a count of 0 is not shown
            for (std::uint32_t n = 1; n < Kept[unit]; ++n) {
                char text[CountRoom];
                auto const size = static_cast<std::size_t>(
                    words.Count(text, static_cast<std::int32_t>(n), static_cast<Unit>(unit))
                    - text);
                auto &entry = entries[Offsets[unit] + n];
                if (size <= sizeof entry.Text) {
                    std::copy_n(text, size, entry.Text);
                    entry.Size = static_cast<std::uint8_t>(size);
                }
            }
        }
    }

    // As Count writes it, and nothing for 0; `at` has CountRoom characters free.
    [[gnu::always_inline]] char *Write(
        char *at, std::int32_t n, Unit unit, const Wording &words) const
    {
        auto const u = static_cast<int>(unit);
        if (static_cast<std::uint32_t>(n) < Kept[u]) {
            auto const &entry = entries[Offsets[u] + static_cast<std::uint32_t>(n)];
            if (entry.Size != Unkept) {
                // The whole entry at once: a copy of a known size beats one of the text's.
                std::memcpy(at, &entry, sizeof entry);
                return at + entry.Size;
            }
        }
        return n == 0 ? at : words.Count(at, n, unit);
    }

    std::string_view Separator() const { return separator; }
    std::string_view SameDate() const { return sameDate; }

private:
    static constexpr std::uint32_t Kept[] = {256, 13, 5, 7};
    static constexpr std::uint32_t Offsets[] = {0, 256, 256 + 13, 256 + 13 + 5};
    static constexpr std::uint8_t Unkept = 0xff;
    struct Entry
    {
        char Text[31];
        std::uint8_t Size = Unkept; // a longer text is written by Count each time
    };
    static_assert(sizeof(Entry) <= CountRoom);

    std::array<Entry, 256 + 13 + 5 + 7> entries{};
    std::string separator, sameDate;
};

namespace {

// The non-zero counts, each ending in the separator, written at `at` (room for four counts);
// returns the end.
[[gnu::always_inline]] inline char *WritePhrase(char *at, std::int32_t years, std::int32_t months,
    std::int32_t weeks, std::int32_t days, const Wording &words, const Wording::Texts &texts)
{
    at = texts.Write(at, years, Unit::Year, words);
    at = texts.Write(at, months, Unit::Month, words);
    at = texts.Write(at, weeks, Unit::Week, words);
    return texts.Write(at, days, Unit::Day, words);
}

// The end of a text written at `text` without its last separator: the Calculate command cuts it.
char *Cut(const char *text, char *end, std::string_view separator)
{
    return end - std::min<std::size_t>(separator.size(), static_cast<std::size_t>(end - text));
}

} // namespace

Wording::~Wording()
{
    delete texts.load(std::memory_order_acquire);
}

const Wording::Texts &Wording::Write() const
{
    // Threads that meet first each write them; one set is kept.
    auto written = std::make_unique<const Texts>(*this);
    const Texts *kept = nullptr;
    if (texts.compare_exchange_strong(kept, written.get(), std::memory_order_acq_rel))
        return *written.release();
    return *kept;
}

char *Wording::Count(char *at, std::int32_t n, Unit unit) const
{
    return CountText(at, n, UnitNames[static_cast<int>(unit)]);
}

const Wording &English()
{
    return EnglishWords;
}

void AppendPhrase(std::string &out, std::int32_t years, std::int32_t months, std::int32_t weeks,
    std::int32_t days, const Wording &words)
{
    char text[4 * Wording::CountRoom];
    out.append(text, WritePhrase(text, years, months, weeks, days, words, words.Cached()));
}

void Difference(TDateTime from, TDateTime to, DifferenceTexts &out, const Wording &words)
{
    auto const &texts = words.Cached();
    // Whole days: a time of day plays no part.
    auto const first = static_cast<TDateTime>(WholeDays(from));
    auto const last = static_cast<TDateTime>(WholeDays(to));
    out.DayCount = static_cast<std::int32_t>(WholeDays(last - first));
    if (out.DayCount == 0) {
        out.Years = out.Months = out.Weeks = out.Days = 0;
        out.Phrase = texts.SameDate();
        out.DayText = texts.SameDate();
        return;
    }
    CalcDiff(first, last, out.Years, out.Months, out.Weeks, out.Days);
    char text[4 * Wording::CountRoom];
    auto const separator = texts.Separator();
    auto *const end = WritePhrase(text, out.Years, out.Months, out.Weeks, out.Days, words, texts);
    out.Phrase.assign(text, Cut(text, end, separator));
    // The direction is not shown.
    auto const days = out.DayCount < 0 ? -out.DayCount : out.DayCount;
    out.DayText.assign(text, Cut(text, texts.Write(text, days, Unit::Day, words), separator));
}

DifferenceTexts Difference(TDateTime from, TDateTime to, const Wording &words)
{
    DifferenceTexts texts;
    Difference(from, to, texts, words);
    return texts;
}

namespace {

// The Phrase, `between` and the DayText of `counts` at `at`; returns the end.
[[gnu::always_inline]] inline char *WriteDifference(char *at, const DifferenceCounts &counts,
    char between, const Wording &words, const Wording::Texts &texts)
{
    if (counts.DayCount == 0) {
        auto const same = texts.SameDate();
        at = std::copy(same.begin(), same.end(), at);
        *at++ = between;
        return std::copy(same.begin(), same.end(), at);
    }
    auto const separator = texts.Separator();
    auto *const phrase = at;
    at = WritePhrase(at, counts.Years, counts.Months, counts.Weeks, counts.Days, words, texts);
    at = Cut(phrase, at, separator);
    *at++ = between;
    auto const days = counts.DayCount < 0 ? -counts.DayCount : counts.DayCount;
    return Cut(at, texts.Write(at, days, Unit::Day, words), separator);
}

} // namespace

char *WriteDifferenceTexts(char *at, std::span<const DifferenceCounts> counts, char between,
    char end, const Wording &words)
{
    auto const &texts = words.Cached();
    for (auto const &each : counts) {
        at = WriteDifference(at, each, between, words, texts);
        *at++ = end;
    }
    return at;
}

std::size_t DifferenceTextsRoom(const Wording &words)
{
    // Four counts and the day count, or the same-date text twice; `between` and the end.
    return std::max(5 * Wording::CountRoom, 2 * words.Cached().SameDate().size()) + 2;
}

void AppendDifferenceTexts(
    std::string &out, const DifferenceCounts &counts, char between, const Wording &words)
{
    auto const &texts = words.Cached();
    // Both texts in one buffer, stored once.
    char text[5 * Wording::CountRoom + 2];
    if (DifferenceTextsRoom(words) <= sizeof text) {
        out.append(text, WriteDifference(text, counts, between, words, texts));
        return;
    }
    auto const size = out.size();
    out.resize(size + DifferenceTextsRoom(words));
    out.resize(static_cast<std::size_t>(
        WriteDifference(out.data() + size, counts, between, words, texts) - out.data()));
}

ShiftedDate Shifted(
    TDateTime date, std::int32_t years, std::int32_t months, std::int32_t days, bool subtract)
{
    ShiftedDate shifted;
    shifted.Result = ShiftYMD(date, years, months, days, subtract);
    shifted.Text = LongDateText(shifted.Result);
    return shifted;
}

void Shifted(TDateTime date, std::int32_t years, std::int32_t months, std::int32_t days,
    bool subtract, ShiftedDate &out, const LongDateWriter *texts)
{
    out.Result = ShiftYMD(date, years, months, days, subtract);
    out.Text.clear();
    if (texts)
        texts->Append(out.Text, out.Result);
}

PairLabels Labels(const PairCheck &pair, const Wording &words)
{
    PairLabels labels;
    labels.Date1 = LongDateText(pair.Date1);
    labels.Date2 = LongDateText(pair.Date2);
    AppendPhrase(labels.Diff, pair.Years, pair.Months, pair.Weeks, pair.Days, words);
    labels.RecalcYMD = words.YmdRecalcOrder();
    labels.RecalcYMD += LongDateText(pair.RecalcYMD);
    labels.RecalcDMY = words.DmyRecalcOrder();
    labels.RecalcDMY += LongDateText(pair.RecalcDMY);
    return labels;
}

void SelfTestTally::Begin(std::int32_t threshold)
{
    testCount = 0;
    reportCount = 0;
    limit = threshold;
}

void SelfTestTally::Threshold(std::int32_t now, std::vector<std::string> &lines)
{
    if (now == limit)
        return;
    lines.emplace_back();
    lines.push_back(SummaryLine(testCount, reportCount, limit));
    Begin(now);
}

bool SelfTestTally::Count(const PairCheck &pair, std::vector<std::string> &lines)
{
    ++testCount;
    if (!IsReported(pair, limit))
        return false;
    ++reportCount;
    lines.push_back(ReportLine(testCount, pair));
    return true;
}

void SelfTestTally::End(std::int32_t now, std::vector<std::string> &lines) const
{
    lines.emplace_back();
    lines.push_back(SummaryLine(testCount, reportCount, now));
}

std::uint32_t StartRandom(std::optional<std::uint32_t> seed)
{
    if (seed)
        SetRandomState(*seed);
    else
        ReseedFromClock();
    return RandomState();
}

PairCheck RunSelfTest(
    const SelfTestFront &front, SelfTestTally &tally, std::vector<std::string> &lines)
{
    tally.Begin(front.Threshold());
    PairCheck pair;
    for (int left = SelfTestPairs; left > 0; --left) {
        tally.Threshold(front.Threshold(), lines);
        pair = DrawPair();
        if (tally.Count(pair, lines) && !front.Reported(pair, lines))
            break;
    }
    return pair;
}

} // namespace calc
