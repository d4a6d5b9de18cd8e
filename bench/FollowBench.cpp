// The follower on large and hostile calendars: how long a reading takes, the process's peak
// resident memory over it, how soon Stop returns while a reading runs, and how many readings
// a synchroniser's burst of writes causes. Each case makes its own calendar in the scratch
// folder; the hostile case reads the folder named by ORV_FOLLOW_HOSTILE (follow_bench.sh
// writes it). Run each case in a process of its own for a peak of its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/CalendarOccurrence.h"
#include "core/ClockSettings.h"
#include "core/TimeValue.h"
#include "platform/CalendarFollower.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The peak resident memory since the last reset, in MB (VmHWM).
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

bool WaitFor(const std::function<bool()>& done,
             std::chrono::seconds deadline = std::chrono::seconds(60)) {
    const auto end = Clock::now() + deadline;
    while (!done()) {
        if (Clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::usleep(1000);
    }
    return true;
}

// "20270102T100000Z" for a UTC moment.
std::string IcsTime(TimeValue t) {
    const BrokenDownTime f = BreakDownUtc(t);
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", f.year + 1900, f.month + 1,
                  f.monthDay, f.hour, f.minute, f.second);
    return text;
}

std::string EventText(int i, TimeValue start) {
    return "BEGIN:VEVENT\r\nUID:e" + std::to_string(i) + "\r\nDTSTART:" + IcsTime(start) +
           "\r\nDURATION:PT30M\r\nSUMMARY:E" + std::to_string(i) + "\r\nEND:VEVENT\r\n";
}

const std::string kHead = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
const std::string kTail = "END:VCALENDAR\r\n";

TimeValue Now() {
    return static_cast<TimeValue>(std::time(nullptr));
}

// One event an hour from 100 days ago.
void WriteBigFile(const fs::path& path, int events) {
    std::string text = kHead;
    const TimeValue first = Now() - 100 * kSecondsPerDay;
    for (int i = 0; i < events; ++i) text += EventText(i, first + TimeValue(i) * 3600);
    std::ofstream(path, std::ios::binary) << text << kTail;
}

// One event a file, as vdirsyncer writes an account: a temporary renamed into place.
void WriteFolder(const fs::path& folder, int files, int firstIndex = 0) {
    fs::create_directories(folder);
    const TimeValue first = Now() - 10 * kSecondsPerDay;
    for (int i = firstIndex; i < firstIndex + files; ++i) {
        const fs::path temporary = folder / (".e" + std::to_string(i) + ".ics.tmp");
        std::ofstream(temporary, std::ios::binary)
            << kHead << EventText(i, first + TimeValue(i) * 600) << kTail;
        fs::rename(temporary, folder / ("e" + std::to_string(i) + ".ics"));
    }
}

struct Reads {
    explicit Reads(CalendarFollower& follower) {
        QObject::connect(&follower, &CalendarFollower::Read,
                         [this](const FollowedCalendar& c) { all.push_back(c); });
    }
    std::vector<FollowedCalendar> all;
};

// Follows `path` once per iteration; the time is the reading's, until Read.
void ReadOnce(benchmark::State& state, const fs::path& path) {
    CityZone city;
    CalendarFollower follower;
    Reads reads(follower);
    ResetPeak();
    for (auto _ : state) {
        const std::size_t seen = reads.all.size();
        const auto began = Clock::now();
        follower.Follow(QByteArray::fromStdString(path.string()), city);
        if (!WaitFor([&] { return reads.all.size() > seen; })) {
            state.SkipWithError("no reading within a minute");
            return;
        }
        state.SetIterationTime(Seconds(Clock::now() - began));
        follower.Stop();
    }
    const FollowedCalendar& last = reads.all.back();
    state.counters["occurrences"] = double(last.occurrences.size());
    state.counters["filesRead"] = last.filesRead;
    state.counters["filesRefused"] = last.filesRefused;
    state.counters["peakMB"] = PeakMegabytes();
}

void BM_FileOfTenThousandEvents(benchmark::State& state) {
    WriteBigFile("big.ics", 10000);
    ReadOnce(state, fs::absolute("big.ics"));
}
BENCHMARK(BM_FileOfTenThousandEvents)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_FolderOfFiveThousandFiles(benchmark::State& state) {
    WriteFolder("vdir", 5000);
    ReadOnce(state, fs::absolute("vdir"));
}
BENCHMARK(BM_FolderOfFiveThousandFiles)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_HostileFolder(benchmark::State& state) {
    const char* folder = std::getenv("ORV_FOLLOW_HOSTILE");
    if (!folder) {
        state.SkipWithError("ORV_FOLLOW_HOSTILE names no folder");
        return;
    }
    ReadOnce(state, folder);
}
BENCHMARK(BM_HostileFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Stop while a reading runs, `range(0)` ms into it: the time Stop takes is the figure.
void StopDuring(benchmark::State& state, const fs::path& path) {
    CityZone city;
    CalendarFollower follower;
    Reads reads(follower);
    double longest = 0;
    int stillReading = 0;
    for (auto _ : state) {
        follower.Follow(QByteArray::fromStdString(path.string()), city);
        const auto into = Clock::now() + std::chrono::milliseconds(state.range(0));
        while (Clock::now() < into) ::usleep(500);
        stillReading += follower.Busy();
        const auto began = Clock::now();
        follower.Stop();
        const double took = Seconds(Clock::now() - began);
        state.SetIterationTime(took);
        longest = std::max(longest, took);
    }
    QCoreApplication::processEvents();
    state.counters["longestStopMs"] = longest * 1000;
    state.counters["stoppedWhileReading"] = stillReading;
    state.counters["readsAfterStop"] = double(reads.all.size());
}

void BM_StopDuringFolderReading(benchmark::State& state) {
    if (!fs::exists("vdir")) WriteFolder("vdir", 5000);
    StopDuring(state, fs::absolute("vdir"));
}
BENCHMARK(BM_StopDuringFolderReading)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Arg(20)
    ->Arg(100)
    ->Iterations(10);

void BM_StopDuringBigFileReading(benchmark::State& state) {
    if (!fs::exists("big.ics")) WriteBigFile("big.ics", 10000);
    StopDuring(state, fs::absolute("big.ics"));
}
BENCHMARK(BM_StopDuringBigFileReading)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Arg(20)
    ->Arg(60)
    ->Iterations(10);

// A synchroniser writes 5,000 files into a followed folder: how many readings that causes,
// and the time from the first write to the reading that holds them all.
void BM_BurstOfFiveThousandWrites(benchmark::State& state) {
    CityZone city;
    for (auto _ : state) {
        fs::remove_all("burst");
        fs::create_directories("burst");
        CalendarFollower follower;
        Reads reads(follower);
        follower.Follow(QByteArray::fromStdString(fs::absolute("burst").string()), city);
        WaitFor([&] { return !reads.all.empty(); });
        const int before = follower.ReadingsStarted();
        const auto began = Clock::now();
        WriteFolder("burst", 5000);
        const double writing = Seconds(Clock::now() - began);
        const bool whole = WaitFor([&] {
            return !reads.all.empty() && reads.all.back().filesRead == 5000 && !follower.Busy();
        });
        if (!whole) {
            state.SkipWithError("the burst was not read whole within a minute");
            return;
        }
        state.SetIterationTime(Seconds(Clock::now() - began));
        // Any reading still to come from the burst comes within the gathering's bound.
        const auto settled = Clock::now() + std::chrono::seconds(4);
        WaitFor([&] { return Clock::now() > settled; });
        state.counters["readings"] = follower.ReadingsStarted() - before;
        state.counters["writeSeconds"] = writing;
    }
}
BENCHMARK(BM_BurstOfFiveThousandWrites)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
