// The list's checks on the huge workload's rows (9 152 107 of them, listed
// once as the window lists them): every row's figures on all threads and on
// one, without and with the load rating, the first million rows, a row painted in a chunk not yet computed,
// marking every row again after a limit changed, and the list's view
// filtered or sorted by them; with the bytes a row's figures take.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/check_texts.h"
#include "core/list_checks.h"
#include "core/parallel_search.h"
#include "core/solution_view.h"
#include "tests/support/listed_rows.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

struct HugeList {
    DesignParams params = HugeWorkload();
    SolutionRows rows;
    Transverse t;
    HugeList() { ListSearch(params, SearchInput{3, 4}, rows, t, SearchThreads()); }
};

HugeList& Huge()
{
    static HugeList list;
    return list;
}

// The first rows of a list only.
class FirstRows : public CheckedRows {
public:
    FirstRows(const CheckedRows& rows, std::int64_t count) : rows_(rows), count_(count) {}
    std::int64_t Count() const override { return std::min(count_, rows_.Count()); }
    CheckedRow Row(std::int64_t row) const override { return rows_.Row(row); }

private:
    const CheckedRows& rows_;
    std::int64_t count_;
};

// Figures for every row of the list, from nothing; args: rows (0: all),
// threads (0: all the machine's), rated (1: with a load, so that each row is
// rated with its checks, as the list's bulk run does once the calculator
// holds a torque).
void BM_ComputeAll(benchmark::State& state)
{
    const HugeList& huge = Huge();
    const SearchedRows all(huge.rows, huge.params);
    const FirstRows rows(all, state.range(0) > 0 ? state.range(0) : all.Count());
    const int threads = state.range(1) > 0 ? static_cast<int>(state.range(1)) : SearchThreads();
    ListChecks checks(rows, threads);
    if (state.range(2) != 0) {
        RatingInputs load;
        load.T1 = 200;
        load.n1U = 1500;
        checks.SetLoad(load);
    }
    std::int64_t bytes = 0;
    for (auto _ : state) {
        checks.Begin(huge.t);
        checks.ComputeAll();
        checks.Wait();
        state.PauseTiming();
        if (!checks.AllComputed()) state.SkipWithError("not all rows computed");
        bytes = checks.Bytes();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(rows.Count());
    state.counters["rows"] = n;
    state.counters["threads"] = threads;
    state.counters["bytes/row"] = static_cast<double>(bytes) / n;
    state.counters["ns/row"] = benchmark::Counter(n * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComputeAll)
    ->Name("ListChecks/huge/compute all")
    ->ArgNames({"rows", "threads", "rated"})
    ->Args({1'000'000, 0, 0})
    ->Args({0, 0, 0})
    ->Args({1'000'000, 1, 0})
    ->Args({1'000'000, 0, 1})
    ->Args({0, 0, 1})
    ->Args({1'000'000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// A row painted where nothing is computed yet: its chunk's figures, on the
// window's thread.
void BM_RowOfANewChunk(benchmark::State& state)
{
    const HugeList& huge = Huge();
    const SearchedRows rows(huge.rows, huge.params);
    ListChecks checks(rows, 1);
    checks.Begin(huge.t);
    std::int64_t row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(checks.Row(row));
        row += ListChecks::kChunkRows;
        if (row >= rows.Count()) {
            state.PauseTiming();
            checks.Begin(huge.t);
            row = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RowOfANewChunk)->Name("ListChecks/huge/row of a new chunk")->Unit(benchmark::kMicrosecond);

// After a limit changed: every row marked again from its kept figures, as the
// filter counts the rows that pass.
void BM_MarkAgain(benchmark::State& state)
{
    const HugeList& huge = Huge();
    const SearchedRows rows(huge.rows, huge.params);
    ListChecks checks(rows, SearchThreads());
    checks.Begin(huge.t);
    checks.ComputeAll();
    checks.Wait();
    CheckLimits limits;
    std::int64_t passing = 0;
    for (auto _ : state) {
        limits.contactRatioS2 = limits.contactRatioS2 == 1.1 ? 1.2 : 1.1;
        checks.SetLimits(limits);
        passing = 0;
        for (std::int64_t r = 0; r < rows.Count(); ++r) passing += !checks.Row(r).Any();
        benchmark::DoNotOptimize(passing);
    }
    const double n = static_cast<double>(rows.Count());
    state.counters["passing"] = static_cast<double>(passing);
    state.counters["ns/row"] = benchmark::Counter(n * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MarkAgain)->Name("ListChecks/huge/mark every row again")->Unit(benchmark::kMillisecond)->Iterations(5);

// The list's view over every row by the checks, their figures kept: the
// filter of "Jen vyhovující" (arg 0) and a sort by "kontrola" (arg 1), on one
// thread as the window makes them.
void BM_ViewByTheChecks(benchmark::State& state)
{
    HugeList& huge = Huge();
    const RowsToCheck toCheck(huge.rows);
    ListChecks checks(toCheck, SearchThreads());
    checks.Begin(huge.t);
    checks.ComputeAll();
    checks.Wait();
    huge.rows.SetChecks(&checks);
    std::int64_t shown = 0;
    for (auto _ : state) {
        SolutionView view;
        view.Add(huge.rows);  // the rows in the search's order: nothing stored
        if (state.range(0) == 0)
            view.SetFilter(huge.rows, PassesChecks);
        else
            view.SetOrder(huge.rows, SortOrder{kRecordColumnCount + static_cast<int>(CheckColumn::Verdict), false});
        shown = view.Size();
        benchmark::DoNotOptimize(shown);
    }
    huge.rows.SetChecks(nullptr);
    const double n = static_cast<double>(huge.rows.Count());
    state.counters["shown"] = static_cast<double>(shown);
    state.counters["ns/row"] = benchmark::Counter(n * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ViewByTheChecks)
    ->Name("ListChecks/huge/view by the checks")
    ->ArgName("sorted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// What reading the rows alone costs, for comparison: the records as the
// list recomputes them from its compact rows.
void BM_ReadRows(benchmark::State& state)
{
    const HugeList& huge = Huge();
    for (auto _ : state)
        for (std::int64_t r = 0; r < huge.rows.Count(); ++r) benchmark::DoNotOptimize(huge.rows.Record(r));
    const double n = static_cast<double>(huge.rows.Count());
    state.counters["ns/row"] = benchmark::Counter(n * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadRows)
    ->Name("ListChecks/huge/read rows only, one thread")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
