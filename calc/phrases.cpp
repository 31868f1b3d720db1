#include "phrases.h"

#include <charconv>

namespace calc {

void AppendCountText(std::string &out, std::int32_t N, std::string_view UnitName)
{
    char digits[16];
    auto const end = std::to_chars(digits, digits + sizeof digits, N).ptr;
    out.append(digits, end);
    out += ' ';
    out += UnitName;
    if (N != 1)
        out += 's';
}

std::string CountText(std::int32_t N, std::string_view UnitName)
{
    std::string text;
    if (N == 0)
        return text;
    AppendCountText(text, N, UnitName);
    text += ", ";
    return text;
}

std::string DiffPhrase(
    std::int32_t Years, std::int32_t Months, std::int32_t Weeks, std::int32_t Days)
{
    return CountText(Years, "year") + CountText(Months, "month") + CountText(Weeks, "week")
        + CountText(Days, "day");
}

std::string TrimPhrase(std::string phrase)
{
    if (phrase.size() >= 2)
        phrase.resize(phrase.size() - 2);
    return phrase;
}

} // namespace calc
