// The search on worker threads.  The tooth pairs are cut into pieces (finer
// where a pair carries many rings or a long shift grid), which the workers
// take in the search's order; each piece's rows go into blocks of the list's
// memory (SolutionRows), and the pieces done are handed to the list in that
// order as far as every piece before them is done: a reorder buffer by piece.
// So the list gets exactly the rows of SolutionSearch, in its order.
//
// The thread that made the search (the window's) controls it: Publish hands
// the rows done to the list, Pause and Resume hold and free every worker, Stop
// ends them.  The parameters are read for each piece when it starts, from the
// latest SetParams; the transverse quantities and the shift steps are fixed
// at the start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/design_params.h"
#include "core/search.h"
#include "core/solution_rows.h"

namespace planetovka {

// The threads a search runs on: PLANETOVKA_THREADS when it is a whole number
// from 1 to kMostSearchThreads, otherwise as many as the machine has.
inline constexpr int kMostSearchThreads = 256;
int SearchThreads();

class ParallelSearch {
public:
    // Starts the workers.  Writes the derived values into params, as
    // SolutionSearch does; rows must be empty, and outlive the search.
    // onEnd is called on a worker's thread when the last worker has ended.
    ParallelSearch(DesignParams& params, SearchInput input, SolutionRows& rows, int threads,
                   std::function<void()> onEnd = {});
    ~ParallelSearch();  // Stop
    ParallelSearch(const ParallelSearch&) = delete;
    ParallelSearch& operator=(const ParallelSearch&) = delete;

    // The parameters for the pieces from now on.
    void SetParams(const DesignParams& p);

    // Returns once every worker waits or has ended; from then on nothing is
    // evaluated until Resume.
    void Pause();
    void Resume();
    // Ends the workers and waits for them; rows not yet published are
    // dropped.  Also while paused.
    void Stop();

    // Every worker has ended: the enumeration ran out, the list's memory did,
    // or Stop.  What is left to publish is then complete.
    bool Ended() const;

    // Appends to the rows the pieces done, in order, since the last call, up
    // to rowLimit rows in all.  full: a row found no room (the limit, or the
    // list's memory); the search has then given all it will.
    struct Published {
        std::int64_t rows = 0;
        bool full = false;
    };
    Published Publish(std::int64_t rowLimit);

    // Of the published pieces: the candidates tried, and the share of the
    // tooth pairs of the ranges at the start that are done, 0 to 1.
    std::int64_t CandidatesTried() const;
    double Progress() const;
    // The candidates the workers have evaluated, published or not; brought
    // up to date at the end of every piece and whenever a worker waits or
    // ends.
    std::int64_t CandidatesEvaluated() const;

    // The transverse quantities of this search (for the diameters of a
    // solution chosen later).
    const Transverse& TransverseQuantities() const;
    int Threads() const;

    // The candidates a piece holds at most (the pieces of a pair with few
    // rings hold the whole pair).
    static constexpr std::int64_t kPieceWork = std::int64_t{1} << 17;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace planetovka
