#include "platform/CalendarFollower.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "core/Clock.h"
#include "platform/FollowedReading.h"
#include "platform/PathWatch.h"
#include "zones/ZoneCatalog.h"

namespace {

// Changes are gathered this long after the last one before the path is read again, so that a
// synchroniser writing thousands of files causes a few readings, not thousands...
constexpr std::chrono::milliseconds kGatherQuiet{400};
// ...but no longer than this after the first one, so that a steady stream of writes is still
// read now and then.
constexpr std::chrono::milliseconds kGatherLongest{3000};
// A file caught half-written is read again this much later, at most kRetries times.
constexpr std::chrono::milliseconds kRetryDelay{1000};
constexpr int kRetries = 3;

// The range a reading around `moment` covers.
constexpr TimeValue kBefore = kSecondsPerDay;
constexpr TimeValue kAfter = 42 * kSecondsPerDay;

// One reading, shared by the follower and its worker thread: what to read, the cancel flag,
// and the result the worker leaves there before it hands the reading back.
struct Job {
    std::string path;
    CityZone city;  // its zone pointer is resolved again by the worker, from zoneId
    bool cityHasZone = false;
    TimeValue from = 0;
    TimeValue to = 0;
    std::atomic<bool> cancel{false};
    FollowedReading result;
};

void RunJob(Job& job) {
    // The city's zone belongs to the caller's settings: the worker reads its own copy.
    std::unique_ptr<ZoneRules> zone;
    if (job.cityHasZone) {
        static const ZoneCatalog catalog = ZoneCatalog::System();
        zone = catalog.Find(job.city.zoneId);
    }
    job.city.zone = zone.get();
    job.result = ReadFollowedPath(job.path, job.city, job.from, job.to, job.cancel);
    job.city.zone = nullptr;
}

}  // namespace

struct CalendarFollower::State {
    explicit State(CalendarFollower* owner) : owner(owner) {
        gather.setSingleShot(true);
        retry.setSingleShot(true);
    }

    CalendarFollower* owner;
    QByteArray path;
    CityZone city;
    std::optional<TimeValue> moment;  // ReadAgain's; else the current time of each reading
    bool following = false;

    PathWatch watch;
    QTimer gather;
    std::chrono::steady_clock::time_point gatherBegan;
    QTimer retry;
    int retries = 0;

    std::shared_ptr<Job> job;  // the running reading, if any
    std::thread worker;
    bool pending = false;  // a change came while the reading ran: read again after it
    unsigned generation = 0;
    int started = 0;

    void Changed() {
        if (!following) return;
        retries = 0;
        const auto now = std::chrono::steady_clock::now();
        if (!gather.isActive()) gatherBegan = now;
        if (now - gatherBegan < kGatherLongest) gather.start(kGatherQuiet);
    }

    void Gathered() {
        if (!following) return;
        watch.Watch(path);  // what exists may have changed: a folder made, a file removed
        Request();
    }

    void Request() {
        if (job) {
            pending = true;
        } else {
            Start();
        }
    }

    void Start() {
        auto next = std::make_shared<Job>();
        next->path = path.toStdString();
        next->city = city;
        next->cityHasZone = city.zone != nullptr;
        next->city.zone = nullptr;
        const TimeValue around = moment ? *moment : ReadClock().seconds;
        next->from = around - kBefore;
        next->to = around + kAfter;
        job = next;
        ++started;
        const unsigned mine = ++generation;
        if (worker.joinable()) worker.join();
        QPointer<CalendarFollower> self(owner);
        worker = std::thread([next, self, mine] {
            RunJob(*next);
            QMetaObject::invokeMethod(
                self.data(),
                [self, mine] {
                    if (self) self->state->Finished(mine);
                },
                Qt::QueuedConnection);
        });
    }

    // Ends the running reading at its next step and waits for its thread: the steps are
    // short, so this returns within milliseconds. Its result is dropped.
    void Cancel() {
        if (!job) return;
        job->cancel = true;
        if (worker.joinable()) worker.join();
        job.reset();
        ++generation;
        pending = false;
    }

    void Finished(unsigned which) {
        if (which != generation || !job) return;
        if (worker.joinable()) worker.join();
        FollowedReading done = std::move(job->result);
        job.reset();
        const bool again = std::exchange(pending, false);
        if (done.halfWritten && !again && retries < kRetries) {
            ++retries;
            retry.start(kRetryDelay);
        } else if (!done.halfWritten) {
            retries = 0;
        }
        if (again) Start();
        // A single file is held back while another reading of it is due; a folder gives what
        // it has meanwhile.
        const bool held =
            done.halfWritten && done.calendar.state == FollowedCalendar::State::Refused;
        if (held && (again || retry.isActive())) return;
        emit owner->Read(done.calendar);
    }
};

CalendarFollower::CalendarFollower(QObject* parent)
    : QObject(parent), state(std::make_unique<State>(this)) {
    connect(&state->watch, &PathWatch::Changed, this, [this] { state->Changed(); });
    connect(&state->gather, &QTimer::timeout, this, [this] { state->Gathered(); });
    connect(&state->retry, &QTimer::timeout, this, [this] {
        if (state->following) state->Request();
    });
}

CalendarFollower::~CalendarFollower() {
    state->Cancel();
}

void CalendarFollower::Follow(const QByteArray& path, const CityZone& firstCity) {
    state->Cancel();
    state->gather.stop();
    state->retry.stop();
    state->retries = 0;
    state->path = path;
    state->city = firstCity;
    state->moment.reset();
    state->following = true;
    state->watch.Watch(path);
    state->Start();
}

void CalendarFollower::Stop() {
    state->following = false;
    state->Cancel();
    state->gather.stop();
    state->retry.stop();
    state->watch.Clear();
}

bool CalendarFollower::Following() const {
    return state->following;
}

const QByteArray& CalendarFollower::Path() const {
    return state->path;
}

void CalendarFollower::ReadAgain(TimeValue moment, const CityZone& firstCity) {
    if (!state->following) return;
    state->Cancel();
    state->city = firstCity;
    state->moment = moment;
    state->Start();
}

int CalendarFollower::ReadingsStarted() const {
    return state->started;
}

bool CalendarFollower::Busy() const {
    return state->job != nullptr;
}
