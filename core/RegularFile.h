#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

// Where one of the program's file names leads: the folder and the name in it that reads and
// writes go to. A plain file, or a missing name, is itself; a symbolic link is followed only
// when it belongs to the user the program runs as and leads, directly or through more such
// links, to a plain file, which is then the target. Anything else at the name (another user's
// link, a dangling link, a link to anything but a plain file, a FIFO, a device, a folder) is
// refused and left as it is. The folder is held open, so every later step (open, create,
// rename, flush) works on the folder that was checked, not on the path again.
class FileTarget {
  public:
    FileTarget() = default;
    ~FileTarget();
    FileTarget(const FileTarget&) = delete;
    FileTarget& operator=(const FileTarget&) = delete;

    // False with errno set when the name is refused: EACCES for another user's link, ENOENT
    // for a dangling one, ELOOP for a chain of more than 40, EISDIR for a folder, ENXIO for
    // any other entry that is not a plain file.
    bool Resolve(const char* name);

    int Folder() const { return folder; }               // a descriptor of the target's folder
    const std::string& Name() const { return base; }    // the target's name in that folder
    bool Exists() const { return exists; }              // false: nothing at the name yet
    mode_t Permissions() const { return permissions; }  // the plain file's, 0644 when missing
    bool IsLink() const { return followed; }  // true: the name is a link that was followed

    // Opens the target as open(2) with `flags` would, refusing a link or anything but a plain
    // file that has appeared there since Resolve; -1 with errno set on failure.
    int Open(int flags, mode_t permissions = 0666) const;

  private:
    int folder = -1;
    std::string base;
    bool exists = false;
    bool followed = false;
    mode_t permissions = 0644;
};

// Opens a name as open(2) does, but only when FileTarget accepts it, and then its target:
// a FIFO, socket, device or folder at the name is refused at once (never waited on) and left
// as it is. The descriptor is close-on-exec and in blocking mode; -1 with errno set on failure
// (EISDIR for a folder, ENXIO for any other entry that is not a regular file). O_NOFOLLOW in
// `flags` refuses a symbolic link at the name, even the user's own.
int OpenRegular(const char* name, int flags, mode_t permissions = 0666);

// fopen(3) on top of OpenRegular: mode "r", "w" or "a", each optionally with "+".
std::FILE* OpenRegularFile(const char* name, const char* mode);

// Creates `name` in `folder` new, for writing: a file or a link that stood at the name before
// (a leftover, a hard link to someone's file, a planted link) is removed first and never
// written, and the file is made with O_EXCL, so nothing that appears there meanwhile is written
// either. A FIFO, socket, device or folder at the name is left where it is. -1 with errno set
// when the name cannot be cleared or made (EISDIR, ENXIO, no permission).
int CreateNew(int folder, const char* name, mode_t permissions);

// Writes all of text to fd, going on after interruptions and short writes; false with errno set
// when a write failed (a full disk).
bool WriteAll(int fd, const std::string& text);
