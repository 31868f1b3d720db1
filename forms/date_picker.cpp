#include "date_picker.h"

#include "date_texts.h"

#include <QKeyEvent>
#include <QTime>
#include <utility>

TDateTimePicker::TDateTimePicker(QWidget *parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(DisplayFormat());
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    // Like the picker it stands in for, it starts at the moment it was made.
    setDate(QDate::currentDate());
    timeOfDay = QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
    connect(this, &QDateEdit::dateChanged, this, &TDateTimePicker::Change);
}

QString TDateTimePicker::DisplayFormat()
{
    QString format = calc::ShortDateFormat();
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

calc::TDateTime TDateTimePicker::Serial() const
{
    return calc::WithTimeOfDay(date().toJulianDay() - calc::JulianDayOfDayZero, timeOfDay);
}

void TDateTimePicker::SetSerial(calc::TDateTime value)
{
    setDate(QDate::fromJulianDay(calc::WholeDays(value) + calc::JulianDayOfDayZero));
}

void TDateTimePicker::SetSerialWithTime(calc::TDateTime value)
{
    timeOfDay = calc::TimeOfDay(value);
    SetSerial(value);
}

// A date typed in full, "12/25/2022", must not skip a section: the box moves on by itself once a
// section can take no more digits, so the separator typed after it is only the end of that section.
void TDateTimePicker::keyPressEvent(QKeyEvent *event)
{
    QString const typed = event->text();
    bool const separator = typed.size() == 1 && !typed[0].isLetterOrNumber() && !typed[0].isSpace()
        && displayFormat().contains(typed[0]);
    if (separator && std::exchange(movedOnByItself, false)) {
        event->accept();
        return;
    }
    int const section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    movedOnByItself = typed.size() == 1 && typed[0].isDigit() && currentSectionIndex() != section;
}

void TDateTimePicker::focusInEvent(QFocusEvent *event)
{
    movedOnByItself = false;
    QDateEdit::focusInEvent(event);
}
