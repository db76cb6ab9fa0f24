// Rows of a list held in a vector, for the tests of the list's view and
// export without a search.
#pragma once

#include <vector>

#include "core/list_columns.h"

namespace planetovka {

class VectorRows final : public ListedRows {
public:
    std::vector<ListedRow> rows;

    std::int64_t Count() const override { return static_cast<std::int64_t>(rows.size()); }
    ListedRow Row(std::int64_t index) const override { return rows[static_cast<std::size_t>(index)]; }

    void Add(int z1, int zS, int z2, double x1, double xS, double x2, double gap, double D, double aw,
             bool gapShown = true)
    {
        rows.push_back(ListedRow{SolutionRecord{z1, zS, z2, x1, xS, x2, gap, D, aw}, gapShown});
    }
};

}  // namespace planetovka
