#include "storage/FileAppend.h"
#include "i18n/Text.h"

#include "storage/FileErrors.h"
#include "storage/FileWrite.h"
#include "storage/Posix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error)
{
    // Non-blocking, so a FIFO cannot hold the open; only a regular file is
    // written, since only a regular file can be cut back after a failure.
    posix::FileDescriptor fd(posix::OpenFile(path, O_WRONLY | O_APPEND | O_NONBLOCK));
    std::string created; // the file this call made, removed again on a failure
    if (!fd.IsOpen() && errno == ENOENT) {
        // Missing (or a link to a missing file): made where the link points.
        if (int err = 0; !posix::FollowLinks(path, created, err)) {
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot follow the link"), err);
            return false;
        }
        fd.Reset(posix::OpenFile(created, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666));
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
    StepDone(WriteStep::Opened);

    if (const auto failed = WriteFlushClose(fd, bytes, true)) {
        // Cut off what got in, through the path when the file is already closed.
        if (!created.empty()) {
            ::unlink(created.c_str());
        } else if (fd.IsOpen() ? ::ftruncate(fd.Get(), st.st_size) != 0
                               : ::truncate(path.c_str(), st.st_size) != 0) {
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot take back a failed append"), errno);
            return false;
        }
        SetError(error, path, failed->what, failed->err);
        return false;
    }
    return true;
}

} // namespace storage
