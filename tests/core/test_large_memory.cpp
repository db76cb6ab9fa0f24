// The memory of the list's blocks and buffers: given back, it serves the next
// request of its size, whichever thread asks, and is let go under pressure.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <thread>

#include "core/large_memory.h"

using namespace planetovka;

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

class LargeMemory : public ::testing::Test {
protected:
    void SetUp() override { ReleaseKeptLarge(); }
    void TearDown() override { ReleaseKeptLarge(); }
};

TEST_F(LargeMemory, GivenBackServesTheSameSizeAgain)
{
    void* a = AllocateLarge(6 * kMiB);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % (2 * kMiB), 0u);
    static_cast<char*>(a)[6 * kMiB - 1] = 1;  // all of it is there
    FreeLarge(a, 6 * kMiB);
    EXPECT_EQ(KeptLargeBytes(), 6 * kMiB);

    // Another size is fresh memory; the kept block waits.
    void* b = AllocateLarge(10 * kMiB);
    EXPECT_NE(b, a);
    EXPECT_EQ(KeptLargeBytes(), 6 * kMiB);
    // A request that rounds to the same large pages gets the kept block,
    // from another thread as well (the sorts' buffers are the pool's).
    void* c = nullptr;
    std::thread([&] { c = AllocateLarge(5 * kMiB + 1); }).join();
    EXPECT_EQ(c, a);
    EXPECT_EQ(KeptLargeBytes(), 0u);
    FreeLarge(b, 10 * kMiB);
    FreeLarge(c, 5 * kMiB + 1);
    EXPECT_EQ(KeptLargeBytes(), 16 * kMiB);
}

TEST_F(LargeMemory, AlignmentIsPartOfTheSize)
{
    void* a = AllocateLarge(2 * kMiB, 2 * kMiB);
    FreeLarge(a, 2 * kMiB, 2 * kMiB);
    void* b = AllocateLarge(2 * kMiB, 4 * kMiB);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % (4 * kMiB), 0u);
    FreeLarge(b, 2 * kMiB, 4 * kMiB);
    // The second is a whole number of its alignment.
    EXPECT_EQ(KeptLargeBytes(), 2 * kMiB + 4 * kMiB);
}

TEST_F(LargeMemory, ReleasedAllAndNeverMoreThanItsBound)
{
    void* a = AllocateLarge(4 * kMiB);
    FreeLarge(a, 4 * kMiB);
    ReleaseKeptLarge();
    EXPECT_EQ(KeptLargeBytes(), 0u);

    // A block above the bound is not kept.  (Address space only: the block
    // is never touched.)
    void* huge = nullptr;
    try {
        huge = AllocateLarge(KeptLargeBytesMost() + 2 * kMiB);
    } catch (const std::bad_alloc&) {
        GTEST_SKIP() << "no address space for a block above the bound of what is kept";
    }
    FreeLarge(huge, KeptLargeBytesMost() + 2 * kMiB);
    EXPECT_EQ(KeptLargeBytes(), 0u);
}

TEST_F(LargeMemory, NoMemoryIsABadAlloc)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator ends the program on a request it cannot meet";
#endif
    EXPECT_THROW(AllocateLarge(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
}

}  // namespace
