// Reading a file: the one reader of the template file, the state files, the
// report's folder file and the process's own /proc entries. Only a regular
// file is read, and the call opens, reads and closes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace storage {

enum class ReadOutcome {
    Ok,       // the bytes were read
    Missing,  // there is no file at the path (nor, perhaps, its folder)
    Failed,   // something is there but could not be opened or read
    TooLarge, // the file is longer than the caller's size limit: not read
};

inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// The one reader of files: reads a regular file from its start and hands its
// bytes to `take`, in order, in pieces as large as the file but at most 1 MiB
// (a small file costs no more memory than its length, a large one is never
// held whole here), until the end of the file or until `take` returns false.
// Only a regular file is read (links followed): a FIFO, device, folder or
// socket is Failed at once, without waiting on it. A file longer than
// `sizeLimit` is TooLarge: not read at all, or no further once it has grown
// past the limit while being read. On Failed, `error` (when given) names the
// file and the reason.
ReadOutcome ReadFileInPieces(const std::string& path,
                             const std::function<bool(std::string_view piece)>& take,
                             std::uint64_t sizeLimit = kNoSizeLimit, std::string* error = nullptr);

// Reads the file from its start into `bytes`, at most `maxBytes` bytes (all
// of it by default), as ReadFileInPieces reads it. `bytes` is empty unless Ok.
ReadOutcome ReadFileBytes(const std::string& path, std::string& bytes,
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                          std::string* error = nullptr);

} // namespace storage
