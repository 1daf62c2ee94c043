/*
 * Implements the marker-file lock. TakeLockMarker creates "<target>.locked" exclusively, writing
 * this process's pid, boot id and host name, and retries every 10 ms until the deadline. When a
 * marker is already there, LookAtMarker records its device, inode and bytes, and MarkerIsStale
 * judges it by host, boot id, process liveness and age. BreakStaleMarker then removes it under a
 * second exclusive file, so only one process removes, and only the marker it judged.
 * DropLockMarker removes the marker only while it still holds this lock's own bytes.
 */
#include "storage/LockMarker.h"
#include "i18n/Text.h"

#include "storage/FileErrors.h"
#include "storage/FileRead.h"
#include "storage/IntText.h"
#include "storage/Posix.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace storage {

namespace {

std::string ThisBootId()
{
    std::string id;
    // Reads at most 64 bytes. A missing or unreadable file leaves id empty and gives "-", so a
    // marker always keeps three space-separated fields.
    ReadFileBytes("/proc/sys/kernel/random/boot_id", id, 64);
    // The trailing newline is stripped so the id compares equal to the boot field parsed from a
    // marker.
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) {
        id.pop_back();
    }
    return id.empty() ? std::string("-") : id;
}

std::string ThisHostName()
{
    char name[256] = {};
    // Passing the size less one keeps a terminating zero even when the name is truncated.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "-";
    }
    std::string host = name;
    // A space in the host name would break the space-separated parse in MarkerIsStale, so each one
    // becomes an underscore.
    std::replace(host.begin(), host.end(), ' ', '_');
    return host;
}

// What a lock marker holds: "<pid> <boot id> <host name>\n".
std::string MarkerText()
{
    return IntText(::getpid()) + " " + ThisBootId() + " " + ThisHostName() + "\n";
}

// Both ages are measured from the marker's modification time: ten minutes for another host's
// marker, one minute for one that cannot be parsed.
constexpr std::chrono::seconds kForeignMarkerAge{600};
constexpr std::chrono::seconds kDamagedMarkerAge{60};

struct MarkerSeen {
    bool there = false;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string bytes;
};

// there stays false when lstat fails. Bytes are read only from a regular file, at most 512. The
// device and inode let a later look tell the same file from one that replaced it.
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
    // Parsed only with two spaces, something after the second, a final newline, and a positive pid
    // filling the text before the first space. For example, "123 abc h\n" gives pid 123, boot
    // "abc" and host "h".
    const bool parsed =
        second != std::string_view::npos && text.size() > second + 1 && text.back() == '\n' &&
        std::from_chars(text.data(), text.data() + first, pid).ptr == text.data() + first &&
        pid > 0;
    if (!parsed) {
        return age > kDamagedMarkerAge;
    }
    const std::string_view boot = text.substr(first + 1, second - first - 1);
    // The host runs from after the second space up to, but not including, the final newline.
    const std::string_view host = text.substr(second + 1, text.size() - second - 2);
    if (host != ThisHostName()) {
        return age > kForeignMarkerAge;
    }
    if (boot != ThisBootId()) {
        // Same host with another boot id: every process of that boot is gone.
        return true;
    }
    // Signal 0 only checks that the pid exists. Only ESRCH counts as gone, so EPERM (a live
    // process of another user) keeps the marker, and this process's own pid is never stale.
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes a stale marker, unless another process is doing the same: only the
// one that makes "<marker>.break" removes, and only the marker it judged.
void BreakStaleMarker(const std::string& marker, const MarkerSeen& judged)
{
    const std::string breaker = marker + ".break";
    posix::FileDescriptor fd(
        posix::OpenFile(breaker, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
    if (!fd.IsOpen()) {
        // One left by a process that ended while it removed a marker.
        const int err = errno;
        const MarkerSeen other = LookAtMarker(breaker);
        // A leftover break file is removed only when it is stale by the same rules. The marker
        // itself is left for the caller's next round.
        if (err == EEXIST && other.there && MarkerIsStale(breaker, other)) {
            ::unlink(breaker.c_str());
        }
        return;
    }
    const std::string text = MarkerText();
    // The break file holds the same pid text, so it can be judged stale if this process ends here.
    const bool written = posix::WriteAll(fd.Get(), text) && fd.Close() == 0;
    const MarkerSeen now = LookAtMarker(marker);
    // Unlinks only while the marker is still the judged file with the judged bytes, so a fresh
    // marker made by another process after the judgment survives.
    if (written && now.there && now.dev == judged.dev && now.ino == judged.ino &&
        now.bytes == judged.bytes) {
        ::unlink(marker.c_str());
    }
    ::unlink(breaker.c_str());
}

} // namespace

bool TakeLockMarker(const std::string& path, const std::string& target,
                    std::chrono::steady_clock::time_point deadline,
                    std::chrono::milliseconds wait, std::string* error, std::string& marker,
                    std::string& markerBytes)
{
    const std::string name = target + ".locked";
    const std::string text = MarkerText();
    for (;;) {
        posix::FileDescriptor fd(
            posix::OpenFile(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
        if (fd.IsOpen()) {
            // A partly written marker is removed at once, so it is never left to be judged
            // damaged.
            if (!posix::WriteAll(fd.Get(), text) || fd.Close() != 0) {
                const int err = errno;
                ::unlink(name.c_str());
                SetError(error, path,
                         i18n::Arg(QV_TR("FileIo", "cannot write its lock file %1"), {name}), err);
                return false;
            }
            marker = name;
            markerBytes = text;
            return true;
        }
        if (errno != EEXIST) {
            SetFileError(error, path, target,
                         i18n::Arg(QV_TR("FileIo", "cannot lock it: its folder has no locks, and "
                                                   "cannot make its lock file %1"),
                                   {name}),
                         errno);
            return false;
        }
        const MarkerSeen seen = LookAtMarker(name);
        if (seen.there && MarkerIsStale(name, seen)) {
            BreakStaleMarker(name, seen);
            // Retries at once only when the marker is really gone; otherwise the loop falls
            // through to the deadline check and sleep.
            if (!LookAtMarker(name).there) {
                continue;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (error != nullptr) {
                *error = LockWaitText(path, wait) + " " +
                         i18n::Arg(QV_TR("FileIo", "(or a lock file %1 was left behind; remove "
                                                   "it if no calculator is saving)"),
                                   {name});
            }
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void DropLockMarker(const std::string& marker, const std::string& markerBytes)
{
    const MarkerSeen seen = LookAtMarker(marker);
    // A marker that another process took over as stale holds other bytes and is left alone.
    if (seen.there && seen.bytes == markerBytes) {
        ::unlink(marker.c_str());
    }
}

} // namespace storage
