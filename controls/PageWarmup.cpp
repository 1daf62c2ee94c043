#include "PageWarmup.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace controls {

namespace {
std::size_t PageSize()
{
    static const std::size_t size = [] {
        const long s = sysconf(_SC_PAGESIZE);
        return s > 0 ? static_cast<std::size_t>(s) : std::size_t{4096};
    }();
    return size;
}

// Heap blocks stay below glibc's threshold for mapping a block of its own, so
// they come from (and go back to) the heap the other allocations use.
constexpr std::size_t kHeapBlock = 64 * 1024 - 64;
} // namespace

bool PopulatePages(const void* data, std::size_t size)
{
    if (data == nullptr || size == 0)
        return true;
    const std::size_t page = PageSize();
    const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(data) + size;
    return madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
}

void PopulatePagesInBackground(const void* data, std::size_t size)
{
    if (data == nullptr || size == 0)
        return;
    try {
        std::thread([data, size] { PopulatePages(data, size); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the pages fault in when they are drawn.
    }
}

void PrefaultHeap(std::size_t bytes)
{
    if (bytes == 0)
        return;
    // Keep what is freed below at the top of the heap rather than trimming
    // it back right away. The top also holds malloc's own reserve and what
    // was free there before, hence the room to spare.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<std::size_t>(2 * bytes, INT_MAX)));
    const std::size_t page = PageSize();
    std::vector<void*> blocks;
    blocks.reserve(bytes / kHeapBlock + 1);
    for (std::size_t taken = 0; taken < bytes; taken += kHeapBlock) {
        auto* block = static_cast<char*>(std::malloc(kHeapBlock));
        if (block == nullptr)
            break;
        for (std::size_t i = 0; i < kHeapBlock; i += page)
            static_cast<volatile char*>(block)[i] = 0;
        blocks.push_back(block);
    }
    // Newest first, so each block joins the free space at the top.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
}

} // namespace controls
