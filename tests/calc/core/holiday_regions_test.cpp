// The days off of France, Spain, Italy, Brazil, Poland and Japan where their laws changed, where a
// substitute day or a day between two holidays is due, and across year ends.

#include "holiday_rules.h"
#include "workdays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace calc;

namespace {

// The names of the holidays taken on that day, a substitute day marked, "" for none.
std::string HolidaysOn(const Region &region, Ymd date)
{
    auto const day = DaysFromCivil(date);
    auto const all = HolidaysOf(region);
    auto it = std::lower_bound(
        all.begin(), all.end(), day, [](const Holiday &h, std::int64_t d) { return h.day < d; });
    std::string names;
    for (; it != all.end() && it->day == day; ++it) {
        if (!names.empty())
            names += "; ";
        names += it->rule->name;
        if (it->Substitute())
            names += " (substitute)";
    }
    return names;
}

struct DayCase
{
    const char *name;
    const char *region;
    Ymd date;
    const char *holidays;
    friend void PrintTo(const DayCase &c, std::ostream *os) { *os << c.region << " " << c.name; }
};

class HolidayDayTest : public testing::TestWithParam<DayCase>
{ };

TEST_P(HolidayDayTest, NamesTheDaysOff)
{
    auto const &c = GetParam();
    auto const *region = FindRegion(c.region);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(HolidaysOn(*region, c.date), c.holidays);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HolidayDayTest, testing::Values(
    DayCase{"FrVictoryDayNotYet", "FR", {1981, 5, 8}, ""},
    DayCase{"FrVictoryDayBack", "FR", {1982, 5, 8}, "Victory in Europe Day"},
    DayCase{"FrWhitMondaySolidarity", "FR", {2005, 5, 16}, "Whit Monday"},
    DayCase{"EsChristmasMondayNotNationwide", "ES", {2022, 12, 26}, ""},
    DayCase{"EsNewYearMondayNotNationwide", "ES", {2023, 1, 2}, ""},
    DayCase{"EsEpiphany", "ES", {2022, 1, 6}, "Epiphany"},
    DayCase{"ItEpiphanyBeforeTheLaw", "IT", {1977, 1, 6}, "Epiphany"},
    DayCase{"ItEpiphanyAbolished", "IT", {1978, 1, 6}, ""},
    DayCase{"ItEpiphanyRestored", "IT", {1986, 1, 6}, "Epiphany"},
    DayCase{"ItPeterAndPaulLast", "IT", {1976, 6, 29}, "Saints Peter and Paul"},
    DayCase{"ItPeterAndPaulGone", "IT", {1977, 6, 29}, ""},
    DayCase{"ItRepublicDayOnSunday", "IT", {2000, 6, 2}, ""},
    DayCase{"ItRepublicDayRestored", "IT", {2001, 6, 2}, "Republic Day"},
    DayCase{"ItUnification150", "IT", {2011, 3, 17}, "150th Anniversary of the Unification of Italy"},
    DayCase{"ItLiberationOnEasterMonday", "IT", {2011, 4, 25}, "Easter Monday; Liberation Day"},
    DayCase{"BrAparecidaBeforeTheLaw", "BR", {1979, 10, 12}, ""},
    DayCase{"BrAparecida", "BR", {1980, 10, 12}, "Our Lady of Aparecida"},
    DayCase{"BrElection1994", "BR", {1994, 10, 3}, "Election Day"},
    DayCase{"BrElectionEvenYear", "BR", {2022, 10, 2}, "Election Day"},
    DayCase{"BrNoElectionOddYear", "BR", {2023, 10, 1}, ""},
    DayCase{"BrSecondRound", "BR", {2022, 10, 30}, "Election Day (second round)"},
    DayCase{"BrBlackAwarenessNotYet", "BR", {2023, 11, 20}, ""},
    DayCase{"BrBlackAwareness", "BR", {2024, 11, 20}, "Black Awareness Day"},
    DayCase{"PlRebirthDayLast", "PL", {1989, 7, 22}, "National Day of the Rebirth of Poland"},
    DayCase{"PlRebirthDayGone", "PL", {1990, 7, 22}, ""},
    DayCase{"PlConstitutionDayBack", "PL", {1990, 5, 3}, "Constitution Day"},
    DayCase{"PlEpiphanyNotYet", "PL", {2010, 1, 6}, ""},
    DayCase{"PlEpiphany", "PL", {2011, 1, 6}, "Epiphany"},
    DayCase{"PlCentenary", "PL", {2018, 11, 12}, "Centenary of Independence"},
    DayCase{"PlChristmasEveNotYet", "PL", {2024, 12, 24}, ""},
    DayCase{"PlChristmasEve", "PL", {2025, 12, 24}, "Christmas Eve"},
    DayCase{"JpVernalEquinox1970", "JP", {1970, 3, 21}, "Vernal Equinox Day"},
    DayCase{"JpVernalEquinox1976", "JP", {1976, 3, 20}, "Vernal Equinox Day"},
    DayCase{"JpAutumnalEquinox1979", "JP", {1979, 9, 24}, "Autumnal Equinox Day"},
    DayCase{"JpVernalEquinox2099", "JP", {2099, 3, 20}, "Vernal Equinox Day"},
    DayCase{"JpSundayBeforeTheSubstituteLaw", "JP", {1973, 2, 12}, ""},
    DayCase{"JpFirstSubstitute", "JP", {1973, 4, 30}, "Emperor's Birthday (substitute)"},
    DayCase{"JpCitizensHolidayFirst", "JP", {1988, 5, 4}, "Citizens' Holiday"},
    DayCase{"JpMondayIsTheSubstituteOnly", "JP", {1992, 5, 4}, "Constitution Memorial Day (substitute)"},
    DayCase{"JpSubstitutePastGoldenWeek", "JP", {2009, 5, 6}, "Constitution Memorial Day (substitute)"},
    DayCase{"JpGreeneryDaySubstitute", "JP", {2008, 5, 6}, "Greenery Day (substitute)"},
    DayCase{"JpSilverWeek", "JP", {2009, 9, 22}, "Citizens' Holiday"},
    DayCase{"JpBetweenMondayAndEquinox", "JP", {2032, 9, 21}, "Citizens' Holiday"},
    DayCase{"JpBeforeEnthronement", "JP", {2019, 4, 30}, "Citizens' Holiday"},
    DayCase{"JpEnthronement", "JP", {2019, 5, 1}, "Enthronement of the Emperor"},
    DayCase{"JpAfterEnthronement", "JP", {2019, 5, 2}, "Citizens' Holiday"},
    DayCase{"JpNoEmperorsBirthday2019", "JP", {2019, 12, 23}, ""},
    DayCase{"JpEmperorsBirthday2020", "JP", {2020, 2, 24}, "Emperor's Birthday (substitute)"},
    DayCase{"JpOlympicSportsDay", "JP", {2020, 7, 24}, "Sports Day"},
    DayCase{"JpOlympicOctoberWorking", "JP", {2020, 10, 12}, ""},
    DayCase{"JpOlympicMountainDay", "JP", {2021, 8, 9}, "Mountain Day (substitute)"},
    DayCase{"JpHappyMondayAged", "JP", {2003, 9, 15}, "Respect for the Aged Day"}
), [](const auto &info) { return std::string(info.param.region) + info.param.name; });
// clang-format on

struct SpanCase
{
    const char *name;
    const char *region;
    Ymd from, to;
    std::int64_t count; // working days after from up to to, Saturday and Sunday off
    friend void PrintTo(const SpanCase &c, std::ostream *os) { *os << c.region << " " << c.name; }
};

class HolidaySpanTest : public testing::TestWithParam<SpanCase>
{ };

TEST_P(HolidaySpanTest, CountsAndAddsBack)
{
    auto const &c = GetParam();
    WorkingDays const days(SaturdaySunday, FindRegion(c.region));
    auto const from = DaysFromCivil(c.from), to = DaysFromCivil(c.to);
    EXPECT_EQ(days.Count(from, to), c.count);
    EXPECT_EQ(IsoDateText(days.Add(from, c.count)), IsoDateText(to));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HolidaySpanTest, testing::Values(
    SpanCase{"YearEndSaturdayNewYear", "FR", {2021, 12, 31}, {2022, 1, 3}, 1},
    SpanCase{"ChristmasOnSunday", "ES", {2022, 12, 23}, {2022, 12, 27}, 2},
    SpanCase{"OneOff2011", "IT", {2011, 3, 16}, {2011, 3, 18}, 1},
    SpanCase{"Carnival", "BR", {2024, 2, 9}, {2024, 2, 14}, 3},
    SpanCase{"ChristmasEveToNewYear", "PL", {2025, 12, 23}, {2026, 1, 2}, 4},
    SpanCase{"GoldenWeek2009", "JP", {2009, 5, 1}, {2009, 5, 7}, 1},
    SpanCase{"YearEndSundayNewYear", "JP", {2022, 12, 30}, {2023, 1, 3}, 1},
    SpanCase{"SilverWeek2015", "JP", {2015, 9, 18}, {2015, 9, 24}, 1}
), [](const auto &info) { return std::string(info.param.region) + info.param.name; });
// clang-format on

} // namespace
