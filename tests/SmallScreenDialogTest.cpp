// The settings dialog on small screens: its own main starts Qt's offscreen platform with
// screens of netbook and small-laptop sizes, each window framed with a title bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <ostream>
#include <string>

#include "tests/support/TestSupport.h"
#include "windows/SettingsDialog.h"

namespace {

// One screen to try: main() builds it into the platform's configuration and the test then looks it
// up by name.
struct ScreenCase {
    const char* name;
    int width, height;
    bool scrolls;  // too small for the whole form: it scrolls, the buttons stay in view
};

// A name serves as the screen's name in the JSON, the key for ScreenNamed() and the suffix of the
// test's name, so it must be unique and made of letters, digits or underscores only.
const ScreenCase kScreens[] = {
    {"netbook", 1024, 600, false},
    {"laptop", 1280, 720, false},
    {"tiny", 640, 400, true},
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name << " " << c.width << "x" << c.height;
}

// Returns null if the platform did not create a screen of that name; the test asserts on this
// before using the pointer.
QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) return screen;
    }
    return nullptr;
}

// Inside the screen's free area, on screen coordinates.
bool Inside(const QRect& shown, const QScreen& screen) {
    // A rectangle that touches the edge still counts as inside. The screens lie side by side, so a
    // window that spills over onto its neighbour fails here.
    return screen.availableGeometry().contains(shown);
}

QRect OnScreen(const QWidget& widget) {
    // A child's own geometry is relative to its parent, so its origin is mapped to global
    // coordinates to compare with a screen.
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

class SmallScreenTest : public TempDirTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    // The month counts from 0: this is 14 March 2024, 10:20:12 UTC.
    FakeClock clock{MakeUtc(2024, 2, 14, 10, 20, 12)};
    WarningRecorder warnings;
};

// Opened over a clock window on the screen, with a long city and zone from the file.
TEST_P(SmallScreenTest, TheDialogAndItsButtonsFitTheScreen) {
    const ScreenCase& c = GetParam();
    QScreen* screen = ScreenNamed(c.name);
    ASSERT_NE(screen, nullptr) << c.name;
    // Written before the dialog is constructed, so that the long names are in place when it fills
    // its form.
    WriteFile("ORV122-setting.ini",
              "  1.22\nNORMAL  0  1  600  128  \n"
              "\"Sao Paulo\"             \"SP\"     -3.0    0.0  America/Sao_Paulo\n"
              "\"" +
                  std::string(200, 'W') + "\"  \"MT\"     -8.0    1.0  " + std::string(250, 'Z') +
                  "\n");
    QWidget clockWindow;
    clockWindow.setScreen(screen);
    // Window positions span all the screens, hence the offset from this screen's corner. On "tiny"
    // the window reaches down to 60 + 400 = 460, past the screen's 400, and the dialog must still
    // fit.
    clockWindow.setGeometry(QRect(screen->geometry().topLeft() + QPoint(40, 60), QSize(500, 400)));
    clockWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clockWindow));
    SettingsDialog dialog(&clockWindow);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.screen(), screen);
    std::printf("%s: dialog %dx%d at %d,%d, hint %dx%d, minimum %dx%d\n", c.name, dialog.width(),
                dialog.height(), dialog.x(), dialog.y(), dialog.sizeHint().width(),
                dialog.sizeHint().height(), dialog.minimumSizeHint().width(),
                dialog.minimumSizeHint().height());
    // The frame geometry includes the title bar and borders, which the dialog's own size leaves
    // out.
    EXPECT_TRUE(Inside(dialog.frameGeometry(), *screen))
        << c.name << ": frame " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y()
        << " " << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        const QPushButton* button = buttons->button(which);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << c.name;
        EXPECT_TRUE(Inside(OnScreen(*button), *screen))
            << c.name << " " << button->text().toStdString();
        // isVisible() stays true for a button clipped by its parent, so its rectangle is also
        // checked against the dialog's.
        EXPECT_TRUE(
            dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())))
            << c.name;
    }
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const bool scrolls =
        scroll->verticalScrollBar()->isVisible() || scroll->horizontalScrollBar()->isVisible();
    // Compared both ways: a form that fits must show no scroll bar, and "tiny" must show at least
    // one.
    EXPECT_EQ(scrolls, c.scrolls) << c.name;
    // Each zone list shows several rows.
    for (const char* list : {"zones0", "zones1"}) {
        const auto* zones = dialog.findChild<QListView*>(list);
        ASSERT_NE(zones, nullptr);
        // The viewport leaves out the list's frame; with a 16-pixel font height it must be at
        // least 80 pixels high.
        EXPECT_GE(zones->viewport()->height(), 5 * zones->fontMetrics().height()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The screens side by side, as the offscreen platform reads them from a file.
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    QString screens;
    int x = 0;
    for (const ScreenCase& c : kScreens) {
        if (!screens.isEmpty()) screens += ',';
        screens += QStringLiteral(
                       "{\"name\":\"%1\",\"x\":%2,\"y\":0,\"width\":%3,\"height\":%4,"
                       "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}")
                       .arg(QLatin1String(c.name))
                       .arg(x)
                       .arg(c.width)
                       .arg(c.height);
        // The left edges come out as 0, 1024 and 1024 + 1280 = 2304.
        x += c.width;
    }
    QFile file(config.filePath("screens.json"));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(("{\"windowFrameMargins\":true,\"screens\":[" + screens + "]}").toUtf8());
    // Closing flushes the text to disk before the platform reads it.
    file.close();
    // Must be set before QApplication is constructed, because its constructor loads the platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
