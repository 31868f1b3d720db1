#include "date_texts.h"

#include <QDate>
#include <QLocale>

#include <cstdlib>

namespace calc {

namespace {

// The default locale is the process locale unless a program (or test) has set another.
bool HasRegionalSetting(const QLocale &locale)
{
    return locale.language() != QLocale::C;
}

QString Format(TDateTime t, const QString &format)
{
    auto const date = QDate::fromJulianDay(WholeDays(t) + JulianDayOfDayZero);
    QLocale const locale;
    return (HasRegionalSetting(locale) ? locale : QLocale::c()).toString(date, format);
}

} // namespace

void UseProcessLocale()
{
    for (auto const *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        auto const *value = std::getenv(variable);
        if (value && *value) {
            QLocale::setDefault(QLocale(QString::fromLocal8Bit(value)));
            return;
        }
    }
    QLocale::setDefault(QLocale::c());
}

QString LongDateFormat()
{
    QLocale const locale;
    return HasRegionalSetting(locale) ? locale.dateFormat(QLocale::LongFormat)
                                      : QStringLiteral("MMMM d, yyyy");
}

QString ShortDateFormat()
{
    QLocale const locale;
    return HasRegionalSetting(locale) ? locale.dateFormat(QLocale::ShortFormat)
                                      : QStringLiteral("M/d/yy");
}

std::string LongDateText(TDateTime t)
{
    return Format(t, LongDateFormat()).toStdString();
}

std::string ShortDateText(TDateTime t)
{
    return Format(t, ShortDateFormat()).toStdString();
}

} // namespace calc
