// The lock a save of the template file holds from its look at the file to
// its replacement, so that two calculators closed at the same instant take
// turns.
#pragma once

#include "storage/Posix.h"

#include <chrono>
#include <string>

namespace storage {

// How long FolderLock waits for a lock another process holds.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// A lock on the file a path names (links followed), held while the object
// lives: a process that compares the file with what it read before, and then
// replaces it, holds the lock from the compare to the rename, so that no
// other process doing the same comes between the two.
//
// The lock is an advisory lock (flock) on "<file>.lock", a file of its own
// beside the file: opened for writing, so only a process that may write the
// folder (and so could replace the file anyway) can take it or hold it up;
// the lock goes when the process ends, so a crash leaves nothing that blocks
// the next start. The lock file stays (empty, mode 0600); one of this user's
// that others may read or write is made private, and one that is not this
// user's own regular file (another user's, a link) is replaced by a fresh one.
//
// Where the file system has no such locks (flock fails other than with "would
// block", as a network file system without its lock service does), the lock
// is "<file>.locked", created only if it does not exist and removed again at
// Unlock; it holds "<pid> <boot id> <host name>". One that a crash left
// behind counts as stale, and is removed, when it names this host and a
// process that is gone or an earlier boot; one from another host when it is
// over ten minutes old, and a damaged one when it is over a minute old.
class FolderLock {
  public:
    FolderLock() = default;
    ~FolderLock() { Unlock(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock, waiting at most `wait` while another process holds it.
    // False, with `error` naming the file and the reason, when the lock is not
    // free in time or cannot be had at all: nothing is then ever done as if
    // it were held.
    bool Lock(const std::string& path, std::string* error = nullptr,
              std::chrono::milliseconds wait = kLockWait);
    void Unlock();

  private:
    posix::FileDescriptor m_lockFile; // "<file>.lock", flock-locked while open
    std::string m_marker;             // the "<file>.locked" this object made
    std::string m_markerBytes;        // and what it wrote there
};

// The call that takes the flock lock: ::flock unless a test put another in
// its place (to give the errors of a file system without such locks). The
// program never sets it; nullptr puts ::flock back.
void SetFlockCall(int (*call)(int fd, int operation));

} // namespace storage
