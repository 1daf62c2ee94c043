#include "storage/FileIo.h"
#include "i18n/Text.h"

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

// "<path>: <what>: <strerror(err)>", `what` (a text of the "FileIo" context)
// in the reader's language.
std::string FileErrorText(const std::string& path, std::string_view what, int err)
{
    std::string text = path;
    text += ": ";
    text += i18n::Tr("FileIo", std::string(what).c_str());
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
        *error = path + ": " + QV_TR("FileIo", "not a regular file");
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
        return StepFailure{QT_TRANSLATE_NOOP("FileIo", "cannot write"), errno};
    }
    Step(WriteStep::Written);
    if (durable && ::fsync(fd.Get()) != 0) {
        return StepFailure{QT_TRANSLATE_NOOP("FileIo", "cannot flush to disk"), errno};
    }
    Step(WriteStep::Flushed);
    if (fd.Close() != 0) {
        return StepFailure{QT_TRANSLATE_NOOP("FileIo", "cannot close"), errno};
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
                return i18n::Arg(QV_TR("FileIo", "%1 is not a folder"), {folder});
            }
            if (missing.empty()) {
                return std::nullopt;
            }
            // What creating the missing folder here would meet.
            if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
                return i18n::Arg(
                    QV_TR("FileIo", "the folder %1 does not exist and cannot be created: %2"),
                    {missing, std::strerror(errno)});
            }
            return i18n::Arg(QV_TR("FileIo", "the folder %1 does not exist"), {missing});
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
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot open"), err);
        }
        return ReadOutcome::Failed;
    }

    // Only a regular file: a FIFO, device or socket could block a read or
    // never end, and a folder has no bytes.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot examine"), errno);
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
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot read"), errno);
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
        SetFileError(error, path, target.path,
                     QT_TRANSLATE_NOOP("FileIo", "cannot follow the link"), err);
        return ReplaceOutcome::Failed;
    }
    target.exists = ::stat(target.path.c_str(), &target.st) == 0;
    if (target.exists && !S_ISREG(target.st.st_mode)) {
        SetNotRegular(error, path);
        return ReplaceOutcome::NotAFile;
    }
    if (target.exists && (target.st.st_mode & S_IWUSR) == 0) {
        if (error != nullptr) {
            *error = path + ": " + QV_TR("FileIo", "the file is read-only");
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
        SetFileError(error, path, target,
                     QT_TRANSLATE_NOOP("FileIo", "cannot create a temporary file beside it"),
                     errno);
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
        failed = StepFailure{QT_TRANSLATE_NOOP("FileIo", "cannot replace the file"), errno};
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

bool FolderLock::Lock(const std::string& path, std::string* error, std::chrono::milliseconds wait)
{
    Unlock();
    std::string target;
    if (int err = 0; !FollowLinks(path, target, err)) {
        SetFileError(error, path, target, QT_TRANSLATE_NOOP("FileIo", "cannot follow the link"),
                     err);
        return false;
    }
    FileDescriptor fd(OpenFile(FolderOf(target), O_RDONLY | O_DIRECTORY));
    if (!fd.IsOpen()) {
        SetFileError(error, path, target,
                     QT_TRANSLATE_NOOP("FileIo", "cannot open its folder to lock it"), errno);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return true; // this file system has no such locks
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (error != nullptr) {
                *error =
                    path + ": another process is saving in its folder and did not finish within " +
                    IntText(std::chrono::ceil<std::chrono::seconds>(wait).count()) + " seconds";
            }
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_fd = fd.Release();
    return true;
}

void FolderLock::Unlock()
{
    if (m_fd >= 0) {
        ::close(m_fd); // lets go of the lock
        m_fd = -1;
    }
}

CreateOutcome CreateNewFile(const std::string& path, std::string_view bytes, std::string* error,
                            unsigned mode)
{
    FileDescriptor fd(
        OpenFile(path, O_WRONLY | O_CREAT | O_EXCL, static_cast<mode_t>(mode & 07777)));
    if (!fd.IsOpen()) {
        const int err = errno;
        SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot create"), err);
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
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot follow the link"), err);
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
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot open for writing"), err);
        }
        return false;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot examine"), errno);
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
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot take back a failed append"),
                     errno);
            return false;
        }
        SetError(error, path, failed->what, failed->err);
        return false;
    }
    return true;
}

} // namespace storage
