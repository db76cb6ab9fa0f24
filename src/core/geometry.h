// Involute geometry of a simple planetary set with helical teeth: the
// external mesh 1–S and the internal mesh S–2 share one working centre
// distance.  Angles in radians, lengths in millimetres.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/design_params.h"

namespace planetovka {

// tan α − α, with tan α taken as sin α / cos α.
double Involute(double alpha);

// The angle whose involute is target (Newton from 0.9).  Sets *converged to
// false when there is no such angle in (0, π/2) or the method does not reach
// it: a target that is not finite or not positive, an iterate that left the
// branch (−π/2, π/2) of the tangent on which the method works, or no end
// within the step bound.  The result is then of no use.
double InverseInvolute(double target, bool* converged = nullptr);

// Quantities of the basic rack in the transverse plane, once per search.
struct Transverse {
    double tanAlphaN = 0;
    double alphaT = 0;
    double invAlphaT = 0;
    double cosAlphaT = 1;  // cos αt, kept since every evaluation needs it
};
Transverse PrepareTransverse(double alphaN, double beta);

// One candidate: tooth numbers and the shifts of gear 1 and the satellite.
struct Candidate {
    int z1 = 30, zS = 30, z2 = 90;
    double x1 = 0, xS = 0;
};

// The mesh state of the latest evaluated candidate.  An evaluation that is
// rejected early leaves x2, the sums and aw as an earlier one left them.
struct MeshState {
    double alphaTw1S = 0;
    double alphaTwS2 = 0;
    double x2 = 0;
    double sumX1S = 0;
    double sumXS2 = 0;
    double aw = 0;
    bool Rejected = false;  // the caller clears it before each evaluation
    double gap = 10;
};

// Working angles, ring shift x2 and aw; sets m.Rejected when the candidate
// fails a geometric condition (never clears it).
void EvaluateCandidate(const Candidate& c, const DesignParams& p, const Transverse& t, MeshState& m);

// EvaluateCandidate in its parts.  Most of a candidate's work depends on
// less than the whole candidate: on the tooth pair (z1, zS), on the ring z2,
// on the shift sum x1 + xS.  The search computes each part once for all the
// candidates that share it; EvaluateCandidate puts the same parts together
// for one candidate, so that both give the same bits.

// The working angle of the mesh 1–S is a function of its involute alone,
// which repeats across rings and shift pairs, so the search may keep the
// angles it has found.
struct MeshAngle1S {
    double alphaTw1S = 0;
    double cosAlphaTw1S = 1;
    bool converged = false;
};
double WorkingInvolute1S(const Candidate& c, const Transverse& t);
double WorkingInvolute1S(double toothSum, double shiftSum, const Transverse& t);
MeshAngle1S MeshAngleFromInvolute(double invAlphaTw1S);

// What the candidates of one tooth pair share under one set of parameters.
struct PairTerms {
    double toothSum = 0;     // z1 + zS
    double awNumerator = 0;  // (z1 + zS)·mn / 2 / cos β · cos αt; aw = awNumerator / cos αtw,1S
    double dyNumerator = 0;  // (z1 + zS) / 2 / cos β, of the tip shortening 1–S
    double tipBase = 0;      // zS / cos β, of the satellite's tip diameter
};
PairTerms PreparePair(int z1, int zS, const DesignParams& p, const Transverse& t);

// What a ring adds.
struct RingTerms {
    double difference = 0;         // z2 − zS
    double reverseDifference = 0;  // zS − z2, as the internal mesh counts it
    double involuteBound = 0;      // (z2 − zS)/2 · inv αt / tan αn
};
RingTerms PrepareRing(int zS, int z2, const Transverse& t);

// cos αtw,S2, which the common centre distance imposes on the mesh S–2:
// (z1 + zS)·cos αt / cos αtw,1S = (z2 − zS)·cos αt / cos αtw,S2.
double CosWorkingAngleS2(const MeshAngle1S& a, const PairTerms& pair, const RingTerms& ring);

// What the shift pairs with one sum x1 + xS share on one triple.
struct SumMesh {
    // A working angle 1–S, an internal working angle below about 45.57°, a
    // working involute S–2 above zero and a positive finite aw; what is left
    // to test depends on xS alone (x2 and the gap).
    bool admissible = false;
    double alphaTwS2 = 0;
    double sumXS2 = 0;
    double aw = 0;
    double dy1S = 0;  // tip shortening of the mesh 1–S
};
SumMesh EvaluateShiftSum(double shiftSum, const MeshAngle1S& a, const PairTerms& pair, const RingTerms& ring,
                         const Transverse& t);
// EvaluateShiftSum of n sums of one ring into out, bit for bit the same: each
// step for all the sums before the next, so that the steps between the
// elementary functions vectorise and their calls do not wait on each other.
// angles[i] is the working angle 1–S of shiftSums[i].  The scratch vectors
// allocate nothing once they have held n values.
struct ShiftSumScratch {
    std::vector<std::uint32_t> at;
    std::vector<double> values;
};
void EvaluateShiftSums(const double* shiftSums, const MeshAngle1S* angles, std::size_t n, const PairTerms& pair,
                       const RingTerms& ring, const Transverse& t, SumMesh* out, ShiftSumScratch& scratch);

// The rest, for one shift pair.
inline double RingShift(double sumXS2, double xS) { return sumXS2 - xS; }
struct RingShiftRange {
    double low = 0, high = 0;
};
// x2min..x2max, each end widened by 1e-7.
RingShiftRange AdmissibleRingShifts(const DesignParams& p);
inline bool Admits(const RingShiftRange& r, double x2) { return x2 >= r.low && x2 <= r.high; }
// sin(π/k), of the spacing of k satellites on the circle of radius aw.
double SpacingFactor(int k);
inline double SatelliteSpacing(double aw, double spacingFactor) { return 2 * aw * spacingFactor; }
inline double SatelliteTipDiameter(const PairTerms& pair, double haS, double xS, double dy1S, double mn)
{
    return (pair.tipBase + 2 * (haS + xS - dy1S)) * mn;
}
// A gap that overflowed (a module near the largest double) is no clearance.
inline bool ClearGap(double gap) { return gap > 0 && gap < std::numeric_limits<double>::infinity(); }

void EvaluateRingMesh(const Candidate& c, const DesignParams& p, const Transverse& t, const MeshAngle1S& a,
                      MeshState& m);

// Clearance between the tip circles of neighbouring satellites (k ≥ 3).
void SatelliteGap(const Candidate& c, const DesignParams& p, const Transverse& t, MeshState& m);

// Diameters of a chosen set, mm.  Defaults: the values before any choice.
struct Diameters {
    double dw1 = 40, dw2 = 120, dwS = 40;
    double da1 = 45, da2 = 115, daS = 45;
};

// Evaluates the candidate (ignoring Rejected) and returns its diameters.
Diameters SolutionDiameters(const Candidate& c, const DesignParams& p, const Transverse& t, MeshState& m);

}  // namespace planetovka
