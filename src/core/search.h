// The search for tooth numbers and profile shifts that realise the target
// ratio.  It is an engine without any window: it walks the tooth numbers in a
// fixed order, cut into pieces, and searches the shift pairs of every ring of
// a piece.  SolutionSearch runs the pieces one after the other on the
// caller's thread and reports each solution to its hook in the order found,
// calling the hook wherever the user must be able to act (before every
// candidate, after every solution, repeatedly while paused).
// ParallelSearch (parallel_search.h) runs the same pieces on worker threads.
// It runs on loop variables of its own and writes nothing shared; of the
// parameters it writes only the values derived at its start (the ratio band
// and the shift steps).
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/design_params.h"
#include "core/geometry.h"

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

// Two values of a solution as the list keeps them, cleaned of round-off: the
// deviation D of the set's ratio from the target in per cent (0 below 0.002)
// and the ring's shift (0 below 2e-5).
double ListedDeviation(int mode, double uTarget, int z1, int z2);
inline double ListedRingShift(double x2) { return (x2 < 0 ? -x2 : x2) < 2e-5 ? 0 : x2; }

// The ring tooth numbers z2From + 1 .. z2To that the band admits for one z1
// (empty when z2From + 1 > z2To).  Both ends lie within the 32-bit range.
struct RingBounds {
    std::int64_t z2From = 0, z2To = -1;
};
RingBounds RingRange(int mode, int z1, double uLow, double uHigh, int z2max);

// The mounting condition: k satellites fit at equal spacing when k divides
// z1 + z2.  No count of satellites below 1 passes.
bool Mountable(int z1, int z2, int k);

// What a search fixes at its start and keeps to its end.
struct SearchStart {
    int mode = 3;
    double uTarget = 4;
    Transverse t;
    double x1Step = 0, xSStep = 0;
    // The tooth pairs of the ranges at the start, for the share done.
    std::int64_t z1First = 0, zSFirst = 0;
    double zSCount = 0, pairsTotal = 0;

    // Share of the tooth pairs before (z1, zS), 0 to 1.
    double Progress(std::int64_t z1, std::int64_t zS) const;
};
// Computes the ratio band and the shift steps into p, and the rest.
SearchStart StartSearch(DesignParams& p, SearchInput in);

// Walks the grid of a shift range (see ShiftGridValue): a step of 0 gives the
// minimum once, and a step too small to move the value ends the range, which
// would otherwise repeat it for ever.
class ShiftGridWalk {
public:
    ShiftGridWalk(double min, double max, double step) : min_(min), max_(max), step_(step) {}
    // The next value, as tried and listed; false past the end.
    bool Next(double& value)
    {
        const std::int64_t i = i_ + 1;
        if (i > 0 && step_ == 0) return false;
        const double x = ShiftGridValue(min_, step_, i);
        if (PastShiftGridEnd(x, max_, step_) || (i > 0 && x == raw_)) return false;
        raw_ = x;
        i_ = i;
        value = CleanShift(x);
        return true;
    }
    // The position of the value Next gave last.
    std::int64_t Index() const { return i_; }

private:
    double min_, max_, step_;
    double raw_ = 0;
    std::int64_t i_ = -1;
};

// The values of a shift range in out, when it has at most `most` of them.
bool ShiftGridValues(double min, double max, double step, std::int64_t most, std::vector<double>& out);
// Grids longer than this are walked value by value: their pairs share no work.
inline constexpr std::int64_t kGridValuesKept = std::int64_t{1} << 16;

// The positions j of an ascending shift grid xS[0..n) at which a shift sum's
// pairs keep the ring's shift x2 = sumXS2 − xS[j] inside r (Admits): lo..hi,
// empty when lo > hi.  x2 falls as xS rises (a rounded difference with one
// operand fixed is monotone), so that the positions that pass are one run;
// its ends are found from a guess by the grid's step and then exactly, by
// the very test a pair takes.
struct ShiftRun {
    std::int32_t lo = 1, hi = 0;
};
ShiftRun RingShiftRun(const double* xS, std::int64_t n, double step, double sumXS2, const RingShiftRange& r);

// The gap between neighbouring satellites of a pair with the shift sum's
// mesh m and the satellite's shift xS (k ≥ 3).
struct GapTerms {
    PairTerms pair;
    double spacingFactor = 0, haS = 0, mn = 0;
};
inline double PairGap(const GapTerms& g, const SumMesh& m, double xS)
{
    return SatelliteSpacing(m.aw, g.spacingFactor) - SatelliteTipDiameter(g.pair, g.haS, xS, m.dy1S, g.mn);
}
// The positions of the grid at which that gap is clear (ClearGap), as one
// run: the gap moves one way with xS (the way of the module's sign), each
// rounded step of it monotone with the other operands fixed.
ShiftRun ClearGapRun(const double* xS, std::int64_t n, double step, const GapTerms& g, const SumMesh& m);
inline ShiftRun Overlap(ShiftRun a, ShiftRun b) { return {a.lo > b.lo ? a.lo : b.lo, a.hi < b.hi ? a.hi : b.hi}; }

// The working angles of the mesh 1–S that a search has found, by their
// involute.  The same involute, bit for bit, always gives the same angle, and
// it repeats: across the rings of one (z1, zS), across pairs with the same
// z1 + zS, and across shift pairs with the same sum.  A fixed table, each
// involute in one place by its bits; a new one takes the place over.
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
    static constexpr int kBits = 16;
    // Keys are stored exclusive-or this signalling nan, so that a place of
    // zeros is empty: no arithmetic yields a signalling nan.  (Were one ever
    // asked for, the zeros say "not converged", which holds for any nan.)
    // The table is one large page of the large memory (one fault instead of
    // 512, and kept for the next search), zeroed when it is made rather than
    // taken zeroed from the system: such memory reads as the system's one page
    // of zeros until it is first written, and every first write of a page
    // then replaces that page while every processor running one of the
    // program's threads flushes its translations, which on a new process's
    // first search of fifteen workers cost more than the search's arithmetic.
    static constexpr std::uint64_t kEmptyKey = 0x7FF0000000000001u;
    struct Slot {
        std::uint64_t key;
        MeshAngle1S angle;
    };
    static constexpr std::size_t kBytes = (std::size_t{1} << kBits) * sizeof(Slot);
    struct FreeSlots {
        void operator()(Slot* slots) const;
    };
    std::unique_ptr<Slot[], FreeSlots> slots_;
};

// One piece of the enumeration: the tooth pair (z1, zS), its rings
// z2First..z2Last, and of each ring's x1 grid the positions i1First..i1Last
// (i1Last < 0: to the grid's end), searched with one set of parameters.  The
// pieces in the order they are made are the order of the whole search.
struct Piece {
    int z1 = 0, zS = 0;
    std::int64_t z2First = 0, z2Last = -1;
    std::int64_t i1First = 0, i1Last = -1;
    const DesignParams* params = nullptr;
};

// Walks z1, zS and the rings in the search's order and cuts them into pieces.
// Each step reads the parameters it is given: the bounds of the tooth loops
// and the band as they are when it gets there (the rings of a z1 are fixed
// when the z1 is entered).
class PieceCursor {
public:
    enum class Step { Piece, Idle, End };

    PieceCursor() = default;
    // pieceWork: the candidates a piece should hold at most; 0 makes every
    // tooth pair one piece.
    PieceCursor(const SearchStart& start, const DesignParams& p, std::int64_t pieceWork);

    // The next piece (without its parameters, which the caller attaches).
    // Loop steps that make no piece are counted in idleSteps; after
    // kIdleStepsPerHookPoint of them the cursor returns Idle, so that its
    // caller gets a turn however long the tooth ranges run empty.
    Step Next(const DesignParams& p, Piece& piece, std::int64_t& idleSteps);

    // The tooth pair it is at.
    std::int64_t Z1() const { return z1_; }
    std::int64_t ZS() const { return zS_; }

private:
    enum class At { Z1, ZS, Rings };
    void CountGrids(const DesignParams& p);

    const SearchStart* start_ = nullptr;
    std::int64_t work_ = 0;
    At at_ = At::Z1;
    std::int64_t z1_ = 0, zS_ = 0, z2_ = 0, i1_ = 0;
    RingBounds ring_;
    // The grid sizes of the shift ranges last seen (-1: longer than kept).
    double countedFor_[4] = {};
    bool counted_ = false;
    std::int64_t n1_ = -1, nS_ = -1;
};

// Loop steps without a candidate (and so without a hook point) after which the
// hook gets its turn all the same: ranges of stored-although-refused values can
// run for billions of steps without a candidate, and must stay stoppable.  So
// few that the hook's calls come about as often as between candidates, which
// lets a hook count calls instead of reading a clock.
inline constexpr std::int64_t kIdleStepsPerHookPoint = 64;

// Searches pieces: every mountable ring of a piece with its shift pairs.  What
// a tooth pair, a ring or a shift sum x1 + xS decides is computed once for all
// the candidates that share it, and a ring none of whose shift pairs can pass
// is counted as tried without being walked.  Of a ring with kept grids, each
// sum's passing xS positions are a run (RingShiftRun, ClearGapRun); the pairs
// passing in a block of rows are marked from these runs, diagonal by
// diagonal, and the rows walk only the marked pairs.  One engine per thread:
// it keeps what it has found across pieces (working angles, the grids of the
// current shift ranges).
//
// A hook is any type with these members (the engine is a template over it, so
// that a hook doing nothing costs nothing):
//   bool ProcessEvents();                  // a point where events may be processed;
//                                          // false promises that Stale() is false and
//                                          // RunAllowed() true, so that neither is read
//   bool Stale() const;                    // stop evaluating (results are out of date)
//   bool RunAllowed() const;               // false while paused
// The engine calls ProcessEvents before every candidate, so its answer "nothing
// to see" is what most calls must cost; a hook may always answer true.  A
// hook that counts candidates instead of taking a call for each
// (CountingHook) also has
//   bool ProcessEvents(std::int64_t n);    // one point for the next n candidates
// which the engine calls before each row of a ring's shift pairs: it stops
// or pauses at the start of a row then, and tries the row's candidates
// without a call for each.
// A sink takes the solutions:
//   bool Add(const Candidate& c, std::int64_t i1, std::int64_t iS,
//            double x2, double gap, double aw);  // false: no room, the search ends
// with i1, iS the positions of x1 and xS in their grids.
template <class Hook>
concept CountingHook = requires(Hook& hook, std::int64_t n)
{
    {
        hook.ProcessEvents(n)
        } -> std::convertible_to<bool>;
};

class PieceEngine {
public:
    explicit PieceEngine(const SearchStart& start) : start_(&start)
    {
        scratch_.at.reserve(kSumBatch);
        scratch_.values.reserve(kSumBatch);
    }

    // False when the search must end: the hook said stale, or the sink had no
    // room.
    template <class Hook, class Sink>
    bool Run(const Piece& piece, Hook& hook, Sink& sink);

    // Before every candidate: let events through; stop at once when the
    // results are out of date; stay here while paused.  True when the search
    // must stop.
    template <class Hook>
    bool WaitPoint(Hook& hook);
    // Steps without a candidate; true when the search must stop.
    template <class Hook>
    bool IdleSteps(Hook& hook, std::int64_t steps);
    // Before a row of n candidates, for a CountingHook.
    template <class Hook>
    bool RowPoint(Hook& hook, std::int64_t n);

    std::int64_t CandidatesTried() const { return candidates_; }
    bool Stopped() const { return stopped_; }

private:
    template <class Hook>
    bool Wait(Hook& hook);
    template <class Hook>
    bool PrepareGrids(const DesignParams& p, Hook& hook);
    template <class Hook, class Sink>
    bool SearchRing(const Piece& piece, Candidate& c, Hook& hook, Sink& sink);
    template <class Hook, class Sink>
    bool WalkRing(const Piece& piece, Candidate& c, const RingTerms& ring, Hook& hook, Sink& sink);
    template <class Hook, class Sink>
    bool WalkPassing(const Piece& piece, Candidate& c, Hook& hook, Sink& sink, std::int64_t first, std::int64_t last);
    template <class Sink>
    bool Offer(Candidate& c, std::int64_t i1, std::int64_t iS, const SumMesh& m, Sink& sink);
    template <class Sink>
    bool OfferPassing(Candidate& c, std::int64_t i1, std::int64_t iS, Sink& sink);
    bool NoPairCanPass(const RingTerms& ring, double lowestSum, double highestSum);
    std::int64_t SumAt(std::int64_t i, std::int64_t j) const;
    bool MarkPassing(std::int64_t i0, std::int64_t i1);

    const SearchStart* start_;
    std::int64_t candidates_ = 0;
    std::int64_t idle_ = 0;
    bool stopped_ = false;

    AngleMemo angles_;

    // What the pieces of one set of parameters share.
    struct PieceTerms {
        GapTerms gap;  // with the pair's terms
        RingShiftRange shifts;
        bool gapTest = false;  // three or more satellites
    } terms_;

    // The shift grids of the ranges last prepared, and when both are kept,
    // their distinct sums x1 + xS diagonal by diagonal: the pair at grid
    // positions (i, j) has one of the sums diagonalSums_[diagonalStart_[i + j]
    // .. diagonalStart_[i + j + 1]).
    double gridsFor_[4] = {};
    bool gridsReady_ = false;
    bool gridsKept_ = false;
    bool shared_ = false;
    std::vector<double> x1_, xS_;
    std::vector<std::uint32_t> diagonalStart_;
    std::vector<double> diagonalSums_;
    std::vector<SumMesh> sums_;  // of the ring being searched, by sum

    // Of the ring being searched: each sum's run of xS positions whose x2
    // passes, and of each diagonal the runs all its sums share (core) and
    // any of them has (hull); a pair in the core passes, one outside the
    // hull does not, and one between is looked up by its sum.  From them, a
    // block of rows' passing pairs as bits, row by row (rowWords_ words a
    // row), for the rows to walk only those.
    struct DiagonalRuns {
        ShiftRun core, hull;
    };
    std::vector<ShiftRun> sumRuns_;
    std::vector<DiagonalRuns> diagonalRuns_;
    std::vector<std::uint64_t> passing_;
    std::int64_t rowWords_ = 0, blockRows_ = 0;

    // A ring's sums are evaluated kSumBatch at a time (EvaluateShiftSums).
    static constexpr std::uint32_t kSumBatch = kIdleStepsPerHookPoint;
    MeshAngle1S batchAngles_[kSumBatch];
    ShiftSumScratch scratch_;
};

class SolutionSearch {
public:
    // The parameters are read for each piece when it starts (a tooth pair
    // here): a value changed from a hook takes effect from the next pair on
    // (the ratio band too, which the follow-up of the deviation field
    // rewrites).  The transverse quantities and the shift steps are fixed at
    // the start.
    SolutionSearch(DesignParams& params, SearchInput input);

    // The whole search.  It ends when the enumeration has run out, or at the
    // first hook point at which Stale() holds: once the results are out of
    // date nothing more would be evaluated, so the remaining loops are not
    // run through.  The hook takes the solutions too:
    //   void OnSolution(const SolutionRecord&)  // a solution, in the order found
    template <class Hook>
    void Run(Hook& hook);

    // Progress, readable from the hook.
    std::int64_t CandidatesTried() const { return engine_.CandidatesTried(); }
    std::int64_t CurrentZ1() const { return cursor_.Z1(); }
    // Share of the (z1, zS) pairs of the ranges at the start that are done,
    // 0 to 1.
    double Progress() const { return start_.Progress(cursor_.Z1(), cursor_.ZS()); }
    // Run ended on Stale() rather than at the end of the enumeration.
    bool Stopped() const { return engine_.Stopped(); }

    // The transverse quantities of this search (for the diameters of a
    // solution chosen later).
    const Transverse& TransverseQuantities() const { return start_.t; }

private:
    template <class Hook>
    struct Sink;

    DesignParams& p_;
    SearchInput in_;
    SearchStart start_;
    PieceCursor cursor_;
    PieceEngine engine_{start_};
};

}  // namespace planetovka

#include "core/search_impl.h"
