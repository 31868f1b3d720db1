#include "lines.h"

#include "arguments.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace cli {

namespace {

// Apart from its neighbours: each thread of a stream writes its own formatter per line.
class alignas(64) DiffFormatter final : public LineFormatter
{
public:
    explicit DiffFormatter(cli::Format format)
        : format(format)
    { }

    LineStatus Format(std::string_view line, std::uint64_t number, std::string &out,
        std::string &messages) override
    {
        if (line.size() == 21 && line[10] == ' ') {
            std::string_view const fromText(line.data(), 10), toText(line.data() + 11, 10);
            auto const from = ReadIsoDate(fromText);
            auto const to = ReadIsoDate(toText);
            if (from && to) {
                auto const counts = calc::Difference(from->Date, from->Day, to->Date, to->Day);
                AppendDifference(out, fromText, toText, counts, format, '\t');
                return LineStatus::Ok;
            }
        }
        AppendFailure(out, messages, number, PairExpected + Quoted(line), format);
        return LineStatus::Malformed;
    }

private:
    cli::Format format;
};

class alignas(64) ShiftFormatter final : public LineFormatter
{
public:
    ShiftFormatter(cli::Format format, std::int32_t years, std::int32_t months, std::int32_t days,
        bool subtract, const calc::LongDateWriter &texts)
        : format(format)
        , years(years)
        , months(months)
        , days(days)
        , subtract(subtract)
        , texts(format == Format::Iso ? nullptr : &texts)
    { }

    LineStatus Format(std::string_view line, std::uint64_t number, std::string &out,
        std::string &messages) override
    {
        auto const date = ParseIsoDate(line);
        if (!date) {
            AppendFailure(out, messages, number, DateExpected + (", got " + Quoted(line)), format);
            return LineStatus::Malformed;
        }
        try {
            calc::Shifted(
                static_cast<calc::TDateTime>(*date), years, months, days, subtract, shifted, texts);
            AppendShift(out, line, years, months, days, subtract, shifted, format);
            return LineStatus::Ok;
        } catch (const calc::DateEncodeError &error) {
            AppendFailure(out, messages, number, error.what(), format);
            return LineStatus::OutsideCalendar;
        }
    }

private:
    cli::Format format;
    std::int32_t years, months, days;
    bool subtract;
    const calc::LongDateWriter *texts; // none for iso, which prints no long date
    calc::ShiftedDate shifted; // reused, so that a line allocates nothing
};

} // namespace

void AppendFailure(std::string &out, std::string &messages, std::uint64_t number,
    std::string_view error, cli::Format format)
{
    if (format == Format::Json)
        AppendJsonError(out, number, error);
    else
        out += '\n';
    char digits[24];
    auto const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    messages += "ovrin-cli: line ";
    messages.append(digits, end);
    messages += ": ";
    messages += error;
    messages += '\n';
}

std::unique_ptr<LineFormatter> DiffLines(Format format)
{
    return std::make_unique<DiffFormatter>(format);
}

std::unique_ptr<LineFormatter> ShiftLines(Format format, std::int32_t years, std::int32_t months,
    std::int32_t days, bool subtract, const calc::LongDateWriter &texts)
{
    return std::make_unique<ShiftFormatter>(format, years, months, days, subtract, texts);
}

} // namespace cli
