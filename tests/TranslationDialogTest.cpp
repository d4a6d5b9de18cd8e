// The settings dialog in every shipped language on a netbook's 1024 x 600 screen: the form
// fits without scrolling, its texts and Qt's buttons are translated, and no two of its
// controls share an accelerator. Its own main starts Qt's offscreen platform with that screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWidget>
#include <string>
#include <vector>

#include "app/Translations.h"
#include "tests/support/TestSupport.h"
#include "windows/SettingsDialog.h"

namespace {

// "en", the program's own texts with no translator, and the shipped languages as the build
// lists them ("de fr ...").
std::vector<std::string> Languages() {
    std::vector<std::string> languages = {"en"};
    for (const QString& l : QStringLiteral(ORV_LANGUAGES).split(u' ', Qt::SkipEmptyParts)) {
        languages.push_back(l.toStdString());
    }
    return languages;
}

QString AcceleratorOf(const QString& text) {
    return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText).toLower();
}

// Every control's accelerator, each with the text that carries it: labels with a buddy,
// buttons, group boxes.
QMultiMap<QString, QString> Accelerators(const QWidget& dialog) {
    QMultiMap<QString, QString> found;
    auto add = [&](const QString& text) {
        const QString key = AcceleratorOf(text);
        if (!key.isEmpty()) found.insert(key, text);
    };
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy()) add(label->text());
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        add(button->text());
    }
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) add(box->title());
    return found;
}

class TranslationDialogTest : public TempDirTest,
                              public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        if (GetParam() != "en") {
            installed =
                InstallLanguage(*QCoreApplication::instance(), QString::fromStdString(GetParam()));
        }
    }
    void TearDown() override {
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        TempDirTest::TearDown();
    }
    QList<QTranslator*> installed;
    FakeClock clock{MakeUtc(2024, 2, 14, 10, 20, 12)};
    WarningRecorder warnings;
};

TEST_P(TranslationDialogTest, FitsTheScreenTranslatedWithUniqueAccelerators) {
    const bool english = GetParam() == "en";
    ASSERT_EQ(installed.size(), english ? 0 : 2) << "the program's and Qt's translations";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->size(), QSize(1024, 600));
    // Opened over the clock's window, as the program opens it.
    QWidget clockWindow;
    clockWindow.setGeometry(QRect(QPoint(40, 60), QSize(500, 400)));
    clockWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clockWindow));
    SettingsDialog dialog(&clockWindow);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle() == QLatin1String("ORV Settings"), english)
        << dialog.windowTitle().toStdString();
    EXPECT_TRUE(screen->availableGeometry().contains(dialog.frameGeometry()))
        << GetParam() << ": frame " << dialog.frameGeometry().width() << "x"
        << dialog.frameGeometry().height();
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << GetParam();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << GetParam();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    const QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible());
    // Qt's own translation names the standard button.
    EXPECT_EQ(QString(cancel->text()).remove(u'&') == QLatin1String("Cancel"), english)
        << cancel->text().toStdString();

    const QMultiMap<QString, QString> accelerators = Accelerators(dialog);
    EXPECT_FALSE(accelerators.isEmpty());
    for (const QString& key : accelerators.uniqueKeys()) {
        const QStringList texts = accelerators.values(key);
        // "City &1" appears once per city; the same text twice is one accelerator per box.
        if (texts.size() > 1 && texts.count(texts.front()) != texts.size()) {
            ADD_FAILURE() << GetParam() << ": " << key.toStdString() << " on \""
                          << texts.join(QStringLiteral("\", \"")).toStdString() << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationDialogTest, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    QFile file(config.filePath("screens.json"));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(
        "{\"windowFrameMargins\":true,\"screens\":[{\"name\":\"netbook\",\"x\":0,\"y\":0,"
        "\"width\":1024,\"height\":600,\"logicalDpi\":96,\"logicalBaseDpi\":96,"
        "\"dpr\":1}]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
