#include "shell/SingleInstance.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QString>
#include <filesystem>
#include <memory>

#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// True when `instance` reports a request to come forward within a second.
bool ActivationArrives(SingleInstance& instance) {
    bool asked = false;
    QObject::connect(&instance, &SingleInstance::ActivationRequested, [&] { asked = true; });
    const QDeadlineTimer deadline(1000);
    while (!asked && !deadline.hasExpired()) QCoreApplication::processEvents();
    return asked;
}

// A child process that holds the directory's lock (and, when `listen`, its name) until it
// is killed. The parent waits until the child holds them.
class Holder {
  public:
    Holder(const QString& directory, bool listen) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            bool held = false;
            if (listen) {
                SingleInstance instance(directory);
                held = instance.Claim(0) == SingleInstance::Role::First && instance.Listening();
                Report(ready[1], held);
            }
            QLockFile lock(SingleInstance(directory).LockPath());
            lock.setStaleLockTime(0);
            Report(ready[1], lock.tryLock(0));
        }
        close(ready[1]);
        char byte = 0;
        ok = read(ready[0], &byte, 1) == 1 && byte == 1;
        close(ready[0]);
    }
    ~Holder() { Kill(); }

    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    bool ok = false;

  private:
    [[noreturn]] static void Report(int fd, bool held) {
        const char byte = held ? 1 : 0;
        [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
        for (;;) pause();
    }

    pid_t pid = -1;
};

class SingleInstanceTest : public TempDirTest {};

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
}

TEST_F(SingleInstanceTest, NothingAppearsInTheDirectory) {
    SingleInstance first(Q(dir));
    ASSERT_EQ(first.Claim(), SingleInstance::Role::First);
    EXPECT_TRUE(first.Listening());
    EXPECT_FALSE(first.LockPath().startsWith(Q(dir)));
    EXPECT_TRUE(fs::is_empty(dir));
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

// A clock killed with SIGKILL leaves its lock and its listening name behind; while it runs
// it keeps them, afterwards the next start takes both over.
TEST_F(SingleInstanceTest, KilledClockIsTakenOver) {
    Holder holder(Q(dir), true);
    ASSERT_TRUE(holder.ok);
    {
        SingleInstance whileAlive(Q(dir));
        EXPECT_EQ(whileAlive.Claim(), SingleInstance::Role::Another);
    }
    holder.Kill();
    ASSERT_TRUE(fs::exists(SingleInstance(Q(dir)).LockPath().toStdString()));
    ASSERT_TRUE(fs::exists(SingleInstance(Q(dir)).ServerName().toStdString()));

    SingleInstance next(Q(dir));
    const QDeadlineTimer quick(1000);
    EXPECT_EQ(next.Claim(), SingleInstance::Role::First);
    EXPECT_FALSE(quick.hasExpired()) << "took over only after waiting";
    EXPECT_TRUE(next.Listening());
    SingleInstance after(Q(dir));
    EXPECT_EQ(after.Claim(), SingleInstance::Role::Another);
    EXPECT_TRUE(ActivationArrives(next));
}

// A live process that holds the lock but never answers does not stop a start for longer
// than the patience given.
TEST_F(SingleInstanceTest, SilentHolderDoesNotStopTheStart) {
    Holder holder(Q(dir), false);
    ASSERT_TRUE(holder.ok);
    SingleInstance start(Q(dir));
    const QDeadlineTimer patience(2000);
    EXPECT_EQ(start.Claim(300), SingleInstance::Role::First);
    EXPECT_FALSE(patience.hasExpired());
}
