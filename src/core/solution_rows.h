// The rows of a search's list, as the search's workers store them and the
// list reads them: fixed blocks of compact rows that the workers fill, and the
// listed rows in search order as runs over those blocks.  Nothing is copied
// on the way from a worker to the list: a piece hands over the runs it wrote.
//
// A row keeps what cannot be recomputed cheaply (x2, gap, aw, z2); the rest of
// its record is recomputed exactly when it is read: z1 and zS are its run's,
// x1 and xS come from their positions in the grids of the parameters the
// piece was searched with, and D from the tooth numbers and the search's
// target.  A value the worker computes for every solution (a figure of a
// check, say) is a member of SolutionRow, set where RowWriter stores the row
// (parallel_search.cpp), and read in Record.
//
// The list reads the rows through ListedRows (list_columns.h); a snapshot
// reads the rows listed so far from another thread while more are listed.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "core/design_params.h"
#include "core/list_checks.h"
#include "core/list_columns.h"
#include "core/search.h"
#include "core/solution_sort.h"

namespace planetovka {

struct SolutionRow {
    double x2 = 0;  // as listed (ListedRingShift)
    double gap = 0;
    double aw = 0;
    std::int32_t z2 = 0;
    // Positions of x1 and xS in their grids, past the run's bases.
    std::uint16_t x1At = 0, xSAt = 0;
};

// Consecutive rows of one piece in one block, with what they share.
struct RowRun {
    const SolutionRow* rows = nullptr;
    std::int32_t count = 0;
    std::int32_t z1 = 0, zS = 0;
    const DesignParams* params = nullptr;  // those the piece was searched with
    std::int64_t x1Base = 0, xSBase = 0;   // grid positions of the rows' x1At, xSAt = 0
    static constexpr std::int64_t kMostAt = 0xFFFF;
};

// The listed rows' runs in search order, with what their records are
// recomputed from.
struct RunTable {
    SearchStart start;
    const ListChecks* checks = nullptr;  // the listed rows' checks, if kept
    const CheckMarks* marks = nullptr;   // and the limits they are marked with
    std::vector<RowRun> runs;
    std::vector<std::int64_t> runFirstRow;
    std::int64_t count = 0;

    std::size_t RunIndex(std::int64_t row) const;
    ListedRow Row(std::int64_t row) const;
    void ForEach(std::int64_t first, std::int64_t last, const ListedRows::Visit& f) const;
    void SortKeys(int column, bool descending, std::int64_t first, std::int64_t last, KeyedRow* out) const;
};

class SolutionRows : public ListedRows, public ColumnKeys {
public:
    // A block is 2 MB: one large page where the system offers them.
    static constexpr int kBlockBits = 16;
    static constexpr std::int64_t kBlockRows = std::int64_t{1} << kBlockBits;

    SolutionRows();
    ~SolutionRows() override;
    SolutionRows(const SolutionRows&) = delete;
    SolutionRows& operator=(const SolutionRows&) = delete;

    // A new search, whose rows are recomputed with what it fixed at its start.
    void Begin(const SearchStart& start);
    // A copy of the parameters that lives as long as the rows: the pieces
    // searched with them point to it.
    const DesignParams* Keep(const DesignParams& p);

    // The rows the list may come to hold.  The blocks given out may hold a
    // few more (kWorkerBlocks), since every worker fills its own block and
    // works ahead of the listed rows.
    static constexpr std::int64_t kWorkerBlocks = 64;
    void SetCapacity(std::int64_t rows, std::int64_t workerBlocks = kWorkerBlocks);
    // Free rows for a worker, [begin, end); false when the capacity or the
    // memory has run out.  Any thread.
    bool NewBlock(SolutionRow*& begin, SolutionRow*& end);

    // The listed rows, in search order (the thread that publishes only).
    void Append(const RowRun& run);
    std::int64_t Count() const override { return table_.count; }
    SolutionRecord Record(std::int64_t row) const { return Row(row).record; }  // 0 ≤ row < Count()
    ListedRow Row(std::int64_t row) const override { return table_.Row(row); }
    void ForEach(std::int64_t first, std::int64_t last, const Visit& f) const override;
    void SortKeys(int column, bool descending, std::int64_t first, std::int64_t last, KeyedRow* out) const override
    {
        table_.SortKeys(column, descending, first, last, out);
    }
    // The memory the rows take: their blocks and their runs.
    std::int64_t Bytes() const;
    // Whether a row has a gap: only between three or more satellites, as
    // they were counted when its piece was searched.
    bool GapShown(std::int64_t row) const;
    // The parameters a row's piece was searched with.
    const DesignParams* Params(std::int64_t row) const;
    // Where the rows' checks are kept: every row read (a snapshot's too)
    // carries them.
    // A snapshot marks them with the limits in force when it was made.
    void SetChecks(const ListChecks* checks)
    {
        table_.checks = checks;
        table_.marks = checks ? &checks->Marks() : nullptr;
    }

    // The rows listed so far, for a reader on another thread while this one
    // lists more; valid until Clear (or the end of the rows).
    std::unique_ptr<const ListedRows> Snapshot() const;

    // Removes every row.  The memory of a few blocks is kept for the next
    // search (storing a record in fresh memory costs the system more than
    // finding it costs the search); the rest is freed.  No search may be
    // writing.
    void Clear();

private:
    struct FreeBlock {
        void operator()(SolutionRow* block) const;
    };
    using Block = std::unique_ptr<SolutionRow, FreeBlock>;
    static constexpr std::size_t kSpareBlocks = 8;  // 16 MB

    mutable std::mutex blocksMutex_;
    std::vector<Block> blocks_;
    std::vector<Block> spare_;
    std::int64_t capacityBlocks_ = 0;

    // Runs point to them: a deque keeps its elements in place as it grows.
    std::deque<DesignParams> params_;
    RunTable table_;
};

// The rows as the list's checks read them, each with the parameters of its
// piece.
class RowsToCheck final : public CheckedRows {
public:
    explicit RowsToCheck(const SolutionRows& rows) : rows_(rows) {}
    std::int64_t Count() const override { return rows_.Count(); }
    CheckedRow Row(std::int64_t row) const override { return {rows_.Record(row), rows_.Params(row)}; }

private:
    const SolutionRows& rows_;
};

}  // namespace planetovka
