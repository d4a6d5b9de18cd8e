/*
 * Opens real warning boxes over the frame and inspects them while they are up. ShowWarning blocks
 * in the box's own event loop, so a BoxWatcher has to exist before the call: its timer fires
 * inside that loop, runs the test's checks on the box and closes it, and then ShowWarning returns.
 * Further tests cover the states around this path: warnings held until the frame is shown,
 * warnings sent to standard error while the program ends, and nested boxes closed together.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "core/Warning.h"
#include "shell/CLUNView.h"
#include "shell/WarningBox.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"

namespace {

// Months count from 0, so this is 14 March 2024, 10:20:12 UTC.
const TimeValue kStart = MakeUtc(2024, 2, 14, 10, 20, 12);
constexpr int kDeadlineMs = 10000;

// Gives the first visible message box, or null when none is up. With nested boxes either may come
// first, so a caller that wants them all gone has to repeat the call.
QMessageBox* OpenBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

// Looks for an open warning box every few milliseconds, from whichever event loop runs, and
// hands each one it finds to check; then closes it, so a failed check never hangs the test.
class BoxWatcher {
  public:
    // The timer fires only while an event loop runs, so nothing is looked at until the test waits
    // or a box runs its own loop.
    explicit BoxWatcher(std::function<void(QMessageBox&)> check) : check(std::move(check)) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start(5);
    }
    // For boxes that open from the event loop rather than inside a ShowWarning call of the test.
    // False means that fewer boxes were seen within 10 s.
    bool WaitFor(int boxes) {
        return QTest::qWaitFor([&] { return seen >= boxes; }, kDeadlineMs);
    }
    int seen = 0;

  private:
    void Look() {
        QMessageBox* box = OpenBox();
        // Boxes one after the other may share an address: each is marked once it is seen.
        if (!box || box->property("seen").toBool()) return;
        box->setProperty("seen", true);
        ++seen;
        check(*box);
        // check may already have closed the box. Otherwise done() ends the box's event loop, which
        // lets the blocked ShowWarning return.
        if (box->isVisible()) box->done(QMessageBox::Ok);
    }

    std::function<void(QMessageBox&)> check;
    QTimer timer;
};

class WarningBoxTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        InstallWarningBox(frame.get());
    }
    // The handler goes before the frame is torn down, so a warning raised during the tear-down
    // can't reach a handler tied to that frame.
    void TearDown() override {
        SetWarningHandler(nullptr);
        FrameTest::TearDown();
    }
    FakeClock clock{kStart};
};

TEST_F(WarningBoxTest, TextAndDetailShowAsPlainText) {
    const struct {
        const char* text;
        const char* detail;
    } cases[] = {
        {"time zone \"<b>BOLD</b>\" is unknown; \"Ve\" uses its fixed offsets", ""},
        {"Record Time File Error", "<i>ORV122</i>-record.txt: Permission denied"},
        {"Cannot open the file a&amp;b.lun.", "a&amp;b.lun: No such file or directory"},
    };
    for (const auto& c : cases) {
        BoxWatcher watcher([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "ORV");
            EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
            EXPECT_EQ(box.informativeText(), QString::fromUtf8(c.detail));
            int labelsWithText = 0;
            for (QLabel* label : box.findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;  // the icon
                ++labelsWithText;
                // text() returns the markup unchanged even for a label that renders it, so the
                // format is what proves that "<b>" and "&amp;" appear literally.
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.text << ": " << c.detail;
            }
            // An empty detail must add no second label: *c.detail is then the terminating zero,
            // and 1 is expected.
            EXPECT_EQ(labelsWithText, *c.detail ? 2 : 1) << c.text;
        });
        ShowWarning(c.text, c.detail);
        EXPECT_EQ(watcher.seen, 1) << c.text;
    }
}

TEST_F(WarningBoxTest, LongWordsAreShortenedWithAnEllipsis) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    const std::string zone = "Area/" + std::string(295, 'x');
    // The zone is 5 + 295 = 300 characters long and the whole text 352, against fewer than 150
    // allowed once it is shortened.
    const std::string text = "time zone \"" + zone + "\" is unknown; \"Ve\" uses its fixed offsets";
    const std::string path = "/tmp/" + std::string(300, 'd') + "/notes.lun";
    {
        // This watcher ends with its block. If it were still alive for the second warning, it
        // could mark that box first and the later watcher would not count it.
        BoxWatcher watcher([&](QMessageBox& box) {
            const QString shown = box.text();
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(shown.startsWith("time zone \"Area/xxx")) << shown.toStdString();
            // The start and the end of the long word both survive, so the ellipsis has to replace
            // its middle.
            EXPECT_TRUE(shown.endsWith("xxx\" is unknown; \"Ve\" uses its fixed offsets"));
            EXPECT_LT(shown.size(), 150);
            const QString detail = box.informativeText();
            EXPECT_TRUE(detail.contains(QChar(0x2026))) << detail.toStdString();
            EXPECT_TRUE(detail.startsWith("/tmp/ddd"));
            EXPECT_TRUE(detail.endsWith("/notes.lun: No such file or directory"));
            // The whole box on the screen, and of a box's usual width.
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.width();
            EXPECT_LE(box.width(), 560);
        });
        ShowWarning(text, path + ": No such file or directory");
        EXPECT_EQ(watcher.seen, 1);
    }

    // Short words are left exactly as they are.
    BoxWatcher plain([](QMessageBox& box) {
        EXPECT_EQ(box.text(), "time simulation data can't be saved");
        EXPECT_EQ(box.informativeText(), "ORV122-time-sim.txt: Is a directory");
    });
    ShowWarning("time simulation data can't be saved", "ORV122-time-sim.txt: Is a directory");
    EXPECT_EQ(plain.seen, 1);
}

TEST_F(WarningBoxTest, StartUpWarningsWaitForTheWindowAndShowCentredOverIt) {
    // The last field of each city line is its time zone. Neither name exists, so loading the file
    // raises one warning per city, in file order.
    WriteFile("ORV122-setting.ini",
              "  1.22\nNORMAL  0  0  600  128  \n\"Veldor\"  \"Ve\"  9.0  0.0  No/Such_Zone\n"
              "\"Mar Tesa\"  \"MT\"  -8.0  1.0  Also/Unknown\n");
    std::vector<QString> texts;
    {
        BoxWatcher watcher([&](QMessageBox& box) {
            texts.push_back(box.text());
            EXPECT_TRUE(frame->isVisible());
            EXPECT_TRUE(frame->windowHandle() && frame->windowHandle()->isExposed());
            EXPECT_EQ(box.parentWidget(), frame.get());
            const QPoint offset = box.frameGeometry().center() - frame->frameGeometry().center();
            // Centres are rounded to whole pixels, so each axis may be off by one: 1 + 1 = 2.
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
            // The clock runs behind the box.
            EXPECT_TRUE(view->Clock().Started());
            EXPECT_TRUE(view->TimerActive(CLUNView::kClockTickTimer));
        });
        // Holding has to start before the settings are read, or the zone warnings would open boxes
        // with no window behind them.
        HoldWarnings();
        ASSERT_TRUE(frame->OnFileNew());  // both zones are unknown: two warnings, held
        ShowHeldWarningsWhenShown(frame.get());
        // Gives a box that fails to wait for the window its chance to open while the frame is
        // still hidden.
        QApplication::processEvents();
        EXPECT_EQ(watcher.seen, 0) << "a box before the window";
        frame->show();
        ASSERT_TRUE(watcher.WaitFor(2));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_TRUE(texts[0].contains("No/Such_Zone"));
        EXPECT_TRUE(texts[1].contains("Also/Unknown"));
    }

    // Later warnings show at once.
    BoxWatcher later([](QMessageBox&) {});
    ShowWarning("Record Time File Error");
    EXPECT_EQ(later.seen, 1);
}

TEST_F(WarningBoxTest, WhileEndingWarningsGoToStandardErrorAndNothingWaits) {
    HoldWarnings();
    ShowWarning("time zone \"X\" is unknown; \"Ve\" uses its fixed offsets");  // held
    BoxWatcher watcher([](QMessageBox&) {});
    // Capturing starts before the switch, because the held warning is expected in the output as
    // well, ahead of the two that follow.
    testing::internal::CaptureStderr();
    SendWarningsToStandardError();
    ShowWarning("time simulation data can't be saved",
                "ORV122-time-sim.txt: No such device or address");
    ShowWarning("Record Time File Error");
    const std::string written = testing::internal::GetCapturedStderr();
    // The format is "orv: text", with ": detail" added when there is a detail.
    EXPECT_EQ(written,
              "orv: time zone \"X\" is unknown; \"Ve\" uses its fixed offsets\n"
              "orv: time simulation data can't be saved: ORV122-time-sim.txt: No such device or "
              "address\n"
              "orv: Record Time File Error\n");
    QApplication::processEvents();
    EXPECT_EQ(watcher.seen, 0);
}

// What a termination request does while boxes are open, one inside the other: each closes,
// and a warning that comes while they unwind goes to standard error at once.
TEST_F(WarningBoxTest, ClosingTheBoxesEndsEveryOpenOne) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    int opened = 0;
    std::string written;
    bool innerReturned = false;
    // A zero timer waits for an event loop, so this body runs inside the box opened by the
    // "internal error" warning below.
    QTimer::singleShot(0, [&] {
        ++opened;
        // Queued before the second box opens, since ShowWarning blocks; it then runs in the inner
        // box's loop, with both boxes up.
        QTimer::singleShot(0, [&] {
            ++opened;
            testing::internal::CaptureStderr();
            SendWarningsToStandardError();
            CloseWarningBoxes();
        });
        ShowWarning("Record Time File Error");  // a second box, inside the first
        innerReturned = true;
        // The outer box's ShowWarning is still on the stack here. A new box would block the
        // unwinding, so the text has to end up in the captured output.
        ShowWarning("time simulation data can't be saved");
        written = testing::internal::GetCapturedStderr();
    });
    bool closedInTime = true;
    QTimer guard;
    guard.setSingleShot(true);
    // No BoxWatcher here, as it would close the boxes itself. If CloseWarningBoxes leaves one
    // open, this closes what remains after 10 s, so the test fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        closedInTime = false;
        while (QMessageBox* box = OpenBox()) box->done(QMessageBox::Ok);
    });
    guard.start(kDeadlineMs);
    ShowWarning("internal error");
    EXPECT_TRUE(closedInTime);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(innerReturned);
    EXPECT_EQ(written, "orv: time simulation data can't be saved\n");
    EXPECT_EQ(OpenBox(), nullptr);
}

}  // namespace
