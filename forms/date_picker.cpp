#include "date_picker.h"

#include "date_texts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextCharFormat>
#include <QTime>
#include <algorithm>
#include <array>
#include <optional>

namespace {

enum class Part { Day, Month, Year };

// A short date format as its three numeric fields in order and the texts around them: before the
// first, between the fields, after the last.
struct Pattern
{
    std::array<Part, 3> order;
    std::array<QString, 4> literals;
    // The separators as the format writes them, blanks and marks included.
    std::array<QString, 4> written;
};

// What a separator may carry or leave out: blanks, and the invisible direction marks some locales
// put into their formats.
bool Ignorable(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format;
}

QString Normalised(QStringView text)
{
    QString out;
    for (QChar c : text) {
        if (!Ignorable(c))
            out += c;
    }
    return out.toCaseFolded();
}

// Qt's format letters other than the day, month and year ones: a short format with any of these
// is not one the picker can read.
bool OtherFieldLetter(QChar c)
{
    return QStringView(u"hHmszaApPt").contains(c);
}

std::optional<Pattern> Analyse(const QString &format)
{
    Pattern pattern;
    int fields = 0;
    QString literal;
    qsizetype i = 0;
    while (i < format.size()) {
        QChar const c = format[i];
        if (c == u'\'') {
            // Quoted text; two quotes stand for one.
            ++i;
            while (i < format.size()) {
                if (format[i] == u'\'') {
                    if (i + 1 < format.size() && format[i + 1] == u'\'') {
                        literal += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += format[i++];
            }
            continue;
        }
        if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype end = i;
            while (end < format.size() && format[end] == c)
                ++end;
            qsizetype const width = end - i;
            bool const numeric = c == u'y' ? (width == 2 || width == 4) : width <= 2;
            if (!numeric || fields == 3 || (fields > 0 && literal.isEmpty()))
                return std::nullopt;
            pattern.literals[fields] = Normalised(literal);
            pattern.written[fields] = literal;
            literal.clear();
            pattern.order[fields++] = c == u'd' ? Part::Day : c == u'M' ? Part::Month : Part::Year;
            i = end;
            continue;
        }
        if (OtherFieldLetter(c) || c.isDigit())
            return std::nullopt;
        literal += c;
        ++i;
    }
    pattern.literals[3] = Normalised(literal);
    pattern.written[3] = literal;
    if (fields != 3)
        return std::nullopt;
    auto const &o = pattern.order;
    if (o[0] == o[1] || o[1] == o[2] || o[0] == o[2])
        return std::nullopt;
    return pattern;
}

// A date read from text: the date, and where each field's digits stand in the text.
struct Reading
{
    QDate date;
    std::array<qsizetype, 3> start, end;
};

// One or two digits of a year fall in 1950..2049; three or four are the year as written.
int FullYear(int value, qsizetype digits)
{
    if (digits > 2)
        return value;
    return value < 50 ? 2000 + value : 1900 + value;
}

std::optional<Reading> Read(const QString &text, const Pattern &pattern)
{
    Reading reading;
    std::array<QString, 4> separators;
    std::array<int, 3> values{};
    std::array<qsizetype, 3> digits{};
    int run = 0;
    qsizetype i = 0;
    for (;;) {
        qsizetype begin = i;
        while (i < text.size() && !text[i].isDigit())
            ++i;
        separators[run] = Normalised(QStringView(text).mid(begin, i - begin));
        if (i == text.size())
            break;
        if (run == 3)
            return std::nullopt;
        begin = i;
        int value = 0;
        for (; i < text.size() && text[i].isDigit(); ++i) {
            if (i - begin == 4)
                return std::nullopt;
            value = value * 10 + text[i].digitValue();
        }
        reading.start[run] = begin;
        reading.end[run] = i;
        values[run] = value;
        digits[run] = i - begin;
        ++run;
    }
    if (run != 3 || separators[1] != pattern.literals[1] || separators[2] != pattern.literals[2])
        return std::nullopt;
    // Text the format puts before or after the date may be left out.
    for (int edge : {0, 3}) {
        if (!separators[edge].isEmpty() && separators[edge] != pattern.literals[edge])
            return std::nullopt;
    }
    int year = 0, month = 0, day = 0;
    for (int field = 0; field < 3; ++field) {
        switch (pattern.order[field]) {
        case Part::Day:
            if (digits[field] > 2)
                return std::nullopt;
            day = values[field];
            break;
        case Part::Month:
            if (digits[field] > 2)
                return std::nullopt;
            month = values[field];
            break;
        case Part::Year:
            year = FullYear(values[field], digits[field]);
            break;
        }
    }
    reading.date = QDate(year, month, day);
    if (!reading.date.isValid() || reading.date < TDateTimePicker::minimumDate()
        || reading.date > TDateTimePicker::maximumDate())
        return std::nullopt;
    return reading;
}

// Steps one field; the day and the month go round, the year stops at the picker's range, and the
// day is clamped to the month it lands in.
QDate Stepped(QDate date, Part part, int steps)
{
    int year = date.year(), month = date.month(), day = date.day();
    switch (part) {
    case Part::Day: {
        int const days = calc::MonthLength(year, month);
        day = ((day - 1 + steps) % days + days) % days + 1;
        break;
    }
    case Part::Month:
        month = ((month - 1 + steps) % 12 + 12) % 12 + 1;
        break;
    case Part::Year:
        year = static_cast<int>(std::clamp<qint64>(qint64(year) + steps,
            TDateTimePicker::minimumDate().year(), TDateTimePicker::maximumDate().year()));
        break;
    }
    return QDate(year, month, std::min(day, calc::MonthLength(year, month)));
}

// The separator to put after text that ends in a day or month that can take no more digits, or in
// a four-digit year, when another field follows; empty when none is due.
QString SeparatorDue(const QString &text, const Pattern &pattern)
{
    if (text.isEmpty() || !text.back().isDigit())
        return {};
    int field = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isDigit()) {
            if (i > 0 && !text[i - 1].isDigit() && run > 0)
                ++field;
            run = i > 0 && text[i - 1].isDigit() ? run + 1 : 1;
        }
    }
    if (field > 1)
        return {};
    int const first = text[text.size() - run].digitValue();
    bool full = false;
    switch (pattern.order[field]) {
    case Part::Day:
        full = run >= 2 || first > 3;
        break;
    case Part::Month:
        full = run >= 2 || first > 1;
        break;
    case Part::Year:
        full = run >= 4;
        break;
    }
    return full ? pattern.written[field + 1] : QString();
}

QString const FallbackDisplayFormat = QStringLiteral("M/d/yyyy");

} // namespace

TDateTimePicker::TDateTimePicker(QWidget *parent)
    : QAbstractSpinBox(parent)
    , format(DisplayFormat())
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    notADateMark = lineEdit()->addAction(
        style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    notADateMark->setVisible(false);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TDateTimePicker::TextChanged);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        // A date typed short, or with a two-digit year, is shown as it was read.
        if (valid && text() != shownLocale.toString(held, format)) {
            ShowHeld();
            if (hasFocus())
                selectAll();
        } else if (!valid && !hasFocus()) {
            // The mark takes room: show where the text begins, which is where one reads it from.
            lineEdit()->setCursorPosition(0);
        }
    });
    // Like the picker it stands in for, it starts at the moment it was made.
    setDate(QDate::currentDate());
    timeOfDay = QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
}

TDateTimePicker::~TDateTimePicker() = default;

QString TDateTimePicker::DisplayFormat()
{
    QString format = calc::ShortDateFormat();
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return Analyse(format) ? format : FallbackDisplayFormat;
}

calc::TDateTime TDateTimePicker::Serial() const
{
    return calc::WithTimeOfDay(held.toJulianDay() - calc::JulianDayOfDayZero, timeOfDay);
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

void TDateTimePicker::setDate(QDate date)
{
    if (!date.isValid())
        return;
    Hold(std::clamp(date, minimumDate(), maximumDate()));
    ShowHeld();
}

void TDateTimePicker::Hold(QDate date)
{
    if (date == held)
        return;
    held = date;
    emit Change();
}

void TDateTimePicker::ShowHeld()
{
    lineEdit()->setText(shownLocale.toString(held, format));
    // The first field is the one the wheel steps before the user puts the cursor anywhere.
    if (!hasFocus())
        lineEdit()->setCursorPosition(0);
}

void TDateTimePicker::TextChanged(const QString &text)
{
    if (auto const reading = Read(text, *Analyse(format))) {
        SetValid(true);
        Hold(reading->date);
    } else if (valid) {
        SetValid(false);
        emit Change();
    }
}

void TDateTimePicker::SetValid(bool isValid)
{
    if (isValid == valid)
        return;
    valid = isValid;
    //: Tooltip and screen-reader description of a date field whose text is no date; %1 is a
    //: date in the field's format.
    QString const note = valid
        ? QString()
        : tr("Not a valid date; type a date such as %1").arg(shownLocale.toString(held, format));
    notADateMark->setVisible(!valid);
    notADateMark->setToolTip(note);
    setToolTip(note);
    setAccessibleDescription(note);
}

QValidator::State TDateTimePicker::validate(QString &input, int &) const
{
    // Nothing typed is refused: a key dropped silently could turn a date into another.
    return Read(input, *Analyse(format)) ? QValidator::Acceptable : QValidator::Intermediate;
}

QAbstractSpinBox::StepEnabled TDateTimePicker::stepEnabled() const
{
    return valid ? StepUpEnabled | StepDownEnabled : StepNone;
}

void TDateTimePicker::stepBy(int steps)
{
    Pattern const pattern = *Analyse(format);
    auto const reading = Read(text(), pattern);
    if (!reading)
        return;
    QLineEdit *edit = lineEdit();
    qsizetype const at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int field = 0;
    while (field < 2 && at > reading->end[field])
        ++field;
    Hold(Stepped(reading->date, pattern.order[field], steps));
    ShowHeld();
    // The field stays selected, so that the next step and typed digits go to it.
    if (auto const shown = Read(text(), pattern))
        edit->setSelection(int(shown->start[field]), int(shown->end[field] - shown->start[field]));
}

void TDateTimePicker::keyPressEvent(QKeyEvent *event)
{
    bool const altArrow = (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        && event->modifiers() == Qt::AltModifier;
    bool const f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
    if (altArrow || f4) {
        ShowCalendar();
        event->accept();
        return;
    }
    // A date typed in full, "12/25/2022", must not gain a field: the box moves on by itself once
    // a field can take no more digits, so the separator typed after it only ends that field.
    QString const typed = event->text();
    bool const separatorKey = typed.size() == 1 && !typed[0].isDigit() && !typed[0].isSpace();
    QLineEdit *edit = lineEdit();
    if (separatorKey && !movedOnByItself.isEmpty()) {
        if (Normalised(movedOnByItself).contains(typed[0].toCaseFolded())) {
            movedOnByItself.clear();
            event->accept();
            return;
        }
        // Another separator than the format's: the text keeps the one typed.
        if (edit->text().endsWith(movedOnByItself) && !edit->hasSelectedText())
            edit->setText(edit->text().chopped(movedOnByItself.size()));
    }
    movedOnByItself.clear();
    QAbstractSpinBox::keyPressEvent(event);
    if (typed.size() == 1 && typed[0].isDigit() && !edit->hasSelectedText()
        && edit->cursorPosition() == edit->text().size()) {
        QString const separator = SeparatorDue(edit->text(), *Analyse(format));
        if (!separator.isEmpty()) {
            edit->insert(separator);
            movedOnByItself = separator;
        }
    }
}

void TDateTimePicker::focusInEvent(QFocusEvent *event)
{
    movedOnByItself.clear();
    QAbstractSpinBox::focusInEvent(event);
}

void TDateTimePicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && ArrowRect().contains(event->position().toPoint())) {
        ShowCalendar();
        event->accept();
        return;
    }
    QAbstractSpinBox::mousePressEvent(event);
}

namespace {

// Drawn as an editable drop-down list: the box and the arrow that opens the calendar.
QStyleOptionComboBox ComboOption(const QWidget *picker, const QStyleOptionSpinBox &spin)
{
    QStyleOptionComboBox option;
    option.initFrom(picker);
    option.editable = true;
    option.frame = spin.frame;
    option.subControls = QStyle::SC_All;
    option.state = spin.state;
    return option;
}

} // namespace

QRect TDateTimePicker::ArrowRect() const
{
    QStyleOptionSpinBox spin;
    initStyleOption(&spin);
    QStyleOptionComboBox const option = ComboOption(this, spin);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
}

void TDateTimePicker::PlaceEditor()
{
    QStyleOptionSpinBox spin;
    initStyleOption(&spin);
    QStyleOptionComboBox const option = ComboOption(this, spin);
    lineEdit()->setGeometry(
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void TDateTimePicker::paintEvent(QPaintEvent *)
{
    QStyleOptionSpinBox spin;
    initStyleOption(&spin);
    QStyleOptionComboBox option = ComboOption(this, spin);
    if (isReadOnly())
        option.state &= ~QStyle::State_Enabled;
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
}

bool TDateTimePicker::event(QEvent *event)
{
    bool const handled = QAbstractSpinBox::event(event);
    // The spin box puts its editor where spin buttons would leave room; this box has an arrow.
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ApplicationLayoutDirectionChange:
    case QEvent::Polish:
        PlaceEditor();
        break;
    default:
        break;
    }
    return handled;
}

void TDateTimePicker::ShowCalendar()
{
    if (isReadOnly())
        return;
    if (!calendar) {
        calendar = new QCalendarWidget(this);
        calendar->setWindowFlags(Qt::Popup);
        calendar->setDateRange(minimumDate(), maximumDate());
        calendar->setLocale(shownLocale);
        calendar->setFirstDayOfWeek(shownLocale.firstDayOfWeek());
        // Weekends in the palette's text colour: the calendar's own red reads under 4.5:1 on
        // light and dark backgrounds alike.
        for (auto day : {Qt::Saturday, Qt::Sunday})
            calendar->setWeekdayTextFormat(day, QTextCharFormat());
        // Enter or a double click picks the date, and so does a single click.
        connect(calendar, &QCalendarWidget::activated, this, &TDateTimePicker::CalendarChose);
        connect(calendar, &QCalendarWidget::clicked, this, &TDateTimePicker::CalendarChose);
    }
    calendar->setFont(font());
    calendar->setSelectedDate(held);
    QSize const size = calendar->sizeHint();
    QRect const screenArea = screen() ? screen()->availableGeometry() : QRect();
    QPoint place = mapToGlobal(
        QPoint(layoutDirection() == Qt::RightToLeft ? width() - size.width() : 0, height()));
    if (screenArea.isValid()) {
        if (place.y() + size.height() > screenArea.bottom() + 1)
            place.setY(std::max(screenArea.top(), mapToGlobal(QPoint(0, 0)).y() - size.height()));
        place.setX(std::clamp(place.x(), screenArea.left(),
            std::max(screenArea.left(), screenArea.right() + 1 - size.width())));
    }
    calendar->setGeometry(QRect(place, size));
    calendar->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

void TDateTimePicker::CalendarChose(QDate date)
{
    calendar->close();
    setDate(date);
    setFocus(Qt::PopupFocusReason);
}
