// Candidates per second of the designer's search on the benchmarks' five
// workloads (workloads.h: wide, wide with steps of 0.025, huge, huge with
// steps of 0.01, the full list): the engine on the caller's thread with a hook that
// does nothing, and the search on 1, 2, 4, 8 and all worker threads with this
// thread listing their rows as the window does.  Every run of a workload must
// give the records of the engine before it shared any work (their
// fingerprints), or the benchmark fails.
//
// The engine of commit 5d52395, which walked every candidate, is measured
// from a build of that commit (README, "Speed").
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <numbers>

#include "core/parallel_search.h"
#include "core/search.h"
#include "core/solution_rows.h"
#include "tests/support/search_runs.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

struct Workload {
    DesignParams (*params)();
    const KnownSearch* known;
    std::int64_t rows = std::numeric_limits<int>::max();  // listed at most
};
DesignParams Defaults() { return DesignParams{}; }
DesignParams Wide() { return WideWorkload(); }
DesignParams WideFine() { return WideWorkload(0.025); }
DesignParams Fine()
{
    DesignParams p;
    SetFineWorkload(p);
    return p;
}
DesignParams Full()
{
    DesignParams p;
    SetFullWorkload(p);
    return p;
}
const Workload kWide{Wide, &kWideKnown};
const Workload kWideFine{WideFine, &kWideFineKnown};
const Workload kHuge{HugeWorkload, &kHugeKnown};
const Workload kFine{Fine, &kFineKnown};
const Workload kFull{Full, &kFullKnown, kFullRows};

// Stops the search at its row limit, as a full list does.
template <class Hook>
struct Limited : Hook {
    std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    std::int64_t found = 0;
    bool ProcessEvents() { return found >= limit; }
    bool ProcessEvents(std::int64_t) { return found >= limit; }
    bool Stale() const { return found >= limit; }
    void OnSolution(const SolutionRecord& r)
    {
        Hook::OnSolution(r);
        ++found;
    }
};

struct NoOpHook {
    std::int64_t solutions = 0;
    bool ProcessEvents() { return false; }
    bool ProcessEvents(std::int64_t) { return false; }
    bool Stale() const { return false; }
    bool RunAllowed() const { return true; }
    void OnSolution(const SolutionRecord&) { ++solutions; }
};

bool Known(benchmark::State& state, const KnownSearch& known, std::int64_t candidates, std::int64_t records,
           std::uint64_t fingerprint)
{
    if ((known.candidates < 0 || candidates == known.candidates) && records == known.records &&
        fingerprint == known.fingerprint)
        return true;
    state.SkipWithError("the records differ from the engine's before it shared work");
    return false;
}

// The engine on this thread.
void BM_OneThread(benchmark::State& state, const Workload& w)
{
    std::int64_t candidates = 0, solutions = 0;
    for (auto _ : state) {
        DesignParams p = w.params();
        SolutionSearch search(p, SearchInput{3, 4});
        Limited<NoOpHook> hook;
        hook.limit = w.rows;
        search.Run(hook);
        candidates += search.CandidatesTried();
        solutions = hook.solutions;
    }
    // Once more, outside the measurement, with every record looked at.
    DesignParams p = w.params();
    SolutionSearch search(p, SearchInput{3, 4});
    Limited<FingerprintHook> hook;
    hook.limit = w.rows;
    search.Run(hook);
    if (!Known(state, *w.known, search.CandidatesTried(), hook.fingerprint.Records(), hook.fingerprint.Value())) return;
    state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    state.counters["solutions"] = static_cast<double>(solutions);
}

// Workers; this thread lists their rows every few milliseconds, as the
// window does, into one list that is cleared between runs, as the window's.
void BM_Threads(benchmark::State& state, const Workload& w)
{
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : SearchThreads();
    SolutionRows rows;
    std::int64_t candidates = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rows.Clear();
        DesignParams p = w.params();
        EndSignal end;
        state.ResumeTiming();
        ParallelSearch search(p, SearchInput{3, 4}, rows, threads, end.Callback());
        PublishToTheEnd(search, end, w.rows, std::chrono::milliseconds(10));
        candidates += search.CandidatesTried();
    }
    if (!Known(state, *w.known, candidates / static_cast<std::int64_t>(state.iterations()), rows.Count(),
               Fingerprint(rows)))
        return;
    state.counters["threads"] = threads;
    state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    state.counters["bytes/row"] = static_cast<double>(rows.Bytes()) / static_cast<double>(rows.Count());
}

void Threads(benchmark::internal::Benchmark* b)
{
    for (const int n : {1, 2, 4, 8, 0}) b->Arg(n);  // 0: the machine's (PLANETOVKA_THREADS)
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Named as the checks' benchmark (bench_checks.cpp) names the search it adds to.
BENCHMARK_CAPTURE(BM_OneThread, wide, kWide)->Name("Search/wide/no-op hook")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneThread, wide_fine, kWideFine)
    ->Name("Search/wide, steps of 0.025/no-op hook")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneThread, huge, kHuge)
    ->Name("Search/huge/no-op hook")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Threads, wide, kWide)->Name("Search/wide/threads")->Apply(Threads);
BENCHMARK_CAPTURE(BM_Threads, wide_fine, kWideFine)->Name("Search/wide, steps of 0.025/threads")->Apply(Threads);
BENCHMARK_CAPTURE(BM_Threads, huge, kHuge)->Name("Search/huge/threads")->Apply(Threads)->Iterations(5);
BENCHMARK_CAPTURE(BM_OneThread, fine, kFine)
    ->Name("Search/huge, steps of 0.01/no-op hook")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_OneThread, full, kFull)
    ->Name("Search/full list/no-op hook")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Threads, fine, kFine)->Name("Search/huge, steps of 0.01/threads")->Apply(Threads)->Iterations(2);
BENCHMARK_CAPTURE(BM_Threads, full, kFull)->Name("Search/full list/threads")->Apply(Threads)->Iterations(1);

void BM_Defaults(benchmark::State& state)
{
    for (auto _ : state) {
        DesignParams p = Defaults();
        SolutionSearch search(p, SearchInput{3, 4});
        NoOpHook hook;
        search.Run(hook);
        benchmark::DoNotOptimize(hook.solutions);
    }
}
BENCHMARK(BM_Defaults)->Name("Search/defaults/no-op hook");

void BM_InverseInvolute(benchmark::State& state)
{
    double target = Involute(20 * std::numbers::pi / 180);
    for (auto _ : state) {
        benchmark::DoNotOptimize(target);
        benchmark::DoNotOptimize(InverseInvolute(target));
    }
}
BENCHMARK(BM_InverseInvolute);

void BM_EvaluateCandidate(benchmark::State& state)
{
    const DesignParams p;
    const Transverse t = PrepareTransverse(p.alphaN, p.beta);
    MeshState m;
    Candidate c{27, 28, 81, 0.25, 0.1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        m.Rejected = false;
        EvaluateCandidate(c, p, t, m);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_EvaluateCandidate);

}  // namespace

BENCHMARK_MAIN();
