#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The compiled translations are resources of the program itself, so the program finds them
// wherever it runs from: the build tree, the tests, an installed package.
const QString kOwnFolder = QStringLiteral(":/i18n");

// Qt lays the menus, dialogs and boxes out right to left when the installed translation
// answers "RTL" to this text (in Qt's own context and words), so each translation carries it:
// "RTL" in Arabic, "LTR" in the others. The program's own translation says it, so the layout
// does not depend on Qt's translations being installed.
[[maybe_unused]] const char* const kLayoutDirection[2] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// The installed package also carries them as files in <prefix>/share/orv/translations,
// beside the program's <prefix>/bin; a file there (a translation brought up to date without
// a rebuild) is taken before the compiled one. Found from the program's own place, which
// needs no application object.
QString InstalledFile(const QString& language) {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (program.isEmpty()) return QString();
    return QFileInfo(program).absolutePath() + QStringLiteral("/../share/orv/translations/orv_") +
           language + QStringLiteral(".qm");
}

QString OwnFile(const QString& language) {
    const QString installed = InstalledFile(language);
    if (!installed.isEmpty() && QFileInfo(installed).isFile()) return installed;
    return kOwnFolder + QStringLiteral("/orv_") + language + QStringLiteral(".qm");
}

bool Shipped(const QString& language) {
    return QFile::exists(OwnFile(language));
}

// "zh_Hans_CN" -> "zh_Hans" -> "zh": the names a language is looked for under, most
// specific first.
QStringList Fallbacks(QString name) {
    QStringList names;
    while (!name.isEmpty()) {
        names << name;
        const qsizetype cut = name.lastIndexOf(u'_');
        name.truncate(cut < 0 ? 0 : cut);
    }
    return names;
}

// Plain "zh" and Simplified script are served by the Simplified Chinese of mainland China;
// Traditional script and the regions that write it are not.
bool SimplifiedChinese(const QString& name) {
    if (!name.startsWith(u"zh")) return false;
    if (name == u"zh") return true;
    const QStringList parts = name.split(u'_');
    if (parts.value(0) != u"zh") return false;
    if (parts.contains(u"Hans")) return true;  // the script outweighs the region
    if (parts.contains(u"Hant") || parts.contains(u"TW") || parts.contains(u"HK") ||
        parts.contains(u"MO")) {
        return false;
    }
    return true;
}

// Brazilian Portuguese is the only Portuguese shipped, so it serves plain "pt" and every
// region's Portuguese: the two spellings are far closer to each other than to English.
bool Portuguese(const QString& name) {
    return name == u"pt" || name.startsWith(u"pt_");
}

// Traditional script, and the regions that write it (Taiwan, Hong Kong, Macao), are served by
// the Traditional Chinese of Taiwan.
bool TraditionalChinese(const QString& name) {
    const QStringList parts = name.split(u'_');
    return parts.value(0) == u"zh" && !SimplifiedChinese(name);
}

// The language that serves one entry; empty when none does.
QString Serving(QString name) {
    name.replace(u'-', u'_');
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);  // "de_DE.UTF-8@euro"
    for (const QString& candidate : Fallbacks(name)) {
        if (Shipped(candidate)) return candidate;
    }
    if (SimplifiedChinese(name) && Shipped(QStringLiteral("zh_CN"))) return QStringLiteral("zh_CN");
    if (Portuguese(name) && Shipped(QStringLiteral("pt_BR"))) return QStringLiteral("pt_BR");
    if (TraditionalChinese(name) && Shipped(QStringLiteral("zh_TW")))
        return QStringLiteral("zh_TW");
    return {};
}

bool IsEnglish(const QString& name) {
    return name == u"en" || name.startsWith(u"en-") || name.startsWith(u"en_");
}

}  // namespace

QString ChosenLanguage(const QStringList& languages) {
    for (const QString& name : languages) {
        if (IsEnglish(name)) return {};  // the program's own texts
        const QString language = Serving(name);
        if (!language.isEmpty()) return language;
    }
    return {};
}

QString UserLanguage() {
    return ChosenLanguage(QLocale::system().uiLanguages());
}

void InstallTranslations(QCoreApplication& app) {
    const QString language = UserLanguage();
    if (!language.isEmpty()) InstallLanguage(app, language);
}

QList<QTranslator*> InstallLanguage(QCoreApplication& app, const QString& language) {
    QList<QTranslator*> installed;
    auto* own = new QTranslator(&app);  // the application's child: gone with it
    // Qt's own texts (the standard buttons, the line edits' menus) in the same language.
    auto* qt = new QTranslator(&app);
    if (own->load(OwnFile(language))) installed << own;
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed << qt;
    }
    for (QTranslator* t : {own, qt}) {
        if (installed.contains(t)) {
            app.installTranslator(t);
        } else {
            delete t;
        }
    }
    return installed;
}

QString EarlyTranslate(const char* context, const char* sourceText) {
    const QString language = UserLanguage();
    QTranslator translator;
    if (!language.isEmpty() && translator.load(OwnFile(language))) {
        const QString text = translator.translate(context, sourceText);
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(sourceText);
}
