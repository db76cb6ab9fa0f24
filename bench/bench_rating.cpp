// The load rating: one set rated, and every row of the huge workload's list
// (9 152 107 of them) rated in bulk on all the machine's threads and on one,
// each row into its 16-byte summary.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/parallel_search.h"
#include "core/rating.h"
#include "tests/support/listed_rows.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

struct HugeRows {
    DesignParams params = HugeWorkload();
    SolutionRows rows;
    Transverse t;
    HugeRows() { ListSearch(params, SearchInput{3, 4}, rows, t, SearchThreads()); }
};

HugeRows& Huge()
{
    static HugeRows list;
    return list;
}

RatingInputs BenchInputs()
{
    RatingInputs in;
    in.T1 = 200;
    in.n1U = 1500;
    return in;
}

// One set, the default z 30/30/90, again and again.
void BM_RateOne(benchmark::State& state)
{
    DesignParams p;
    const Transverse t = PrepareTransverse(p.alphaN, p.beta);
    const RatingBasis basis = PrepareRating(p, t, BenchInputs());
    SolutionRecord r;
    r.z1 = 30;
    r.zS = 30;
    r.z2 = 90;
    r.aw = 30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(RateSolution(basis, r));
    }
}
BENCHMARK(BM_RateOne)->Name("Rating/one set, all figures");

// The rows of the huge list in turn (each a different set), into summaries.
void BM_RateRows(benchmark::State& state)
{
    const HugeRows& huge = Huge();
    const RatingBasis basis = PrepareRating(huge.params, huge.t, BenchInputs());
    std::int64_t row = 0;
    const std::int64_t n = huge.rows.Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RateSummary(basis, huge.rows.Record(row)));
        if (++row == n) row = 0;
    }
}
BENCHMARK(BM_RateRows)->Name("Rating/huge/a row's summary, one thread");

// Every row, on the given threads (0: all the machine's), each a run of rows.
void BM_RateAll(benchmark::State& state)
{
    const HugeRows& huge = Huge();
    const RatingBasis basis = PrepareRating(huge.params, huge.t, BenchInputs());
    const std::int64_t n = huge.rows.Count();
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : SearchThreads();
    std::vector<RatingSummary> out(static_cast<std::size_t>(n));
    std::int64_t failing = 0;
    for (auto _ : state) {
        std::vector<std::thread> workers;
        const std::int64_t run = (n + threads - 1) / threads;
        for (int w = 0; w < threads; ++w) {
            workers.emplace_back([&, w] {
                const std::int64_t end = std::min(n, (w + 1) * run);
                for (std::int64_t r = w * run; r < end; ++r)
                    out[static_cast<std::size_t>(r)] = RateSummary(basis, huge.rows.Record(r));
            });
        }
        for (auto& w : workers) w.join();
        state.PauseTiming();
        failing = std::count_if(out.begin(), out.end(), [](const RatingSummary& s) { return s.SHFails || s.SFFails; });
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(n);
    state.counters["threads"] = threads;
    state.counters["failing"] = static_cast<double>(failing);
    state.counters["bytes/row"] = sizeof(RatingSummary);
    state.counters["ns/row"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RateAll)
    ->Name("Rating/huge/rate all")
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
