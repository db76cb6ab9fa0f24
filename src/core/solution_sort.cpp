#include "core/solution_sort.h"

#include <array>
#include <bit>
#include <cmath>

namespace planetovka {

namespace {

bool Before(const KeyedRow& a, const KeyedRow& b) { return a.key != b.key ? a.key < b.key : a.index < b.index; }

}  // namespace

// Stable least-significant-digit radix sort by key, 11 bits a pass (six
// passes; the counts stay in the core's cache); a digit that all keys share
// costs no pass (keys of whole numbers differ in a few bits only).
void RadixSort(KeyedRow* rows, KeyedRow* buffer, std::size_t n)
{
    if (n < 64) {
        std::stable_sort(rows, rows + n, [](const KeyedRow& a, const KeyedRow& b) { return a.key < b.key; });
        return;
    }
    constexpr int kBits = 11, kDigits = (64 + kBits - 1) / kBits;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
    std::vector<std::array<std::uint32_t, std::size_t{1} << kBits>> counts(kDigits);
    for (std::size_t i = 0; i < n; ++i)
        for (int d = 0; d < kDigits; ++d) ++counts[d][(rows[i].key >> (kBits * d)) & kMask];
    KeyedRow* from = rows;
    KeyedRow* to = buffer;
    for (int d = 0; d < kDigits; ++d) {
        auto& count = counts[d];
        if (std::find(count.begin(), count.end(), n) != count.end()) continue;
        std::uint32_t at = 0;
        for (std::uint32_t& c : count) at += std::exchange(c, at);
        const int shift = kBits * d;
        for (std::size_t i = 0; i < n; ++i) to[count[(from[i].key >> shift) & kMask]++] = from[i];
        std::swap(from, to);
    }
    if (from != rows) std::copy(from, from + n, rows);
}

// The threads worth starting for n rows, at most `threads`.
int ThreadsFor(std::size_t n, int threads)
{
    const auto most = static_cast<std::size_t>(std::max(threads, 1));
    return static_cast<int>(std::clamp<std::size_t>(n / kRowsPerThread, 1, most));
}

// [first, last) cut into `shares` consecutive ranges; the bounds of share t.
std::pair<std::size_t, std::size_t> Share(std::size_t first, std::size_t last, int t, int shares)
{
    const std::size_t n = last - first, p = static_cast<std::size_t>(shares), i = static_cast<std::size_t>(t);
    return {first + n * i / p, first + n * (i + 1) / p};
}

// Sorted runs (by key, then index) merged into indices and keys, from
// `from` on: a heap of the runs by their next rows, its top replaced as it
// is taken.  False when cancel was set before the end.
bool MergeRuns(std::vector<std::pair<const KeyedRow*, const KeyedRow*>> runs, std::size_t from, std::int32_t* indices,
               std::uint64_t* keys, const std::atomic<bool>* cancel)
{
    std::erase_if(runs, [](const auto& r) { return r.first == r.second; });
    const auto after = [](const auto& a, const auto& b) { return Before(*b.first, *a.first); };
    std::make_heap(runs.begin(), runs.end(), after);
    std::size_t to = from;
    while (!runs.empty()) {
        auto& top = runs.front();
        if (cancel && (to - from) % kCancelRows == 0 && cancel->load(std::memory_order_relaxed)) return false;
        indices[to] = top.first->index;
        if (keys) keys[to] = top.first->key;
        ++to;
        if (++top.first == top.second) {
            std::pop_heap(runs.begin(), runs.end(), after);
            runs.pop_back();
            continue;
        }
        // The top's next row sifted down to its place.
        std::size_t at = 0;
        for (;;) {
            const std::size_t left = 2 * at + 1;
            if (left >= runs.size()) break;
            std::size_t child = left;
            if (left + 1 < runs.size() && after(runs[left], runs[left + 1])) child = left + 1;
            if (!after(runs[at], runs[child])) break;
            std::swap(runs[at], runs[child]);
            at = child;
        }
    }
    return true;
}

// The rows of the runs sorted by key, then index, into indices and keys
// (unless null), which have room for all of them; the runs are used up.
template <typename Run>
void SortRunsInto(std::vector<Run>& runs, std::int32_t* indices, std::uint64_t* keys, int threads)
{
    std::size_t n = 0;
    for (const Run& run : runs) n += run.size();
    threads = ThreadsFor(n, threads);
    // Parts small enough that every thread has some to sort.
    const std::size_t part =
        std::clamp<std::size_t>((n - 1) / static_cast<std::size_t>(threads) + 1, kRowsPerThread / 4, kSortPart);
    // The parts, each sorted alone (rows of equal keys keep their order,
    // the order of their indices), by the threads in turn.
    std::vector<std::pair<KeyedRow*, KeyedRow*>> parts;
    for (Run& run : runs)
        for (std::size_t first = 0; first < run.size(); first += part)
            parts.emplace_back(run.data() + first, run.data() + std::min(run.size(), first + part));
    threads = static_cast<int>(
        std::min<std::size_t>(static_cast<std::size_t>(threads), std::max<std::size_t>(parts.size(), 1)));
    std::atomic<std::size_t> nextPart{0};
    Parallel(threads, [&](int) {
        UninitializedVector<KeyedRow> buffer;
        for (std::size_t p; (p = nextPart++) < parts.size();) {
            const std::size_t size = static_cast<std::size_t>(parts[p].second - parts[p].first);
            buffer.resize(std::max(buffer.size(), size));
            RadixSort(parts[p].first, buffer.data(), size);
        }
    });

    std::vector<std::pair<const KeyedRow*, const KeyedRow*>> sorted(parts.begin(), parts.end());
    if (threads == 1) {
        MergeRuns(sorted, 0, indices, keys);
    } else {
        // The merge cut by splitters into as many pieces as threads: every
        // piece takes from each part the rows between two splitters, and
        // knows where its rows go from the counts before it.
        std::vector<KeyedRow> samples;
        for (const auto& [first, last] : sorted) {
            const std::size_t size = static_cast<std::size_t>(last - first);
            for (std::size_t i = 0; i < 64; ++i) samples.push_back(first[i * size / 64]);
        }
        std::sort(samples.begin(), samples.end(), Before);
        std::vector<std::vector<const KeyedRow*>> cuts(static_cast<std::size_t>(threads) + 1);
        for (int t = 0; t <= threads; ++t)
            for (const auto& [first, last] : sorted) {
                if (t == 0 || t == threads) {
                    cuts[static_cast<std::size_t>(t)].push_back(t == 0 ? first : last);
                    continue;
                }
                const KeyedRow& splitter =
                    samples[static_cast<std::size_t>(t) * samples.size() / static_cast<std::size_t>(threads)];
                cuts[static_cast<std::size_t>(t)].push_back(std::lower_bound(first, last, splitter, Before));
            }
        Parallel(threads, [&](int t) {
            std::size_t from = 0;
            std::vector<std::pair<const KeyedRow*, const KeyedRow*>> pieces;
            for (std::size_t p = 0; p < sorted.size(); ++p) {
                from += static_cast<std::size_t>(cuts[static_cast<std::size_t>(t)][p] - sorted[p].first);
                pieces.emplace_back(cuts[static_cast<std::size_t>(t)][p], cuts[static_cast<std::size_t>(t) + 1][p]);
            }
            MergeRuns(std::move(pieces), from, indices, keys);
        });
    }
    std::vector<Run>().swap(runs);
}

// How many of the first k rows of the merge of a (shown) and b (new) come
// from a: a row of a goes before a row of b with the same key.
std::size_t TakenFromShown(const std::uint64_t* a, std::size_t na, const std::uint64_t* b, std::size_t nb,
                           std::size_t k)
{
    std::size_t lo = k > nb ? k - nb : 0, hi = std::min(k, na);
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (a[mid] <= b[k - mid - 1])
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

template void SortRunsInto(std::vector<std::vector<KeyedRow>>&, std::int32_t*, std::uint64_t*, int);
template void SortRunsInto(std::vector<UninitializedVector<KeyedRow>>&, std::int32_t*, std::uint64_t*, int);

void SortByKey(std::vector<KeyedRow>& rows, std::vector<std::int32_t>& indices, std::vector<std::uint64_t>* keys,
               int threads)
{
    std::vector<std::vector<KeyedRow>> runs;
    runs.push_back(std::move(rows));
    std::vector<KeyedRow>().swap(rows);
    SortRuns(runs, indices, keys, threads);
}

void SortRuns(std::vector<std::vector<KeyedRow>>& runs, std::vector<std::int32_t>& indices,
              std::vector<std::uint64_t>* keys, int threads)
{
    std::size_t n = 0;
    for (const std::vector<KeyedRow>& run : runs) n += run.size();
    indices.resize(n);
    if (keys) keys->resize(n);
    SortRunsInto(runs, indices.data(), keys ? keys->data() : nullptr, threads);
}

}  // namespace planetovka
