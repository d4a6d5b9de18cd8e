#pragma once

#include <QObject>
#include <QString>
#include <memory>

// One clock per working directory. The first start in a directory takes a lock and listens
// under a name made from the directory's canonical path; a later start there finds it,
// asks it to come forward and ends. Both the lock and the listening name live in a folder
// of the user's own that no other user can enter: the session's runtime folder, else
// "orv-<uid>" in the temporary folder, else "orv-<host>" in the user's cache folder, never
// in the working directory and never at a name in a shared folder.
//
// The lock is a kernel lock (flock) on a file in that folder, so it is held exactly while
// its clock runs: a file left by a clock that crashed or was killed, whatever it holds, is
// taken over at once. A listening name is answered only when the process behind it runs as
// this user. When the lock cannot be taken at all (a read-only or full folder, no private
// folder) the start runs as the clock and says once on standard error why the guard is off.
//
// A later start may hand a calendar file to the running clock: the request then carries the
// file's absolute path, and the clock is asked to import it as well as to come forward; or
// it asks the clock to follow a calendar file or folder, or to stop following. A request is
// one line, "raise", "import <the path's bytes in base64>", "follow <the path's bytes in
// base64>" or "unfollow"; a connection that closes without a line, or says anything else,
// only asks the clock to come forward. A clock from before following knew only "raise" and
// "import", so it takes a follow request for a request to come forward, never for a file to
// import. The
// listening name is a Unix stream socket; either end talks only to a process that runs as
// this user.
class QSocketNotifier;

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    enum class Role {
        First,    // this process is the directory's clock
        Another,  // a clock runs there and was asked to come forward
    };

    // "orv-" and the SHA-256 of the directory's canonical path in hex: the same for every
    // spelling of one directory (links, "a/../a"), different for different directories, also
    // for names that are not UTF-8 (the directory is given as the file system's bytes).
    static QString KeyFor(const QByteArray& directory);
    // Where the lock and the listening name live, the folder made when it is missing; empty
    // when no folder can be used, and then `problem` (when given) says why. A folder whose
    // path leaves no room for a listening name (a socket's path is at most 107 bytes) is
    // passed over for the next one.
    static QString Location(QString* problem = nullptr);

    explicit SingleInstance(const QByteArray& directory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Settles the role, waiting at most `patienceMs` for a clock that holds the lock to
    // answer. A holder that never answers (not a clock any more, say) does not stop this
    // start: it becomes the directory's clock without a listening name.
    Role Claim(int patienceMs = 3000);
    // Before Claim: when another clock runs here, it is handed this calendar file (an
    // absolute path, as the file system's bytes, which need not be UTF-8) to import.
    void HandOver(const QByteArray& calendarFile) {
        request = Request::Import;
        handedOver = calendarFile;
    }
    // Before Claim: when another clock runs here, it is asked to follow this calendar file or
    // folder (an absolute path's bytes), or, for an empty path, to stop following.
    void HandOverFollow(const QByteArray& path) {
        request = path.isEmpty() ? Request::Unfollow : Request::Follow;
        handedOver = path;
    }

    QString LockPath() const;
    QString ServerName() const;
    bool Listening() const { return listenFd >= 0; }
    bool HoldsLock() const { return lockFd >= 0; }
    // What this start said on standard error about the guard being off; empty when it is on.
    QString GuardNotice() const { return notice; }

  signals:
    // Another start in the same directory asked this clock to come forward.
    void ActivationRequested();
    // Another start handed this clock a calendar file to import (an absolute path's bytes);
    // comes before that start's ActivationRequested.
    void CalendarFileHandedOver(const QByteArray& path);
    // Another start asked this clock to follow a calendar file or folder (an absolute path's
    // bytes), or to stop following (an empty path); comes before its ActivationRequested.
    void FollowHandedOver(const QByteArray& path);

  private:
    enum class LockState { Taken, Held, Failed };
    enum class Request { Raise, Import, Follow, Unfollow };
    QByteArray RequestLine() const;

    LockState TakeLock(QString* problem);
    void ReleaseLock();
    bool TellRunningClock();
    bool Listen(QString* problem);
    Role GuardOff(const QString& why);
    void OnNewConnection();
    friend class RequestReader;
    void StopListening();
    // What a connection asked for, once it has said it (or closed, or run out of time).
    void Answer(const QByteArray& line);

    QString key;
    // Made before `folder`, whose lookup fills it in.
    QString folderProblem;
    QString folder;
    int lockFd = -1;
    QString notice;
    Request request = Request::Raise;
    QByteArray handedOver;
    int listenFd = -1;
    quint64 boundDevice = 0;  // the listening name's file, as bound
    quint64 boundInode = 0;
    std::unique_ptr<QSocketNotifier> listenNotifier;
};
