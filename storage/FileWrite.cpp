/*
 * Runs a write, flush and close on a descriptor in that order and stops at the first failure with
 * its errno. Each finished step goes to an optional process-wide hook, which a test sets through
 * SetWriteStepHook.
 */
#include "storage/FileWrite.h"
#include "i18n/Text.h"

#include <cerrno>
#include <unistd.h>

namespace storage {

namespace {
void (*g_writeStepHook)(WriteStep) = nullptr;
} // namespace

void SetWriteStepHook(void (*hook)(WriteStep))
{
    g_writeStepHook = hook;
}

void StepDone(WriteStep step)
{
    if (g_writeStepHook != nullptr) {
        g_writeStepHook(step);
    }
}

std::optional<StepFailure> WriteFlushClose(posix::FileDescriptor& fd, std::string_view bytes,
                                           bool durable)
{
    if (!posix::WriteAll(fd.Get(), bytes)) {
        return StepFailure{QT_TRANSLATE_NOOP("FileIo", "cannot write"), errno};
    }
    StepDone(WriteStep::Written);
    // With durable false, fsync is skipped but Flushed is still reported, so a hook sees the same
    // steps either way.
    if (durable && ::fsync(fd.Get()) != 0) {
        return StepFailure{QT_TRANSLATE_NOOP("FileIo", "cannot flush to disk"), errno};
    }
    StepDone(WriteStep::Flushed);
    if (fd.Close() != 0) {
        return StepFailure{QT_TRANSLATE_NOOP("FileIo", "cannot close"), errno};
    }
    StepDone(WriteStep::Closed);
    return std::nullopt;
}

} // namespace storage
