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
    Form1.show();
    return app.exec();
}
