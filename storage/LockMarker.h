// The lock FolderLock takes where the file system has no flock locks, for
// storage's own files only: the marker "<file>.locked", made only if it is not
// there and removed when the save is done, holding "<pid> <boot id> <host
// name>\n"; one that a crash left behind is judged stale and removed.
#pragma once

#include <chrono>
#include <string>

namespace storage {

// Makes the marker "<target>.locked" for the lock on `path` (as the caller
// named it; `target` is the file it leads to), waiting until `deadline` while
// another process's marker is there, and removing one that is stale. True
// with `marker` and `markerBytes` naming the marker and what was written in
// it; false with `error` naming the file and the reason (the lock's `wait` is
// the time it names).
bool TakeLockMarker(const std::string& path, const std::string& target,
                    std::chrono::steady_clock::time_point deadline,
                    std::chrono::milliseconds wait, std::string* error, std::string& marker,
                    std::string& markerBytes);

// Removes the marker, but only while it holds `markerBytes`, this lock's own
// (another process may have taken it as stale after a very long hold).
void DropLockMarker(const std::string& marker, const std::string& markerBytes);

} // namespace storage
