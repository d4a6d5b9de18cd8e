/*
 * Installs no translator and hands each early text back unchanged, read as UTF-8.
 */
#include "shell/Translations.h"

void InstallTranslations(QCoreApplication&) {}

QString EarlyTranslate(const char*, const char* sourceText) {
    return QString::fromUtf8(sourceText);
}
