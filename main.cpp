#include "U_Ovrin2.h"
#include "app_id.h"
#include "date_texts.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ovrin"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OVRIN_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(OVRIN_APP_ID)));
    // The words follow the user's languages, the dates the time locale.
    InstallTranslations(QLocale::system());
    calc::UseProcessLocale();

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
