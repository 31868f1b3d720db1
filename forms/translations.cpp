#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The translators of the last call, owned by the application; a new call puts its own in their
// place.
QPointer<QTranslator> own, qt;

QTranslator *Install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

QString InstallTranslations(const QLocale &locale)
{
    // Removed from the application when destroyed.
    delete own;
    delete qt;
    // Embedded by the build from translations/ovrin_<language>.ts. English, the source language,
    // has no file: it wins where it comes first among the user's languages ("en:de" in LANGUAGE).
    for (auto const &name : locale.uiLanguages()) {
        if (name.startsWith(u"en"))
            break;
        own = Install(QLocale(name), QStringLiteral("ovrin"), QStringLiteral(":/i18n"));
        if (own)
            break;
    }
    QString const language = own ? own->language() : QStringLiteral("en");
    // Qt's texts follow the language of the windows, not the first one Qt has a file for.
    if (!language.startsWith(u"en"))
        qt = Install(QLocale(language), QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

const QTranslator *OwnTranslator()
{
    return own;
}

QString ErrorText(const std::exception &error)
{
    // The messages a window can meet, for lupdate; they are looked up by what() says, so a
    // message without a translation shows as thrown.
    [[maybe_unused]] static constexpr const char *Messages[]
        = {QT_TRANSLATE_NOOP("DateEncodeError", "Invalid argument to date encode")};
    return QCoreApplication::translate("DateEncodeError", error.what());
}
