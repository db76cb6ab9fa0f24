// The checks of the list's rows, as the list needs them: computed for a row
// when its cells are painted, or for every listed row at once on worker
// threads when a feature needs all of them (the filter, a sort by a check
// column, copy and export).  The search never computes them: they cost
// several times what finding a row costs.
//
// A row's figures are computed once and kept as floats, one per check; its
// marks are made from them whenever they are read, so that a changed limit
// marks every row again without a figure being computed.  The figures are
// kept by chunks of rows, allocated when a chunk is first computed: a list
// whose rows were only looked at costs the chunks on screen.
//
// The rows may still grow while figures are computed (a search appends them
// on the window's thread): a bulk run covers the rows listed when it was
// asked for, and the rows' owner makes every change of the rows inside a
// RowsChange, which holds the workers' reads of rows off for its duration.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "core/checks.h"
#include "core/design_params.h"
#include "core/geometry.h"
#include "core/rating.h"
#include "core/search.h"
#include "core/work_pool.h"

namespace planetovka {

// A listed row as the checks read it: its record and the parameters its piece
// was searched with (pieces searched after a parameter was typed during the
// search have their own).
struct CheckedRow {
    SolutionRecord record;
    const DesignParams* params = nullptr;  // lives as long as the row
};

// The list's rows, as the checks read them.
class CheckedRows {
public:
    virtual ~CheckedRows() = default;
    // The rows listed so far.  Only on the thread that changes the rows.
    virtual std::int64_t Count() const = 0;
    // 0 ≤ row < Count().  Also on the checks' workers, at the same time as on
    // the thread that changes the rows, but never while they change.
    virtual CheckedRow Row(std::int64_t row) const = 0;
};

// What the list keeps of a row's load rating: the least safeties, the least
// face width and whether they reach the minimum safeties of the inputs they
// were rated with.  Unrated (no load in the calculator) the figures are not
// numbers and nothing fails; rated with figures that are not finite, the
// figures are not numbers and both safeties fail.
struct RowRating {
    float SH = std::numeric_limits<float>::quiet_NaN();
    float SF = std::numeric_limits<float>::quiet_NaN();
    float bMin = std::numeric_limits<float>::quiet_NaN();  // mm
    bool rated = false;
    bool SHFails = false, SFFails = false;
};
RowRating KeptRating(const RatingSummary& s);

// The figures of a row as the list keeps them: what each check holds
// (ReadCheck), to a float's seven digits.  A figure that close to its limit
// may be marked either way; the list shows three digits.
struct RowFigures {
    std::array<float, kCheckCount> figure{};
    RowRating rating;
    double Of(Check c) const { return figure[static_cast<std::size_t>(c)]; }
    // The least tip thickness of the three gears in mn; not a number when one
    // of them is not.
    double TipThicknessMin() const;
};
RowFigures KeptFigures(const CheckFigures& f);

struct RowChecks {
    RowFigures figures;
    CheckFailures failures;
    // A check or a safety fails.
    bool Any() const { return failures.Any() || figures.rating.SHFails || figures.rating.SFFails; }
};

// Limits as rows are marked with them: a copy of these is what a reader on
// another thread (an export) marks with while the list's own change.
struct CheckMarks {
    CheckLimits limits;
    std::array<double, kCheckCount> limitOf{};
    std::array<double, kCheckCount> upperOf{};
    static CheckMarks Of(const CheckLimits& limits);
    CheckFailures Mark(const RowFigures& f) const;
};

class ListChecks {
public:
    static constexpr int kChunkRows = 1024;
    // The memory a row's figures take once computed (its chunk's share of
    // the bookkeeping aside).
    static constexpr std::size_t kBytesPerRow = sizeof(RowFigures);

    // The workers (threads at most, at least one) start when a bulk run is
    // asked for, and end once it is done: their threads go back to the
    // program's pool.
    ListChecks(const CheckedRows& rows, int threads);
    ~ListChecks();
    ListChecks(const ListChecks&) = delete;
    ListChecks& operator=(const ListChecks&) = delete;

    // The rows of a new search, whose transverse quantities its figures use;
    // forgets every figure (as Clear).
    void Begin(const Transverse& t);
    // Ends a bulk run and forgets every figure: before the rows are cleared
    // (which then needs no RowsChange).
    void Clear();
    // The same for the next list: the figures' memory is kept for its
    // figures (written into memory already touched, and millions of figures
    // forgotten at the cost of handing over their chunks).  The memory kept
    // goes once unused for kKeptSeconds (ReleaseKept), or at Clear.
    void ClearForNext();
    // Frees the kept memory that no figures have taken for `seconds`; any
    // thread.
    void ReleaseKept(double seconds);
    // The memory kept for the next list's figures, of this list and of
    // every list of the process.
    std::int64_t KeptBytes() const;
    static std::int64_t KeptBytesAll();

    // Every change of the rows (an append, a clear) while a bulk run may be
    // reading them is made inside one.  It waits for the reads in progress
    // (a chunk's records, a fraction of a millisecond) and holds off new ones.
    class RowsChange {
    public:
        explicit RowsChange(ListChecks& checks);
        ~RowsChange();
        RowsChange(const RowsChange&) = delete;
        RowsChange& operator=(const RowsChange&) = delete;

    private:
        ListChecks& checks_;
    };

    // The limits the rows are marked with, kept until changed.  Limits with
    // another tool or ring tip (ToolOf) forget every figure, as Clear: the
    // owner computes them again where it needs them all.
    void SetLimits(const CheckLimits& limits);
    const CheckLimits& Limits() const { return marks_.limits; }
    const CheckMarks& Marks() const { return marks_; }
    CheckFailures Mark(const RowFigures& f) const { return marks_.Mark(f); }
    // The row's marks, the safeties' with the checks'.
    RowChecks Marked(const RowFigures& f) const { return RowChecks{f, Mark(f)}; }

    // The inputs the rows are rated with (their torque, T1 > 0, says that
    // the rows are rated at all).  Other inputs forget every figure, as
    // Clear and another tool do: the owner stops their readers first and
    // computes them again where it needs them all.
    void SetLoad(const RatingInputs& inputs);
    const RatingInputs& Load() const { return rating_; }
    // The rows are rated: the inputs have a torque.
    bool Rated() const { return rated_; }
    // The full rating of a row, computed afresh (the details'); not valid
    // when the rows are not rated.  The thread that changes the rows.
    SetRating RatingOf(std::int64_t row);

    // A row's figures and marks; when its chunk has none yet, they are
    // computed now (its chunk's listed rows, about a tenth of a millisecond).
    // The thread that changes the rows only, 0 ≤ row < rows.Count().
    RowChecks Row(std::int64_t row);
    // The figures of a row in full, computed afresh (a tooltip's).  The same
    // thread.
    CheckFigures Figures(std::int64_t row);
    // A row's figures and marks when they are kept, never computing them:
    // from any thread, also while other rows' figures are computed (a sort
    // or an export on its threads, after a bulk run).  The limits must not
    // change meanwhile.
    std::optional<RowChecks> Kept(std::int64_t row) const;
    // The same without its marks: the row's kept figures, or null.  They
    // stay in place until Clear.
    const RowFigures* FiguresKept(std::int64_t row) const;

    // Figures for every row listed now, on the workers; returns at once.
    // Asked again after rows were appended, it goes on to cover them.
    void ComputeAll();
    // Every row of the latest ComputeAll has its figures.
    bool AllComputed() const;
    // The share of the latest ComputeAll's chunks done, 0 to 1.
    double Progress() const;
    // Stops the bulk run after the chunks in progress, and waits for them
    // and for its workers to end.
    void Cancel();
    // Waits until the bulk run has covered its rows, or was cancelled, and
    // its workers have ended.
    void Wait();
    // Called each time a bulk run has covered its rows: on a worker's thread,
    // or in ComputeAll itself when nothing was left to compute or no worker
    // could be started.  Wait and Cancel return only after it; it must call
    // neither (nor Clear).  Set before the first ComputeAll.
    void SetOnAllComputed(std::function<void()> done) { onAllComputed_ = std::move(done); }
    // The memory for the figures ran out: the rows without figures are
    // computed afresh whenever they are read, and a bulk run stops.
    bool OutOfMemory() const { return outOfMemory_.load(std::memory_order_relaxed); }
    // A worker's computation failed otherwise (an exception of the checks):
    // the bulk run stopped as it does without memory, the rows are as they
    // were.  Cleared by the next ComputeAll.
    bool WorkFailed() const { return workFailed_.load(std::memory_order_relaxed); }

    // The memory the figures and their chunks take.
    std::int64_t Bytes() const;

private:
    struct Chunk {
        std::atomic<std::int32_t> computed{0};  // rows from the chunk's first that have figures
        std::atomic<bool> busy{false};          // held by whoever computes its figures
        RowFigures* figures = nullptr;          // kChunkRows of them, once computed
    };
    static constexpr int kSegmentChunks = 1024;
    static constexpr int kMostSegments = 2048;  // 2^31 rows, more than the list can hold
    struct Segment {
        std::array<Chunk, kSegmentChunks> chunks;
    };

    // What one thread keeps between rows: the basis it used last (of the
    // rows since the last Clear: a new search's parameters may take the
    // memory of the last one's), and the rows of a chunk read at once.
    struct Local {
        std::uint64_t generation = 0;
        const DesignParams* params = nullptr;
        RatingBasis basis;  // its checks' basis with the list's tool
        std::vector<CheckedRow> rows;
    };
    enum class Filled { Done, NoMemory, Cancelled };

    static std::int64_t ChunksOf(std::int64_t rows) { return (rows + kChunkRows - 1) / kChunkRows; }
    Chunk* ChunkAt(std::int64_t chunk) const;
    bool EnsureSegment(std::int64_t segment);
    bool EnsureChunks(std::int64_t rows);
    // Computes the chunk's figures up to row `end` of the list; the caller
    // holds it.  A worker (gated) reads the rows only when no change of them
    // waits, and gives up when the run is cancelled meanwhile.
    Filled Fill(Chunk& chunk, std::int64_t first, std::int64_t end, Local& local, bool gated);
    const RatingBasis& BasisFor(const DesignParams* params, Local& local);
    RowFigures FiguresOf(const CheckedRow& row, Local& local);
    // Starts `wanted` workers more (none when not positive); false when
    // none runs then.
    bool StartWorkers(int wanted);
    void JoinWorkers();
    void Work();
    void ComputeHere();
    // The chunks' figures freed, or kept for the next list's.
    void FreeFigures(bool keep);
    // Figures for a chunk: kept ones, or new; null when there is no memory.
    RowFigures* NewFigures();

    // Readers (the workers reading rows) against a change of the rows; a
    // waiting change goes first.  False: the run was cancelled meanwhile.
    bool BeginRead();
    void EndRead();
    void BeginChange();
    void EndChange();

    const CheckedRows& rows_;
    const int threads_;
    Transverse transverse_;
    CheckMarks marks_;
    CheckTool tool_;       // changed only with every figure forgotten and no worker busy
    RatingInputs rating_;  // the same
    bool rated_ = false;

    std::array<std::atomic<Segment*>, kMostSegments> segments_{};
    std::atomic<std::int64_t> figureBytes_{0};

    // Kept chunks' figures, and when one was last kept or taken.
    mutable std::mutex keptMutex_;
    std::vector<RowFigures*> kept_;
    std::chrono::steady_clock::time_point keptUsed_;
    std::atomic<bool> outOfMemory_{false};
    std::atomic<bool> workFailed_{false};

    std::mutex basesMutex_;
    std::vector<std::pair<const DesignParams*, RatingBasis>> bases_;
    Local here_;  // the thread that changes the rows

    // The bulk run.
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::int64_t target_ = 0;       // rows it covers
    std::int64_t nextChunk_ = 0;    // the next chunk a worker takes
    int running_ = 0;               // workers started and not ended
    int active_ = 0;                // workers computing a chunk
    int reporting_ = 0;             // workers calling onAllComputed_
    std::uint64_t generation_ = 1;  // of the rows, one more at every Clear
    bool cancel_ = false;
    std::atomic<bool> cancelled_{false};  // cancel_, for a worker waiting to read rows
    // On the program's pool, each ending once no chunk is left to take (the
    // next run starts them again).  Only the thread that changes the rows.
    std::vector<WorkPool::Job> workers_;
    std::function<void()> onAllComputed_;

    std::mutex gateMutex_;
    std::condition_variable gate_;
    int readers_ = 0;
    int changes_ = 0;  // waiting or in progress
};

}  // namespace planetovka
