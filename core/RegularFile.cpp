#include "core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on a chain of links

// The errno for an entry of this type that is not a regular file.
int RefusalFor(mode_t type) {
    if (S_ISDIR(type)) return EISDIR;
    if (S_ISLNK(type)) return ELOOP;
    return ENXIO;
}

// The open(2) flags of an fopen mode; -1 for a mode it does not know.
int FlagsOf(const char* mode) {
    const bool update = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
        case 'r':
            return update ? O_RDWR : O_RDONLY;
        case 'w':
            return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        case 'a':
            return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        default:
            return -1;
    }
}

// The path a link's text names, relative links taken from the link's own folder.
std::string LinkTarget(const std::string& link, const std::string& text) {
    if (!text.empty() && text[0] == '/') return text;
    const std::size_t slash = link.rfind('/');
    return slash == std::string::npos ? text : link.substr(0, slash + 1) + text;
}

bool ReadLink(const std::string& path, std::string& text) {
    char buffer[4096];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) == sizeof buffer) {
        errno = ENAMETOOLONG;
        return false;
    }
    text.assign(buffer, static_cast<std::size_t>(n));
    return true;
}

}  // namespace

FileTarget::~FileTarget() {
    if (folder >= 0) ::close(folder);
}

bool FileTarget::Resolve(const char* name) {
    std::string path = name;
    int links = 0;
    struct stat st {};
    for (;;) {
        if (::lstat(path.c_str(), &st) != 0) {
            // A missing name is created there; a missing target is a dangling link.
            if (errno != ENOENT || links > 0) return false;
            exists = false;
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode)) {
                errno = RefusalFor(st.st_mode);
                return false;
            }
            exists = true;
            break;
        }
        if (st.st_uid != ::geteuid()) {
            errno = EACCES;  // someone else's link: never followed
            return false;
        }
        if (++links > kMaxLinks) {
            errno = ELOOP;
            return false;
        }
        std::string text;
        if (!ReadLink(path, text)) return false;
        path = LinkTarget(path, text);
    }
    followed = links > 0;
    const std::size_t slash = path.rfind('/');
    const std::string folderPath =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty() || base == "." || base == "..") {
        errno = EISDIR;
        return false;
    }
    if (folder >= 0) ::close(folder);
    folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    // The entry once more, now in the folder held open: it must still be what was found.
    if (::fstatat(folder, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT || exists) return false;
    } else if (!S_ISREG(st.st_mode)) {
        errno = RefusalFor(st.st_mode);
        return false;
    } else {
        exists = true;
        permissions = st.st_mode & 07777;
    }
    return true;
}

int FileTarget::Open(int flags, mode_t permissions) const {
    // Non-blocking for the open alone: an entry that turned into a FIFO since the check
    // must not hold us in open(2) until some other program opens its other end.
    const int fd = ::openat(folder, base.c_str(),
                            flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, permissions);
    if (fd < 0) return -1;
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        error = RefusalFor(st.st_mode);
    } else {
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) error = errno;
    }
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int OpenRegular(const char* name, int flags, mode_t permissions) {
    if ((flags & O_NOFOLLOW) != 0) {
        struct stat st {};
        if (::lstat(name, &st) == 0 && S_ISLNK(st.st_mode)) {
            errno = ELOOP;
            return -1;
        }
    }
    FileTarget target;
    if (!target.Resolve(name)) return -1;
    return target.Open(flags, permissions);
}

std::FILE* OpenRegularFile(const char* name, const char* mode) {
    const int flags = FlagsOf(mode);
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = OpenRegular(name, flags);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

int CreateNew(int folder, const char* name, mode_t permissions) {
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
            errno = RefusalFor(st.st_mode);  // a FIFO, socket or folder stays where it is
            return -1;
        }
        if (::unlinkat(folder, name, 0) != 0 && errno != ENOENT) return -1;
    }
    return ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                    permissions);
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}
