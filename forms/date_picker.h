#pragma once

#include "calendar.h"

#include <QDateEdit>

// A date box with a drop-down calendar in the locale's short date format, the year widened to
// four digits so that every year 100..9999 can be shown and typed. It holds a time of day, which
// setting only the date keeps.
class TDateTimePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit TDateTimePicker(QWidget *parent = nullptr);

    calc::TDateTime Serial() const;
    // The day of `date`; the time of day held stays.
    void SetSerial(calc::TDateTime date);
    // The day and the time of day of `dateTime`.
    void SetSerialWithTime(calc::TDateTime dateTime);

    // The short date format with a two-digit year widened to four.
    static QString DisplayFormat();

signals:
    // The date changed, by the user or by the program.
    void Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    double timeOfDay = 0;
    bool movedOnByItself = false;
};
