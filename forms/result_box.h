#pragma once

#include <QLineEdit>

// A read-only box that shows a result, read by screen readers with its caption's name and the
// whole of its text (see accessibility.h).
class TResultBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TResultBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
