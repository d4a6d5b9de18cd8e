#pragma once

#include <string>

class FileTarget;

// Replaces the whole content of a small text file so that a failure (a full disk, say) never
// leaves it empty or half written. The name is checked as FileTarget does: the user's own
// link is followed to its plain file, which is replaced while the link stays a link; anything
// else that is not a plain file is left where it is and the call fails without waiting on it.
// The text goes to a temporary "<name>.tmp" made new in the target's folder (whatever stood
// at that name is removed, never written), is flushed to the disk, and is renamed over the
// target in one step, keeping the old file's permissions; the folder is flushed after. False
// when anything failed, with errno set and `failedName` (when given) naming the file that
// failed; the old file is then as it was and the temporary file is gone.
bool ReplaceFileContents(const std::string& name, const std::string& text,
                         std::string* failedName = nullptr);

// The last steps of a replacement whose text was written to `temp`, a descriptor of the file
// `tempName` made new in the target's folder: flushes and closes it, renames it over the
// target and flushes the folder. Closes `temp` in every case and removes the temporary file
// when anything failed; false with errno set then.
bool CommitReplacement(int temp, const FileTarget& target, const std::string& tempName);
