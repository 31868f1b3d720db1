#include "result_box.h"

#include "accessibility.h"

#include <QFocusEvent>
#include <QTimer>

TResultBox::TResultBox(QWidget *parent)
    : QLineEdit(parent)
{
    InstallAccessibility();
    setReadOnly(true);
}

// Tab selects the text, as in any box, but only once the screen reader has heard of the focus:
// Qt selects first, and the screen reader then reads the selection alone, without the name.
void TResultBox::focusInEvent(QFocusEvent *event)
{
    auto const reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
        && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}
