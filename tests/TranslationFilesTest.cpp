// Every shipped .ts file: finished, its placeholders and accelerators kept, and no two
// entries of one menu or dialog on the same accelerator letter.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

namespace {

// The shipped languages, as the build lists them: "de fr ...".
const QStringList kLanguages = QStringLiteral(ORV_LANGUAGES).split(u' ', Qt::SkipEmptyParts);

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "obsolete", "vanished"; empty when finished
    bool hasNote = false;
};

struct TsFile {
    QString language;
    std::vector<Entry> entries;
    QString error;
};

// A translation's text, or for a message with plural forms one entry per form, so that every
// form is checked like a text of its own.
void ReadTranslation(QXmlStreamReader& xml, Entry entry, std::vector<Entry>& entries) {
    QString text;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"translation") break;
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
            plural = true;
            entry.translation = xml.readElementText();
            entries.push_back(entry);
        }
    }
    if (!plural) {
        entry.translation = text;
        entries.push_back(entry);
    }
}

TsFile Read(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value("language").toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            entry = Entry{context, {}, {}, {}, false};
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"extracomment" || name == u"translatorcomment") {
            entry.hasNote = true;
            xml.readElementText();
        } else if (name == u"translation") {
            entry.type = xml.attributes().value("type").toString();
            ReadTranslation(xml, entry, ts.entries);
        }
    }
    if (xml.hasError()) ts.error = xml.errorString();
    return ts;
}

QString TsPath(const QString& language) {
    return QStringLiteral(ORV_TRANSLATIONS_DIR "/orv_") + language + QStringLiteral(".ts");
}

// The placeholders %1 to %99, sorted, each as often as it occurs.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found << m.captured();
    found.sort();
    return found;
}

// The accelerator's character, lower case; a null character when there is none. An
// accelerator on a placeholder ("City &%1") is the figure put in, and is taken as none.
QChar Accelerator(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;  // "&&" is a plain ampersand
            continue;
        }
        return text[i + 1] == u'%' ? QChar() : text[i + 1].toLower();
    }
    return QChar();
}

std::string Show(const Entry& e) {
    return (e.context + QStringLiteral(" \"") + e.source + QStringLiteral("\" -> \"") +
            e.translation + u'"')
        .toStdString();
}

// Which entries share a menu: a context is one dialog or one menu, except the main frame's,
// which holds the menu bar, its Help menu and the context menu. An accelerator-bearing
// entry of the frame that is not listed here fails the test, so a new menu entry is put in
// its menu before its letter is checked.
const std::map<QString, QString> kFrameMenus = {
    {"&Help", "menu bar"},
    {"&Settings\u2026", "context menu"},
    // Also the Help menu's one entry, which has no neighbour to share its letter with.
    {"&About ORV\u2026", "context menu"},
    {"&Reminder", "context menu"},
    {"&Export event\u2026", "context menu"},
    {"&Import event\u2026", "context menu"},
    {"&Follow calendar\u2026", "context menu"},
    {"S&top following", "context menu"},
    {"&Off", "Reminder menu"},
    {"At the &start", "Reminder menu"},
    {"&5 minutes before", "Reminder menu"},
    {"1&0 minutes before", "Reminder menu"},
    {"&15 minutes before", "Reminder menu"},
    {"&30 minutes before", "Reminder menu"},
    {"&60 minutes before", "Reminder menu"},
};

QString MenuOf(const Entry& e) {
    if (e.context != u"CMainFrame") return e.context;
    const auto it = kFrameMenus.find(e.source);
    return it == kFrameMenus.end() ? QString() : it->second;
}

// Columns a text takes in a terminal: the East Asian wide and full-width characters take two.
int TerminalWidth(const QString& text) {
    int columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                          (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                          (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// The column where a line of the option table puts its description: after the option and
// its padding, or after the indent of a line that goes on with the description above.
int DescriptionColumn(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line[i] == u' ') ++i;
    if (i == 2) {
        while (i < line.size() && line[i] != u' ') ++i;
        while (i < line.size() && line[i] == u' ') ++i;
    }
    return TerminalWidth(line.left(i));
}

class TranslationFilesTest : public ::testing::TestWithParam<QString> {};

TEST_P(TranslationFilesTest, EveryEntryIsFinishedAndKeepsItsPlaceholders) {
    const TsFile ts = Read(TsPath(GetParam()));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    EXPECT_EQ(ts.language, GetParam());
    ASSERT_FALSE(ts.entries.empty());
    for (const Entry& e : ts.entries) {
        EXPECT_TRUE(e.type.isEmpty()) << e.type.toStdString() << ": " << Show(e);
        EXPECT_FALSE(e.translation.isEmpty()) << Show(e);
        EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source)) << Show(e);
        // A part joined to another text ("City 1" + " name") is not glued to it.
        if (e.source.startsWith(u' ') && !e.translation.isEmpty()) {
            EXPECT_FALSE(e.translation.front().isLetterOrNumber()) << Show(e);
        }
        if (e.source.endsWith(u' ') && !e.translation.isEmpty()) {
            EXPECT_FALSE(e.translation.back().isLetterOrNumber()) << Show(e);
        }
        EXPECT_EQ(e.translation.contains(u'\n'), e.source.contains(u'\n')) << Show(e);
        // "ORV" is the program's name in every language.
        if (e.source.contains(u"ORV")) {
            EXPECT_TRUE(e.translation.contains(u"ORV")) << Show(e);
        }
    }
}

TEST_P(TranslationFilesTest, PaintedWordsCarryTheirRoomInANote) {
    const TsFile ts = Read(TsPath(GetParam()));
    int painted = 0;
    for (const Entry& e : ts.entries) {
        if (e.context != u"BandText") continue;
        ++painted;
        EXPECT_TRUE(e.hasNote) << Show(e);
    }
    EXPECT_EQ(painted, 10) << "the seven weekdays, \"duration\", \"rest time\" and \"d\"";
}

// The command-line help fits an 80-column terminal, and the option table (the lines between
// the first and the second empty line) keeps its descriptions in one column.
TEST_P(TranslationFilesTest, HelpFitsATerminalAndKeepsItsColumns) {
    const TsFile ts = Read(TsPath(GetParam()));
    int helps = 0;
    for (const Entry& e : ts.entries) {
        // The one-line refusals beside it have no table.
        if (e.context != u"CommandLine" || !e.source.startsWith(u"Usage:")) continue;
        ++helps;
        const QStringList lines = e.translation.split(u'\n');
        int emptyLines = 0, column = -1;
        for (const QString& line : lines) {
            EXPECT_LT(TerminalWidth(line), 80) << '"' << line.toStdString() << '"';
            if (line.isEmpty()) {
                ++emptyLines;
                continue;
            }
            if (emptyLines != 1) continue;
            if (column < 0) column = DescriptionColumn(line);
            EXPECT_EQ(DescriptionColumn(line), column) << '"' << line.toStdString() << '"';
        }
        EXPECT_GT(column, 2) << "no option table in " << Show(e);
    }
    EXPECT_EQ(helps, 1);
}

TEST_P(TranslationFilesTest, AcceleratorsAreKeptAndUniqueInEachMenuAndDialog) {
    const TsFile ts = Read(TsPath(GetParam()));
    QMap<QString, QMap<QChar, QString>> taken;  // menu -> letter -> the entry holding it
    for (const Entry& e : ts.entries) {
        const bool sourceHas = !Accelerator(e.source).isNull();
        const QChar letter = Accelerator(e.translation);
        // The placeholder accelerator stays a placeholder accelerator.
        EXPECT_EQ(e.translation.contains(u"&%"), e.source.contains(u"&%")) << Show(e);
        EXPECT_EQ(!letter.isNull(), sourceHas) << Show(e);
        if (letter.isNull()) continue;
        const QString menu = MenuOf(e);
        EXPECT_FALSE(menu.isEmpty()) << "a frame entry in no known menu: " << Show(e);
        const QString other = taken[menu].value(letter);
        EXPECT_TRUE(other.isEmpty())
            << menu.toStdString() << ": '" << QString(letter).toStdString() << "' of \""
            << e.translation.toStdString() << "\" and \"" << other.toStdString() << "\"";
        taken[menu][letter] = e.translation;
    }
}

TEST(TranslationFilesList, EveryTsFileIsAShippedLanguage) {
    const QStringList files = QDir(QStringLiteral(ORV_TRANSLATIONS_DIR))
                                  .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QStringList expected;
    for (const QString& l : kLanguages) expected << QStringLiteral("orv_") + l + ".ts";
    expected.sort();
    EXPECT_EQ(files, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFilesTest,
                         ::testing::ValuesIn(kLanguages.begin(), kLanguages.end()),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
