#include "solution_view.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>


#include "work_pool.h"

namespace planetovka {

namespace {

// Sorted in parts of at most this many rows (a buffer of as many for each
// thread), then merged.
constexpr std::size_t kSortPart = std::size_t{1} << 18;
// A thread takes at least this many rows: fewer would cost more in its start
// than it saves.
constexpr std::size_t kRowsPerThread = std::size_t{1} << 14;
constexpr std::uint64_t kNoValue = std::numeric_limits<std::uint64_t>::max();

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

}  // namespace

std::uint64_t SortKey(std::optional<double> value, bool descending)
{
    if (!value || std::isnan(*value)) return kNoValue;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(*value + 0.0);  // −0 + 0 is +0
    // Negative numbers' bits grow with their magnitude: reversed, below the
    // positive ones.
    const std::uint64_t key = bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
    // Neither direction reaches kNoValue: that would be a NaN's bits.
    return descending ? ~key : key;
}

namespace {

bool Before(const KeyedRow& a, const KeyedRow& b) { return a.key != b.key ? a.key < b.key : a.index < b.index; }

// A merge beside a search looks this often (rows) whether it is dropped.
constexpr std::size_t kCancelRows = std::size_t{1} << 16;

// Sorted runs (by key, then index) merged into indices and keys, from
// `from` on: a heap of the runs by their next rows, its top replaced as it
// is taken.  False when cancel was set before the end.
bool MergeRuns(std::vector<std::pair<const KeyedRow*, const KeyedRow*>> runs, std::size_t from,
               std::int32_t* indices, std::uint64_t* keys, const std::atomic<bool>* cancel = nullptr)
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

}  // namespace

namespace {

// The rows of the runs sorted by key, then index, into indices and keys
// (unless null), which have room for all of them; the runs are used up.
template <typename Run>
void SortRunsInto(std::vector<Run>& runs, std::int32_t* indices, std::uint64_t* keys, int threads)
{
    std::size_t n = 0;
    for (const Run& run : runs) n += run.size();
    threads = ThreadsFor(n, threads);
    // Parts small enough that every thread has some to sort.
    const std::size_t part = std::clamp<std::size_t>((n - 1) / static_cast<std::size_t>(threads) + 1,
                                                     kRowsPerThread / 4, kSortPart);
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

}  // namespace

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

// A merge beside a search: its rows' snapshot, what it covers, and the
// view's sequence and keys it makes; the thread that makes them.
struct SolutionView::Merge {
    std::unique_ptr<const ListedRows> rows;
    std::int64_t first = 0, last = 0;
    std::atomic<bool> cancel{false}, done{false};
    // Set on the merge's thread before done.
    bool failed = false;
    bool kept = true;
    std::int64_t added = 0;
    UninitializedVector<std::int32_t> viewRows;
    UninitializedVector<std::uint64_t> viewKeys;
    WorkPool::Job job;
};

SolutionView::SolutionView() = default;

SolutionView::~SolutionView() { DropMerge(); }

void SolutionView::DropMerge()
{
    if (adopting_) {
        adopting_ = false;
        preparedTo_ = -1;
    }
    if (!merge_) return;
    merge_->cancel = true;
    merge_->job.Join();
    merge_.reset();
}

bool SolutionView::MergeDone() const { return merge_ && merge_->done.load(std::memory_order_acquire); }

void SolutionView::BeginMerge(std::unique_ptr<const ListedRows> rows)
{
    DropMerge();
    if (!order_.Sorted() || !rows || rows->Count() <= covered_) return;
    merge_ = std::make_unique<Merge>();
    merge_->first = covered_;
    merge_->last = rows->Count();
    merge_->rows = std::move(rows);
    Merge* merge = merge_.get();
    // On a thread of the pool, or here and now when none can be had.
    merge_->job = WorkPool::Shared().Start([this, merge](std::stop_token) {
        try {
            RunMerge(*this, *merge);
        } catch (...) {
            // Out of memory, most likely: the caller's Prepare tries again.
            merge->failed = true;
        }
        merge->done.store(true, std::memory_order_release);
    });
}

// On the merge's thread.  It reads the view's sequence, keys, order and
// filter, which nothing changes while it runs (every change drops it
// first), and writes only into the merge.
void SolutionView::RunMerge(const SolutionView& view, Merge& m)
{
    const auto cancelled = [&m] { return m.cancel.load(std::memory_order_relaxed); };
    const ListedRows& rows = *m.rows;
    const std::size_t shown = view.rows_.size();
    // The keys of the rows shown, which a view that was not live has freed.
    const std::uint64_t* shownKeys = view.keys_.data();
    UninitializedVector<std::uint64_t> computed;
    if (view.keys_.size() != shown) {
        computed.resize(shown);
        for (std::size_t at = 0; at < shown; ++at) {
            if (at % kCancelRows == 0 && cancelled()) return;
            computed[at] = view.KeyOf(rows.Row(view.rows_[at]));
        }
        shownKeys = computed.data();
    }
    // The new rows' keys, sorted in parts one after the other, then merged.
    UninitializedVector<KeyedRow> keyed;
    keyed.reserve(static_cast<std::size_t>(m.last - m.first));
    for (std::int64_t at = m.first; at < m.last; at += static_cast<std::int64_t>(kCancelRows)) {
        if (cancelled()) return;
        rows.ForEach(at, std::min(m.last, at + static_cast<std::int64_t>(kCancelRows)),
                     [&](std::int64_t i, const ListedRow& row) {
                         if (!view.filter_ || view.filter_(row))
                             keyed.push_back({view.KeyOf(row), static_cast<std::int32_t>(i)});
                     });
    }
    const std::size_t n = keyed.size();
    m.added = static_cast<std::int64_t>(n);
    if (n == 0) return;
    std::vector<std::pair<const KeyedRow*, const KeyedRow*>> parts;
    {
        UninitializedVector<KeyedRow> buffer(std::min(n, kSortPart));
        for (std::size_t first = 0; first < n; first += kSortPart) {
            if (cancelled()) return;
            const std::size_t size = std::min(n - first, kSortPart);
            RadixSort(keyed.data() + first, buffer.data(), size);
            parts.emplace_back(keyed.data() + first, keyed.data() + first + size);
        }
    }
    UninitializedVector<std::int32_t> newRows(n);
    UninitializedVector<std::uint64_t> newKeys(n);
    if (!MergeRuns(parts, 0, newRows.data(), newKeys.data(), &m.cancel)) return;
    UninitializedVector<KeyedRow>().swap(keyed);
    // With the rows shown, into the view's new sequence: those before the
    // first new row's place as they are (a row shown goes before a new row
    // of the same key).
    const std::size_t stay =
        static_cast<std::size_t>(std::upper_bound(shownKeys, shownKeys + shown, newKeys[0]) - shownKeys);
    m.kept = stay == shown;
    m.viewRows.resize(shown + n);
    m.viewKeys.resize(shown + n);
    std::copy(view.rows_.begin(), view.rows_.begin() + static_cast<std::ptrdiff_t>(stay), m.viewRows.begin());
    std::copy(shownKeys, shownKeys + stay, m.viewKeys.begin());
    std::size_t i = stay, j = 0;
    for (std::size_t to = stay; to < shown + n; ++to) {
        if ((to - stay) % kCancelRows == 0 && cancelled()) return;
        if (j == n || (i < shown && shownKeys[i] <= newKeys[j])) {
            m.viewRows[to] = view.rows_[i];
            m.viewKeys[to] = shownKeys[i++];
        } else {
            m.viewRows[to] = newRows[j];
            m.viewKeys[to] = newKeys[j++];
        }
    }
}

std::int64_t SolutionView::Size() const { return Identity() ? covered_ : static_cast<std::int64_t>(rows_.size()); }

std::int64_t SolutionView::SearchIndex(std::int64_t at) const
{
    return Identity() ? at : rows_[static_cast<std::size_t>(at)];
}

std::uint64_t SolutionView::KeyOf(const ListedRow& row) const
{
    return SortKey(ColumnValue(row, order_.column), order_.descending);
}

std::int64_t SolutionView::Find(const ListedRows& rows, std::int64_t searchIndex) const
{
    if (searchIndex < 0 || searchIndex >= covered_) return -1;
    if (Identity()) return searchIndex;
    const auto index = static_cast<std::int32_t>(searchIndex);
    std::size_t at = 0;
    if (!order_.Sorted()) {
        at = static_cast<std::size_t>(std::lower_bound(rows_.begin(), rows_.end(), index) - rows_.begin());
    } else {
        const ListedRow row = rows.Row(searchIndex);
        if (filter_ && !filter_(row)) return -1;
        // By key, then by search index: the view's order.
        const std::uint64_t key = KeyOf(row);
        const bool kept = keys_.size() == rows_.size();
        std::size_t lo = 0, hi = rows_.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            const std::uint64_t k = kept ? keys_[mid] : KeyOf(rows.Row(rows_[mid]));
            if (k < key || (k == key && rows_[mid] < index))
                lo = mid + 1;
            else
                hi = mid;
        }
        at = lo;
    }
    return at < rows_.size() && rows_[at] == index ? static_cast<std::int64_t>(at) : -1;
}

void SolutionView::SetOrder(const ListedRows& rows, SortOrder order)
{
    DropMerge();
    Rebuild(rows, [&] { order_ = order; });
}

void SolutionView::SetFilter(const ListedRows& rows, RowFilter filter)
{
    DropMerge();
    Rebuild(rows, [&] { filter_ = std::move(filter); });
}

void SolutionView::Rebuild(const ListedRows& rows, const std::function<void()>& change)
{
    // The sequence as it was stays until the new one is whole: a sort that
    // fails (out of memory on its threads, most likely) leaves the view as
    // it was, and the failure goes on to the caller.
    const SortOrder order = order_;
    RowFilter filter = filter_;
    const std::int64_t covered = covered_;
    UninitializedVector<std::int32_t> rowsBefore;
    UninitializedVector<std::uint64_t> keysBefore;
    rowsBefore.swap(rows_);
    keysBefore.swap(keys_);
    try {
        change();
        covered_ = 0;
        Prepare(rows, 0, covered);
        Commit();
    } catch (...) {
        order_ = order;
        filter_ = std::move(filter);
        covered_ = covered;
        rows_.swap(rowsBefore);
        keys_.swap(keysBefore);
        Unprepare();
        throw;
    }
}

void SolutionView::Unprepare()
{
    preparedTo_ = -1;
    adopting_ = false;
    UninitializedVector<std::int32_t>().swap(newRows_);
    UninitializedVector<std::uint64_t>().swap(newKeys_);
    UninitializedVector<std::int32_t>().swap(mergedRows_);
    UninitializedVector<std::uint64_t>().swap(mergedKeys_);
}

bool SolutionView::Add(const ListedRows& rows)
{
    Prepare(rows);
    return Commit();
}

std::int64_t SolutionView::Prepare(const ListedRows& rows)
{
    try {
        std::int64_t added = 0;
        if (MergeDone() && !merge_->failed && !merge_->cancel) {
            // The merge beside the search is taken, and the rows after its
            // own prepared against it, unless they go to the next merge
            // beside the search.
            adopting_ = true;
            if (!Background()) {
                added = merge_->added + Prepare(rows, merge_->last, rows.Count());
            } else {
                preparedTo_ = merge_->last;
                newRows_.clear();
                newKeys_.clear();
                added = merge_->added;
            }
        } else {
            DropMerge();
            added = Prepare(rows, covered_, rows.Count());
        }
        ReserveCommit();
        return added;
    } catch (...) {
        // Nothing prepared: the view is as it was, its merge beside the
        // search dropped.
        Unprepare();
        DropMerge();
        throw;
    }
}

// The memory Commit merges into, taken now: Commit allocates nothing, so
// that a change of the list either happens whole or not at all.
void SolutionView::ReserveCommit()
{
    UninitializedVector<std::int32_t>().swap(mergedRows_);
    UninitializedVector<std::uint64_t>().swap(mergedKeys_);
    if (preparedTo_ < 0 || newRows_.empty()) return;
    const bool taken = adopting_ && merge_->added > 0;
    UninitializedVector<std::int32_t>& shownRows = taken ? merge_->viewRows : rows_;
    UninitializedVector<std::uint64_t>& shownKeys = taken ? merge_->viewKeys : keys_;
    if (shownRows.empty()) return;
    const std::size_t total = shownRows.size() + newRows_.size();
    // Grown as a vector grows (twice its size at least), so that rows
    // added batch by batch are not copied afresh for each batch.
    const auto grow = [total](auto& v) {
        if (v.capacity() < total) v.reserve(std::max(total, 2 * v.size()));
    };
    if (!order_.Sorted()) {
        grow(shownRows);
        return;
    }
    const std::size_t stay = static_cast<std::size_t>(
        std::upper_bound(shownKeys.begin(), shownKeys.end(), newKeys_[0]) - shownKeys.begin());
    if (ThreadsFor(total - stay, threads_) == 1) {
        grow(shownRows);
        grow(shownKeys);
    } else {
        mergedRows_.resize(total);
        mergedKeys_.resize(total);
    }
}

std::int64_t SolutionView::Prepare(const ListedRows& rows, std::int64_t first, std::int64_t last)
{
    preparedTo_ = std::max(first, last);
    newRows_.clear();
    newKeys_.clear();
    if (first >= last) return 0;
    if (Identity()) return last - first;
    if (!order_.Sorted()) {
        // The rows the filter shows, each thread those of a run of
        // consecutive rows into a vector of its own, joined in their order.
        const int threads = ThreadsFor(static_cast<std::size_t>(last - first), threads_);
        std::vector<UninitializedVector<std::int32_t>> shown(static_cast<std::size_t>(threads));
        Parallel(threads, [&](int t) {
            const auto [from, to] = Share(static_cast<std::size_t>(first), static_cast<std::size_t>(last), t, threads);
            UninitializedVector<std::int32_t> run;
            run.reserve(to - from);
            rows.ForEach(static_cast<std::int64_t>(from), static_cast<std::int64_t>(to),
                         [&](std::int64_t i, const ListedRow& row) {
                             if (filter_(row)) run.push_back(static_cast<std::int32_t>(i));
                         });
            shown[static_cast<std::size_t>(t)] = std::move(run);
        });
        if (threads == 1) {
            newRows_.swap(shown.front());
            return static_cast<std::int64_t>(newRows_.size());
        }
        std::size_t n = 0;
        for (const UninitializedVector<std::int32_t>& run : shown) n += run.size();
        newRows_.resize(n);
        std::int32_t* at = newRows_.data();
        for (const UninitializedVector<std::int32_t>& run : shown) at = std::copy(run.begin(), run.end(), at);
        return static_cast<std::int64_t>(newRows_.size());
    }
    // The rows shown once this is committed: a merge's taken, whose keys
    // are all there, or the view's.
    const bool taken = adopting_ && merge_->added > 0;
    // The keys of the rows shown, which a view that was not live has freed.
    if (!taken && !rows_.empty() && keys_.size() != rows_.size()) {
        UninitializedVector<std::uint64_t> keys(rows_.size());
        const int threads = ThreadsFor(rows_.size(), threads_);
        Parallel(threads, [&](int t) {
            const auto [from, to] = Share(0, rows_.size(), t, threads);
            for (std::size_t at = from; at < to; ++at) keys[at] = KeyOf(rows.Row(rows_[at]));
        });
        keys_.swap(keys);
    }
    // The keys, each thread those of a run of consecutive rows.  A thread
    // fills a vector of its own and hands it over at the end: vectors side
    // by side share cache lines, and every row would pass their ends between
    // the cores.
    const int threads = ThreadsFor(static_cast<std::size_t>(last - first), threads_);
    std::vector<UninitializedVector<KeyedRow>> keyed(static_cast<std::size_t>(threads));
    Parallel(threads, [&](int t) {
        const auto [from, to] = Share(static_cast<std::size_t>(first), static_cast<std::size_t>(last), t, threads);
        UninitializedVector<KeyedRow> run;
        run.reserve(to - from);
        rows.ForEach(static_cast<std::int64_t>(from), static_cast<std::int64_t>(to),
                     [&](std::int64_t i, const ListedRow& row) {
                         if (!filter_ || filter_(row)) run.push_back({KeyOf(row), static_cast<std::int32_t>(i)});
                     });
        keyed[static_cast<std::size_t>(t)] = std::move(run);
    });
    // Into an empty view they go as they are, with their keys only while live.
    std::size_t n = 0;
    for (const UninitializedVector<KeyedRow>& run : keyed) n += run.size();
    const bool withKeys = taken || !rows_.empty() || live_;
    newRows_.resize(n);
    newKeys_.resize(withKeys ? n : 0);
    SortRunsInto(keyed, newRows_.data(), withKeys ? newKeys_.data() : nullptr, threads_);
    return static_cast<std::int64_t>(n);
}

bool SolutionView::Commit()
{
    bool kept = true;
    if (adopting_) {
        // The merge beside the search has made the view's new sequence;
        // rows prepared after its own are merged into that.
        adopting_ = false;
        merge_->job.Join();
        covered_ = merge_->last;
        if (merge_->added > 0) {
            rows_.swap(merge_->viewRows);
            keys_.swap(merge_->viewKeys);
            kept = merge_->kept;
        }
        merge_.reset();
    }
    if (preparedTo_ < 0) return kept;
    covered_ = preparedTo_;
    preparedTo_ = -1;
    if (rows_.empty()) {
        rows_.swap(newRows_);
        keys_.swap(newKeys_);
    } else if (order_.Sorted() && !newRows_.empty()) {
        const std::size_t shown = rows_.size(), added = newRows_.size(), total = shown + added;
        // The shown rows up to the first new row's place stay where they
        // are: a row shown stays before a new row of the same key, whose
        // search index is greater.
        const std::size_t stay =
            static_cast<std::size_t>(std::upper_bound(keys_.begin(), keys_.end(), newKeys_[0]) - keys_.begin());
        kept = kept && stay == shown;
        const int threads = ThreadsFor(total - stay, threads_);
        if (threads == 1) {
            // Merged from the back, in place.
            rows_.resize(total);
            keys_.resize(total);
            std::size_t i = shown, j = added, to = total;
            while (j > 0) {
                --to;
                if (i > 0 && keys_[i - 1] > newKeys_[j - 1]) {
                    --i;
                    rows_[to] = rows_[i];
                    keys_[to] = keys_[i];
                } else {
                    --j;
                    rows_[to] = newRows_[j];
                    keys_[to] = newKeys_[j];
                }
            }
        } else {
            // Into new vectors, each thread a range of the places, from
            // where the rows before it end in either sequence.
            UninitializedVector<std::int32_t> merged;
            UninitializedVector<std::uint64_t> mergedKeys;
            merged.swap(mergedRows_);
            mergedKeys.swap(mergedKeys_);
            if (merged.size() != total) {
                merged.resize(total);
                mergedKeys.resize(total);
            }
            Parallel(threads, [&](int t) {
                const auto [from, to] = Share(0, total, t, threads);
                std::size_t i = TakenFromShown(keys_.data(), shown, newKeys_.data(), added, from);
                const std::size_t iEnd = TakenFromShown(keys_.data(), shown, newKeys_.data(), added, to);
                std::size_t j = from - i;
                const std::size_t jEnd = to - iEnd;
                for (std::size_t at = from; at < to; ++at) {
                    if (i < iEnd && (j == jEnd || keys_[i] <= newKeys_[j])) {
                        merged[at] = rows_[i];
                        mergedKeys[at] = keys_[i++];
                    } else {
                        merged[at] = newRows_[j];
                        mergedKeys[at] = newKeys_[j++];
                    }
                }
            });
            rows_.swap(merged);
            keys_.swap(mergedKeys);
        }
    } else if (!newRows_.empty()) {
        rows_.insert(rows_.end(), newRows_.begin(), newRows_.end());
    }
    if (!live_) UninitializedVector<std::uint64_t>().swap(keys_);
    UninitializedVector<std::int32_t>().swap(newRows_);
    UninitializedVector<std::uint64_t>().swap(newKeys_);
    return kept;
}

void SolutionView::SetLive(bool live)
{
    live_ = live;
    if (live_) return;
    DropMerge();
    UninitializedVector<std::uint64_t>().swap(keys_);
}

std::int64_t SolutionView::Bytes() const
{
    return static_cast<std::int64_t>(rows_.capacity() * sizeof(std::int32_t) +
                                     keys_.capacity() * sizeof(std::uint64_t));
}

void SolutionView::Clear()
{
    DropMerge();
    UninitializedVector<std::int32_t>().swap(rows_);
    UninitializedVector<std::uint64_t>().swap(keys_);
    covered_ = 0;
}

ViewRows SolutionView::Snapshot() const
{
    ViewRows v;
    v.count = Size();
    v.identity = Identity();
    if (!v.identity) v.rows.assign(rows_.begin(), rows_.end());
    return v;
}

}  // namespace planetovka
