#pragma once

// What the locale says for working days: its weekend (the weekdays QLocale does not name as
// working days) and its language, in which a region's holidays are named when it is the region's.

#include "holiday_rules.h"
#include "workdays.h"

#include <QLocale>

#include <string>

namespace calc {

WeekendMask LocaleWeekend(const QLocale &locale = QLocale());

// ISO 639-1 ("de", "ja"); "en" for the C locale.
std::string LocaleLanguage(const QLocale &locale = QLocale());

// The holiday region of the locale's territory: the country's own, else its first subdivision
// (en_GB: GB-ENG); null when no region covers it, and for the C locale.
const Region *LocaleRegion(const QLocale &locale = QLocale());

} // namespace calc
