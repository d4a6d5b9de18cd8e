#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStringList>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Warning.h"

namespace {

constexpr int kConnectMs = 500;  // a clock that listens answers at once
constexpr int kRetryMs = 10;     // between looks while the holder is about to listen
// A request longer than this is no request of a clock's (a path is at most 4096 bytes).
constexpr qint64 kMaxRequestBytes = 16384;
// A connection that sends no whole line within this is dropped, and counts as "raise".
constexpr int kRequestMs = 5000;
// After the system refused to take a connection (no descriptors left), the next look.
constexpr int kAcceptPauseMs = 100;

QString Detail(const QString& name, int errorNumber) {
    return QString::fromStdString(FileErrorDetail(name.toStdString(), errorNumber));
}

// Empty when `path` is a folder of this user's that no one else may enter and that is no
// link, else why not. When `make`, a missing folder is made, mode 0700.
QString PrivateFolderProblem(const QString& path, bool make) {
    const QByteArray name = QFile::encodeName(path);
    if (make && ::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return Detail(path, errno);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Detail(path, errno);  // a link: ELOOP; not a folder: ENOTDIR
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    const int statError = errno;
    ::close(fd);
    if (!known) return Detail(path, statError);
    if (st.st_uid != ::geteuid()) return path + QStringLiteral(": owned by another user");
    if (st.st_mode & 077) return path + QStringLiteral(": open to other users");
    return {};
}

// The longest path a listening name can have (sun_path with its terminating zero).
constexpr int kMaxSocketPath = sizeof(sockaddr_un::sun_path) - 1;

// The user's cache folder, where the last of the candidate folders lives.
QString CacheHome() {
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (QDir::isAbsolutePath(cache)) return cache;
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
}

void SayOnStandardError(const QString& text) {
    std::fprintf(stderr, "orv: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The address of the listening name at `path`; false when the path does not fit.
bool SocketAddress(const QByteArray& path, sockaddr_un* address) {
    if (path.isEmpty() || path.size() > kMaxSocketPath) return false;
    *address = {};
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// True when the process at the other end of the connected socket `fd` runs as this user.
bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

// Milliseconds left before `deadline`, at least 0, as poll takes them.
int MsLeft(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

}  // namespace

// One connection to the clock's listening name, read until it has said its line, closed or
// run out of time; then the clock hears what it asked for and the connection is closed.
class RequestReader : public QObject {
  public:
    RequestReader(int fd, SingleInstance* instance)
        : QObject(instance), fd(fd), notifier(fd, QSocketNotifier::Read) {
        connect(&notifier, &QSocketNotifier::activated, this, [this] { Read(); });
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this] { Finish(false); });
        timer.start(kRequestMs);
    }
    ~RequestReader() override { Close(); }

    // Takes what has arrived; answers once there is a whole line, too much without one, or
    // the other end closed.
    void Read() {
        if (fd < 0) return;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n > 0) {
                received.append(chunk, n);
                const qsizetype end = received.indexOf('\n');
                if (end >= 0 && end < kMaxRequestBytes) return Finish(true);
                if (received.size() > kMaxRequestBytes) return Finish(false);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            return Finish(false);  // closed, or broken
        }
    }

  private:
    void Close() {
        if (fd < 0) return;
        notifier.setEnabled(false);
        ::close(fd);
        fd = -1;
    }

    // `hasLine`: what arrived starts with a whole line within the limit.
    void Finish(bool hasLine) {
        if (fd < 0) return;
        Close();
        timer.stop();
        const QByteArray line =
            hasLine ? received.left(received.indexOf('\n')).trimmed() : QByteArray();
        auto* instance = static_cast<SingleInstance*>(parent());
        deleteLater();
        instance->Answer(line);
    }

    int fd;
    QSocketNotifier notifier;
    QTimer timer;
    QByteArray received;
};

QString SingleInstance::KeyFor(const QByteArray& directory) {
    QByteArray path;
    if (char* real = ::realpath(directory.constData(), nullptr)) {
        path = real;
        std::free(real);
    } else {  // gone
        path =
            QFile::encodeName(QDir::cleanPath(QDir(QFile::decodeName(directory)).absolutePath()));
    }
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256);
    return QStringLiteral("orv-") + QString::fromLatin1(hash.toHex());
}

QString SingleInstance::Location(QString* problem) {
    // The session's runtime folder is the user's own; without one, a folder of the user's
    // own in the temporary folder (a name anyone could take first, so it is checked), and
    // when someone else holds that name, one in the user's cache folder.
    struct Candidate {
        QString path;
        bool make;       // made when missing; else the folder is given and must exist
        QString parent;  // made first when missing (the cache folder may not exist yet)
    };
    QList<Candidate> candidates;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) candidates.append({QDir::cleanPath(runtime), false, {}});
    const QString uid = QString::number(::geteuid());
    candidates.append({QDir::tempPath() + QStringLiteral("/orv-") + uid, true, {}});
    const QString cache = CacheHome();
    if (!cache.isEmpty())
        candidates.append(
            {cache + QStringLiteral("/orv-") + QSysInfo::machineHostName(), true, cache});

    const int nameLength = 1 + KeyFor("/").size();
    QStringList problems;
    for (const Candidate& candidate : candidates) {
        if (!candidate.parent.isEmpty()) QDir().mkpath(candidate.parent);
        QString why = PrivateFolderProblem(candidate.path, candidate.make);
        if (why.isEmpty() && QFile::encodeName(candidate.path).size() + nameLength > kMaxSocketPath)
            why = candidate.path + QStringLiteral(": path too long for a listening name");
        if (why.isEmpty()) return candidate.path;
        problems.append(why);
    }
    if (problem) *problem = problems.join(QStringLiteral("; "));
    return {};
}

SingleInstance::SingleInstance(const QByteArray& directory, QObject* parent)
    : QObject(parent), key(KeyFor(directory)), folder(Location(&folderProblem)) {}

SingleInstance::~SingleInstance() {
    StopListening();
    ReleaseLock();
}

QString SingleInstance::LockPath() const {
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + key + QStringLiteral(".lock");
}

QString SingleInstance::ServerName() const {
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + key;
}

SingleInstance::Role SingleInstance::Claim(int patienceMs) {
    if (folder.isEmpty()) return GuardOff(QStringLiteral("no private folder: ") + folderProblem);
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        QString problem;
        switch (TakeLock(&problem)) {
            case LockState::Taken:
                if (Listen(&problem)) return Role::First;
                ReleaseLock();  // a later start takes it at once instead of waiting for us
                return GuardOff(problem);
            case LockState::Failed:
                // A clock that started before the folder filled up may still be listening.
                if (TellRunningClock()) return Role::Another;
                return GuardOff(problem);
            case LockState::Held:
                if (TellRunningClock()) return Role::Another;
                break;  // the holder may have taken the lock an instant ago and not listen yet
        }
        if (deadline.hasExpired())
            return GuardOff(LockPath() +
                            QStringLiteral(": held by a process that does not answer"));
        QThread::msleep(kRetryMs);
    }
}

SingleInstance::LockState SingleInstance::TakeLock(QString* problem) {
    const QString path = LockPath();
    const QByteArray name = QFile::encodeName(path);
    // A few rounds: what stands at the name may be replaced while we look.
    for (int round = 0; round < 8; ++round) {
        // A link, a FIFO, a folder or another user's file is no lock of ours: it is cleared.
        // Only what the user's own processes made stands here; the folder is the user's.
        struct stat there {};
        if (::lstat(name.constData(), &there) == 0 &&
            (!S_ISREG(there.st_mode) || there.st_uid != ::geteuid())) {
            const int removed =
                S_ISDIR(there.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
            if (removed == 0 || errno == ENOENT) continue;
            *problem = Detail(path, errno);
            return LockState::Failed;
        }
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == ELOOP || errno == EISDIR) continue;  // replaced since we looked
            *problem = Detail(path, errno);
            return LockState::Failed;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
            ::close(fd);  // replaced since we looked
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return LockState::Held;
            *problem = Detail(path, error);
            return LockState::Failed;
        }
        // The holder before us removes the name when it ends; then the file we locked is no
        // longer the one at the name, and the lock on it means nothing.
        struct stat named {};
        if (::stat(name.constData(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev) {
            ::close(fd);
            continue;
        }
        // For people who look: which process holds it. The lock itself does not need it,
        // so a full disk that refuses the bytes changes nothing.
        const std::string pid = std::to_string(::getpid()) + '\n';
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, pid.data(), pid.size());
        }
        lockFd = fd;
        return LockState::Taken;
    }
    *problem = path + QStringLiteral(": keeps changing");
    return LockState::Failed;
}

void SingleInstance::ReleaseLock() {
    if (lockFd < 0) return;
    // Removed while still held, so that the name never shows a lock nobody holds.
    const QByteArray name = QFile::encodeName(LockPath());
    struct stat held {
    }, named{};
    if (::fstat(lockFd, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
        held.st_ino == named.st_ino && held.st_dev == named.st_dev)
        ::unlink(name.constData());
    ::close(lockFd);
    lockFd = -1;
}

bool SingleInstance::TellRunningClock() {
    // Only a clock of this user's hears that this user started one: a name that someone else
    // made is not even connected to, and the process that answers must run as this user.
    struct stat there {};
    const QByteArray name = QFile::encodeName(ServerName());
    sockaddr_un address{};
    if (!SocketAddress(name, &address) || ::lstat(name.constData(), &there) != 0 ||
        !S_ISSOCK(there.st_mode) || there.st_uid != ::geteuid())
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const QDeadlineTimer deadline(kConnectMs);
    // A listening clock takes the connection at once; one whose queue of new connections is
    // full (many starts at the same moment) is tried again until the deadline.
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
        const int error = errno;
        if (error == EINTR) continue;
        if (error == EAGAIN && !deadline.hasExpired()) {
            QThread::msleep(2);
            continue;
        }
        ::close(fd);  // no one listens any more (ECONNREFUSED), or not in time
        return false;
    }
    if (!PeerIsThisUser(fd)) {
        ::close(fd);
        return false;
    }
    const QByteArray request = RequestLine();
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.constData() + sent,
                                 static_cast<size_t>(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !deadline.hasExpired()) {
            pollfd writable{fd, POLLOUT, 0};
            ::poll(&writable, 1, MsLeft(deadline));
            continue;
        }
        break;  // the clock went away, or did not take the request in time
    }
    ::close(fd);
    return sent == request.size();
}

QByteArray SingleInstance::RequestLine() const {
    switch (request) {
        case Request::Raise:
            break;
        case Request::Import:
            return "import " + handedOver.toBase64() + '\n';
        case Request::Follow:
            return "follow " + handedOver.toBase64() + '\n';
        case Request::Unfollow:
            return "unfollow\n";
    }
    return "raise\n";
}

bool SingleInstance::Listen(QString* problem) {
    const QString path = ServerName();
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (!SocketAddress(name, &address)) {
        *problem = path + QStringLiteral(": path too long for a listening name");
        return false;
    }
    // Whatever stands at the name was left by a clock that was killed: we hold the lock, and
    // the folder is the user's own. Only the name itself is removed, never what a link at it
    // leads to.
    struct stat there {};
    if (::lstat(name.constData(), &there) == 0) {
        const int removed =
            S_ISDIR(there.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
        if (removed != 0 && errno != ENOENT) {
            *problem = Detail(path, errno);
            return false;
        }
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *problem = Detail(path, errno);
        return false;
    }
    // The folder is the user's own, so the name needs no access rules of its own.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        *problem = Detail(path, errno);
        ::close(fd);
        return false;
    }
    // Which file is ours, so that ending removes this name and never a later clock's.
    if (::lstat(name.constData(), &there) == 0) {
        boundDevice = there.st_dev;
        boundInode = there.st_ino;
    }
    listenFd = fd;
    listenNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listenNotifier.get(), &QSocketNotifier::activated, this,
            &SingleInstance::OnNewConnection);
    return true;
}

void SingleInstance::StopListening() {
    if (listenFd < 0) return;
    listenNotifier.reset();
    // The name goes with the clock, unless a later clock already stands there.
    const QByteArray name = QFile::encodeName(ServerName());
    struct stat there {};
    if (::lstat(name.constData(), &there) == 0 && S_ISSOCK(there.st_mode) &&
        there.st_dev == boundDevice && there.st_ino == boundInode)
        ::unlink(name.constData());
    ::close(listenFd);
    listenFd = -1;
}

SingleInstance::Role SingleInstance::GuardOff(const QString& why) {
    notice = QStringLiteral(
                 "cannot tell whether a clock already runs in this folder (%1); running "
                 "as its clock")
                 .arg(why);
    SayOnStandardError(notice);
    return Role::First;
}

void SingleInstance::OnNewConnection() {
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            // Out of descriptors or memory: the waiting connection stays queued, and the
            // notifier would report it again at once; look again a little later.
            listenNotifier->setEnabled(false);
            QTimer::singleShot(kAcceptPauseMs, this, [this] {
                if (listenNotifier) listenNotifier->setEnabled(true);
            });
            return;
        }
        // Only a process of this user's may ask this clock for anything.
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        (new RequestReader(fd, this))->Read();  // what came with the connection
    }
}

namespace {

// The absolute path after a request's word, as its base64 carries it; empty when it carries
// none.
QByteArray RequestPath(const QByteArray& line, qsizetype from) {
    const QByteArray::FromBase64Result path =
        QByteArray::fromBase64Encoding(line.mid(from), QByteArray::AbortOnBase64DecodingErrors);
    if (path && path.decoded.startsWith('/') && !path.decoded.contains('\0')) return path.decoded;
    return {};
}

}  // namespace

void SingleInstance::Answer(const QByteArray& line) {
    if (line.startsWith("import ")) {
        const QByteArray path = RequestPath(line, 7);
        if (!path.isEmpty()) emit CalendarFileHandedOver(path);
    } else if (line.startsWith("follow ")) {
        const QByteArray path = RequestPath(line, 7);
        if (!path.isEmpty()) emit FollowHandedOver(path);
    } else if (line == "unfollow") {
        emit FollowHandedOver(QByteArray());
    }
    emit ActivationRequested();
}
