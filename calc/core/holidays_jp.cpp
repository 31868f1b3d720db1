#include "holiday_rules.h"

// The national holidays of Japan (国民の祝日に関する法律, 1948). A holiday on a Sunday gives the
// next day off from 12 April 1973, and from 2007 the next day that is no holiday; a day between two
// holidays is a holiday from 1986 (the 1985 amendment). The Happy Monday laws moved four holidays
// to Mondays in 2000 and 2003; the Olympic laws moved three in 2020 and 2021; the Emperor's
// Birthday follows the reigning Emperor. One-off days are the Imperial ceremonies.

namespace calc::detail {

namespace {

using enum Weekday;
constexpr auto None = Observed::None;
constexpr auto Monday1973 = Observed::SundayToMonday; // the 1973 law: the day after
constexpr auto Next2007 = Observed::SundayToNext; // the 2007 law: the next day that is no holiday

// Before 1973 no substitute day. Foundation Day 1973 fell on a Sunday before the law.
// clang-format off
constexpr HolidayRule National[] = {
    {Fixed(1, 1),   1970, 1972, None,       "New Year's Day", "元日"},
    {Fixed(1, 1),   1973, 2006, Monday1973, "New Year's Day", "元日"},
    {Fixed(1, 1),   2007, 2099, Next2007,   "New Year's Day", "元日"},
    {Fixed(1, 15),  1970, 1972, None,       "Coming of Age Day", "成人の日"},
    {Fixed(1, 15),  1973, 1999, Monday1973, "Coming of Age Day", "成人の日"},
    {Nth(2, Monday, 1), 2000, 2099, None,   "Coming of Age Day", "成人の日"},
    {Fixed(2, 11),  1970, 1973, None,       "Foundation Day", "建国記念の日"},
    {Fixed(2, 11),  1974, 2006, Monday1973, "Foundation Day", "建国記念の日"},
    {Fixed(2, 11),  2007, 2099, Next2007,   "Foundation Day", "建国記念の日"},
    {Fixed(2, 23),  2020, 2099, Next2007,   "Emperor's Birthday", "天皇誕生日"},
    {Fixed(2, 24),  1989, 1989, None,       "State Funeral of Emperor Shōwa", "昭和天皇の大喪の礼"},
    {Equinox(3),    1970, 1972, None,       "Vernal Equinox Day", "春分の日"},
    {Equinox(3),    1973, 2006, Monday1973, "Vernal Equinox Day", "春分の日"},
    {Equinox(3),    2007, 2099, Next2007,   "Vernal Equinox Day", "春分の日"},
    {Fixed(4, 29),  1970, 1972, None,       "Emperor's Birthday", "天皇誕生日"},
    {Fixed(4, 29),  1973, 1988, Monday1973, "Emperor's Birthday", "天皇誕生日"},
    {Fixed(4, 29),  1989, 2006, Monday1973, "Greenery Day", "みどりの日"},
    {Fixed(4, 29),  2007, 2099, Next2007,   "Shōwa Day", "昭和の日"},
    {Fixed(5, 1),   2019, 2019, None,       "Enthronement of the Emperor", "天皇の即位の日"},
    {Fixed(5, 3),   1970, 1972, None,       "Constitution Memorial Day", "憲法記念日"},
    {Fixed(5, 3),   1973, 2006, Monday1973, "Constitution Memorial Day", "憲法記念日"},
    {Fixed(5, 3),   2007, 2099, Next2007,   "Constitution Memorial Day", "憲法記念日"},
    {Fixed(5, 4),   2007, 2099, Next2007,   "Greenery Day", "みどりの日"},
    {Fixed(5, 5),   1970, 1972, None,       "Children's Day", "こどもの日"},
    {Fixed(5, 5),   1973, 2006, Monday1973, "Children's Day", "こどもの日"},
    {Fixed(5, 5),   2007, 2099, Next2007,   "Children's Day", "こどもの日"},
    {Fixed(6, 9),   1993, 1993, None,       "Wedding of Crown Prince Naruhito", "皇太子徳仁親王の結婚の儀"},
    {Fixed(7, 20),  1996, 2002, Monday1973, "Marine Day", "海の日"},
    {Nth(3, Monday, 7), 2003, 2019, None,   "Marine Day", "海の日"},
    {Fixed(7, 23),  2020, 2020, None,       "Marine Day", "海の日"},
    {Fixed(7, 22),  2021, 2021, None,       "Marine Day", "海の日"},
    {Nth(3, Monday, 7), 2022, 2099, None,   "Marine Day", "海の日"},
    {Fixed(7, 24),  2020, 2020, None,       "Sports Day", "スポーツの日"},
    {Fixed(7, 23),  2021, 2021, None,       "Sports Day", "スポーツの日"},
    {Fixed(8, 11),  2016, 2019, Next2007,   "Mountain Day", "山の日"},
    {Fixed(8, 10),  2020, 2020, Next2007,   "Mountain Day", "山の日"},
    {Fixed(8, 8),   2021, 2021, Next2007,   "Mountain Day", "山の日"},
    {Fixed(8, 11),  2022, 2099, Next2007,   "Mountain Day", "山の日"},
    {Fixed(9, 15),  1970, 1972, None,       "Respect for the Aged Day", "敬老の日"},
    {Fixed(9, 15),  1973, 2002, Monday1973, "Respect for the Aged Day", "敬老の日"},
    {Nth(3, Monday, 9), 2003, 2099, None,   "Respect for the Aged Day", "敬老の日"},
    {Equinox(9),    1970, 1972, None,       "Autumnal Equinox Day", "秋分の日"},
    {Equinox(9),    1973, 2006, Monday1973, "Autumnal Equinox Day", "秋分の日"},
    {Equinox(9),    2007, 2099, Next2007,   "Autumnal Equinox Day", "秋分の日"},
    {Fixed(10, 10), 1970, 1972, None,       "Health and Sports Day", "体育の日"},
    {Fixed(10, 10), 1973, 1999, Monday1973, "Health and Sports Day", "体育の日"},
    {Nth(2, Monday, 10), 2000, 2019, None,  "Health and Sports Day", "体育の日"},
    {Nth(2, Monday, 10), 2022, 2099, None,  "Sports Day", "スポーツの日"},
    {Fixed(10, 22), 2019, 2019, None,       "Enthronement Ceremony", "即位礼正殿の儀"},
    {Fixed(11, 3),  1970, 1972, None,       "Culture Day", "文化の日"},
    {Fixed(11, 3),  1973, 2006, Monday1973, "Culture Day", "文化の日"},
    {Fixed(11, 3),  2007, 2099, Next2007,   "Culture Day", "文化の日"},
    {Fixed(11, 12), 1990, 1990, None,       "Enthronement Ceremony", "即位礼正殿の儀"},
    {Fixed(11, 23), 1970, 1972, None,       "Labour Thanksgiving Day", "勤労感謝の日"},
    {Fixed(11, 23), 1973, 2006, Monday1973, "Labour Thanksgiving Day", "勤労感謝の日"},
    {Fixed(11, 23), 2007, 2099, Next2007,   "Labour Thanksgiving Day", "勤労感謝の日"},
    {Fixed(12, 23), 1989, 2006, Monday1973, "Emperor's Birthday", "天皇誕生日"},
    {Fixed(12, 23), 2007, 2018, Next2007,   "Emperor's Birthday", "天皇誕生日"},
    {Between(),     1986, 2099, None,       "Citizens' Holiday", "国民の休日"},
};
// clang-format on

constexpr Region Regions[] = {
    {"JP", "Japan", "日本", "ja", 1970, 2099, {}, National},
};

} // namespace

std::span<const Region> RegionsJP()
{
    return Regions;
}

} // namespace calc::detail
