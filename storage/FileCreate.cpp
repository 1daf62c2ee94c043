/*
 * Creates a file with O_EXCL, so nothing already at the path, a link included, is ever written
 * through, then writes and flushes it with WriteFlushClose and removes it again when that fails.
 * FilePermissions reads the mode bits that such a copy is then created with.
 */
#include "storage/FileCreate.h"
#include "i18n/Text.h"

#include "storage/FileErrors.h"
#include "storage/FileWrite.h"
#include "storage/Posix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

CreateOutcome CreateNewFile(const std::string& path, std::string_view bytes, std::string* error,
                            unsigned mode)
{
    posix::FileDescriptor fd(
        posix::OpenFile(path, O_WRONLY | O_CREAT | O_EXCL, static_cast<mode_t>(mode & 07777)));
    if (!fd.IsOpen()) {
        const int err = errno;
        SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot create"), err);
        // `error` is filled for Exists too, so a caller that goes on to try another name should
        // ignore it.
        return err == EEXIST ? CreateOutcome::Exists : CreateOutcome::Failed;
    }
    StepDone(WriteStep::Opened);
    if (const auto failed = WriteFlushClose(fd, bytes, true)) {
        // WriteFlushClose may fail before closing, so the descriptor is closed before the partial
        // file is unlinked.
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

} // namespace storage
