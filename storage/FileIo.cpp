#include "storage/FileIo.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

void SetError(std::string* error, const std::string& path, std::string_view what, int err)
{
    if (error != nullptr) {
        *error = FileErrorText(path, what, err);
    }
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

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// Follows symbolic links from `path` until it names something that is not a
// link, or nothing at all (the file a dangling link would create). False with
// `err` set when a link cannot be read or the chain does not end.
bool FollowLinks(const std::string& path, std::string& target, int& err)
{
    target = path;
    for (int hop = 0; hop < 40; ++hop) {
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
        const std::string link(buf, static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    err = ELOOP;
    return false;
}

// Flushes the folder entry of a renamed file. A failure here does not undo
// the rename, which has already taken effect, so it is not reported.
void SyncFolderOf(const std::string& path)
{
    const std::string folder = FolderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string IntText(long long value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string FileErrorText(const std::string& path, std::string_view what, int err)
{
    std::string text = path;
    text += ": ";
    text += what;
    text += ": ";
    text += std::strerror(err);
    return text;
}

ReadOutcome ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes,
                          std::string* error)
{
    bytes.clear();
    int fd;
    do {
        // Non-blocking, so a FIFO with no writer cannot hold the open.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            return ReadOutcome::Missing;
        }
        // A socket cannot be opened at all; say what it is.
        struct stat st {};
        if (error != nullptr && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            *error = path + ": not a regular file";
        } else {
            SetError(error, path, "cannot open", err);
        }
        return ReadOutcome::Failed;
    }

    // Only a regular file: a FIFO, device or socket could block a read or
    // never end, and a folder has no bytes.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        SetError(error, path, "cannot examine", err);
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error != nullptr) {
            *error = path + ": not a regular file";
        }
        return ReadOutcome::Failed;
    }

    // Size the buffer from the file's length (one byte more, to meet the end
    // of the file at once), but read until the end whatever that length said.
    std::size_t size = 4096;
    if (st.st_size > 0) {
        size = static_cast<std::size_t>(st.st_size) + 1;
    }
    bytes.resize(size < maxBytes ? size : maxBytes);
    std::size_t used = 0;
    while (used < maxBytes) {
        if (used == bytes.size()) {
            const std::size_t grown = bytes.size() > maxBytes / 2 ? maxBytes : bytes.size() * 2;
            bytes.resize(grown);
        }
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            bytes.clear();
            SetError(error, path, "cannot read", err);
            return ReadOutcome::Failed;
        }
        if (n == 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    ::close(fd);
    return ReadOutcome::Ok;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                           bool durable)
{
    // A link stays a link: the file it points to is the one replaced.
    std::string target;
    if (int err = 0; !FollowLinks(path, target, err)) {
        SetError(error, path, "cannot follow the link", err);
        return false;
    }
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) {
        if (error != nullptr) {
            *error = path + ": the file is read-only";
        }
        return false;
    }

    // A name of our own in the same folder, so the rename stays on one file system.
    static unsigned long counter = 0;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temp = target + ".tmp." + IntText(::getpid()) + "." +
               IntText(static_cast<long long>(counter++));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        SetError(error, path, "cannot create a temporary file beside it", errno);
        return false;
    }

    // Keep the permission bits of the file being replaced; a new file gets
    // 0666 less the umask, as any other file would.
    if (exists && S_ISREG(st.st_mode)) {
        ::fchmod(fd, st.st_mode & 07777);
    }

    const auto fail = [&](std::string_view what, int err) {
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temp.c_str());
        SetError(error, path, what, err);
        return false;
    };
    if (!WriteAll(fd, bytes)) {
        return fail("cannot write the temporary file", errno);
    }
    if (durable && ::fsync(fd) != 0) {
        return fail("cannot flush the temporary file to disk", errno);
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) {
        return fail("cannot close the temporary file", errno);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail("cannot replace the file", errno);
    }
    if (durable) {
        SyncFolderOf(target);
    }
    return true;
}

CreateOutcome CreateNewFile(const std::string& path, std::string_view bytes, std::string* error,
                            unsigned mode)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    static_cast<mode_t>(mode & 07777));
    if (fd < 0) {
        const int err = errno;
        SetError(error, path, "cannot create", err);
        return err == EEXIST ? CreateOutcome::Exists : CreateOutcome::Failed;
    }
    const auto fail = [&](std::string_view what, int err) {
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(path.c_str());
        SetError(error, path, what, err);
        return CreateOutcome::Failed;
    };
    if (!WriteAll(fd, bytes)) {
        return fail("cannot write", errno);
    }
    if (::fsync(fd) != 0) {
        return fail("cannot flush to disk", errno);
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) {
        return fail("cannot close", errno);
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

bool WriteIntoFile(const std::string& path, std::string_view bytes, WriteAt where,
                   std::string* error)
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (where == WriteAt::End ? O_APPEND : 0);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        SetError(error, path, "cannot open for writing", errno);
        return false;
    }
    if (!WriteAll(fd, bytes)) {
        const int err = errno;
        ::close(fd);
        SetError(error, path, "cannot write", err);
        return false;
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        SetError(error, path, "cannot flush to disk", err);
        return false;
    }
    if (::close(fd) != 0) {
        SetError(error, path, "cannot close", errno);
        return false;
    }
    return true;
}

} // namespace storage
