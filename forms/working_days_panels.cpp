#include "working_days_panels.h"

#include "translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <limits>

namespace {

//: The result of counting working days between two dates.
constexpr const char *Count = QT_TRANSLATE_N_NOOP("TranslatedWorkdays", "%n working day(s)");

} // namespace

TranslatedWorkdays::TranslatedWorkdays()
    //: After a holiday's name in the list of holidays a count passed over, when the day is the
    //: one taken off for a holiday on a weekend. Keep the blank before it.
    : substitute(tr(" (substitute day)").toStdString())
{ }

void TranslatedWorkdays::AppendCount(std::string &out, std::int64_t n) const
{
    QTranslator const *own = OwnTranslator();
    // English keeps the designed rule of the day counts, under which -1 takes the plural.
    if (!own) {
        calc::WorkdaysWording::AppendCount(out, n);
        return;
    }
    // Qt puts in only counts of 0 or more: a negative count takes the form of its size.
    std::int64_t const size = std::abs(n);
    int const form = size <= std::numeric_limits<int>::max()
        ? static_cast<int>(size)
        : static_cast<int>(size % 1'000'000'000);
    QString text = own->translate("TranslatedWorkdays", Count, nullptr, form);
    if (text.isEmpty()) {
        calc::WorkdaysWording::AppendCount(out, n);
        return;
    }
    out += text.replace(QStringLiteral("%n"), QString::number(n)).toStdString();
}

std::string WindowLanguage()
{
    QTranslator const *own = OwnTranslator();
    if (!own)
        return "en";
    return own->language().section(u'_', 0, 0).section(u'-', 0, 0).toStdString();
}

void ShowWeekend(QCheckBox *const (&boxes)[7], calc::WeekendMask weekend)
{
    QLocale const locale;
    for (int day = 0; day < 7; ++day) {
        QCheckBox *box = boxes[day];
        box->setText(locale.dayName(day + 1, QLocale::ShortFormat));
        box->setAccessibleName(locale.dayName(day + 1, QLocale::LongFormat));
        box->setChecked(weekend & (1u << day));
    }
}

calc::WeekendMask WeekendOf(QCheckBox *const (&boxes)[7])
{
    calc::WeekendMask weekend = 0;
    for (int day = 0; day < 7; ++day) {
        if (boxes[day]->isChecked())
            weekend |= static_cast<calc::WeekendMask>(1u << day);
    }
    return weekend;
}

void FillRegions(QComboBox *box, const std::string &language, const calc::Region *start)
{
    //: The first choice of the Holidays list: no public holidays, the weekend alone.
    box->addItem(QCoreApplication::translate("TForm1", "None", "holidays"), QString());
    for (auto const &region : calc::Regions()) {
        auto const name = language == region.language ? region.localName : region.name;
        QString const code = QString::fromUtf8(region.code.data(), region.code.size());
        box->addItem(QStringLiteral("%1 (%2)").arg(
                         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), code),
            code);
        if (&region == start)
            box->setCurrentIndex(box->count() - 1);
    }
}

const calc::Region *RegionOf(const QComboBox *box)
{
    QString const code = box->currentData().toString();
    return code.isEmpty() ? nullptr : calc::FindRegion(code.toStdString());
}
