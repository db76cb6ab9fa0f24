#include "core/parallel_search.h"

#include "core/work_pool.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace planetovka {

int SearchThreads()
{
    if (const char* text = std::getenv("PLANETOVKA_THREADS")) {
        int n = 0;
        const char* end = text + std::strlen(text);
        const auto [at, error] = std::from_chars(text, end, n);
        if (error == std::errc() && at == end && n >= 1 && n <= kMostSearchThreads) return n;
    }
    const unsigned machine = std::thread::hardware_concurrency();
    return machine == 0 ? 1 : static_cast<int>(std::min<unsigned>(machine, kMostSearchThreads));
}

namespace {

// A worker looks at the pause and stop flags every this many hook calls, a
// row of n candidates counting as n, at the next call: a few microseconds of
// candidates, so that a pause holds every worker within a fraction of a
// millisecond.
constexpr std::int64_t kCallsPerLook = 256;

// One piece's outcome, kept until every piece before it is done.
struct PieceResult {
    bool done = false;
    bool idle = false;  // loop steps without a piece: nothing was searched
    bool full = false;  // a row found no room: nothing after it counts
    std::int64_t candidates = 0;
    std::int64_t z1 = 0, zS = 0;  // the tooth pair, for the share done
    std::vector<RowRun> runs;
};

// A worker's pen into the list's blocks: the rows of a piece as runs.
class RowWriter {
public:
    explicit RowWriter(SolutionRows& rows) : rows_(rows) {}

    void Begin(const Piece& piece)
    {
        piece_ = &piece;
        open_ = false;
        full_ = false;
        runs_.clear();
    }
    bool Add(const Candidate& c, std::int64_t i1, std::int64_t iS, double x2, double gap, double aw)
    {
        if (next_ == end_ || !open_ || i1 < run_.x1Base || i1 - run_.x1Base > RowRun::kMostAt || iS < run_.xSBase ||
            iS - run_.xSBase > RowRun::kMostAt) [[unlikely]] {
            if (!Open(i1, iS)) return false;
        }
        SolutionRow& row = *next_++;
        row.x2 = ListedRingShift(x2);
        row.gap = gap;
        row.aw = aw;
        row.z2 = c.z2;
        row.x1At = static_cast<std::uint16_t>(i1 - run_.x1Base);
        row.xSAt = static_cast<std::uint16_t>(iS - run_.xSBase);
        ++run_.count;
        return true;
    }
    // The piece's runs into out; whether a row found no room.
    bool End(std::vector<RowRun>& out)
    {
        Close();
        out.assign(runs_.begin(), runs_.end());
        return full_;
    }

private:
    bool Open(std::int64_t i1, std::int64_t iS)
    {
        Close();
        if (next_ == end_ && !rows_.NewBlock(next_, end_)) {
            full_ = true;
            return false;
        }
        run_ = RowRun{};
        run_.rows = next_;
        run_.z1 = piece_->z1;
        run_.zS = piece_->zS;
        run_.params = piece_->params;
        // Bases on whole windows of positions: grids of up to 65536 values
        // (every realistic one) have bases of 0.
        run_.x1Base = i1 & ~RowRun::kMostAt;
        run_.xSBase = iS & ~RowRun::kMostAt;
        open_ = true;
        return true;
    }
    void Close()
    {
        if (open_ && run_.count > 0) runs_.push_back(run_);
        open_ = false;
    }

    SolutionRows& rows_;
    const Piece* piece_ = nullptr;
    SolutionRow* next_ = nullptr;
    SolutionRow* end_ = nullptr;
    RowRun run_;
    bool open_ = false;
    bool full_ = false;
    std::vector<RowRun> runs_;
};

}  // namespace

struct ParallelSearch::Impl {
    Impl(DesignParams& params, SearchInput input, SolutionRows& list, std::function<void()> whenEnded)
        : start(StartSearch(params, input)), rows(list), onEnd(std::move(whenEnded))
    {
        rows.Begin(start);
        current = rows.Keep(params);
        cursor = PieceCursor(start, params, kPieceWork);
    }

    void Work();
    // At a worker's hook calls: waits while paused; true when it must stop.
    bool Look();
    void Complete(std::int64_t seq, PieceResult&& result);

    struct Hook {
        Impl& search;
        const PieceEngine& engine;
        std::int64_t counted = 0;
        std::int64_t countdown = kCallsPerLook;
        bool ProcessEvents()
        {
            if (--countdown > 0) [[likely]]
                return false;
            return Look();
        }
        // A row of n candidates counts as n calls.
        bool ProcessEvents(std::int64_t n)
        {
            countdown -= n;
            if (countdown > 0) [[likely]]
                return false;
            return Look();
        }
        [[gnu::noinline]] bool Look()
        {
            countdown = kCallsPerLook;
            // The count goes out before a wait, not at every look: fifteen
            // workers adding to one counter that often would contend for it.
            if (search.paused.load(std::memory_order_acquire)) Count();
            return search.Look();
        }
        void Count()
        {
            const std::int64_t now = engine.CandidatesTried();
            search.evaluated.fetch_add(now - counted, std::memory_order_relaxed);
            counted = now;
        }
        bool Stale() const { return search.stop.load(std::memory_order_acquire); }
        bool RunAllowed() const { return true; }
    };

    const SearchStart start;
    SolutionRows& rows;
    const std::function<void()> onEnd;

    // The enumeration and the reorder buffer.
    std::mutex mutex;
    PieceCursor cursor;
    const DesignParams* current = nullptr;  // for the next piece
    bool dispatchEnded = false;
    std::int64_t nextSeq = 0;
    std::deque<PieceResult> pending;  // pieces nextSeq - pending.size() .. nextSeq - 1
    bool dropped = false;             // stopped: nothing more is published

    // Published (the controlling thread writes them).
    bool listFull = false;
    std::atomic<std::int64_t> candidates{0};
    std::atomic<double> progress{0};
    std::atomic<std::int64_t> evaluated{0};

    // Pause and stop.
    std::atomic<bool> stop{false};
    std::atomic<bool> paused{false};
    std::mutex pauseMutex;
    std::condition_variable resumed;  // workers wait on it
    std::condition_variable parked;   // Pause waits on it
    int running = 0;
    int waiting = 0;
    std::atomic<bool> ended{false};

    std::vector<WorkPool::Job> threads;  // on the program's pool
};

bool ParallelSearch::Impl::Look()
{
    if (paused.load(std::memory_order_acquire)) {
        std::unique_lock<std::mutex> lock(pauseMutex);
        ++waiting;
        parked.notify_all();
        resumed.wait(lock, [this] { return !paused.load() || stop.load(); });
        --waiting;
    }
    return stop.load(std::memory_order_acquire);
}

void ParallelSearch::Impl::Complete(std::int64_t seq, PieceResult&& result)
{
    result.done = true;
    if (result.full) dispatchEnded = true;  // no later piece can be listed
    pending[static_cast<std::size_t>(seq - (nextSeq - static_cast<std::int64_t>(pending.size())))] = std::move(result);
}

void ParallelSearch::Impl::Work()
{
    PieceEngine engine(start);
    Hook hook{*this, engine};
    RowWriter writer(rows);
    std::int64_t seq = -1;
    PieceResult result;
    for (;;) {
        Piece piece;
        bool idle = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (seq >= 0) Complete(seq, std::move(result));
            seq = -1;
            if (dispatchEnded || stop.load()) break;
            std::int64_t idleSteps = 0;
            const PieceCursor::Step step = cursor.Next(*current, piece, idleSteps);
            if (step == PieceCursor::Step::End) {
                dispatchEnded = true;
                break;
            }
            if (step == PieceCursor::Step::Idle) {
                // Loop steps without a piece: nothing to search, and a turn
                // to look at the flags outside the lock.  One entry stands
                // for a run of them (billions, over ranges stored although
                // refused), so that the buffer does not grow with them.
                if (pending.empty() || !pending.back().idle) {
                    pending.emplace_back();
                    ++nextSeq;
                }
                PieceResult& slot = pending.back();
                slot.done = slot.idle = true;
                slot.z1 = cursor.Z1();
                slot.zS = cursor.ZS();
                idle = true;
            } else {
                PieceResult& slot = pending.emplace_back();
                slot.z1 = cursor.Z1();
                slot.zS = cursor.ZS();
                seq = nextSeq++;
                piece.params = current;
            }
        }
        if (idle) {
            hook.Count();
            if (Look()) break;
            continue;
        }
        result = PieceResult{};
        result.z1 = piece.z1;
        result.zS = piece.zS;
        writer.Begin(piece);
        const std::int64_t before = engine.CandidatesTried();
        const bool finished = engine.Run(piece, hook, writer);
        result.candidates = engine.CandidatesTried() - before;
        result.full = writer.End(result.runs);
        hook.Count();
        // Stopped: the piece is dropped with everything after it.
        if (!finished && !result.full) {
            seq = -1;
            break;
        }
    }
    hook.Count();
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(pauseMutex);
        last = --running == 0;
        if (last) ended.store(true, std::memory_order_release);
        parked.notify_all();
    }
    if (last && onEnd) onEnd();
}

ParallelSearch::ParallelSearch(DesignParams& params, SearchInput input, SolutionRows& rows, int threads,
                               std::function<void()> onEnd)
    : impl_(std::make_unique<Impl>(params, input, rows, std::move(onEnd)))
{
    const int n = std::clamp(threads, 1, kMostSearchThreads);
    Impl& s = *impl_;
    // One more than the workers while they are started, so that a worker
    // that ends at once cannot end the search before the others begin.
    {
        std::lock_guard<std::mutex> lock(s.pauseMutex);
        s.running = n + 1;
    }
    int started = 0;
    // Fewer threads than asked for still search everything; none at all
    // cannot.
    for (; started < n; ++started) {
        WorkPool::Job worker = WorkPool::Shared().TryStart([&s](std::stop_token) { s.Work(); });
        if (!worker.Started()) break;
        s.threads.push_back(std::move(worker));
    }
    if (started == 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(s.pauseMutex);
        s.running -= n - started + 1;
        last = s.running == 0;
        if (last) s.ended.store(true, std::memory_order_release);
    }
    if (last && s.onEnd) s.onEnd();
}

ParallelSearch::~ParallelSearch() { Stop(); }

void ParallelSearch::SetParams(const DesignParams& p)
{
    Impl& s = *impl_;
    // Only this thread writes the pointer: reading it here needs no lock.
    if (p == *s.current) return;
    const DesignParams* kept = s.rows.Keep(p);
    std::lock_guard<std::mutex> lock(s.mutex);
    s.current = kept;
}

void ParallelSearch::Pause()
{
    Impl& s = *impl_;
    std::unique_lock<std::mutex> lock(s.pauseMutex);
    s.paused.store(true, std::memory_order_release);
    s.parked.wait(lock, [&s] { return s.waiting == s.running; });
}

void ParallelSearch::Resume()
{
    Impl& s = *impl_;
    {
        std::lock_guard<std::mutex> lock(s.pauseMutex);
        s.paused.store(false, std::memory_order_release);
    }
    s.resumed.notify_all();
}

void ParallelSearch::Stop()
{
    Impl& s = *impl_;
    {
        std::lock_guard<std::mutex> lock(s.pauseMutex);
        s.stop.store(true, std::memory_order_release);
    }
    s.resumed.notify_all();
    for (WorkPool::Job& t : s.threads) t.Join();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pending.clear();
    s.dropped = true;
}

bool ParallelSearch::Ended() const { return impl_->ended.load(std::memory_order_acquire); }

ParallelSearch::Published ParallelSearch::Publish(std::int64_t rowLimit)
{
    Impl& s = *impl_;
    Published out;
    if (s.listFull) {
        out.full = true;
        return out;
    }
    // Taken out under the lock, listed outside it.
    std::vector<PieceResult> done;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.dropped) return out;
        while (!s.pending.empty() && s.pending.front().done) {
            done.push_back(std::move(s.pending.front()));
            s.pending.pop_front();
            if (done.back().full) break;
        }
    }
    for (PieceResult& piece : done) {
        for (RowRun run : piece.runs) {
            const std::int64_t room = rowLimit - s.rows.Count();
            if (run.count > room) {
                run.count = static_cast<std::int32_t>(std::max<std::int64_t>(room, 0));
                s.listFull = true;
            }
            s.rows.Append(run);
            out.rows += run.count;
            if (s.listFull) break;
        }
        s.candidates.store(s.candidates.load(std::memory_order_relaxed) + piece.candidates, std::memory_order_relaxed);
        s.progress.store(s.start.Progress(piece.z1, piece.zS), std::memory_order_relaxed);
        if (piece.full) s.listFull = true;
        if (s.listFull) break;
    }
    out.full = s.listFull;
    return out;
}

std::int64_t ParallelSearch::CandidatesTried() const { return impl_->candidates.load(std::memory_order_relaxed); }

double ParallelSearch::Progress() const { return impl_->progress.load(std::memory_order_relaxed); }

std::int64_t ParallelSearch::CandidatesEvaluated() const { return impl_->evaluated.load(std::memory_order_relaxed); }

const Transverse& ParallelSearch::TransverseQuantities() const { return impl_->start.t; }

int ParallelSearch::Threads() const { return static_cast<int>(impl_->threads.size()); }

}  // namespace planetovka
