// Replacing a file atomically: the template file and the state files are
// never left empty or half-written, whatever stops the write.
#pragma once

#include <string>
#include <string_view>

namespace storage {

enum class ReplaceOutcome {
    Ok,       // replaced (from CheckReplace: nothing stands in the way)
    ReadOnly, // its owner made the file read-only (no owner write bit): left as it is
    NotAFile, // a FIFO, device, socket or folder is there, directly or at the end
              // of a link: left exactly as it is (only a regular file is replaced)
    Failed,   // nothing was written; the old file is untouched
};

// Replaces the file with `bytes` so that it holds either its old content or
// the new one, never a mix: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the file. A path that
// is a symbolic link is followed: the file it points to is replaced where it
// lives and the link stays. Only a regular file, or nothing, is ever
// replaced. An existing file's permission bits are kept.
// Anything but Ok leaves the old file untouched and no temporary file behind,
// and `error` names the file and the reason (or the failing step); a folder
// on the way that is a file, or that is missing, is named as the reason.
// With `durable` false the flushes to disk are left to the system: for a file
// whose content can always be made again (the default templates).
ReplaceOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                     std::string* error = nullptr, bool durable = true);

// What ReplaceFileAtomically would find standing in the way of replacing the
// file at `path`, checked the same way before it writes anything: Ok when
// nothing does. Lets a caller that must do something first (keep a copy of
// the old content) know that the replacement will not be refused.
ReplaceOutcome CheckReplace(const std::string& path, std::string* error = nullptr);

// Removes the temporary files that replacing `path` left behind when the
// process doing it ended part-way (killed, or the machine stopped): those
// named for a process that no longer runs. ReplaceFileAtomically does this
// first, and start-up does it for each file. Gives how many were removed.
int RemoveStaleTemporaryFiles(const std::string& path);

} // namespace storage
