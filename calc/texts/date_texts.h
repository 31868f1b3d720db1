#pragma once

// Date texts in the user's regional formats: the process locale (LC_ALL, LC_TIME, LANG) as Qt
// reads it. Without a regional setting (the C or POSIX locale) the fallback patterns apply:
// 19 June 1992 reads "June 19, 1992" and "6/19/92".

#include "calendar.h"

#include <QDate>
#include <QString>
#include <string>

namespace calc {

// Makes the date texts follow the process's time locale as the C library ranks it: LC_ALL, then
// LC_TIME, then LANG; none of them set means no regional setting. Qt alone would skip LC_TIME.
void UseProcessLocale();

// Qt date-format patterns of the current locale, with the fallbacks.
QString LongDateFormat();
QString ShortDateFormat();

// The day a serial date names, as a QDate; the time of day is dropped.
QDate ToQDate(TDateTime t);
// The serial date of the day, at midnight.
TDateTime FromQDate(QDate date);

std::string LongDateText(TDateTime t);
std::string ShortDateText(TDateTime t);
// The short format with the year in full ("12/25/2025"), for lists that span decades.
std::string FullYearDateText(TDateTime t);

} // namespace calc
