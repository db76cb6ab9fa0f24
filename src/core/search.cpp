#include "core/search.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "core/large_memory.h"

namespace planetovka {

namespace {

// A band end beyond the range of tooth numbers (a denominator of zero
// included) becomes the nearest representable one, so that the conversion to
// an integer is defined; the cap z2max still applies after it.
double ClampToInt(double v)
{
    constexpr double lowest = INT_MIN, highest = INT_MAX;
    return v < lowest ? lowest : v > highest ? highest : v;
}

}  // namespace

double ActualRatio(int mode, int z1, int z2)
{
    const double a = z1, b = z2;
    switch (mode) {
    case 1: return (a + b) / b;
    case 2: return b / (a + b);
    case 3: return b / a + 1;
    case 4: return a / (a + b);
    case 5: return b / a;
    case 6: return a / b;
    default: return 0;
    }
}

bool RatioFromToothNumbers(int mode, int z1, int z2, double& u)
{
    const double a = z1, b = z2;
    switch (mode) {
    case 1: u = a / b + 1; return true;
    case 2: u = b / (a + b); return true;
    case 3: u = (a + b) / a; return true;
    case 4: u = a / (a + b); return true;
    case 5: u = b / a; return true;
    case 6: u = a / b; return true;
    default: return false;
    }
}

RingBounds RingRange(int mode, int z1, double uLow, double uHigh, int z2max)
{
    const double z = z1;
    double lo = 0, hi = 0;
    switch (mode) {
    case 1:
        lo = z / (uHigh - 1);
        hi = z / (uLow - 1);
        break;
    case 2:
        lo = uLow / (1 - uLow) * z;
        hi = uHigh / (1 - uHigh) * z;
        break;
    case 3:
        lo = (uLow - 1) * z;
        hi = (uHigh - 1) * z;
        break;
    case 4:
        lo = (1 - uHigh) / uHigh * z;
        hi = (1 - uLow) / uLow * z;
        break;
    case 5:
        lo = z * uLow;
        hi = z * uHigh;
        break;
    case 6:
        lo = z / uHigh;
        hi = z / uLow;
        break;
    default: return {};
    }
    // 0/0 at a band end admits nothing.
    if (std::isnan(lo) || std::isnan(hi)) return {};
    lo = ClampToInt(lo);
    hi = ClampToInt(hi);

    RingBounds r;
    const double loWhole = std::trunc(lo);
    // The first ring tried, z2From + 1, is lo itself when lo is whole.
    r.z2From = static_cast<std::int64_t>(loWhole) - (loWhole == lo ? 1 : 0);
    r.z2To = static_cast<std::int64_t>(std::trunc(hi));
    if (r.z2To > z2max) r.z2To = z2max;
    return r;
}

bool Mountable(int z1, int z2, int k)
{
    if (k < 1) return false;
    const double turns = (static_cast<double>(z1) + z2) / k;
    const double q = turns - std::trunc(turns);
    return -1e-7 <= q && q <= 1e-7;
}

namespace {

// The first position of [0, n) from which `holds` holds, where it holds on a
// run to the end (n when nowhere): from the guess down while the position
// before still holds, then up while it does not.
template <class Holds>
std::int64_t FirstHolding(Holds holds, std::int64_t n, double guess)
{
    std::int64_t j = !(guess > 0) ? 0 : guess >= static_cast<double>(n) ? n : static_cast<std::int64_t>(guess);
    while (j > 0 && holds(j - 1)) --j;
    while (j < n && !holds(j)) ++j;
    return j;
}

}  // namespace

ShiftRun RingShiftRun(const double* xS, std::int64_t n, double step, double sumXS2, const RingShiftRange& r)
{
    ShiftRun run;
    if (n <= 0) return run;
    // The position at which the grid reaches a value, roughly.
    const auto at = [&](double value) { return step > 0 ? (value - xS[0]) / step : 0.0; };
    // x2 ≤ high from the first position on which it holds, x2 ≥ low up to
    // the last: Admits, the two halves of its test each written as it is.
    const std::int64_t lo =
        FirstHolding([&](std::int64_t j) { return RingShift(sumXS2, xS[j]) <= r.high; }, n, at(sumXS2 - r.high));
    const std::int64_t end =
        FirstHolding([&](std::int64_t j) { return !(RingShift(sumXS2, xS[j]) >= r.low); }, n, at(sumXS2 - r.low));
    if (lo < end) {
        run.lo = static_cast<std::int32_t>(lo);
        run.hi = static_cast<std::int32_t>(end - 1);
    }
    return run;
}

ShiftRun ClearGapRun(const double* xS, std::int64_t n, double step, const GapTerms& g, const SumMesh& m)
{
    ShiftRun run;
    if (n <= 0) return run;
    // The gap falls with xS for a positive module, by 2·mn a unit: it closes
    // near the position of (gap at xS = 0) / (2·mn).
    const double closes = PairGap(g, m, 0) / (2 * g.mn);
    const double guess = step > 0 ? (closes - xS[0]) / step : 0.0;
    const auto gap = [&](std::int64_t j) { return PairGap(g, m, xS[j]); };
    std::int64_t lo = 0, end = 0;
    if (g.mn > 0) {
        // Finite from some position on, positive up to some.
        lo = FirstHolding([&](std::int64_t j) { return gap(j) < std::numeric_limits<double>::infinity(); }, n, 0);
        end = FirstHolding([&](std::int64_t j) { return !(gap(j) > 0); }, n, guess);
    } else {
        // Rising (or a module that is no number, where nothing is clear).
        lo = FirstHolding([&](std::int64_t j) { return gap(j) > 0; }, n, guess);
        end = FirstHolding([&](std::int64_t j) { return !(gap(j) < std::numeric_limits<double>::infinity()); }, n,
                           static_cast<double>(n));
    }
    if (lo < end) {
        run.lo = static_cast<std::int32_t>(lo);
        run.hi = static_cast<std::int32_t>(end - 1);
    }
    return run;
}

AngleMemo::AngleMemo() : slots_(static_cast<Slot*>(AllocateLarge(kBytes)))
{
    std::memset(static_cast<void*>(slots_.get()), 0, kBytes);
}

void AngleMemo::FreeSlots::operator()(Slot* slots) const { FreeLarge(slots, kBytes); }

double ListedDeviation(int mode, double uTarget, int z1, int z2)
{
    const double D = (ActualRatio(mode, z1, z2) / uTarget - 1) * 100;
    return std::abs(D) < 0.002 ? 0 : D;
}

double SearchStart::Progress(std::int64_t z1, std::int64_t zS) const
{
    if (!(pairsTotal > 0)) return 0;
    const double done = static_cast<double>(z1 - z1First) * zSCount + static_cast<double>(zS - zSFirst);
    const double share = done / pairsTotal;
    return share < 0 ? 0 : share > 1 ? 1 : share;
}

SearchStart StartSearch(DesignParams& p, SearchInput in)
{
    SearchStart s;
    s.mode = in.ModeCode;
    s.uTarget = in.uTarget;
    s.t = PrepareTransverse(p.alphaN, p.beta);
    ComputeRatioBand(p, in.uTarget);
    ComputeShiftSteps(p);
    s.x1Step = p.x1Step;
    s.xSStep = p.xSStep;
    s.z1First = p.z1min;
    s.zSFirst = p.zSmin;
    s.zSCount = static_cast<double>(static_cast<std::int64_t>(p.zSmax) - p.zSmin + 1);
    const double z1Count = static_cast<double>(static_cast<std::int64_t>(p.z1max) - p.z1min + 1);
    s.pairsTotal = z1Count > 0 && s.zSCount > 0 ? z1Count * s.zSCount : 0;
    return s;
}

bool ShiftGridValues(double min, double max, double step, std::int64_t most, std::vector<double>& out)
{
    out.clear();
    ShiftGridWalk walk(min, max, step);
    double x = 0;
    while (walk.Next(x)) {
        if (static_cast<std::int64_t>(out.size()) == most) return false;
        out.push_back(x);
    }
    return true;
}

PieceCursor::PieceCursor(const SearchStart& start, const DesignParams& p, std::int64_t pieceWork)
    : start_(&start), work_(pieceWork), z1_(p.z1min), zS_(p.zSmin)
{
}

void PieceCursor::CountGrids(const DesignParams& p)
{
    const double key[4] = {p.x1min, p.x1max, p.xSmin, p.xSmax};
    if (counted_ && std::memcmp(key, countedFor_, sizeof key) == 0) return;
    std::memcpy(countedFor_, key, sizeof key);
    counted_ = true;
    const auto count = [](double min, double max, double step) {
        ShiftGridWalk walk(min, max, step);
        double x = 0;
        std::int64_t n = 0;
        while (walk.Next(x))
            if (++n > kGridValuesKept) return std::int64_t{-1};
        return n;
    };
    n1_ = count(p.x1min, p.x1max, start_->x1Step);
    nS_ = count(p.xSmin, p.xSmax, start_->xSStep);
}

PieceCursor::Step PieceCursor::Next(const DesignParams& p, Piece& piece, std::int64_t& idleSteps)
{
    // 64-bit loop counters: a maximum of INT_MAX (stored although refused)
    // must end the loop, not wrap it.
    for (;;) {
        if (idleSteps >= kIdleStepsPerHookPoint) return Step::Idle;
        switch (at_) {
        case At::Z1:
            if (z1_ > p.z1max) return Step::End;
            zS_ = p.zSmin;
            ring_ = RingRange(start_->mode, static_cast<int>(z1_), p.uLow, p.uHigh, p.z2max);
            if (ring_.z2From + 1 > ring_.z2To) {
                ++z1_;
                ++idleSteps;
            } else {
                at_ = At::ZS;
            }
            break;
        case At::ZS:
            if (zS_ > p.zSmax) {
                ++z1_;
                ++idleSteps;
                at_ = At::Z1;
            } else if (p.k < 1) {
                // No count of satellites below 1 mounts: the rings would
                // give nothing.
                ++zS_;
                ++idleSteps;
            } else {
                z2_ = ring_.z2From + 1;
                i1_ = 0;
                at_ = At::Rings;
            }
            break;
        case At::Rings:
            if (z2_ > ring_.z2To) {
                ++zS_;
                ++idleSteps;
                at_ = At::ZS;
                break;
            }
            piece = Piece{};
            piece.z1 = static_cast<int>(z1_);
            piece.zS = static_cast<int>(zS_);
            piece.z2First = z2_;
            if (work_ <= 0) {
                piece.z2Last = ring_.z2To;
                z2_ = ring_.z2To + 1;
                return Step::Piece;
            }
            CountGrids(p);
            if (n1_ < 0 || nS_ < 0) {
                // Grids too long to count: a ring per piece.
                piece.z2Last = z2_++;
                return Step::Piece;
            }
            const std::int64_t perRing = n1_ * nS_;
            if (perRing <= work_) {
                // As many mountable rings as the piece holds, at least one.
                std::int64_t room = work_;
                std::int64_t z = z2_;
                for (; z <= ring_.z2To; ++z) {
                    if (!Mountable(piece.z1, static_cast<int>(z), p.k)) continue;
                    if (room < perRing && z > z2_) break;
                    room -= perRing;
                }
                piece.z2Last = z - 1;
                z2_ = z;
                return Step::Piece;
            }
            // A ring holds more than a piece: its x1 positions in parts,
            // the rings before it that do not mount with the first part.
            std::int64_t z = z2_;
            while (z <= ring_.z2To && !Mountable(piece.z1, static_cast<int>(z), p.k)) ++z;
            if (z > ring_.z2To) {
                piece.z2Last = ring_.z2To;
                z2_ = ring_.z2To + 1;
                return Step::Piece;
            }
            const std::int64_t part = std::max<std::int64_t>(1, work_ / nS_);
            piece.z2Last = z;
            piece.i1First = i1_;
            piece.i1Last = std::min(i1_ + part, n1_) - 1;
            i1_ = piece.i1Last + 1;
            if (i1_ >= n1_) {
                i1_ = 0;
                z2_ = z + 1;
            } else {
                z2_ = z;
            }
            return Step::Piece;
        }
    }
}

// Whether a bound shows that no shift pair of the ring can pass, so that its
// pairs count as tried without being evaluated.  The cosine c of the internal
// working angle falls as the shift sum grows (the working involute 1–S rises
// with the sum, its angle with it, and its cosine falls), and every sum lies
// between the lowest and the highest: c of every pair lies between c at the
// two ends.  The inverse involute follows its target to within about 1e-11
// rad (its last Newton step ends it from above), far inside the margin, so
// that no pair with c in (0.7, 1) is ever skipped.
bool PieceEngine::NoPairCanPass(const RingTerms& ring, double lowestSum, double highestSum)
{
    constexpr double kMargin = 1e-7;
    const Transverse& t = start_->t;
    const PairTerms& pair = terms_.gap.pair;
    if (!(pair.toothSum > 0 && t.tanAlphaN > 0)) return false;
    // cos αtw,1S ≤ 1: c is never above (z2 − zS)/(z1 + zS), exactly so in
    // floating point too.
    if (!(ring.difference / pair.toothSum > 0.7)) return true;
    const double invHighest = WorkingInvolute1S(pair.toothSum, highestSum, t);
    const MeshAngle1S highest = angles_.Find(invHighest);
    if (highest.converged) {
        if (CosWorkingAngleS2(highest, pair, ring) * (1 - kMargin) >= 1) return true;
    } else if (invHighest <= 0) {
        return true;  // no sum has a working angle 1–S
    }
    const MeshAngle1S lowest = angles_.Find(WorkingInvolute1S(pair.toothSum, lowestSum, t));
    return lowest.converged && CosWorkingAngleS2(lowest, pair, ring) * (1 + kMargin) <= 0.7;
}

// The passing pairs of the rows i0..i1 as bits, diagonal by diagonal: a
// diagonal's core marks its pairs without a look, the rest of its hull is
// looked up pair by pair.  Whether any pair passes.
bool PieceEngine::MarkPassing(std::int64_t i0, std::int64_t i1)
{
    const std::int64_t nS = static_cast<std::int64_t>(xS_.size());
    std::uint64_t* const bits = passing_.data();
    std::fill(bits, bits + (i1 - i0 + 1) * rowWords_, 0);
    bool any = false;
    const auto mark = [&](std::int64_t d, std::int64_t j) {
        const std::int64_t at = (d - j - i0) * rowWords_ + (j >> 6);
        bits[at] |= std::uint64_t{1} << (j & 63);
    };
    for (std::int64_t d = i0; d < i1 + nS; ++d) {
        const DiagonalRuns& runs = diagonalRuns_[static_cast<std::size_t>(d)];
        // The columns of the diagonal's pairs in these rows.
        const std::int64_t jFirst = std::max<std::int64_t>(0, d - i1), jLast = std::min(nS - 1, d - i0);
        const std::int64_t coreLo = std::max<std::int64_t>(jFirst, runs.core.lo);
        const std::int64_t coreHi = std::min<std::int64_t>(jLast, runs.core.hi);
        for (std::int64_t j = coreLo; j <= coreHi; ++j) mark(d, j);
        any = any || coreLo <= coreHi;
        const std::int64_t hullLo = std::max<std::int64_t>(jFirst, runs.hull.lo);
        const std::int64_t hullHi = std::min<std::int64_t>(jLast, runs.hull.hi);
        for (std::int64_t j = hullLo; j <= hullHi; ++j) {
            if (j >= coreLo && j <= coreHi) {
                j = coreHi;
                continue;
            }
            const ShiftRun r = sumRuns_[static_cast<std::size_t>(SumAt(d - j, j))];
            if (j < r.lo || j > r.hi) continue;
            mark(d, j);
            any = true;
        }
    }
    return any;
}

SolutionSearch::SolutionSearch(DesignParams& params, SearchInput input) : p_(params), in_(input) {}

}  // namespace planetovka
