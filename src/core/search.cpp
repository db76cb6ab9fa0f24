#include "search.h"

#include <bit>
#include <climits>
#include <cmath>

namespace planetovka {

namespace {

// Room for the shift pairs of one ring tooth number: 64 × 64 steps.
constexpr std::size_t kAngleEntries = 4096;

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
    case 1: lo = z / (uHigh - 1); hi = z / (uLow - 1); break;
    case 2: lo = uLow / (1 - uLow) * z; hi = uHigh / (1 - uHigh) * z; break;
    case 3: lo = (uLow - 1) * z; hi = (uHigh - 1) * z; break;
    case 4: lo = (1 - uHigh) / uHigh * z; hi = (1 - uLow) / uLow * z; break;
    case 5: lo = z * uLow; hi = z * uHigh; break;
    case 6: lo = z / uHigh; hi = z / uLow; break;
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

SolutionSearch::SolutionSearch(DesignParams& params, SearchInput input)
    : p_(params), in_(input), angles_(kAngleEntries)
{
}

double SolutionSearch::Progress() const
{
    if (!(pairsTotal_ > 0)) return 0;
    const double done = static_cast<double>(z1_ - z1First_) * zSCount_ + static_cast<double>(zS_ - zSFirst_);
    const double share = done / pairsTotal_;
    return share < 0 ? 0 : share > 1 ? 1 : share;
}

MeshAngle1S SolutionSearch::Angle1S(const Candidate& c, std::int64_t shiftPair)
{
    if (shiftPair >= static_cast<std::int64_t>(angles_.size())) return WorkingAngle1S(c, t_);
    AngleEntry& e = angles_[static_cast<std::size_t>(shiftPair)];
    // The shifts are compared bit for bit: the same bits give the same angle,
    // and a range changed in the middle of a search just misses.
    if (e.pair != pairTag_ || std::bit_cast<std::uint64_t>(e.x1) != std::bit_cast<std::uint64_t>(c.x1) ||
        std::bit_cast<std::uint64_t>(e.xS) != std::bit_cast<std::uint64_t>(c.xS)) {
        e.pair = pairTag_;
        e.x1 = c.x1;
        e.xS = c.xS;
        e.angle = WorkingAngle1S(c, t_);
    }
    return e.angle;
}

}  // namespace planetovka
