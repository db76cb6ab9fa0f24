#include "large_memory.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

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
    const std::size_t unit = alignment > kLargePage ? alignment : kLargePage;
    return (bytes + unit - 1) / unit * unit;
}

// Frees, under the store's lock, what has waited too long or makes it hold
// too much.
void FreeStale(KeptMemory& s, Clock::time_point now) noexcept
{
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kKeptSeconds));
    std::size_t stale = 0;
    while (stale < s.blocks.size() && (now - s.blocks[stale].since > limit || s.bytes > kKeptBytesMax)) {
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
        ReleaseKeptLarge();
        memory = Fresh(rounded, alignment);
    }
    if (!memory) throw std::bad_alloc();
    return memory;
}

void FreeLarge(void* memory, std::size_t bytes, std::size_t alignment) noexcept
{
    if (!memory) return;
    const std::size_t rounded = Rounded(bytes, alignment);
    KeptMemory& s = Store();
    bool kept = false;
    try {
        std::lock_guard lock(s.mutex);
        const Clock::time_point now = Clock::now();
        if (rounded <= kKeptBytesMax) {
            s.blocks.push_back({memory, rounded, alignment, now});
            s.bytes += rounded;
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
        blocks.swap(s.blocks);
        s.bytes = 0;
    }
    for (const Kept& k : blocks) std::free(k.memory);
}

}  // namespace planetovka
