#include "storage/TemporaryFiles.h"

#include "storage/IntText.h"
#include "storage/Posix.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace storage {

namespace {

// Temporary files of a replacement are named "<name>.tmp.<pid>.<n>".
std::string TemporaryPrefix(const std::string& target)
{
    return posix::NameOf(target) + ".tmp.";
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

} // namespace

int CreateTemporaryBeside(const std::string& target, int flags, mode_t mode, std::string& temp)
{
    static std::atomic<unsigned long> counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temp = target + ".tmp." + IntText(::getpid()) + "." +
               IntText(static_cast<long long>(counter++));
        const int fd = posix::OpenFile(temp, flags | O_CREAT | O_EXCL, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

int RemoveStaleTemporariesOf(const std::string& target)
{
    const std::string folder = posix::FolderOf(target);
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

} // namespace storage
