#include "core/geometry.h"

#include <cmath>
#include <numbers>

namespace planetovka {

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

// Far more than the method ever needs: from 0.9 it settles within a few dozen
// steps for every target that has a root.
constexpr int kMaxNewtonSteps = 100;

// Tooth sums and differences are formed in double: exact for any pair of
// 32-bit values, and free of integer overflow for values stored although
// refused.
double Sum(int a, int b) { return static_cast<double>(a) + static_cast<double>(b); }
double Difference(int a, int b) { return static_cast<double>(a) - static_cast<double>(b); }

// The formulas of one evaluation, each written once.
// Written as "inside the open interval" so that a nan is refused as well;
// 0.7 keeps the internal mesh's working angle below about 45.57°.
bool InternalAngleAdmissible(double cosAlphaTwS2) { return cosAlphaTwS2 > 0.7 && cosAlphaTwS2 < 1; }

// αtw,S2 = π/2 − atan(cos / √(1 − cos²)), in its two steps.
double TangentArgumentS2(double cosAlphaTwS2) { return cosAlphaTwS2 / std::sqrt(1 - cosAlphaTwS2 * cosAlphaTwS2); }
double AngleFromTangentArgument(double argument) { return kHalfPi - std::atan(argument); }
double WorkingAngleS2(double cosAlphaTwS2) { return AngleFromTangentArgument(TangentArgumentS2(cosAlphaTwS2)); }

double ShiftSumS2(double alphaTwS2, const RingTerms& ring, const Transverse& t)
{
    return (Involute(alphaTwS2) - t.invAlphaT) * ring.reverseDifference / 2 / t.tanAlphaN;
}

// The working involute of the mesh S–2 must stay above zero.
bool InvoluteS2Positive(double sumXS2, const RingTerms& ring) { return !(sumXS2 + 1e-7 >= ring.involuteBound); }

double CentreDistance(const PairTerms& pair, const MeshAngle1S& a) { return pair.awNumerator / a.cosAlphaTw1S; }

// A module so large (no upper limit) that the distance overflows, or one not
// above zero (stored although refused): no centre distance.
bool CentreDistanceAdmissible(double aw) { return aw > 0 && std::isfinite(aw); }

double TipShortening1S(const PairTerms& pair, const Transverse& t, double cosAlphaTw1S, double sumX1S)
{
    return pair.dyNumerator * (1 - t.cosAlphaT / cosAlphaTw1S) + sumX1S;
}

// Tip shortening of the mesh S–2 (the ring's tooth number counts negative).
double TipShorteningS2(const Candidate& c, double cosBeta, const Transverse& t, const MeshState& m)
{
    return Difference(c.zS, c.z2) / 2 / cosBeta * (1 - t.cosAlphaT / std::cos(m.alphaTwS2)) + m.sumXS2;
}

}  // namespace

double Involute(double alpha) { return std::sin(alpha) / std::cos(alpha) - alpha; }

double InverseInvolute(double target, bool* converged)
{
    const auto newtonStep = [target](double alpha) {
        const double cosAlpha = std::cos(alpha);
        const double f = std::sin(alpha) / cosAlpha - alpha - target;
        const double df = 1 / (cosAlpha * cosAlpha) - 1;
        return alpha - f / df;
    };
    // Outside (−π/2, π/2) the tangent belongs to another branch; the stop rule
    // would then end on a meaningless value (or never end on a nan).
    const auto offBranch = [](double alpha) { return !(alpha > -kHalfPi && alpha < kHalfPi); };

    bool settled = false;
    double next = 0;
    if (std::isfinite(target)) {
        double alpha = 0.9;
        next = newtonStep(alpha);
        for (int step = 0; step < kMaxNewtonSteps && !offBranch(next); ++step) {
            alpha = next;
            next = newtonStep(alpha);
            // Signed on purpose: past the first step the iterates fall towards
            // the root from the right.
            if (alpha - next < 1e-6 || next <= 0) {
                settled = !offBranch(next);
                break;
            }
        }
    }
    // Without a positive root the method ends on a value that jumps about with
    // the target (a working angle of −0.1 rad or −835 rad alike): no angle.
    if (!(target > 0)) settled = false;
    if (converged) *converged = settled;
    return next;
}

Transverse PrepareTransverse(double alphaN, double beta)
{
    Transverse t;
    t.tanAlphaN = std::sin(alphaN) / std::cos(alphaN);
    t.alphaT = std::atan(t.tanAlphaN / std::cos(beta));
    t.invAlphaT = std::sin(t.alphaT) / std::cos(t.alphaT) - t.alphaT;
    t.cosAlphaT = std::cos(t.alphaT);
    return t;
}

double WorkingInvolute1S(double toothSum, double shiftSum, const Transverse& t)
{
    return 2 * shiftSum / toothSum * t.tanAlphaN + t.invAlphaT;
}

double WorkingInvolute1S(const Candidate& c, const Transverse& t)
{
    return WorkingInvolute1S(Sum(c.z1, c.zS), c.x1 + c.xS, t);
}

MeshAngle1S MeshAngleFromInvolute(double invAlphaTw1S)
{
    MeshAngle1S a;
    a.alphaTw1S = InverseInvolute(invAlphaTw1S, &a.converged);
    a.cosAlphaTw1S = std::cos(a.alphaTw1S);
    return a;
}

double CosWorkingAngleS2(const MeshAngle1S& a, const PairTerms& pair, const RingTerms& ring)
{
    // cos αtw,S2 imposed by the common centre distance.
    return a.cosAlphaTw1S * ring.difference / pair.toothSum;
}

PairTerms PreparePair(int z1, int zS, const DesignParams& p, const Transverse& t)
{
    const double cosBeta = std::cos(p.beta);
    PairTerms pair;
    pair.toothSum = Sum(z1, zS);
    pair.awNumerator = pair.toothSum * p.mn / 2 / cosBeta * t.cosAlphaT;
    pair.dyNumerator = pair.toothSum / 2 / cosBeta;
    pair.tipBase = zS / cosBeta;
    return pair;
}

RingTerms PrepareRing(int zS, int z2, const Transverse& t)
{
    RingTerms ring;
    ring.difference = Difference(z2, zS);
    ring.reverseDifference = Difference(zS, z2);
    ring.involuteBound = ring.difference / 2 * t.invAlphaT / t.tanAlphaN;
    return ring;
}

SumMesh EvaluateShiftSum(double shiftSum, const MeshAngle1S& a, const PairTerms& pair, const RingTerms& ring,
                         const Transverse& t)
{
    SumMesh s;
    if (!a.converged) return s;
    const double cosAlphaTwS2 = CosWorkingAngleS2(a, pair, ring);
    if (!InternalAngleAdmissible(cosAlphaTwS2)) return s;
    s.alphaTwS2 = WorkingAngleS2(cosAlphaTwS2);
    s.sumXS2 = ShiftSumS2(s.alphaTwS2, ring, t);
    s.aw = CentreDistance(pair, a);
    s.dy1S = TipShortening1S(pair, t, a.cosAlphaTw1S, shiftSum);
    s.admissible = InvoluteS2Positive(s.sumXS2, ring) && CentreDistanceAdmissible(s.aw);
    return s;
}

void EvaluateShiftSums(const double* shiftSums, const MeshAngle1S* angles, std::size_t n, const PairTerms& pair,
                       const RingTerms& ring, const Transverse& t, SumMesh* out, ShiftSumScratch& scratch)
{
    scratch.at.resize(n);
    scratch.values.resize(n);
    std::uint32_t* const at = scratch.at.data();
    double* const v = scratch.values.data();
    // The sums with an internal working angle, and their cosines.
    std::size_t m = 0;
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = SumMesh{};
        const double cosAlphaTwS2 = CosWorkingAngleS2(angles[i], pair, ring);
        if (!angles[i].converged || !InternalAngleAdmissible(cosAlphaTwS2)) continue;
        at[m] = static_cast<std::uint32_t>(i);
        v[m++] = cosAlphaTwS2;
    }
    for (std::size_t q = 0; q < m; ++q) v[q] = TangentArgumentS2(v[q]);
    for (std::size_t q = 0; q < m; ++q) v[q] = AngleFromTangentArgument(v[q]);
    for (std::size_t q = 0; q < m; ++q) {
        const std::size_t i = at[q];
        SumMesh& s = out[i];
        s.alphaTwS2 = v[q];
        s.sumXS2 = ShiftSumS2(s.alphaTwS2, ring, t);
        s.aw = CentreDistance(pair, angles[i]);
        s.dy1S = TipShortening1S(pair, t, angles[i].cosAlphaTw1S, shiftSums[i]);
        s.admissible = InvoluteS2Positive(s.sumXS2, ring) && CentreDistanceAdmissible(s.aw);
    }
}

RingShiftRange AdmissibleRingShifts(const DesignParams& p) { return {p.x2min - 1e-7, p.x2max + 1e-7}; }

double SpacingFactor(int k) { return std::sin(std::numbers::pi / k); }

void EvaluateRingMesh(const Candidate& c, const DesignParams& p, const Transverse& t, const MeshAngle1S& a,
                      MeshState& m)
{
    // A sum z1 + zS of zero (stored although refused) or an angle that does
    // not exist leaves nothing to evaluate.
    if (!a.converged) {
        m.Rejected = true;
        return;
    }
    m.alphaTw1S = a.alphaTw1S;
    const PairTerms pair = PreparePair(c.z1, c.zS, p, t);
    const RingTerms ring = PrepareRing(c.zS, c.z2, t);
    const double cosAlphaTwS2 = CosWorkingAngleS2(a, pair, ring);
    if (!InternalAngleAdmissible(cosAlphaTwS2)) {
        m.Rejected = true;
        return;
    }
    m.alphaTwS2 = WorkingAngleS2(cosAlphaTwS2);
    m.sumXS2 = ShiftSumS2(m.alphaTwS2, ring, t);
    m.x2 = RingShift(m.sumXS2, c.xS);
    if (!InvoluteS2Positive(m.sumXS2, ring)) m.Rejected = true;
    if (!Admits(AdmissibleRingShifts(p), m.x2)) m.Rejected = true;
    m.sumX1S = c.x1 + c.xS;
    m.aw = CentreDistance(pair, a);
    if (!CentreDistanceAdmissible(m.aw)) m.Rejected = true;
}

void EvaluateCandidate(const Candidate& c, const DesignParams& p, const Transverse& t, MeshState& m)
{
    EvaluateRingMesh(c, p, t, MeshAngleFromInvolute(WorkingInvolute1S(c, t)), m);
}

void SatelliteGap(const Candidate& c, const DesignParams& p, const Transverse& t, MeshState& m)
{
    const PairTerms pair = PreparePair(c.z1, c.zS, p, t);
    const double dy1S = TipShortening1S(pair, t, std::cos(m.alphaTw1S), m.sumX1S);
    m.gap = SatelliteSpacing(m.aw, SpacingFactor(p.k)) - SatelliteTipDiameter(pair, p.haS, c.xS, dy1S, p.mn);
}

Diameters SolutionDiameters(const Candidate& c, const DesignParams& p, const Transverse& t, MeshState& m)
{
    EvaluateCandidate(c, p, t, m);

    const PairTerms pair = PreparePair(c.z1, c.zS, p, t);
    const double cosBeta = std::cos(p.beta);
    const double cosAlphaTw1S = std::cos(m.alphaTw1S);
    const double cosAlphaTwS2 = std::cos(m.alphaTwS2);
    const double dy1S = TipShortening1S(pair, t, cosAlphaTw1S, m.sumX1S);
    const double dyS2 = TipShorteningS2(c, cosBeta, t, m);

    Diameters d;
    d.dw1 = c.z1 * p.mn / cosBeta * t.cosAlphaT / cosAlphaTw1S;
    d.dw2 = c.z2 * p.mn / cosBeta * t.cosAlphaT / cosAlphaTwS2;
    d.dwS = c.zS * p.mn / cosBeta * t.cosAlphaT / cosAlphaTw1S;
    d.da1 = (c.z1 / cosBeta + 2 * (p.haS + c.x1 - dy1S)) * p.mn;
    d.da2 = (c.z2 / cosBeta - 2 * (p.haS + m.x2 - dyS2)) * p.mn;
    d.daS = SatelliteTipDiameter(pair, p.haS, c.xS, dy1S, p.mn);
    return d;
}

}  // namespace planetovka
