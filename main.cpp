#include "U_ErrDlg2.h"
#include "U_Ovrin2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ovrin"));

    TForm1 Form1;
    // The dialog belongs to the main window, so closing that ends the program even while the
    // dialog is shown modeless.
    auto *ErrDlg = new TErrDlg(&Form1);
    Form1.SetErrDlg(ErrDlg);
    Form1.show();
    return app.exec();
}
