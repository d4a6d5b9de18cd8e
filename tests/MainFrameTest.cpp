/*
 * Presses keys and triggers commands on a real main frame, then checks what can be seen from
 * outside: window titles, menus, files in the working folder, recorded warnings and painted
 * pixels. The fixture's fake clock and warning recorder stand in for the time and for the message
 * boxes, while the frame's replaceable chooser functions stand in for the file dialogs. Most tests
 * first run OnFileNew and show the window, because the keys need a document and an active window
 * to act on. Tests that open the modal About box queue their checks beforehand, since the command
 * that opens it returns after the box has closed. The last test needs no window and compares the
 * resource strings with the desktop entry.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "resources/Resources.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CAboutDlg.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// The month counts from 0, so this is 14 March 2024, 10:20:12 UTC.
const TimeValue kStart = MakeUtc(2024, 2, 14, 10, 20, 12);

class MainFrameTest : public FrameTest {
  protected:
    // Counts initial updates through their trace in the record file: one "program started" is
    // written per run, so a test can tell whether a command ran the update again or left it alone.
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
        // Queued before the command, because OnCommand does not return while the box is open; the
        // timer fires inside the box's own event loop. The check has to close the box, or
        // OnCommand keeps waiting. The lambda holds its own copy of check.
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

// Looks at the frame before any document exists, so the caption is the bare "LUN" with no document
// name after it.
TEST_F(MainFrameTest, StyleSizeAndCaption) {
    EXPECT_EQ(frame->windowTitle(), "LUN");
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    ShowActive();
    // frameGeometry counts the title bar and borders in, so 420 by 310 is the outer size of the
    // window and not that of its contents.
    EXPECT_EQ(frame->frameGeometry().size(), QSize(420, 310));
    // QWIDGETSIZE_MAX is Qt's value for "no maximum set". The window can therefore be resized by
    // its border although it has no maximize button.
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
    EXPECT_EQ(items[0]->text(), QStringLiteral("&About ORV\u2026"));
    QString caption;
    // Has to be queued before trigger(), which blocks while the box is open. Closing the box lets
    // trigger() return; if no box came up, the caption stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            caption = w->windowTitle();
            w->close();
        }
    });
    items[0]->trigger();
    EXPECT_EQ(caption, "About ORV");
}

// The shortcut objects and the command table are matched by index alone, so both must keep this
// order. A command may have two keys: Ctrl+C and Ctrl+Ins both copy.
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
    // Stops the test on a different count, as the loop indexes both lists up to the length of the
    // expected one.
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
        // The product name and the version must stand in the same label. The icon counts when a
        // label with a picture sits at exactly (17, 28).
        for (QLabel* label : about.findChildren<QLabel*>()) {
            versionShown |= label->text().contains(Version().productName) &&
                            label->text().contains(Version().fileVersion);
            iconShown |= !label->pixmap().isNull() && label->pos() == QPoint(17, 28);
        }
        EXPECT_TRUE(versionShown);
        EXPECT_TRUE(iconShown);
        about.close();
    });
    // Button, Return, Escape and the window's own close. Return works through the default button,
    // which is why isDefault is checked above.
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
        // One key goes to the frame behind the box and the other to whichever widget holds the
        // focus while the box is open, so both routes to the week accelerators are tried.
        QTest::keyClick(frame.get(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(view->Clock().Calendar().WeekOffset(), 0);
        about.close();
    });
}

// The count of start entries follows each command: 1 after the first document, 2 after Ctrl+N,
// still 2 after a cancelled open, 3 after notes.lun and still 3 after the missing file.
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

    // An empty name means the user cancelled. The title "x" set next is a marker: any update of
    // the document would overwrite it.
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

    // A file that can't be opened must be refused before the initial update runs, so the count
    // stays at 3 and one warning is raised.
    frame->chooseOpenFile = [] { return QStringLiteral("missing.lun"); };
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(StartedEntries(), 3);
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0], "Cannot open the file missing.lun.");
    EXPECT_EQ(warnings.details[0], "missing.lun: No such file or directory");
}

// The reloaded settings show at once, exactly as a fresh start with them shows them, not
// at the next minute.
TEST_F(MainFrameTest, NewDocumentRepaintsEveryBandAtOnce) {
    WriteFile("ORV122-setting.ini",
              "  1.22\nNORMAL  0  0  600  128  \n\"Veldor\"  \"Ve\"  9.0  0.0\n\"Mar Tesa\"  "
              "\"MT\"  -8.0  1.0\n");
    ASSERT_TRUE(frame->OnFileNew());
    ShowActive();
    // A deep copy, since the view goes on painting and the old picture is needed for the
    // comparison at the end.
    const QImage before = view->Shown().copy();
    const std::string edited =
        "  1.22\nNORMAL  0  0  600  128  \n\"Zurich\"  \"Zu\"  1.0  1.0\n\"Honolulu\"  "
        "\"Ho\"  -10.0  0.0\n";
    WriteFile("ORV122-setting.ini", edited);
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(frame->windowTitle().startsWith("Zu  ")) << frame->windowTitle().toStdString();

    // A second frame in the same folder at the same fake time gives the reference picture. Nothing
    // advances the clock in between, so both frames show the same moment.
    CMainFrame fresh;
    ASSERT_TRUE(fresh.OnFileNew());
    // Had either frame written its own settings back over the edited file, the two pictures could
    // agree for the wrong reason.
    EXPECT_EQ(ReadFile("ORV122-setting.ini"), edited) << "the fresh start read other settings";
    const QImage& expected = fresh.View()->Shown();
    const QImage& shown = view->Shown();
    // Equal sizes keep the pixel reads below within both images.
    ASSERT_EQ(shown.size(), expected.size());
    // The compared area is 400 by 260 units, multiplied by the canvas scale: at scale 2 that makes
    // 800 by 520 pixels.
    const int scale = view->Clock().Canvas().Scale();
    int differing = 0, changed = 0;
    for (int y = 0; y < 260 * scale; ++y) {
        for (int x = 0; x < 400 * scale; ++x) {
            differing += shown.pixel(x, y) != expected.pixel(x, y);
            changed += shown.pixel(x, y) != before.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << "pixels unlike a fresh start's";
    // Guards the check above, which would also pass if both frames had gone on showing the old
    // cities.
    EXPECT_GT(changed, 100) << "the new cities must show";
}

TEST_F(MainFrameTest, ShiftF10OpensTheContextMenuAsTheMenuKeyDoes) {
    ASSERT_TRUE(frame->OnFileNew());
    ShowActive();
    QMenu* menu = frame->ContextMenu();
    // The menu must open at the centre of the view in both cases.
    const QPoint middle = view->mapToGlobal(view->rect().center());
    const std::function<void()> keys[] = {
        [this] { QTest::keyClick(frame.get(), Qt::Key_F10, Qt::ShiftModifier); },
        [this] {
            // The event carries the point (0, 0), so the expected position can't have come from
            // the event itself.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(frame.get(), &menuKey);
        },
    };
    for (size_t i = 0; i < std::size(keys); ++i) {
        // The menu must be closed before each key, or a menu left open by the previous pass would
        // count as opened by this one.
        ASSERT_FALSE(menu->isVisible());
        keys[i]();
        EXPECT_TRUE(menu->isVisible()) << i;
        EXPECT_EQ(menu->pos(), middle) << i;
        menu->hide();
    }
    QTest::keyClick(frame.get(), Qt::Key_F10);  // F10 alone is not the menu key
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MainFrameTest, SaveNeverTakesContentFromAFile) {
    ASSERT_TRUE(frame->OnFileNew());
    ShowActive();
    WriteFile("existing.lun", "precious");
    int asked = 0;
    // Counts how often the save dialog would appear. The first Ctrl+S asks and gives the document
    // its name; the second reuses that name, so the count stays at 1.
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

    // A new document drops the name, so the next save asks again. Saving under a name that doesn't
    // exist yet creates an empty file.
    frame->OnFileNew();
    frame->chooseSaveFile = [] { return QStringLiteral("fresh.lun"); };
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(std::filesystem::exists("fresh.lun"));
    EXPECT_EQ(ReadFile("fresh.lun"), "");
    EXPECT_TRUE(warnings.texts.empty());
}

// A name that is no file: the warning says which and why, and nothing waits (a FIFO without
// a reader would block an ordinary open for writing).
TEST_F(MainFrameTest, OpenAndSaveOfWhatIsNoFileSayWhy) {
    ASSERT_TRUE(frame->OnFileNew());
    ShowActive();
    std::filesystem::create_directory("folder.lun");
    ASSERT_EQ(mkfifo("fifo.lun", 0600), 0);
    // The same FIFO gives two reasons: opening refuses it for its type, while saving reports "No
    // such device or address", the system's error for a non-blocking open for writing without a
    // reader.
    const struct {
        const char* name;
        bool save;
        const char* detail;
    } cases[] = {
        {"folder.lun", false, "folder.lun: Is a directory"},
        {"folder.lun", true, "folder.lun: Is a directory"},
        {"fifo.lun", false, "fifo.lun: not a regular file"},
        {"fifo.lun", true, "fifo.lun: No such device or address"},
        {"missing/x.lun", true, "missing/x.lun: No such file or directory"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that the single warning expected below belongs to this case.
        warnings.texts.clear();
        warnings.details.clear();
        const QString name = QString::fromLatin1(c.name);
        frame->chooseOpenFile = [name] { return name; };
        // A failed save must not leave its name on the document. If it did, the next Ctrl+S would
        // skip this chooser and the warning would name the previous file.
        frame->chooseSaveFile = [name] { return name; };
        QTest::keyClick(frame.get(), c.save ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
        const std::string verb = c.save ? "save" : "open";
        ASSERT_EQ(warnings.texts.size(), 1u) << c.name << " " << verb;
        EXPECT_EQ(warnings.texts[0], "Cannot " + verb + " the file " + c.name + ".");
        EXPECT_EQ(warnings.details[0], c.detail) << verb;
    }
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
