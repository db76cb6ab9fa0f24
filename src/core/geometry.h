// Involute geometry of a simple planetary set with helical teeth: the
// external mesh 1–S and the internal mesh S–2 share one working centre
// distance.  Angles in radians, lengths in millimetres.
#pragma once

#include "design_params.h"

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

// EvaluateCandidate in its parts.  The working angle of the mesh 1–S is a
// function of its involute alone, which repeats across rings and shift pairs,
// so the search may keep the angles it has found; the rest gives bit for bit
// what EvaluateCandidate gives.
struct MeshAngle1S {
    double alphaTw1S = 0;
    double cosAlphaTw1S = 1;
    bool converged = false;
};
double WorkingInvolute1S(const Candidate& c, const Transverse& t);
MeshAngle1S MeshAngleFromInvolute(double invAlphaTw1S);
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
