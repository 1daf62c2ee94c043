// File reads and writes with truthful results, shared by the template file,
// the state files and the report: the only code of the program that opens a
// file. Every operation opens, uses and closes its file within the call; a
// FolderLock keeps its folder open for as long as it is held.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace storage {

enum class ReadOutcome {
    Ok,       // the bytes were read
    Missing,  // there is no file at the path (nor, perhaps, its folder)
    Failed,   // something is there but could not be opened or read
    TooLarge, // the file is longer than the caller's size limit: not read
};

inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// The one reader of files: reads a regular file from its start and hands its
// bytes to `take`, in order, in pieces as large as the file but at most 1 MiB
// (a small file costs no more memory than its length, a large one is never
// held whole here), until the end of the file or until `take` returns false.
// Only a regular file is read (links followed): a FIFO, device, folder or
// socket is Failed at once, without waiting on it. A file longer than
// `sizeLimit` is TooLarge: not read at all, or no further once it has grown
// past the limit while being read. On Failed, `error` (when given) names the
// file and the reason.
ReadOutcome ReadFileInPieces(const std::string& path,
                             const std::function<bool(std::string_view piece)>& take,
                             std::uint64_t sizeLimit = kNoSizeLimit, std::string* error = nullptr);

// Reads the file from its start into `bytes`, at most `maxBytes` bytes (all
// of it by default), as ReadFileInPieces reads it. `bytes` is empty unless Ok.
ReadOutcome ReadFileBytes(const std::string& path, std::string& bytes,
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                          std::string* error = nullptr);

enum class ReplaceOutcome {
    Ok,       // replaced (from CheckReplace: nothing stands in the way)
    ReadOnly, // its owner made the file read-only (no owner write bit): left as it is
    NotAFile, // a FIFO, device, socket or folder is there, directly or at the end
              // of a link: left exactly as it is (only a regular file is replaced)
    Failed,   // nothing was written; the old file is untouched
};

// Replaces the file with `bytes` so that it holds either its old content or
// the new one, never a mix: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the file. A path that
// is a symbolic link is followed: the file it points to is replaced where it
// lives and the link stays. Only a regular file, or nothing, is ever
// replaced. An existing file's permission bits are kept.
// Anything but Ok leaves the old file untouched and no temporary file behind,
// and `error` names the file and the reason (or the failing step); a folder
// on the way that is a file, or that is missing, is named as the reason.
// With `durable` false the flushes to disk are left to the system: for a file
// whose content can always be made again (the default templates).
ReplaceOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                     std::string* error = nullptr, bool durable = true);

// What ReplaceFileAtomically would find standing in the way of replacing the
// file at `path`, checked the same way before it writes anything: Ok when
// nothing does. Lets a caller that must do something first (keep a copy of
// the old content) know that the replacement will not be refused.
ReplaceOutcome CheckReplace(const std::string& path, std::string* error = nullptr);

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
    int m_fd = -1;
    std::string m_marker;      // the "<file>.locked" this object made
    std::string m_markerBytes; // and what it wrote there
};

// The call that takes the flock lock: ::flock unless a test put another in
// its place (to give the errors of a file system without such locks). The
// program never sets it; nullptr puts ::flock back.
void SetFlockCall(int (*call)(int fd, int operation));

enum class CreateOutcome {
    Created,
    Exists, // something is already at the path; it is left as it is
    Failed, // a partly written file has been removed again
};
// Creates a new file holding `bytes`, flushed to disk; never replaces anything.
// The file is created with the permission bits `mode` less the umask, so a
// copy of a private file is private from its first byte.
CreateOutcome CreateNewFile(const std::string& path, std::string_view bytes,
                            std::string* error = nullptr, unsigned mode = 0666);

// The permission bits (07777) of the file a path names, links followed. False
// when there is nothing to examine at the path.
bool FilePermissions(const std::string& path, unsigned& mode);

// Appends `bytes` to the end of a regular file (creating it when missing,
// where a link points), flushed to disk. On any failure the file is left as it
// was: the bytes that got in are cut off again, and a file this call created
// is removed. A FIFO, device or folder is not written: false.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// Removes the temporary files that replacing `path` left behind when the
// process doing it ended part-way (killed, or the machine stopped): those
// named for a process that no longer runs. ReplaceFileAtomically does this
// first, and start-up does it for each file. Gives how many were removed.
int RemoveStaleTemporaryFiles(const std::string& path);

// The steps of a write, in order; Renamed only when a file is replaced.
enum class WriteStep { Opened, Written, Flushed, Closed, Renamed };
// When set, called after each step of every write: lets a test stop the
// process at a chosen step. The program never sets it.
void SetWriteStepHook(void (*hook)(WriteStep));

// Decimal text of an integer, independent of the process locale.
std::string IntText(long long value);

} // namespace storage
