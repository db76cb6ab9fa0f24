// Involute geometry of a simple planetary set with helical teeth: the
// external mesh 1–S and the internal mesh S–2 share one working centre
// distance.  Angles in radians, lengths in millimetres.
#pragma once

#include "design_params.h"

namespace planetovka {

// tan α − α, with tan α taken as sin α / cos α.
double Involute(double alpha);

// The angle whose involute is target (Newton from 0.9).  Sets *converged to
// false when the target is not finite or the iteration did not settle within
// its step bound; the result is then of no use.
double InverseInvolute(double target, bool* converged = nullptr);

// Quantities of the basic rack in the transverse plane, once per search.
struct Transverse {
    double tanAlphaN = 0;
    double alphaT = 0;
    double invAlphaT = 0;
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
