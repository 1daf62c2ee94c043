#include "storage/FileReplace.h"
#include "i18n/Text.h"

#include "storage/FileErrors.h"
#include "storage/FileWrite.h"
#include "storage/Posix.h"
#include "storage/TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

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
    if (int err = 0; !posix::FollowLinks(path, target.path, err)) {
        SetFileError(error, path, target.path, QT_TRANSLATE_NOOP("FileIo", "cannot follow the link"), err);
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
    std::string temp;
    posix::FileDescriptor fd(CreateTemporaryBeside(target, O_WRONLY, 0666, temp));
    if (!fd.IsOpen()) {
        SetFileError(error, path, target, QT_TRANSLATE_NOOP("FileIo", "cannot create a temporary file beside it"), errno);
        return ReplaceOutcome::Failed;
    }
    StepDone(WriteStep::Opened);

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
    StepDone(WriteStep::Renamed);
    if (durable) {
        posix::SyncFolderOf(target);
    }
    return ReplaceOutcome::Ok;
}

int RemoveStaleTemporaryFiles(const std::string& path)
{
    std::string target;
    int err = 0;
    return posix::FollowLinks(path, target, err) ? RemoveStaleTemporariesOf(target) : 0;
}

} // namespace storage
