// Candidates per second of the designer's search, with a hook that does
// nothing and with one that reads the clock at every event point (what a
// window does to decide whether to let its event loop run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <numbers>

#include "search.h"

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

// z1 and zS from 12 to 60, rings up to 400, 1 % band, x1 and xS from −0.5 to
// 1.0 in steps of 0.05, x2 from −3 to 3, three satellites, mode 3, u = 4.
DesignParams Wide()
{
    DesignParams p;
    p.k = 3;
    p.z1min = 12;
    p.z1max = 60;
    p.zSmin = 12;
    p.zSmax = 60;
    p.z2max = 400;
    p.Delta = 1;
    p.xStep = 0.05;
    p.x1min = -0.5;
    p.x1max = 1.0;
    p.xSmin = -0.5;
    p.xSmax = 1.0;
    p.x2min = -3;
    p.x2max = 3;
    return p;
}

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
