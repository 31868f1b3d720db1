#include "translated_wording.h"

namespace {

// By calc::Unit. The counts of a difference ("1 year, 9 months"), and the day count alone.
constexpr const char *Counts[] = {
    //: A count of years in a difference.
    QT_TRANSLATE_N_NOOP("TranslatedWording", "%n year(s)"),
    //: A count of months in a difference.
    QT_TRANSLATE_N_NOOP("TranslatedWording", "%n month(s)"),
    //: A count of weeks in a difference.
    QT_TRANSLATE_N_NOOP("TranslatedWording", "%n week(s)"),
    //: A count of days in a difference, and the whole difference in days.
    QT_TRANSLATE_N_NOOP("TranslatedWording", "%n day(s)"),
};

} // namespace

TranslatedWording::TranslatedWording()
    //: Between the counts of a difference: "1 year, 9 months". The checking dialog also shows
    //: it after the last count.
    : separator(tr(", ").toStdString())
    //: Both result boxes, when the two dates are the same day.
    , sameDate(tr("Same date").toStdString())
    //: Checking dialog, before a long date: the from date moved by years, then months, then days.
    , ymdRecalcOrder(tr("YMD recalc order: ").toStdString())
    //: Checking dialog, before a long date: the from date moved by days, then months, then years.
    , dmyRecalcOrder(tr("DMY recalc order: ").toStdString())
{ }

void TranslatedWording::AppendCount(std::string &out, std::int32_t n, calc::Unit unit) const
{
    char const *source = Counts[static_cast<int>(unit)];
    QString const text = QCoreApplication::translate("TranslatedWording", source, nullptr, n);
    // Untranslated, Qt gives the source text with the number put in.
    if (text == QString::fromLatin1(source).replace(QStringLiteral("%n"), QString::number(n)))
        calc::Wording::AppendCount(out, n, unit);
    else
        out += text.toStdString();
}
