// Candidates per second of the designer's search, with a hook that does
// nothing and with one that reads the clock at every event point (what a
// window does to decide whether to let its event loop run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <numbers>

#include "search.h"
#include "workloads.h"

using namespace planetovka;

namespace {

struct NoOpHook {
    std::int64_t solutions = 0;
    bool ProcessEvents() { return false; }
    bool Stale() const { return false; }
    bool RunAllowed() const { return true; }
    void OnSolution(const SolutionRecord&) { ++solutions; }
};

struct ClockHook {
    std::int64_t solutions = 0;
    std::chrono::steady_clock::time_point last;
    bool ProcessEvents()
    {
        last = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(last);
        return false;
    }
    bool Stale() const { return false; }
    bool RunAllowed() const { return true; }
    void OnSolution(const SolutionRecord&) { ++solutions; }
};

DesignParams Defaults() { return DesignParams{}; }

DesignParams Wide() { return WideWorkload(); }

template <class Hook, DesignParams (*Workload)()>
void BM_Search(benchmark::State& state)
{
    std::int64_t candidates = 0;
    std::int64_t solutions = 0;
    for (auto _ : state) {
        DesignParams p = Workload();
        SolutionSearch search(p, SearchInput{3, 4});
        Hook hook;
        search.Run(hook);
        candidates += search.CandidatesTried();
        solutions = hook.solutions;
    }
    state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
    state.counters["solutions"] = static_cast<double>(solutions);
}

BENCHMARK(BM_Search<NoOpHook, Defaults>)->Name("Search/defaults/no-op hook");
BENCHMARK(BM_Search<ClockHook, Defaults>)->Name("Search/defaults/clock hook");
BENCHMARK(BM_Search<NoOpHook, Wide>)->Name("Search/wide/no-op hook")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Search<ClockHook, Wide>)->Name("Search/wide/clock hook")->Unit(benchmark::kMillisecond)->Iterations(5);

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
