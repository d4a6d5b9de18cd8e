/*
 * Drives the import and export of the planner's event as an iCalendar file, through a real frame
 * and view in a temporary folder. The fixture starts the clock from a settings file and a planner
 * file at a fixed moment; the tests then call the transfer functions and compare the event in
 * memory, the planner file on disk and the recorded warnings. The dialog tests reach the same
 * transfers through Qt's modal dialogs, which hold up the caller until they close. A timer started
 * beforehand therefore answers them from inside the dialog's own event loop, so the answer object
 * has to exist before the call that opens the dialog.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bands/Planner.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"
#include "windows/CalendarTransfer.h"

namespace {

// Thursday 2024-03-14 10:28:12 UTC; the planner file's event starts two hours later.
const TimeValue kNow = MakeUtc(2024, 2, 14, 10, 28, 12);
// Months count from 0, so 2 is March. 12:00 UTC is what the exports must show as 20240314T120000Z;
// it is 21:00 in Veldor (+9) and 5:00 in Mar Tesa (-8, with 1 hour of summer time).
const TimeValue kEventStart = MakeUtc(2024, 2, 14, 12, 0);
const TimeValue kEventEnd = kEventStart + 3600;

// The start and end here must agree with kMeetingStart and kMeetingEnd below. The length of the
// lines counts too: the "cut.ics" case keeps the first 120 bytes, which end inside the word
// DTSTART.
const std::string kMeeting =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\nBEGIN:VEVENT\r\n"
    "UID:m@example.org\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240320T083000Z\r\n"
    "DTEND:20240320T100000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
const TimeValue kMeetingStart = MakeUtc(2024, 2, 20, 8, 30);
const TimeValue kMeetingEnd = MakeUtc(2024, 2, 20, 10, 0);

class IcsTransferTest : public FrameTest {
  protected:
    // Both files are written before OnFileNew() and the first tick, since the tests count on the
    // clock having taken up these two cities and this event.
    void SetUp() override {
        FrameTest::SetUp();
        WriteFile("ORV122-setting.ini",
                  "  1.22\nNORMAL  0  0  600  128  \n\"Veldor\"  \"Ve\"    9.0    0.0\n"
                  "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n");
        WriteFile("ORV122-time-sim.txt", PlannerLine(kEventStart, kEventEnd));
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
    }

    const Planner& EventPlanner() const { return view->EditClock().EventPlanner(); }

    // Built as members, before SetUp() runs, so time already stands at kNow when the clock loads
    // its files. It moves only when a test calls Set().
    FakeClock clock{kNow};
    WarningRecorder warnings;
};

TEST_F(IcsTransferTest, AnImportSetsTheEventAndWritesThePlannerFileAtOnce) {
    WriteFile("meeting.ics", kMeeting);
    EXPECT_TRUE(ImportEventFile("meeting.ics", view->EditClock(), frame.get()));
    EXPECT_EQ(EventPlanner().Start(), kMeetingStart);
    EXPECT_EQ(EventPlanner().End(), kMeetingEnd);
    // No tick runs between the import and this check, so the import itself must have written the
    // file.
    EXPECT_EQ(ReadFile("ORV122-time-sim.txt"), PlannerLine(kMeetingStart, kMeetingEnd));
    EXPECT_TRUE(warnings.texts.empty());
}

// Every case must leave both the event in memory and the planner file as they were, and give
// exactly one warning that names the file and the reason.
TEST_F(IcsTransferTest, ARefusedFileChangesNothingAndSaysWhyInOneWarning) {
    struct Case {
        const char* file;
        std::string bytes;  // not written when empty
        const char* says;
    };
    // The PNG bytes are given with their length, 16, because the text holds zero bytes and would
    // otherwise end after the first 8. "huge.ics" is a valid meeting followed by 10 MiB of blanks,
    // so only its size can be the reason to refuse it. "missing.ics" has to stay last: the check
    // after the loop reads the details left by the final case.
    const Case cases[] = {
        {"notes.ics", "Buy milk\n", "it is not a calendar file"},
        {"todo.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", "it holds no event"},
        {"cut.ics", kMeeting.substr(0, 120), "it is cut short or damaged"},
        {"photo.ics", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a calendar file"},
        {"huge.ics", kMeeting + std::string(10 << 20, ' '), "larger than 1 MB"},
        {"missing.ics", "", "it cannot be read"},
    };
    const std::string plannerFile = ReadFile("ORV122-time-sim.txt");
    for (const Case& c : cases) {
        if (!c.bytes.empty()) WriteFile(c.file, c.bytes);
        // Cleared for each case, so that the count of one below belongs to this file alone.
        warnings.texts.clear();
        warnings.details.clear();
        EXPECT_FALSE(ImportEventFile(c.file, view->EditClock(), frame.get())) << c.file;
        ASSERT_EQ(warnings.texts.size(), 1u) << c.file;
        EXPECT_NE(warnings.texts[0].find(std::string("the file \u201C") + c.file + "\u201D"),
                  std::string::npos)
            << warnings.texts[0];
        EXPECT_NE(warnings.texts[0].find(c.says), std::string::npos) << warnings.texts[0];
        EXPECT_EQ(EventPlanner().Start(), kEventStart) << c.file;
        EXPECT_EQ(EventPlanner().End(), kEventEnd) << c.file;
        EXPECT_EQ(ReadFile("ORV122-time-sim.txt"), plannerFile) << c.file;
    }
    EXPECT_EQ(warnings.details.back(), "missing.ics: No such file or directory");
}

TEST_F(IcsTransferTest, AnExportImportedAgainGivesTheSameEvent) {
    ASSERT_TRUE(ExportEventFile("out.ics", view->Clock(), frame.get()));
    const std::string exported = ReadFile("out.ics");
    EXPECT_NE(exported.find("DTSTART:20240314T120000Z\r\n"), std::string::npos) << exported;
    EXPECT_NE(exported.find("Veldor 21:00 Thu 3/14"), std::string::npos) << exported;
    EXPECT_NE(exported.find("Mar Tesa 5:00 Thu 3/14"), std::string::npos) << exported;

    // Another event is imported in between; without it the last import could do nothing and the
    // planner would still hold the expected times.
    WriteFile("meeting.ics", kMeeting);
    ASSERT_TRUE(ImportEventFile("meeting.ics", view->EditClock(), frame.get()));
    ASSERT_TRUE(ImportEventFile("out.ics", view->EditClock(), frame.get()));
    EXPECT_EQ(EventPlanner().Start(), kEventStart);
    EXPECT_EQ(EventPlanner().End(), kEventEnd);
    EXPECT_TRUE(warnings.texts.empty());

    ASSERT_TRUE(
        ExportEventFile("again.ics", view->Clock(), frame.get()));  // the same event: the same id
    const auto uid = [](const std::string& text) {
        const std::size_t at = text.find("\r\nUID:");
        return text.substr(at, text.find("\r\n", at + 2) - at);
    };
    EXPECT_EQ(uid(ReadFile("again.ics")), uid(exported));
}

TEST_F(IcsTransferTest, TheReminderIsExportedAsAnAlarmAndAnImportArmsTheWakeForIt) {
    ASSERT_TRUE(ExportEventFile("plain.ics", view->Clock(), frame.get()));
    EXPECT_EQ(ReadFile("plain.ics").find("BEGIN:VALARM"), std::string::npos);
    // This reminder outlasts the import further down: "soon.ics" has no alarm of its own, so the
    // 15 minutes that lead to 10:28:37 come from here.
    view->EditClock().EditPlanner().SetReminder(15);
    ASSERT_TRUE(ExportEventFile("reminded.ics", view->Clock(), frame.get()));
    const std::string reminded = ReadFile("reminded.ics");
    EXPECT_NE(reminded.find("BEGIN:VALARM"), std::string::npos) << reminded;
    EXPECT_NE(reminded.find("TRIGGER:-PT15M\r\n"), std::string::npos) << reminded;

    // An event starting at 10:43:37, reminded at 10:28:37: 1.6 s after 10:28:35.400, before
    // the next five-second slot, so only the reminder's moment can arm the wake for it.
    const std::string soon =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\nBEGIN:VEVENT\r\n"
        "UID:s@example.org\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240314T104337Z\r\n"
        "DTEND:20240314T110000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    WriteFile("soon.ics", soon);
    // Set before the import, because the wait is measured from the current time: from 10:28:35.400
    // to 10:28:37 is 1600 ms. No tick follows, so the import itself has to arm the wake.
    clock.Set(kNow + 23, 400);
    ASSERT_TRUE(ImportEventFile("soon.ics", view->EditClock(), frame.get()));
    EXPECT_EQ(view->ArmedWakeMs(), 1600);
}

TEST_F(IcsTransferTest, AnExportThatCannotBeWrittenWarnsWithTheReason) {
    EXPECT_FALSE(ExportEventFile("no-such-folder/out.ics", view->Clock(), frame.get()));
    ASSERT_EQ(warnings.texts.size(), 1u);
    // The opening quote stands directly before "out.ics", so the warning must give the file's name
    // without its folder.
    EXPECT_NE(warnings.texts[0].find("\u201Cout.ics\u201D"), std::string::npos)
        << warnings.texts[0];
    EXPECT_NE(warnings.details[0].find("No such file or directory"), std::string::npos)
        << warnings.details[0];
}

// The export's name is checked as the clock's own files are: a file there is replaced whole,
// the user's link leads to its file and stays a link, and anything else is left as it is.
TEST_F(IcsTransferTest, AnExportReplacesFilesAndLinksButNothingElse) {
    WriteFile("old.ics", "an older export\n");
    WriteFile("target.ics", "the link's file\n");
    // The link's target is relative and is read from the folder the link lies in.
    std::filesystem::create_symlink("target.ics", dir / "own-link.ics");
    // Nothing reads from this pipe, so an export that simply opened it for writing would block and
    // the test would never end.
    ASSERT_EQ(mkfifo((dir / "pipe.ics").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "x.ics");

    // A name with a folder in it, and the user's link from there into another folder.
    std::filesystem::create_directories(dir / "sub" / "deeper");
    WriteFile("sub/deeper/linked.ics", "the link's file\n");
    // "deeper/linked.ics" is meant from "sub", where the link lies. Resolved from the working
    // folder it would lead to a place that does not exist.
    std::filesystem::create_symlink("deeper/linked.ics", dir / "sub" / "link.ics");
    EXPECT_TRUE(ExportEventFile("sub/new.ics", view->Clock(), frame.get()));
    EXPECT_TRUE(ExportEventFile("sub/link.ics", view->Clock(), frame.get()));
    EXPECT_NE(ReadFile("sub/deeper/linked.ics").find("DTSTART:20240314T120000Z"),
              std::string::npos);

    EXPECT_TRUE(ExportEventFile("old.ics", view->Clock(), frame.get()));
    EXPECT_NE(ReadFile("old.ics").find("DTSTART:20240314T120000Z"), std::string::npos);
    EXPECT_TRUE(ExportEventFile("own-link.ics", view->Clock(), frame.get()));
    // Renaming a finished file over the link would also give the right contents under this name,
    // but would turn the link into a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "own-link.ics"));
    EXPECT_NE(ReadFile("target.ics").find("DTSTART:20240314T120000Z"), std::string::npos);
    EXPECT_TRUE(warnings.texts.empty());

    for (const char* refused : {"pipe.ics", "x.ics"}) {
        warnings.texts.clear();
        EXPECT_FALSE(ExportEventFile(refused, view->Clock(), frame.get())) << refused;
        ASSERT_EQ(warnings.texts.size(), 1u) << refused;
        EXPECT_NE(warnings.texts[0].find(std::string("\u201C") + refused + "\u201D"),
                  std::string::npos)
            << warnings.texts[0];
    }
    // A rename onto the pipe would have replaced it with a regular file, so its kind is checked as
    // well as the refusal.
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.ics"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "x.ics"));
}

// A link that belongs to someone else is not followed, even to a file the user may write.
TEST_F(IcsTransferTest, AnExportLeavesAnotherUsersLinkAndItsFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
    WriteFile("theirs.ics", "another user's file\n");
    std::filesystem::create_symlink("theirs.ics", dir / "their-link.ics");
    // lchown() changes the link itself, where chown() would follow it. "theirs.ics" stays with the
    // user running the test, so the link's owner is the only ground for refusing.
    ASSERT_EQ(lchown((dir / "their-link.ics").c_str(), 65534, 65534), 0);

    EXPECT_FALSE(ExportEventFile("their-link.ics", view->Clock(), frame.get()));
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_NE(warnings.texts[0].find("\u201Ctheir-link.ics\u201D"), std::string::npos)
        << warnings.texts[0];
    EXPECT_EQ(ReadFile("theirs.ics"), "another user's file\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "their-link.ics"));
}

TEST_F(IcsTransferTest, DropsOfCalendarFilesAndDataAreImported) {
    // The suffix is in capitals to show that its case does not matter.
    WriteFile("Meeting.ICS", kMeeting);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir / "Meeting.ICS").string()))});
    EXPECT_TRUE(AcceptsCalendarDrop(&file));
    // Plain text is turned down even when it begins like a calendar; the data has to come as a
    // calendar file or as text/calendar.
    QMimeData text;
    text.setText(QStringLiteral("BEGIN:VCALENDAR"));
    EXPECT_FALSE(AcceptsCalendarDrop(&text));
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});
    EXPECT_FALSE(AcceptsCalendarDrop(&other));

    EXPECT_TRUE(ImportDroppedCalendar(&file, view->EditClock(), frame.get()));
    EXPECT_EQ(EventPlanner().Start(), kMeetingStart);

    QMimeData data;
    // replace() changes every match, so start and end both move to the 21st and the event keeps
    // its length. DTSTAMP, dated 20240301, does not match. The new date also tells this import
    // from the one before it.
    data.setData(QStringLiteral("text/calendar"),
                 QByteArray::fromStdString(kMeeting).replace("20240320T", "20240321T"));
    ASSERT_TRUE(AcceptsCalendarDrop(&data));
    EXPECT_TRUE(ImportDroppedCalendar(&data, view->EditClock(), frame.get()));
    EXPECT_EQ(EventPlanner().Start(), kMeetingStart + kSecondsPerDay);
    EXPECT_EQ(ReadFile("ORV122-time-sim.txt"),
              PlannerLine(kMeetingStart + kSecondsPerDay, kMeetingEnd + kSecondsPerDay));

    data.setData(QStringLiteral("text/calendar"), "BEGIN:VCALENDAR\r\n");
    EXPECT_FALSE(ImportDroppedCalendar(&data, view->EditClock(), frame.get()));
    // One warning in total also shows that the two successful drops above gave none.
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_NE(warnings.texts[0].find("the dropped calendar data"), std::string::npos);
}

// Once a modal dialog of the given kind is up, `answer` runs on it (and may accept or reject
// it); looked for every 10 ms for at most a minute, while the dialog runs its own event loop.
template <class Dialog>
class ModalAnswer {
  public:
    // The timer starts here but fires only once an event loop runs, which is the dialog's. The
    // connection ends with the timer, a member, so the captured `this` cannot outlive the object.
    explicit ModalAnswer(std::function<void(Dialog&)> answer) : answer(std::move(answer)) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start(10);
    }

  private:
    // The cast gives null when no modal widget is up or when it is of another kind, so a message
    // box on top of a file dialog is never handed to the file dialog's answer.
    void Look() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            // Stopped before the answer runs: accepting a file dialog can open a message box with
            // an event loop of its own, in which this timer would fire again. Each object thus
            // answers one dialog at most.
            timer.stop();
            answer(*dialog);
        } else if (deadline.hasExpired()) {
            timer.stop();
        }
    }

    std::function<void(Dialog&)> answer;
    QTimer timer;
    // The minute counts from the object's construction, not from the moment a dialog appears.
    QDeadlineTimer deadline{60000};
};
using FileDialogAnswer = ModalAnswer<QFileDialog>;

// Types a name into Qt's own file dialog and accepts it. The name goes into the dialog's
// name field as a user types it: selectFile() leaves that field alone while it has the focus,
// which it gets at some moment after the dialog is shown.
void AcceptName(QFileDialog& dialog, const QString& name) {
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->setText(name);
    else
        dialog.selectFile(name);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
    // QFileDialog's own version still runs, with its checks of the name.
    static_cast<QDialog&>(dialog).accept();
}

// The dialogs open in the user's documents (export) or downloads (import) folder, or the
// home folder, never the clock's own data folder.
class IcsDialogTest : public IcsTransferTest {
  protected:
    void SetUp() override {
        IcsTransferTest::SetUp();
        // Kept for TearDown(), since the environment belongs to the whole process and would
        // otherwise carry over into later tests.
        if (const char* old = std::getenv("HOME")) home = old;
        setenv("HOME", dir.c_str(), 1);
        std::filesystem::create_directory(dir / "Documents");
        std::filesystem::create_directory(dir / "Downloads");
        // Qt's own dialog, the same on every platform: a portal's would not be found here.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    }
    void TearDown() override {
        setenv("HOME", home.c_str(), 1);
        IcsTransferTest::TearDown();
    }

    std::string home;
};

TEST_F(IcsDialogTest, ExportSuggestsTheEventsDateAndAddsTheSuffix) {
    QString suggested;
    const FileDialogAnswer answer([&](QFileDialog& dialog) {
        // Read before AcceptName() overwrites the suggestion; value(0) gives an empty string if
        // nothing is selected.
        suggested = dialog.selectedFiles().value(0);
        AcceptName(dialog, QString::fromStdString((dir / "Documents" / "standup").string()));
    });
    ExportEventWithDialog(frame.get(), view->Clock());
    // Veldor (+9) reads 21:00 on 3/14 at the event's start.
    EXPECT_EQ(suggested.toStdString(), (dir / "Documents" / "event-2024-03-14.ics").string());
    EXPECT_NE(ReadFile(dir / "Documents" / "standup.ics").find("DTSTART:20240314T120000Z"),
              std::string::npos);
}

// The name typed without its suffix is asked about as the file it will be: one that exists
// is replaced only when the user says so.
TEST_F(IcsDialogTest, ExportAsksBeforeReplacingTheFileTheSuffixLeadsTo) {
    const std::filesystem::path existing = dir / "Documents" / "standup.ics";
    WriteFile(existing, "the user's own calendar\n");
    bool asked = false;
    const auto typeStandup = [&](QFileDialog& dialog) {
        AcceptName(dialog, QString::fromStdString((dir / "Documents" / "standup").string()));
    };
    {
        // Two answers wait at once. The file dialog's runs first, and its accept() brings up the
        // question; this one then replies from the box's event loop while the other is still
        // inside typeStandup(). The enclosing block ends both before the second round, which needs
        // a "Yes".
        const ModalAnswer<QMessageBox> no([&](QMessageBox& box) {
            asked = true;
            box.button(QMessageBox::No)->click();
        });
        const FileDialogAnswer answer([&](QFileDialog& dialog) {
            typeStandup(dialog);
            if (dialog.isVisible()) dialog.reject();  // still open after the "No"
        });
        ExportEventWithDialog(frame.get(), view->Clock());
    }
    // Without this, an export that quietly gave up would pass the check of the file's contents
    // too.
    EXPECT_TRUE(asked);
    EXPECT_EQ(ReadFile(existing), "the user's own calendar\n");

    const ModalAnswer<QMessageBox> yes(
        [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    const FileDialogAnswer answer(typeStandup);
    ExportEventWithDialog(frame.get(), view->Clock());
    EXPECT_NE(ReadFile(existing).find("DTSTART:20240314T120000Z"), std::string::npos);
    EXPECT_TRUE(warnings.texts.empty());
}

TEST_F(IcsDialogTest, ImportOpensInDownloadsAndCancelChangesNothing) {
    WriteFile(dir / "Downloads" / "invite.ics", kMeeting);
    QString folder;
    const FileDialogAnswer pick([&](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        // A bare name is looked up in the dialog's current folder, so the import succeeds only if
        // that is Downloads.
        AcceptName(dialog, QStringLiteral("invite.ics"));
    });
    ImportEventWithDialog(frame.get(), view->EditClock());
    EXPECT_EQ(folder.toStdString(), (dir / "Downloads").string());
    EXPECT_EQ(EventPlanner().Start(), kMeetingStart);

    const std::string plannerFile = ReadFile("ORV122-time-sim.txt");
    // `pick` still exists but stopped its timer after its one answer, so it does not compete for
    // this second dialog.
    const FileDialogAnswer cancel([](QFileDialog& dialog) { dialog.reject(); });
    ImportEventWithDialog(frame.get(), view->EditClock());
    EXPECT_EQ(ReadFile("ORV122-time-sim.txt"), plannerFile);
    EXPECT_TRUE(warnings.texts.empty());
}

}  // namespace
