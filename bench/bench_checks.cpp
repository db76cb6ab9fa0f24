// The checks of a listed set, per solution, on the solutions of the wide
// workload; and how many sets fail each check on the search of issue 14
// (u 5.2, mode 3, four satellites, z1 and zS 12..60, rings up to 400, a 1 %
// band, x1 and xS from −0.5 to 1.0 in steps of 0.05).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/checks.h"
#include "core/geometry.h"
#include "core/search.h"
#include "tests/support/search_runs.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

struct Solutions {
    std::vector<SolutionRecord> rows;
    CheckBasis basis;
};

Solutions Find(DesignParams p, SearchInput in)
{
    Transverse t;
    std::vector<SolutionRecord> rows = SearchRecords(p, in, t);
    return {std::move(rows), PrepareChecks(p, t)};
}

const Solutions& Wide()
{
    static const Solutions s = Find(WideWorkload(), SearchInput{3, 4});
    return s;
}

// The figures and the marks of every solution, as the search would compute
// them once per solution.
void BM_CheckSolution(benchmark::State& state)
{
    const Solutions& s = Wide();
    const CheckLimits limits;
    std::int64_t done = 0;
    for (auto _ : state) {
        for (const SolutionRecord& r : s.rows) {
            const CheckFigures f = CheckSolution(s.basis, r);
            benchmark::DoNotOptimize(f);
            benchmark::DoNotOptimize(MarkChecks(f, limits));
        }
        done += static_cast<std::int64_t>(s.rows.size());
    }
    state.counters["solutions"] = static_cast<double>(s.rows.size());
    state.counters["ns/solution"] =
        benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CheckSolution)->Name("Checks/wide/figures and marks")->Unit(benchmark::kMillisecond);

// Marks alone: what a changed limit costs for every listed set.
void BM_MarkChecks(benchmark::State& state)
{
    const Solutions& s = Wide();
    std::vector<CheckFigures> figures;
    figures.reserve(s.rows.size());
    for (const SolutionRecord& r : s.rows) figures.push_back(CheckSolution(s.basis, r));
    CheckLimits limits;
    std::int64_t done = 0;
    for (auto _ : state) {
        for (const CheckFigures& f : figures) benchmark::DoNotOptimize(MarkChecks(f, limits));
        done += static_cast<std::int64_t>(figures.size());
    }
    state.counters["ns/solution"] =
        benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MarkChecks)->Name("Checks/wide/marks only")->Unit(benchmark::kMillisecond);

// The wide search with the checks run for every solution in its hook: against
// "Search/wide/no-op hook", what the checks would add to the search.
void BM_SearchWithChecks(benchmark::State& state)
{
    struct CheckingHook {
        CheckBasis basis;
        CheckLimits limits;
        std::int64_t solutions = 0, passing = 0;
        bool ProcessEvents() { return false; }
        bool Stale() const { return false; }
        bool RunAllowed() const { return true; }
        void OnSolution(const SolutionRecord& r)
        {
            ++solutions;
            passing += !MarkChecks(CheckSolution(basis, r), limits).Any();
        }
    };
    std::int64_t solutions = 0;
    for (auto _ : state) {
        DesignParams p = WideWorkload();
        SolutionSearch search(p, SearchInput{3, 4});
        // The basis from the parameters the search starts from.
        CheckingHook hook{PrepareChecks(p, PrepareTransverse(p.alphaN, p.beta)), {}};
        search.Run(hook);
        benchmark::DoNotOptimize(hook.passing);
        solutions = hook.solutions;
    }
    state.counters["solutions"] = static_cast<double>(solutions);
}
BENCHMARK(BM_SearchWithChecks)->Name("Search/wide/no-op hook + checks")->Unit(benchmark::kMillisecond)->Iterations(5);

// The search of the issue, and how many of its sets fail each check at the
// default limits; also the issue's own thresholds (εαS2 below 1 and below 0,
// a central gear's tip thinner than 0.25·mn or pointed).
void BM_IssueSearchCounts(benchmark::State& state)
{
    DesignParams p = WideWorkload();
    p.k = 4;
    p.x2min = static_cast<double>(state.range(0)) / 100;
    p.x2max = static_cast<double>(state.range(1)) / 100;
    Solutions s;
    for (auto _ : state) s = Find(p, SearchInput{3, 5.2});

    const CheckLimits limits;
    std::array<std::int64_t, kCheckCount> failing{};
    std::int64_t passing = 0, s2Below1 = 0, s2Below0 = 0, tip1Below025 = 0, tip1Pointed = 0, undercut1 = 0,
                 undercutAny = 0, tipAnyBelow025 = 0;
    for (const SolutionRecord& r : s.rows) {
        const CheckFigures f = CheckSolution(s.basis, r);
        const CheckFailures failed = MarkChecks(f, limits);
        for (int i = 0; i < kCheckCount; ++i) failing[i] += failed.Has(static_cast<Check>(i));
        passing += !failed.Any();
        s2Below1 += f.contactRatioS2 < 1;
        s2Below0 += f.contactRatioS2 < 0;
        tip1Below025 += f.tipThickness1 < 0.25;
        tip1Pointed += f.tipThickness1 <= 0;
        tipAnyBelow025 += f.tipThicknessMin < 0.25;
        undercut1 += f.undercut1 < 0;
        undercutAny += f.undercut1 < 0 || f.undercutS < 0;
    }
    state.counters["sets"] = static_cast<double>(s.rows.size());
    state.counters["pass"] = static_cast<double>(passing);
    for (int i = 0; i < kCheckCount; ++i)
        state.counters[CheckName(static_cast<Check>(i))] = static_cast<double>(failing[i]);
    state.counters["εαS2<1"] = static_cast<double>(s2Below1);
    state.counters["εαS2<0"] = static_cast<double>(s2Below0);
    state.counters["s1<0.25"] = static_cast<double>(tip1Below025);
    state.counters["s1<=0"] = static_cast<double>(tip1Pointed);
    state.counters["smin<0.25"] = static_cast<double>(tipAnyBelow025);
    state.counters["undercut 1"] = static_cast<double>(undercut1);
    state.counters["undercut 1|S"] = static_cast<double>(undercutAny);
}
// x2 from −0.5 to 1, the range of x1 and xS, which gives the issue's 25 813
// sets; from −5 to 0, the default range.
BENCHMARK(BM_IssueSearchCounts)
    ->Name("Checks/issue search/failures")
    ->Args({-50, 100})
    ->Args({-500, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
