// The designer's list with the rows of the huge search (workloads.h, 9.15
// million rows): sorting its view by a column, for the first million rows
// and for all; the merges of a sorted view while a search publishes its rows
// in batches; and writing the list out as text (the copy and the file), in
// the search's order and sorted.  Each reports rows per second; the
// export's text is counted, not kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "core/list_export.h"
#include "core/parallel_search.h"
#include "core/solution_rows.h"
#include "core/solution_view.h"
#include "tests/support/search_runs.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

constexpr int kZ2 = 2, kD = 7, kAw = 8;

// The huge search's rows, found once.
const SolutionRows& HugeRows()
{
    static SolutionRows* rows = [] {
        auto* r = new SolutionRows;
        DesignParams p = HugeWorkload();
        EndSignal end;
        ParallelSearch search(p, SearchInput{3, 4.0}, *r, SearchThreads(), end.Callback());
        PublishToTheEnd(search, end);
        return r;
    }();
    return *rows;
}

// The first rows of a list, as a search that has found only those far.
class FirstRows final : public ListedRows, public ColumnKeys {
public:
    FirstRows(const SolutionRows& rows, std::int64_t count) : rows_(rows), count_(std::min(count, rows.Count())) {}
    std::int64_t Count() const override { return count_; }
    ListedRow Row(std::int64_t index) const override { return rows_.Row(index); }
    void ForEach(std::int64_t first, std::int64_t last, const Visit& f) const override
    {
        rows_.ForEach(first, last, f);
    }
    void SortKeys(int column, bool descending, std::int64_t first, std::int64_t last, KeyedRow* out) const override
    {
        rows_.SortKeys(column, descending, first, last, out);
    }
    void Grow(std::int64_t count) { count_ = std::min(count, rows_.Count()); }

private:
    const SolutionRows& rows_;
    std::int64_t count_;
};

std::int64_t RowsOf(benchmark::State& state)
{
    return state.range(1) == 0 ? HugeRows().Count() : std::min(state.range(1), HugeRows().Count());
}

// A click on a column's header: the view over every row, sorted afresh, on
// range(2) threads.
void BM_Sort(benchmark::State& state)
{
    const FirstRows rows(HugeRows(), RowsOf(state));
    const SortOrder order{static_cast<int>(state.range(0)), true};
    for (auto _ : state) {
        SolutionView view;
        view.SetThreads(static_cast<int>(state.range(2)));
        view.Add(rows);
        view.SetOrder(rows, order);
        benchmark::DoNotOptimize(view.SearchIndex(0));
    }
    state.SetItemsProcessed(state.iterations() * rows.Count());
}

// A search that publishes its rows in batches into a sorted, live view: all
// the merges, from the first batch to the last.
void BM_MergeBatches(benchmark::State& state)
{
    const std::int64_t batch = state.range(1);
    for (auto _ : state) {
        FirstRows rows(HugeRows(), 0);
        SolutionView view;
        view.SetLive(true);
        view.SetOrder(rows, SortOrder{static_cast<int>(state.range(0)), false});
        for (std::int64_t n = batch; rows.Count() < HugeRows().Count(); n += batch) {
            rows.Grow(n);
            view.Add(rows);
        }
        benchmark::DoNotOptimize(view.SearchIndex(0));
    }
    state.SetItemsProcessed(state.iterations() * HugeRows().Count());
}

// The last rows of a search merged into a sorted, live view of the rows
// found before them, as the window does once the workers have ended:
// range(1) rows shown, range(2) rows new, on range(3) threads.
void BM_MergeLast(benchmark::State& state)
{
    const std::int64_t shown = state.range(1), added = state.range(2);
    FirstRows rows(HugeRows(), shown);
    for (auto _ : state) {
        // The view made, and freed, off the clock.
        state.PauseTiming();
        rows.Grow(shown);
        auto view = std::make_unique<SolutionView>();
        view->SetLive(true);
        view->SetThreads(static_cast<int>(state.range(3)));
        view->SetOrder(rows, SortOrder{static_cast<int>(state.range(0)), false});
        view->Add(rows);
        rows.Grow(shown + added);
        state.ResumeTiming();
        view->Add(rows);
        benchmark::DoNotOptimize(view->SearchIndex(0));
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * added);
}

class CountingSink final : public ExportSink {
public:
    bool Write(const char*, std::size_t size) override
    {
        bytes += size;
        return true;
    }
    std::size_t bytes = 0;
};

// The whole list written out: range(0) −1 in the search's order, else
// sorted by that column; on range(2) threads.
void BM_Export(benchmark::State& state)
{
    const FirstRows rows(HugeRows(), RowsOf(state));
    SolutionView view;
    view.Add(rows);
    if (state.range(0) >= 0) view.SetOrder(rows, SortOrder{static_cast<int>(state.range(0)), false});
    const ViewRows shown = view.Snapshot();
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingSink sink;
        ExportControl control;
        WriteRows(rows, shown, CsvFormat(","), sink, control, static_cast<int>(state.range(2)));
        bytes = sink.bytes;
    }
    state.SetItemsProcessed(state.iterations() * rows.Count());
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_WriteGeneral(benchmark::State& state)
{
    const double values[] = {-1.126806, 17.6457, 0.0015, 27.5, -2.7755575615628914e-17, 1234.56, 0.35, -0.48};
    char out[kMostGeneralChars + 4];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteGeneral(out, values[i++ % std::size(values)], 4, ","));
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_Sort)
    ->ArgsProduct({{kZ2, kD, kAw}, {1'000'000, 0}, {1, 8, 15}})
    ->ArgNames({"column", "rows", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MergeBatches)
    ->ArgsProduct({{kD, kAw}, {100'000, 1'000'000}})
    ->ArgNames({"column", "batch"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MergeLast)
    ->ArgsProduct({{kD}, {750'000, 7'000'000}, {300'000, 2'000'000}, {1, 15}})
    ->ArgNames({"column", "shown", "new", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Export)
    ->ArgsProduct({{-1, kAw}, {1'000'000, 0}, {1, 4, 8}})
    ->ArgNames({"column", "rows", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WriteGeneral);
