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
    // A display name would be appended to every window title, the dialog's designed one too;
    // the name alone titles the message boxes.
    QApplication::setApplicationName(QStringLiteral("Ovrin"));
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
