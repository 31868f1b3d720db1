#include "presenter.h"

#include "date_texts.h"
#include "difference.h"
#include "phrases.h"
#include "random.h"
#include "shift.h"

#include <algorithm>

namespace calc {

namespace {

class EnglishWording final : public Wording
{ };

constexpr std::string_view UnitNames[] = {"year", "month", "week", "day"};

// The non-zero counts, each ending in the separator, written at `at` (room for four counts);
// returns the end.
char *WritePhrase(char *at, std::int32_t years, std::int32_t months, std::int32_t weeks,
    std::int32_t days, const Wording &words)
{
    auto const count = [&](std::int32_t n, Unit unit) {
        if (n != 0)
            at = words.Count(at, n, unit);
    };
    count(years, Unit::Year);
    count(months, Unit::Month);
    count(weeks, Unit::Week);
    count(days, Unit::Day);
    return at;
}

// A text written at `text`, stored once: a stream of differences spends more time on strings
// than on the calendar. The Calculate command cuts the last separator.
void StoreCut(std::string &out, const char *text, const char *end, std::string_view separator)
{
    out.assign(text, end - std::min<std::size_t>(separator.size(), end - text));
}

} // namespace

char *Wording::Count(char *at, std::int32_t n, Unit unit) const
{
    return CountText(at, n, UnitNames[static_cast<int>(unit)]);
}

const Wording &English()
{
    static const EnglishWording words;
    return words;
}

void AppendPhrase(std::string &out, std::int32_t years, std::int32_t months, std::int32_t weeks,
    std::int32_t days, const Wording &words)
{
    char text[4 * Wording::CountRoom];
    out.append(text, WritePhrase(text, years, months, weeks, days, words));
}

void Difference(TDateTime from, TDateTime to, DifferenceTexts &out, const Wording &words)
{
    // Whole days: a time of day plays no part.
    auto const first = static_cast<TDateTime>(WholeDays(from));
    auto const last = static_cast<TDateTime>(WholeDays(to));
    out.DayCount = static_cast<std::int32_t>(WholeDays(last - first));
    if (out.DayCount == 0) {
        out.Years = out.Months = out.Weeks = out.Days = 0;
        out.Phrase = words.SameDate();
        out.DayText = words.SameDate();
        return;
    }
    CalcDiff(first, last, out.Years, out.Months, out.Weeks, out.Days);
    char text[4 * Wording::CountRoom];
    auto const separator = words.Separator();
    StoreCut(out.Phrase, text, WritePhrase(text, out.Years, out.Months, out.Weeks, out.Days, words),
        separator);
    // The direction is not shown.
    auto const days = out.DayCount < 0 ? -out.DayCount : out.DayCount;
    StoreCut(out.DayText, text, words.Count(text, days, Unit::Day), separator);
}

DifferenceTexts Difference(TDateTime from, TDateTime to, const Wording &words)
{
    DifferenceTexts texts;
    Difference(from, to, texts, words);
    return texts;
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
