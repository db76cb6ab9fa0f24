#include "rating.h"

#include <algorithm>
#include <cmath>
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
    case 2:
        return std::fabs(nU);
    case 3:
    case 4:
        return std::fabs(std::fabs(n1) - std::fabs(nU));
    case 5:
    case 6:
        return std::fabs(n1);
    default:
        return 0;
    }
}

double PittingLifeFactorLn(Treatment t, double lnNL)
{
    return OnCurveLn(t == Treatment::Nitrided ? kLnPittingNitrided : kLnPittingHardened, lnNL);
}

double BendingLifeFactorLn(Treatment t, double lnNL)
{
    switch (t) {
    case Treatment::CaseHardened:
        return OnCurveLn(kLnBendingCase, lnNL);
    case Treatment::Nitrided:
        return OnCurveLn(kLnBendingNitrided, lnNL);
    case Treatment::ThroughHardened:
        break;
    }
    return OnCurveLn(kLnBendingThrough, lnNL);
}

double PittingLifeFactor(Treatment t, double NL) { return PittingLifeFactorLn(t, std::log(NL)); }
double BendingLifeFactor(Treatment t, double NL) { return BendingLifeFactorLn(t, std::log(NL)); }

double ElasticityFactor(const Material& a, const Material& b)
{
    return std::sqrt(1 / (kPi * ((1 - a.nu * a.nu) / a.E + (1 - b.nu * b.nu) / b.E)));
}

double ZoneFactor(double betaB, double alphaT, double alphaWt)
{
    const double cosT = std::cos(alphaT);
    return std::sqrt(2 * std::cos(betaB) * std::cos(alphaWt) / (cosT * cosT * std::sin(alphaWt)));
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

double ContactRatioFactorBending(double epsAlphaN) { return 0.25 + 0.75 / epsAlphaN; }

double NominalContactStress(double Z, double Ft, double d1, double b, double u, bool internal)
{
    return Z * std::sqrt(Ft / (d1 * b) * (internal ? u - 1 : u + 1) / u);
}

double NominalRootStress(double Ft, double b, double mn, double YF, double YS, double Ybeta, double Yeps)
{
    return Ft / (b * mn) * YF * YS * Ybeta * Yeps;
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

RootFactors ExternalRootLoad(const RootConstants& c, const RootSection& s, double d, double da, double epsAlpha,
                             bool loadAtTip)
{
    const double mn = c.mn;
    const double dn = mn * s.zn;  // = d / cos²βb
    const double dbn = dn * c.cosN;
    const double dan = dn + da - d;
    double den = dan;
    if (!loadAtTip) {
        const double epsAlphaN = epsAlpha / c.cb2;
        const double e = Curvature(dan / 2, dbn / 2) - kPi * mn * c.cosN * (epsAlphaN - 1);
        den = 2 * std::sqrt(e * e + dbn * dbn / 4);
    }
    const double alphaEn = std::acos(dbn / den);
    const double gammaE = (kPi / 2 + 2 * s.x * c.tanN) / s.zn + c.invN - Involute(alphaEn);
    const double alphaFen = alphaEn - gammaE;
    const double hFe = 0.5 * ((std::cos(gammaE) - std::sin(gammaE) * std::tan(alphaFen)) * den / mn -
                              s.zn * s.cos60 - s.G / s.cosTh + c.rack.rhoFP);
    RootFactors f;
    f.YF = 6 * hFe * std::cos(alphaFen) / (s.sFn * s.sFn * c.cosN);
    f.YS = StressCorrection(s.sFn, hFe, s.rhoF);
    f.sFn = s.sFn * mn;
    f.rhoF = s.rhoF * mn;
    f.hFe = hFe * mn;
    f.alphaFen = alphaFen;
    return f;
}

RootFactors ExternalRootFactors(double z, double x, double mn, double alphaN, double beta, double d, double da,
                                double epsAlpha, const RackProfile& rack, bool loadAtTip)
{
    const RootConstants c = PrepareRoots(mn, alphaN, beta, rack);
    return ExternalRootLoad(c, ExternalRootSection(c, z, x), d, da, epsAlpha, loadAtTip);
}

RootFactors RingRootFactors(double x2, double mn, double alphaN, double r2, double rLoad, const RackProfile& rack)
{
    const double tanN = std::tan(alphaN);
    const double rho = rack.rhoFP;
    // The tooth's half thickness at the reference circle and the height of
    // the load point above it, towards the ring's tip (the centre), in mn.
    const double s0 = kPi / 4 + x2 * tanN;
    const double e = (r2 - rLoad) / mn;
    // The 30° tangent to the root fillet, a circle of radius ρfP tangent to
    // the flank and to the root line (1.25 − x2)·mn outside the reference
    // circle; the shift moves the root and the flank alike, so that the root
    // thickness does not depend on it.
    const double sFn = 2 * (kPi / 4 + (rack.hfP - rho) * tanN + rho / std::cos(alphaN) - rho * std::cos(kPi / 6));
    // The arm from the critical section to where the load's line, normal to
    // the flank, crosses the tooth's centre line.
    const double hFe = (rack.hfP - x2 - rho / 2) + e - (s0 - e * tanN) * tanN;
    RootFactors f;
    f.YF = 6 * hFe / (sFn * sFn);
    f.YS = StressCorrection(sFn, hFe, rho);
    f.sFn = sFn * mn;
    f.rhoF = rho * mn;
    f.hFe = hFe * mn;
    f.alphaFen = alphaN;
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
    return b;
}

namespace {

void RateFlank(FlankRating& f, const Material& m, double NL, double lnNL, double sigmaH, double SHmin)
{
    f.NL = NL;
    f.ZNT = PittingLifeFactorLn(m.treatment, lnNL);
    f.sigmaH = sigmaH;
    f.sigmaHP = m.sigmaHlim * f.ZNT / SHmin;
    f.SH = m.sigmaHlim * f.ZNT / sigmaH;
}

void RateRoot(GearRootRating& g, const RootFactors& rf, double Ybeta, double Yeps, double YM, const Material& m,
              double NL, double lnNL, double nominal, double SFmin)
{
    constexpr double kYST = 2;
    g.YF = rf.YF;
    g.YS = rf.YS;
    g.Ybeta = Ybeta;
    g.Yeps = Yeps;
    g.YM = YM;
    g.NL = NL;
    g.YNT = BendingLifeFactorLn(m.treatment, lnNL);
    g.sigmaF = nominal * NominalRootStress(1, 1, 1, rf.YF, rf.YS, Ybeta, Yeps);
    const double limit = m.sigmaFlim * kYST * g.YNT * YM;
    g.sigmaFP = limit / SFmin;
    g.SF = limit / g.sigmaF;
}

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
    const double load = in.KA * basis.Kgamma * in.KV * in.KHbeta * in.KHalpha;
    const double epsBeta = b * std::sin(basis.beta) / (kPi * mn);
    const double Zbeta = HelixFactorContact(cb.cosBeta);
    const double cosBetaB = std::cos(basis.betaB);
    const double cb2 = cosBetaB * cosBetaB;

    const double rb1 = s.gear1.db / 2, rbS = s.satellite.db / 2, rb2 = s.ring.db / 2;
    const double ra1 = s.gear1.da / 2, raS = s.satellite.da / 2;

    // Load cycles relative to the carrier.
    const double turns = 60 * in.lifeHours * in.n1U;
    const double NL1 = turns * k;
    const double NLS = turns * r.z1 / r.zS;
    const double NL2 = turns * r.z1 / r.z2 * k;
    const double lnNL1 = std::log(NL1), lnNLS = std::log(NLS), lnNL2 = std::log(NL2);

    // What both meshes figure alike: the force, the contact ratios and the
    // factors of σH0 but the tooth ratio.
    const auto contact = [&](MeshRating& m, double contactRatio, double alphaTw, double ZE) {
        m.Ft = Ft;
        m.epsAlpha = contactRatio;
        m.epsBeta = epsBeta;
        m.ZH = ZoneFactor(basis.betaB, basis.alphaT, alphaTw);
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
        const SinglePairFactors sp = gear1Pinion
            ? SingleContactFactors(false, rb1, ra1, rbS, raS, r.aw, aWt, cb.basePitch, epsBeta)
            : SingleContactFactors(false, rbS, raS, rb1, ra1, r.aw, aWt, cb.basePitch, epsBeta);
        m.ZB = sp.ZB;
        m.ZD = sp.ZD;
        const double base = m.sigmaH0 * std::sqrt(load);
        RateFlank(m.flank[0], basis.m1, NL1, lnNL1, (gear1Pinion ? sp.ZB : sp.ZD) * base, in.SHmin);
        RateFlank(m.flank[1], basis.mS, NLS, lnNLS, (gear1Pinion ? sp.ZD : sp.ZB) * base, in.SHmin);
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
        const double base = m.sigmaH0 * std::sqrt(load);
        RateFlank(m.flank[0], basis.mS, NLS, lnNLS, sp.ZB * base, in.SHmin);
        RateFlank(m.flank[1], basis.m2, NL2, lnNL2, sp.ZD * base, in.SHmin);
    }

    // ---- the roots
    const double Ybeta = HelixFactorBending(epsBeta, basis.beta);
    const double Yeps1S = ContactRatioFactorBending(out.mesh1S.epsAlpha / cb2);
    const double YepsS2 = ContactRatioFactorBending(out.meshS2.epsAlpha / cb2);
    const auto nominal = [&](const GearDetails& g) {
        const double h = std::fabs(g.da - g.df) / 2;
        const double KFbeta = in.KHbeta == 1 ? 1.0 : FaceLoadFactorBending(in.KHbeta, b, h);
        return Ft / (b * mn) * in.KA * basis.Kgamma * in.KV * KFbeta * in.KHalpha;
    };
    const RootConstants& rc = basis.roots;
    {
        const RootFactors rf =
            ExternalRootLoad(rc, ExternalRootSection(rc, r.z1, r.x1), d1, s.gear1.da, out.mesh1S.epsAlpha, false);
        RateRoot(out.root1, rf, Ybeta, Yeps1S, 1.0, basis.m1, NL1, lnNL1, nominal(s.gear1), in.SFmin);
    }
    {
        constexpr double kAlternating = 0.7;
        const double nom = nominal(s.satellite);
        const RootSection section = ExternalRootSection(rc, r.zS, r.xS);
        GearRootRating a, c;
        const RootFactors rfA =
            ExternalRootLoad(rc, section, s.satellite.d, s.satellite.da, out.mesh1S.epsAlpha, false);
        const RootFactors rfC =
            ExternalRootLoad(rc, section, s.satellite.d, s.satellite.da, out.meshS2.epsAlpha, false);
        RateRoot(a, rfA, Ybeta, Yeps1S, kAlternating, basis.mS, NLS, lnNLS, nom, in.SFmin);
        RateRoot(c, rfC, Ybeta, YepsS2, kAlternating, basis.mS, NLS, lnNLS, nom, in.SFmin);
        out.rootS = (a.sigmaF >= c.sigmaF || !Finite(c.sigmaF)) ? a : c;
    }
    {
        // The ring's outer point of single contact, where the satellite's
        // tip is one base pitch beyond: ρ2 = ρaS − pbt + aw·sin αwt.
        const double g = r.aw * std::sin(s.meshS2.alphaTw);
        const double rho2 = Curvature(raS, rbS) - cb.basePitch + g;
        const double rLoad = std::sqrt(rb2 * rb2 + rho2 * rho2);
        const RootFactors rf = RingRootFactors(r.x2, mn, basis.alphaN, s.ring.d / 2, rLoad, rc.rack);
        RateRoot(out.root2, rf, Ybeta, YepsS2, 1.0, basis.m2, NL2, lnNL2, nominal(s.ring), in.SFmin);
    }

    out.SH = std::min({out.mesh1S.flank[0].SH, out.mesh1S.flank[1].SH, out.meshS2.flank[0].SH,
                       out.meshS2.flank[1].SH});
    out.SF = std::min({out.root1.SF, out.rootS.SF, out.root2.SF});
    const double h = in.SHmin / out.SH;
    out.bMin = b * std::max(h * h, in.SFmin / out.SF);

    const double all[] = {out.mesh1S.flank[0].SH, out.mesh1S.flank[1].SH, out.meshS2.flank[0].SH,
                          out.meshS2.flank[1].SH, out.root1.SF, out.rootS.SF, out.root2.SF, out.bMin};
    out.valid = true;
    for (double v : all) out.valid = out.valid && Finite(v) && v > 0;
    out.SHFails = !out.valid || out.SH < in.SHmin;
    out.SFFails = !out.valid || out.SF < in.SFmin;
    return out;
}

}  // namespace planetovka
