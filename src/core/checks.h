// The checks a gear designer makes on every listed set: the contact ratio of
// both meshes on the usable involute, the tooth thickness at the tips,
// undercut of gear 1 and of a satellite by the tool, interference in the
// internal mesh S–2, the ring's tip circle against its base circle, the
// working pressure angle of both meshes, the tip-to-root clearance of both
// meshes and the start of contact above the form circle of gear 1 and of a
// satellite in each of its meshes.
//
// The figures of a set are computed once; the limits only mark them, so that a
// changed limit marks a listed set again without its figures being recomputed.
//
// Sign of the ring's shift x2.  Throughout, x2 is the program's own: in the
// mesh S–2 the ring's tooth number counts negative, the shift sum is xS + x2,
// and a positive x2 moves the ring's profile towards the centre:
//     da2 = (z2/cos β − 2·(haS + x2 − ΔyS2))·mn,  df2 = d2 + 2·(1.25 − x2)·mn,
//     ring tooth at the reference circle  st2 = (π/2 + 2·x2·tan αn)·mt.
// This is the sign of ISO 21771 and DIN 3960, which count the internal gear's
// z negative and keep the external gear's formulas.
// Handbooks that count the ring's teeth positive (the gear makers' technical
// references, SDP/SI D785, KHK) use the opposite sign: their x2 is −x2 here,
// their da2 = d2 − 2·(1 − x2)·m.  Example figures from them enter the tests
// with the sign turned.
//
// Angles in radians, lengths in millimetres, everything in the transverse
// plane unless a name says normal.
#pragma once

#include <cstdint>
#include <string>

#include "core/design_params.h"
#include "core/geometry.h"
#include "core/search.h"

namespace planetovka {

// The basic rack tool that cuts gear 1 and the satellites, and the ring's tip,
// in units of mn.  The tool's addendum haP0 gives the root circles (the
// ring's root from the same dedendum); its straight flank ends
// hFfP0 = haP0 − ρaP0·(1 − sin αn) below the reference line, which gives the
// form circles and the undercut limit (DIN 3960, ISO 21771).  The ring's tip
// comes from the tip alteration (ringAddendum 0) or from its own addendum
// coefficient ha2*: da2 = (z2/cos β − 2·(ha2* + x2))·mn.
inline constexpr double kDefaultToolAddendum = 1.25;
inline constexpr double kDefaultToolTipRadius = 0.38;
struct CheckTool {
    double addendum = kDefaultToolAddendum;    // haP0 / mn
    double tipRadius = kDefaultToolTipRadius;  // ρaP0 / mn
    double ringAddendum = 0;                   // ha2*; 0: the tip alteration
    friend bool operator==(const CheckTool&, const CheckTool&) = default;
};

// What every check of one search needs of the basic rack and the helix,
// prepared once with the search's transverse quantities.
struct CheckBasis {
    double mn = 1;
    double haS = 1;
    double cosBeta = 1;
    double tanBeta = 0;
    double tanAlphaN = 0;
    double invAlphaT = 0;
    double cosAlphaT = 1;
    double mt = 1;                  // transverse module mn / cos β
    double baseRadiusPerTooth = 0;  // mt·cos αt / 2
    double basePitch = 0;           // transverse base pitch π·mt·cos αt
    double undercutSlope = 0;       // sin²αt / (2·cos β), the fall of the undercut limit per tooth
    double sinAlphaT = 0;
    double toolAddendum = kDefaultToolAddendum;  // haP0 / mn: the dedendum of every root
    double formDepth = 1;                        // hFfP0 / mn, where the tool's straight flank ends
    double ringAddendum = 0;                     // ha2*; 0: the ring's tip from the tip alteration
    double invSinAlphaT = 0;
    double sinAlphaN = 0;
    // Reciprocals, so that a set costs as few divisions as it can.
    double invMn = 1, invCosBeta = 1, invMt = 1, invBaseRadiusPerTooth = 0, invBasePitch = 0;
};
CheckBasis PrepareChecks(const DesignParams& p, const Transverse& t, const CheckTool& tool = CheckTool{});

// hFfP0 / mn = haP0/mn − ρaP0/mn·(1 − sin αn).
double FormDepth(const CheckTool& tool, double sinAlphaN);
// The same basis with another tool or ring tip.
void SetTool(CheckBasis& b, const CheckTool& tool);

// ---- The formulas, each on given diameters and angles ----------------------

// atan t without a library call, within 10⁻¹⁵ of std::atan: every listed set
// needs five angles, and the library's arctangent would be most of what its
// checks cost.
double ArcTangent(double t);

// Transverse contact ratio of an external pair: (g1 + g2 − aw·sin αtw) / pbt,
// g = √(ra² − rb²); aw·sin αtw is √(aw² − (rb1 + rb2)²), since
// aw·cos αtw = rb1 + rb2.
double ContactRatioExternal(double ra1, double rb1, double ra2, double rb2, double aw, double basePitch);

// The same for a pinion S in a ring 2 (ring radii as magnitudes): the ring's
// tip enters with the opposite sign, (gS − g2 + aw·sin αtw) / pbt, with
// aw·cos αtw = rb2 − rbS.  A ring tip circle inside its base circle has no
// involute near the tip: its g2 counts as 0 (and the ring-tip check fails).
double ContactRatioInternal(double raS, double rbS, double ra2, double rb2, double aw, double basePitch);

// Normal tooth thickness at the tip circle, mm: san = sat·cos βa with
// tan βa = tan β·da/d.
//   external gear: sat = da·((π/2 + 2·x·tan αn)/z + inv αt − inv αat)
//   ring:          sat = da·((π/2 + 2·x·tan αn)/z − inv αt + inv αat)
// with x2 of the program's sign for the ring (its tooth is the space of an
// external gear and thickens outwards).  αat = arccos(db/da); a ring tip
// inside its base circle is measured at the base circle, where its involute
// ends.  Negative when the tooth is pointed below the tip circle.
double TipThicknessExternal(double z, double x, double da, const CheckBasis& b);
double TipThicknessRing(double z2, double x2, double da2, const CheckBasis& b);

// x − xmin of a gear cut by the tool, with
// xmin = hFfP0/mn − z·sin²αt / (2·cos β) (DIN 3960: the end of the tool's
// straight flank reaches the line of action at the base circle's tangent
// point).  Negative: undercut.
double UndercutMargin(double z, double x, const CheckBasis& b);

// The two handbook checks of a pinion S in a ring 2 (radii as magnitudes):
//   involute: zS/z2 ≥ 1 − tan αa2 / tan αtw (the ring's tip must meet the line
//             of action beyond the pinion's base circle); figure: left − right;
//   trochoid: θ1·zS/z2 + inv αtw − inv αa2 ≥ θ2, with
//             θ1 = arccos((ra2² − raS² − aw²)/(2·aw·raS)) + inv αaS − inv αtw,
//             θ2 = arccos((aw² + ra2² − raS²)/(2·aw·ra2));
//             figure: left − right, rad.
// Negative figures interfere.  Tip circles that do not cross take the arccos
// at the end of its range.
struct InternalInterference {
    double involute = 0;
    double trochoid = 0;
};
InternalInterference InterferenceS2(double zS, double z2, double raS, double rbS, double ra2, double rb2, double aw,
                                    double invAlphaTw);

// Roll length (distance along the line of action from the base circle's
// tangent point) of the form point of an external gear cut by the tool:
// gFf = d/2·sin αt − (hFfP0 − x·mn)/sin αt (ISO 21771, DIN 3960; the form
// diameter is dFf = 2·√(rb² + gFf²)).  0 where the formula falls below the
// base circle (an undercut gear, which the undercut check holds).
double FormRollLength(double z, double x, const CheckBasis& b);

// ---- One solution -----------------------------------------------------------

// The figures of one set, apart from any limit.  Thicknesses, clearances,
// margins and the ring's tip height in units of mn, angles in degrees.  The
// contact ratios count the path of contact on which both flanks are involute
// (from the tips and the form circles); not a number where none is left.
struct CheckFigures {
    double contactRatio1S = 0;
    double contactRatioS2 = 0;
    double tipThickness1 = 0;
    double tipThicknessS = 0;
    double tipThickness2 = 0;
    double tipThicknessMin = 0;  // the least of the three
    double undercut1 = 0;        // x1 − x1min
    double undercutS = 0;        // xS − xSmin
    double involuteS2 = 0;       // InternalInterference::involute
    double trochoidS2 = 0;       // InternalInterference::trochoid
    double interferenceS2 = 0;   // the lesser of the two, which the check holds
    double ringTip = 0;          // (da2 − db2) / (2·mn): the ring's tip circle above its base circle
    double workingAngle1S = 0;   // αtw of the mesh 1–S, degrees
    double workingAngleS2 = 0;   // αtw of the mesh S–2, degrees
    double clearance1S = 0;      // the lesser tip-to-root clearance of the mesh 1–S, in mn
    double clearanceS2 = 0;      // the same of the mesh S–2
    double form1 = 0;            // (gNf − gFf)/mn of gear 1 in the mesh 1–S
    double formS1 = 0;           // the same of a satellite in the mesh 1–S
    double formS2 = 0;           // the same of a satellite in the mesh S–2
};

// The figures of a listed set, with the program's own tip diameters (tip
// shortening included) and the working angles its aw imposes on both meshes.
// No allocation; the angles come from aw and the shifts without any inverse
// involute.
CheckFigures CheckSolution(const CheckBasis& b, const SolutionRecord& r);

// The checks, in the order their names are listed.
enum class Check : std::uint8_t {
    ContactRatio1S,
    ContactRatioS2,
    Tip1,
    TipS,
    Tip2,
    Undercut1,
    UndercutS,
    InterferenceS2,
    RingTip,
    WorkingAngle1S,
    WorkingAngleS2,
    Clearance1S,
    ClearanceS2,
    Form1,
    FormS1,
    FormS2,
};
inline constexpr int kCheckCount = 16;

// Limits; a figure passes when it is at least its limit (and, for the working
// angles, at most their upper limit).  The tool and the ring's tip are kept
// with them: they change the figures themselves.
inline constexpr double kNoUpperAngle = 90;  // degrees: no upper limit
struct CheckLimits {
    double contactRatio1S = 1.1;
    double contactRatioS2 = 1.1;
    double tipThickness = 0.2;               // in mn, for each of the three gears
    double undercut = 0;                     // least x − xmin: no undercut
    double interference = 0;                 // least figure of both interference checks: none
    double workingAngleMin = 15;             // degrees, both meshes
    double workingAngleMax = kNoUpperAngle;  // degrees, both meshes
    double clearance = 0.1;                  // in mn, both meshes
    double form = 0;                         // least (gNf − gFf)/mn: contact starts on the involute
    double toolAddendum = kDefaultToolAddendum;
    double toolTipRadius = kDefaultToolTipRadius;
    double ringAddendum = 0;  // 0: the ring's tip from the tip alteration
};
CheckTool ToolOf(const CheckLimits& l);

// The failed checks of one set.
class CheckFailures {
public:
    static CheckFailures FromBits(std::uint16_t bits)
    {
        CheckFailures f;
        f.bits_ = bits;
        return f;
    }
    void Add(Check c) { bits_ = static_cast<std::uint16_t>(bits_ | Bit(c)); }
    bool Has(Check c) const { return (bits_ & Bit(c)) != 0; }
    bool Any() const { return bits_ != 0; }
    std::uint16_t Bits() const { return bits_; }
    friend bool operator==(CheckFailures, CheckFailures) = default;

private:
    static std::uint16_t Bit(Check c) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(c)); }
    std::uint16_t bits_ = 0;
};

// One check's figure and the limits it is held to.  Interference holds the
// lesser of its two figures; the ring's tip must not lie below its base
// circle (limit 0, not adjustable); only the working angles have an upper
// limit (infinite for the others).
struct CheckReading {
    double figure = 0;
    double limit = 0;
    double upper = 0;
};
CheckReading ReadCheck(const CheckFigures& f, const CheckLimits& l, Check c);

// Every check whose figure is below its limit or above its upper limit (a
// figure that is not a number fails).
CheckFailures MarkChecks(const CheckFigures& f, const CheckLimits& l);

// The short name of a check, UTF-8: "εα1S", "εαS2", "hrot 1", "hrot S",
// "hrot 2", "podřez 1", "podřez S", "interference S-2", "hlava 2", "αw 1S",
// "αw S2", "vůle 1S", "vůle S2", "tvar 1", "tvar S1", "tvar S2".
const char* CheckName(Check c);

// "OK", or the failed checks' names in the order above, joined by ", ".
std::string FailureText(CheckFailures f);
// The same written to out, which has room for kMostFailureChars (every name
// joined); returns the end of the text.  Allocates nothing.
inline constexpr int kMostFailureChars = 200;
char* WriteFailures(char* out, CheckFailures f);

// ---- The details of a chosen set ------------------------------------------------

struct GearDetails {
    int z = 0;
    double x = 0;             // the ring's in the program's sign
    double d = 0;             // reference
    double db = 0;            // base
    double dw = 0;            // working pitch; the satellite's in the mesh 1–S
    double da = 0;            // tip, with the tip shortening; the ring's tip in force
    double df = 0;            // root, the tool's addendum haP0 as dedendum
    double dFf = 0;           // form circle (not a number for the ring, not cut by the rack)
    double tipThickness = 0;  // normal, mm
};

struct MeshDetails {
    double alphaTw = 0;       // working transverse pressure angle, rad
    double contactRatio = 0;  // εα
    double dwSatellite = 0;   // the satellite's working pitch diameter in this mesh
};

struct SetDetails {
    GearDetails gear1, satellite, ring;
    MeshDetails mesh1S, meshS2;
    CheckFigures figures;
};

SetDetails DescribeSolution(const CheckBasis& b, const SolutionRecord& r);

// The ring's tip diameter in force, mm (as the checks, the details and the
// sketch take it).
double RingTipDiameter(const CheckBasis& b, const SolutionRecord& r);

}  // namespace planetovka
