// Real-time mode over a simulated minute at 100 ms ticks that crosses both cities'
// midnights and a new year, with planner presses, calendar scrolls, a refresh, two settings
// reloads and two window resizes in it. The running view's canvas redraws only what a tick
// changes; after every event and every tick its canvas, and after every tick the image its
// window shows and its title, must equal those of a second clock driven through the same
// steps whose canvas draws everything each tick.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <memory>
#include <string>

#include "bands/BandLayout.h"
#include "bands/DeskClock.h"
#include "resources/Resources.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

namespace {

// City 0 at UTC+12 reaches midnight at 12:00:00 UTC; city 1 at 11 h 59 min 30 s behind UTC
// at 11:59:30 UTC. On the last day of 2024 city 0 enters the new year.
const TimeValue kFirstTick = MakeUtc(2024, 11, 31, 11, 59, 15);
constexpr int kTickCount = 600;  // a minute of 100 ms ticks

std::string SettingsFile(bool counters, const char* firstCity, bool dayStrip) {
    return std::string("  1.22\nREALTIME  ") + (counters ? "1" : "0") + "  0  600  128  " +
           (dayStrip ? "1  " : "") + "\n\"" + firstCity +
           "\"  \"Ve\"  12.0  0.0\n\"Mar Tesa\"  \"MT\"  -11.9916667  0.0\n";
}

// The second clock's window: nothing to copy into, the title kept.
class TitleWindow : public ClockWindow {
  public:
    void Copy(const CanvasRect&) override {}
    void SetTitle(const std::string& text) override { title = text; }
    std::string title;
};

class RealTimeIdentityTest : public FrameTest {
  protected:
    // Both clocks started at the first tick's instant.
    void Start() {
        WriteFile("ORV122-setting.ini", SettingsFile(false, "Veldor", dayStrip));
        clock.Set(kFirstTick, 50);
        ShowActive();
        ASSERT_TRUE(frame->OnFileNew());
        ASSERT_TRUE(view->Clock().Settings().realTimeMode);
        fullClock = std::make_unique<DeskClock>(window, view->Clock().Canvas().Scale());
        full().EditCanvas().SetFrameReuse(false);
        full().ReloadSettings();
        full().Start();
    }

    // The view's canvas is the full clock's.
    void ExpectSameCanvas(const std::string& what) {
        ASSERT_TRUE(view->Clock().Canvas().Image() == full().Canvas().Image())
            << "canvas after " << what;
    }

    // After a tick, which copies the whole canvas: the window shows the full clock's canvas
    // wherever it shows the canvas, and the titles are the same.
    void ExpectSameWindow(const std::string& what) {
        const QRect client = QRect(QPoint(0, 0), view->contentsRect().size()) &
                             QRect(0, 0, DrawingSurface::kWidth, DrawingSurface::kHeight);
        const QRect device = full().Canvas().DeviceRect(client);
        ASSERT_TRUE(view->Shown().copy(device) == full().Canvas().Image().copy(device))
            << "window after " << what;
        ASSERT_EQ(frame->windowTitle().toStdString(), ShownText(window.title).toStdString())
            << "title after " << what;
    }

    void PressPlanner(QPoint at, Qt::MouseButton button) {
        QTest::mousePress(view, button, {}, Widget(at));
        QTest::mouseRelease(view, button, {}, Widget(at));
        full().PressPlanner(at.x(), at.y(), button == Qt::LeftButton ? +1 : -1);
        full().ReleasePlanner();
    }

    void Scroll(int command, DeskClock::Scroll scroll) {
        ASSERT_TRUE(view->OnCommand(command));
        full().ScrollCalendar(scroll);
    }

    void Reload(bool counters, const char* firstCity) {
        WriteFile("ORV122-setting.ini", SettingsFile(counters, firstCity, dayStrip));
        view->ApplySettings();
        full().ReloadSettings();
        full().RefreshAll();
    }

    // Waits for the view to take its new size: the window system may resize later.
    void Resize(QSize outer) {
        const QSize before = view->size();
        frame->resize(outer);
        QTRY_VERIFY_WITH_TIMEOUT(view->size() != before, 30000);
    }

    // Before tick k, the event of that tick, if any: each within a second, where the tick
    // before it left the canvas current, so the tick after it must see what changed.
    void EventBefore(int k) {
        switch (k) {
            case 53:
                PressPlanner(QPoint(306, 177), Qt::LeftButton);  // city 0's start minute
                break;
            case 127:
                Scroll(kIdWeekBack, DeskClock::Scroll::WeekBack);
                break;
            case 204:
                PressPlanner(QPoint(280, 197), Qt::RightButton);  // city 1's start hour
                break;
            case 256:
                Reload(true, "Veldor Bay");  // the paint counters change every tick
                break;
            case 305:
                Resize(QSize(600, 520));  // the whole canvas in the window from here on
                break;
            case 333:
                Scroll(kIdWeekCurrent, DeskClock::Scroll::CurrentWeek);
                break;
            case 408:
                QTest::mouseClick(view, Qt::LeftButton, {}, Widget(QPoint(100, 40)));
                full().RefreshAll();
                break;
            case 452:
                Reload(false, "Veldor");
                break;
            case 507:
                if (dayStrip) {  // a column of the day strip: the event moves to its hour
                    const QPoint column(250, layout::kDayStripBand.top + 40);
                    QTest::mouseClick(view, Qt::LeftButton, {}, Widget(column));
                    ASSERT_TRUE(full().PressDayStrip(column.x()));
                }
                break;
            case 555:
                Resize(QSize(420, 310));
                break;
            default:
                break;
        }
    }

    // The minute, tick by tick, each event before its tick.
    void RunTheMinute() {
        Start();
        ExpectSameCanvas("start");
        for (int k = 0; k < kTickCount; ++k) {
            clock.Set(kFirstTick + k / 10, 50 + 100 * (k % 10));
            EventBefore(k);
            ExpectSameCanvas("the event before tick " + std::to_string(k));
            view->OnTimer(CLUNView::kClockTickTimer);
            full().Tick();
            const std::string tick = "tick " + std::to_string(k);
            ExpectSameCanvas(tick);
            ExpectSameWindow(tick);
        }
        // The minute crossed both midnights: each city's date moved on.
        EXPECT_EQ(view->Clock().Band().City(0).fields.year, 125);
        EXPECT_EQ(view->Clock().Band().City(1).fields.monthDay, 31);
    }

    // With the day strip on, the strip is painted in every tick too, and pressed once.
    bool dayStrip = false;
    FakeClock clock;
    TitleWindow window;
    std::unique_ptr<DeskClock> fullClock;
    DeskClock& full() { return *fullClock; }
};

TEST_F(RealTimeIdentityTest, EveryTickShowsWhatDrawingEverythingShows) {
    RunTheMinute();
}

TEST_F(RealTimeIdentityTest, WithTheDayStripEveryTickShowsWhatDrawingEverythingShows) {
    dayStrip = true;
    RunTheMinute();
}

// A clock left running in real-time mode keeps what it painted from tick to tick (the texts
// of its figures, its fitted words, its dates); a clock started afresh at the same moment has
// none of it. Around a minute's turn, an hour's, both cities' midnights and a new year, the
// UTC midnight, a settings change within a second and a summer-time change, the running
// clock's canvas and title must be the fresh clock's.
class RealTimeFreshStartTest : public TempDirTest {
  protected:
    static std::string Settings(const char* cities, bool dayStrip) {
        return std::string("  1.22\nREALTIME  0  0  600  128  ") + (dayStrip ? "1  " : "") + "\n" +
               cities;
    }

    void ExpectFreshClockShows(const std::string& what) {
        TitleWindow freshWindow;
        DeskClock fresh(freshWindow, running->Canvas().Scale());
        fresh.ReloadSettings();
        fresh.Start();
        fresh.Tick();
        ASSERT_TRUE(running->Canvas().Image() == fresh.Canvas().Image()) << "canvas at " << what;
        ASSERT_EQ(window.title, freshWindow.title) << "title at " << what;
    }

    FakeClock clock;
    TitleWindow window;
    std::unique_ptr<DeskClock> running;
};

TEST_F(RealTimeFreshStartTest, RunningClockShowsWhatAFreshClockShows) {
    // City 0 at UTC+12, city 1 on the US rule at UTC-5; then city 0 at UTC+5:30, city 1 at
    // UTC-8, and the day strip on.
    const char* before = "\"Veldor\"  \"Ve\"  12.0  0.0\n\"Mar Tesa\"  \"MT\"  -5.0  1.0\n";
    const char* after = "\"Nordhavn\"  \"No\"  5.5  0.0\n\"Port Lune\"  \"PL\"  -8.0  1.0\n";
    const struct {
        const char* name;
        TimeValue turn;
        bool settingsChange;  // at the turn, the second settings
    } windows[] = {
        {"a minute's turn", MakeUtc(2024, 11, 31, 10, 17, 0), false},
        {"an hour's turn", MakeUtc(2024, 11, 31, 11, 0, 0), false},
        {"city 0's midnight and new year", MakeUtc(2024, 11, 31, 12, 0, 0), false},
        {"the UTC midnight", MakeUtc(2025, 0, 1, 0, 0, 0), false},
        {"city 1's midnight and new year", MakeUtc(2025, 0, 1, 5, 0, 0), false},
        {"a settings change", MakeUtc(2025, 0, 1, 6, 30, 0), true},
        {"city 1's summer time", MakeUtc(2025, 2, 9, 10, 0, 0), false},
    };
    constexpr int kTicks = 600;  // 30 s on either side of the turn, at 100 ms
    WriteFile("ORV122-setting.ini", Settings(before, false));
    clock.Set(windows[0].turn - kTicks / 20, 0);
    running = std::make_unique<DeskClock>(window, qGuiApp->devicePixelRatio());
    running->ReloadSettings();
    running->Start();
    // An event that both clocks read from the planner's file.
    running->SetPlannerEvent(MakeUtc(2024, 11, 31, 20, 0, 0), MakeUtc(2025, 0, 2, 3, 30, 0),
                             DeskClock::EventSave::Now);
    for (const auto& w : windows) {
        for (int k = 0; k < kTicks; ++k) {
            clock.Set(w.turn - kTicks / 20 + k / 10, 100 * (k % 10));
            // Within a second, a reload alone, which paints nothing: the next tick shows it.
            const bool reload = w.settingsChange && k == kTicks / 2 + 3;
            if (reload) {
                WriteFile("ORV122-setting.ini", Settings(after, true));
                running->ReloadSettings();
            }
            running->Tick();
            // Each second's first tick around the turn, then every 5 s.
            const int fromTurn = k - kTicks / 2;
            if (reload || (k % 10 == 0 && (std::abs(fromTurn) <= 20 || k % 50 == 0))) {
                ExpectFreshClockShows(std::string(w.name) + ", tick " + std::to_string(fromTurn));
            }
        }
    }
    EXPECT_TRUE(running->Settings().showDayStrip);
    EXPECT_EQ(running->Band().City(1).fields.hour, 3);  // 10:00:29 UTC is 03:00 summer time
}

}  // namespace
