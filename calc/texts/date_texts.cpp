#include "date_texts.h"

#include <QDate>
#include <QLocale>

#include <cstdint>
#include <cstdlib>

namespace calc {

namespace {

// The Julian day number, as QDate counts days, of day 0 (1899-12-30).
constexpr std::int64_t JulianDayOfDayZero = 2415019;

// The default locale is the process locale unless a program (or test) has set another.
bool HasRegionalSetting(const QLocale &locale)
{
    return locale.language() != QLocale::C;
}

QString Format(TDateTime t, const QString &format)
{
    QLocale const locale;
    return (HasRegionalSetting(locale) ? locale : QLocale::c()).toString(ToQDate(t), format);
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

QDate ToQDate(TDateTime t)
{
    return QDate::fromJulianDay(WholeDays(t) + JulianDayOfDayZero);
}

TDateTime FromQDate(QDate date)
{
    return static_cast<TDateTime>(date.toJulianDay() - JulianDayOfDayZero);
}

std::string LongDateText(TDateTime t)
{
    return Format(t, LongDateFormat()).toStdString();
}

std::string ShortDateText(TDateTime t)
{
    return Format(t, ShortDateFormat()).toStdString();
}

std::string FullYearDateText(TDateTime t)
{
    QString format = ShortDateFormat();
    // "yy" is the only two-digit year; "y" and "yyyy" are whole.
    if (!format.contains(u"yyyy"))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return Format(t, format).toStdString();
}

} // namespace calc
