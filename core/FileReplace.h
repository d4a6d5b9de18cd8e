#pragma once

#include <string>

// Replaces the whole content of a small text file so that a failure (a full disk, say) never
// leaves it empty or half written: the text goes to "<name>.tmp" beside it (a link planted at
// that name is not followed), is flushed to the disk, and is then renamed over the file in one
// step, keeping the old file's permissions. False when anything failed; the old file is then
// as it was and the temporary file is gone. Only regular files take part: a FIFO, socket or
// folder at either name is left where it is, and the call fails without waiting on it.
bool ReplaceFileContents(const std::string& name, const std::string& text);
