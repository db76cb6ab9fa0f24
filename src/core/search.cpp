#include "search.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>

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

AngleMemo::AngleMemo() : slots_(static_cast<Slot*>(std::calloc(std::size_t{1} << kBits, sizeof(Slot))))
{
    if (!slots_) throw std::bad_alloc();
}

void AngleMemo::FreeSlots::operator()(Slot* slots) const { std::free(slots); }

SolutionSearch::SolutionSearch(DesignParams& params, SearchInput input) : p_(params), in_(input) {}

double SolutionSearch::Progress() const
{
    if (!(pairsTotal_ > 0)) return 0;
    const double done = static_cast<double>(z1_ - z1First_) * zSCount_ + static_cast<double>(zS_ - zSFirst_);
    const double share = done / pairsTotal_;
    return share < 0 ? 0 : share > 1 ? 1 : share;
}

}  // namespace planetovka
