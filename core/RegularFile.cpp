#include "core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The errno for an entry of this type that is not a regular file.
int RefusalFor(mode_t type) {
    if (S_ISDIR(type)) return EISDIR;
    if (S_ISLNK(type)) return ELOOP;
    return ENXIO;
}

// False (errno set) when something other than a regular file is already at the name; a
// missing name is left to open(2).
bool AbsentOrRegular(const char* name, bool noFollow) {
    struct stat st {};
    const int r = noFollow ? ::lstat(name, &st) : ::stat(name, &st);
    if (r != 0 || S_ISREG(st.st_mode)) return true;
    errno = RefusalFor(st.st_mode);
    return false;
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

}  // namespace

int OpenRegular(const char* name, int flags, mode_t permissions) {
    if (!AbsentOrRegular(name, (flags & O_NOFOLLOW) != 0)) return -1;
    // Non-blocking for the open alone: an entry that turned into a FIFO since the check
    // must not hold us in open(2) until some other program opens its other end.
    const int fd = ::open(name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, permissions);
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
