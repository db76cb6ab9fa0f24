// The search for tooth numbers and profile shifts that realise the target
// ratio.  It is an engine without any window: it reports each solution to its
// hook in the order found and calls the hook wherever the user must be able
// to act (before every candidate, after every solution, repeatedly while
// paused).  It runs on loop variables of its own and writes nothing shared;
// of the parameters it writes only the values derived at its start (the ratio
// band and the shift steps).
#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "design_params.h"
#include "geometry.h"

namespace planetovka {

struct SolutionRecord {
    int z1 = 0, zS = 0, z2 = 0;
    double x1 = 0, xS = 0, x2 = 0, gap = 0, D = 0, aw = 0;
};

// The ratio of a set of tooth numbers in a single-blocked mode (1..6), as the
// search rates it; 0 for any other mode.
double ActualRatio(int mode, int z1, int z2);

// The same ratio in the form the designer hands to the calculator as u when a
// solution is chosen.  False (u untouched) outside the modes 1..6.
bool RatioFromToothNumbers(int mode, int z1, int z2, double& u);

// What the search reads besides the parameters.
struct SearchInput {
    int ModeCode = 3;
    double uTarget = 4;
};

// The ring tooth numbers z2From + 1 .. z2To that the band admits for one z1
// (empty when z2From + 1 > z2To).  Both ends lie within the 32-bit range.
struct RingBounds {
    std::int64_t z2From = 0, z2To = -1;
};
RingBounds RingRange(int mode, int z1, double uLow, double uHigh, int z2max);

// The mounting condition: k satellites fit at equal spacing when k divides
// z1 + z2.  No count of satellites below 1 passes.
bool Mountable(int z1, int z2, int k);

// The working angles of the mesh 1–S that a search has found, by their
// involute.  The same involute, bit for bit, always gives the same angle, and
// it repeats: across the rings of one (z1, zS) and across shift pairs with the
// same sum.  A fixed table, each involute in one place by its bits; a new one
// takes the place over.
class AngleMemo {
public:
    AngleMemo();
    const MeshAngle1S& Find(double invAlphaTw1S)
    {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(invAlphaTw1S) ^ kEmptyKey;
        Slot& slot = slots_[(key * 0x9E3779B97F4A7C15u) >> (64 - kBits)];
        if (slot.key != key) {
            slot.key = key;
            slot.angle = MeshAngleFromInvolute(invAlphaTw1S);
        }
        return slot.angle;
    }

private:
    static constexpr int kBits = 12;
    // Keys are stored exclusive-or this signalling nan, so that a place of
    // zeros is empty: no arithmetic yields a signalling nan.  (Were one ever
    // asked for, the zeros say "not converged", which holds for any nan.)
    // Zeroed memory comes from the system untouched, and a search touches only
    // the places it needs.
    static constexpr std::uint64_t kEmptyKey = 0x7FF0000000000001u;
    struct Slot {
        std::uint64_t key;
        MeshAngle1S angle;
    };
    struct FreeSlots {
        void operator()(Slot* slots) const;
    };
    std::unique_ptr<Slot[], FreeSlots> slots_;
};

// A hook is any type with these members (the search is a template over it, so
// that a hook doing nothing costs nothing):
//   bool ProcessEvents();                  // a point where events may be processed;
//                                          // false promises that Stale() is false and
//                                          // RunAllowed() true, so that neither is read
//   bool Stale() const;                    // stop evaluating (results are out of date)
//   bool RunAllowed() const;               // false while paused
//   void OnSolution(const SolutionRecord&) // a solution, in the order found
// The search calls ProcessEvents before every candidate, so its answer "nothing
// to see" is what most calls must cost; a hook may always answer true.
class SolutionSearch {
public:
    // The parameters are read live: a value changed from a hook takes effect
    // when the search next reads it (the ratio band too, which the follow-up
    // of the deviation field rewrites).  The transverse quantities and the
    // shift steps are fixed at the start.
    SolutionSearch(DesignParams& params, SearchInput input);

    // The whole search.  It ends when the enumeration has run out, or at the
    // first hook point at which Stale() holds: once the results are out of
    // date nothing more would be evaluated, so the remaining loops are not
    // run through.
    template <class Hook>
    void Run(Hook& hook);

    // Progress, readable from the hook.
    std::int64_t CandidatesTried() const { return candidates_; }
    std::int64_t CurrentZ1() const { return z1_; }
    std::int64_t CurrentZS() const { return zS_; }
    std::int64_t SolutionsFound() const { return solutions_; }
    // Share of the (z1, zS) pairs of the ranges at the start that are done,
    // 0 to 1.
    double Progress() const;
    // Run ended on Stale() rather than at the end of the enumeration.
    bool Stopped() const { return stopped_; }

    // The transverse quantities of this search (for the diameters of a
    // solution chosen later) and the mesh state of its latest evaluation.
    const Transverse& TransverseQuantities() const { return t_; }
    const MeshState& Mesh() const { return m_; }

private:
    template <class Hook>
    bool WaitPoint(Hook& hook);
    template <class Hook>
    bool IdleStep(Hook& hook);
    template <class Hook>
    void ShiftSearch(Hook& hook, Candidate& c);
    template <class Hook>
    void AddSolution(Hook& hook, const Candidate& c);

    DesignParams& p_;
    SearchInput in_;
    Transverse t_;
    MeshState m_;
    double x1Step_ = 0, xSStep_ = 0;
    std::int64_t candidates_ = 0;
    std::int64_t solutions_ = 0;
    std::int64_t z1_ = 0, zS_ = 0;
    std::int64_t z1First_ = 0, zSFirst_ = 0;
    double pairsTotal_ = 0, zSCount_ = 0;
    std::int64_t idle_ = 0;
    bool stopped_ = false;

    AngleMemo angles_;
};

}  // namespace planetovka

#include "search_impl.h"
