#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The program's translations and Qt's own, for the user's UI languages.

// Once the application object exists: installs both translators. Nothing is installed when
// the first language the user asks for is English (the program's own) or one not shipped.
void InstallTranslations(QCoreApplication& app);
// Installs the program's translation for a shipped language ("de", "zh_CN") and Qt's own for
// it, where they load; gives those installed, children of app.
QList<QTranslator*> InstallLanguage(QCoreApplication& app, const QString& language);
// Before an application object exists (the command line's help): a text in the user's
// language, or the text itself.
QString EarlyTranslate(const char* context, const char* sourceText);

// The shipped language ("de", "zh_CN") that serves the first of languages (BCP 47 or POSIX
// names, most wanted first) that is either English or shipped; empty for English, and when
// none is. Chinese without a script or region, or in Simplified script, takes zh_CN; any
// Portuguese takes pt_BR.
QString ChosenLanguage(const QStringList& languages);
// The language ChosenLanguage picks for QLocale::system().uiLanguages(), which follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
QString UserLanguage();
