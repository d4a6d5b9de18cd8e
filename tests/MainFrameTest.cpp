#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "resources/Resources.h"
#include "shell/CAboutDlg.h"
#include "shell/CLUNView.h"
#include "shell/CMainFrame.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"

namespace {

const TimeValue kStart = MakeUtc(2024, 2, 14, 10, 20, 12);

class MainFrameTest : public FrameTest {
  protected:
    int StartedEntries() const {
        const std::string log = ReadFile("ORV122-record.txt");
        int n = 0;
        for (auto at = log.find("program started"); at != std::string::npos;
             at = log.find("program started", at + 1)) {
            ++n;
        }
        return n;
    }
    // Runs check on the About box once it is open, from inside its event loop.
    void WhileAboutIsOpen(const std::function<void(CAboutDlg&)>& check) {
        QTimer::singleShot(0, [check] {
            auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            check(*about);
        });
        frame->OnCommand(kIdAppAbout);
    }

    FakeClock clock{kStart};
    WarningRecorder warnings;
};

TEST_F(MainFrameTest, StyleSizeAndCaption) {
    EXPECT_EQ(frame->windowTitle(), "LUN");
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    ShowActive();
    EXPECT_EQ(frame->frameGeometry().size(), QSize(420, 310));
    EXPECT_EQ(frame->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << "sizing border";
    EXPECT_FALSE(frame->windowIcon().isNull());
    const QList<QSize> sizes = frame->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
}

TEST_F(MainFrameTest, OneHelpMenuWithAbout) {
    const QList<QAction*> bar = frame->menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "&Help");
    ASSERT_NE(bar[0]->menu(), nullptr);
    const QList<QAction*> items = bar[0]->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "&About ORV...");
    QString caption;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            caption = w->windowTitle();
            w->close();
        }
    });
    items[0]->trigger();
    EXPECT_EQ(caption, "About ORV");
}

TEST_F(MainFrameTest, AcceleratorsInTableOrder) {
    const struct {
        const char* key;
        int command;
    } expected[] = {
        {"Ctrl+C", kIdEditCopy},   {"Ctrl+N", kIdFileNew},    {"Ctrl+O", kIdFileOpen},
        {"Ctrl+S", kIdFileSave},   {"Ctrl+V", kIdEditPaste},  {"Alt+Backspace", kIdEditUndo},
        {"Shift+Del", kIdEditCut}, {"Down", kIdWeekForward},  {"F6", kIdNextPane},
        {"Shift+F6", kIdPrevPane}, {"Ctrl+Ins", kIdEditCopy}, {"Shift+Ins", kIdEditPaste},
        {"Space", kIdWeekCurrent}, {"Up", kIdWeekBack},       {"Ctrl+X", kIdEditCut},
        {"Ctrl+Z", kIdEditUndo}};
    ASSERT_EQ(frame->accelerators.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(frame->accelerators[i]->shortcut(), QKeySequence(expected[i].key)) << i;
        EXPECT_EQ(MainAccelerators()[i].command, expected[i].command) << i;
    }
}

TEST_F(MainFrameTest, AboutBoxLayoutAndEveryWayToCloseIt) {
    WhileAboutIsOpen([](CAboutDlg& about) {
        EXPECT_EQ(about.size(), QSize(300, 119));
        auto* ok = about.findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->geometry(), QRect(105, 75, 75, 23));
        bool versionShown = false, iconShown = false;
        for (QLabel* label : about.findChildren<QLabel*>()) {
            versionShown |= label->text().contains(Version().productName) &&
                            label->text().contains(Version().fileVersion);
            iconShown |= !label->pixmap().isNull() && label->pos() == QPoint(17, 28);
        }
        EXPECT_TRUE(versionShown);
        EXPECT_TRUE(iconShown);
        about.close();
    });
    const std::function<void(CAboutDlg&)> closers[] = {
        [](CAboutDlg& d) { d.findChild<QPushButton*>()->click(); },
        [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Return); },
        [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CAboutDlg& d) { d.close(); },
    };
    for (const auto& close : closers) {
        bool closed = false;
        QTimer::singleShot(1000, [&] {
            if (!closed && QApplication::activeModalWidget()) {
                QApplication::activeModalWidget()->close();
                ADD_FAILURE() << "the About box stayed open";
            }
        });
        WhileAboutIsOpen(close);
        closed = true;
    }
}

TEST_F(MainFrameTest, CalendarKeysDoNothingWhileAboutIsOpen) {
    ASSERT_TRUE(frame->OnFileNew());
    ShowActive();
    WhileAboutIsOpen([this](CAboutDlg& about) {
        QTest::keyClick(frame.get(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(view->Clock().Calendar().WeekOffset(), 0);
        about.close();
    });
}

TEST_F(MainFrameTest, NewAndOpenRunTheInitialUpdateAgain) {
    WriteFile("ORV122-setting.ini",
              "  1.22\nNORMAL  0  1  600  128  \n\"Veldor\"  \"Ve\"  9.0  0.0\n\"Mar Tesa\"  "
              "\"MT\"  -8.0  1.0\n");
    ASSERT_TRUE(frame->OnFileNew());
    EXPECT_EQ(StartedEntries(), 1);
    ShowActive();

    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(StartedEntries(), 2);
    EXPECT_EQ(frame->windowTitle(), "LUN - Untitled");

    frame->chooseOpenFile = [] { return QString(); };  // cancelled
    frame->setWindowTitle("x");
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(StartedEntries(), 2);
    EXPECT_EQ(frame->windowTitle(), "x");

    WriteFile("notes.lun", "kept");
    frame->chooseOpenFile = [] { return QStringLiteral("notes.lun"); };
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(StartedEntries(), 3);
    EXPECT_EQ(frame->windowTitle(), "LUN - notes.lun");
    EXPECT_EQ(ReadFile("notes.lun"), "kept");

    frame->chooseOpenFile = [] { return QStringLiteral("missing.lun"); };
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(StartedEntries(), 3);
    EXPECT_EQ(warnings.texts.size(), 1u);
}

TEST_F(MainFrameTest, SaveNeverTakesContentFromAFile) {
    ASSERT_TRUE(frame->OnFileNew());
    ShowActive();
    WriteFile("existing.lun", "precious");
    int asked = 0;
    frame->chooseSaveFile = [&] {
        ++asked;
        return QStringLiteral("existing.lun");
    };
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile("existing.lun"), "precious");
    EXPECT_EQ(frame->windowTitle(), "LUN - existing.lun");
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);  // saved before: no dialog
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadFile("existing.lun"), "precious");

    frame->OnFileNew();
    frame->chooseSaveFile = [] { return QStringLiteral("fresh.lun"); };
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(std::filesystem::exists("fresh.lun"));
    EXPECT_EQ(ReadFile("fresh.lun"), "");
    EXPECT_TRUE(warnings.texts.empty());
}

TEST(Resources, StringsVersionAndDesktopEntryAgree) {
    EXPECT_STREQ(LoadString(kIdrMainFrame), "LUN\n\n\n\n\nLUN\n");
    EXPECT_STREQ(LoadString(kIdsAppTitle), "ORV");
    EXPECT_STREQ(Version().productName, "Veldor & Mar Tesa Clock");
    EXPECT_STREQ(Version().fileVersion, "1.2.2.0");
    EXPECT_STREQ(Version().productVersion, "1.2.2.0");
    EXPECT_STREQ(Version().internalName, "ORV");
    const std::string entry = ReadFile(ORV_DESKTOP_ENTRY);
    EXPECT_NE(entry.find(std::string("Name=") + Version().productName + "\n"), std::string::npos);
    EXPECT_NE(entry.find(std::string("X-ORV-Version=") + Version().fileVersion + "\n"),
              std::string::npos);
}

}  // namespace
