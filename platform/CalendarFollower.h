#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

#include "core/CalendarOccurrence.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"

// Follows a calendar: one calendar file, or a folder whose calendar files (".ics", one event
// or more each, as calendar synchronisers write an account) are read together. Every reading
// runs on a worker thread, so the window never waits for one; the result comes back on the
// thread that made the follower, as the signal Read. A change of what is followed (a file
// written in place or replaced by a rename, files added to or removed from the folder, the
// file or folder removed or made again) is seen through the file system's notifications and
// read again shortly after; nothing is polled, so while nothing changes the follower costs
// no wake-up. A file caught half-written is read again a little later. The reading is
// bounded: by the size and the work each file may take (1 MB, 5 s), by the number of files
// (10,000), by the time of a whole reading (20 s) and by the number of occurrences kept, and
// it is cancelled when the follower stops or is destroyed (Stop returns within milliseconds).
class CalendarFollower : public QObject {
    Q_OBJECT

  public:
    explicit CalendarFollower(QObject* parent = nullptr);
    ~CalendarFollower() override;

    // Starts following `path` (file system bytes, absolute), replacing what was followed;
    // the first reading starts at once. firstCity places all-day and floating times, as an
    // import does; the follower keeps a copy. Read is emitted once the reading ends.
    void Follow(const QByteArray& path, const CityZone& firstCity);
    // Stops following: watches removed, a running reading cancelled, no more Read.
    void Stop();
    bool Following() const;
    const QByteArray& Path() const;

    // Reads again now, for a range that holds `moment` (the planner moved past the range of
    // the last reading, the day strip shows a day outside it, the first city changed).
    // Later readings (after a change) keep that moment, until the next Follow.
    void ReadAgain(TimeValue moment, const CityZone& firstCity);

    // For tests and measurements: the readings begun since the follower was made (retries
    // included), and whether one runs now.
    int ReadingsStarted() const;
    bool Busy() const;

  signals:
    // A reading ended; also when it found nothing (Missing, Refused). The range is at least
    // [moment - 1 day, moment + 42 days) around the current time (or ReadAgain's moment).
    // A file caught half-written is read again about a second later (three times at most)
    // before its refusal is emitted. Missing leaves the last occurrences to the receiver.
    void Read(const FollowedCalendar& calendar);

  private:
    struct State;
    std::unique_ptr<State> state;
};
