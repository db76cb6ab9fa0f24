#include "core/solution_view.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "core/work_pool.h"

namespace planetovka {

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
        view.KeyRows(rows, at, std::min(m.last, at + static_cast<std::int64_t>(kCancelRows)), keyed);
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

void SolutionView::KeyRows(const ListedRows& rows, std::int64_t first, std::int64_t last,
                           UninitializedVector<KeyedRow>& out) const
{
    const auto* bulk = filter_ ? nullptr : dynamic_cast<const ColumnKeys*>(&rows);
    if (!bulk) {
        rows.ForEach(first, last, [&](std::int64_t i, const ListedRow& row) {
            if (!filter_ || filter_(row)) out.push_back({KeyOf(row), static_cast<std::int32_t>(i)});
        });
        return;
    }
    const std::size_t from = out.size();
    out.resize(from + static_cast<std::size_t>(last - first));
    bulk->SortKeys(order_.column, order_.descending, first, last, out.data() + from);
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
    const std::size_t stay =
        static_cast<std::size_t>(std::upper_bound(shownKeys.begin(), shownKeys.end(), newKeys_[0]) - shownKeys.begin());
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
        KeyRows(rows, static_cast<std::int64_t>(from), static_cast<std::int64_t>(to), run);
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
