#pragma once

#include <QString>

class QCoreApplication;

// The program's translations and Qt's own, for the user's UI languages.

// Once the application object exists: installs both translators.
void InstallTranslations(QCoreApplication& app);
// Before an application object exists (the command line's help): a text in the user's
// language, or the text itself.
QString EarlyTranslate(const char* context, const char* sourceText);
