#pragma once

// Strict readers for command-line values. Each returns nullopt for anything but the exact form,
// so a script's typo is an error rather than a guess.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// YYYY-MM-DD with a year in 0001..9999 and a day that exists in that month; the day number.
std::optional<std::int64_t> ParseIsoDate(std::string_view text);

// An optional sign and decimal digits, within lo..hi.
std::optional<std::int64_t> ParseWholeNumber(
    std::string_view text, std::int64_t lo, std::int64_t hi);

// The texts the validators put after the argument's name.
inline constexpr const char *DateExpected
    = "expected a date as YYYY-MM-DD (years 0001..9999, an existing day)";
std::string NumberExpected(std::int64_t lo, std::int64_t hi);

} // namespace cli
