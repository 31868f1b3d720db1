#include "phrases.h"

namespace calc {

std::string CountText(std::int32_t N, std::string_view UnitName)
{
    if (N == 0)
        return {};
    std::string text = std::to_string(N);
    text += ' ';
    text += UnitName;
    if (N != 1)
        text += 's';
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
