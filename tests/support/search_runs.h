// Running the benchmarks' searches to their end, for the benchmarks and the
// tests alike: a hook that takes every record's fingerprint, and a search on
// worker threads whose rows this thread lists as they come, as the window
// does.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#include "core/parallel_search.h"
#include "core/search.h"
#include "tests/support/workloads.h"

namespace planetovka {

struct FingerprintHook {
    RecordFingerprint fingerprint;
    bool ProcessEvents() { return false; }
    bool ProcessEvents(std::int64_t) { return false; }
    bool Stale() const { return false; }
    bool RunAllowed() const { return true; }
    void OnSolution(const SolutionRecord& r) { fingerprint.Add(r); }
};

// The records of a search on this thread, in the order found; params gets
// the values the search derives, t its transverse quantities.
inline std::vector<SolutionRecord> SearchRecords(DesignParams& params, SearchInput in, Transverse& t)
{
    struct Collect {
        std::vector<SolutionRecord> records;
        bool ProcessEvents() { return false; }
        bool Stale() const { return false; }
        bool RunAllowed() const { return true; }
        void OnSolution(const SolutionRecord& r) { records.push_back(r); }
    } hook;
    SolutionSearch search(params, in);
    search.Run(hook);
    t = search.TransverseQuantities();
    return std::move(hook.records);
}

// Set by the search's last worker when it ends (ParallelSearch's onEnd).
class EndSignal {
public:
    std::function<void()> Callback()
    {
        return [this] {
            std::lock_guard<std::mutex> lock(mutex_);
            ended_ = true;
            cv_.notify_all();
        };
    }
    // Waits a moment for the end; the moment paces the caller's listing.
    bool Wait(std::chrono::milliseconds moment = std::chrono::milliseconds(2))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, moment, [this] { return ended_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool ended_ = false;
};

// Lists the rows while the search runs, then what is left: until the search
// has ended, or the list is full.
inline ParallelSearch::Published PublishToTheEnd(ParallelSearch& search, EndSignal& end,
                                                 std::int64_t limit = std::numeric_limits<int>::max(),
                                                 std::chrono::milliseconds moment = std::chrono::milliseconds(2))
{
    ParallelSearch::Published all;
    for (bool ended = false; !ended;) {
        ended = end.Wait(moment);
        const ParallelSearch::Published p = search.Publish(limit);
        all.rows += p.rows;
        all.full = p.full;
        if (p.full) break;
    }
    return all;
}

inline std::uint64_t Fingerprint(const SolutionRows& rows)
{
    RecordFingerprint fingerprint;
    for (std::int64_t r = 0; r < rows.Count(); ++r) fingerprint.Add(rows.Record(r));
    return fingerprint.Value();
}

}  // namespace planetovka
