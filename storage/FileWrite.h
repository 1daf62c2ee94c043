// The one write sequence of every file storage writes (a new file, the
// temporary file of a replacement, an append): all the bytes, a flush to
// disk, the close; and the hook that lets a test stop the process at any of
// its steps. For storage's own files and its tests.
#pragma once

#include "storage/Posix.h"

#include <optional>
#include <string_view>

namespace storage {

// The steps of a write, in order; Renamed only when a file is replaced.
enum class WriteStep { Opened, Written, Flushed, Closed, Renamed };
// When set, called after each step of every write: lets a test stop the
// process at a chosen step. The program never sets it.
void SetWriteStepHook(void (*hook)(WriteStep));

// A write has reached `step`: calls the hook, when one is set.
void StepDone(WriteStep step);

// The step that failed ("cannot write", ...) and its errno.
struct StepFailure {
    std::string_view what;
    int err;
};

// Writes all of `bytes` to `fd`, flushes them to disk (when `durable`) and
// closes it, reaching Written, Flushed and Closed on the way. The step that
// failed, if one did; `fd` may then still be open.
std::optional<StepFailure> WriteFlushClose(posix::FileDescriptor& fd, std::string_view bytes,
                                           bool durable);

} // namespace storage
