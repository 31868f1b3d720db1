#include "U_ErrDlg2.h"
#include "U_Ovrin2.h"
#include "date_texts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ovrin"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.ovrin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.example.ovrin")));
    calc::UseProcessLocale();

    TForm1 Form1;
    // The dialog belongs to the main window, so closing that ends the program even while the
    // dialog is shown modeless.
    auto *ErrDlg = new TErrDlg(&Form1);
    Form1.SetErrDlg(ErrDlg);
    Form1.show();
    return app.exec();
}
