// The search for tooth numbers and profile shifts that realise the target
// ratio.  It is an engine without any window: it reports each solution to its
// hook in the order found and calls the hook wherever the user must be able
// to act (before every candidate, after every solution, repeatedly while
// paused).  It runs on loop variables of its own and writes nothing shared.
#pragma once

#include <cstdint>

#include "design_params.h"
#include "geometry.h"

namespace planetovka {

struct SolutionRecord {
    int z1 = 0, zS = 0, z2 = 0;
    double x1 = 0, xS = 0, x2 = 0, gap = 0, D = 0, aw = 0;
};

// The ratio of a set of tooth numbers in a single-blocked mode (1..6).
double ActualRatio(int mode, int z1, int z2);

// What the search reads besides the parameters.
struct SearchInput {
    int ModeCode = 3;
    double uTarget = 4;
};

// A hook is any type with these members (the search is a template over it, so
// that a hook doing nothing costs nothing):
//   void ProcessEvents();                  // a point where events may be processed
//   bool Stale() const;                    // stop evaluating (results are out of date)
//   bool RunAllowed() const;               // false while paused
//   void OnSolution(const SolutionRecord&) // a solution, in the order found
class SolutionSearch {
public:
    // The parameters are read live: a value changed from a hook takes effect
    // when the search next reads it.  The band, the transverse quantities and
    // the shift steps are fixed at the start.
    SolutionSearch(DesignParams& params, SearchInput input);

    template <class Hook>
    void Run(Hook& hook);

    // Progress, readable from the hook.
    std::int64_t CandidatesTried() const { return candidates_; }
    std::int64_t CurrentZ1() const { return z1_; }
    std::int64_t CurrentZS() const { return zS_; }

private:
    DesignParams& p_;
    SearchInput in_;
    Transverse t_;
    MeshState m_;
    std::int64_t candidates_ = 0;
    std::int64_t z1_ = 0, zS_ = 0;
};

}  // namespace planetovka

#include "search_impl.h"
