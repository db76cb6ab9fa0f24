// The load capacity of a listed set: pitting of the flanks and bending of the
// teeth' roots of the mesh 1–S and of the internal mesh S–2, after ISO 6336
// method B where the standard gives a closed formula.
//
// Sources, by formula:
//   Ft = 2000·T1/(d1·k)·Kγ                 nominal tangential force per satellite
//                                          (ISO 6336-1), d1 the reference diameter
//   ZH = √(2·cos βb·cos αwt / (cos²αt·sin αwt))                    ISO 6336-2
//   ZE = √(1/(π·((1−ν1²)/E1 + (1−ν2²)/E2)))                        ISO 6336-2
//   Zε = √((4−εα)/3·(1−εβ) + εβ/εα), εβ ≥ 1: √(1/εα)                ISO 6336-2
//   Zβ = 1/√cos β                                                 ISO 6336-2
//   ZB, ZD from M1, M2 (single pair contact at the inner points of single
//          contact), 1 for εβ ≥ 1, ZD = 1 for the ring              ISO 6336-2
//   σH0 = ZH·ZE·Zε·Zβ·√(Ft/(d1·b)·(u ± 1)/u), + external, − internal
//   σH = ZB|ZD·σH0·√(KA·Kγ·KV·KHβ·KHα)                             ISO 6336-2
//   σHP = σHlim·ZNT/SHmin, SH = σHlim·ZNT/σH                       ISO 6336-2
//   ZNT from the load cycles NL, curves of ISO 6336-2 Table 2 (log-log)
//   YF, YS: ISO 6336-3 method B (30° tangent, load at the outer point of
//          single pair contact of the virtual spur gear) for gear 1 and the
//          satellite; the ring by ISO 6336-3:2006's case of internal gears:
//          the critical section where the root fillet's tangent makes 60°
//          with the tooth's centre line, on the ring's own (concave) tooth
//          in the normal section (virtual tooth numbers z/(cos²βb·cos β) of
//          ring and cutter), the load at the ring's outer point of single
//          contact, αFen = αL + ηL (the pressure angle there and the tooth's
//          half angle), hFe from the chord of the section to where the load's
//          line (tangent to the base circle) crosses the centre line;
//          YF = 6·hFe·cos αFen/(sFn²·cos αn), YS as for external gears.  The
//          fillet is the one a pinion-type cutter cuts: z0 teeth (the
//          satellite's tooth number unless RatingInputs::cutterTeeth gives
//          it), no shift (x0 = 0), its tip radius the basic rack's ρfP, its
//          tip reaching the ring's root circle (hfP − x2)·mn outside the
//          reference circle, cutting without backlash at the centre distance
//          a0 = (r2 − r0)·cos αn/cos αw0, inv αw0 = inv αn − 2·x2·tan αn/
//          (z2 − z0); the fillet is the envelope of the cutter's tip round,
//          its radius ρF at the section the round's ρfP plus the radius of
//          curvature of the round centre's path there (Euler–Savary)
//   Yβ = 1 − εβ·β/120° (εβ ≤ 1, β ≤ 30°)                          ISO 6336-3
//   σF = Ft/(b·mn)·YF·YS·Yβ·KA·Kγ·KV·KFβ·KFα                  ISO 6336-3:2006
//          method B: the load at the outer point of single pair contact
//          carries the contact ratio's share already, so there is no
//          contact ratio factor Yε (the tip-load convention of DIN 3990-3
//          and ISO 6336-3:1996, Yε = 0.25 + 0.75/εαn, is not used: with the
//          load below the tip it would count the contact ratio twice)
//   KFβ = KHβ^NF, NF = (b/h)²/(1 + b/h + (b/h)²)                   ISO 6336-3
//   σFP = σFlim·YST·YNT·YM/SFmin, YST = 2, SF = σFlim·YST·YNT·YM/σF ISO 6336-3
//   YNT from NL, curves of ISO 6336-3 Table 3 (log-log)
//   YM = 0.7 for the satellites, whose teeth bend to both sides (ISO 6336-3,
//          mean stress factor of an idler), 1 otherwise
//   Kγ by k: AGMA 6123-B06, application level 1 (2: 1.00, 3: 1.16, 4: 1.25,
//          5: 1.35, 6: 1.44, 7: 1.47, 8: 1.50, 9 and more: 1.53)
//
// Simplifications, each a factor taken as given instead of computed:
//   KV, KHβ, KHα come from the inputs (1 by default), KFα = KHα; ZL, ZV, ZR,
//   ZW, ZX, YδrelT, YRrelT, YX, YB, YDT are 1.  The basic rack of all three
//   gears is hfP = 1.25·mn, ρfP = 0.38·mn (ISO 53 profile A), no protuberance;
//   the tip diameters are the program's (tip shortening included).  The face
//   width b is one for all three gears.  The least face width bmin scales b by
//   (SHmin/SH)² and SFmin/SF and keeps the factors that depend on b (εβ, KFβ)
//   at their values for the entered b.
//
// Load cycles, relative to the carrier, from the speed n1U = |n1 − nU| of gear
// 1 against the carrier and the life Lh in hours:
//   gear 1:     NL = 60·Lh·n1U·k        (k contacts a turn)
//   satellite:  NL = 60·Lh·n1U·z1/zS    (one contact a turn on each flank)
//   ring:       NL = 60·Lh·n1U·z1/z2·k  (k contacts a turn)
//
// Stresses in N/mm², lengths in mm, angles in radians.
#pragma once

#include <cmath>

#include "core/checks.h"
#include "core/design_params.h"
#include "core/materials.h"
#include "core/search.h"

namespace planetovka {

// ---- The inputs --------------------------------------------------------------

enum class FaceWidthMode : unsigned char { Millimetres, PerD1 };

struct RatingInputs {
    FaceWidthMode widthMode = FaceWidthMode::Millimetres;
    double b = 20;        // mm, in force in FaceWidthMode::Millimetres
    double bPerD1 = 0.5;  // b/d1, in force in FaceWidthMode::PerD1
    int material1 = kDefaultMaterial, materialS = kDefaultMaterial, material2 = kDefaultMaterial;
    double KA = 1.25;
    double Kgamma = 0;  // 0: by k after AGMA 6123 (LoadSharingByK)
    double lifeHours = 20000;
    double SHmin = 1.0;
    double SFmin = 1.4;
    // Factors the dialog does not ask for.
    double KV = 1, KHbeta = 1, KHalpha = 1;
    // The operating point: the central gear's torque (its reaction where it is
    // held) and its speed relative to the carrier.
    double T1 = 0;   // N·m, magnitude
    double n1U = 0;  // min⁻¹, |n1 − nU|
    // z0 of the pinion-type cutter that cuts the ring; 0: the satellite's.
    int cutterTeeth = 0;

    friend bool operator==(const RatingInputs&, const RatingInputs&) = default;
};

// Kγ for k satellites after AGMA 6123-B06 (application level 1).
double LoadSharingByK(int k);
// The Kγ in force: the input's, or by k when the input is 0.
double LoadSharingInForce(const RatingInputs& in, int k);

// |n1 − nU| from the calculator's member speeds (magnitudes) in a blocked
// mode 1..6: gear 1 held → nU, ring held → |n1 − nU|, carrier held → n1.
// 0 for a differential mode.
double SpeedAgainstCarrier(int mode, double n1, double nU);

// ---- The factors, each on its own (the tests feed published figures) -----------

// Life factors for contact (ISO 6336-2) and bending (ISO 6336-3) at NL cycles.
double PittingLifeFactor(Treatment t, double NL);
double BendingLifeFactor(Treatment t, double NL);
// The same at ln NL.
double PittingLifeFactorLn(Treatment t, double lnNL);
double BendingLifeFactorLn(Treatment t, double lnNL);

double ElasticityFactor(const Material& a, const Material& b);
double ZoneFactor(double betaB, double alphaT, double alphaWt);
double ContactRatioFactor(double epsAlpha, double epsBeta);
inline double HelixFactorContact(double cosBeta);
double HelixFactorBending(double epsBeta, double beta);
// σH0 = Z·√(Ft/(d1·b)·(u ± 1)/u), Z = ZH·ZE·Zε·Zβ, u ≥ 1 the tooth ratio.
double NominalContactStress(double Z, double Ft, double d1, double b, double u, bool internal);
// σF0 = Ft/(b·mn)·YF·YS·Yβ.
double NominalRootStress(double Ft, double b, double mn, double YF, double YS, double Ybeta);
// KHβ^NF with the tooth depth h.
double FaceLoadFactorBending(double KHbeta, double b, double h);

// M1 (ρ1, ρ2 at the pinion's inner point of single contact) and M2 (the
// wheel's), from the radii of curvature along the line of action at the pitch
// point and there: M = √(ρ1C·ρ2C / (ρ1X·ρ2X)).
struct SinglePairFactors {
    double ZB = 1, ZD = 1;
    double M1 = 1, M2 = 1;
};
// External pair (rb, ra of pinion 1 and wheel 2) or a pinion 1 in a ring 2
// (internal, radii as magnitudes; ZD = 1).
SinglePairFactors SingleContactFactors(bool internal, double rb1, double ra1, double rb2, double ra2, double aw,
                                       double alphaWt, double basePitch, double epsBeta);

// The tooth-root figures of one gear.
struct RootFactors {
    double YF = 0, YS = 0;
    double sFn = 0, rhoF = 0, hFe = 0;  // mm
    double alphaFen = 0;
};
// The basic rack that generates the teeth, in mn.
struct RackProfile {
    double hfP = 1.25;
    double rhoFP = 0.38;
};
// What the root factors of one search's gears share.
struct RootConstants {
    double mn = 1, cosN = 1, sinN = 0, tanN = 0, invN = 0, cb2 = 1, cosBeta = 1;
    double E = 0;                                   // ISO 6336-3's E/mn of the rack
    double alphaN = 0, invHalfN = 0, cosHalfN = 1;  // αn, inv(αn/2), cos(αn/2)
    RackProfile rack;
};
RootConstants PrepareRoots(double mn, double alphaN, double beta, const RackProfile& rack);
// The critical section of an external gear (the 30° tangent), in mn.
struct RootSection {
    double x = 0, zn = 0, G = 0, theta = 0, cosTh = 1, cos60 = 0;  // cos60: cos(π/3 − ϑ)
    double sFn = 0, rhoF = 0;
};
RootSection ExternalRootSection(const RootConstants& c, double z, double x);
// The load on that section: at the outer point of single pair contact of the
// virtual gear (method B), from the transverse reference and tip diameters
// and the mesh's εα; or, with loadAtTip, at the virtual tip (the form factor
// YFa of method C).
RootFactors ExternalRootLoad(const RootConstants& c, const RootSection& s, double d, double da, double epsAlpha,
                             bool loadAtTip);
// Both in one.
RootFactors ExternalRootFactors(double z, double x, double mn, double alphaN, double beta, double d, double da,
                                double epsAlpha, const RackProfile& rack, bool loadAtTip = false);
// A ring of z2 teeth (a magnitude) with the shift x2 (the program's sign),
// cut by a pinion-type cutter of z0 teeth whose tip radius is c.rack's ρfP
// (header above), loaded loadHeight·mn inside its reference circle.
RootFactors RingRootFactors(const RootConstants& c, double z2, double x2, double z0, double loadHeight);

// ---- The figures of a set -----------------------------------------------------------

// One flank's pitting figures.
struct FlankRating {
    double ZNT = 0, NL = 0;
    double sigmaH = 0, sigmaHP = 0, SH = 0;
};
struct MeshRating {
    double Ft = 0;  // N, nominal per satellite, 2000·T1/(d1·k); Kγ enters with KA
    double epsAlpha = 0, epsBeta = 0;
    double ZH = 0, ZE = 0, Zeps = 0, Zbeta = 0;
    double ZB = 1, ZD = 1;  // of the pinion and the wheel
    double u = 0;           // tooth ratio |z wheel / z pinion| ≥ 1 (the ring's for S–2)
    double sigmaH0 = 0;
    // Flanks in the mesh's order: 1–S gear 1 then satellite, S–2 satellite
    // then ring.
    FlankRating flank[2];
};
// One gear's root.
struct GearRootRating {
    double YF = 0, YS = 0, Ybeta = 0, YM = 1, YNT = 0, NL = 0;
    double sigmaF = 0, sigmaFP = 0, SF = 0;
};
struct SetRating {
    bool valid = false;  // every figure finite; else the set fails ("–")
    double b = 0;        // the face width rated, mm
    double Kgamma = 1;
    MeshRating mesh1S, meshS2;
    GearRootRating root1, rootS, root2;  // the satellite's: the worse of its two meshes
    double SH = 0, SF = 0;               // the least over the flanks and the roots
    double bMin = 0;                     // the face width that just reaches SHmin and SFmin
    bool SHFails = false, SFFails = false;
};

// What a list keeps of a set's rating: 16 bytes.
struct RatingSummary {
    float SH = 0, SF = 0, bMin = 0;
    bool valid = false, SHFails = true, SFFails = true;
};
RatingSummary Summarize(const SetRating& s);

// What every set of one search shares, prepared once.
struct RatingBasis {
    CheckBasis checks;
    double alphaN = 0, beta = 0, alphaT = 0, betaB = 0;
    int k = 3;
    RootConstants roots;
    Material m1, mS, m2;
    double ZE1S = 0, ZES2 = 0;
    double Kgamma = 1;
    RatingInputs in;
    // Per list, of the above: cos βb, cos αt, sin β, KA·Kγ·KV·KHβ·KHα and its
    // root, and gear 1's load cycles 60·Lh·n1U·k with their logarithm.
    double cosBetaB = 1, cosAlphaT = 1, sinBeta = 0;
    double load = 1, rootOfLoad = 1;
    double turns = 0, NL1 = 0, lnNL1 = 0;
};
RatingBasis PrepareRating(const DesignParams& p, const Transverse& t, const RatingInputs& in);

// Rates one listed set.  No allocation, no shared writes: callable from many
// threads with one basis.  Each thread keeps the external gears' root
// sections it has figured (by tooth number and shift, for the rack and helix
// in force) and gear 1's life factors for the next rows; the figures are the
// same whatever a thread rated before.
SetRating RateSolution(const RatingBasis& basis, const SolutionRecord& r);
inline RatingSummary RateSummary(const RatingBasis& basis, const SolutionRecord& r)
{
    return Summarize(RateSolution(basis, r));
}

inline double HelixFactorContact(double cosBeta) { return 1 / std::sqrt(cosBeta); }

}  // namespace planetovka
