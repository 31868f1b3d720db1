#pragma once

// Strict readers for command-line values, and the quoting of what a user gave in messages. Each
// reader returns nullopt for anything but the exact form, so a script's typo is an error rather
// than a guess.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// YYYY-MM-DD with a year in 0001..9999 and a day that exists in that month; the day number.
std::optional<std::int64_t> ParseIsoDate(std::string_view text);

// The day of a text that ParseIsoDate accepted, as the calculations take it.
double CheckedDay(std::string_view text);

// An optional sign and decimal digits, within lo..hi. Leading zeros mean nothing: 010 is ten.
std::optional<std::int64_t> ParseDecimal(std::string_view text, std::int64_t lo, std::int64_t hi);

// The texts the validators put after the argument's name.
inline constexpr const char *DateExpected
    = "expected a date as YYYY-MM-DD (years 0001..9999, an existing day)";
std::string NumberExpected(std::int64_t lo, std::int64_t hi);

// Characters of a user's text a message shows; the rest is cut to "...".
inline constexpr std::size_t QuotedLength = 60;

// The text in single quotes, at most QuotedLength characters of it, with every byte a terminal
// could act on escaped (\t, \n, \r, \xNN; a quote and a backslash as \' and \\). Printable UTF-8
// passes through.
std::string Quoted(std::string_view text);

// A message of the argument parser, which quotes nothing: each argument that would need it is
// shortened and escaped as Quoted does (without the quotes), then every byte left that a terminal
// could act on.
std::string CleanMessage(std::string message, const std::vector<std::string> &arguments);

} // namespace cli
