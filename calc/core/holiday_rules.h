#pragma once

// Public holidays as data: each region is a table of rules, and one small engine turns the rules
// into the days off. A rule names a day of the year (a fixed date, a day relative to Easter, the
// n-th or last weekday of a month, a weekday before a date, an equinox), the years the law had it,
// and what happens when it falls on a weekend. A one-off day is a Fixed rule of a single year.

#include "calendar.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace calc {

// ISO order: Monday is 0.
enum class Weekday : std::uint8_t {
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    Sunday
};

// Day 0, 1899-12-30, was a Saturday. day must be in FirstDay..LastDay.
constexpr Weekday WeekdayOf(std::int64_t day)
{
    return static_cast<Weekday>((day - FirstDay) % 7); // 0001-01-01 was a Monday
}

enum class Anchor : std::uint8_t {
    Fixed, // month and day
    Easter, // Western (Gregorian) Easter Sunday
    NthWeekday, // the n-th (day) weekday of the month
    LastWeekday, // the last weekday of the month
    WeekdayBefore, // the last weekday strictly before month and day (Wednesday before 23 November)
    Equinox, // the day of the March (month 3) or September (9) equinox, Japan Standard Time
    Between, // a day between two holidays of the rows, itself no holiday, Sunday or substitute
};

// What a weekend does to a holiday; always by the Saturday–Sunday weekend of the law, not the
// user's.
enum class Observed : std::uint8_t {
    None,
    // Saturday: the Friday before, Sunday: the Monday after, instead of the day itself.
    NearestWeekday,
    // Saturday or Sunday: also the next Monday to Friday that is no holiday (a substitute day).
    NextWeekday,
    // Sunday: also the next day that is no holiday.
    SundayToNext,
    // Sunday: also the Monday after.
    SundayToMonday,
};

// Which day of a year a rule names; made by the functions below so that rows read as the law.
struct HolidayDay
{
    Anchor anchor;
    std::int8_t month; // 1..12; 0 for Easter and Between
    std::int8_t day; // Fixed, WeekdayBefore: the day of the month; NthWeekday: n, 1..5
    Weekday weekday;
    std::int16_t offset; // days after the anchor
};

constexpr HolidayDay Fixed(int month, int day)
{
    return {Anchor::Fixed, static_cast<std::int8_t>(month), static_cast<std::int8_t>(day),
        Weekday::Monday, 0};
}
constexpr HolidayDay Easter(int offset)
{
    return {Anchor::Easter, 0, 0, Weekday::Sunday, static_cast<std::int16_t>(offset)};
}
constexpr HolidayDay Nth(int n, Weekday weekday, int month, int offset = 0)
{
    return {Anchor::NthWeekday, static_cast<std::int8_t>(month), static_cast<std::int8_t>(n),
        weekday, static_cast<std::int16_t>(offset)};
}
constexpr HolidayDay Last(Weekday weekday, int month, int offset = 0)
{
    return {Anchor::LastWeekday, static_cast<std::int8_t>(month), 0, weekday,
        static_cast<std::int16_t>(offset)};
}
constexpr HolidayDay WeekdayBefore(Weekday weekday, int month, int day)
{
    return {Anchor::WeekdayBefore, static_cast<std::int8_t>(month), static_cast<std::int8_t>(day),
        weekday, 0};
}
constexpr HolidayDay Equinox(int month)
{
    return {Anchor::Equinox, static_cast<std::int8_t>(month), 0, Weekday::Monday, 0};
}
constexpr HolidayDay Between()
{
    return {Anchor::Between, 0, 0, Weekday::Monday, 0};
}

// One row a rule: the day, the years the law had it (both included), its weekend rule, and its
// name in English and in the region's language.
struct HolidayRule
{
    HolidayDay when;
    std::int16_t firstYear, lastYear;
    Observed observed;
    std::string_view name, localName;
    std::int8_t everyYears = 1; // 2: only in firstYear, firstYear + 2, ... (Brazil's elections)
};

struct Region
{
    std::string_view code; // ISO 3166-1 or 3166-2: "US", "GB-ENG", "DE-BY"
    std::string_view name, localName;
    std::string_view language; // ISO 639-1 of localName and the rules' local names: "en", "de"
    std::int16_t firstYear, lastYear; // the years covered, both included
    std::span<const HolidayRule> national; // the rows shared with the country, if any
    std::span<const HolidayRule> rules;
};

// Every region, ordered by code.
std::span<const Region> Regions();

// The region of that code (ASCII letters in any case), or nullptr.
const Region *FindRegion(std::string_view code);

// A day off. day is the day taken; nominal the rule's own day, which differs for a day that stands
// in for a holiday on a weekend.
struct Holiday
{
    std::int64_t day;
    std::int64_t nominal;
    const HolidayRule *rule;
    bool Substitute() const { return day != nominal; }
    friend bool operator==(const Holiday &, const Holiday &) = default;
};

// The days off of the region's covered years, ordered by day (two rules on one day give two).
std::vector<Holiday> HolidaysOf(const Region &region);

// The day the Western churches keep Easter in that year (1..9999).
Ymd EasterSunday(int year);

// The day of the March (3) or September (9) equinox in Japan by the formula of the national
// observatory, for years 1900..2099.
int EquinoxDay(int year, int month);

namespace detail {
// Each country's regions, in their own files.
std::span<const Region> RegionsUS();
std::span<const Region> RegionsGB();
std::span<const Region> RegionsDE();
std::span<const Region> RegionsFR();
std::span<const Region> RegionsES();
std::span<const Region> RegionsIT();
std::span<const Region> RegionsBR();
std::span<const Region> RegionsPL();
std::span<const Region> RegionsJP();
} // namespace detail

} // namespace calc
