#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bands/BandLayout.h"
#include "resources/Resources.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestSupport.h"
#include "windows/CLUNView.h"
#include "windows/CMainFrame.h"

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {

const QRect kCalendar = ToQRect(layout::kCalendarCopy);
const QRect kCalendarToBottom = ToQRect(layout::kCalendarToBottomCopy);
const QRect kFull = ToQRect(layout::kFullCopy);
const QRect kClockRows = ToQRect(layout::kClockRowsCopy);
const QRect kPlannerRows = ToQRect(layout::kPlannerRowsCopy);
const QRect kBand = ToQRect(layout::kCalendarClear);  // the calendar band left of its counters
constexpr TimeValue kWeek = 7 * kSecondsPerDay;

// Thursday 2024-03-14 12:00 UTC: city 0 (+9) on Thursday evening, city 1 (-7 in summer time)
// on Thursday morning, both far from midnight. The fortnight opens on Sunday 10 March.
const TimeValue kNoon = MakeUtc(2024, 2, 14, 12, 0, 0);

// City 1 is always -8 h with +1 h of summer time; city 0's offset varies.
std::string SettingsFile(double city0OffsetHours) {
    char line[128];
    std::snprintf(line, sizeof line, "\"Veldor\"  \"Ve\"  %.6f    0.0\n", city0OffsetHours);
    return std::string("  1.22\nNORMAL  0  0  600  128  \n") + line +
           "\"Mar Tesa\"  \"MT\"   -8.0    1.0\n";
}

class CalendarViewTest : public FrameTest {
  protected:
    // The first initial update paints the band, then the first tick runs.
    void Start(double city0OffsetHours = 9.0) {
        view->RecordCopies(true);
        WriteFile("ORV122-setting.ini", SettingsFile(city0OffsetHours));
        ASSERT_TRUE(frame->OnFileNew());
        view->OnTimer(CLUNView::kClockTickTimer);
        view->copies.clear();
    }
    void ShowActive() {
        FrameTest::ShowActive();
        view->copies.clear();
    }
    // The band as far as the window's client area shows it.
    QRect VisibleBand() const { return kBand & QRect(QPoint(0, 0), view->contentsRect().size()); }
    QImage ShownBand() const { return view->Shown().copy(VisibleBand()); }
    QImage CanvasBand() const { return view->Clock().Canvas().Image().copy(VisibleBand()); }
    const WeekCalendar& Calendar() const { return view->Clock().Calendar(); }

    FakeClock clock{kNoon};
    WarningRecorder warnings;
};

// One city passing its local midnight while the other is far from its own.
struct MidnightCase {
    const char* name;
    double city0OffsetHours;
    int city;                 // the city at its midnight
    TimeValue midnightUtc;    // the UTC second at which its local clock reads 00:00:00
    QPoint oldCell, newCell;  // a corner of the ending and the new day's cell that only this
                              // city's gradient reaches at full strength there
};

void PrintTo(const MidnightCase& c, std::ostream* os) {
    *os << c.name;
}

// A white pixel where the city's gradient is 1, tinted with share f: city 0 takes f x 192
// off red and blue, city 1 f x 144 off red.
QRgb TintedWhite(int city, double share) {
    const int a = static_cast<int>(share * (city == 0 ? 192 : 144));
    return city == 0 ? qRgb(255 - a, 255, 255 - a) : qRgb(255 - a, 255, 255);
}

class MidnightWindowTest : public CalendarViewTest,
                           public ::testing::WithParamInterface<MidnightCase> {};

// Steps the fake clock 100 ms at a time from local 23:59:57.9 to 00:00:02.4 of the city and
// checks, tick by tick, which copies reach the window and what the two cells show there.
// The view refreshes only in UTC seconds 58 to 2 and only while the city's window
// (local 23:59:58.000 to 00:00:02.299) is open; a repaint happens while the cross-fade runs
// (local 23:59:58.000 to 00:00:01.999), and the band keeps the last picture otherwise.
TEST_P(MidnightWindowTest, RefreshesAndCopiesTheBandOnEveryTickOfTheWindowOnly) {
    const MidnightCase& c = GetParam();
    const std::int64_t midnightMs = c.midnightUtc * 1000;
    const std::int64_t firstMs = midnightMs - 2100, lastMs = midnightMs + 2400;
    clock.Set((firstMs - 100) / 1000, static_cast<int>((firstMs - 100) % 1000));
    Start(c.city0OffsetHours);
    double oldShare = 1.0, newShare = 0.0;  // as painted by the first tick
    ASSERT_EQ(view->Shown().pixel(c.oldCell), TintedWhite(c.city, oldShare));
    ASSERT_EQ(view->Shown().pixel(c.newCell), qRgb(255, 255, 255));

    for (std::int64_t ms = firstMs; ms <= lastMs; ms += 100) {
        const std::int64_t rel = ms - midnightMs;  // ms past the city's local midnight
        const int utcSecond = static_cast<int>(ms / 1000 % 60);
        const bool inWindow = rel >= -2000 && rel < 2300;
        const bool fading = rel >= -2000 && rel < 2000;
        const bool refreshed = inWindow && (utcSecond < 3 || utcSecond > 57);
        const bool newMinute = ms % 60000 == 0;
        std::vector<QRect> expected;
        if (refreshed) expected.push_back(kCalendarToBottom);
        if (newMinute) {
            if (fading) {
                expected.push_back(kFull);
            } else {
                expected.insert(expected.end(), {kClockRows, kPlannerRows});
            }
        }
        if ((refreshed || newMinute) && fading) {
            const int u = static_cast<int>(rel + 2000);  // ms since local 23:59:58.000
            if (rel < 0) {
                oldShare = (4000 - u) / 4000.0;  // the old day is still today
                newShare = 1.0 - oldShare;
            } else {
                newShare = u / 4000.0;  // the new day is today, the old one the neighbour
                oldShare = 1.0 - newShare;
            }
        }

        view->copies.clear();
        clock.Set(ms / 1000, static_cast<int>(ms % 1000));
        view->OnTimer(CLUNView::kClockTickTimer);
        const std::string at = "local " + std::to_string(rel) + " ms from midnight";
        EXPECT_EQ(view->copies, expected) << at;
        EXPECT_EQ(view->Shown().pixel(c.oldCell), TintedWhite(c.city, oldShare)) << at;
        EXPECT_EQ(view->Shown().pixel(c.newCell), TintedWhite(c.city, newShare)) << at;
    }
    EXPECT_TRUE(warnings.texts.empty());
}

// 2024-03-14: city 0 (+9) reaches Friday 00:00 local at 15:00 UTC; city 1 (-7 in summer
// time) reaches Thursday 00:00 local at 07:00 UTC. Thursday is column 4 of row 0.
// City 0's gradient is full at a cell's top-right pixel, city 1's at its bottom-left one.
const MidnightCase kMidnightCases[] = {
    {"City0AtAUtcHour", 9.0, 0, MakeUtc(2024, 2, 14, 15, 0, 0), {268, 100}, {308, 100}},
    {"City1AtAUtcHour", 9.0, 1, MakeUtc(2024, 2, 14, 7, 0, 0), {190, 118}, {230, 118}},
    // 9 h 1 s: the window opens at UTC second 57, which the view does not test.
    {"City0OneSecondAheadOfTheMinute",
     9.0003,
     0,
     MakeUtc(2024, 2, 14, 14, 59, 59),
     {268, 100},
     {308, 100}},
    // 8 h 59 min 59 s: the window closes in UTC second 3, which the view does not test.
    {"City0OneSecondBehindTheMinute",
     8.99975,
     0,
     MakeUtc(2024, 2, 14, 15, 0, 1),
     {268, 100},
     {308, 100}},
    // 9 h 36 s: the whole window lies in UTC seconds 22 to 26, so the band never moves.
    {"City0MidMinute", 9.01, 0, MakeUtc(2024, 2, 14, 14, 59, 24), {268, 100}, {308, 100}},
};

INSTANTIATE_TEST_SUITE_P(CalendarView, MidnightWindowTest, ::testing::ValuesIn(kMidnightCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Up, Down and Space reach the view through the frame's accelerators; each repaints the band
// for the new fortnight and copies it, and coming back to an offset shows the same picture.
TEST_F(CalendarViewTest, KeysScrollRepaintAndCopyTheBand) {
    Start();
    ShowActive();
    const TimeValue homeFirstDay = Calendar().FirstDay();
    std::map<int, QImage> bandAt{{0, ShownBand()}};
    struct Case {
        Qt::Key key;
        int weekOffset;
    };
    for (const Case& c : {Case{Qt::Key_Up, -1}, Case{Qt::Key_Up, -2}, Case{Qt::Key_Down, -1},
                          Case{Qt::Key_Space, 0}, Case{Qt::Key_Down, 1}, Case{Qt::Key_Space, 0}}) {
        const std::string name =
            QKeySequence(c.key).toString().toStdString() + " to " + std::to_string(c.weekOffset);
        view->copies.clear();
        QTest::keyClick(frame.get(), c.key);
        EXPECT_EQ(Calendar().WeekOffset(), c.weekOffset) << name;
        EXPECT_EQ(Calendar().FirstDay(), homeFirstDay + c.weekOffset * kWeek) << name;
        EXPECT_EQ(view->copies, std::vector<QRect>({kCalendar})) << name;
        const QImage band = ShownBand();
        EXPECT_EQ(band, CanvasBand()) << name << ": the window does not show the canvas";
        if (auto seen = bandAt.find(c.weekOffset); seen != bandAt.end()) {
            EXPECT_EQ(band, seen->second) << name;
        } else {
            for (const auto& [offset, other] : bandAt) {
                EXPECT_NE(band, other) << name << " looks like offset " << offset;
            }
            bandAt.emplace(c.weekOffset, band);
        }
    }
    EXPECT_TRUE(warnings.texts.empty());
}

// The wheel counts only between 80 and 139 pixels below the top of the view's outer
// rectangle, taken from the event's screen position; one week per event whatever the delta.
// A zero delta inside the zone scrolls nothing but still copies the band: a mark drawn into
// the canvas band beforehand shows up in the window.
TEST_F(CalendarViewTest, WheelScrollsInsideItsZoneOnly) {
    Start();
    ShowActive();
    const QPoint outerTop = view->mapToGlobal(QPoint(0, 0));
    const QPoint mark(20, 150);  // left of the day cells, below the year label
    struct Case {
        int dy;  // from the top of the outer rectangle
        int delta;
        int weekOffset;
        bool copied;
    };
    const Case cases[] = {{79, 120, 0, false},   {80, 120, -1, true}, {139, -360, 1, true},
                          {140, -120, 0, false}, {110, 0, 0, true},   {200, 0, 0, false}};
    for (const Case& c : cases) {
        const std::string name = "dy " + std::to_string(c.dy) + " delta " + std::to_string(c.delta);
        view->OnCommand(kIdWeekCurrent);
        // The view hands out its canvas for reading only; the mark stands for a canvas change
        // that has not been copied yet.
        const_cast<DrawingSurface&>(view->Clock().Canvas())
            .SetPixel(mark.x(), mark.y(), Rgb{1, 2, 3});
        const QImage shownBefore = ShownBand(), canvasBefore = CanvasBand();
        view->copies.clear();
        const QPoint global = outerTop + QPoint(60, c.dy);
        QWheelEvent wheel(view->mapFromGlobal(global), global, QPoint(), QPoint(0, c.delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        EXPECT_EQ(Calendar().WeekOffset(), c.weekOffset) << name;
        EXPECT_EQ(view->copies, c.copied ? std::vector<QRect>({kCalendar}) : std::vector<QRect>())
            << name;
        EXPECT_EQ(ShownBand(), c.copied ? CanvasBand() : shownBefore) << name;
        EXPECT_EQ(CanvasBand() != canvasBefore, c.weekOffset != 0) << name << ": band repaint";
    }
}

}  // namespace
