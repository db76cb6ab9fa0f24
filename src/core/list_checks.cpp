#include "core/list_checks.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <system_error>

#include "core/large_memory.h"

namespace planetovka {

double RowFigures::TipThicknessMin() const
{
    const double s[] = {Of(Check::Tip1), Of(Check::TipS), Of(Check::Tip2)};
    double least = s[0];
    for (const double v : s) {
        if (std::isnan(v)) return v;
        least = std::min(least, v);
    }
    return least;
}

RowRating KeptRating(const RatingSummary& s)
{
    RowRating kept;
    kept.rated = true;
    const bool finite = s.valid && std::isfinite(s.SH) && std::isfinite(s.SF) && std::isfinite(s.bMin);
    if (!finite) {
        // A set that cannot be rated fails both safeties.
        kept.SHFails = kept.SFFails = true;
        return kept;
    }
    kept.SH = s.SH;
    kept.SF = s.SF;
    kept.bMin = s.bMin;
    kept.SHFails = s.SHFails;
    kept.SFFails = s.SFFails;
    return kept;
}

RowFigures KeptFigures(const CheckFigures& f)
{
    RowFigures kept;
    for (int c = 0; c < kCheckCount; ++c)
        kept.figure[static_cast<std::size_t>(c)] =
            static_cast<float>(ReadCheck(f, CheckLimits{}, static_cast<Check>(c)).figure);
    return kept;
}

ListChecks::ListChecks(const CheckedRows& rows, int threads) : rows_(rows), threads_(std::max(threads, 1))
{
    SetLimits(CheckLimits{});
}

ListChecks::~ListChecks()
{
    // Ends the workers, which read the figures' chunks and the rows.
    Cancel();
    FreeFigures(false);
    ReleaseKept(0);
}

void ListChecks::Begin(const Transverse& t)
{
    ClearForNext();
    transverse_ = t;
}

void ListChecks::Clear()
{
    ClearForNext();
    ReleaseKept(0);
}

void ListChecks::ClearForNext()
{
    Cancel();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        target_ = 0;
        nextChunk_ = 0;
        cancel_ = false;
        cancelled_.store(false, std::memory_order_relaxed);
        ++generation_;
    }
    FreeFigures(true);
    {
        std::lock_guard<std::mutex> lock(basesMutex_);
        bases_.clear();
    }
    here_.params = nullptr;
    outOfMemory_.store(false, std::memory_order_relaxed);
}

namespace {

constexpr std::int64_t kChunkFigureBytes = ListChecks::kChunkRows * static_cast<std::int64_t>(sizeof(RowFigures));
// The memory every list of the process keeps for its next figures.
std::atomic<std::int64_t> keptAll{0};

}  // namespace

void ListChecks::FreeFigures(bool keep)
{
    // A system short of memory gets it back at once.
    keep = keep && !SystemShortOfMemory();
    std::vector<RowFigures*> figures;
    for (std::atomic<Segment*>& s : segments_) {
        Segment* segment = s.exchange(nullptr, std::memory_order_relaxed);
        if (!segment) continue;
        for (Chunk& c : segment->chunks) {
            if (!c.figures) continue;
            if (keep) {
                try {
                    figures.push_back(c.figures);
                    continue;
                } catch (const std::bad_alloc&) {
                }
            }
            delete[] c.figures;
        }
        delete segment;
    }
    figureBytes_.store(0, std::memory_order_relaxed);
    if (figures.empty()) return;
    std::lock_guard<std::mutex> lock(keptMutex_);
    try {
        kept_.insert(kept_.end(), figures.begin(), figures.end());
    } catch (const std::bad_alloc&) {
        for (RowFigures* f : figures) delete[] f;
        return;
    }
    keptAll.fetch_add(static_cast<std::int64_t>(figures.size()) * kChunkFigureBytes, std::memory_order_relaxed);
    keptUsed_ = std::chrono::steady_clock::now();
}

RowFigures* ListChecks::NewFigures()
{
    {
        std::lock_guard<std::mutex> lock(keptMutex_);
        if (!kept_.empty()) {
            RowFigures* figures = kept_.back();
            kept_.pop_back();
            keptAll.fetch_sub(kChunkFigureBytes, std::memory_order_relaxed);
            keptUsed_ = std::chrono::steady_clock::now();
            return figures;
        }
    }
    return new (std::nothrow) RowFigures[kChunkRows];
}

void ListChecks::ReleaseKept(double seconds)
{
    std::vector<RowFigures*> figures;
    {
        std::lock_guard<std::mutex> lock(keptMutex_);
        if (std::chrono::steady_clock::now() - keptUsed_ < std::chrono::duration<double>(seconds)) return;
        figures.swap(kept_);
        keptAll.fetch_sub(static_cast<std::int64_t>(figures.size()) * kChunkFigureBytes, std::memory_order_relaxed);
    }
    for (RowFigures* f : figures) delete[] f;
}

std::int64_t ListChecks::KeptBytes() const
{
    std::lock_guard<std::mutex> lock(keptMutex_);
    return static_cast<std::int64_t>(kept_.size()) * kChunkFigureBytes;
}

std::int64_t ListChecks::KeptBytesAll() { return keptAll.load(std::memory_order_relaxed); }

// ---- Limits and marks --------------------------------------------------------

CheckMarks CheckMarks::Of(const CheckLimits& limits)
{
    CheckMarks m;
    m.limits = limits;
    for (int c = 0; c < kCheckCount; ++c) {
        const CheckReading read = ReadCheck(CheckFigures{}, limits, static_cast<Check>(c));
        m.limitOf[static_cast<std::size_t>(c)] = read.limit;
        m.upperOf[static_cast<std::size_t>(c)] = read.upper;
    }
    return m;
}

CheckFailures CheckMarks::Mark(const RowFigures& f) const
{
    // As MarkChecks: a figure passes when it is at least its limit and at
    // most its upper one, and one that is not a number fails.
    CheckFailures failed;
    for (std::size_t c = 0; c < kCheckCount; ++c) {
        const auto figure = static_cast<double>(f.figure[c]);
        if (!(figure >= limitOf[c] && figure <= upperOf[c])) failed.Add(static_cast<Check>(c));
    }
    return failed;
}

void ListChecks::SetLimits(const CheckLimits& limits)
{
    // Another tool or ring tip changes the figures themselves: they are
    // computed again, as after Clear.
    if (ToolOf(limits) != tool_) {
        Clear();
        tool_ = ToolOf(limits);
    }
    marks_ = CheckMarks::Of(limits);
}

void ListChecks::SetLoad(const RatingInputs& inputs)
{
    // As another tool: the figures themselves change.
    if (inputs == rating_) return;
    Clear();
    rating_ = inputs;
    rated_ = std::isfinite(inputs.T1) && inputs.T1 > 0;
}

// ---- Figures -------------------------------------------------------------------

const RatingBasis& ListChecks::BasisFor(const DesignParams* params, Local& local)
{
    if (params == local.params) return local.basis;
    // A basis per set of parameters the list's pieces were searched with: a
    // handful in a search, typed while it ran.
    std::lock_guard<std::mutex> lock(basesMutex_);
    auto known = std::find_if(bases_.begin(), bases_.end(), [params](const auto& b) { return b.first == params; });
    if (known == bases_.end()) {
        RatingBasis basis = PrepareRating(*params, transverse_, rating_);
        // The rating measures the set as the checks do, with the list's tool.
        basis.checks = PrepareChecks(*params, transverse_, tool_);
        bases_.emplace_back(params, basis);
        known = bases_.end() - 1;
    }
    local.params = params;
    local.basis = known->second;
    return local.basis;
}

RowFigures ListChecks::FiguresOf(const CheckedRow& row, Local& local)
{
    const RatingBasis& basis = BasisFor(row.params, local);
    RowFigures figures = KeptFigures(CheckSolution(basis.checks, row.record));
    if (rated_) figures.rating = KeptRating(RateSummary(basis, row.record));
    return figures;
}

ListChecks::Chunk* ListChecks::ChunkAt(std::int64_t chunk) const
{
    Segment* s = segments_[static_cast<std::size_t>(chunk / kSegmentChunks)].load(std::memory_order_acquire);
    return &s->chunks[static_cast<std::size_t>(chunk % kSegmentChunks)];
}

bool ListChecks::EnsureSegment(std::int64_t segment)
{
    // Only the thread that changes the rows makes segments, before any worker
    // is given a row in them.
    if (segment >= kMostSegments) return false;
    std::atomic<Segment*>& at = segments_[static_cast<std::size_t>(segment)];
    if (at.load(std::memory_order_relaxed)) return true;
    Segment* s = new (std::nothrow) Segment;
    if (!s) return false;
    at.store(s, std::memory_order_release);
    figureBytes_.fetch_add(static_cast<std::int64_t>(sizeof(Segment)), std::memory_order_relaxed);
    return true;
}

bool ListChecks::EnsureChunks(std::int64_t rows)
{
    const std::int64_t segments = (ChunksOf(rows) + kSegmentChunks - 1) / kSegmentChunks;
    for (std::int64_t s = 0; s < segments; ++s)
        if (!EnsureSegment(s)) return false;
    return true;
}

ListChecks::Filled ListChecks::Fill(Chunk& chunk, std::int64_t first, std::int64_t end, Local& local, bool gated)
{
    // Only the holder of the chunk writes its figures.
    const std::int32_t done = chunk.computed.load(std::memory_order_relaxed);
    const auto rows = static_cast<std::int32_t>(end - first);
    if (done >= rows) return Filled::Done;
    if (!chunk.figures) {
        chunk.figures = NewFigures();
        if (!chunk.figures) {
            outOfMemory_.store(true, std::memory_order_relaxed);
            return Filled::NoMemory;
        }
        figureBytes_.fetch_add(static_cast<std::int64_t>(kChunkRows * sizeof(RowFigures)), std::memory_order_relaxed);
    }
    // The rows are read first, all at once, so that a change of the rows
    // waits for the reading only, never for the checks.
    local.rows.resize(static_cast<std::size_t>(rows - done));
    if (gated && !BeginRead()) return Filled::Cancelled;
    {
        // Ends the read however the reading ends: a change waits for it.
        struct Reading {
            ListChecks* checks;
            ~Reading()
            {
                if (checks) checks->EndRead();
            }
        } reading{gated ? this : nullptr};
        for (std::int32_t i = done; i < rows; ++i)
            local.rows[static_cast<std::size_t>(i - done)] = rows_.Row(first + i);
    }
    for (std::int32_t i = done; i < rows; ++i)
        chunk.figures[i] = FiguresOf(local.rows[static_cast<std::size_t>(i - done)], local);
    chunk.computed.store(rows, std::memory_order_release);
    return Filled::Done;
}

RowChecks ListChecks::Row(std::int64_t row)
{
    const std::int64_t c = row / kChunkRows;
    if (EnsureSegment(c / kSegmentChunks)) {
        Chunk& chunk = *ChunkAt(c);
        const auto at = static_cast<std::int32_t>(row - c * kChunkRows);
        bool kept = at < chunk.computed.load(std::memory_order_acquire);
        if (!kept && !chunk.busy.exchange(true, std::memory_order_acquire)) {
            const std::int64_t end = std::min((c + 1) * kChunkRows, rows_.Count());
            kept = Fill(chunk, c * kChunkRows, end, here_, false) == Filled::Done;
            chunk.busy.store(false, std::memory_order_release);
        }
        if (kept) {
            return Marked(chunk.figures[at]);
        }
    }
    // A worker is computing the chunk, or there is no memory for it: this row
    // alone, not kept.
    return Marked(FiguresOf(rows_.Row(row), here_));
}

CheckFigures ListChecks::Figures(std::int64_t row)
{
    const CheckedRow r = rows_.Row(row);
    return CheckSolution(BasisFor(r.params, here_).checks, r.record);
}

SetRating ListChecks::RatingOf(std::int64_t row)
{
    const CheckedRow r = rows_.Row(row);
    return RateSolution(BasisFor(r.params, here_), r.record);
}

const RowFigures* ListChecks::FiguresKept(std::int64_t row) const
{
    const std::int64_t c = row / kChunkRows;
    if (row < 0 || c / kSegmentChunks >= kMostSegments) return nullptr;
    const Segment* s = segments_[static_cast<std::size_t>(c / kSegmentChunks)].load(std::memory_order_acquire);
    if (!s) return nullptr;
    const Chunk& chunk = s->chunks[static_cast<std::size_t>(c % kSegmentChunks)];
    // The figures below `computed` are written before it is raised, and never
    // again until Clear.
    const auto at = static_cast<std::int32_t>(row - c * kChunkRows);
    if (at >= chunk.computed.load(std::memory_order_acquire)) return nullptr;
    return &chunk.figures[at];
}

std::optional<RowChecks> ListChecks::Kept(std::int64_t row) const
{
    const RowFigures* figures = FiguresKept(row);
    if (!figures) return std::nullopt;
    return Marked(*figures);
}

// ---- The bulk run --------------------------------------------------------------

void ListChecks::ComputeAll()
{
    const std::int64_t rows = rows_.Count();
    outOfMemory_.store(false, std::memory_order_relaxed);
    workFailed_.store(false, std::memory_order_relaxed);
    if (!EnsureChunks(rows)) {
        outOfMemory_.store(true, std::memory_order_relaxed);
        return;
    }
    bool covered = false;
    int wanted = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (rows > target_) {
            // The chunk the last run ended in gets its new rows too.
            nextChunk_ = std::min(nextChunk_, target_ / kChunkRows);
            target_ = rows;
        }
        cancel_ = false;
        cancelled_.store(false, std::memory_order_relaxed);
        covered = active_ == 0 && nextChunk_ >= ChunksOf(target_);
        // A worker a chunk left, up to the threads, beside those still
        // running.
        wanted = static_cast<int>(std::min<std::int64_t>(ChunksOf(target_) - nextChunk_, threads_)) - running_;
    }
    if (covered) {
        // Nothing left: the owner hears so as after a run.
        if (onAllComputed_) onAllComputed_();
        return;
    }
    if (StartWorkers(wanted)) return;
    // No worker runs, nor could one be started: ComputeAll does the work.
    ComputeHere();
}

bool ListChecks::StartWorkers(int wanted)
{
    // The workers that have ended go; their threads are back in the pool.
    std::erase_if(workers_, [](const WorkPool::Job& w) { return w.Done(); });
    try {
        workers_.reserve(workers_.size() + static_cast<std::size_t>(std::max(wanted, 0)));
    } catch (const std::bad_alloc&) {
        wanted = 0;
    }
    // Counted before they start, so that one that ends at once (a cancel,
    // another worker quicker) does not end the count of the others.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ += std::max(wanted, 0);
    }
    int started = 0;
    // Fewer workers still compute everything; with none, ComputeAll does.
    for (; started < wanted; ++started) {
        WorkPool::Job worker = WorkPool::Shared().TryStart([this](std::stop_token) { Work(); });
        if (!worker.Started()) break;
        workers_.push_back(std::move(worker));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    running_ -= std::max(wanted, 0) - started;
    if (running_ == 0) idle_.notify_all();
    return running_ > 0;
}

void ListChecks::ComputeHere()
{
    std::int64_t c = 0, target = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        c = nextChunk_;
        target = target_;
        nextChunk_ = ChunksOf(target_);
    }
    for (; c < ChunksOf(target); ++c) {
        Chunk& chunk = *ChunkAt(c);
        chunk.busy.store(true, std::memory_order_relaxed);
        const Filled f = Fill(chunk, c * kChunkRows, std::min((c + 1) * kChunkRows, target), here_, false);
        chunk.busy.store(false, std::memory_order_release);
        if (f != Filled::Done) return;
    }
    if (onAllComputed_) onAllComputed_();
}

void ListChecks::Work()
{
    Local local;
    try {
        local.rows.reserve(kChunkRows);
    } catch (const std::bad_alloc&) {
        // A chunk's rows are then had as its computation reads them, where
        // a failure stops the run as any other lack of memory does.
    }
    for (;;) {
        std::int64_t c = 0, target = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (cancel_ || nextChunk_ >= ChunksOf(target_)) {
                // Nothing left to take: the worker ends, and its thread goes
                // back to the pool (for the next search, warm); the next run
                // starts workers again.
                if (--running_ == 0) idle_.notify_all();
                return;
            }
            c = nextChunk_++;
            target = target_;
            ++active_;
            if (local.generation != generation_) {
                local.generation = generation_;
                local.params = nullptr;
            }
        }
        Chunk& chunk = *ChunkAt(c);
        // The window's thread may be computing this chunk for a row it paints
        // (a tenth of a millisecond), or another worker the rows it had.
        while (chunk.busy.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
        Filled f = Filled::Done;
        try {
            f = Fill(chunk, c * kChunkRows, std::min((c + 1) * kChunkRows, target), local, true);
        } catch (const std::bad_alloc&) {
            outOfMemory_.store(true, std::memory_order_relaxed);
            f = Filled::NoMemory;
        } catch (...) {
            // The run stops as without memory; the owner hears of it.
            workFailed_.store(true, std::memory_order_relaxed);
            f = Filled::NoMemory;
        }
        chunk.busy.store(false, std::memory_order_release);

        bool covered = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --active_;
            if (f == Filled::NoMemory) cancel_ = true;
            // A chunk given up on a cancel is taken again by the next run.
            if (f == Filled::Cancelled) nextChunk_ = std::min(nextChunk_, c);
            if (active_ == 0 && (cancel_ || nextChunk_ >= ChunksOf(target_))) {
                covered = !cancel_;
                // Who waits for the run waits for its report too.
                if (covered) ++reporting_;
                idle_.notify_all();
            }
        }
        if (!covered) continue;
        try {
            if (onAllComputed_) onAllComputed_();
        } catch (...) {
            // The report could not be made: the owner finds the run failed.
            workFailed_.store(true, std::memory_order_relaxed);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        --reporting_;
        idle_.notify_all();
    }
}

bool ListChecks::AllComputed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return active_ == 0 && !cancel_ && nextChunk_ >= ChunksOf(target_) && !OutOfMemory();
}

double ListChecks::Progress() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::int64_t chunks = ChunksOf(target_);
    if (chunks == 0) return 1;
    const std::int64_t done = std::max<std::int64_t>(std::min(nextChunk_, chunks) - active_, 0);
    return static_cast<double>(done) / static_cast<double>(chunks);
}

void ListChecks::Cancel()
{
    std::unique_lock<std::mutex> lock(mutex_);
    cancel_ = true;
    {
        // A worker waiting to read rows behind a change gives up.
        std::lock_guard<std::mutex> gate(gateMutex_);
        cancelled_.store(true, std::memory_order_relaxed);
    }
    gate_.notify_all();
    // Every worker ends at the next chunk it would take.
    idle_.wait(lock, [this] { return running_ == 0 && reporting_ == 0; });
    lock.unlock();
    JoinWorkers();
}

void ListChecks::Wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A run covered (or stopped) ends its workers: they find nothing to take.
    idle_.wait(lock, [this] {
        return running_ == 0 && reporting_ == 0 && active_ == 0 && (cancel_ || nextChunk_ >= ChunksOf(target_));
    });
    lock.unlock();
    JoinWorkers();
}

void ListChecks::JoinWorkers()
{
    // Every worker has left Work(): its job ends at once, and its thread is
    // then waiting in the pool again.
    for (WorkPool::Job& w : workers_) w.Join();
    workers_.clear();
}

std::int64_t ListChecks::Bytes() const
{
    return static_cast<std::int64_t>(sizeof(ListChecks)) + figureBytes_.load(std::memory_order_relaxed);
}

// ---- Reads of rows against their changes ---------------------------------------

bool ListChecks::BeginRead()
{
    std::unique_lock<std::mutex> lock(gateMutex_);
    gate_.wait(lock, [this] { return changes_ == 0 || cancelled_.load(std::memory_order_relaxed); });
    if (cancelled_.load(std::memory_order_relaxed)) return false;
    ++readers_;
    return true;
}

void ListChecks::EndRead()
{
    std::lock_guard<std::mutex> lock(gateMutex_);
    if (--readers_ == 0) gate_.notify_all();
}

void ListChecks::BeginChange()
{
    std::unique_lock<std::mutex> lock(gateMutex_);
    ++changes_;
    gate_.wait(lock, [this] { return readers_ == 0; });
}

void ListChecks::EndChange()
{
    std::lock_guard<std::mutex> lock(gateMutex_);
    --changes_;
    gate_.notify_all();
}

ListChecks::RowsChange::RowsChange(ListChecks& checks) : checks_(checks) { checks_.BeginChange(); }

ListChecks::RowsChange::~RowsChange() { checks_.EndChange(); }

}  // namespace planetovka
