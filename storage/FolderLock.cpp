#include "storage/FolderLock.h"
#include "i18n/Text.h"

#include "storage/FileErrors.h"
#include "storage/LockMarker.h"
#include "storage/TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace storage {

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
    std::string temp;
    posix::FileDescriptor fd(CreateTemporaryBeside(lockPath, O_RDWR | O_NOFOLLOW, 0600, temp));
    if (!fd.IsOpen()) {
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

// Opens the lock file for writing, creating it private when missing; one of
// this user's that others may read or write is made private. -1 with errno
// set when it cannot be had (the folder cannot be written).
int OpenLockFile(const std::string& lockPath)
{
    posix::FileDescriptor fd(
        posix::OpenFile(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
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

} // namespace

void SetFlockCall(int (*call)(int fd, int operation))
{
    g_flockCall = call;
}

bool FolderLock::Lock(const std::string& path, std::string* error, std::chrono::milliseconds wait)
{
    Unlock();
    std::string target;
    if (int err = 0; !posix::FollowLinks(path, target, err)) {
        SetFileError(error, path, target, QT_TRANSLATE_NOOP("FileIo", "cannot follow the link"), err);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const std::string lockPath = target + ".lock";
    for (int reopened = 0;; ++reopened) {
        posix::FileDescriptor fd(OpenLockFile(lockPath));
        if (!fd.IsOpen()) {
            SetFileError(error, path, target,
                         i18n::Arg(QV_TR("FileIo", "cannot make its lock file %1"), {lockPath}),
                         errno);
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
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (failure != 0) {
            break; // no such locks here: the marker instead
        }
        // Locked, unless the lock file was put aside meanwhile (by a process
        // that found it not private): the lock counts on the file the name
        // gives.
        if (IsFileAt(fd.Get(), lockPath)) {
            m_lockFile.Reset(fd.Release());
            return true;
        }
        if (reopened == 100) {
            if (error != nullptr) {
                *error = path + ": " +
                         i18n::Arg(QV_TR("FileIo", "its lock file %1 keeps being replaced"),
                                   {lockPath});
            }
            return false;
        }
    }

    // The file system has no flock locks: a marker that exists only while held.
    return TakeLockMarker(path, target, deadline, wait, error, m_marker, m_markerBytes);
}

void FolderLock::Unlock()
{
    m_lockFile.Close(); // lets go of the lock
    if (!m_marker.empty()) {
        DropLockMarker(m_marker, m_markerBytes);
        m_marker.clear();
        m_markerBytes.clear();
    }
}

} // namespace storage
