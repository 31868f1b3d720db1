#include "holiday_rules.h"

// The bank holidays of the United Kingdom (Banking and Financial Dealings Act 1971 and the royal
// proclamations under it), by its three jurisdictions. A holiday on a Saturday or Sunday gives a
// substitute day on the next weekday that is no holiday.

namespace calc::detail {

namespace {

using enum Weekday;
constexpr auto S = Observed::NextWeekday;
constexpr auto O = Observed::None;

// The days all three share: Good Friday, Christmas, and the days proclaimed for the whole kingdom.
// clang-format off
constexpr HolidayRule Kingdom[] = {
    {Easter(-2),               1970, 2099, O, "Good Friday", "Good Friday"},
    {Fixed(5, 8),              1995, 1995, O, "Early May bank holiday (VE Day)", "Early May bank holiday (VE Day)"},
    {Nth(1, Monday, 5),        1978, 1994, O, "Early May bank holiday", "Early May bank holiday"},
    {Nth(1, Monday, 5),        1996, 2019, O, "Early May bank holiday", "Early May bank holiday"},
    {Fixed(5, 8),              2020, 2020, O, "Early May bank holiday (VE Day)", "Early May bank holiday (VE Day)"},
    {Nth(1, Monday, 5),        2021, 2099, O, "Early May bank holiday", "Early May bank holiday"},
    {Last(Monday, 5),          1970, 1976, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(6, 6),              1977, 1977, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(6, 7),              1977, 1977, O, "Queen's Silver Jubilee", "Queen's Silver Jubilee"},
    {Last(Monday, 5),          1978, 2001, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(6, 4),              2002, 2002, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(6, 3),              2002, 2002, O, "Queen's Golden Jubilee", "Queen's Golden Jubilee"},
    {Last(Monday, 5),          2003, 2011, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(6, 4),              2012, 2012, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(6, 5),              2012, 2012, O, "Queen's Diamond Jubilee", "Queen's Diamond Jubilee"},
    {Last(Monday, 5),          2013, 2021, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(6, 2),              2022, 2022, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(6, 3),              2022, 2022, O, "Queen's Platinum Jubilee", "Queen's Platinum Jubilee"},
    {Last(Monday, 5),          2023, 2099, O, "Spring bank holiday", "Spring bank holiday"},
    {Fixed(7, 29),             1981, 1981, O, "Royal Wedding", "Royal Wedding"},
    {Fixed(12, 31),            1999, 1999, O, "Millennium Celebrations", "Millennium Celebrations"},
    {Fixed(4, 29),             2011, 2011, O, "Royal Wedding", "Royal Wedding"},
    {Fixed(9, 19),             2022, 2022, O, "State Funeral of Queen Elizabeth II", "State Funeral of Queen Elizabeth II"},
    {Fixed(5, 8),              2023, 2023, O, "Coronation of King Charles III", "Coronation of King Charles III"},
    {Fixed(12, 25),            1970, 2099, S, "Christmas Day", "Christmas Day"},
    {Fixed(12, 26),            1970, 2099, S, "Boxing Day", "Boxing Day"},
};

constexpr HolidayRule EnglandAndWales[] = {
    {Fixed(1, 1),              1974, 2099, S, "New Year's Day", "New Year's Day"},
    {Easter(1),                1970, 2099, O, "Easter Monday", "Easter Monday"},
    {Last(Monday, 8),          1970, 2099, O, "Summer bank holiday", "Summer bank holiday"},
};

constexpr HolidayRule Scotland[] = {
    {Fixed(1, 1),              1970, 2099, S, "New Year's Day", "New Year's Day"},
    {Fixed(1, 2),              1970, 2099, S, "2nd January", "2nd January"},
    {Nth(1, Monday, 8),        1970, 2099, O, "Summer bank holiday", "Summer bank holiday"},
    {Fixed(11, 30),            2007, 2099, S, "St Andrew's Day", "St Andrew's Day"},
};

constexpr HolidayRule NorthernIreland[] = {
    {Fixed(1, 1),              1974, 2099, S, "New Year's Day", "New Year's Day"},
    {Fixed(3, 17),             1970, 2099, S, "St Patrick's Day", "St Patrick's Day"},
    {Easter(1),                1970, 2099, O, "Easter Monday", "Easter Monday"},
    {Fixed(7, 12),             1970, 2099, S, "Battle of the Boyne (Orangemen's Day)", "Battle of the Boyne (Orangemen's Day)"},
    {Last(Monday, 8),          1970, 2099, O, "Summer bank holiday", "Summer bank holiday"},
};

constexpr Region Regions[] = {
    {"GB-ENG", "England and Wales", "England and Wales", "en", 1970, 2099, Kingdom, EnglandAndWales},
    {"GB-NIR", "Northern Ireland", "Northern Ireland", "en", 1970, 2099, Kingdom, NorthernIreland},
    {"GB-SCT", "Scotland", "Scotland", "en", 1970, 2099, Kingdom, Scotland},
};
// clang-format on

} // namespace

std::span<const Region> RegionsGB()
{
    return Regions;
}

} // namespace calc::detail
