#include "storage/FileWrite.h"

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
        return StepFailure{"cannot write", errno};
    }
    StepDone(WriteStep::Written);
    if (durable && ::fsync(fd.Get()) != 0) {
        return StepFailure{"cannot flush to disk", errno};
    }
    StepDone(WriteStep::Flushed);
    if (fd.Close() != 0) {
        return StepFailure{"cannot close", errno};
    }
    StepDone(WriteStep::Closed);
    return std::nullopt;
}

} // namespace storage
