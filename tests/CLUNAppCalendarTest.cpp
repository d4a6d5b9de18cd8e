// The application started as "orv start.ics": the window comes up at once and the file is
// read while it runs. Its own entry below makes the application object itself, since the
// command line is fixed when that object is made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "app/CLUNApp.h"
#include "bands/DeskClock.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

using namespace std::chrono_literals;

// Saturday 2027-01-02 10:00 UTC; the planner file's event starts two hours later.
const TimeValue kNow = MakeUtc(2027, 0, 2, 10, 0);
const TimeValue kEventStart = MakeUtc(2027, 0, 2, 12, 0);
const TimeValue kEventEnd = kEventStart + 3600;
constexpr auto kPatience = 20s;  // far beyond any reading's deadline

const char* const kSettings =
    "  1.22\nNORMAL  0  0  600  128  \n\"New York\"  \"NY\"   -5.0    1.0  America/New_York\n"
    "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n";
// The same with a zone the system does not know: a warning of the start-up.
const char* const kSettingsUnknownZone =
    "  1.22\nNORMAL  0  0  600  128  \n\"New York\"  \"NY\"   -5.0    1.0  Nowhere/Atlantis\n"
    "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n";

std::string Calendar(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + body +
           "END:VCALENDAR\r\n";
}

std::string Event(const std::string& lines) {
    return "BEGIN:VEVENT\r\nUID:s@example.org\r\nDTSTAMP:20260101T000000Z\r\n" + lines +
           "END:VEVENT\r\n";
}

const std::string kMeeting =
    Calendar(Event("DTSTART:20270614T093000Z\r\nDTEND:20270614T103000Z\r\n"));
// A zone whose standard time starts anew every second from 1900: the reading runs until its
// deadline and the file is refused.
const std::string kBusyZone = Calendar(
    "BEGIN:VTIMEZONE\r\nTZID:Busy\r\nBEGIN:STANDARD\r\nDTSTART:19000101T000000\r\n"
    "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nRRULE:FREQ=SECONDLY\r\nEND:STANDARD\r\n"
    "END:VTIMEZONE\r\n" +
    Event("DTSTART;TZID=Busy:20270614T093000\r\nDTEND;TZID=Busy:20270614T103000\r\n"));

CLUNApp& App() {
    return *static_cast<CLUNApp*>(QCoreApplication::instance());
}

std::string PlannerFile() {
    return ReadFile("ORV122-time-sim.txt");
}

// What the running program showed: each warning box's text, in order (each box is closed
// once seen), and whether the window was on screen while the file was still being read.
struct Seen {
    std::vector<std::string> boxes;
    bool liveBeforeOutcome = false;
    bool gaveUp = false;
};

class CLUNAppCalendarTest : public TempDirTest {
  protected:
    void Start(const char* settings, const std::string* calendar) {
        WriteFile("ORV122-setting.ini", settings);
        WriteFile("ORV122-time-sim.txt", PlannerLine(kEventStart, kEventEnd));
        if (calendar) WriteFile("start.ics", *calendar);
        ASSERT_TRUE(App().InitInstance());
    }

    // Runs the event loop until `done` holds, then closes the window and lets the loop end.
    // `onLive` runs once, at the first look that finds the window exposed.
    Seen RunUntil(const std::function<bool(const Seen&)>& done,
                  const std::function<void()>& onLive = {}) {
        Seen seen;
        const std::string planner = PlannerFile();
        bool looked = false;
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            CMainFrame* frame = App().MainFrame();
            if (!frame) return;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                seen.boxes.push_back(box->text().toStdString());
                box->close();
            }
            if (!looked && frame->windowHandle() && frame->windowHandle()->isExposed()) {
                looked = true;
                seen.liveBeforeOutcome = seen.boxes.empty() && PlannerFile() == planner;
                if (onLive) onLive();
            }
            seen.gaveUp = std::chrono::steady_clock::now() > giveUp;
            if (seen.gaveUp || done(seen)) frame->close();
        });
        look.start(10);
        EXPECT_EQ(App().Run(), 0);
        return seen;
    }

    FakeClock clock{kNow};
};

// The window is up before the reading ends, whatever the file; the file's outcome, and its
// warning after those of the start-up, are as they were when it was read before the window.
TEST_F(CLUNAppCalendarTest, TheWindowComesUpAtOnceAndTheFileIsReadWhileItRuns) {
    const std::string importedLine =
        PlannerLine(MakeUtc(2027, 5, 14, 9, 30), MakeUtc(2027, 5, 14, 10, 30));
    struct Case {
        const char* name;
        const char* settings;
        const std::string* calendar;  // none: no such file
        std::vector<std::string> boxes;
        bool imported;
        bool slow;  // the reading runs to its deadline, long after the window is up
    };
    const std::string tooLong =
        "Cannot import the file \u201Cstart.ics\u201D: it takes too long to work out.";
    const Case cases[] = {
        {"worked out", kSettings, &kMeeting, {}, true, false},
        {"too long", kSettings, &kBusyZone, {tooLong}, false, true},
        {"after the start-up's warning",
         kSettingsUnknownZone,
         &kBusyZone,
         {"Time zone \"Nowhere/Atlantis\" is unknown; \"New York\" uses its fixed offsets",
          tooLong},
         false,
         true},
        {"no such file",
         kSettings,
         nullptr,
         {"Cannot import the file \u201Cstart.ics\u201D: it cannot be read."},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirTest::TearDown();
        TempDirTest::SetUp();
        Start(c.settings, c.calendar);
        // InitInstance has shown the window and left the file to the event loop.
        ASSERT_NE(App().MainFrame(), nullptr);
        EXPECT_TRUE(App().MainFrame()->isVisible());
        EXPECT_EQ(App().MainFrame()->View()->EditClock().EventPlanner().Start(), kEventStart);
        const Seen seen = RunUntil([&](const Seen& s) {
            return c.imported ? PlannerFile() == importedLine : s.boxes.size() >= c.boxes.size();
        });
        EXPECT_FALSE(seen.gaveUp);
        EXPECT_EQ(seen.boxes, c.boxes);
        EXPECT_EQ(PlannerFile(), c.imported ? importedLine : PlannerLine(kEventStart, kEventEnd));
        if (c.slow) {
            EXPECT_TRUE(seen.liveBeforeOutcome);
        }
    }
}

// A termination request while the file is read gives the reading up: nothing of the file is
// applied or warned about, the program ends well within 3 s, and a pending planner edit is
// saved on the way out.
TEST_F(CLUNAppCalendarTest, ATerminationRequestDuringTheReadingEndsTheProgramWithItsSaves) {
    Start(kSettings, &kBusyZone);
    const TimeValue editedEnd = kEventEnd + 60;
    std::chrono::steady_clock::time_point requested;
    testing::internal::CaptureStderr();
    const Seen seen = RunUntil([](const Seen&) { return false; },
                               [&] {
                                   App().MainFrame()->View()->EditClock().SetPlannerEvent(
                                       kEventStart, editedEnd, DeskClock::EventSave::Countdown);
                                   requested = std::chrono::steady_clock::now();
                                   std::raise(SIGTERM);
                               });
    const auto took = std::chrono::steady_clock::now() - requested;
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(seen.gaveUp);
    EXPECT_TRUE(seen.liveBeforeOutcome);
    EXPECT_TRUE(seen.boxes.empty());
    EXPECT_EQ(errors.find("Cannot import"), std::string::npos) << errors;
    EXPECT_LT(took, 3s);
    EXPECT_EQ(PlannerFile(), PlannerLine(kEventStart, editedEnd));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    char program[] = "orv";
    char file[] = "start.ics";
    char* arguments[] = {program, file, nullptr};
    int count = 2;
    CLUNApp app(count, arguments);
    return RUN_ALL_TESTS();
}
