#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody: the user who plants names

// A path as the file system's bytes, as the program hands its folder and files on.
QByteArray Q(const fs::path& p) {
    return QByteArray::fromStdString(p.string());
}

fs::path P(const QString& s) {
    return fs::path(s.toStdString());
}

// True when `instance` reports a request to come forward within a generous deadline.
bool ActivationArrives(SingleInstance& instance) {
    bool asked = false;
    const QMetaObject::Connection connection =
        QObject::connect(&instance, &SingleInstance::ActivationRequested, [&] { asked = true; });
    const QDeadlineTimer deadline(20000);
    while (!asked && !deadline.hasExpired()) QCoreApplication::processEvents();
    QObject::disconnect(connection);
    return asked;
}

// A listening Unix socket at `path`; -1 when it cannot be made.
int ListenAt(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (name.size() >= sizeof address.sun_path) return -1;
    memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 8) != 0) {
        close(fd);
        return -1;
    }
    chmod(name.c_str(), 0777);  // anyone may connect: only the peer's user tells them apart
    return fd;
}

// A connection to the listening name at `path`; -1 when none can be made.
int ConnectTo(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (name.size() >= sizeof address.sun_path) return -1;
    memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0) close(fd);
    return -1;
}

bool SendAll(int fd, const QByteArray& bytes) {
    return send(fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
}

// True when the other end closes the connection `fd`, while this process keeps handling its
// events, within a generous deadline.
bool ClosedByTheOtherEnd(int fd) {
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, 10) == 1) {
            char byte;
            if (recv(fd, &byte, 1, MSG_DONTWAIT) <= 0) return true;
        }
    }
    return false;
}

// A child process that runs `plant` and then lives until it is killed: it holds whatever
// `plant` opened, and when `plant` returns a listening socket it accepts on it and counts
// the connections. When `asUser` is given the child runs as that user. The parent waits
// until `plant` has run.
class Planter {
  public:
    Planter(std::function<int()> plant, std::optional<uid_t> asUser) {
        int ready[2], told[2];
        if (pipe(ready) != 0 || pipe2(told, O_NONBLOCK | O_CLOEXEC) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(told[0]);
            bool ok = true;
            if (asUser)
                ok = setgroups(0, nullptr) == 0 && setgid(*asUser) == 0 && setuid(*asUser) == 0;
            const int listener = ok ? plant() : -1;
            const char byte = ok && listener != -2 ? 1 : 0;  // -2: planting failed
            [[maybe_unused]] ssize_t n = write(ready[1], &byte, 1);
            for (;;) {
                if (listener < 0) {
                    pause();
                    continue;
                }
                const int connection = accept(listener, nullptr, nullptr);
                if (connection >= 0) {
                    n = write(told[1], "c", 1);
                    close(connection);
                }
            }
        }
        close(ready[1]);
        close(told[1]);
        char byte = 0;
        ok = read(ready[0], &byte, 1) == 1 && byte == 1;
        close(ready[0]);
        toldFd = told[0];
    }
    ~Planter() {
        Kill();
        if (toldFd >= 0) close(toldFd);
    }

    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    // How many times someone connected to the planted name so far.
    int Connections() {
        char bytes[64];
        ssize_t n;
        while ((n = read(toldFd, bytes, sizeof bytes)) > 0) connections += static_cast<int>(n);
        return connections;
    }

    bool ok = false;

  private:
    pid_t pid = -1;
    int toldFd = -1;
    int connections = 0;
};

// A file with `bytes` at `path`, held open with a kernel lock by the calling process.
int LockedFile(const fs::path& path, const std::string& bytes) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) return -2;
    if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return -2;
    return fd;
}

// Where a test's names live.
struct Site {
    fs::path tmp;            // the temporary folder, open to everyone as /tmp is
    fs::path privateFolder;  // the user's folder in it
    fs::path cacheFolder;    // the user's folder in the cache folder
    std::string key;         // the working directory's key
};

// Every test runs without a session runtime folder, with a temporary folder of its own (as
// /tmp: anyone may make names in it) and a cache folder of its own, both with short paths
// so that listening names fit.
class SingleInstanceTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        char scratchName[] = "/tmp/orvsi-XXXXXX";
        ASSERT_NE(mkdtemp(scratchName), nullptr);
        scratch = scratchName;
        tmp = scratch / "t";
        fs::create_directory(tmp);
        fs::permissions(tmp, fs::perms::all | fs::perms::sticky_bit);
        fs::permissions(scratch, fs::perms(0755));
        fs::permissions(dir, fs::perms(0755));
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"}) {
            const char* value = getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", tmp.c_str(), 1);
        setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
        key = SingleInstance::KeyFor(Q(dir)).toStdString();
        privateFolder = tmp / ("orv-" + std::to_string(geteuid()));
        cacheFolder = scratch / "cache" / ("orv-" + QSysInfo::machineHostName().toStdString());
        site = {tmp, privateFolder, cacheFolder, key};
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::error_code ec;
        fs::remove_all(scratch, ec);
        TempDirTest::TearDown();
    }

    fs::path scratch, tmp, privateFolder, cacheFolder;
    std::string key;
    Site site;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

}  // namespace

TEST_F(SingleInstanceTest, KeyNamesTheDirectoryNotItsSpelling) {
    fs::create_directories(dir / "a" / "sub");
    fs::create_directory(dir / "b");
    fs::create_directory_symlink(dir / "a", dir / "link");
    const QString key = SingleInstance::KeyFor(Q(dir / "a"));
    EXPECT_TRUE(key.startsWith(QStringLiteral("orv-"))) << key.toStdString();
    EXPECT_EQ(key.size(), 4 + 64) << key.toStdString();

    const fs::path same[] = {dir / "a/",       dir / "a/../a", dir / "a/sub/..", dir / "link",
                             dir / "./link/.", fs::path("a")};  // relative: from the working dir
    for (const fs::path& p : same) EXPECT_EQ(SingleInstance::KeyFor(Q(p)), key) << p;
    const fs::path other[] = {dir / "b", dir / "a/sub", dir};
    for (const fs::path& p : other) EXPECT_NE(SingleInstance::KeyFor(Q(p)), key) << p;

    // Folders whose names are not UTF-8 are told apart by their bytes, not by what is left
    // of them as text.
    const fs::path latin1[] = {dir / "caf\xe9", dir / "caf\xe8"};
    for (const fs::path& p : latin1) fs::create_directory(p);
    EXPECT_NE(SingleInstance::KeyFor(Q(latin1[0])), SingleInstance::KeyFor(Q(latin1[1])));
}

// Without a session runtime folder the lock and the name go to a folder of the user's own,
// made when missing, that no one else may enter; with one, into that.
TEST_F(SingleInstanceTest, TheLockLivesInAFolderOfTheUsersOwn) {
    {
        SingleInstance first(Q(dir));
        ASSERT_EQ(first.Claim(), SingleInstance::Role::First);
        EXPECT_TRUE(first.Listening());
        EXPECT_TRUE(first.GuardNotice().isEmpty()) << first.GuardNotice().toStdString();
        EXPECT_EQ(P(first.LockPath()), privateFolder / (key + ".lock"));
        EXPECT_EQ(P(first.ServerName()), privateFolder / key);
        struct stat st {};
        ASSERT_EQ(lstat(privateFolder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(st.st_uid, geteuid());
        EXPECT_TRUE(fs::is_empty(dir));
    }
    // A clock that ends removes its names.
    EXPECT_TRUE(fs::is_empty(privateFolder));

    const fs::path runtime = scratch / "run";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms(0700));
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    SingleInstance inRuntime(Q(dir));
    ASSERT_EQ(inRuntime.Claim(), SingleInstance::Role::First);
    EXPECT_EQ(P(inRuntime.LockPath()), runtime / (key + ".lock"));
    EXPECT_TRUE(inRuntime.Listening());
}

TEST_F(SingleInstanceTest, SecondStartWakesTheFirst) {
    SingleInstance first(Q(dir));
    ASSERT_EQ(first.Claim(), SingleInstance::Role::First);
    SingleInstance second(Q(dir));
    EXPECT_EQ(second.Claim(), SingleInstance::Role::Another);
    EXPECT_TRUE(ActivationArrives(first));

    fs::create_directory(dir / "elsewhere");
    SingleInstance elsewhere(Q(dir / "elsewhere"));
    EXPECT_EQ(elsewhere.Claim(), SingleInstance::Role::First);
    EXPECT_TRUE(elsewhere.Listening());
}

TEST_F(SingleInstanceTest, SecondStartHandsItsCalendarFileToTheFirst) {
    SingleInstance first(Q(dir));
    ASSERT_EQ(first.Claim(), SingleInstance::Role::First);
    std::vector<QByteArray> files;
    QObject::connect(&first, &SingleInstance::CalendarFileHandedOver,
                     [&](const QByteArray& path) { files.push_back(path); });
    // Any bytes a file name may hold: a line end, UTF-8, and bytes that are not UTF-8.
    const QByteArray file =
        QByteArray::fromStdString((dir / "meet\ning \xc3\xa9t\xc3\xa9 \xff\xfe.ics").string());
    SingleInstance second(Q(dir));
    second.HandOver(file);
    EXPECT_EQ(second.Claim(), SingleInstance::Role::Another);
    EXPECT_TRUE(ActivationArrives(first));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], file);

    // Whatever else a connection sends only brings the clock forward; so does a line past
    // the size a request may have, and a connection that says nothing for too long. A line
    // that comes in pieces counts once whole. Each time the clock closes the connection.
    const QByteArray tooLong = "import /" + QByteArray(20000, 'a').toBase64() + '\n';
    struct Sent {
        const char* what;
        std::vector<QByteArray> pieces;
        bool closeAfter;
    };
    const Sent sent[] = {
        {"not absolute", {"import bm90IGFic29sdXRl\n"}, true},  // "not absolute"
        {"not base64", {"import %%%\n"}, true},
        {"another word", {"open /etc/passwd\n"}, true},
        {"nothing", {}, true},
        {"no line end", {"import " + QByteArray("/x.ics").toBase64()}, true},
        {"too long", {tooLong}, false},
        {"silent", {}, false},
    };
    for (const Sent& row : sent) {
        const int fd = ConnectTo(P(first.ServerName()));
        ASSERT_GE(fd, 0) << row.what;
        for (const QByteArray& piece : row.pieces) EXPECT_TRUE(SendAll(fd, piece)) << row.what;
        if (row.closeAfter) shutdown(fd, SHUT_WR);
        EXPECT_TRUE(ActivationArrives(first)) << row.what;
        EXPECT_TRUE(ClosedByTheOtherEnd(fd)) << row.what;
        close(fd);
    }
    EXPECT_EQ(files.size(), 1u);

    const QByteArray path = "/in pieces.ics";
    const QByteArray line = "import " + path.toBase64() + '\n';
    const int fd = ConnectTo(P(first.ServerName()));
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, line.left(5)));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(SendAll(fd, line.mid(5)));
    EXPECT_TRUE(ActivationArrives(first));
    close(fd);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1], path);
}

// A follow request carries its path, an unfollow request none; neither is a file to import.
// A clock that knew only "import" takes the follow line for a request to come forward,
// since it names no import; so is a follow line without a usable path here.
TEST_F(SingleInstanceTest, SecondStartHandsOverFollowAndUnfollow) {
    SingleInstance first(Q(dir));
    ASSERT_EQ(first.Claim(), SingleInstance::Role::First);
    std::vector<QByteArray> follows;
    int imports = 0;
    QObject::connect(&first, &SingleInstance::FollowHandedOver,
                     [&](const QByteArray& path) { follows.push_back(path); });
    QObject::connect(&first, &SingleInstance::CalendarFileHandedOver, [&] { ++imports; });
    const QByteArray folder = QByteArray::fromStdString((dir / "cal\nendars \xff/").string());
    for (const QByteArray& path : {folder, QByteArray()}) {
        SingleInstance second(Q(dir));
        second.HandOverFollow(path);
        EXPECT_EQ(second.Claim(), SingleInstance::Role::Another);
        EXPECT_TRUE(ActivationArrives(first));
    }
    EXPECT_EQ(follows, (std::vector<QByteArray>{folder, QByteArray()}));
    for (const QByteArray line : {QByteArray("follow bm90IGFic29sdXRl\n"), QByteArray("follow\n"),
                                  QByteArray("unfollow now\n")}) {
        const int fd = ConnectTo(P(first.ServerName()));
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(SendAll(fd, line));
        EXPECT_TRUE(ActivationArrives(first)) << line.constData();
        close(fd);
    }
    EXPECT_EQ(follows.size(), 2u);
    EXPECT_EQ(imports, 0);
}

// A clock killed with SIGKILL leaves its lock and its listening name behind; while it runs
// it keeps them, afterwards the next start takes both over without waiting for an answer.
TEST_F(SingleInstanceTest, KilledClockIsTakenOver) {
    const QByteArray directory = Q(dir);
    Planter clock(
        [directory] {
            auto* instance = new SingleInstance(directory);  // lives until the child is killed
            return instance->Claim(0) == SingleInstance::Role::First && instance->Listening() ? -1
                                                                                              : -2;
        },
        std::nullopt);
    ASSERT_TRUE(clock.ok);
    {
        SingleInstance whileAlive(Q(dir));
        EXPECT_EQ(whileAlive.Claim(), SingleInstance::Role::Another);
    }
    clock.Kill();
    ASSERT_TRUE(fs::exists(privateFolder / (key + ".lock")));
    ASSERT_TRUE(fs::exists(privateFolder / key));

    SingleInstance next(Q(dir));
    EXPECT_EQ(next.Claim(), SingleInstance::Role::First);
    EXPECT_TRUE(next.HoldsLock()) << "ran without the lock: " << next.GuardNotice().toStdString();
    EXPECT_TRUE(next.Listening());
    SingleInstance after(Q(dir));
    EXPECT_EQ(after.Claim(), SingleInstance::Role::Another);
    EXPECT_TRUE(ActivationArrives(next));
}

// Starts launched at the same instant in one directory, over what a clock killed with
// SIGKILL left behind (or the user's own empty lock): exactly one becomes the clock, holding
// the lock and listening, and every other one finds it.
TEST_F(SingleInstanceTest, StartsAtOnceEndInOneClock) {
    constexpr int kStarts = 8;
    SingleInstance::Location();
    WriteFile(privateFolder / (key + ".lock"), "");
    const QByteArray directory = Q(dir);
    for (int round = 0; round < 10; ++round) {
        int go[2], roles[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(roles), 0);
        std::vector<pid_t> starts;
        for (int i = 0; i < kStarts; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                close(go[1]);
                close(roles[0]);
                char byte;
                [[maybe_unused]] ssize_t n = read(go[0], &byte, 1);  // all wake together
                auto* start = new SingleInstance(directory);         // lives until the child ends
                const bool first = start->Claim() == SingleInstance::Role::First;
                const char role = !first                                     ? 'A'
                                  : start->HoldsLock() && start->Listening() ? 'F'
                                                                             : 'x';
                n = write(roles[1], &role, 1);
                if (first)
                    for (;;) pause();  // the clock runs until it is killed
                _exit(0);
            }
            starts.push_back(pid);
        }
        close(go[0]);
        close(roles[1]);
        close(go[1]);  // go
        std::string seen;
        char role;
        while (seen.size() < kStarts && read(roles[0], &role, 1) == 1) seen += role;
        close(roles[0]);
        for (const pid_t pid : starts) {
            kill(pid, SIGKILL);  // the clock leaves its lock and name for the next round
            waitpid(pid, nullptr, 0);
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 'F'), 1)
            << "round " << round << ": " << seen;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 'A'), kStarts - 1)
            << "round " << round << ": " << seen;
    }
}

// A live process of the user's that holds the lock but never answers does not stop a start
// beyond the patience given; the start says why it runs without the guard. A listening name
// of another user's at the clock's name is never told that the user started a clock.
TEST_F(SingleInstanceTest, SilentHolderDoesNotStopTheStartAndStrangersAreNotTold) {
    SingleInstance::Location();  // the private folder, made
    const fs::path lock = privateFolder / (key + ".lock");
    Planter holder([lock] { return LockedFile(lock, "1\n") >= 0 ? -1 : -2; }, std::nullopt);
    ASSERT_TRUE(holder.ok);
    std::optional<Planter> stranger;
    if (geteuid() == 0) {
        const fs::path theirs = tmp / "theirs";
        stranger.emplace(
            [theirs] {
                if (mkdir(theirs.c_str(), 0755) != 0) return -2;
                const int fd = ListenAt(theirs / "s");
                return fd < 0 ? -2 : fd;
            },
            kOtherUser);
        ASSERT_TRUE(stranger->ok);
        fs::rename(theirs / "s", privateFolder / key);
    }

    SingleInstance start(Q(dir));
    EXPECT_EQ(start.Claim(300), SingleInstance::Role::First);
    EXPECT_FALSE(start.HoldsLock());
    EXPECT_TRUE(start.GuardNotice().contains(QStringLiteral("does not answer")))
        << start.GuardNotice().toStdString();
    if (stranger) {
        EXPECT_EQ(stranger->Connections(), 0) << "the stranger was told";
    }
}

// A process of another user's that reaches the listening name (the folder left open) is
// not answered: the clock closes the connection without reading what it asked.
TEST_F(SingleInstanceTest, AStrangersRequestIsNotAnswered) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
    SingleInstance clock(Q(dir));
    ASSERT_EQ(clock.Claim(), SingleInstance::Role::First);
    int activations = 0;
    std::vector<QByteArray> files;
    QObject::connect(&clock, &SingleInstance::ActivationRequested, [&] { ++activations; });
    QObject::connect(&clock, &SingleInstance::CalendarFileHandedOver,
                     [&](const QByteArray& path) { files.push_back(path); });
    fs::permissions(privateFolder, fs::perms(0755));
    fs::permissions(P(clock.ServerName()), fs::perms::all);

    const fs::path name = P(clock.ServerName());
    const pid_t child = fork();
    if (child == 0) {
        int verdict = 2;  // could not become the other user
        if (setgroups(0, nullptr) == 0 && setgid(kOtherUser) == 0 && setuid(kOtherUser) == 0) {
            const int fd = ConnectTo(name);
            verdict = 3;  // could not connect
            if (fd >= 0) {
                // The clock may close the connection before the request is even sent.
                const QByteArray request = "import " + QByteArray("/etc/passwd").toBase64() + '\n';
                [[maybe_unused]] const bool sent = SendAll(fd, request);
                char byte;
                verdict = recv(fd, &byte, 1, 0) <= 0 ? 0 : 1;
            }
        }
        _exit(verdict);
    }
    int status = -1;
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && waitpid(child, &status, WNOHANG) == 0)
        QCoreApplication::processEvents();
    if (status == -1) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the clock kept the stranger's connection open";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no other user, 3: could not connect, 1: answered";
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(files.empty());
}

// A runtime folder whose path leaves no room for a listening name is passed over for the
// next folder of the user's own; when no folder has room, the start runs without the guard
// and says why.
TEST_F(SingleInstanceTest, AFolderTooLongForAListeningNameIsPassedOver) {
    fs::path runtime = scratch;
    while (runtime.string().size() < 100) runtime /= "long-folder-name";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms(0700));
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    {
        SingleInstance start(Q(dir));
        ASSERT_EQ(start.Claim(), SingleInstance::Role::First);
        EXPECT_TRUE(start.Listening());
        EXPECT_EQ(P(start.ServerName()), privateFolder / key);
    }

    fs::path deep = scratch;
    while (deep.string().size() < 100) deep /= "long-folder-name-too";
    fs::create_directories(deep);
    fs::permissions(deep, fs::perms::all | fs::perms::sticky_bit);
    setenv("TMPDIR", deep.c_str(), 1);
    setenv("XDG_CACHE_HOME", deep.c_str(), 1);
    SingleInstance start(Q(dir));
    EXPECT_EQ(start.Claim(), SingleInstance::Role::First);
    EXPECT_FALSE(start.Listening());
    EXPECT_TRUE(start.GuardNotice().contains(QStringLiteral("too long")))
        << start.GuardNotice().toStdString();
}

namespace {

// What stands at the names before a start, planted by the user (a crash, a full disk) or by
// another user. `plant` runs in the test; it may start planters and name files outside the
// folders that must stay as they are.
struct Squat {
    const char* name;
    bool byAnotherUser;
    std::function<void(const Site&, std::vector<std::unique_ptr<Planter>>&,
                       std::vector<std::pair<fs::path, std::string>>&)>
        plant;
};

using Planters = std::vector<std::unique_ptr<Planter>>;
using Untouched = std::vector<std::pair<fs::path, std::string>>;

void PrintTo(const Squat& squat, std::ostream* out) {
    *out << squat.name;
}

class SquatTest : public SingleInstanceTest, public ::testing::WithParamInterface<Squat> {};

// As another user: a folder at `folder` (mode 0777 unless it exists) with a lock file naming
// a live process, held, and a listening name, both under the clock's key.
void PlantLockAndName(Planters& planters, const fs::path& folder, const std::string& key,
                      bool makeFolder = true) {
    planters.push_back(std::make_unique<Planter>(
        [=] {
            if (makeFolder && mkdir(folder.c_str(), 0777) != 0) return -2;
            chmod(folder.c_str(), 0777);
            if (LockedFile(folder / (key + ".lock"), std::to_string(getpid()) + "\n") < 0)
                return -2;
            const int fd = ListenAt(folder / key);
            return fd < 0 ? -2 : fd;
        },
        kOtherUser));
}

const Squat kSquats[] = {
    {"OwnEmptyLock", false,
     [](const Site& t, Planters&, Untouched&) {
         SingleInstance::Location();
         WriteFile(t.privateFolder / (t.key + ".lock"), "");
     }},
    {"OwnLockNamingALiveProcess", false,
     [](const Site& t, Planters&, Untouched&) {
         SingleInstance::Location();
         WriteFile(t.privateFolder / (t.key + ".lock"), "1\norv\n" + std::string(64, 'x'));
     }},
    {"OwnUnparsableLock", false,
     [](const Site& t, Planters&, Untouched&) {
         SingleInstance::Location();
         WriteFile(t.privateFolder / (t.key + ".lock"), std::string("\xff\0garbage", 9));
     }},
    {"LinkAtTheLockToAFileElsewhere", false,
     [](const Site& t, Planters&, Untouched& untouched) {
         SingleInstance::Location();
         const fs::path target = t.tmp / "precious";
         WriteFile(target, "keep me\n");
         untouched.emplace_back(target, "keep me\n");
         fs::create_symlink(target, t.privateFolder / (t.key + ".lock"));
     }},
    {"DanglingLinkAtTheLock", false,
     [](const Site& t, Planters&, Untouched&) {
         SingleInstance::Location();
         fs::create_symlink(t.tmp / "nowhere", t.privateFolder / (t.key + ".lock"));
     }},
    {"FifoAtTheLock", false,
     [](const Site& t, Planters&, Untouched&) {
         SingleInstance::Location();
         ASSERT_EQ(mkfifo((t.privateFolder / (t.key + ".lock")).c_str(), 0600), 0);
     }},
    {"FolderAtTheLock", false,
     [](const Site& t, Planters&, Untouched&) {
         SingleInstance::Location();
         fs::create_directory(t.privateFolder / (t.key + ".lock"));
     }},
    {"LinkAtTheListeningNameToAFileElsewhere", false,
     [](const Site& t, Planters&, Untouched& untouched) {
         SingleInstance::Location();
         const fs::path target = t.tmp / "precious";
         WriteFile(target, "keep me\n");
         untouched.emplace_back(target, "keep me\n");
         fs::create_symlink(target, t.privateFolder / t.key);
     }},
    {"LinkAtTheListeningNameToAListeningNameElsewhere", false,
     [](const Site& t, Planters& planters, Untouched&) {
         SingleInstance::Location();
         const fs::path elsewhere = t.tmp / "elsewhere";
         planters.push_back(std::make_unique<Planter>(
             [=] {
                 const int fd = ListenAt(elsewhere);
                 return fd < 0 ? -2 : fd;
             },
             std::nullopt));
         fs::create_symlink(elsewhere, t.privateFolder / t.key);
     }},
    {"FileAndFolderAtTheNames", false,
     [](const Site& t, Planters&, Untouched&) {
         SingleInstance::Location();
         WriteFile(t.privateFolder / t.key, "left over\n");
         fs::create_directory(t.privateFolder / (t.key + ".lock"));
     }},
    {"AnotherUsersLockAndNameAtTheSharedNames", true,
     [](const Site& t, Planters& planters, Untouched&) {
         PlantLockAndName(planters, t.tmp, t.key, false);
     }},
    {"AnotherUsersFolderAtThePrivateName", true,
     [](const Site& t, Planters& planters, Untouched&) {
         PlantLockAndName(planters, t.privateFolder, t.key);
     }},
    {"AnotherUsersLinkAtThePrivateName", true,
     [](const Site& t, Planters& planters, Untouched&) {
         const fs::path theirs = t.tmp / "theirs";
         PlantLockAndName(planters, theirs, t.key);
         const fs::path link = t.privateFolder;
         planters.push_back(std::make_unique<Planter>(
             [=] { return symlink(theirs.c_str(), link.c_str()) == 0 ? -1 : -2; }, kOtherUser));
     }},
    {"AnotherUsersHeldLockAndNameInThePrivateFolder", true,
     [](const Site& t, Planters& planters, Untouched&) {
         // Only root, or the user once leaving the folder open, can put them there.
         const fs::path theirs = t.tmp / "theirs";
         PlantLockAndName(planters, theirs, t.key);
         SingleInstance::Location();
         fs::rename(theirs / (t.key + ".lock"), t.privateFolder / (t.key + ".lock"));
         fs::rename(theirs / t.key, t.privateFolder / t.key);
     }},
};

}  // namespace

// Whatever was planted, the user's start runs the directory's clock at once (it takes the
// lock: no waiting out a holder), a later start of the user's finds that clock, and no
// other user's listening name hears of either.
TEST_P(SquatTest, EndsInExactlyOneClockOfTheUsers) {
    const Squat& squat = GetParam();
    if (squat.byAnotherUser && geteuid() != 0)
        GTEST_SKIP() << "needs root to plant as another user";
    Planters planters;
    Untouched untouched;
    squat.plant(site, planters, untouched);
    if (HasFatalFailure()) return;
    for (const auto& planter : planters) ASSERT_TRUE(planter->ok);

    SingleInstance clock(Q(dir));
    ASSERT_EQ(clock.Claim(), SingleInstance::Role::First);
    EXPECT_TRUE(clock.HoldsLock()) << clock.GuardNotice().toStdString();
    EXPECT_TRUE(clock.Listening());
    EXPECT_TRUE(clock.GuardNotice().isEmpty()) << clock.GuardNotice().toStdString();
    if (squat.byAnotherUser) {
        EXPECT_FALSE(P(clock.LockPath()).string().starts_with(tmp.string() + "/theirs"));
        EXPECT_TRUE(P(clock.LockPath()).parent_path() == privateFolder ||
                    P(clock.LockPath()).parent_path() == cacheFolder)
            << clock.LockPath().toStdString();
    }

    SingleInstance later(Q(dir));
    EXPECT_EQ(later.Claim(), SingleInstance::Role::Another);
    EXPECT_TRUE(ActivationArrives(clock));
    for (const auto& planter : planters)
        EXPECT_EQ(planter->Connections(), 0) << "a planter was told";
    for (const auto& [path, bytes] : untouched) EXPECT_EQ(ReadFile(path), bytes) << path;
}

INSTANTIATE_TEST_SUITE_P(SingleInstancePlanted, SquatTest, ::testing::ValuesIn(kSquats),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Where the lock cannot be made: what the folder is, set up in a child process of its own
// (which may mount a file system in a mount namespace of its own), and the system's reason
// the start must give.
struct Unlockable {
    const char* name;
    int reason;  // errno whose text the notice names; 0: no private folder at all
    std::function<bool(const fs::path& runtime, const Site& t)> setUp;
};

// A small file system of its own at `at`, only for this process; false when the system
// does not let this process mount.
bool MountTmpfs(const fs::path& at, const char* options) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
}

void PrintTo(const Unlockable& row, std::ostream* out) {
    *out << row.name;
}

class UnlockableTest : public SingleInstanceTest,
                       public ::testing::WithParamInterface<Unlockable> {};

const Unlockable kUnlockables[] = {
    {"ReadOnlyFolder", EROFS,
     [](const fs::path& runtime, const Site&) {
         return MountTmpfs(runtime, "mode=0700,size=64k") &&
                mount(nullptr, runtime.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
     }},
    {"FullFolder", ENOSPC,
     [](const fs::path& runtime, const Site&) {
         if (!MountTmpfs(runtime, "mode=0700,size=64k,nr_inodes=4")) return false;
         for (int i = 0; i < 100; ++i) {
             const fs::path filler = runtime / ("f" + std::to_string(i));
             const int fd = open(filler.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
             if (fd < 0) return errno == ENOSPC;
             close(fd);
         }
         return false;
     }},
    {"NoPrivateFolder", 0,
     [](const fs::path&, const Site& t) {
         unsetenv("XDG_RUNTIME_DIR");
         for (const fs::path& folder : {t.privateFolder, t.cacheFolder}) {
             fs::create_directories(folder);
             if (chown(folder.c_str(), kOtherUser, kOtherUser) != 0) return false;
         }
         return true;
     }},
};

}  // namespace

// A lock that cannot be made is told apart from one that is held: the start runs as the
// clock at once and says once on standard error why the guard is off.
TEST_P(UnlockableTest, RunsAsTheClockAndSaysWhyOnce) {
    const Unlockable& row = GetParam();
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount and to plant as another user";
    const fs::path runtime = scratch / "run";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms(0700));
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const fs::path errors = scratch / "stderr";

    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        char verdict = 's';  // skipped: the system would not set the case up
        if (row.setUp(runtime, site)) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            dup2(fd, STDERR_FILENO);
            SingleInstance start(Q(dir));
            const bool first = start.Claim() == SingleInstance::Role::First;
            const std::string notice = start.GuardNotice().toStdString();
            const std::string reason = row.reason ? strerror(row.reason) : "no private folder";
            verdict =
                first && !start.HoldsLock() && notice.find(reason) != std::string::npos ? 'y' : 'n';
        }
        [[maybe_unused]] const ssize_t n = write(report[1], &verdict, 1);
        _exit(0);
    }
    close(report[1]);
    char verdict = 0;
    ASSERT_EQ(read(report[0], &verdict, 1), 1);
    close(report[0]);
    waitpid(child, nullptr, 0);
    if (verdict == 's') GTEST_SKIP() << "this system does not let the test set the case up";
    const std::string said = ReadFile(errors);
    EXPECT_EQ(verdict, 'y') << said;
    const std::vector<std::string> lines = Lines(said);
    ASSERT_EQ(lines.size(), 1u) << said;
    EXPECT_TRUE(lines[0].starts_with("orv: ")) << said;
}

INSTANTIATE_TEST_SUITE_P(SingleInstanceUnlockable, UnlockableTest,
                         ::testing::ValuesIn(kUnlockables),
                         [](const auto& info) { return std::string(info.param.name); });
