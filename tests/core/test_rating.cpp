// The load rating of a set against a published worked example and hand
// calculations.
//
// Sources:
//  [E] An external spur pair rated by DIN 3990 method B as published with the
//      open "din3990" Python package (github.com/hanslhansl/din3990,
//      tests/test_1.py, where every intermediate figure is printed):
//      mn 4, αn 20°, β 0, z 19/104, x 0.5/0.15, basic rack haP 1, hfP 1.25,
//      ρfP 0.25, d 76/416, db 71.41664/390.91213, da 88/425.2,
//      aw 248.50684, αwt 21.531902°, εα 1.5363236, b 48.64, P 55 kW at
//      980 min⁻¹ (Ft 14103.419 N), KA 1.75, KV 1.0278576/1.0360454,
//      KHβ 1.1064273/1.1065764, KHα = KFα = 1, ZE 189.8, σHlim 1500,
//      σFE 860 (σFlim 430), every life and other factor 1.
//      Published: ZH 2.3959407, Zε 0.9062149, M1 1.0055470, M2 0.8835590,
//      ZB 1.0055470, ZD 1, σH0 875.38274, σH 1241.7876/1239.9298,
//      SH 1.2079361/1.2097459; sFn 8.748743/9.239505, ρF 1.316148/1.325999,
//      hFa 8.174658/7.834246, YFa 2.246336/2.161657, YSa 1.914726/2.008782
//      (load at the tip), Yε 0.7381784, KFβ 1.0864854/1.0866055,
//      σF0 230.15142/232.35479, σF 449.78874/457.76270, SF 1.9120087/1.8787027.
//      DIN 3990's method B loads the tooth at its tip and takes the contact
//      ratio in by Yε; the program's ISO 6336-3:2006 method B loads it at the
//      outer point of single contact and has no Yε.  So the example tests the
//      geometry of the root (sFn, ρF, hFa, YFa, YSa, with the load at the tip)
//      and σF0's product with the example's own Yε fed in, not the program's
//      σF of this pair.
//  [I] A spur planetary stage rated by ISO 6336:2006 method B in a commercial
//      gear program's calculation report, published with the open wind
//      turbine drivetrain models of github.com/gfsReboucas/Drivetrain
//      (@NREL_5MW/stage_01.rtf, "CALCULATION OF A SPUR PLANETARY GEAR
//      STAGE"): mn 45, αn 20°, β 0, z 19/17/−56 (sun, planet, ring),
//      x 0.6170/0.8021/−0.5013 (the ring's in ISO 21771's sign, the program's),
//      aw 863, b 491, k 3, the sun's and planet's tips shortened by 10.861 mm,
//      the ring's addendum 1·mn; sun and planet 18CrNiMo7-6 case hardened
//      (σHlim 1500, σFlim 430), the ring 34CrNiMo6 through hardened (700,
//      290); basic rack 1.25/0.38 (the ring 1.25/0.30, cut by a pinion type
//      cutter z0 36); T1 999 650.9 N·m at 47.8 min⁻¹, the carrier 12.1 min⁻¹,
//      the ring held, 175 200 h; KA 1.25, Kγ 1.10, KV 1.01/1.05, KHβ 1.15,
//      KFβ 1.12, KHα = KFα = 1, SHmin 1.25, SFmin 1.56.
//      Published (sun | planet with the sun / with the ring | ring):
//      d 855/765/2520, db 803.437/718.865/2368.025, da 978.808/905.470/
//      2475.118, αwt 28.118°/17.161°, εα 1.115/1.278, pbt 132.846,
//      Ft 779 454.877 N, NL 1124.7/419.0/381.6 million;
//      ZH 2.06/2.71, ZE 189.81, Zε 0.981/0.952, σH0 759.92/588.62,
//      σHw 958.15/758.46, ZB|ZD 1.04 | 1.05/1.00 | 1.00, σH 996.13 | 1002.73/
//      758.46 | 758.46, ZL 1.020/1.038, ZV 0.961/0.916, ZR 1.024/1.025,
//      ZW 1 | 1/1 | 1.135, ZNT 0.909/0.937/0.940, σHG 1368.61 | 1410.69/
//      1368.95 | 727.36, SH 1.37 | 1.41/1.80 | 0.96;
//      YF 1.56 | 1.44/1.14 | 1.27, YS 2.06 | 2.14/2.38 | 2.13, hF 64.83 |
//      65.24/49.53 | 78.40, sFn 101.18 | 104.13 | 129.40, ρF 18.12 | 17.19 |
//      22.24, σF0 113.46 | 108.94/95.70 | 95.32, σF 175.90 | 168.90/154.50 |
//      153.89, YδrelT 1.003 | 1.005 | 1.003, YRrelT 0.957, YX 0.800/0.800/
//      0.850, YNT 0.888/0.906/0.907, YM 1/0.7/1, σFG 586.11 | 419.35 |
//      429.14, SF 3.33 | 2.48/2.71 | 2.79.
//  [H] Hand calculations for this file, independent of the code under test
//      (written out below): the set z 30/30/90, x 0, mn 1, αn 20°, β 0,
//      haS 1 (aw 30, da 32/32/88), k 3, T1 30 N·m, b 10 mm.
//  [X] ISO/TR 6336-30 example 1 (mn 8, z 17/103, αn 20°, β 15.8°, b 100,
//      aw 500, x 0.145/0, T1 9000 N·m, n1 360 min⁻¹, KA 1, 50 000 h, both
//      gears case hardened): a published open implementation of ISO 6336-2
//      method B reports SH 1.080 (pinion) and 1.086 (wheel).  The example's
//      KV, KHβ, KHα and ZL·ZV·ZR were not at hand, so only what the geometry
//      and the life decide is compared (below).
//  [T] ISO 6336-2 Table 2 and ISO 6336-3 Table 3 (the life factors' points),
//      AGMA 6123-B06 (Kγ by the number of planets, application level 1).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <thread>
#include <vector>

#include "core/checks.h"
#include "core/geometry.h"
#include "core/rating.h"
#include "core/search.h"

using namespace planetovka;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// ---- [E] the external pair ------------------------------------------------------

struct PairExample {
    double z, x, d, db, da;
    double YFa, YSa, sFn, rhoF, hFa;
    double KV, KHbeta, KFbeta;
    double sigmaH, SH, sigmaF0, sigmaF, SF;
};
constexpr PairExample kPinionE{19,        0.5,       76,        71.41663917972905, 88,        2.246336,
                               1.914726,  8.748743,  1.316148,  8.174658,          1.0278576, 1.1064273,
                               1.0864854, 1241.7876, 1.2079361, 230.15142,         449.78874, 1.9120087};
constexpr PairExample kWheelE{104,       0.15,      416,       390.9121302469379, 425.2,     2.161657,
                              2.008782,  9.239505,  1.325999,  7.834246,          1.0360454, 1.1065764,
                              1.0866055, 1239.9298, 1.2097459, 232.35479,         457.76270, 1.8787027};
constexpr double kAwE = 248.506843355171, kAlphaWtE = 21.531902292465457 * kDeg, kEpsAlphaE = 1.5363235945832296;
constexpr double kFtE = 14103.41869503906, kBE = 48.64, kKAE = 1.75;
constexpr RackProfile kRackE{1.25, 0.25};

TEST(RatingExternalExample, ContactFactors)
{
    EXPECT_NEAR(ZoneFactor(0, 20 * kDeg, kAlphaWtE), 2.3959407, 1e-6);
    EXPECT_NEAR(ContactRatioFactor(kEpsAlphaE, 0), 0.9062149, 1e-6);
    // The example rounds ZE to 189.8; steel's constants give 189.81.
    EXPECT_NEAR(ElasticityFactor(kMaterials[0], kMaterials[0]), 189.8, 0.02);
    const double pbt = std::numbers::pi * 4 * std::cos(20 * kDeg);
    const SinglePairFactors sp = SingleContactFactors(false, kPinionE.db / 2, kPinionE.da / 2, kWheelE.db / 2,
                                                      kWheelE.da / 2, kAwE, kAlphaWtE, pbt, 0);
    EXPECT_NEAR(sp.M1, 1.0055470, 1e-6);
    EXPECT_NEAR(sp.M2, 0.8835590, 1e-6);
    EXPECT_NEAR(sp.ZB, 1.0055470, 1e-6);
    EXPECT_DOUBLE_EQ(sp.ZD, 1.0);
}

TEST(RatingExternalExample, ContactStressAndSafety)
{
    // The example's own ZE (189.8) is fed in, as its K factors are.
    const double Z = 2.3959407 * 189.8 * 0.9062149;
    const double sigmaH0 = NominalContactStress(Z, kFtE, 76, kBE, 104.0 / 19, false);
    EXPECT_NEAR(sigmaH0, 875.38274, 1e-3);
    const struct {
        const PairExample& g;
        double Z_BD;
    } cases[] = {{kPinionE, 1.0055470}, {kWheelE, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.g.z);
        const double sigmaH = c.Z_BD * sigmaH0 * std::sqrt(kKAE * c.g.KV * c.g.KHbeta);
        EXPECT_NEAR(sigmaH, c.g.sigmaH, 2e-3);
        EXPECT_NEAR(1500 / sigmaH, c.g.SH, 2e-6);
    }
}

TEST(RatingExternalExample, RootFactorsWithTheLoadAtTheTip)
{
    // The example loads the tip (its form factor YFa); it iterates ϑ less
    // far than the code, which moves sFn and YFa by about 1e-4 relative.
    for (const PairExample* g : {&kPinionE, &kWheelE}) {
        SCOPED_TRACE(g->z);
        const RootFactors f =
            ExternalRootFactors(g->z, g->x, 4, 20 * kDeg, 0, g->d, g->da, kEpsAlphaE, kRackE, /*loadAtTip=*/true);
        EXPECT_NEAR(f.sFn, g->sFn, 1e-3);
        EXPECT_NEAR(f.rhoF, g->rhoF, 1e-4);
        EXPECT_NEAR(f.hFe, g->hFa, 1e-4);
        EXPECT_NEAR(f.YF, g->YFa, 3e-4);
        EXPECT_NEAR(f.YS, g->YSa, 1e-4);
        EXPECT_NEAR(FaceLoadFactorBending(g->KHbeta, kBE, 9.0), g->KFbeta, 1e-6);
    }
}

// The example's σF0 carries its Yε 0.7381784, a factor of its method that
// the program's has not: fed in here as the example's figure.
TEST(RatingExternalExample, RootStressAndSafety)
{
    constexpr double kYepsE = 0.7381784;
    for (const PairExample* g : {&kPinionE, &kWheelE}) {
        SCOPED_TRACE(g->z);
        const double sigmaF0 = NominalRootStress(kFtE, kBE, 4, g->YFa, g->YSa, 1.0) * kYepsE;
        EXPECT_NEAR(sigmaF0, g->sigmaF0, 1e-3);
        const double sigmaF = sigmaF0 * kKAE * g->KV * g->KFbeta;
        EXPECT_NEAR(sigmaF, g->sigmaF, 2e-3);
        EXPECT_NEAR(430 * 2 / sigmaF, g->SF, 1e-5);
    }
}

// Method B moves the load from the tip to the outer point of single contact:
// the form factor falls, the stress correction rises, and their product is
// below the tip's YFa·YSa·Yε (the reason method B is the less conservative).
TEST(RatingExternalExample, MethodBLoadsBelowTheTip)
{
    const RootFactors tip = ExternalRootFactors(19, 0.5, 4, 20 * kDeg, 0, 76, 88, kEpsAlphaE, kRackE, true);
    const RootFactors b = ExternalRootFactors(19, 0.5, 4, 20 * kDeg, 0, 76, 88, kEpsAlphaE, kRackE);
    EXPECT_LT(b.YF, tip.YF);
    EXPECT_GT(b.YS, tip.YS);
    EXPECT_LT(b.YF * b.YS, tip.YF * tip.YS * 0.7381784);
    EXPECT_LT(b.hFe, tip.hFe);
    EXPECT_NEAR(b.sFn, tip.sFn, 1e-12);  // the critical section does not move
}

// ---- [I] the planetary stage ------------------------------------------------------------

// The report's figures, three to five digits each: the tolerances below are
// the last digit's half where nothing else is said.
constexpr double kPbtI = 132.846, kAwI = 863, kFtI = 779454.877, kBI = 491;
constexpr double kAlphaWt1SI = 28.118 * kDeg, kAlphaWtS2I = 17.161 * kDeg;
constexpr double kRb1I = 803.437 / 2, kRbSI = 718.865 / 2, kRb2I = 2368.025 / 2;
constexpr double kRa1I = 978.808 / 2, kRaSI = 905.470 / 2, kRa2I = 2475.118 / 2;

TEST(RatingPlanetaryExample, ContactFactors)
{
    EXPECT_NEAR(ZoneFactor(0, 20 * kDeg, kAlphaWt1SI), 2.06, 0.005);
    EXPECT_NEAR(ZoneFactor(0, 20 * kDeg, kAlphaWtS2I), 2.71, 0.005);
    EXPECT_NEAR(ContactRatioFactor(1.115, 0), 0.981, 5e-4);
    EXPECT_NEAR(ContactRatioFactor(1.278, 0), 0.952, 6e-4);  // εα's own rounding
    EXPECT_NEAR(ElasticityFactor(kMaterials[0], kMaterials[0]), 189.81, 0.005);

    // Sun and planet: the planet (z 17) is the pinion.  The report prints
    // ZB and ZD to two decimals, but σHw·ZB|ZD = σHB|D to five digits.
    const SinglePairFactors sun = SingleContactFactors(false, kRbSI, kRaSI, kRb1I, kRa1I, kAwI, kAlphaWt1SI, kPbtI, 0);
    EXPECT_NEAR(sun.ZB, 1.05, 0.005);
    EXPECT_NEAR(sun.ZD, 1.04, 0.005);
    EXPECT_NEAR(sun.ZB * 958.15, 1002.73, 0.05);  // the planet's flank
    EXPECT_NEAR(sun.ZD * 958.15, 996.13, 0.05);   // the sun's flank
    // Planet in the ring: M1 below 1, so ZB = 1, and ZD = 1 for the ring.
    const SinglePairFactors ring = SingleContactFactors(true, kRbSI, kRaSI, kRb2I, kRa2I, kAwI, kAlphaWtS2I, kPbtI, 0);
    EXPECT_LT(ring.M1, 1.0);
    EXPECT_DOUBLE_EQ(ring.ZB, 1.0);
    EXPECT_DOUBLE_EQ(ring.ZD, 1.0);
}

TEST(RatingPlanetaryExample, NominalContactStress)
{
    // The factors from the published angles and contact ratios (three
    // decimals each: σH0 within 0.01 %).
    const double ZE = ElasticityFactor(kMaterials[0], kMaterials[0]);
    const double Z1S = ZoneFactor(0, 20 * kDeg, kAlphaWt1SI) * ZE * ContactRatioFactor(1.115, 0);
    const double ZS2 = ZoneFactor(0, 20 * kDeg, kAlphaWtS2I) * ZE * ContactRatioFactor(1.278, 0);
    EXPECT_NEAR(NominalContactStress(Z1S, kFtI, 765, kBI, 19.0 / 17, false), 759.92, 0.08);
    EXPECT_NEAR(NominalContactStress(ZS2, kFtI, 765, kBI, 56.0 / 17, true), 588.62, 0.06);
}

// The whole stage through RateSolution, with the report's materials and
// factors fed in.  The program takes one KV for both meshes: the stage is
// rated once with the sun mesh's 1.01 and once with the ring mesh's 1.05,
// and each mesh is compared from its own.  The program's simplifications
// give these differences to the report, each compared below:
//  - SH and the permissible stresses: ZL·ZV·ZR·ZW = 1 here, so the program's
//    σHlim·ZNT is the report's σHG divided by them (sun 1.020·0.961·1.024
//    = 1.00374, planet in the ring 1.038·0.916·1.025 = 0.97460, ring the
//    same with ZW 1.135 of the hard planet on the softer ring = 1.10617: the
//    ring's SH 0.96 becomes 0.868); SF likewise without YδrelT·YRrelT·YX
//    (sun 1.003·0.957·0.800 = 0.76790, planet 1.005·0.957·0.800 = 0.76943);
//  - the sun mesh's KV: the report prints 1.01, but its σHw 958.15 =
//    σH0·√(KA·Kγ·KV·KHβ) means 1.0054 and its σF 175.90 = σF0·KA·Kγ·KV·KFβ
//    means 1.0064 (KFβ 1.12): with 1.01 fed in, the sun mesh's σH are
//    0.23 % and its σF 0.47 % above the report's (1.12 against the
//    program's KHβ^NF 1.1216, b/h = 491/90.389, adds 0.14 % of them);
//    σF0 is the report's Ft/(b·mn)·YF·YS (113.46 = 35.2775·1.56·2.06, no
//    Yε), as the program's;
//  - the ring's root: see RingRootAgainstTheReport.
class RatingPlanetaryStage : public ::testing::Test {
protected:
    SetRating Rate(double KV, double alphaNDeg = 20) const
    {
        DesignParams p;
        p.k = 3;
        p.mn = 45;
        p.alphaNDeg = alphaNDeg;
        p.alphaN = alphaNDeg * kDeg;
        SolutionRecord r;
        r.z1 = 19;
        r.zS = 17;
        r.z2 = 56;
        r.x1 = 0.6170;
        r.xS = 0.8021;
        r.x2 = -0.5013;
        r.aw = kAwI;
        RatingInputs in;
        in.b = kBI;
        in.KA = 1.25;
        in.Kgamma = 1.10;
        in.KV = KV;
        in.KHbeta = 1.15;
        in.lifeHours = 175200;
        in.SHmin = 1.25;
        in.SFmin = 1.56;
        in.T1 = 999650.9;
        in.n1U = 47.8 - 12.1;
        const Transverse t = PrepareTransverse(p.alphaN, p.beta);
        RatingBasis basis = PrepareRating(p, t, in);
        // The ring's addendum 1·mn, as the list's checks take a tool.
        basis.checks = PrepareChecks(p, t, CheckTool{1.25, 0.38, 1.0});
        basis.m1 = basis.mS = Material{"18CrNiMo7-6", Treatment::CaseHardened, 1500, 430};
        basis.m2 = Material{"34CrNiMo6", Treatment::ThroughHardened, 700, 290};
        return RateSolution(basis, r);
    }
};

TEST_F(RatingPlanetaryStage, SunMesh)
{
    const SetRating s = Rate(1.01);
    ASSERT_TRUE(s.valid);
    const MeshRating& m = s.mesh1S;
    EXPECT_NEAR(m.Ft, kFtI, 0.05);
    EXPECT_NEAR(m.epsAlpha, 1.115, 5e-4);
    EXPECT_NEAR(m.ZH, 2.06, 0.005);
    EXPECT_NEAR(m.Zeps, 0.981, 5e-4);
    EXPECT_NEAR(m.sigmaH0, 759.92, 0.05);
    EXPECT_NEAR(m.ZB, 1.05, 0.005);  // the planet, the pinion
    EXPECT_NEAR(m.ZD, 1.04, 0.005);  // the sun
    // flank[0] the sun, flank[1] the planet: 0.23 % above (KV, above).
    EXPECT_NEAR(m.flank[0].sigmaH / 996.13, 1.0023, 3e-4);
    EXPECT_NEAR(m.flank[1].sigmaH / 1002.73, 1.0023, 3e-4);
    // Load cycles: n1U = 47.8 − 12.1 from the report's speeds, rounded to
    // 0.1 min⁻¹ (0.1 % of the cycles).
    EXPECT_NEAR(m.flank[0].NL / 1124.7e6, 1.0, 2e-3);
    EXPECT_NEAR(m.flank[1].NL / 419.0e6, 1.0, 2e-3);
    EXPECT_NEAR(m.flank[0].ZNT, 0.909, 6e-4);
    EXPECT_NEAR(m.flank[1].ZNT, 0.937, 6e-4);
    // σHlim·ZNT against σHG without ZL·ZV·ZR·ZW.
    EXPECT_NEAR(m.flank[0].SH * m.flank[0].sigmaH, 1368.61 / (1.020 * 0.961 * 1.024), 0.6);
    EXPECT_NEAR(m.flank[1].SH * m.flank[1].sigmaH, 1410.69 / (1.020 * 0.961 * 1.024), 0.6);
    // SH to two decimals, the third of the factors.
    EXPECT_NEAR(m.flank[0].SH, 1.37 / 1.00374 / 1.0023, 0.007);
    EXPECT_NEAR(m.flank[1].SH, 1.41 / 1.00374 / 1.0023, 0.007);
}

TEST_F(RatingPlanetaryStage, RingMesh)
{
    const SetRating s = Rate(1.05);
    ASSERT_TRUE(s.valid);
    const MeshRating& m = s.meshS2;
    EXPECT_NEAR(m.epsAlpha, 1.278, 5e-4);
    EXPECT_NEAR(m.ZH, 2.71, 0.005);
    EXPECT_NEAR(m.Zeps, 0.952, 6e-4);
    EXPECT_NEAR(m.sigmaH0, 588.62, 0.05);
    EXPECT_DOUBLE_EQ(m.ZB, 1.0);
    EXPECT_DOUBLE_EQ(m.ZD, 1.0);
    // flank[0] the planet, flank[1] the ring: no difference in KV here.
    EXPECT_NEAR(m.flank[0].sigmaH, 758.46, 0.05);
    EXPECT_NEAR(m.flank[1].sigmaH, 758.46, 0.05);
    EXPECT_NEAR(m.flank[1].NL / 381.6e6, 1.0, 2e-3);
    EXPECT_NEAR(m.flank[1].ZNT, 0.940, 6e-4);
    EXPECT_NEAR(m.flank[0].SH * m.flank[0].sigmaH, 1368.95 / (1.038 * 0.916 * 1.025), 1.0);
    EXPECT_NEAR(m.flank[1].SH * m.flank[1].sigmaH, 727.36 / (1.038 * 0.916 * 1.025 * 1.135), 0.5);
    EXPECT_NEAR(m.flank[0].SH, 1.80 / 0.97460, 0.007);
    EXPECT_NEAR(m.flank[1].SH, 0.96 / 1.10617, 0.007);
    // The stage's least SH is the ring's, as in the report.
    EXPECT_DOUBLE_EQ(s.SH, m.flank[1].SH);
}

TEST_F(RatingPlanetaryStage, SunAndPlanetRoots)
{
    const SetRating s = Rate(1.01);
    ASSERT_TRUE(s.valid);
    // σF: 0.47 % above the report's by KV and KFβ (above), nothing else.
    EXPECT_NEAR(s.root1.YF, 1.56, 0.005);
    EXPECT_NEAR(s.root1.YS, 2.06, 0.005);
    EXPECT_NEAR(s.root1.sigmaF / 175.90, 1.0047, 6e-4);
    EXPECT_NEAR(s.root1.YNT, 0.888, 6e-4);
    EXPECT_DOUBLE_EQ(s.root1.YM, 1.0);
    // The permissible stress times SFmin against σFG without YδrelT·YRrelT·YX
    // (within YNT's third digit).
    EXPECT_NEAR(s.root1.sigmaFP * 1.56, 586.11 / (1.003 * 0.957 * 0.800), 0.8);
    // SF to two decimals.
    EXPECT_NEAR(s.root1.SF, 3.33 / 0.76790 / 1.0047, 0.008);
    // The planet: its worse root is the one the sun loads (SF 2.48 against
    // 2.71 in the ring), bent both ways.
    EXPECT_NEAR(s.rootS.YF, 1.44, 0.005);
    EXPECT_NEAR(s.rootS.YS, 2.14, 0.005);
    EXPECT_NEAR(s.rootS.sigmaF / 168.90, 1.0047, 6e-4);
    EXPECT_NEAR(s.rootS.YNT, 0.906, 6e-4);
    EXPECT_DOUBLE_EQ(s.rootS.YM, 0.7);
    EXPECT_NEAR(s.rootS.sigmaFP * 1.56, 419.35 / (1.005 * 0.957 * 0.800), 0.5);
    EXPECT_NEAR(s.rootS.SF, 2.48 / 0.76943 / 1.0047, 0.008);
    EXPECT_NEAR(s.root2.YNT, 0.907, 6e-4);
}

// A thread keeps the root sections it has figured for the next rows; a list
// of another pressure angle rated on it before must lend none of them.
TEST_F(RatingPlanetaryStage, RootsAfterAnotherPressureAngleOnTheSameThread)
{
    const SetRating other = Rate(1.01, 25);
    // The other angle's roots are far from this one's (else no stale
    // section could show below).
    ASSERT_GT(std::fabs(other.root1.YF - 1.56), 0.05);
    ASSERT_GT(std::fabs(other.rootS.YF - 1.44), 0.05);
    const SetRating s = Rate(1.01);
    EXPECT_NEAR(s.root1.YF, 1.56, 0.005);
    EXPECT_NEAR(s.root1.YS, 2.06, 0.005);
    EXPECT_NEAR(s.rootS.YF, 1.44, 0.005);
    EXPECT_NEAR(s.rootS.YS, 2.14, 0.005);
    // And back: the same figures as the first time, whatever came between.
    const SetRating again = Rate(1.01, 25);
    EXPECT_EQ(again.root1.YF, other.root1.YF);
    EXPECT_EQ(again.rootS.YS, other.rootS.YS);
    EXPECT_EQ(again.SF, other.SF);
}

// The root sections of the external gears, the load at the outer point of
// single contact of each mesh (the planet's in both).
TEST(RatingPlanetaryExample, ExternalRootSections)
{
    const struct {
        const char* what;
        double z, x, d, da, epsAlpha;
        double YF, YS, hF, sFn, rhoF, alphaFenDeg;
    } cases[] = {
        {"sun", 19, 0.6170, 855, 978.808, 1.115, 1.56, 2.06, 64.83, 101.18, 18.12, 30.75},
        {"planet with the sun", 17, 0.8021, 765, 905.470, 1.115, 1.44, 2.14, 65.24, 104.13, 17.19, 33.33},
        {"planet in the ring", 17, 0.8021, 765, 905.470, 1.278, 1.14, 2.38, 49.53, 104.13, 17.19, 29.87},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RootFactors f =
            ExternalRootFactors(c.z, c.x, 45, 20 * kDeg, 0, c.d, c.da, c.epsAlpha, RackProfile{1.25, 0.38});
        EXPECT_NEAR(f.YF, c.YF, 0.005);
        EXPECT_NEAR(f.YS, c.YS, 0.005);
        // hF within 0.03 mm: x and εα are published to four and three digits.
        EXPECT_NEAR(f.hFe, c.hF, 0.03);
        EXPECT_NEAR(f.sFn, c.sFn, 0.005);
        EXPECT_NEAR(f.rhoF, c.rhoF, 0.005);
        EXPECT_NEAR(f.alphaFen / kDeg, c.alphaFenDeg, 0.015);
    }
}

// The ring's root.  The report follows ISO 6336-3:2006 for internal gears:
// the critical section at the 60° tangent of a root cut by a pinion-type
// cutter (z0 36, x0 0, ρa0 0.30·mn), its figures sFn 129.40, ρF 22.24,
// hF 78.40, αFen 19.59°, YF 1.27, YS 2.13 (section diameter 2673.522).
// The program, fed that cutter and the report's load point (d-D 2497.634,
// the ring's outer point of single contact), cuts the ring's fillet as the
// envelope of the cutter's tip round (header): αw0 25.806°, a0 469.706,
// the round's centre 855.603 from the cutter's axis; the section at
// diameter 2673.245, sFn 132.153, ρF 13.574, and, with αL = arccos(1184.013/
// 1248.817) = 18.539° and ηL 1.0551°, αFen = 19.594°, hFe 78.197, so
// YF = 6·78.197·cos 19.594°/(132.153²/45·cos 20°) = 1.21202 and
// YS = 2.62752 (a brute-force scan of the envelope in steps of 2e-5 rad,
// another way than the code's, gives the section and ρF to 1e-5).
// Against the report:
//  - αFen agrees to its digits; the report's own section (diameter 2673.522,
//    half chord 64.70) with the program's load line gives its hF 78.40
//    exactly: the load's line and arm are the standard's;
//  - sFn is 2.1 % larger and hFe 0.26 % shorter: the program's section lies
//    0.14 mm nearer the ring's tip than the report's;
//  - ρF: the report's 22.24 is 1.65 times the cutter's tip radius; the fillet
//    the cutter cuts has the tip radius plus the radius of curvature of the
//    round centre's path, which passes close to its cusp here (0.07 mm), so
//    13.57.  The report's figure comes from a formula of the standard that
//    was not at hand; the program keeps the fillet the cutter cuts;
//  - so YF is 4.6 % lower and YS 23 % higher: YF·YS 1.177 times the
//    report's (the rack tooth of before gave 1.471), σF 18 % above the
//    report's and SF as much below: conservative, by the fillet alone.
TEST(RatingPlanetaryExample, RingRootAgainstTheReport)
{
    const RootConstants c = PrepareRoots(45, 20 * kDeg, 0, RackProfile{1.25, 0.30});
    const RootFactors f = RingRootFactors(c, 56, -0.5013, 36, (1260 - 2497.634 / 2) / 45);
    EXPECT_NEAR(f.sFn, 132.153, 1e-3);
    EXPECT_NEAR(f.rhoF, 13.574, 1e-3);
    EXPECT_NEAR(f.hFe, 78.197, 1e-3);
    EXPECT_NEAR(f.alphaFen / kDeg, 19.594, 1e-3);
    EXPECT_NEAR(f.YF, 1.21202, 1e-5);
    EXPECT_NEAR(f.YS, 2.62752, 1e-5);
    // The report's figures, each difference as stated above.
    EXPECT_NEAR(f.alphaFen / kDeg, 19.59, 0.005);
    EXPECT_NEAR(f.sFn / 129.40, 1.0213, 1e-4);
    EXPECT_NEAR(f.hFe / 78.40, 0.9974, 1e-4);
    EXPECT_NEAR(f.rhoF / 22.24, 0.6103, 1e-4);
    EXPECT_NEAR(f.YF * f.YS / (1.27 * 2.13), 1.177, 0.002);
    // σF0 = Ft/(b·mn)·YF·YS = 35.27743·3.18462 = 112.345 against the
    // report's 95.32; through the report's own factors (σF/σF0 = 153.89/
    // 95.32) σF 181.376 and, with its σFG 429.14, SF 2.366 against 2.79.
    const double sigmaF0 = NominalRootStress(kFtI, kBI, 45, f.YF, f.YS, 1.0);
    EXPECT_NEAR(sigmaF0, 112.345, 1e-3);
    EXPECT_NEAR(sigmaF0 / 95.32, 1.1786, 1e-4);
    const double sigmaF = sigmaF0 * 153.89 / 95.32;
    EXPECT_NEAR(sigmaF, 181.376, 1e-3);
    EXPECT_NEAR(429.14 / sigmaF, 2.366, 5e-4);
}

// ---- [H] the ring's root by hand ---------------------------------------------

// z2 90, mn 1, αn 20°, basic rack hfP 1.25, ρfP 0.38 (the cutter's tip
// radius), the load 0.17235 inside the reference circle (r 44.82765).  By
// hand for x2 = 0 and the cutter z0 30: αw0 = 20°, a0 = 45 − 15 = 30; the
// tip round's centre at rc = 45 + 1.25 − 30 − 0.38 = 15.87 from the cutter's
// axis (rb0 14.095389, its roll angle 0.477431), θc = π/60 + inv 20° −
// inv 0.477431 − 0.38/14.095389 = 0.000386; k = 1 − 90/30 = −2, τ = π/90;
// the path's tangent normal to the fillet's normal at τ + 30°: φ = −0.011456,
// the section's point at radius 46.186542, half chord 1.384600, 46.165783
// along the tooth's centre line; the path's radius of curvature there
// 0.052312, so ρF = 0.432312.  The load: αL = arccos(42.286168/44.82765) =
// 19.385709°, ηL = (π/2)/90 − inv 20° + inv αL = 0.016080 (0.921300°),
// αFen = 20.307008°; the load's line crosses the centre line at 44.821855 +
// 0.720785·tan αFen = 45.088581, hFe = 1.077202; YF = 6·1.077202·cos αFen/
// (2.769200²·cos 20°) = 0.841174, YS = (1.2 + 0.13·2.570734)·
// 3.202779^(1/(1.21 + 2.3/2.570734)) = 2.667301 (L = sFn/hFe,
// qs = sFn/(2·ρF)).  A smaller cutter cuts the
// fillet rounder (z0 20: ρF 0.467349) and the section wider; a larger one
// comes closer to its own tip radius (z0 36: 0.419873).  x2 = −0.5 (the
// root 0.5 further out, the tooth thinner): αw0 22.316707°, a0 30.473255,
// the section at 46.689111, ρF 0.410057, αFen 20.075298°, hFe 1.645811.
// The same figures come from a brute-force scan of the envelope.
TEST(RatingRing, RootCutByAPinionTypeCutter)
{
    const struct {
        double x2, z0, sFn, rhoF, hFe, alphaFenDeg, YF, YS;
    } cases[] = {
        {0, 30, 2.769200, 0.432312, 1.077202, 20.307008, 0.841174, 2.667301},
        {0, 20, 2.789057, 0.467349, 1.072543, 20.307008, 0.825652, 2.592129},
        {0, 36, 2.761588, 0.419873, 1.078843, 20.307008, 0.847105, 2.695739},
        {-0.5, 30, 2.848349, 0.410057, 1.645811, 20.075298, 1.216568, 2.326906},
    };
    const RootConstants c = PrepareRoots(1, 20 * kDeg, 0, RackProfile{});
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "x2 " << t.x2 << ", z0 " << t.z0);
        const RootFactors f = RingRootFactors(c, 90, t.x2, t.z0, 45 - 44.82765);
        EXPECT_NEAR(f.sFn, t.sFn, 2e-6);
        EXPECT_NEAR(f.rhoF, t.rhoF, 2e-6);
        EXPECT_NEAR(f.hFe, t.hFe, 2e-6);
        EXPECT_NEAR(f.alphaFen / kDeg, t.alphaFenDeg, 1e-5);
        EXPECT_NEAR(f.YF, t.YF, 2e-6);
        EXPECT_NEAR(f.YS, t.YS, 2e-6);
    }
}

// A ring of thick teeth (x2 > 0) that a cutter without shift could cut only
// at less than half the pressure angle is cut by a resharpened one, x0 < 0
// (header): its figures are finite and meet those of the cutter without
// shift at the limit, x2 = (inv 20° − inv 10°)·(36 − 12)/(2·tan 20°) for
// z2 36 and z0 12.
TEST(RatingRing, TeethTooThickForACutterWithoutShift)
{
    const RootConstants c = PrepareRoots(1, 20 * kDeg, 0, RackProfile{});
    const double limit = (Involute(20 * kDeg) - Involute(10 * kDeg)) * 24 / (2 * std::tan(20 * kDeg));
    const RootFactors below = RingRootFactors(c, 36, limit - 1e-7, 12, 0.2);
    const RootFactors above = RingRootFactors(c, 36, limit + 1e-7, 12, 0.2);
    EXPECT_NEAR(below.sFn, above.sFn, 1e-5);
    EXPECT_NEAR(below.rhoF, above.rhoF, 1e-5);
    EXPECT_NEAR(below.YF, above.YF, 1e-5);
    EXPECT_NEAR(below.YS, above.YS, 1e-5);
    for (double x2 : {0.5, 0.6, 0.75}) {
        SCOPED_TRACE(x2);
        const RootFactors f = RingRootFactors(c, 36, x2, 12, 0.2);
        EXPECT_TRUE(std::isfinite(f.YF) && f.YF > 0);
        EXPECT_TRUE(std::isfinite(f.YS) && f.YS > 1);
        EXPECT_TRUE(std::isfinite(f.rhoF) && f.rhoF >= 0.38);
    }
}

// ---- [X] the cross-check, as far as its inputs reach -------------------------------------

// εβ = 100·sin 15.8°/(π·8) = 1.083369 ≥ 1: ZB = ZD = 1, so pinion and wheel
// see one σH and their SH differ by the life factors alone.  NL = 60·50000·360
// = 1.08e9 (pinion), ·17/103 = 1.782524e8 (wheel); on ISO's curve that falls
// to 0.85 at 1e10, ZNT = 0.910054 and 0.961759: SH1/SH2 = 0.946240.  The
// published 1.080/1.086 = 0.99448.  ISO 6336-2's curves let ZNT stay at 1.0
// beyond 5e7 cycles where the lubrication, material and manufacture are
// optimum and experience shows it: on that curve both gears' ZNT are 1 and,
// with one material and the pair's ZL, ZV, ZR, ZB = ZD = 1, SH1/SH2 = 1
// exactly.  So the choice of the curve accounts for the 5.1 % between the
// program's ratio and the published one and overshoots it by 0.55 % (1
// against 0.99448): that rest is that implementation's, the ZNT it takes
// or a per-gear factor whose inputs were not at hand.  The program keeps the
// falling curve (no pitting permitted, the general case), which rates the
// pinion 5 % lower.
TEST(RatingCrossCheck, ExampleOnePinionAgainstWheel)
{
    const double epsBeta = 100 * std::sin(15.8 * kDeg) / (std::numbers::pi * 8);
    EXPECT_NEAR(epsBeta, 1.083369, 1e-6);
    // Any M: the helical overlap decides.
    const SinglePairFactors sp = SingleContactFactors(false, 60, 75, 350, 365, 500, 22 * kDeg, 23.6, epsBeta);
    EXPECT_DOUBLE_EQ(sp.ZB, 1.0);
    EXPECT_DOUBLE_EQ(sp.ZD, 1.0);
    const double z1 = PittingLifeFactor(Treatment::CaseHardened, 1.08e9);
    const double z2 = PittingLifeFactor(Treatment::CaseHardened, 1.08e9 * 17 / 103);
    EXPECT_NEAR(z1, 0.910054, 1e-6);
    EXPECT_NEAR(z2, 0.961759, 1e-6);
    EXPECT_NEAR(z1 / z2, 0.946240, 1e-6);
}

// ---- [T] the tables -----------------------------------------------------------------

TEST(RatingTables, LifeFactors)
{
    const struct {
        Treatment t;
        double NL, ZNT, YNT;
    } cases[] = {
        // Static ends and the knees of the curves.
        {Treatment::CaseHardened, 1e3, 1.6, 2.5},
        {Treatment::CaseHardened, 3e6, -1, 1.0},
        {Treatment::CaseHardened, 5e7, 1.0, -1},
        {Treatment::CaseHardened, 1e10, 0.85, 0.85},
        {Treatment::CaseHardened, 1e12, 0.85, 0.85},
        {Treatment::ThroughHardened, 1e4, 1.6, 2.5},
        {Treatment::Nitrided, 1e3, 1.3, 1.6},
        {Treatment::Nitrided, 2e6, 1.0, -1},
        // Between the points, by hand on log-log scales: ZNT at 1e7 is
        // 1.6^(1 − ln 100/ln 500) = 1.129438 (ISO's (5e7/NL)^0.0756 gives
        // 1.12939); YNT at 1.2e9 is 0.85^(ln 400/ln 3333.3) = 0.886886.
        {Treatment::CaseHardened, 1e7, 1.129438, -1},
        {Treatment::CaseHardened, 1.2e9, -1, 0.886886},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.NL);
        if (c.ZNT > 0) {
            EXPECT_NEAR(PittingLifeFactor(c.t, c.NL), c.ZNT, 1e-6);
        }
        if (c.YNT > 0) {
            EXPECT_NEAR(BendingLifeFactor(c.t, c.NL), c.YNT, 1e-6);
        }
    }
}

TEST(RatingTables, LoadSharingByTheNumberOfSatellites)
{
    const struct {
        int k;
        double Kgamma;
    } cases[] = {{2, 1.00}, {3, 1.16}, {4, 1.25}, {5, 1.35}, {6, 1.44}, {7, 1.47}, {8, 1.50}, {9, 1.53}, {12, 1.53}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LoadSharingByK(c.k), c.Kgamma) << c.k;
    RatingInputs in;
    in.Kgamma = 1.05;
    EXPECT_DOUBLE_EQ(LoadSharingInForce(in, 3), 1.05);
    in.Kgamma = 0;
    EXPECT_DOUBLE_EQ(LoadSharingInForce(in, 4), 1.25);
}

TEST(RatingTables, SpeedAgainstTheCarrier)
{
    const struct {
        int mode;
        double n1, nU, n1U;
    } cases[] = {
        {3, 2000, 500, 1500},                      // ring held: n1 − nU
        {4, 500, 2000, 1500}, {1, 0, 800, 800},    // gear 1 held: the carrier turns round it
        {2, 0, 800, 800},     {5, 1200, 0, 1200},  // carrier held
        {6, 1200, 0, 1200},   {9, 1200, 300, 0},   // a differential: no blocked member
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(SpeedAgainstCarrier(c.mode, c.n1, c.nU), c.n1U) << c.mode;
}

// ---- [H] a planetary set by hand --------------------------------------------------------

class RatingPlanetary : public ::testing::Test {
protected:
    RatingPlanetary()
    {
        params.k = 3;
        params.mn = 1;
        params.alphaNDeg = 20;
        params.alphaN = 20 * kDeg;
        in.b = 10;
        in.T1 = 30;
        in.n1U = 1000;
        in.lifeHours = 20000;
        in.KA = 1;
        in.Kgamma = 1;
        record.z1 = 30;
        record.zS = 30;
        record.z2 = 90;
        record.aw = 30;
    }
    SetRating Rate() const
    {
        const Transverse t = PrepareTransverse(params.alphaN, params.beta);
        return RateSolution(PrepareRating(params, t, in), record);
    }
    DesignParams params;
    RatingInputs in;
    SolutionRecord record;
};

// Ft = 2000·30/(30·3) = 666.667 N.  εα 1–S = (2·√(16² − 14.09539²) −
// 30·sin 20°)/(π·cos 20°) = 1.653514; εα S–2 = (7.57100 − √(44² − 42.28618²)
// + 10.26060)/2.95213 = 1.920988 from tip to tip, but the ring's tip meets
// the satellite at the roll length 1.89999, below its form circle (the
// tool's hFfP0 = 1.25 − 0.38·(1 − sin 20°) = 0.999968: ρFf = 15·sin 20° −
// 0.999968/sin 20° = 2.20659), so the mesh carries (7.57100 − 2.20659)/
// 2.95213 = 1.817129.  ZH = √(2/(cos 20°·sin 20°)) = 2.494573,
// ZE = 189.8117.  σH0 1–S = ZH·ZE·√((4 − εα)/3)·√(Ft/(30·10)·2) = 882.8285;
// σH0 S–2 with (u − 1)/u = 2/3 and that εα: 491.6100 (479.7723 with
// 1.920988).  M1 of gear 1 (ρ at one base
// pitch inside its tip): 1.005006; of the satellite in the ring: 1.071870.
TEST_F(RatingPlanetary, MeshesByHand)
{
    const SetRating s = Rate();
    ASSERT_TRUE(s.valid);
    EXPECT_NEAR(s.mesh1S.Ft, 666.6667, 1e-3);
    EXPECT_NEAR(s.mesh1S.epsAlpha, 1.653514, 1e-6);
    EXPECT_NEAR(s.meshS2.epsAlpha, 1.817129, 1e-6);
    EXPECT_NEAR(s.mesh1S.ZH, 2.494573, 1e-6);
    EXPECT_NEAR(s.meshS2.ZH, 2.494573, 1e-6);
    EXPECT_NEAR(s.mesh1S.sigmaH0, 882.8285, 1e-3);
    EXPECT_NEAR(s.meshS2.sigmaH0, 491.6100, 1e-3);
    EXPECT_NEAR(s.mesh1S.ZB, 1.005006, 1e-6);
    EXPECT_NEAR(s.meshS2.ZB, 1.071870, 1e-6);
    EXPECT_DOUBLE_EQ(s.meshS2.ZD, 1.0);
    // KA = Kγ = 1: the flank's stress is Z_B|D·σH0.
    EXPECT_NEAR(s.mesh1S.flank[0].sigmaH, 1.005006 * 882.8285, 2e-3);
    EXPECT_NEAR(s.meshS2.flank[1].sigmaH, 491.6100, 1e-3);
}

// The ring's root: its outer point of single contact lies where the
// satellite's tip is one base pitch beyond, ρ2 = 7.57100 − 2.95213 + 10.26060
// = 14.87947 on the ring's base circle (rb2 42.28618): radius 44.82765, 0.17235
// inside the reference circle (44.8276548, 0.1723452 to seven digits).  Cut
// by the default cutter, the satellite's tooth number z0 30, the steps of
// RootCutByAPinionTypeCutter (above) with that radius give YF 0.841169,
// YS 2.667307; with the load at the single contact point there is no Yε, so
// σF = 666.667/(10·1)·YF·YS = 66.6667·2.243656 = 149.577 (KA = Kγ = 1).  The
// cutter z0 36 instead: YF 0.847101, YS 2.695746, σF = 66.6667·2.283569 =
// 152.238.
TEST_F(RatingPlanetary, RingRootByHand)
{
    const SetRating s = Rate();
    EXPECT_NEAR(s.root2.YF, 0.841169, 1e-6);
    EXPECT_NEAR(s.root2.YS, 2.667307, 1e-6);
    EXPECT_NEAR(s.root2.sigmaF, 149.577, 1e-3);
    in.cutterTeeth = 36;
    const SetRating t = Rate();
    EXPECT_NEAR(t.root2.YF, 0.847101, 1e-6);
    EXPECT_NEAR(t.root2.sigmaF, 152.238, 1e-3);
}

// Gear 1 larger than the satellite (z 33/30/93, aw 31.5): the satellite is
// the pinion of the mesh 1–S.  By hand: Ft = 2000·30/(33·3) = 606.0606 N,
// εα = (√(16² − 14.09539²) + √(17.5² − 15.50493²) − 31.5·sin 20°)/2.95213
// = 1.663880, u = 33/30, σH0 = ZH·ZE·√((4 − εα)/3)·√(Ft/(30·10)·(u + 1)/u)
// = 820.5724 (the pinion's diameter 30); M1 of the satellite 1.009173, M2
// of gear 1 0.999733 (so ZD = 1).
TEST_F(RatingPlanetary, TheSmallerGearIsThePinion)
{
    record.z1 = 33;
    record.z2 = 93;
    record.aw = 31.5;
    const SetRating s = Rate();
    ASSERT_TRUE(s.valid);
    EXPECT_NEAR(s.mesh1S.Ft, 606.0606, 1e-4);
    EXPECT_NEAR(s.mesh1S.epsAlpha, 1.663880, 1e-6);
    EXPECT_NEAR(s.mesh1S.u, 1.1, 1e-12);
    EXPECT_NEAR(s.mesh1S.sigmaH0, 820.5724, 1e-3);
    EXPECT_NEAR(s.mesh1S.ZB, 1.009173, 1e-6);
    EXPECT_DOUBLE_EQ(s.mesh1S.ZD, 1.0);
    EXPECT_NEAR(s.mesh1S.flank[0].sigmaH, 820.5724, 1e-3);             // gear 1: ZD
    EXPECT_NEAR(s.mesh1S.flank[1].sigmaH, 1.009173 * 820.5724, 2e-3);  // satellite: ZB
}

// Many threads rating with one basis give the figures one thread gives.
TEST_F(RatingPlanetary, ManyThreadsOneBasis)
{
    const Transverse t = PrepareTransverse(params.alphaN, params.beta);
    const RatingBasis basis = PrepareRating(params, t, in);
    std::vector<SolutionRecord> rows;
    for (int z1 = 18; z1 <= 40; ++z1) {
        SolutionRecord r = record;
        r.z1 = z1;
        r.z2 = z1 + 2 * r.zS;
        r.aw = (z1 + r.zS) / 2.0;
        rows.push_back(r);
    }
    std::vector<RatingSummary> alone;
    for (const SolutionRecord& r : rows) alone.push_back(RateSummary(basis, r));
    std::vector<std::vector<RatingSummary>> each(4, std::vector<RatingSummary>(rows.size()));
    std::vector<std::thread> threads;
    for (auto& out : each)
        threads.emplace_back([&] {
            for (int pass = 0; pass < 50; ++pass)
                for (std::size_t i = 0; i < rows.size(); ++i) out[i] = RateSummary(basis, rows[i]);
        });
    for (auto& th : threads) th.join();
    for (const auto& out : each)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(out[i].SH, alone[i].SH);
            EXPECT_EQ(out[i].SF, alone[i].SF);
            EXPECT_EQ(out[i].bMin, alone[i].bMin);
        }
}

// Gear 1 meets k = 3 satellites a turn, each satellite flank meets one
// partner a turn, the ring's teeth meet k satellites while the carrier turns
// once against it: 60·20000·1000 = 1.2e9 turns of gear 1 against the carrier.
TEST_F(RatingPlanetary, CyclesPerFlank)
{
    const SetRating s = Rate();
    EXPECT_DOUBLE_EQ(s.mesh1S.flank[0].NL, 3.6e9);
    EXPECT_DOUBLE_EQ(s.mesh1S.flank[1].NL, 1.2e9);
    EXPECT_DOUBLE_EQ(s.meshS2.flank[0].NL, 1.2e9);
    EXPECT_NEAR(s.meshS2.flank[1].NL, 1.2e9, 1);
    EXPECT_DOUBLE_EQ(s.root1.NL, 3.6e9);
    // ZNT of case hardened steel: 0.85^(ln 72/ln 200) = 0.877059 at 3.6e9,
    // 0.85^(ln 24/ln 200) = 0.907118 at 1.2e9.
    EXPECT_NEAR(s.mesh1S.flank[0].ZNT, 0.877059, 1e-6);
    EXPECT_NEAR(s.mesh1S.flank[1].ZNT, 0.907118, 1e-6);

    // Another tooth ratio: z1 = 27, zS = 28 — the satellite turns 27/28 as
    // often as gear 1 against the carrier, the ring 27/81.
    record.z1 = 27;
    record.zS = 28;
    record.z2 = 81;
    record.x2 = -1.12681;
    record.aw = 27.5;
    const SetRating t = Rate();
    EXPECT_NEAR(t.mesh1S.flank[1].NL, 1.2e9 * 27 / 28, 1);
    EXPECT_NEAR(t.meshS2.flank[1].NL, 1.2e9 * 27 / 81 * 3, 1);
}

// The satellite's teeth bend to both sides: YM = 0.7 on its permissible
// stress, σFP = 500·2·0.886886·0.7/1.4 = 443.443 at 1.2e9 cycles.
TEST_F(RatingPlanetary, SatelliteBendsBothWays)
{
    const SetRating s = Rate();
    EXPECT_DOUBLE_EQ(s.rootS.YM, 0.7);
    EXPECT_DOUBLE_EQ(s.root1.YM, 1.0);
    EXPECT_DOUBLE_EQ(s.root2.YM, 1.0);
    EXPECT_NEAR(s.rootS.sigmaFP, 443.443, 1e-3);
}

// The load shares: k satellites carry T1 together, each with Kγ on top.
TEST_F(RatingPlanetary, LoadSharing)
{
    const SetRating three = Rate();
    params.k = 4;
    in.Kgamma = 1.25;
    const SetRating four = Rate();
    EXPECT_NEAR(four.mesh1S.Ft, 500.0, 1e-9);  // 2000·30/(30·4)
    // σF ∝ Ft·Kγ: 500·1.25 / 666.667 = 0.9375.
    EXPECT_NEAR(four.root1.sigmaF / three.root1.sigmaF, 0.9375, 1e-12);
    // σH ∝ √(Ft·Kγ) = √0.9375.
    EXPECT_NEAR(four.mesh1S.flank[1].sigmaH / three.mesh1S.flank[1].sigmaH, std::sqrt(0.9375), 1e-12);
}

// The least face width: σH ∝ 1/√b and σF ∝ 1/b with the other factors
// fixed, so the set rated at bmin just reaches the weaker of the minima.
TEST_F(RatingPlanetary, LeastFaceWidthReachesTheMinimum)
{
    in.T1 = 300;
    const SetRating s = Rate();
    ASSERT_TRUE(s.valid);
    in.b = s.bMin;
    const SetRating at = Rate();
    const double shRatio = at.SH / in.SHmin, sfRatio = at.SF / in.SFmin;
    EXPECT_NEAR(std::min(shRatio, sfRatio), 1.0, 1e-9);
    EXPECT_GE(std::max(shRatio, sfRatio), 1.0 - 1e-9);
}

TEST_F(RatingPlanetary, WidthAsAMultipleOfD1)
{
    in.widthMode = FaceWidthMode::PerD1;
    in.bPerD1 = 0.5;
    EXPECT_DOUBLE_EQ(Rate().b, 15.0);  // 0.5·30
}

// A set whose figures are no numbers fails both safeties.
TEST_F(RatingPlanetary, FiguresThatAreNoNumbersFail)
{
    const struct {
        const char* what;
        double T1, b, n1U;
    } cases[] = {
        {"no torque", 0, 10, 1000},
        {"no width", 30, 0, 1000},
        {"NaN torque", std::numeric_limits<double>::quiet_NaN(), 10, 1000},
        {"infinite width", 30, std::numeric_limits<double>::infinity(), 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        in.T1 = c.T1;
        in.b = c.b;
        in.n1U = c.n1U;
        const SetRating s = Rate();
        EXPECT_FALSE(s.valid);
        EXPECT_TRUE(s.SHFails);
        EXPECT_TRUE(s.SFFails);
    }
}

}  // namespace
