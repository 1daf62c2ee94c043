// What a failed file operation says, for storage's own files only: the file
// as the caller named it, the step that failed, and the reason, as in
// "<path>: cannot write: No space left on device". Where the reason is that
// the file's folder is missing, or that a folder on the way is a file, that
// folder is named instead of what the system call met there.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace storage {

// "<path>: <what>: <strerror(err)>", into `error` when given.
void SetError(std::string* error, const std::string& path, std::string_view what, int err);

// "<path>: not a regular file", into `error` when given.
void SetNotRegular(std::string* error, const std::string& path);

// As SetError, but when `err` says a file or folder is missing (ENOENT,
// ENOTDIR) and the folder that should hold `file` (the file `path` leads to,
// links followed) is missing or is no folder, that is the reason given:
// "<path>: the folder <folder> does not exist" (and, when the folder above it
// is there, whether that one lets it be created) or "<path>: <folder> is not
// a folder".
void SetFileError(std::string* error, const std::string& path, const std::string& file,
                  std::string_view what, int err);

// "<path>: another process is saving it and did not finish within <n>
// seconds": a lock not free within `wait`.
std::string LockWaitText(const std::string& path, std::chrono::milliseconds wait);

} // namespace storage
