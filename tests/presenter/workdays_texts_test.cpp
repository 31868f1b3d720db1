#include "workdays_texts.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace calc;

class WorkdaysTexts : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TDateTime D(int y, int m, int d)
{
    return static_cast<TDateTime>(DaysFromCivil(y, m, d));
}

std::string Listed(const calc::WorkdaysTexts &texts)
{
    std::string out;
    for (auto const &h : texts.Holidays)
        out += IsoDateText(h.Day) + " " + h.Name + "; ";
    return out;
}

TEST_F(WorkdaysTexts, CountWithPluralAndTheHolidaysPassed)
{
    WorkingDays const bavaria(SaturdaySunday, FindRegion("DE-BY"));
    auto const english = CountWorkdays(bavaria, D(2024, 12, 20), D(2025, 1, 7), "en");
    EXPECT_EQ(english.Text, "8 working days");
    EXPECT_EQ(Listed(english),
        "2024-12-25 Christmas Day; 2024-12-26 Boxing Day; 2025-01-01 New Year's Day; "
        "2025-01-06 Epiphany; ");
    auto const german = CountWorkdays(bavaria, D(2025, 1, 7), D(2024, 12, 20), "de");
    EXPECT_EQ(german.Text, "-8 working days");
    EXPECT_EQ(Listed(german).substr(0, 29), "2024-12-25 1. Weihnachtstag; ");

    WorkingDays const none(SaturdaySunday);
    EXPECT_EQ(CountWorkdays(none, D(2024, 5, 10), D(2024, 5, 13), "en").Text, "1 working day");
    EXPECT_EQ(CountWorkdays(none, D(2024, 5, 10), D(2024, 5, 10), "en").Text, "0 working days");
}

TEST_F(WorkdaysTexts, SubstituteDaysAreMarked)
{
    WorkingDays const england(SaturdaySunday, FindRegion("GB-ENG"));
    EXPECT_EQ(Listed(CountWorkdays(england, D(2022, 12, 23), D(2022, 12, 28), "en")),
        "2022-12-26 Boxing Day; 2022-12-27 Christmas Day (substitute day); ");
}

TEST_F(WorkdaysTexts, ShiftGivesTheLongDate)
{
    WorkingDays const us(SaturdaySunday, FindRegion("US"));
    auto const shifted = ShiftWorkdays(us, D(2024, 7, 3), 1, false);
    EXPECT_EQ(IsoDateText(WholeDays(shifted.Result)), "2024-07-05");
    EXPECT_EQ(shifted.Text, "Friday, July 5, 2024");
    EXPECT_EQ(
        IsoDateText(WholeDays(ShiftWorkdays(us, D(2024, 7, 5), 1, true).Result)), "2024-07-03");
    EXPECT_THROW(ShiftWorkdays(WorkingDays(AllWeekend), D(2024, 7, 5), 1, false), WorkdaysError);
}

} // namespace
