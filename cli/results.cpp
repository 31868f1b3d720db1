#include "results.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace cli {

namespace {

void AppendNumber(std::string &out, std::int64_t n)
{
    char digits[24];
    auto const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

} // namespace

void AppendIsoDuration(
    std::string &out, bool backwards, std::int32_t years, std::int32_t months, std::int64_t days)
{
    if (backwards)
        out += '-';
    out += 'P';
    auto const part = [&out](std::int64_t n, char unit) {
        if (n == 0)
            return;
        AppendNumber(out, n);
        out += unit;
    };
    part(years, 'Y');
    part(months, 'M');
    part(days, 'D');
    if (years == 0 && months == 0 && days == 0)
        out += "0D";
}

void AppendDifference(std::string &out, std::string_view from, std::string_view to,
    const calc::DifferenceTexts &texts, Format format, char between)
{
    switch (format) {
    case Format::Text:
        out += texts.Phrase;
        out += between;
        out += texts.DayText;
        break;
    case Format::Iso: {
        // The counts are magnitudes; the minus says that the to date is the earlier one.
        bool const backwards = texts.DayCount < 0;
        AppendIsoDuration(out, backwards, texts.Years, texts.Months, 7 * texts.Weeks + texts.Days);
        out += between;
        AppendIsoDuration(out, backwards, 0, 0, backwards ? -texts.DayCount : texts.DayCount);
        break;
    }
    case Format::Json:
        // As nlohmann::json writes it (keys in order), without building an object per line.
        out += "{\"day_count\":";
        AppendNumber(out, texts.DayCount);
        out += ",\"days\":";
        AppendNumber(out, texts.Days);
        out += ",\"from\":\"";
        out += from;
        out += "\",\"months\":";
        AppendNumber(out, texts.Months);
        out += texts.DayCount == 0 ? ",\"same_date\":true" : ",\"same_date\":false";
        out += ",\"to\":\"";
        out += to;
        out += "\",\"weeks\":";
        AppendNumber(out, texts.Weeks);
        out += ",\"years\":";
        AppendNumber(out, texts.Years);
        out += '}';
        break;
    }
    out += '\n';
}

void AppendShift(std::string &out, std::string_view date, std::int32_t years, std::int32_t months,
    std::int32_t days, bool subtract, const calc::ShiftedDate &shifted, Format format)
{
    auto const result = calc::IsoDateText(calc::WholeDays(shifted.Result));
    switch (format) {
    case Format::Text:
        out += shifted.Text;
        break;
    case Format::Iso:
        out += result;
        break;
    case Format::Json:
        out += nlohmann::json{{"date", date}, {"years", years}, {"months", months}, {"days", days},
            {"subtract", subtract}, {"result", result}, {"text", shifted.Text}}
                   .dump();
        break;
    }
    out += '\n';
}

void AppendJsonError(std::string &out, std::uint64_t line, std::string_view error)
{
    out += "{\"line\":";
    AppendNumber(out, static_cast<std::int64_t>(line));
    out += ",\"error\":";
    out += nlohmann::json(std::string(error)).dump();
    out += "}\n";
}

} // namespace cli
