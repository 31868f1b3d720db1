#pragma once

#include "calendar.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace form_test {

// The control of that name and kind; a missing one ends the test program.
template <class T> T *Find(const QWidget *root, const char *name)
{
    auto *widget = root->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return widget;
}

inline calc::TDateTime Day(int year, int month, int day)
{
    return calc::MakeDate(year, month, day);
}

// Shows the window and makes it the active one, as the user's first click would.
inline void Activate(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Replaces a box's text as typed keys would, through its key filter.
inline void Type(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    if (!text.isEmpty())
        QTest::keyClicks(box, text);
}

// The title and text of the message box that `action` opens, which is then closed.
struct MessageSeen
{
    QString title, text;
    bool critical = false;
};

template <class Action> MessageSeen CloseMessageBoxOf(Action action)
{
    MessageSeen seen;
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical};
        box->accept();
    });
    action();
    return seen;
}

} // namespace form_test
