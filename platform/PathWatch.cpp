/*
 * Turns a path into a set of inotify watches on folders and reduces the events they deliver to one
 * signal. Watch picks the folders and Add records, under each watch descriptor, what counts there:
 * calendar files, certain names, or both. When the descriptor becomes readable, Take drains it and
 * checks each event against that record. The watches describe the path as it stood when Watch ran,
 * so the owner calls Watch again after a change.
 */
#include "platform/PathWatch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/FollowedReading.h"

namespace {

constexpr std::uint32_t kSelf = IN_DELETE_SELF | IN_MOVE_SELF;
// A name written, made, removed or renamed away or over.
constexpr std::uint32_t kNames =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM;

// Follows links, so a link to a folder counts as one; a missing path does not.
bool IsFolder(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// With a slash left at the end, NameOf would give an empty name and lstat would look through a
// link. "/a/b//" becomes "/a/b"; "/" stays.
QByteArray WithoutTrailingSlashes(QByteArray path) {
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

// The folder part of a path ("." for a bare name, "/" for one at the root).
QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    if (slash == 0) return "/";
    return path.left(slash);
}

QByteArray NameOf(const QByteArray& path) {
    // For a bare name lastIndexOf gives -1, so the cut starts at 0 and keeps it whole.
    return path.mid(path.lastIndexOf('/') + 1);
}

}  // namespace

PathWatch::PathWatch(QObject* parent) : QObject(parent) {}

PathWatch::~PathWatch() {
    if (fd >= 0) ::close(fd);
}

bool PathWatch::Watch(const QByteArray& rawPath) {
    Clear();
    if (fd < 0) {
        // Non-blocking, so that the read loop in Take ends once the queue is empty.
        fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd < 0) return false;
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &PathWatch::Take);
    }
    const QByteArray path = WithoutTrailingSlashes(rawPath);
    if (IsFolder(path)) Add(path, Role::Contents, {});
    QByteArray child = path;
    QByteArray folder = FolderOf(path);
    struct stat link {};
    if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // A link to a synchronised file: the file is written where it is.
        char target[PATH_MAX];
        if (::realpath(path.constData(), target)) {
            const QByteArray real(target);
            if (IsFolder(FolderOf(real))) Add(FolderOf(real), Role::Parent, NameOf(real));
        }
    }
    if (IsFolder(folder)) {
        Add(folder, Role::Parent, NameOf(path));
        return true;
    }
    // The path's folder is gone too: wait for the next step toward it to appear.
    while (folder != "/" && folder != "." && !IsFolder(folder)) {
        child = folder;
        folder = FolderOf(folder);
    }
    // With only "/a" there, "/a/b/c.ics" ends as folder "/a" and child "/a/b": "/a" is watched for
    // "b".
    Add(folder, Role::Ancestor, NameOf(child));
    return true;
}

void PathWatch::Clear() {
    // Each removal queues an IN_IGNORED for the old descriptor; Take no longer finds it in the map
    // and skips it.
    for (const auto& [descriptor, watched] : watches) inotify_rm_watch(fd, descriptor);
    watches.clear();
}

void PathWatch::Add(const QByteArray& folder, Role role, const QByteArray& name) {
    // IN_MASK_ADD: one folder may be watched for more than one role (a link beside its target).
    const std::uint32_t mask = IN_MASK_ADD | IN_ONLYDIR | kSelf |
                               (role == Role::Ancestor ? IN_CREATE | IN_MOVED_TO : kNames);
    const int descriptor = inotify_add_watch(fd, folder.constData(), mask);
    if (descriptor < 0) return;
    // inotify gives the same descriptor for a folder already watched, so a second role joins the
    // first one's entry.
    Watched& watched = watches[descriptor];
    if (role == Role::Contents) {
        watched.contents = true;
    } else {
        watched.names.push_back(name);
    }
}

void PathWatch::Take() {
    alignas(inotify_event) char buffer[16 * 1024];
    bool changed = false;
    for (;;) {
        const ssize_t size = ::read(fd, buffer, sizeof buffer);
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) break;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                changed = true;  // events were lost: anything may have changed
                continue;
            }
            const auto found = watches.find(event->wd);
            if (found == watches.end()) continue;
            if (event->mask & (kSelf | IN_IGNORED)) {
                changed = true;
                continue;
            }
            // The name is padded with zeros up to len, and the copy stops at the first.
            const QByteArray name = event->len ? QByteArray(event->name) : QByteArray();
            const Watched& watched = found->second;
            if (watched.contents && !(event->mask & IN_ISDIR) &&
                IsCalendarFileName(name.toStdString()))
                changed = true;
            if (std::find(watched.names.begin(), watched.names.end(), name) != watched.names.end())
                changed = true;
        }
    }
    // Emitted after the loop, since a slot that calls Watch changes the map the loop reads.
    if (changed) emit Changed();
}
