#include "core/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/RegularFile.h"

namespace {

bool Fail(std::string* failedName, const std::string& name) {
    if (failedName) *failedName = name;
    return false;
}

}  // namespace

bool CommitReplacement(int temp, const FileTarget& target, const std::string& tempName) {
    const int folder = target.Folder();
    bool ok = ::fsync(temp) == 0;
    int error = errno;
    if (::close(temp) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::renameat(folder, tempName.c_str(), folder, target.Name().c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlinkat(folder, tempName.c_str(), 0);
        errno = error;
        return false;
    }
    // The rename itself reaches the disk only with its folder; a failure here is not the
    // replacement's, which is done.
    ::fsync(folder);
    return true;
}

bool ReplaceFileContents(const std::string& name, const std::string& text,
                         std::string* failedName) {
    FileTarget target;
    if (!target.Resolve(name.c_str())) return Fail(failedName, name);
    const mode_t mode = target.Permissions();
    // Beside the target, by the target's own name: the name given may hold folders, or be a
    // link from another folder.
    const std::string tempName = target.Name() + ".tmp";
    const int fd = CreateNew(target.Folder(), tempName.c_str(), mode);
    if (fd < 0) return Fail(failedName, tempName);
    ::fchmod(fd, mode);  // best effort: the umask must not narrow the old file's permissions
    if (!WriteAll(fd, text)) {
        const int error = errno;
        ::close(fd);
        ::unlinkat(target.Folder(), tempName.c_str(), 0);
        errno = error;
        return Fail(failedName, tempName);
    }
    if (!CommitReplacement(fd, target, tempName)) return Fail(failedName, tempName);
    return true;
}
