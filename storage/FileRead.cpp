#include "storage/FileRead.h"
#include "i18n/Text.h"

#include "storage/FileErrors.h"
#include "storage/Posix.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace storage {

ReadOutcome ReadFileInPieces(const std::string& path,
                             const std::function<bool(std::string_view piece)>& take,
                             std::uint64_t sizeLimit, std::string* error)
{
    // Non-blocking, so a FIFO with no writer cannot hold the open.
    const posix::FileDescriptor fd(posix::OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!fd.IsOpen()) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            return ReadOutcome::Missing;
        }
        // A socket cannot be opened at all; say what it is.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            SetNotRegular(error, path);
        } else {
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot open"), err);
        }
        return ReadOutcome::Failed;
    }

    // Only a regular file: a FIFO, device or socket could block a read or
    // never end, and a folder has no bytes.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot examine"), errno);
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        SetNotRegular(error, path);
        return ReadOutcome::Failed;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > sizeLimit) {
        return ReadOutcome::TooLarge;
    }

    // A piece as large as the file (one byte more meets its end at once, or
    // sees it grow), at least 256 bytes and at most 1 MiB; the file is read to
    // its end whatever its length said.
    const auto pieceSize =
        static_cast<std::size_t>(std::clamp<std::uint64_t>(size + 1, 256, std::uint64_t{1} << 20));
    const auto piece = std::make_unique_for_overwrite<char[]>(pieceSize);
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = posix::ReadSome(fd.Get(), piece.get(), pieceSize);
        if (n < 0) {
            SetError(error, path, QT_TRANSLATE_NOOP("FileIo", "cannot read"), errno);
            return ReadOutcome::Failed;
        }
        if (n == 0) {
            return ReadOutcome::Ok;
        }
        total += static_cast<std::uint64_t>(n);
        if (total > sizeLimit) {
            return ReadOutcome::TooLarge;
        }
        if (!take(std::string_view(piece.get(), static_cast<std::size_t>(n)))) {
            return ReadOutcome::Ok;
        }
    }
}

ReadOutcome ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes,
                          std::string* error)
{
    bytes.clear();
    const ReadOutcome outcome = ReadFileInPieces(
        path,
        [&bytes, maxBytes](std::string_view piece) {
            bytes.append(piece.substr(0, maxBytes - bytes.size()));
            return bytes.size() < maxBytes;
        },
        kNoSizeLimit, error);
    if (outcome != ReadOutcome::Ok) {
        bytes.clear();
    }
    return outcome;
}

} // namespace storage
