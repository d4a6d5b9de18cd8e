#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/CalendarReading.h"

namespace {

using namespace std::chrono_literals;

// What a reading waits for, at most, before it gives up: far longer than any event takes to
// come on a loaded machine, so only a fault makes it run out.
constexpr auto kPatience = 20s;

// Waits on the worker thread until `done` holds; false when patience ran out.
template <typename Condition>
bool WaitOnWorker(Condition done) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

ImportedEvent EventAt(TimeValue start) {
    ImportedEvent event;
    event.start = start;
    event.end = start + 3600;
    return event;
}

TEST(CalendarReadingTest, ReadsOffTheWindowThreadWhileItsTimersRunAndAppliesOnIt) {
    QWidget window;
    std::atomic<bool> timerFired{false};
    QTimer::singleShot(10, &window, [&] { timerFired = true; });
    const std::thread::id windowThread = std::this_thread::get_id();
    std::thread::id readerThread;
    std::thread::id applierThread;
    ImportLimits seen;
    bool cancelledAtStart = true;
    TimeValue applied = 0;
    const bool set = ReadCalendarAndApply(
        [&](const ImportLimits& limits) {
            readerThread = std::this_thread::get_id();
            seen = limits;
            cancelledAtStart = limits.cancel && limits.cancel->load();
            // The timer can fire only while the window's thread serves its events.
            ImportedEvent event = EventAt(1700000000);
            if (!WaitOnWorker([&] { return timerFired.load(); }))
                event.problem = ImportProblem::TooComplex;
            return event;
        },
        [&](const ImportedEvent& event) {
            applierThread = std::this_thread::get_id();
            applied = event.start;
            return event.problem == ImportProblem::None;
        },
        &window);
    EXPECT_TRUE(set);
    EXPECT_TRUE(timerFired);
    EXPECT_EQ(applied, 1700000000);
    EXPECT_NE(readerThread, windowThread);
    EXPECT_EQ(applierThread, windowThread);
    EXPECT_EQ(seen.deadline, kCalendarReadingDeadline);
    EXPECT_EQ(kCalendarReadingDeadline, 1500ms);
    ASSERT_NE(seen.cancel, nullptr);
    EXPECT_FALSE(cancelledAtStart);
}

TEST(CalendarReadingTest, TheWindowsCloseCancelsTheReadingWhichEndsBeforeNothingIsApplied) {
    // Never shown: a termination request closes the frame whether it is on screen or not.
    QWidget window;
    QTimer::singleShot(10, &window, [&] { window.close(); });
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> finished{false};
    int applies = 0;
    const bool set = ReadCalendarAndApply(
        [&](const ImportLimits& limits) {
            sawCancel = WaitOnWorker([&] { return limits.cancel->load(); });
            std::this_thread::sleep_for(20ms);  // a reading that stops at its next step
            finished = true;
            return EventAt(1700000000);
        },
        [&](const ImportedEvent&) {
            ++applies;
            return true;
        },
        &window);
    EXPECT_FALSE(set);
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(finished) << "returned before its worker ended";
    EXPECT_EQ(applies, 0);
}

TEST(CalendarReadingTest, ARequestDuringAReadingWaitsForItAndIsAppliedAfterIt) {
    QWidget window;
    std::atomic<int> reading{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<bool> secondAsked{false};
    std::vector<std::string> appliedInOrder;
    const auto read = [&](TimeValue start) {
        return [&, start](const ImportLimits&) {
            const int now = ++reading;
            if (now > mostAtOnce) mostAtOnce = now;
            // The first reading goes on until the second request has been made.
            if (start == 1) WaitOnWorker([&] { return secondAsked.load(); });
            std::this_thread::sleep_for(20ms);
            --reading;
            return EventAt(start);
        };
    };
    const auto apply = [&](const char* name) {
        return [&, name](const ImportedEvent&) {
            appliedInOrder.push_back(name);
            return true;
        };
    };
    bool secondSet = false;
    // A file handed over while the first is read: its request comes from the first one's loop.
    QTimer::singleShot(10, &window, [&] {
        secondAsked = true;
        secondSet = ReadCalendarAndApply(read(2), apply("second"), &window);
    });
    EXPECT_TRUE(ReadCalendarAndApply(read(1), apply("first"), &window));
    EXPECT_TRUE(secondSet);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(appliedInOrder, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
