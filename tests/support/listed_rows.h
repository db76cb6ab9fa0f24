// A search's rows listed to its end, as the list's checks read them: for the
// tests and the benchmarks, whose searches keep their parameters to the end,
// so that every row's piece was searched with the same ones.
#pragma once

#include <cstdint>
#include <vector>

#include "core/list_checks.h"
#include "core/parallel_search.h"
#include "core/solution_rows.h"
#include "tests/support/search_runs.h"

namespace planetovka {

class SearchedRows : public CheckedRows {
public:
    SearchedRows(const SolutionRows& rows, const DesignParams& params) : rows_(rows), params_(params) {}
    std::int64_t Count() const override { return rows_.Count(); }
    CheckedRow Row(std::int64_t row) const override { return {rows_.Record(row), &params_}; }

private:
    const SolutionRows& rows_;
    const DesignParams& params_;
};

// A workload searched on the given threads and listed to its end; params
// gets the values the search derives, t its transverse quantities.
inline void ListSearch(DesignParams& params, SearchInput in, SolutionRows& rows, Transverse& t, int threads)
{
    EndSignal end;
    ParallelSearch search(params, in, rows, threads, end.Callback());
    PublishToTheEnd(search, end);
    t = search.TransverseQuantities();
}

}  // namespace planetovka
