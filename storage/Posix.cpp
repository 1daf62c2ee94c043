/*
 * Wraps the POSIX calls under storage. Open, read and write are retried on EINTR, and every
 * descriptor opened here carries O_CLOEXEC. It also splits paths, follows links and syncs folders.
 */
#include "storage/Posix.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace storage::posix {

int FileDescriptor::Close()
{
    const int fd = m_fd;
    // Clearing m_fd before close means a second Close, or the destructor after a failed one, never
    // closes the same number again.
    m_fd = -1;
    return fd >= 0 ? ::close(fd) : 0;
}

int OpenFile(const std::string& path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t ReadSome(int fd, char* buffer, std::size_t size)
{
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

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
        // A write of zero bytes would loop forever, so it is reported as EIO.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // "/a" gives "/", "a/b/c" gives "a/b", and "name" gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FollowLinks(const std::string& path, std::string& target, int& err)
{
    target = path;
    for (int followed = 0;; ++followed) {
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf);
        if (n < 0) {
            // EINVAL means the path is not a link; ENOENT means nothing is there, so the path
            // itself is the file to create.
            if (errno == EINVAL || errno == ENOENT) {
                return true; // not a link, or nothing there yet
            }
            err = errno;
            return false;
        }
        // A result as long as the buffer may be truncated, so it is refused as too long.
        if (n == 0 || static_cast<std::size_t>(n) >= sizeof buf) {
            err = n == 0 ? ENOENT : ENAMETOOLONG;
            return false;
        }
        // Checked after a successful readlink, so exactly kMaxLinks links are followed and the
        // next one fails with ELOOP.
        if (followed == kMaxLinks) {
            err = ELOOP;
            return false;
        }
        const std::string link(buf, static_cast<std::size_t>(n));
        // A relative link resolves against the folder of the link itself, not the working
        // directory.
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
}

void SyncFolderOf(const std::string& path)
{
    const FileDescriptor fd(OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY));
    if (fd.IsOpen()) {
        ::fsync(fd.Get());
    }
}

} // namespace storage::posix
