#include "core/checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <utility>

namespace planetovka {

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

// √(a² − b²), 0 where b reaches a: a tip circle on or inside its base circle
// leaves no involute to roll on.
double Leg(double a, double b)
{
    const double s = (a - b) * (a + b);
    return s > 0 ? std::sqrt(s) : 0;
}

// The arctangent is most of what a set's checks cost through the library (five
// angles a set).  Here it is a Taylor polynomial of degree 5 about the nearest
// of the nodes k/256 of [0, 1], |h| ≤ 1/512, so that the first term left out is
// below 10⁻¹⁷; the coefficients come from the series of the derivative
// 1/(1 + t²) about the node: (a + b·h + h²)·Σ e_n·h^n = 1 with a = 1 + t0²,
// b = 2·t0, and c_n = e_(n−1)/n.  The nodes' own arctangents are summed at
// compile time from Euler's series
// atan x = Σ 2^(2n)·(n!)² / (2n+1)! · x^(2n+1) / (1 + x²)^(n+1),
// whose terms at least halve on [0, 1].
constexpr int kArcTanNodes = 256;
constexpr int kArcTanDegree = 5;
using ArcTanRow = std::array<double, kArcTanDegree + 1>;

constexpr double EulerArcTangent(double x)
{
    const double q = x * x / (1 + x * x);
    double term = x / (1 + x * x);
    double sum = 0;
    for (int n = 0; n < 80; ++n) {
        sum += term;
        term *= (2.0 * n + 2) / (2.0 * n + 3) * q;
    }
    return sum;
}

constexpr std::array<ArcTanRow, kArcTanNodes + 1> MakeArcTanRows()
{
    std::array<ArcTanRow, kArcTanNodes + 1> rows{};
    for (int k = 0; k <= kArcTanNodes; ++k) {
        const double t0 = static_cast<double>(k) / kArcTanNodes;
        const double a = 1 + t0 * t0, b = 2 * t0;
        double e[kArcTanDegree] = {};
        e[0] = 1 / a;
        e[1] = -b * e[0] / a;
        for (int n = 2; n < kArcTanDegree; ++n) e[n] = -(b * e[n - 1] + e[n - 2]) / a;
        rows[k][0] = EulerArcTangent(t0);
        for (int n = 1; n <= kArcTanDegree; ++n) rows[k][n] = e[n - 1] / n;
    }
    return rows;
}

constexpr std::array<ArcTanRow, kArcTanNodes + 1> kArcTanRows = MakeArcTanRows();

// atan u for u in [0, 1].  Evaluated in pairs (Estrin), which halves the
// chain of dependent steps against Horner's rule.  Anything else, a number
// that is not one included, gives not a number rather than a row outside the
// table.
[[gnu::always_inline]] inline double ArcTangentOfUnit(double u)
{
    if (!(u >= 0 && u <= 1)) [[unlikely]]
        return std::numeric_limits<double>::quiet_NaN();
    const int k = static_cast<int>(u * kArcTanNodes + 0.5);
    const double h = u - static_cast<double>(k) * (1.0 / kArcTanNodes);
    const ArcTanRow& c = kArcTanRows[k];
    const double h2 = h * h;
    return (c[0] + h * c[1]) + h2 * ((c[2] + h * c[3]) + h2 * (c[4] + h * c[5]));
}

// The angle of the point (x, y), y ≥ 0, in [0, π]: one division.
[[gnu::always_inline]] inline double AngleOf(double y, double x)
{
    const double ax = std::fabs(x);
    double angle;
    if (y <= ax)
        angle = ax > 0 ? ArcTangentOfUnit(y / ax) : 0;
    else
        angle = kHalfPi - ArcTangentOfUnit(ax / y);
    return x < 0 ? std::numbers::pi - angle : angle;
}

// atan t for any t.
[[gnu::always_inline]] inline double ArcTan(double t)
{
    const double a = std::fabs(t);
    double angle;
    if (a <= 1)
        angle = ArcTangentOfUnit(a);
    else if (a > 1)
        angle = kHalfPi - ArcTangentOfUnit(1 / a);
    else
        return t;  // not a number
    return std::copysign(angle, t);
}

// A tip circle over its base circle: the roll length g = √(ra² − rb²), which
// the contact ratio needs as well, and inv αa with tan αa = g/rb.
struct Tip {
    double g = 0;
    double tanAlpha = 0;
    double inv = 0;
};
[[gnu::always_inline]] inline Tip TipOf(double ra, double rb, double invRb)
{
    Tip t;
    t.g = Leg(ra, rb);
    t.tanAlpha = t.g * invRb;
    // tan αa ≥ 0.
    t.inv = t.tanAlpha - (t.tanAlpha <= 1 ? ArcTangentOfUnit(t.tanAlpha) : ArcTan(t.tanAlpha));
    return t;
}

// cos βa at diameter da of a gear whose reference diameter is 1/invD.
double CosTipHelix(double da, double invD, const CheckBasis& b)
{
    if (b.tanBeta == 0) return 1;
    const double t = b.tanBeta * da * invD;
    return 1 / std::sqrt(1 + t * t);
}

// s/d at the reference circle, z given as 1/z.
double ReferenceThicknessPerDiameter(double invZ, double x, const CheckBasis& b)
{
    return (kHalfPi + 2 * x * b.tanAlphaN) * invZ;
}

// Normal tip thicknesses, mm, from the tip's involute.
double TipThicknessExternalAt(double invZ, double x, double da, double invTip, const CheckBasis& b)
{
    const double sat = da * (ReferenceThicknessPerDiameter(invZ, x, b) + b.invAlphaT - invTip);
    return sat * CosTipHelix(da, invZ * b.invMt, b);
}

// A ring tip inside the base circle is measured where the involute ends.
double TipThicknessRingAt(double invZ2, double x2, double da2, double db2, double invTip, const CheckBasis& b)
{
    const double d = da2 > db2 ? da2 : db2;
    const double sat = d * (ReferenceThicknessPerDiameter(invZ2, x2, b) - b.invAlphaT + invTip);
    return sat * CosTipHelix(d, invZ2 * b.invMt, b);
}

// Both interference figures of the mesh S–2.  rec is 1/(2·aw·wS2),
// wS2 = aw·sin αtw: one division for the two of them.
//   involute: zS/z2 − (1 − tan αa2 / tan αtw), tan αtw = wS2 / (rb2 − rbS);
//   trochoid: P = (px, py), the crossing of the two tip circles with the
//   ring's centre at the origin and the pinion's on the x axis at aw; θ2 is
//   P's angle at the ring's centre, the arccos of θ1 its angle at the
//   pinion's.  Circles that do not cross give py = 0: the arccos at the end of
//   its range.
[[gnu::always_inline]] inline InternalInterference InterferenceFigures(double zSPerZ2, double raS, double ra2,
                                                                       double rb2MinusRbS, double aw, double wS2,
                                                                       double rec, const Tip& tipS, const Tip& tip2,
                                                                       double invAlphaTw)
{
    InternalInterference i;
    i.involute = zSPerZ2 - (1 - tip2.tanAlpha * rb2MinusRbS * 2 * aw * rec);
    const double px = (aw * aw + ra2 * ra2 - raS * raS) * wS2 * rec;
    const double py = Leg(ra2, px);
    const double theta1 = AngleOf(py, px - aw) + tipS.inv - invAlphaTw;
    const double theta2 = AngleOf(py, px);
    i.trochoid = theta1 * zSPerZ2 + invAlphaTw - tip2.inv - theta2;
    return i;
}

// The lesser of two figures; not a number when either is not.
double Lesser(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
    return a < b ? a : b;
}

// The program's tip diameters of a listed set.  The tip shortening of both
// meshes comes from aw: cos αt / cos αtw is 2·aw·cos β / (tooth sum or
// difference · mn).
struct TipDiameters {
    double da1, daS, da2;
};
TipDiameters ProgramTipDiameters(const CheckBasis& b, const SolutionRecord& r)
{
    const double z1 = r.z1, zS = r.zS, z2 = r.z2;
    const double awPerModule = r.aw * b.invMn;
    const double halfPerCos = b.invCosBeta / 2;
    const double dy1S = (z1 + zS) * halfPerCos - awPerModule + r.x1 + r.xS;
    const double dyS2 = (zS - z2) * halfPerCos + awPerModule + r.xS + r.x2;
    TipDiameters d;
    d.da1 = (z1 * b.invCosBeta + 2 * (b.haS + r.x1 - dy1S)) * b.mn;
    d.daS = (zS * b.invCosBeta + 2 * (b.haS + r.xS - dy1S)) * b.mn;
    // The ring's own addendum, or the tip alteration that keeps the standard
    // clearance from the satellite's root.
    d.da2 = b.ringAddendum > 0 ? (z2 * b.invCosBeta - 2 * (b.ringAddendum + r.x2)) * b.mn
                               : (z2 * b.invCosBeta - 2 * (b.haS + r.x2 - dyS2)) * b.mn;
    return d;
}

// Root radii from the tool's addendum, mm: external gears inside their
// reference circle, the ring outside it.
double RootRadiusExternal(double z, double x, const CheckBasis& b)
{
    return (z * b.invCosBeta / 2 - (b.toolAddendum - x)) * b.mn;
}
double RootRadiusRing(double z2, double x2, const CheckBasis& b)
{
    return (z2 * b.invCosBeta / 2 + (b.toolAddendum - x2)) * b.mn;
}

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// A contact ratio from the length of the path left; none where nothing is.
double RatioOfPath(double length, double invBasePitch) { return length > 0 ? length * invBasePitch : kNotANumber; }

}  // namespace

double ArcTangent(double t) { return ArcTan(t); }

double FormDepth(const CheckTool& tool, double sinAlphaN) { return tool.addendum - tool.tipRadius * (1 - sinAlphaN); }

void SetTool(CheckBasis& b, const CheckTool& tool)
{
    b.toolAddendum = tool.addendum;
    b.formDepth = FormDepth(tool, b.sinAlphaN);
    b.ringAddendum = tool.ringAddendum;
}

CheckTool ToolOf(const CheckLimits& l) { return {l.toolAddendum, l.toolTipRadius, l.ringAddendum}; }

CheckBasis PrepareChecks(const DesignParams& p, const Transverse& t, const CheckTool& tool)
{
    CheckBasis b;
    b.mn = p.mn;
    b.invMn = 1 / p.mn;
    b.haS = p.haS;
    b.cosBeta = std::cos(p.beta);
    b.invCosBeta = 1 / b.cosBeta;
    b.tanBeta = std::sin(p.beta) / b.cosBeta;
    b.tanAlphaN = t.tanAlphaN;
    b.invAlphaT = t.invAlphaT;
    b.cosAlphaT = t.cosAlphaT;
    b.mt = p.mn / b.cosBeta;
    b.invMt = 1 / b.mt;
    b.baseRadiusPerTooth = b.mt * t.cosAlphaT / 2;
    b.invBaseRadiusPerTooth = 1 / b.baseRadiusPerTooth;
    b.basePitch = std::numbers::pi * b.mt * t.cosAlphaT;
    b.invBasePitch = 1 / b.basePitch;
    const double sinAlphaT = std::sin(t.alphaT);
    b.undercutSlope = sinAlphaT * sinAlphaT / (2 * b.cosBeta);
    b.sinAlphaT = sinAlphaT;
    b.invSinAlphaT = 1 / sinAlphaT;
    b.sinAlphaN = std::sin(p.alphaN);
    SetTool(b, tool);
    return b;
}

double ContactRatioExternal(double ra1, double rb1, double ra2, double rb2, double aw, double basePitch)
{
    return (Leg(ra1, rb1) + Leg(ra2, rb2) - Leg(aw, rb1 + rb2)) / basePitch;
}

double ContactRatioInternal(double raS, double rbS, double ra2, double rb2, double aw, double basePitch)
{
    return (Leg(raS, rbS) - Leg(ra2, rb2) + Leg(aw, rb2 - rbS)) / basePitch;
}

double TipThicknessExternal(double z, double x, double da, const CheckBasis& b)
{
    const double rb = z * b.baseRadiusPerTooth;
    return TipThicknessExternalAt(1 / z, x, da, TipOf(da / 2, rb, 1 / rb).inv, b);
}

double TipThicknessRing(double z2, double x2, double da2, const CheckBasis& b)
{
    const double rb = z2 * b.baseRadiusPerTooth;
    return TipThicknessRingAt(1 / z2, x2, da2, 2 * rb, TipOf(da2 / 2, rb, 1 / rb).inv, b);
}

double UndercutMargin(double z, double x, const CheckBasis& b) { return x - (b.formDepth - z * b.undercutSlope); }

double FormRollLength(double z, double x, const CheckBasis& b)
{
    const double g = z * b.mt / 2 * b.sinAlphaT - (b.formDepth - x) * b.mn * b.invSinAlphaT;
    return g > 0 ? g : 0;
}

InternalInterference InterferenceS2(double zS, double z2, double raS, double rbS, double ra2, double rb2, double aw,
                                    double invAlphaTw)
{
    const double wS2 = Leg(aw, rb2 - rbS);
    return InterferenceFigures(zS / z2, raS, ra2, rb2 - rbS, aw, wS2, 1 / (2 * aw * wS2), TipOf(raS, rbS, 1 / rbS),
                               TipOf(ra2, rb2, 1 / rb2), invAlphaTw);
}

CheckFigures CheckSolution(const CheckBasis& b, const SolutionRecord& r)
{
    // Divisions are what this costs besides the square roots and the angles:
    // the reciprocals of the tooth numbers and of the ring's tooth difference
    // come from one (the product is exact for all tooth numbers the fields
    // admit).
    const double z1 = r.z1, zS = r.zS, z2 = r.z2;
    const double dz = z2 - zS;
    const double allTeeth = 1 / (z1 * zS * z2 * dz);
    const double invZ1 = allTeeth * zS * z2 * dz;
    const double invZS = allTeeth * z1 * z2 * dz;
    const double invZ2 = allTeeth * z1 * zS * dz;
    const double invDz = allTeeth * z1 * zS * z2;

    const auto [da1, daS, da2] = ProgramTipDiameters(b, r);
    const double rb1 = z1 * b.baseRadiusPerTooth;
    const double rbS = zS * b.baseRadiusPerTooth;
    const double rb2 = z2 * b.baseRadiusPerTooth;
    const double ra1 = da1 / 2, raS = daS / 2, ra2 = da2 / 2;

    const Tip tip1 = TipOf(ra1, rb1, invZ1 * b.invBaseRadiusPerTooth);
    const Tip tipS = TipOf(raS, rbS, invZS * b.invBaseRadiusPerTooth);
    const Tip tip2 = TipOf(ra2, rb2, invZ2 * b.invBaseRadiusPerTooth);
    // aw·sin αtw of both meshes.
    const double w1S = Leg(r.aw, rb1 + rbS);
    const double wS2 = Leg(r.aw, rb2 - rbS);
    // The search's own relation between the shift sum and the working angle
    // of the mesh S–2.
    const double invAlphaTwS2 = b.invAlphaT - 2 * b.tanAlphaN * (r.xS + r.x2) * invDz;

    // Where the tool's straight flank ends on gear 1 and the satellite, and
    // where the mating tips begin their contact (roll lengths): the mesh 1–S
    // from both tips, the mesh S–2 from the ring's tip (a tip inside its base
    // circle begins nowhere on the satellite's involute).
    const double gF1 = FormRollLength(z1, r.x1, b);
    const double gFS = FormRollLength(zS, r.xS, b);
    const double start1 = w1S - tipS.g;
    const double startS1 = w1S - tip1.g;
    const double startS2 = tip2.g - wS2;

    CheckFigures f;
    // The path of contact on the usable involute: a tip that reaches below
    // the mating form circle meets no involute there.
    f.contactRatio1S = start1 >= gF1 && startS1 >= gFS
                           ? RatioOfPath(tip1.g + tipS.g - w1S, b.invBasePitch)
                           : RatioOfPath(std::min(tip1.g, w1S - gFS) - std::max(start1, gF1), b.invBasePitch);
    f.contactRatioS2 = startS2 >= gFS ? RatioOfPath(tipS.g - tip2.g + wS2, b.invBasePitch)
                                      : RatioOfPath(tipS.g - gFS, b.invBasePitch);
    f.tipThickness1 = TipThicknessExternalAt(invZ1, r.x1, da1, tip1.inv, b) * b.invMn;
    f.tipThicknessS = TipThicknessExternalAt(invZS, r.xS, daS, tipS.inv, b) * b.invMn;
    f.tipThickness2 = TipThicknessRingAt(invZ2, r.x2, da2, 2 * rb2, tip2.inv, b) * b.invMn;
    f.tipThicknessMin = Lesser(f.tipThickness1, Lesser(f.tipThicknessS, f.tipThickness2));
    f.undercut1 = UndercutMargin(z1, r.x1, b);
    f.undercutS = UndercutMargin(zS, r.xS, b);
    const InternalInterference i =
        InterferenceFigures(zS * invZ2, raS, ra2, rb2 - rbS, r.aw, wS2, 1 / (2 * r.aw * wS2), tipS, tip2, invAlphaTwS2);
    f.involuteS2 = i.involute;
    f.trochoidS2 = i.trochoid;
    f.interferenceS2 = Lesser(i.involute, i.trochoid);
    f.ringTip = (ra2 - rb2) * b.invMn;
    f.workingAngle1S = AngleOf(w1S, rb1 + rbS) * kDegreesPerRadian;
    f.workingAngleS2 = AngleOf(wS2, rb2 - rbS) * kDegreesPerRadian;
    const double rf1 = RootRadiusExternal(z1, r.x1, b), rfS = RootRadiusExternal(zS, r.xS, b);
    const double rf2 = RootRadiusRing(z2, r.x2, b);
    f.clearance1S = std::min(r.aw - ra1 - rfS, r.aw - raS - rf1) * b.invMn;
    f.clearanceS2 = std::min(rf2 - r.aw - raS, ra2 - r.aw - rfS) * b.invMn;
    f.form1 = (start1 - gF1) * b.invMn;
    f.formS1 = (startS1 - gFS) * b.invMn;
    f.formS2 = (startS2 - gFS) * b.invMn;
    return f;
}

namespace {

// One row per check, in the order of the enumeration: its name and where its
// figure and its limit are.  The ring's tip has a fixed limit of 0.
struct CheckRow {
    Check check;
    const char* name;
    double CheckFigures::*figure;
    double CheckLimits::*limit;            // nullptr: the limit is 0
    double CheckLimits::*upper = nullptr;  // nullptr: no upper limit
};

constexpr CheckRow kChecks[kCheckCount] = {
    {Check::ContactRatio1S, "εα1S", &CheckFigures::contactRatio1S, &CheckLimits::contactRatio1S},
    {Check::ContactRatioS2, "εαS2", &CheckFigures::contactRatioS2, &CheckLimits::contactRatioS2},
    {Check::Tip1, "hrot 1", &CheckFigures::tipThickness1, &CheckLimits::tipThickness},
    {Check::TipS, "hrot S", &CheckFigures::tipThicknessS, &CheckLimits::tipThickness},
    {Check::Tip2, "hrot 2", &CheckFigures::tipThickness2, &CheckLimits::tipThickness},
    {Check::Undercut1, "podřez 1", &CheckFigures::undercut1, &CheckLimits::undercut},
    {Check::UndercutS, "podřez S", &CheckFigures::undercutS, &CheckLimits::undercut},
    {Check::InterferenceS2, "interference S-2", &CheckFigures::interferenceS2, &CheckLimits::interference},
    {Check::RingTip, "hlava 2", &CheckFigures::ringTip, nullptr},
    {Check::WorkingAngle1S, "αw 1S", &CheckFigures::workingAngle1S, &CheckLimits::workingAngleMin,
     &CheckLimits::workingAngleMax},
    {Check::WorkingAngleS2, "αw S2", &CheckFigures::workingAngleS2, &CheckLimits::workingAngleMin,
     &CheckLimits::workingAngleMax},
    {Check::Clearance1S, "vůle 1S", &CheckFigures::clearance1S, &CheckLimits::clearance},
    {Check::ClearanceS2, "vůle S2", &CheckFigures::clearanceS2, &CheckLimits::clearance},
    {Check::Form1, "tvar 1", &CheckFigures::form1, &CheckLimits::form},
    {Check::FormS1, "tvar S1", &CheckFigures::formS1, &CheckLimits::form},
    {Check::FormS2, "tvar S2", &CheckFigures::formS2, &CheckLimits::form},
};
static_assert(kCheckCount <= 16, "the failed checks are the bits of 16");

constexpr bool NamesFit()
{
    int chars = 0;
    for (const CheckRow& row : kChecks) chars += static_cast<int>(std::string_view(row.name).size()) + 2;
    return chars <= kMostFailureChars;
}
static_assert(NamesFit(), "every name joined fits kMostFailureChars");

constexpr bool RowsInOrder()
{
    for (int i = 0; i < kCheckCount; ++i)
        if (static_cast<int>(kChecks[i].check) != i) return false;
    return true;
}
static_assert(RowsInOrder(), "the table of checks follows the enumeration");

template <std::size_t I>
double LimitOf(const CheckLimits& l)
{
    if constexpr (kChecks[I].limit == nullptr)
        return 0;
    else
        return l.*kChecks[I].limit;
}

double UpperOf(const CheckRow& row, const CheckLimits& l)
{
    return row.upper ? l.*row.upper : std::numeric_limits<double>::infinity();
}

template <std::size_t I>
bool Passes(double figure, const CheckLimits& l)
{
    if constexpr (kChecks[I].upper == nullptr)
        return figure >= LimitOf<I>(l);
    else
        return figure >= LimitOf<I>(l) && figure <= l.*kChecks[I].upper;
}

// Each check a comparison of its own, unrolled at compile time: a changed
// limit marks every listed set again.  Written so that a figure that is not a
// number fails.
template <std::size_t... I>
std::uint16_t FailedBits(const CheckFigures& f, const CheckLimits& l, std::index_sequence<I...>)
{
    return static_cast<std::uint16_t>(((!Passes<I>(f.*kChecks[I].figure, l) ? 1u << I : 0u) | ...));
}

}  // namespace

CheckReading ReadCheck(const CheckFigures& f, const CheckLimits& l, Check c)
{
    const CheckRow& row = kChecks[static_cast<int>(c)];
    return {f.*row.figure, row.limit ? l.*row.limit : 0, UpperOf(row, l)};
}

CheckFailures MarkChecks(const CheckFigures& f, const CheckLimits& l)
{
    return CheckFailures::FromBits(FailedBits(f, l, std::make_index_sequence<kCheckCount>{}));
}

const char* CheckName(Check c) { return kChecks[static_cast<int>(c)].name; }

std::string FailureText(CheckFailures f)
{
    char text[kMostFailureChars];
    return std::string(text, WriteFailures(text, f));
}

char* WriteFailures(char* out, CheckFailures f)
{
    constexpr std::string_view kOk = "OK", kBetween = ", ";
    if (!f.Any()) return std::copy(kOk.begin(), kOk.end(), out);
    char* at = out;
    for (const CheckRow& row : kChecks) {
        if (!f.Has(row.check)) continue;
        if (at != out) at = std::copy(kBetween.begin(), kBetween.end(), at);
        const std::string_view name = row.name;
        at = std::copy(name.begin(), name.end(), at);
    }
    return at;
}

SetDetails DescribeSolution(const CheckBasis& b, const SolutionRecord& r)
{
    const double z1 = r.z1, zS = r.zS, z2 = r.z2;

    SetDetails s;
    s.figures = CheckSolution(b, r);

    const auto gear = [&](int z, double x) {
        GearDetails g;
        g.z = z;
        g.x = x;
        g.d = z * b.mt;
        g.db = 2 * z * b.baseRadiusPerTooth;
        return g;
    };
    s.gear1 = gear(r.z1, r.x1);
    s.satellite = gear(r.zS, r.xS);
    s.ring = gear(r.z2, r.x2);

    // Working pitch circles divide aw in the ratio of the teeth.
    s.gear1.dw = 2 * r.aw * z1 / (z1 + zS);
    s.satellite.dw = 2 * r.aw * zS / (z1 + zS);
    s.ring.dw = 2 * r.aw * z2 / (z2 - zS);

    const TipDiameters tips = ProgramTipDiameters(b, r);
    s.gear1.da = tips.da1;
    s.satellite.da = tips.daS;
    s.ring.da = tips.da2;

    // The ring's root lies outside its reference circle; its shift moves it
    // inwards with the tip.
    s.gear1.df = 2 * RootRadiusExternal(z1, r.x1, b);
    s.satellite.df = 2 * RootRadiusExternal(zS, r.xS, b);
    s.ring.df = 2 * RootRadiusRing(z2, r.x2, b);
    s.gear1.dFf = 2 * std::hypot(s.gear1.db / 2, FormRollLength(z1, r.x1, b));
    s.satellite.dFf = 2 * std::hypot(s.satellite.db / 2, FormRollLength(zS, r.xS, b));
    s.ring.dFf = kNotANumber;

    s.gear1.tipThickness = s.figures.tipThickness1 * b.mn;
    s.satellite.tipThickness = s.figures.tipThicknessS * b.mn;
    s.ring.tipThickness = s.figures.tipThickness2 * b.mn;

    const double rb1 = s.gear1.db / 2, rbS = s.satellite.db / 2, rb2 = s.ring.db / 2;
    s.mesh1S.alphaTw = std::atan2(Leg(r.aw, rb1 + rbS), rb1 + rbS);
    s.meshS2.alphaTw = std::atan2(Leg(r.aw, rb2 - rbS), rb2 - rbS);
    s.mesh1S.contactRatio = s.figures.contactRatio1S;
    s.meshS2.contactRatio = s.figures.contactRatioS2;
    s.mesh1S.dwSatellite = s.satellite.dw;
    s.meshS2.dwSatellite = 2 * r.aw * zS / (z2 - zS);
    return s;
}

double RingTipDiameter(const CheckBasis& b, const SolutionRecord& r) { return ProgramTipDiameters(b, r).da2; }

}  // namespace planetovka
