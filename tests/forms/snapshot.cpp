// Shows a window in a fixed state for the screenshots in docs/ (taken under Xvfb at 96 DPI):
//   forms_snapshot main     the main window after a difference was calculated
//   forms_snapshot dialog   the checking dialog paused on the first pair of a repeatable run
#include "U_ErrDlg2.h"
#include "U_Ovrin2.h"
#include "date_picker.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ovrin"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    calc::SetFixedToday(calc::MakeDate(2020, 6, 15));
    bool const dialog = argc > 1 && std::strcmp(argv[1], "dialog") == 0;

    TForm1 form;
    auto *errDlg = new TErrDlg(&form);
    form.SetErrDlg(errDlg);
    form.show();
    if (dialog) {
        QTimer::singleShot(
            0, [&form] { form.findChild<QPushButton *>(QStringLiteral("TestBtn"))->click(); });
    } else {
        form.findChild<TDateTimePicker *>(QStringLiteral("Todate"))->setDate(QDate(2022, 3, 10));
        form.findChild<QPushButton *>(QStringLiteral("CalcBtn"))->click();
    }
    return app.exec();
}
