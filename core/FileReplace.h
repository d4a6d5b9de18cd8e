#pragma once

#include <string>

// Replaces the whole content of a small text file so that a failure (a full disk, say) never
// leaves it empty or half written: the text goes to "<name>.tmp" beside it (a link planted at
// that name is not followed), is flushed to the disk, and is then renamed over the file in one
// step, keeping the old file's permissions. False when anything failed; the old file is then
// as it was and the temporary file is gone.
bool ReplaceFileContents(const std::string& name, const std::string& text);
