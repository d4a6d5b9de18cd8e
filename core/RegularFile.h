#pragma once

#include <sys/types.h>

#include <cstdio>

// Opens a name as open(2) does, but only when it is a regular file: a FIFO, socket, device
// or folder at the name is refused at once (never waited on, never opened when it is seen
// beforehand) and left as it is. The descriptor is close-on-exec and in blocking mode; -1
// with errno set on failure (EISDIR for a folder, ENXIO for any other entry that is not a
// regular file). O_NOFOLLOW in `flags` also refuses a symbolic link at the name.
int OpenRegular(const char* name, int flags, mode_t permissions = 0666);

// fopen(3) on top of OpenRegular: mode "r", "w" or "a", each optionally with "+".
std::FILE* OpenRegularFile(const char* name, const char* mode);
