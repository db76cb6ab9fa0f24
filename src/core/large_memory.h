// Memory of millions of rows: the list's blocks of rows and the buffers of its
// sorts, filters and merges.
//
// Such memory comes on large pages where the system has them: a sort of
// millions of rows touches hundreds of megabytes, and a fault for every 4 kB
// page costs it more than its passes.  Memory given back is kept for the next
// request of the same size (the same list sorted again asks for the same
// buffers), so that it is touched once instead of at every sort, whichever
// thread asks: the allocator's arenas of the pool's threads would hand every
// such buffer back to the system and fault it in afresh.  What is kept is
// released when it has not been used for kKeptSeconds, when more than
// kKeptBytesMax would be kept, and all of it when a request finds no memory
// (then the request is tried once more).
#pragma once

#include <cstddef>

namespace planetovka {

// Requests of at least this many bytes go through AllocateLarge.
inline constexpr std::size_t kLargeBytes = std::size_t{4} << 20;
// The large page, and the default alignment.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;
inline constexpr double kKeptSeconds = 10;
inline constexpr std::size_t kKeptBytesMax = std::size_t{2} << 30;

// At least `bytes` (whole large pages, a whole number of the alignment),
// aligned to `alignment` (a power of two).  Throws std::bad_alloc.  Thread-safe.
void* AllocateLarge(std::size_t bytes, std::size_t alignment = kLargePage);
// Gives back what AllocateLarge(bytes, alignment) returned.
void FreeLarge(void* memory, std::size_t bytes, std::size_t alignment = kLargePage) noexcept;

// What is kept now, and releasing all of it (tests; memory pressure).
std::size_t KeptLargeBytes();
void ReleaseKeptLarge();

}  // namespace planetovka
