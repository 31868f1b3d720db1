#include "holiday_rules.h"

// The legal public holidays of the United States (5 U.S.C. 6103): the Uniform Monday Holiday Act
// moved four of them to Mondays from 1971; a holiday on a Saturday is kept on the Friday before and
// one on a Sunday on the Monday after.

namespace calc::detail {

namespace {

using enum Weekday;
constexpr auto N = Observed::NearestWeekday;

// clang-format off
constexpr HolidayRule Federal[] = {
    {Fixed(1, 1),              1970, 2099, N, "New Year's Day", "New Year's Day"},
    {Nth(3, Monday, 1),        1986, 2099, N, "Birthday of Martin Luther King, Jr.", "Birthday of Martin Luther King, Jr."},
    {Fixed(2, 22),             1970, 1970, N, "Washington's Birthday", "Washington's Birthday"},
    {Nth(3, Monday, 2),        1971, 2099, N, "Washington's Birthday", "Washington's Birthday"},
    {Fixed(5, 30),             1970, 1970, N, "Memorial Day", "Memorial Day"},
    {Last(Monday, 5),          1971, 2099, N, "Memorial Day", "Memorial Day"},
    {Fixed(6, 19),             2021, 2099, N, "Juneteenth National Independence Day", "Juneteenth National Independence Day"},
    {Fixed(7, 4),              1970, 2099, N, "Independence Day", "Independence Day"},
    {Nth(1, Monday, 9),        1970, 2099, N, "Labor Day", "Labor Day"},
    {Fixed(10, 12),            1970, 1970, N, "Columbus Day", "Columbus Day"},
    {Nth(2, Monday, 10),       1971, 2099, N, "Columbus Day", "Columbus Day"},
    {Fixed(11, 11),            1970, 1970, N, "Veterans Day", "Veterans Day"},
    {Nth(4, Monday, 10),       1971, 1977, N, "Veterans Day", "Veterans Day"},
    {Fixed(11, 11),            1978, 2099, N, "Veterans Day", "Veterans Day"},
    {Nth(4, Thursday, 11),     1970, 2099, N, "Thanksgiving Day", "Thanksgiving Day"},
    {Fixed(12, 25),            1970, 2099, N, "Christmas Day", "Christmas Day"},
};
// clang-format on

constexpr Region Regions[] = {
    {"US", "United States", "United States", "en", 1970, 2099, {}, Federal},
};

} // namespace

std::span<const Region> RegionsUS()
{
    return Regions;
}

} // namespace calc::detail
