// The list's sort and merge kernels: sort keys of a column's values, the
// radix sort of keyed rows in parts on the program's pool and the merges of
// sorted runs, which SolutionView builds its orders and merges with.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/large_memory.h"
#include "core/work_pool.h"

namespace planetovka {

// Sort keys of a column's values: unsigned numbers in the order of the
// values (descending: reversed), −0 and 0 alike, and no value (or NaN) the
// greatest key in both directions.
inline constexpr std::uint64_t kNoValueKey = std::numeric_limits<std::uint64_t>::max();
inline std::uint64_t SortKey(double value, bool descending)
{
    if (std::isnan(value)) return kNoValueKey;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value + 0.0);  // −0 + 0 is +0
    // Negative numbers' bits grow with their magnitude: reversed, below the
    // positive ones.
    const std::uint64_t key = bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
    // Neither direction reaches kNoValueKey: that would be a NaN's bits.
    return descending ? ~key : key;
}
inline std::uint64_t SortKey(std::optional<double> value, bool descending)
{
    return value ? SortKey(*value, descending) : kNoValueKey;
}

// A row with its sort key, and the sort of such rows by key, then index.
// The indices in sorted order go to indices, their keys to keys (unless
// null); the rows are used up.  Sorted in parts of at most a quarter
// million rows (a radix sort each, with a buffer of one part for each
// thread), then merged, on up to `threads` threads, one for every 16384
// rows.  SortRuns takes several vectors, as threads made them.
struct KeyedRow {
    std::uint64_t key;
    std::int32_t index;
};
// Rows that write a column's sort keys in bulk: for every row [first, last)
// in order, {SortKey(ColumnValue(row, column), descending), index}, as read
// row by row, far cheaper.  Any thread that may read the rows.
class ColumnKeys {
public:
    virtual void SortKeys(int column, bool descending, std::int64_t first, std::int64_t last, KeyedRow* out) const = 0;

protected:
    ~ColumnKeys() = default;
};

void SortByKey(std::vector<KeyedRow>& rows, std::vector<std::int32_t>& indices, std::vector<std::uint64_t>* keys,
               int threads = 1);
void SortRuns(std::vector<std::vector<KeyedRow>>& runs, std::vector<std::int32_t>& indices,
              std::vector<std::uint64_t>* keys, int threads = 1);

// Sorted in parts of at most this many rows (a buffer of as many for each
// thread), then merged.
inline constexpr std::size_t kSortPart = std::size_t{1} << 18;
// A thread takes at least this many rows: fewer would cost more in its start
// than it saves.
inline constexpr std::size_t kRowsPerThread = std::size_t{1} << 14;
// A merge beside a search looks this often (rows) whether it is dropped.
inline constexpr std::size_t kCancelRows = std::size_t{1} << 16;

// work(t) for t = 0 … threads − 1, the first on the calling thread, on the
// program's pool (work_pool.h): an exception a share throws reaches the
// caller once every share has ended.
template <typename Work>
void Parallel(int threads, Work work)
{
    if (threads <= 1) {
        work(0);
        return;
    }
    WorkPool::Shared().Parallel(threads, std::function<void(int)>(std::ref(work)));
}

// The threads worth starting for n rows, at most `threads`.
int ThreadsFor(std::size_t n, int threads);
// [first, last) cut into `shares` consecutive ranges; the bounds of share t.
std::pair<std::size_t, std::size_t> Share(std::size_t first, std::size_t last, int t, int shares);

// Stable least-significant-digit radix sort of n rows by key; buffer has
// room for n rows.
void RadixSort(KeyedRow* rows, KeyedRow* buffer, std::size_t n);

// Sorted runs (by key, then index) merged into indices and keys, from
// `from` on.  False when cancel was set before the end.
bool MergeRuns(std::vector<std::pair<const KeyedRow*, const KeyedRow*>> runs, std::size_t from, std::int32_t* indices,
               std::uint64_t* keys, const std::atomic<bool>* cancel = nullptr);

// The rows of the runs sorted by key, then index, into indices and keys
// (unless null), which have room for all of them; the runs are used up.
// Run: std::vector<KeyedRow> or UninitializedVector<KeyedRow>.
template <typename Run>
void SortRunsInto(std::vector<Run>& runs, std::int32_t* indices, std::uint64_t* keys, int threads);

// How many of the first k rows of the merge of a (shown) and b (new) come
// from a: a row of a goes before a row of b with the same key.
std::size_t TakenFromShown(const std::uint64_t* a, std::size_t na, const std::uint64_t* b, std::size_t nb,
                           std::size_t k);

}  // namespace planetovka
