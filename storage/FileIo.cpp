#include "storage/FileIo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace storage {

namespace {

void (*g_writeStepHook)(WriteStep) = nullptr;

void Step(WriteStep step)
{
    if (g_writeStepHook != nullptr) {
        g_writeStepHook(step);
    }
}

// "<path>: <what>: <strerror(err)>".
std::string FileErrorText(const std::string& path, std::string_view what, int err)
{
    std::string text = path;
    text += ": ";
    text += what;
    text += ": ";
    text += std::strerror(err);
    return text;
}

void SetError(std::string* error, const std::string& path, std::string_view what, int err)
{
    if (error != nullptr) {
        *error = FileErrorText(path, what, err);
    }
}

void SetNotRegular(std::string* error, const std::string& path)
{
    if (error != nullptr) {
        *error = path + ": not a regular file";
    }
}

// Owns one open file descriptor and closes it once: at Close(), which reports
// the result (a delayed write error can show there), or when it goes.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) noexcept : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes the one held and takes `fd`.
    void Reset(int fd)
    {
        Close();
        m_fd = fd;
    }
    // Gives up ownership of the descriptor.
    int Release() { return std::exchange(m_fd, -1); }
    // 0, or -1 with errno set; closing a closed owner does nothing.
    int Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd >= 0 ? ::close(fd) : 0;
    }

  private:
    int m_fd;
};

// ::open, continued after an interruption.
int OpenFile(const std::string& path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes every byte, continuing after short writes and interruptions.
// False with errno set when the system refused a byte.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

struct StepFailure {
    std::string_view what;
    int err;
};

// The one write sequence of every file written here: all the bytes, a flush
// to disk (when `durable`), and the close. The step that failed, if one did.
std::optional<StepFailure> WriteFlushClose(FileDescriptor& fd, std::string_view bytes, bool durable)
{
    if (!WriteAll(fd.Get(), bytes)) {
        return StepFailure{"cannot write", errno};
    }
    Step(WriteStep::Written);
    if (durable && ::fsync(fd.Get()) != 0) {
        return StepFailure{"cannot flush to disk", errno};
    }
    Step(WriteStep::Flushed);
    if (fd.Close() != 0) {
        return StepFailure{"cannot close", errno};
    }
    Step(WriteStep::Closed);
    return std::nullopt;
}

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why the folder that should hold `file` cannot be used, when that is the
// trouble: one of its folders is a file, or it does not exist (and, when the
// folder above it is there, whether that one lets it be created). Nothing
// when its folder is there.
std::optional<std::string> FolderProblem(const std::string& file)
{
    std::string missing; // the highest folder found missing so far
    for (std::string folder = FolderOf(file);; folder = FolderOf(folder)) {
        struct stat st {};
        if (::stat(folder.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                return folder + " is not a folder";
            }
            if (missing.empty()) {
                return std::nullopt;
            }
            // What creating the missing folder here would meet.
            if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
                return "the folder " + missing +
                       " does not exist and cannot be created: " + std::strerror(errno);
            }
            return "the folder " + missing + " does not exist";
        }
        if ((errno != ENOENT && errno != ENOTDIR) || folder == FolderOf(folder)) {
            return std::nullopt;
        }
        missing = folder;
    }
}

// As SetError, but a file whose folder is missing or is no folder says so,
// rather than what the system call met there.
void SetFileError(std::string* error, const std::string& path, const std::string& file,
                  std::string_view what, int err)
{
    if (error == nullptr) {
        return;
    }
    if (err == ENOENT || err == ENOTDIR) {
        if (const std::optional<std::string> problem = FolderProblem(file)) {
            *error = path + ": " + *problem;
            return;
        }
    }
    SetError(error, path, what, err);
}

// The most links followed one after the other: the kernel's own limit
// (Linux's MAXSYMLINKS), so that a file read through a chain of links can be
// replaced through it too.
constexpr int kMaxLinks = 40;

// Follows symbolic links from `path` until it names something that is not a
// link, or nothing at all (the file a dangling link would create). False with
// `err` set when a link cannot be read or the chain is longer than kMaxLinks.
bool FollowLinks(const std::string& path, std::string& target, int& err)
{
    target = path;
    for (int followed = 0;; ++followed) {
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINVAL || errno == ENOENT) {
                return true; // not a link, or nothing there yet
            }
            err = errno;
            return false;
        }
        if (n == 0 || static_cast<std::size_t>(n) >= sizeof buf) {
            err = n == 0 ? ENOENT : ENAMETOOLONG;
            return false;
        }
        if (followed == kMaxLinks) {
            err = ELOOP;
            return false;
        }
        const std::string link(buf, static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
}

// Flushes the folder entry of a renamed file. A failure here does not undo
// the rename, which has already taken effect, so it is not reported.
void SyncFolderOf(const std::string& path)
{
    const FileDescriptor fd(OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY));
    if (fd.IsOpen()) {
        ::fsync(fd.Get());
    }
}

// Temporary files of a replacement are named "<name>.tmp.<pid>.<n>".
std::string TemporaryPrefix(const std::string& target)
{
    return NameOf(target) + ".tmp.";
}

// The process id in a temporary file's name after its prefix, or 0 when the
// rest is not "<pid>.<n>".
pid_t TemporaryOwner(std::string_view rest)
{
    const std::size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos || dot + 1 == rest.size()) {
        return 0;
    }
    for (const char c : rest.substr(dot + 1)) {
        if (c < '0' || c > '9') {
            return 0;
        }
    }
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dot, pid);
    return ec == std::errc() && end == rest.data() + dot ? pid : 0;
}

// A process with this id no longer exists. The calling process has no
// temporary file outside a replacement, so its own id counts as gone: that
// file was left by an earlier process that had the same id.
bool ProcessIsGone(pid_t pid)
{
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

int RemoveStaleTemporariesOf(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix) {
            continue;
        }
        const pid_t owner = TemporaryOwner(name.substr(prefix.size()));
        if (owner > 0 && ProcessIsGone(owner) && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

} // namespace

void SetWriteStepHook(void (*hook)(WriteStep))
{
    g_writeStepHook = hook;
}

std::string IntText(long long value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

ReadOutcome ReadFileInPieces(const std::string& path,
                             const std::function<bool(std::string_view piece)>& take,
                             std::uint64_t sizeLimit, std::string* error)
{
    // Non-blocking, so a FIFO with no writer cannot hold the open.
    const FileDescriptor fd(OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!fd.IsOpen()) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            return ReadOutcome::Missing;
        }
        // A socket cannot be opened at all; say what it is.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            SetNotRegular(error, path);
        } else {
            SetError(error, path, "cannot open", err);
        }
        return ReadOutcome::Failed;
    }

    // Only a regular file: a FIFO, device or socket could block a read or
    // never end, and a folder has no bytes.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        SetError(error, path, "cannot examine", errno);
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        SetNotRegular(error, path);
        return ReadOutcome::Failed;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > sizeLimit) {
        return ReadOutcome::TooLarge;
    }

    // A piece as large as the file (one byte more meets its end at once, or
    // sees it grow), at least 256 bytes and at most 1 MiB; the file is read to
    // its end whatever its length said.
    const auto pieceSize =
        static_cast<std::size_t>(std::clamp<std::uint64_t>(size + 1, 256, std::uint64_t{1} << 20));
    const auto piece = std::make_unique_for_overwrite<char[]>(pieceSize);
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd.Get(), piece.get(), pieceSize);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            SetError(error, path, "cannot read", errno);
            return ReadOutcome::Failed;
        }
        if (n == 0) {
            return ReadOutcome::Ok;
        }
        total += static_cast<std::uint64_t>(n);
        if (total > sizeLimit) {
            return ReadOutcome::TooLarge;
        }
        if (!take(std::string_view(piece.get(), static_cast<std::size_t>(n)))) {
            return ReadOutcome::Ok;
        }
    }
}

ReadOutcome ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes,
                          std::string* error)
{
    bytes.clear();
    const ReadOutcome outcome = ReadFileInPieces(
        path,
        [&bytes, maxBytes](std::string_view piece) {
            bytes.append(piece.substr(0, maxBytes - bytes.size()));
            return bytes.size() < maxBytes;
        },
        kNoSizeLimit, error);
    if (outcome != ReadOutcome::Ok) {
        bytes.clear();
    }
    return outcome;
}

namespace {

// The file a replacement of `path` writes, links followed, and what is there
// now; anything but Ok when something stands in the way.
struct ReplaceTarget {
    std::string path;
    bool exists = false;
    struct stat st {};
};

ReplaceOutcome FindReplaceTarget(const std::string& path, ReplaceTarget& target, std::string* error)
{
    // A link stays a link: the file it points to is the one replaced.
    if (int err = 0; !FollowLinks(path, target.path, err)) {
        SetFileError(error, path, target.path, "cannot follow the link", err);
        return ReplaceOutcome::Failed;
    }
    target.exists = ::stat(target.path.c_str(), &target.st) == 0;
    if (target.exists && !S_ISREG(target.st.st_mode)) {
        SetNotRegular(error, path);
        return ReplaceOutcome::NotAFile;
    }
    if (target.exists && (target.st.st_mode & S_IWUSR) == 0) {
        if (error != nullptr) {
            *error = path + ": the file is read-only";
        }
        return ReplaceOutcome::ReadOnly;
    }
    return ReplaceOutcome::Ok;
}

} // namespace

ReplaceOutcome CheckReplace(const std::string& path, std::string* error)
{
    ReplaceTarget target;
    return FindReplaceTarget(path, target, error);
}

ReplaceOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                     std::string* error, bool durable)
{
    ReplaceTarget found;
    if (const ReplaceOutcome outcome = FindReplaceTarget(path, found, error);
        outcome != ReplaceOutcome::Ok) {
        return outcome;
    }
    const std::string& target = found.path;

    // What an earlier process left when it ended part-way goes first.
    RemoveStaleTemporariesOf(target);

    // A name of our own in the same folder, so the rename stays on one file
    // system; the process id in it tells a later run whether it is stale.
    static std::atomic<unsigned long> counter = 0;
    std::string temp;
    FileDescriptor fd;
    for (int attempt = 0; attempt < 1000 && !fd.IsOpen(); ++attempt) {
        temp = target + ".tmp." + IntText(::getpid()) + "." +
               IntText(static_cast<long long>(counter++));
        fd.Reset(OpenFile(temp, O_WRONLY | O_CREAT | O_EXCL, 0666));
        if (!fd.IsOpen() && errno != EEXIST) {
            break;
        }
    }
    if (!fd.IsOpen()) {
        SetFileError(error, path, target, "cannot create a temporary file beside it", errno);
        return ReplaceOutcome::Failed;
    }
    Step(WriteStep::Opened);

    // Keep the permission bits of the file being replaced; a new file gets
    // 0666 less the umask, as any other file would.
    if (found.exists) {
        ::fchmod(fd.Get(), found.st.st_mode & 07777);
    }

    std::optional<StepFailure> failed = WriteFlushClose(fd, bytes, durable);
    if (!failed && ::rename(temp.c_str(), target.c_str()) != 0) {
        failed = StepFailure{"cannot replace the file", errno};
    }
    if (failed) {
        fd.Close();
        ::unlink(temp.c_str());
        SetError(error, path, failed->what, failed->err);
        return ReplaceOutcome::Failed;
    }
    Step(WriteStep::Renamed);
    if (durable) {
        SyncFolderOf(target);
    }
    return ReplaceOutcome::Ok;
}

int RemoveStaleTemporaryFiles(const std::string& path)
{
    std::string target;
    int err = 0;
    return FollowLinks(path, target, err) ? RemoveStaleTemporariesOf(target) : 0;
}

namespace {

int (*g_flockCall)(int, int) = nullptr;

int CallFlock(int fd, int operation)
{
    return g_flockCall != nullptr ? g_flockCall(fd, operation) : ::flock(fd, operation);
}

// The lock file is this user's own regular file: nobody else can open it to
// hold the lock once its mode is private.
bool IsOwnFile(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// `fd` is the file the path names now (it was not replaced meanwhile).
bool IsFileAt(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Puts a fresh private, empty lock file in the place of one that is not this
// user's own file (another user's, a link, a FIFO): renamed over it, so the
// name never goes missing. -1 with errno set when the folder does not allow it.
int PutFreshLockFile(const std::string& lockPath)
{
    RemoveStaleTemporariesOf(lockPath); // what a process that ended here left
    static std::atomic<unsigned long> counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string temp = lockPath + ".tmp." + IntText(::getpid()) + "." +
                                 IntText(static_cast<long long>(counter++));
        FileDescriptor fd(OpenFile(temp, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
        if (!fd.IsOpen()) {
            if (errno == EEXIST) {
                continue;
            }
            return -1;
        }
        if (::rename(temp.c_str(), lockPath.c_str()) != 0) {
            const int err = errno;
            ::unlink(temp.c_str());
            errno = err;
            return -1;
        }
        return fd.Release();
    }
    errno = EEXIST;
    return -1;
}

// Opens the lock file for writing, creating it private when missing; one of
// this user's that others may read or write is made private. -1 with errno
// set when it cannot be had (the folder cannot be written).
int OpenLockFile(const std::string& lockPath)
{
    FileDescriptor fd(
        OpenFile(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
    if (fd.IsOpen()) {
        struct stat st {};
        if (::fstat(fd.Get(), &st) == 0 && IsOwnFile(st)) {
            if ((st.st_mode & 077) != 0) {
                ::fchmod(fd.Get(), 0600);
            }
            return fd.Release();
        }
    } else {
        const int err = errno;
        struct stat st {};
        // Nothing there that could be put aside: the folder refuses a new file.
        if (::lstat(lockPath.c_str(), &st) != 0) {
            errno = err;
            return -1;
        }
    }
    fd.Close();
    return PutFreshLockFile(lockPath);
}

std::string ThisBootId()
{
    std::string id;
    ReadFileBytes("/proc/sys/kernel/random/boot_id", id, 64);
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) {
        id.pop_back();
    }
    return id.empty() ? std::string("-") : id;
}

std::string ThisHostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "-";
    }
    std::string host = name;
    std::replace(host.begin(), host.end(), ' ', '_');
    return host;
}

// What a lock marker holds: "<pid> <boot id> <host name>\n".
std::string MarkerText()
{
    return IntText(::getpid()) + " " + ThisBootId() + " " + ThisHostName() + "\n";
}

constexpr std::chrono::seconds kForeignMarkerAge{600};
constexpr std::chrono::seconds kDamagedMarkerAge{60};

struct MarkerSeen {
    bool there = false;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string bytes;
};

MarkerSeen LookAtMarker(const std::string& marker)
{
    MarkerSeen seen;
    struct stat st {};
    if (::lstat(marker.c_str(), &st) != 0) {
        return seen;
    }
    seen.there = true;
    seen.dev = st.st_dev;
    seen.ino = st.st_ino;
    if (S_ISREG(st.st_mode)) {
        ReadFileBytes(marker, seen.bytes, 512);
    }
    return seen;
}

// A marker whose holder is certainly gone (see FolderLock).
bool MarkerIsStale(const std::string& marker, const MarkerSeen& seen)
{
    struct stat st {};
    if (::lstat(marker.c_str(), &st) != 0) {
        return false; // gone meanwhile: nothing to remove
    }
    const auto age = std::chrono::system_clock::now() -
                     std::chrono::system_clock::from_time_t(st.st_mtime);
    // "<pid> <boot id> <host>\n"
    std::string_view text = seen.bytes;
    const std::size_t first = text.find(' ');
    const std::size_t second =
        first == std::string_view::npos ? first : text.find(' ', first + 1);
    pid_t pid = 0;
    const bool parsed =
        second != std::string_view::npos && text.size() > second + 1 && text.back() == '\n' &&
        std::from_chars(text.data(), text.data() + first, pid).ptr == text.data() + first &&
        pid > 0;
    if (!parsed) {
        return age > kDamagedMarkerAge;
    }
    const std::string_view boot = text.substr(first + 1, second - first - 1);
    const std::string_view host = text.substr(second + 1, text.size() - second - 2);
    if (host != ThisHostName()) {
        return age > kForeignMarkerAge;
    }
    if (boot != ThisBootId()) {
        return true;
    }
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes a stale marker, unless another process is doing the same: only the
// one that makes "<marker>.break" removes, and only the marker it judged.
void BreakStaleMarker(const std::string& marker, const MarkerSeen& judged)
{
    const std::string breaker = marker + ".break";
    FileDescriptor fd(OpenFile(breaker, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
    if (!fd.IsOpen()) {
        // One left by a process that ended while it removed a marker.
        const int err = errno;
        const MarkerSeen other = LookAtMarker(breaker);
        if (err == EEXIST && other.there && MarkerIsStale(breaker, other)) {
            ::unlink(breaker.c_str());
        }
        return;
    }
    const std::string text = MarkerText();
    const bool written = WriteAll(fd.Get(), text) && fd.Close() == 0;
    const MarkerSeen now = LookAtMarker(marker);
    if (written && now.there && now.dev == judged.dev && now.ino == judged.ino &&
        now.bytes == judged.bytes) {
        ::unlink(marker.c_str());
    }
    ::unlink(breaker.c_str());
}

std::string LockWaitText(const std::string& path, std::chrono::milliseconds wait)
{
    return path + ": another process is saving it and did not finish within " +
           IntText(std::chrono::ceil<std::chrono::seconds>(wait).count()) + " seconds";
}

} // namespace

void SetFlockCall(int (*call)(int fd, int operation))
{
    g_flockCall = call;
}

bool FolderLock::Lock(const std::string& path, std::string* error, std::chrono::milliseconds wait)
{
    Unlock();
    std::string target;
    if (int err = 0; !FollowLinks(path, target, err)) {
        SetFileError(error, path, target, "cannot follow the link", err);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };
    const std::string lockPath = target + ".lock";
    for (int reopened = 0;; ++reopened) {
        FileDescriptor fd(OpenLockFile(lockPath));
        if (!fd.IsOpen()) {
            SetFileError(error, path, target, "cannot make its lock file " + lockPath, errno);
            return false;
        }
        int failure = 0;
        while (CallFlock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno != EWOULDBLOCK) {
                failure = errno;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                if (error != nullptr) {
                    *error = LockWaitText(path, wait);
                }
                return false;
            }
            pause();
        }
        if (failure != 0) {
            break; // no such locks here: the marker below instead
        }
        // Locked, unless the lock file was put aside meanwhile (by a process
        // that found it not private): the lock counts on the file the name
        // gives.
        if (IsFileAt(fd.Get(), lockPath)) {
            m_fd = fd.Release();
            return true;
        }
        if (reopened == 100) {
            if (error != nullptr) {
                *error = path + ": its lock file " + lockPath + " keeps being replaced";
            }
            return false;
        }
    }

    // The file system has no flock locks: a marker that exists only while held.
    const std::string marker = target + ".locked";
    const std::string text = MarkerText();
    for (;;) {
        FileDescriptor fd(OpenFile(marker, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
        if (fd.IsOpen()) {
            if (!WriteAll(fd.Get(), text) || fd.Close() != 0) {
                const int err = errno;
                ::unlink(marker.c_str());
                SetError(error, path, "cannot write its lock file " + marker, err);
                return false;
            }
            m_marker = marker;
            m_markerBytes = text;
            return true;
        }
        if (errno != EEXIST) {
            SetFileError(error, path, target,
                         "cannot lock it: its folder has no locks, and cannot make its lock file " +
                             marker,
                         errno);
            return false;
        }
        const MarkerSeen seen = LookAtMarker(marker);
        if (seen.there && MarkerIsStale(marker, seen)) {
            BreakStaleMarker(marker, seen);
            if (!LookAtMarker(marker).there) {
                continue;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (error != nullptr) {
                *error = LockWaitText(path, wait) + " (or a lock file " + marker +
                         " was left behind; remove it if no calculator is saving)";
            }
            return false;
        }
        pause();
    }
}

void FolderLock::Unlock()
{
    if (m_fd >= 0) {
        ::close(m_fd); // lets go of the lock
        m_fd = -1;
    }
    if (!m_marker.empty()) {
        // Only this lock's own marker (another process may have taken it as
        // stale after a very long hold).
        const MarkerSeen seen = LookAtMarker(m_marker);
        if (seen.there && seen.bytes == m_markerBytes) {
            ::unlink(m_marker.c_str());
        }
        m_marker.clear();
        m_markerBytes.clear();
    }
}

CreateOutcome CreateNewFile(const std::string& path, std::string_view bytes, std::string* error,
                            unsigned mode)
{
    FileDescriptor fd(
        OpenFile(path, O_WRONLY | O_CREAT | O_EXCL, static_cast<mode_t>(mode & 07777)));
    if (!fd.IsOpen()) {
        const int err = errno;
        SetError(error, path, "cannot create", err);
        return err == EEXIST ? CreateOutcome::Exists : CreateOutcome::Failed;
    }
    Step(WriteStep::Opened);
    if (const auto failed = WriteFlushClose(fd, bytes, true)) {
        fd.Close();
        ::unlink(path.c_str());
        SetError(error, path, failed->what, failed->err);
        return CreateOutcome::Failed;
    }
    return CreateOutcome::Created;
}

bool FilePermissions(const std::string& path, unsigned& mode)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    mode = static_cast<unsigned>(st.st_mode & 07777);
    return true;
}

bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error)
{
    // Non-blocking, so a FIFO cannot hold the open; only a regular file is
    // written, since only a regular file can be cut back after a failure.
    FileDescriptor fd(OpenFile(path, O_WRONLY | O_APPEND | O_NONBLOCK));
    std::string created; // the file this call made, removed again on a failure
    if (!fd.IsOpen() && errno == ENOENT) {
        // Missing (or a link to a missing file): made where the link points.
        if (int err = 0; !FollowLinks(path, created, err)) {
            SetError(error, path, "cannot follow the link", err);
            return false;
        }
        fd.Reset(OpenFile(created, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666));
    }
    if (!fd.IsOpen()) {
        const int err = errno;
        struct stat st {};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            SetNotRegular(error, path);
        } else {
            SetError(error, path, "cannot open for writing", err);
        }
        return false;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        SetError(error, path, "cannot examine", errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        SetNotRegular(error, path);
        return false;
    }
    Step(WriteStep::Opened);

    if (const auto failed = WriteFlushClose(fd, bytes, true)) {
        // Cut off what got in, through the path when the file is already closed.
        if (!created.empty()) {
            ::unlink(created.c_str());
        } else if (fd.IsOpen() ? ::ftruncate(fd.Get(), st.st_size) != 0
                               : ::truncate(path.c_str(), st.st_size) != 0) {
            SetError(error, path, "cannot take back a failed append", errno);
            return false;
        }
        SetError(error, path, failed->what, failed->err);
        return false;
    }
    return true;
}

} // namespace storage
