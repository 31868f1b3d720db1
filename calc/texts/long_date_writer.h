#pragma once

// The long date text of the current locale for many dates at a time: the locale's pattern, names
// and digits are read once, so that a date costs a few appends instead of a QLocale call. Its texts
// are LongDateText's: it checks itself against LongDateText when made, and where the two could
// differ it calls LongDateText for every date.

#include "calendar.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

class LongDateWriter
{
public:
    // Reads the current locale (as LongDateText would now).
    LongDateWriter();

    // Appends LongDateText(t); t must be in the calendar. When Compiled(), safe on several threads
    // at once.
    void Append(std::string &out, TDateTime t) const;

    // False when every date goes through QLocale, which the process's threads share.
    bool Compiled() const { return compiled; }

private:
    enum class Field : std::uint8_t {
        Text,
        Day,
        Day2,
        ShortDay,
        LongDay,
        Month,
        Month2,
        ShortMonth,
        LongMonth,
        Year2,
        Year4
    };
    struct Piece
    {
        Field Kind;
        std::string Text; // for Field::Text
    };

    // The longest text a date can have, so that it is built on the stack and stored at once.
    static constexpr std::size_t MostBytes = 256;

    bool Parse(const std::string &pattern);
    std::size_t LongestText() const;
    void Write(std::string &out, std::int64_t day) const;
    char *WriteDigits(char *at, unsigned n, int width) const;

    std::vector<Piece> pieces;
    std::array<std::array<char, 4>, 10> digits{}; // the locale's, in UTF-8
    std::size_t digitBytes = 0; // each
    std::array<std::string, 7> shortDays, longDays; // Monday first
    std::array<std::string, 12> shortMonths, longMonths;
    bool compiled = false;
};

} // namespace calc
