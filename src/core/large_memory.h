// Memory of millions of rows: the list's blocks of rows and the buffers of its
// sorts, filters and merges.
//
// Such memory comes on large pages where the system has them: a sort of
// millions of rows touches hundreds of megabytes, and a fault for every 4 kB
// page costs it more than its passes.  Memory given back is kept for the
// next request of the same size (the same list sorted again asks for the
// same buffers, the next search's rows and figures the same blocks), so that
// it is touched once instead of at every search, sort and filter, whichever
// thread asks: the allocator's arenas of the pool's threads would hand every
// such buffer back to the system and fault it in afresh.  What is kept is
// released when it has not been used for kKeptSeconds (ReleaseStaleLarge,
// which the list's owner calls in its pauses), when more than
// KeptLargeBytesMost() would be kept, all of it when the system runs short
// of memory (less than a tenth of it available when a block is given back),
// and all of it when a request finds no memory (then the request is tried
// once more).
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace planetovka {

// Requests of at least this many bytes go through AllocateLarge.
inline constexpr std::size_t kLargeBytes = std::size_t{4} << 20;
// The large page, and the default alignment.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;
inline constexpr double kKeptSeconds = 10;
// The most kept: a third of the machine's memory (at least 2 GB), enough
// for a full list's rows, figures and sort buffers on a machine that can
// hold them.
std::size_t KeptLargeBytesMost();

// At least `bytes` (whole large pages, a whole number of the alignment),
// aligned to `alignment` (a power of two).  Throws std::bad_alloc.  Thread-safe.
void* AllocateLarge(std::size_t bytes, std::size_t alignment = kLargePage);
// Gives back what AllocateLarge(bytes, alignment) returned.
void FreeLarge(void* memory, std::size_t bytes, std::size_t alignment = kLargePage) noexcept;

// What is kept now, and releasing all of it (tests; memory pressure).
std::size_t KeptLargeBytes();
void ReleaseKeptLarge();
// Releases what has not been used for kKeptSeconds.  Any thread.
void ReleaseStaleLarge();
// The system has less than a tenth of its memory available: memory kept for
// later goes back to it.  Read afresh a tenth of a second after the last
// reading at most.  Any thread.
bool SystemShortOfMemory();

// A vector that grows without writing its new elements first: the sort
// writes every one of them itself, on its threads, so that the fresh memory
// of millions of rows is not filled twice, and not on one thread.  Large
// ones on large pages.
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
    static_assert(std::is_trivially_default_constructible_v<T>);
    template <typename U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <typename U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n * sizeof(T) < kLargeBytes) return std::allocator<T>::allocate(n);
        return static_cast<T*>(AllocateLarge(n * sizeof(T)));
    }
    void deallocate(T* at, std::size_t n) noexcept
    {
        if (n * sizeof(T) < kLargeBytes)
            std::allocator<T>::deallocate(at, n);
        else
            FreeLarge(at, n * sizeof(T));
    }
    template <typename U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
template <typename T>
using UninitializedVector = std::vector<T, UninitializedAllocator<T>>;

}  // namespace planetovka
