#pragma once

#include <QString>
#include <exception>

class QLocale;

// Installs the program's translation for the first of `locale`'s languages that has one (Qt's own
// order: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG for the system locale), and Qt's translation for
// the same language, so that message box buttons and the calendar read alike. Returns the
// language chosen ("de", "pt_BR"), or "en" when none matched: the windows then stay in the
// designed English. Call before the windows are made; a later call replaces the translations.
QString InstallTranslations(const QLocale &locale);

class QTranslator;

// The program's own translator InstallTranslations installed, or null when none matched.
const QTranslator *OwnTranslator();

// The message of an error a window shows, in the language of the installed translations.
QString ErrorText(const std::exception &error);
