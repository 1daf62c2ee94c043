#include "storage/FileIo.h"

#include <cerrno>
#include <charconv>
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

// Flushes the folder entry of a renamed file. A failure here does not undo
// the rename, which has already taken effect, so it is not reported.
void SyncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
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
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            return ReadOutcome::Missing;
        }
        SetError(error, path, "cannot open", err);
        return ReadOutcome::Failed;
    }

    // Size the buffer from the file's length (one byte more, to meet the end
    // of the file at once), but read until the end whatever that length said.
    struct stat st {};
    std::size_t size = 4096;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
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
    // A name of our own in the same folder, so the rename stays on one file system.
    static unsigned long counter = 0;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temp =
            path + ".tmp." + IntText(::getpid()) + "." + IntText(static_cast<long long>(counter++));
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
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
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
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return fail("cannot replace the file", errno);
    }
    if (durable) {
        SyncFolderOf(path);
    }
    return true;
}

CreateOutcome CreateNewFile(const std::string& path, std::string_view bytes, std::string* error)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
