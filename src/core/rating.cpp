#include "core/rating.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace planetovka {

namespace {

constexpr double kPi = std::numbers::pi;

// A life factor's curve: points (NL, factor), joined on log-log scales, level
// before the first point and after the last.
struct LifePoint {
    double N, factor;
};
struct LifeCurve {
    LifePoint p[3];
};

// A curve on log-log scales: ln N of its points and the slopes between them.
struct LnCurve {
    double lnN[3], factor[3], slope[2];
};

LnCurve OnLogScales(const LifeCurve& c)
{
    LnCurve l{};
    for (int i = 0; i < 3; ++i) {
        l.lnN[i] = std::log(c.p[i].N);
        l.factor[i] = c.p[i].factor;
    }
    for (int i = 0; i < 2; ++i) l.slope[i] = std::log(l.factor[i + 1] / l.factor[i]) / (l.lnN[i + 1] - l.lnN[i]);
    return l;
}

double OnCurveLn(const LnCurve& c, double lnNL)
{
    if (!(lnNL > c.lnN[0])) return c.factor[0];
    if (lnNL <= c.lnN[1]) return c.factor[0] * std::exp(c.slope[0] * (lnNL - c.lnN[0]));
    if (lnNL <= c.lnN[2]) return c.factor[1] * std::exp(c.slope[1] * (lnNL - c.lnN[1]));
    return c.factor[2];
}

// ISO 6336-2 Table 2: St, V, Eh, IF without pitting permitted; NT, NV nitrided.
constexpr LifeCurve kPittingHardened{{{1e5, 1.6}, {5e7, 1.0}, {1e10, 0.85}}};
constexpr LifeCurve kPittingNitrided{{{1e5, 1.3}, {2e6, 1.0}, {1e10, 0.85}}};
// ISO 6336-3 Table 3: V (through hardened), Eh and IF (case hardened), NT
// and NV (nitrided).
constexpr LifeCurve kBendingThrough{{{1e4, 2.5}, {3e6, 1.0}, {1e10, 0.85}}};
constexpr LifeCurve kBendingCase{{{1e3, 2.5}, {3e6, 1.0}, {1e10, 0.85}}};
constexpr LifeCurve kBendingNitrided{{{1e3, 1.6}, {3e6, 1.0}, {1e10, 0.85}}};

const LnCurve kLnPittingHardened = OnLogScales(kPittingHardened);
const LnCurve kLnPittingNitrided = OnLogScales(kPittingNitrided);
const LnCurve kLnBendingThrough = OnLogScales(kBendingThrough);
const LnCurve kLnBendingCase = OnLogScales(kBendingCase);
const LnCurve kLnBendingNitrided = OnLogScales(kBendingNitrided);

// √(r² − rb²): the radius of curvature of an involute at radius r.
double Curvature(double r, double rb) { return std::sqrt(r * r - rb * rb); }

double SingleContact(double M, double epsBeta)
{
    if (epsBeta >= 1) return 1;
    return std::max(1.0, M - epsBeta * (M - 1));
}

double StressCorrection(double sFn, double hFe, double rhoF)
{
    const double L = sFn / hFe;
    const double qs = sFn / (2 * rhoF);
    return (1.2 + 0.13 * L) * std::pow(qs, 1 / (1.21 + 2.3 / L));
}

bool Finite(double v) { return std::isfinite(v); }

// The angle whose involute is inv, by Newton's steps from a start near it (a
// few where InverseInvolute, from afar, takes twice as many).
double AngleOfInvolute(double inv, double alpha)
{
    for (int i = 0; i < 12; ++i) {
        const double t = std::tan(alpha);
        const double step = (t - alpha - inv) / (t * t);
        alpha -= step;
        if (!(std::fabs(step) > 1e-13)) break;
    }
    return alpha;
}

}  // namespace

double LoadSharingByK(int k)
{
    constexpr double kByK[] = {1.00, 1.00, 1.00, 1.16, 1.25, 1.35, 1.44, 1.47, 1.50, 1.53};
    if (k <= 2) return 1.0;
    if (k >= 9) return 1.53;
    return kByK[k];
}

double LoadSharingInForce(const RatingInputs& in, int k) { return in.Kgamma > 0 ? in.Kgamma : LoadSharingByK(k); }

double SpeedAgainstCarrier(int mode, double n1, double nU)
{
    switch (mode) {
    case 1:
    case 2: return std::fabs(nU);
    case 3:
    case 4: return std::fabs(std::fabs(n1) - std::fabs(nU));
    case 5:
    case 6: return std::fabs(n1);
    default: return 0;
    }
}

double PittingLifeFactorLn(Treatment t, double lnNL)
{
    return OnCurveLn(t == Treatment::Nitrided ? kLnPittingNitrided : kLnPittingHardened, lnNL);
}

double BendingLifeFactorLn(Treatment t, double lnNL)
{
    switch (t) {
    case Treatment::CaseHardened: return OnCurveLn(kLnBendingCase, lnNL);
    case Treatment::Nitrided: return OnCurveLn(kLnBendingNitrided, lnNL);
    case Treatment::ThroughHardened: break;
    }
    return OnCurveLn(kLnBendingThrough, lnNL);
}

double PittingLifeFactor(Treatment t, double NL) { return PittingLifeFactorLn(t, std::log(NL)); }
double BendingLifeFactor(Treatment t, double NL) { return BendingLifeFactorLn(t, std::log(NL)); }

double ElasticityFactor(const Material& a, const Material& b)
{
    return std::sqrt(1 / (kPi * ((1 - a.nu * a.nu) / a.E + (1 - b.nu * b.nu) / b.E)));
}

namespace {

double ZoneFactorOfCosines(double cosBetaB, double cosT, double alphaWt)
{
    return std::sqrt(2 * cosBetaB * std::cos(alphaWt) / (cosT * cosT * std::sin(alphaWt)));
}

}  // namespace

double ZoneFactor(double betaB, double alphaT, double alphaWt)
{
    return ZoneFactorOfCosines(std::cos(betaB), std::cos(alphaT), alphaWt);
}

double ContactRatioFactor(double epsAlpha, double epsBeta)
{
    if (epsBeta >= 1) return std::sqrt(1 / epsAlpha);
    return std::sqrt((4 - epsAlpha) / 3 * (1 - epsBeta) + epsBeta / epsAlpha);
}

double HelixFactorBending(double epsBeta, double beta)
{
    const double e = std::min(epsBeta, 1.0);
    const double betaDeg = std::min(beta * 180 / kPi, 30.0);
    return 1 - e * betaDeg / 120;
}

double NominalContactStress(double Z, double Ft, double d1, double b, double u, bool internal)
{
    return Z * std::sqrt(Ft / (d1 * b) * (internal ? u - 1 : u + 1) / u);
}

double NominalRootStress(double Ft, double b, double mn, double YF, double YS, double Ybeta)
{
    return Ft / (b * mn) * YF * YS * Ybeta;
}

double FaceLoadFactorBending(double KHbeta, double b, double h)
{
    const double q = b / h;
    return std::pow(KHbeta, q * q / (1 + q + q * q));
}

SinglePairFactors SingleContactFactors(bool internal, double rb1, double ra1, double rb2, double ra2, double aw,
                                       double alphaWt, double basePitch, double epsBeta)
{
    const double g = aw * std::sin(alphaWt);
    const double tanW = std::tan(alphaWt);
    const double c = rb1 * tanW * rb2 * tanW;  // ρ1·ρ2 at the pitch point
    SinglePairFactors f;
    const double rho1B = Curvature(ra1, rb1) - basePitch;
    const double rho2B = internal ? rho1B + g : g - rho1B;
    f.M1 = std::sqrt(c / (rho1B * rho2B));
    if (internal) {
        f.M2 = 1;
    } else {
        const double rho2D = Curvature(ra2, rb2) - basePitch;
        f.M2 = std::sqrt(c / ((g - rho2D) * rho2D));
    }
    f.ZB = SingleContact(f.M1, epsBeta);
    f.ZD = internal ? 1.0 : SingleContact(f.M2, epsBeta);
    return f;
}

RootConstants PrepareRoots(double mn, double alphaN, double beta, const RackProfile& rack)
{
    RootConstants c;
    c.mn = mn;
    c.cosN = std::cos(alphaN);
    c.sinN = std::sin(alphaN);
    c.tanN = c.sinN / c.cosN;
    c.invN = Involute(alphaN);
    const double cosBetaB = std::cos(std::asin(std::sin(beta) * c.cosN));
    c.cb2 = cosBetaB * cosBetaB;
    c.cosBeta = std::cos(beta);
    c.rack = rack;
    c.E = kPi / 4 - rack.hfP * c.tanN - (1 - c.sinN) * rack.rhoFP / c.cosN;
    c.alphaN = alphaN;
    c.invHalfN = Involute(alphaN / 2);
    c.cosHalfN = std::cos(alphaN / 2);
    return c;
}

RootSection ExternalRootSection(const RootConstants& c, double z, double x)
{
    RootSection s;
    s.x = x;
    s.zn = z / (c.cb2 * c.cosBeta);
    const double rho = c.rack.rhoFP;
    s.G = rho - c.rack.hfP + x;
    const double H = 2 / s.zn * (kPi / 2 - c.E) - kPi / 3;
    // ϑ = 2G/zn·tan ϑ − H, from π/6 by Newton's steps on
    // f(ϑ) = ϑ − 2G/zn·tan ϑ + H (three or four steps where the plain
    // iteration takes fifteen).
    const double q = 2 * s.G / s.zn;
    double theta = kPi / 6;
    for (int i = 0; i < 30; ++i) {
        const double cs = std::cos(theta);
        const double next = theta - (theta - q * std::sin(theta) / cs + H) / (1 - q / (cs * cs));
        // A step below 1e-9 leaves an error of its square.
        const bool done = std::fabs(next - theta) < 1e-9;
        theta = next;
        if (done) break;
    }
    s.theta = theta;
    s.cosTh = std::cos(theta);
    const double sinTh = std::sin(theta);
    // sin and cos of π/3 − ϑ from those of ϑ.
    const double half3 = std::sqrt(3.0) / 2;
    const double sin60 = half3 * s.cosTh - 0.5 * sinTh;
    s.cos60 = 0.5 * s.cosTh + half3 * sinTh;
    s.sFn = s.zn * sin60 + std::sqrt(3.0) * (s.G / s.cosTh - rho);
    s.rhoF = rho + 2 * s.G * s.G / (s.cosTh * (s.zn * s.cosTh * s.cosTh - 2 * s.G));
    return s;
}

namespace {

// The virtual gear's diameters and its involute's radius of curvature at the
// tip: what the load on a section takes from the gear, whatever the mesh.
struct VirtualGear {
    double dbn = 0, dan = 0, tipCurvature = 0;
};

VirtualGear VirtualGearOf(const RootConstants& c, const RootSection& s, double d, double da)
{
    VirtualGear v;
    const double dn = c.mn * s.zn;  // = d / cos²βb
    v.dbn = dn * c.cosN;
    v.dan = dn + da - d;
    v.tipCurvature = Curvature(v.dan / 2, v.dbn / 2);
    return v;
}

RootFactors LoadOnSection(const RootConstants& c, const RootSection& s, const VirtualGear& v, double epsAlpha,
                          bool loadAtTip)
{
    const double mn = c.mn;
    const double dbn = v.dbn;
    double den = v.dan;
    if (!loadAtTip) {
        const double epsAlphaN = epsAlpha / c.cb2;
        const double e = v.tipCurvature - kPi * mn * c.cosN * (epsAlphaN - 1);
        den = 2 * std::sqrt(e * e + dbn * dbn / 4);
    }
    const double alphaEn = std::acos(dbn / den);
    const double gammaE = (kPi / 2 + 2 * s.x * c.tanN) / s.zn + c.invN - Involute(alphaEn);
    const double alphaFen = alphaEn - gammaE;
    const double hFe = 0.5 * ((std::cos(gammaE) - std::sin(gammaE) * std::tan(alphaFen)) * den / mn - s.zn * s.cos60 -
                              s.G / s.cosTh + c.rack.rhoFP);
    RootFactors f;
    f.YF = 6 * hFe * std::cos(alphaFen) / (s.sFn * s.sFn * c.cosN);
    f.YS = StressCorrection(s.sFn, hFe, s.rhoF);
    f.sFn = s.sFn * mn;
    f.rhoF = s.rhoF * mn;
    f.hFe = hFe * mn;
    f.alphaFen = alphaFen;
    return f;
}

// The sections of the external gears one thread rated last, by tooth number
// and shift, so that a list's rows, which share a few thousand of them (gear
// 1's mostly the row before's), find most of them figured.  A slot keeps the
// last (z, x) that hashed to it; the slots are emptied when the rack or the
// helix changes.  One per thread: no thread reads another's.
class SectionCache {
public:
    RootSection Of(const RootConstants& c, int z, double x)
    {
        const double key[kKeys] = {c.cb2, c.cosBeta, c.E, c.rack.hfP, c.rack.rhoFP};
        if (!std::equal(key, key + kKeys, key_)) {
            if (!std::all_of(key, key + kKeys, [](double v) { return std::isfinite(v); }))
                return ExternalRootSection(c, z, x);
            std::copy(key, key + kKeys, key_);
            for (Slot& slot : slots_) slot.filled = false;
        }
        Slot& slot = slots_[SlotOf(z, x)];
        if (!(slot.filled && slot.z == z && slot.x == x)) {
            slot.section = ExternalRootSection(c, z, x);
            slot.z = z;
            slot.x = x;
            slot.filled = slot.x == x;  // never a NaN shift
        }
        return slot.section;
    }

private:
    static constexpr int kKeys = 5;
    static constexpr unsigned kSlots = 1024;  // 80 KiB; 94 % of the huge list's satellites found
    struct Slot {
        RootSection section;
        double x = 0;
        int z = 0;
        bool filled = false;
    };
    static unsigned SlotOf(int z, double x)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        std::uint64_t h = bits ^ (bits >> 29) ^ (static_cast<std::uint64_t>(z) * 0x9E3779B97F4A7C15ULL);
        h *= 0xFF51AFD7ED558CCDULL;
        return static_cast<unsigned>(h ^ (h >> 32)) & (kSlots - 1);
    }
    double key_[kKeys] = {};
    Slot slots_[kSlots] = {};
};

constinit thread_local SectionCache tSections;

}  // namespace

RootFactors ExternalRootLoad(const RootConstants& c, const RootSection& s, double d, double da, double epsAlpha,
                             bool loadAtTip)
{
    return LoadOnSection(c, s, VirtualGearOf(c, s, d, da), epsAlpha, loadAtTip);
}

RootFactors ExternalRootFactors(double z, double x, double mn, double alphaN, double beta, double d, double da,
                                double epsAlpha, const RackProfile& rack, bool loadAtTip)
{
    const RootConstants c = PrepareRoots(mn, alphaN, beta, rack);
    return ExternalRootLoad(c, ExternalRootSection(c, z, x), d, da, epsAlpha, loadAtTip);
}

RootFactors RingRootFactors(const RootConstants& c, double z2, double x2, double z0, double loadHeight)
{
    // In mn, in the normal section of the virtual gears.
    const double virtualTeeth = 1 / (c.cb2 * c.cosBeta);
    const double zn = z2 * virtualTeeth, z0n = z0 * virtualTeeth;
    const double rho = c.rack.rhoFP;
    const double R = zn / 2, Rb = R * c.cosN;
    const double r0 = z0n / 2, rb0 = r0 * c.cosN;
    // The cutter cuts without backlash at a0, its tip on the root circle:
    // inv αw0 = inv αn + 2·(−x2 − x0)·tan αn/(z2 − z0).  A cutter without
    // shift would have to cut a ring of thick teeth at less than half the
    // pressure angle (or at none): there the cutter is a resharpened one,
    // its shift x0 < 0 just enough to cut at αn/2, the same ring at the
    // limit as without shift.
    const double perShift = 2 * c.tanN / (zn - z0n);
    const double invW0 = std::max(c.invN - x2 * perShift, c.invHalfN);
    const double x0 = -x2 - (invW0 - c.invN) / perShift;
    const double cosW0 = invW0 > c.invHalfN ? std::cos(AngleOfInvolute(invW0, c.alphaN)) : c.cosHalfN;
    const double a0 = (R - r0) * c.cosN / cosW0;
    // The centre of the cutter's tip round: rc from the cutter's axis, at
    // θc from its tooth's centre line, one ρfP inside the involute flank
    // (a roll angle of ρfP/rb0; inv αc = tan αc − αc, cos αc = rb0/rc).
    const double rc = R + c.rack.hfP - x2 - a0 - rho;
    const double alphaC = std::acos(rb0 / rc);
    const double invC = std::sqrt(rc * rc - rb0 * rb0) / rb0 - alphaC;
    const double thetaC = (kPi / 2 + 2 * x0 * c.tanN) / z0n + c.invN - invC - rho / rb0;
    // The ring stands, the cutter's axis turns by φ round the ring's and the
    // cutter by kφ: the round's centre runs along
    // C(φ) = a0·(sin φ, cos φ) + rc·(sin(θc + kφ), cos(θc + kφ)),
    // the space being centred on the y axis and the tooth beside it on the
    // line u at τ = π/zn.  The section's point has the fillet's normal 30°
    // off u towards the tooth (its tangent 60° to the centre line): the
    // point where the path's tangent is normal to n, by Newton's steps from
    // φ = 0 (three or four; the steps are small, so the sines and cosines
    // follow them by their series instead of anew).
    const double k = 1 - zn / z0n;
    const double tau = kPi / zn;
    const double ux = std::sin(tau), uy = std::cos(tau);
    const double half3 = std::sqrt(3.0) / 2;
    const double nx = half3 * ux + 0.5 * uy, ny = half3 * uy - 0.5 * ux;  // at τ + 30°
    double phi = 0, sf = 0, cf = 1;
    double sa = std::sin(thetaC), ca = std::cos(thetaC);
    double dx = 0, dy = 0, ddx = 0, ddy = 0;
    const auto derivatives = [&] {
        dx = a0 * cf + rc * k * ca;
        dy = -a0 * sf - rc * k * sa;
        ddx = -a0 * sf - rc * k * k * sa;
        ddy = -a0 * cf - rc * k * k * ca;
    };
    // sin and cos turned back by a small angle d (|d| < 0.02: the series'
    // error below 1e-18).
    const auto turnBack = [](double& s, double& co, double d) {
        constexpr double k6 = 1.0 / 6, k20 = 1.0 / 20, k42 = 1.0 / 42, k12 = 1.0 / 12, k30 = 1.0 / 30;
        const double d2 = d * d;
        const double sd = d * (1 - d2 * k6 * (1 - d2 * k20 * (1 - d2 * k42)));
        const double cd = 1 - d2 * 0.5 * (1 - d2 * k12 * (1 - d2 * k30));
        const double s1 = s * cd - co * sd;
        co = co * cd + s * sd;
        s = s1;
    };
    for (int i = 0; i < 30; ++i) {
        derivatives();
        const double step = (dx * nx + dy * ny) / (ddx * nx + ddy * ny);
        phi -= step;
        if (std::fabs(step) < 0.02 && std::fabs(k * step) < 0.02) {
            turnBack(sf, cf, step);
            turnBack(sa, ca, k * step);
        } else {
            sf = std::sin(phi), cf = std::cos(phi);
            sa = std::sin(thetaC + k * phi), ca = std::cos(thetaC + k * phi);
        }
        if (!(std::fabs(step) >= 1e-12)) break;  // a NaN ends it too
    }
    derivatives();
    const double px = a0 * sf + rc * sa + rho * nx;
    const double py = a0 * cf + rc * ca + rho * ny;
    const double halfChord = -px * uy + py * ux;  // across u towards the space
    const double ys = px * ux + py * uy;          // along u
    // The path's centre of curvature is the fillet's.
    const double speed = std::sqrt(dx * dx + dy * dy);
    const double bend = (dx * ddy - dy * ddx) / (speed * speed * speed);
    const double cx = px - rho * nx - dy / speed / bend, cy = py - rho * ny + dx / speed / bend;
    const double rhoF = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    // The load: at rL on the flank, the tooth's half angle ηL there; its
    // line, tangent to the base circle, crosses the centre line on the root's
    // side of the load point.
    const double rL = R - loadHeight;
    const double alphaL = std::acos(Rb / rL);
    const double invL = std::sqrt(rL * rL - Rb * Rb) / Rb - alphaL;
    const double eta = (kPi / 2 + 2 * x2 * c.tanN) / (2 * R) - c.invN + invL;
    const double alphaFen = alphaL + eta;
    const double cosFen = std::cos(alphaFen);
    const double hFe = ys - rL * (std::cos(eta) + std::sin(eta) * std::sin(alphaFen) / cosFen);
    const double sFn = 2 * halfChord;
    RootFactors f;
    f.YF = 6 * hFe * cosFen / (sFn * sFn * c.cosN);
    f.YS = StressCorrection(sFn, hFe, rhoF);
    f.sFn = sFn * c.mn;
    f.rhoF = rhoF * c.mn;
    f.hFe = hFe * c.mn;
    f.alphaFen = alphaFen;
    return f;
}

RatingSummary Summarize(const SetRating& s)
{
    RatingSummary r;
    r.SH = static_cast<float>(s.SH);
    r.SF = static_cast<float>(s.SF);
    r.bMin = static_cast<float>(s.bMin);
    r.valid = s.valid;
    r.SHFails = s.SHFails;
    r.SFFails = s.SFFails;
    return r;
}

RatingBasis PrepareRating(const DesignParams& p, const Transverse& t, const RatingInputs& in)
{
    RatingBasis b;
    b.checks = PrepareChecks(p, t);
    b.alphaN = p.alphaN;
    b.beta = p.beta;
    b.alphaT = t.alphaT;
    b.betaB = std::asin(std::sin(p.beta) * std::cos(p.alphaN));
    b.k = p.k;
    b.roots = PrepareRoots(p.mn, p.alphaN, p.beta, RackProfile{});
    b.m1 = MaterialAt(in.material1);
    b.mS = MaterialAt(in.materialS);
    b.m2 = MaterialAt(in.material2);
    b.ZE1S = ElasticityFactor(b.m1, b.mS);
    b.ZES2 = ElasticityFactor(b.mS, b.m2);
    b.Kgamma = LoadSharingInForce(in, p.k);
    b.in = in;
    b.cosBetaB = std::cos(b.betaB);
    b.cosAlphaT = std::cos(t.alphaT);
    b.sinBeta = std::sin(p.beta);
    b.load = in.KA * b.Kgamma * in.KV * in.KHbeta * in.KHalpha;
    b.rootOfLoad = std::sqrt(b.load);
    b.turns = 60 * in.lifeHours * in.n1U;
    b.NL1 = b.turns * p.k;
    b.lnNL1 = std::log(b.NL1);
    return b;
}

namespace {

void RateFlank(FlankRating& f, const Material& m, double NL, double ZNT, double sigmaH, double SHmin)
{
    f.NL = NL;
    f.ZNT = ZNT;
    f.sigmaH = sigmaH;
    f.sigmaHP = m.sigmaHlim * f.ZNT / SHmin;
    f.SH = m.sigmaHlim * f.ZNT / sigmaH;
}

void RateRoot(GearRootRating& g, const RootFactors& rf, double Ybeta, double YM, const Material& m, double NL,
              double YNT, double nominal, double SFmin)
{
    constexpr double kYST = 2;
    g.YF = rf.YF;
    g.YS = rf.YS;
    g.Ybeta = Ybeta;
    g.YM = YM;
    g.NL = NL;
    g.YNT = YNT;
    g.sigmaF = nominal * NominalRootStress(1, 1, 1, rf.YF, rf.YS, Ybeta);
    const double limit = m.sigmaFlim * kYST * g.YNT * YM;
    g.sigmaFP = limit / SFmin;
    g.SF = limit / g.sigmaF;
}

// A life factor at the cycles of the last call: gear 1's, the same for every
// row of a list.  One per thread.
class LastLifeFactor {
public:
    template <class Factor>
    double Of(Factor factor, Treatment t, double lnNL)
    {
        if (!(filled_ && t == t_ && lnNL == lnNL_)) {
            value_ = factor(t, lnNL);
            t_ = t;
            lnNL_ = lnNL;
            filled_ = lnNL == lnNL;  // never a NaN
        }
        return value_;
    }

private:
    double lnNL_ = 0, value_ = 0;
    Treatment t_ = Treatment::CaseHardened;
    bool filled_ = false;
};

constinit thread_local LastLifeFactor tPitting1, tBending1;

}  // namespace

SetRating RateSolution(const RatingBasis& basis, const SolutionRecord& r)
{
    const RatingInputs& in = basis.in;
    const CheckBasis& cb = basis.checks;
    const SetDetails s = DescribeSolution(cb, r);
    const double mn = cb.mn;
    const double k = basis.k;

    SetRating out;
    out.Kgamma = basis.Kgamma;
    const double d1 = s.gear1.d;
    const double b = in.widthMode == FaceWidthMode::PerD1 ? in.bPerD1 * d1 : in.b;
    out.b = b;
    const double Ft = 2000 * in.T1 / (d1 * k);
    const double epsBeta = b * basis.sinBeta / (kPi * mn);
    const double Zbeta = HelixFactorContact(cb.cosBeta);

    const double rb1 = s.gear1.db / 2, rbS = s.satellite.db / 2, rb2 = s.ring.db / 2;
    const double ra1 = s.gear1.da / 2, raS = s.satellite.da / 2;

    // Load cycles relative to the carrier.
    const double turns = basis.turns;
    const double NL1 = basis.NL1;
    const double NLS = turns * r.z1 / r.zS;
    const double NL2 = turns * r.z1 / r.z2 * k;
    const double lnNL1 = basis.lnNL1, lnNLS = std::log(NLS), lnNL2 = std::log(NL2);
    // The life factors, the satellite's once for both its meshes.
    const double ZNT1 = tPitting1.Of(PittingLifeFactorLn, basis.m1.treatment, lnNL1);
    const double ZNTS = PittingLifeFactorLn(basis.mS.treatment, lnNLS);
    const double ZNT2 = PittingLifeFactorLn(basis.m2.treatment, lnNL2);
    const double YNT1 = tBending1.Of(BendingLifeFactorLn, basis.m1.treatment, lnNL1);
    const double YNTS = BendingLifeFactorLn(basis.mS.treatment, lnNLS);
    const double YNT2 = BendingLifeFactorLn(basis.m2.treatment, lnNL2);

    // What both meshes figure alike: the force, the contact ratios and the
    // factors of σH0 but the tooth ratio.
    const auto contact = [&](MeshRating& m, double contactRatio, double alphaTw, double ZE) {
        m.Ft = Ft;
        m.epsAlpha = contactRatio;
        m.epsBeta = epsBeta;
        m.ZH = ZoneFactorOfCosines(basis.cosBetaB, basis.cosAlphaT, alphaTw);
        m.ZE = ZE;
        m.Zeps = ContactRatioFactor(m.epsAlpha, epsBeta);
        m.Zbeta = Zbeta;
    };
    // ---- mesh 1–S: the pinion is the smaller gear.
    {
        MeshRating& m = out.mesh1S;
        const double aWt = s.mesh1S.alphaTw;
        contact(m, s.mesh1S.contactRatio, aWt, basis.ZE1S);
        const bool gear1Pinion = r.z1 <= r.zS;
        const double dP = gear1Pinion ? d1 : s.satellite.d;
        m.u = gear1Pinion ? double(r.zS) / r.z1 : double(r.z1) / r.zS;
        m.sigmaH0 = NominalContactStress(m.ZH * m.ZE * m.Zeps * m.Zbeta, Ft, dP, b, m.u, false);
        const SinglePairFactors sp =
            gear1Pinion ? SingleContactFactors(false, rb1, ra1, rbS, raS, r.aw, aWt, cb.basePitch, epsBeta)
                        : SingleContactFactors(false, rbS, raS, rb1, ra1, r.aw, aWt, cb.basePitch, epsBeta);
        m.ZB = sp.ZB;
        m.ZD = sp.ZD;
        const double base = m.sigmaH0 * basis.rootOfLoad;
        RateFlank(m.flank[0], basis.m1, NL1, ZNT1, (gear1Pinion ? sp.ZB : sp.ZD) * base, in.SHmin);
        RateFlank(m.flank[1], basis.mS, NLS, ZNTS, (gear1Pinion ? sp.ZD : sp.ZB) * base, in.SHmin);
    }
    // ---- mesh S–2: the satellite in the ring.
    {
        MeshRating& m = out.meshS2;
        const double aWt = s.meshS2.alphaTw;
        contact(m, s.meshS2.contactRatio, aWt, basis.ZES2);
        m.u = double(r.z2) / r.zS;
        m.sigmaH0 = NominalContactStress(m.ZH * m.ZE * m.Zeps * m.Zbeta, Ft, s.satellite.d, b, m.u, true);
        const SinglePairFactors sp =
            SingleContactFactors(true, rbS, raS, rb2, s.ring.da / 2, r.aw, aWt, cb.basePitch, epsBeta);
        m.ZB = sp.ZB;
        m.ZD = sp.ZD;
        const double base = m.sigmaH0 * basis.rootOfLoad;
        RateFlank(m.flank[0], basis.mS, NLS, ZNTS, sp.ZB * base, in.SHmin);
        RateFlank(m.flank[1], basis.m2, NL2, ZNT2, sp.ZD * base, in.SHmin);
    }

    // ---- the roots
    const double Ybeta = HelixFactorBending(epsBeta, basis.beta);
    const auto nominal = [&](const GearDetails& g) {
        const double h = std::fabs(g.da - g.df) / 2;
        const double KFbeta = in.KHbeta == 1 ? 1.0 : FaceLoadFactorBending(in.KHbeta, b, h);
        return Ft / (b * mn) * in.KA * basis.Kgamma * in.KV * KFbeta * in.KHalpha;
    };
    const RootConstants& rc = basis.roots;
    {
        const RootFactors rf =
            ExternalRootLoad(rc, tSections.Of(rc, r.z1, r.x1), d1, s.gear1.da, out.mesh1S.epsAlpha, false);
        RateRoot(out.root1, rf, Ybeta, 1.0, basis.m1, NL1, YNT1, nominal(s.gear1), in.SFmin);
    }
    {
        constexpr double kAlternating = 0.7;
        const double nom = nominal(s.satellite);
        const RootSection section = tSections.Of(rc, r.zS, r.xS);
        const VirtualGear v = VirtualGearOf(rc, section, s.satellite.d, s.satellite.da);
        GearRootRating a, c;
        const RootFactors rfA = LoadOnSection(rc, section, v, out.mesh1S.epsAlpha, false);
        const RootFactors rfC = LoadOnSection(rc, section, v, out.meshS2.epsAlpha, false);
        RateRoot(a, rfA, Ybeta, kAlternating, basis.mS, NLS, YNTS, nom, in.SFmin);
        RateRoot(c, rfC, Ybeta, kAlternating, basis.mS, NLS, YNTS, nom, in.SFmin);
        out.rootS = (a.sigmaF >= c.sigmaF || !Finite(c.sigmaF)) ? a : c;
    }
    {
        // The ring's outer point of single contact, where the satellite's
        // tip is one base pitch beyond: ρ2 = ρaS − pbt + aw·sin αwt.
        const double g = r.aw * std::sin(s.meshS2.alphaTw);
        const double rho2 = Curvature(raS, rbS) - cb.basePitch + g;
        const double rLoad = std::sqrt(rb2 * rb2 + rho2 * rho2);
        const double z0 = in.cutterTeeth > 0 ? in.cutterTeeth : r.zS;
        const RootFactors rf = RingRootFactors(rc, r.z2, r.x2, z0, (s.ring.d / 2 - rLoad) / mn);
        RateRoot(out.root2, rf, Ybeta, 1.0, basis.m2, NL2, YNT2, nominal(s.ring), in.SFmin);
    }

    out.SH = std::min({out.mesh1S.flank[0].SH, out.mesh1S.flank[1].SH, out.meshS2.flank[0].SH, out.meshS2.flank[1].SH});
    out.SF = std::min({out.root1.SF, out.rootS.SF, out.root2.SF});
    const double h = in.SHmin / out.SH;
    out.bMin = b * std::max(h * h, in.SFmin / out.SF);

    const double all[] = {
        out.mesh1S.flank[0].SH, out.mesh1S.flank[1].SH, out.meshS2.flank[0].SH, out.meshS2.flank[1].SH,
        out.root1.SF,           out.rootS.SF,           out.root2.SF,           out.bMin};
    out.valid = true;
    for (double v : all) out.valid = out.valid && Finite(v) && v > 0;
    out.SHFails = !out.valid || out.SH < in.SHmin;
    out.SFFails = !out.valid || out.SF < in.SFmin;
    return out;
}

}  // namespace planetovka
