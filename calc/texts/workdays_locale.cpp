#include "workdays_locale.h"

namespace calc {

WeekendMask LocaleWeekend(const QLocale &locale)
{
    WeekendMask weekend = AllWeekend;
    for (auto const day : locale.weekdays()) // Qt::Monday is 1
        weekend &= static_cast<WeekendMask>(~(1u << (static_cast<int>(day) - 1)));
    return weekend;
}

std::string LocaleLanguage(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return "en";
    return locale.name().section(u'_', 0, 0).toStdString();
}

} // namespace calc
