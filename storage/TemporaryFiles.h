// Temporary files beside a file, for storage's own files only: named
// "<name>.tmp.<pid>.<n>", in the file's own folder (so a rename over the file
// stays on one file system), and removed by a later process when the one that
// made it ended part-way. The process id in the name tells whether it is stale.
#pragma once

#include <string>
#include <sys/types.h>

namespace storage {

// Creates a new temporary file beside `target` (a name never used before,
// with O_CREAT | O_EXCL added to `flags`), giving its descriptor and its name
// in `temp`. -1 with errno set when none can be created.
int CreateTemporaryBeside(const std::string& target, int flags, mode_t mode, std::string& temp);

// Removes the temporary files of `target` (no links followed) that name a
// process that no longer runs. Gives how many were removed.
int RemoveStaleTemporariesOf(const std::string& target);

} // namespace storage
