// Pages warmed ahead of time are in place when they are first written, and
// warming them never changes what they hold.
#include "controls/PageWarmup.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

long ThreadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Minor faults taken by writing one byte into each page of [p, p + size).
long FaultsToWrite(char* p, std::size_t size)
{
    const long before = ThreadFaults();
    for (std::size_t i = 0; i < size; i += kPage)
        static_cast<volatile char*>(p)[i] = 1;
    return ThreadFaults() - before;
}

struct Mapping {
    explicit Mapping(std::size_t pages) : size(pages * kPage)
    {
        void* m = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data = m == MAP_FAILED ? nullptr : static_cast<char*>(m);
    }
    ~Mapping()
    {
        if (data)
            munmap(data, size);
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    std::size_t ResidentPages() const
    {
        std::vector<unsigned char> in(size / kPage);
        if (mincore(data, size, in.data()) != 0)
            return 0;
        std::size_t n = 0;
        for (unsigned char c : in)
            n += c & 1;
        return n;
    }

    std::size_t size;
    char* data;
};

bool SystemCanPopulate()
{
    Mapping probe(1);
    return probe.data && controls::PopulatePages(probe.data, probe.size);
}

TEST(PageWarmup, PopulatedPagesTakeNoFaultAndKeepTheirContents)
{
    if (!SystemCanPopulate())
        GTEST_SKIP() << "this kernel cannot map pages ahead (Linux 5.14 or later can)";
    constexpr std::size_t kPages = 64;

    Mapping fresh(kPages);
    ASSERT_NE(fresh.data, nullptr);
    // A range that starts and ends inside a page covers those pages too.
    ASSERT_TRUE(controls::PopulatePages(fresh.data + 100, fresh.size - 200));
    EXPECT_EQ(fresh.ResidentPages(), kPages);
    EXPECT_LE(FaultsToWrite(fresh.data, fresh.size), 2);

    Mapping used(kPages);
    ASSERT_NE(used.data, nullptr);
    for (std::size_t i = 0; i < kPages / 2; ++i)
        std::memset(used.data + i * kPage, static_cast<int>('a' + i % 26), kPage);
    ASSERT_TRUE(controls::PopulatePages(used.data, used.size));
    for (std::size_t i = 0; i < kPages; ++i) {
        const char want = i < kPages / 2 ? static_cast<char>('a' + i % 26) : '\0';
        EXPECT_EQ(used.data[i * kPage], want) << "page " << i;
        EXPECT_EQ(used.data[i * kPage + kPage - 1], want) << "page " << i;
    }
}

TEST(PageWarmup, UnmappedOrEmptyRangesAreHarmless)
{
    Mapping gone(4);
    ASSERT_NE(gone.data, nullptr);
    char* const where = gone.data;
    munmap(where, gone.size);
    gone.data = nullptr;

    EXPECT_FALSE(controls::PopulatePages(where, 4 * kPage));
    EXPECT_TRUE(controls::PopulatePages(nullptr, 4 * kPage));
    EXPECT_TRUE(controls::PopulatePages(where, 0));
    controls::PopulatePagesInBackground(where, 4 * kPage);
    controls::PopulatePagesInBackground(nullptr, 0);
}

TEST(PageWarmup, BackgroundPopulationMapsTheRange)
{
    if (!SystemCanPopulate())
        GTEST_SKIP() << "this kernel cannot map pages ahead (Linux 5.14 or later can)";
    constexpr std::size_t kPages = 80; // about a window's drawing buffer
    Mapping image(kPages);
    ASSERT_NE(image.data, nullptr);
    controls::PopulatePagesInBackground(image.data, image.size);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (image.ResidentPages() < kPages && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(image.ResidentPages(), kPages);
}

// Allocates `bytes` in blocks the size of a window's allocations and writes
// every page; the exit status of a child process reports the faults taken.
long FaultsToFillHeap(std::size_t bytes)
{
    const long before = ThreadFaults();
    std::vector<char*> blocks;
    for (std::size_t done = 0; done < bytes; done += 2048) {
        auto* b = static_cast<char*>(std::malloc(2048));
        std::memset(b, 1, 2048);
        blocks.push_back(b);
    }
    const long faults = ThreadFaults() - before;
    for (char* b : blocks)
        std::free(b);
    return faults;
}

// Runs `body` in a child process, whose heap is as fresh as a starting
// program's, and returns what it exits with.
int InChild(int (*body)())
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PageWarmup, PrefaultedHeapServesLaterAllocationsWithoutFaults)
{
    constexpr std::size_t kUse = 512 * 1024; // 128 pages
    const int cold =
        InChild([] { return static_cast<int>(std::min<long>(FaultsToFillHeap(kUse), 250)); });
    const int warm = InChild([] {
        controls::PrefaultHeap(2 * kUse);
        return static_cast<int>(std::min<long>(FaultsToFillHeap(kUse), 250));
    });
    // The vector of block pointers and malloc's own bookkeeping may still
    // take a few.
    EXPECT_GE(cold, 100) << "a fresh heap faults on every new page";
    EXPECT_LE(warm, 12) << "the warmed heap had its pages in place";
}

} // namespace
