// The rows a list shows, in the order it shows them: a sequence of search
// indices, which the list's order (a column, ascending or descending, or the
// search's order) and its filter (a test of a row) make together.  The list
// reads its rows through it, and so does everything done with "the row at a
// place of the list": the selection, the row under the pointer, copy and
// export.
//
// In the search's order without a filter the view is the search's order
// itself and stores nothing.  Sorted, it holds each shown row's search index
// (4 bytes), and while a search may still add rows (SetLive) the row's sort
// key beside it (8 bytes), so that the rows found later are merged into
// their places in one pass, without reading the earlier rows again.  Ties
// keep the search's order in both directions; a row without a value in the
// column (a gap not computed) comes last in both.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/large_memory.h"
#include "core/list_columns.h"
#include "core/solution_sort.h"

namespace planetovka {

struct SortOrder {
    int column = -1;  // −1: the search's order
    bool descending = false;

    bool Sorted() const { return column >= 0; }
    friend bool operator==(const SortOrder&, const SortOrder&) = default;
};

// Whether the list shows a row; an empty filter shows every row.
using RowFilter = std::function<bool(const ListedRow&)>;

// A copy of a view's sequence, for a reader on another thread.
struct ViewRows {
    std::int64_t count = 0;
    bool identity = true;            // the search indices 0 … count − 1
    std::vector<std::int32_t> rows;  // otherwise
    std::int64_t SearchIndex(std::int64_t at) const { return identity ? at : rows[static_cast<std::size_t>(at)]; }
};

class SolutionView {
public:
    SolutionView();
    ~SolutionView();
    SolutionView(const SolutionView&) = delete;
    SolutionView& operator=(const SolutionView&) = delete;

    std::int64_t Size() const;
    std::int64_t SearchIndex(std::int64_t at) const;  // 0 ≤ at < Size()
    // The place of a search index in the view; −1 when the filter leaves it out.
    std::int64_t Find(const ListedRows& rows, std::int64_t searchIndex) const;

    const SortOrder& Order() const { return order_; }
    // The view over the rows it has been given, afresh in the given order
    // and filter.
    void SetOrder(const ListedRows& rows, SortOrder order);
    void SetFilter(const ListedRows& rows, RowFilter filter);

    // A change that cannot be made whole (out of memory, or an exception
    // of the filter, on whichever thread of a sort) throws, and leaves the
    // view as it was: its order, filter, rows, and what it covers.
    //
    // The rows of the search indices Covered() … rows.Count() − 1 join the
    // view, each in its place.  True when no earlier row has moved: the new
    // ones all came after them.
    bool Add(const ListedRows& rows);
    // The same in two steps: Prepare returns how many rows the view will
    // gain (those the filter shows) and changes nothing yet; Commit puts
    // them in.
    std::int64_t Prepare(const ListedRows& rows);
    bool Commit();
    std::int64_t Covered() const { return covered_; }

    // Live while a search may add rows: a sorted view then keeps its keys
    // for the merges.  Not live, it frees them.
    void SetLive(bool live);
    // Beside a running search a sorted view merges new rows on a thread of
    // its own, so that the caller's thread goes on meanwhile: BeginMerge
    // starts the merge of the rows Covered() … rows->Count() − 1 of a
    // snapshot that stays valid while the merge runs; once MergeDone(),
    // Prepare takes its rows (and, unless Background(), prepares the rows
    // after them against them) and Commit puts them in at once.  A Prepare
    // before then, and every other change of the view, first drops a merge
    // still running (Prepare then prepares the rows itself).
    void BeginMerge(std::unique_ptr<const ListedRows> rows);
    bool Merging() const { return merge_ != nullptr; }  // begun, not yet taken or dropped
    // Ends a merge still running and drops it, or a finished one not taken:
    // before anything it reads is freed or rewritten.
    void StopMerge() { DropMerge(); }
    bool MergeDone() const;
    // Whether the view is to merge beside a search (BeginMerge) rather than
    // on the caller's thread; the view only keeps the choice for its owner.
    void SetBackground(bool background) { background_ = background; }
    bool Background() const { return background_ && order_.Sorted(); }
    // The threads a sort may take (1 beside a running search).  They read
    // the rows and run the filter.
    void SetThreads(int threads) { threads_ = std::max(threads, 1); }
    std::int64_t Bytes() const;

    // No rows; order and filter stay.
    void Clear();

    ViewRows Snapshot() const;

private:
    struct Merge;
    // Ends a merge still running and drops it, or a finished one not taken.
    void DropMerge();
    static void RunMerge(const SolutionView& view, Merge& merge);

    bool Identity() const { return !order_.Sorted() && !filter_; }
    // The view afresh after change() (of its order or filter); as it was
    // when that fails.
    void Rebuild(const ListedRows& rows, const std::function<void()>& change);
    void Unprepare();
    void ReserveCommit();
    std::int64_t Prepare(const ListedRows& rows, std::int64_t first, std::int64_t last);
    std::uint64_t KeyOf(const ListedRow& row) const;
    // The keys of the rows [first, last) the filter shows, appended to out.
    void KeyRows(const ListedRows& rows, std::int64_t first, std::int64_t last,
                 UninitializedVector<KeyedRow>& out) const;

    SortOrder order_;
    RowFilter filter_;
    bool live_ = false;
    int threads_ = 1;
    std::int64_t covered_ = 0;  // search indices the view has been given
    UninitializedVector<std::int32_t> rows_;
    UninitializedVector<std::uint64_t> keys_;  // beside rows_, while sorted and live

    // Prepared rows: their search indices in view order, and keys when sorted.
    std::int64_t preparedTo_ = -1;  // −1: none prepared
    UninitializedVector<std::int32_t> newRows_;
    UninitializedVector<std::uint64_t> newKeys_;
    // Where Commit merges them on several threads, taken by Prepare.
    UninitializedVector<std::int32_t> mergedRows_;
    UninitializedVector<std::uint64_t> mergedKeys_;

    bool background_ = false;
    std::unique_ptr<Merge> merge_;
    bool adopting_ = false;  // the prepared rows are merge_'s
};

}  // namespace planetovka
