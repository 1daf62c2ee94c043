#include "storage/FileErrors.h"
#include "i18n/Text.h"

#include "storage/IntText.h"
#include "storage/Posix.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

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

// Why the folder that should hold `file` cannot be used, when that is the
// trouble: one of its folders is a file, or it does not exist (and, when the
// folder above it is there, whether that one lets it be created). Nothing
// when its folder is there.
std::optional<std::string> FolderProblem(const std::string& file)
{
    using posix::FolderOf;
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

} // namespace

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

std::string LockWaitText(const std::string& path, std::chrono::milliseconds wait)
{
    return path + ": " +
           i18n::Arg(QV_TR("FileIo", "another process is saving it and did not finish within "
                                     "%1 seconds"),
                     {IntText(std::chrono::ceil<std::chrono::seconds>(wait).count())});
}

} // namespace storage
