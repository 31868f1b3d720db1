#pragma once

// Strict readers for command-line values, and the quoting of what a user gave in messages. Each
// reader returns nullopt for anything but the exact form, so a script's typo is an error rather
// than a guess.

#include "calendar.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// YYYY-MM-DD with a year in 0001..9999 and a day that exists in that month; the day number.
std::optional<std::int64_t> ParseIsoDate(std::string_view text);

// The same with the date's parts, which a stream's calculations take without working them out
// again from the day number.
struct IsoDay
{
    calc::Ymd Date;
    std::int64_t Day;
};
// Inline: a stream reads two dates a line, and the call would cost a fifth of the reading.
inline std::optional<IsoDay> ReadIsoDate(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    // The ten bytes as two words, each byte checked at once: a stream reads millions of dates.
    // Byte i of the text is byte i of the word, counted from the low end, on any machine.
    std::uint64_t head = 0; // "YYYY-MM-"
    std::uint16_t tail = 0; // "DD"
    std::memcpy(&head, text.data(), 8);
    std::memcpy(&tail, text.data() + 8, 2);
    if constexpr (std::endian::native == std::endian::big) {
        head = __builtin_bswap64(head);
        tail = __builtin_bswap16(tail);
    }
    // Each byte less what it must be: a digit's value, 0 for a '-'. Then a byte passes when
    // adding 0x76 to a digit's, or 0x7f to a dash's, leaves its high bit clear, and it was clear.
    auto const values = head ^ 0x2D30302D30303030;
    auto const tailValues = static_cast<std::uint32_t>(tail ^ 0x3030);
    bool const good = (((values + 0x7F76767F76767676) | values) & 0x8080808080808080) == 0
        && (((tailValues + 0x7676) | tailValues) & 0x8080) == 0;
    // Neighbouring digits in pairs: ten times the first plus the second, in the first's byte.
    auto const pairs = values * 10 + (values >> 8);
    auto const century = static_cast<std::uint32_t>(pairs & 0xFF);
    auto const yearOfCentury = static_cast<std::uint32_t>(pairs >> 16 & 0xFF);
    auto const year = century * 100 + yearOfCentury;
    auto const month = static_cast<std::uint32_t>(pairs >> 40 & 0xFF);
    auto const day = (tailValues * 10 + (tailValues >> 8)) & 0xFF;
    // A leap year by its digits: the year of the century divisible by 4, or the century when
    // that is 00.
    bool const leap = ((yearOfCentury == 0 ? century : yearOfCentury) & 3) == 0;
    // By month, and February's leap day apart; months past 12 read some length, refused anyway.
    static constexpr std::uint8_t lengths[16] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    auto const length = lengths[month & 15] + static_cast<std::uint32_t>((month == 2) & leap);
    if (!(good & (year != 0) & (month - 1 < 12) & (day - 1 < length)))
        return std::nullopt;
    auto const date = calc::Ymd{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
        static_cast<std::uint16_t>(day)};
    return IsoDay{date, calc::DaysFromCivil(date)};
}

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
