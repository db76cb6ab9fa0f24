/*
 * Hands out large blocks in whole large pages and keeps returned ones for reuse. AllocateLarge
 * looks for a kept block of the same rounded size and alignment before it asks the C library;
 * FreeLarge puts a block into the store unless the system is short of memory. One mutex guards the
 * list and its byte total, which change together. No timer runs here: old blocks are freed when a
 * later call passes through, and ReleaseStaleLarge does just that step.
 */
#include "core/large_memory.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace planetovka {

namespace {

using Clock = std::chrono::steady_clock;

struct Kept {
    void* memory;
    std::size_t bytes;  // rounded
    std::size_t alignment;
    Clock::time_point since;
};

struct KeptMemory {
    std::mutex mutex;
    std::vector<Kept> blocks;  // oldest first
    std::size_t bytes = 0;
};

// Never destroyed: threads may give memory back while the program ends.
KeptMemory& Store()
{
    static KeptMemory* store = new KeptMemory;
    return *store;
}

// Whole large pages, and a whole number of the alignment (aligned_alloc's rule).
std::size_t Rounded(std::size_t bytes, std::size_t alignment)
{
    // A request of 1 byte takes one unit, unit + 1 bytes take two, and 0 stays 0.
    const std::size_t unit = alignment > kLargePage ? alignment : kLargePage;
    return (bytes + unit - 1) / unit * unit;
}

std::size_t PhysicalBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    // With 0 for "unknown", ReadShortOfMemory never reports a shortage and KeptLargeBytesMost
    // falls back to 2 GiB.
    return pages > 0 && size > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(size) : 0;
}

// MemAvailable below a tenth of the machine's memory.
bool ReadShortOfMemory();

}  // namespace

// Read again after a tenth of a second at most: a list gives back hundreds of
// blocks at once.
bool SystemShortOfMemory()
{
    static std::atomic<Clock::rep> checked{std::numeric_limits<Clock::rep>::min()};
    static std::atomic<bool> shortOf{false};
    const Clock::rep now = Clock::now().time_since_epoch().count();
    const Clock::rep again = std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(100)).count();
    const Clock::rep last = checked.load(std::memory_order_relaxed);
    // The minimum means "not read yet" and is tested first, since subtracting it from now could
    // overflow.
    if (last != std::numeric_limits<Clock::rep>::min() && now - last < again)
        return shortOf.load(std::memory_order_relaxed);
    // Stamped before the slow read, so that threads arriving meanwhile take the previous answer
    // instead of opening the file too.
    checked.store(now, std::memory_order_relaxed);
    const bool is = ReadShortOfMemory();
    shortOf.store(is, std::memory_order_relaxed);
    return is;
}

namespace {

bool ReadShortOfMemory()
{
    std::ifstream in("/proc/meminfo");
    std::string name, unit;
    std::int64_t kilobytes = 0;
    while (in >> name >> kilobytes) {
        std::getline(in, unit);
        if (name == "MemAvailable:") return static_cast<std::size_t>(kilobytes) * 1024 < PhysicalBytes() / 10;
    }
    return false;  // no figure: no pressure known
}

// Frees, under the store's lock, what has waited too long or makes it hold
// too much.
void FreeStale(KeptMemory& s, Clock::time_point now) noexcept
{
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kKeptSeconds));
    const std::size_t most = KeptLargeBytesMost();
    std::size_t stale = 0;
    // Stops at the first block that is young enough while the total fits. With a limit of 2 GiB
    // and three fresh blocks of 1 GiB, the oldest goes and the other two stay.
    while (stale < s.blocks.size() && (now - s.blocks[stale].since > limit || s.bytes > most)) {
        s.bytes -= s.blocks[stale].bytes;
        std::free(s.blocks[stale].memory);
        ++stale;
    }
    s.blocks.erase(s.blocks.begin(), s.blocks.begin() + static_cast<std::ptrdiff_t>(stale));
}

void* Fresh(std::size_t rounded, std::size_t alignment)
{
    void* memory = std::aligned_alloc(alignment, rounded);
#if defined(MADV_HUGEPAGE)
    if (memory) madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return memory;
}

}  // namespace

std::size_t KeptLargeBytesMost()
{
    // A machine with 12 GiB may keep 4 GiB, one with 3 GiB still 2 GiB.
    static const std::size_t most = std::max(std::size_t{2} << 30, PhysicalBytes() / 3);
    return most;
}

void* AllocateLarge(std::size_t bytes, std::size_t alignment)
{
    const std::size_t rounded = Rounded(bytes, alignment);
    KeptMemory& s = Store();
    void* memory = nullptr;
    {
        std::lock_guard lock(s.mutex);
        // The newest of the size: it is the likeliest still in the caches.
        for (std::size_t i = s.blocks.size(); i-- > 0;) {
            if (s.blocks[i].bytes == rounded && s.blocks[i].alignment == alignment) {
                memory = s.blocks[i].memory;
                s.bytes -= rounded;
                s.blocks.erase(s.blocks.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        FreeStale(s, Clock::now());
    }
    if (memory) return memory;
    memory = Fresh(rounded, alignment);
    if (!memory) {
        // Kept blocks of other sizes may hold the memory that is lacking, so they are given up
        // before the one retry.
        ReleaseKeptLarge();
        memory = Fresh(rounded, alignment);
    }
    if (!memory) throw std::bad_alloc();
    return memory;
}

void FreeLarge(void* memory, std::size_t bytes, std::size_t alignment) noexcept
{
    if (!memory) return;
    // Size and alignment must be those given to AllocateLarge, as a kept block is matched by them.
    const std::size_t rounded = Rounded(bytes, alignment);
    if (SystemShortOfMemory()) {
        std::free(memory);
        ReleaseKeptLarge();
        return;
    }
    KeptMemory& s = Store();
    bool kept = false;
    try {
        std::lock_guard lock(s.mutex);
        // Read under the lock, so that the times never decrease along the list, as FreeStale's
        // scan requires.
        const Clock::time_point now = Clock::now();
        if (rounded <= KeptLargeBytesMost()) {
            s.blocks.push_back({memory, rounded, alignment, now});
            s.bytes += rounded;
            // Set only after push_back succeeded: from here the store owns the block, and freeing
            // it below as well would be a double free.
            kept = true;
        }
        FreeStale(s, now);
    } catch (...) {  // no memory for the store's own bookkeeping
    }
    if (!kept) std::free(memory);
}

std::size_t KeptLargeBytes()
{
    KeptMemory& s = Store();
    std::lock_guard lock(s.mutex);
    return s.bytes;
}

void ReleaseKeptLarge()
{
    KeptMemory& s = Store();
    std::vector<Kept> blocks;
    {
        std::lock_guard lock(s.mutex);
        // Only the swap needs the lock; the blocks are freed after it, without holding up other
        // threads.
        blocks.swap(s.blocks);
        s.bytes = 0;
    }
    for (const Kept& k : blocks) std::free(k.memory);
}

void ReleaseStaleLarge()
{
    KeptMemory& s = Store();
    std::lock_guard lock(s.mutex);
    FreeStale(s, Clock::now());
}

}  // namespace planetovka
