// The designer's list of solutions: one compact row per solution, kept in
// the blocks the search's workers wrote it into, shown through a view (its
// order and filter, solution_view.h), texts made only for the cells that are
// painted, so that a search with millions of solutions lists them quickly
// and in little memory.  The model's rows are the view's places: row r is
// the r-th row as the list shows it.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTimer>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/list_checks.h"
#include "core/list_columns.h"
#include "core/search.h"
#include "core/solution_rows.h"
#include "core/solution_view.h"
#include "core/work_pool.h"

namespace planetovka {

// The rows of a list and the view of them at one moment, for a copy or an
// export on another thread.  The rows stay valid until the list is cleared.
struct ListSnapshot {
    std::unique_ptr<const ListedRows> rows;
    ViewRows view;
};

// What the list keeps that threads other than the window's read.
enum ListData : unsigned {
    kListRows = 1,     // the rows and their blocks
    kListFigures = 2,  // the checks' figures (a load rating's, kept alike)
    kListLimits = 4,   // the limits the rows are marked with
    kListView = 8,     // the view's sequence, order and filter
};

// A reader of the list on another thread, that its owner stops before it
// frees or rewrites what the reader reads (SolutionModel::StopReaders).
class ListReader {
public:
    virtual ~ListReader() = default;
    virtual unsigned Reads() const = 0;  // ListData
    // Ends the reading and waits for it; from the window's thread.
    virtual void StopReading() = 0;
};

class SolutionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = kSolutionColumnCount;

    explicit SolutionModel(QObject* parent = nullptr);

    // The rows a search lists, far faster than a view could follow them:
    // the search appends them to Rows() behind the last row shown, and
    // Publish makes them rows of the list in one step, each in its place in
    // the list's order.  The search must have ended before the list is
    // cleared.
    SolutionRows& Rows() { return rows_; }
    const SolutionRows& Rows() const { return rows_; }
    void Publish();
    bool HasStaged() const { return rows_.Count() > view_.Covered(); }
    // While a search may add rows: a sorted list keeps what its merges need.
    void SetLive(bool live) { view_.SetLive(live); }
    // The threads a sort may take.
    void SetSortThreads(int threads) { view_.SetThreads(threads); }
    // Beside a running search a sorted list merges new rows on a thread of
    // its own, and Publish shows what it has merged; otherwise Publish
    // shows every staged row before it returns.
    void SetBackgroundMerges(bool background) { view_.SetBackground(background); }

    // Removes every row, staged ones too.  The order stays.
    void Clear();

    // The one rule for the list's readers on other threads: before anything
    // frees or rewrites some of the list's data (ListData), every reader of
    // it is stopped here, in one place.  The model's own readers (a merge
    // beside the search, the checks' bulk run) are known to it; any other
    // (an export) adds itself for its lifetime.  Every change of the model
    // (Clear, SetLimits, SetOrder, SetFilter, Publish) begins with it, and
    // so does whatever is added later that frees or rewrites the list's
    // data (kept figures of a new kind among them).
    void StopReaders(unsigned data);
    void AddReader(ListReader* reader);
    void RemoveReader(ListReader* reader);

    // The checks of the rows (list_checks.h): computed for the rows painted,
    // or for all of them in a bulk run.  Every change of the rows while a
    // bulk run may read them is made inside a ListChecks::RowsChange.
    ListChecks& Checks() { return checks_; }
    const ListChecks& Checks() const { return checks_; }
    // New limits: the rows are marked again (their colours, "kontrola" cells
    // and tooltips, the filter and a sort by "kontrola" with them), their
    // figures kept; another tool or ring tip (ToolOf) forgets the figures,
    // their readers stopped first.
    void SetLimits(const CheckLimits& limits);
    // New inputs of the load rating: the rows' figures are forgotten, their
    // readers stopped first, and computed again as they are painted (the
    // owner computes all of them again where it needs them all, as after
    // another tool).
    void SetLoad(const RatingInputs& inputs);
    // How many listed rows pass every check, once each has its figures kept;
    // none before.  Counted as the rows gain their figures, each once, at
    // most `most` rows a call: more then says that the count goes on at the
    // next call.
    struct PassingCount {
        std::optional<std::int64_t> passing;
        bool more = false;
    };
    PassingCount Passing(std::int64_t most);

    // The most rows the list holds (staged ones included); a search that
    // finds more stops when the list is full.
    void SetRowLimit(std::int64_t rows);
    std::int64_t RowLimit() const { return rowLimit_; }

    // The list's order and filter.  The selection follows its rows; a row
    // the filter leaves out is no longer selected.
    const SortOrder& Order() const { return view_.Order(); }
    // False when the list could not be sorted or filtered (out of memory,
    // on whichever thread): the list then stays as it was.
    bool SetOrder(SortOrder order);
    bool SetFilter(RowFilter filter);
    // A Publish that could not sort the new rows in (out of memory): the
    // list went back to the search's order without a filter.
    bool PublishFailed() { return std::exchange(publishFailed_, false); }

    // The record of the row at a place of the list; none outside the list.
    std::optional<SolutionRecord> Record(int row) const;
    int Count() const { return static_cast<int>(view_.Size()); }
    // Every row the list has been given, those its filter leaves out too.
    std::int64_t Listed() const { return view_.Covered(); }
    // The search's index of the row at a place, and the place of a search
    // index (−1: not shown).
    std::int64_t SearchIndex(int row) const { return view_.SearchIndex(row); }
    int RowOf(std::int64_t searchIndex) const { return static_cast<int>(view_.Find(rows_, searchIndex)); }

    // The text of one cell, with the locale's decimal separator.
    QString CellText(int row, int column) const;
    // All nine at once, each record read once.
    QStringList RowTexts(int row) const;

    // The list as it is now, for a reader on another thread.
    ListSnapshot Snapshot() const;
    // The rows at the given places, as a view of their own.
    ViewRows Places(const std::vector<int>& places) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Runs change, which reorders the view, with the persistent indices
    // (the selection, the current row) moved along with their rows.
    template <typename Change>
    void Reorder(Change change);

    SolutionRows rows_;
    RowsToCheck rowsToCheck_{rows_};
    // Computed as cells are painted (a cache of the rows); it ends its
    // workers before the rows go.
    mutable ListChecks checks_;
    std::int64_t passingTo_ = 0, passing_ = 0;
    SolutionView view_;
    std::int64_t rowLimit_ = std::numeric_limits<int>::max();
    std::vector<ListReader*> readers_;
    bool publishFailed_ = false;
    // The large memory kept for the next search, sort and filter goes back
    // to the system once unused for a while: looked at in the list's pauses,
    // released on the pool.
    QTimer keptMemory_;
    WorkPool::Job releasing_;
};

// The text colour of a row that fails a check: the palette's placeholder
// text (the text colour half transparent, a mid grey on the list's white),
// readable, and plainly weaker than the rows that pass.
QColor FailedRowColour();

// The locale's decimal separator, as the list writes it.
std::string DecimalSeparator();

// What a listed row costs at most: its row, its checks' figures, and what a
// sort of the list takes beside them (its keys, the runs it sorts and their
// buffers, the sequence it makes while the last one stays).
std::size_t ListedRowBytes();

// How many rows of the given size the machine lets a list hold: the most a
// user could want to look through (50 million), within half of the memory
// the system has available and half of what the process's address-space
// limit leaves, both with the large memory the process keeps for its next
// list (large_memory.h) counted as free.
std::int64_t RowsMemoryAllows(std::size_t bytesPerRow);

// Paints a cell's text and the selection, nothing else: the style's general
// item painting costs several times as much and would slow a running search,
// which repaints the list as rows arrive.
class SolutionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace planetovka
