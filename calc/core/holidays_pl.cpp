#include "holiday_rules.h"

// The dni wolne od pracy of Poland (ustawa z 18 stycznia 1951). 22 July was the holiday of the
// People's Republic until 1989; Assumption came back in 1989 and Independence Day with it, 3 May in
// 1990, Epiphany in 2011, Christmas Eve in 2025. 12 November 2018 was a one-off, for the hundredth
// anniversary of independence.

namespace calc::detail {

namespace {

constexpr auto None = Observed::None;

// clang-format off
constexpr HolidayRule National[] = {
    {Fixed(1, 1),   1970, 2099, None, "New Year's Day", "Nowy Rok"},
    {Fixed(1, 6),   2011, 2099, None, "Epiphany", "Święto Trzech Króli"},
    {Easter(0),     1970, 2099, None, "Easter Sunday", "Pierwszy dzień Wielkiej Nocy"},
    {Easter(1),     1970, 2099, None, "Easter Monday", "Drugi dzień Wielkiej Nocy"},
    {Fixed(5, 1),   1970, 2099, None, "Labour Day", "Święto Państwowe"},
    {Fixed(5, 3),   1990, 2099, None, "Constitution Day", "Święto Narodowe Trzeciego Maja"},
    {Easter(49),    1970, 2099, None, "Pentecost", "Pierwszy dzień Zielonych Świątek"},
    {Easter(60),    1970, 2099, None, "Corpus Christi", "Boże Ciało"},
    {Fixed(7, 22),  1970, 1989, None, "National Day of the Rebirth of Poland", "Narodowe Święto Odrodzenia Polski"},
    {Fixed(8, 15),  1989, 2099, None, "Assumption of Mary", "Wniebowzięcie Najświętszej Maryi Panny"},
    {Fixed(11, 1),  1970, 2099, None, "All Saints' Day", "Wszystkich Świętych"},
    {Fixed(11, 11), 1989, 2099, None, "Independence Day", "Narodowe Święto Niepodległości"},
    {Fixed(11, 12), 2018, 2018, None, "Centenary of Independence", "Stulecie odzyskania niepodległości"},
    {Fixed(12, 24), 2025, 2099, None, "Christmas Eve", "Wigilia Bożego Narodzenia"},
    {Fixed(12, 25), 1970, 2099, None, "Christmas Day", "Pierwszy dzień Bożego Narodzenia"},
    {Fixed(12, 26), 1970, 2099, None, "Second Day of Christmas", "Drugi dzień Bożego Narodzenia"},
};
// clang-format on

constexpr Region Regions[] = {
    {"PL", "Poland", "Polska", "pl", 1970, 2099, {}, National},
};

} // namespace

std::span<const Region> RegionsPL()
{
    return Regions;
}

} // namespace calc::detail
