#include "arguments.h"

#include "calendar.h"

#include <cstdio>

namespace cli {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::int32_t Digits(std::string_view text)
{
    std::int32_t value = 0;
    for (char const c : text)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

std::optional<std::int64_t> ParseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(text[i]))
            return std::nullopt;
    auto const year = Digits(text.substr(0, 4));
    auto const month = Digits(text.substr(5, 2));
    auto const day = Digits(text.substr(8, 2));
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > calc::MonthLength(year, month))
        return std::nullopt;
    return calc::DaysFromCivil(year, month, day);
}

std::optional<std::int64_t> ParseWholeNumber(
    std::string_view text, std::int64_t lo, std::int64_t hi)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Beyond 19 digits every value is out of any 64-bit range; stop before overflowing.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (char const c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative)
        value = -value;
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

std::string NumberExpected(std::int64_t lo, std::int64_t hi)
{
    return "expected a whole number in " + std::to_string(lo) + ".." + std::to_string(hi);
}

} // namespace cli
