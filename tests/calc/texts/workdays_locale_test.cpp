#include "workdays_locale.h"

#include <gtest/gtest.h>

namespace {

using namespace calc;

// clang-format off
struct LocaleCase { const char *locale; WeekendMask weekend; const char *language; };
constexpr LocaleCase Locales[] = {
    {"en_US", SaturdaySunday, "en"},
    {"de_DE", SaturdaySunday, "de"},
    {"he_IL", 0b011'0000, "he"},
    {"ar_EG", 0b011'0000, "ar"},
    {"fa_IR", 0b001'0000, "fa"},
    {"C", SaturdaySunday, "en"},
};
// clang-format on

TEST(WorkdaysLocale, WeekendAndLanguageFromTheLocale)
{
    for (auto const &c : Locales) {
        QLocale const locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(int(LocaleWeekend(locale)), int(c.weekend)) << c.locale;
        EXPECT_EQ(LocaleLanguage(locale), c.language) << c.locale;
    }
}

} // namespace
