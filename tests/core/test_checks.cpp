// The designer's checks of a set against published worked examples and hand
// calculations.
//
// Sources:
//  [A] Utilities For Alibre Help, "Profile Shifted External Spur Gears"
//      (bolsover.com/utilitiesforalibre, example table, items 1–20):
//      m 3, α 20°, z 12/24, x 0.6/0.36, aw 56.500, αw 26.0888°,
//      db 33.8289/67.6579, da 44.840/79.400, contact ratio 1.202.
//  [B] SDP/SI, Elements of Metric Gear Technology (D785), Section 5.1,
//      Table 5-1 "Calculation of a profile shifted internal gear and external
//      gear (1)": m 3, α 20°, z1 16, z2 24, x1 0, x2 +0.5 (handbook sign),
//      αw 31.0937°, ax 13.1683, d 48/72, db 45.105/67.658, da 54.000/69.000,
//      df 40.500/82.500.  Section 5.2, p. T-45: with a standard internal
//      gear at α 20° trochoid interference is avoided when z2 − z1 is larger
//      than 9.  The table gives no contact ratio.
//  [C] KHK, Gear Technical Reference, internal gear example (gijutu.pdf
//      p. 19): the same pair with x2 = +0.516 (handbook sign).
//  [D] KHK, Gear Technical Reference, "profile shifted helical gear in the
//      normal system" example: mn 3, αn 20°, β 30°, z 12/60, xn 0.09809/0,
//      a 125, αwt 23.1126°, d 41.569/207.846, db 38.322/191.611,
//      dw 41.667/208.333, da 48.153/213.842, df 34.657/200.346.
//  [H] Hand calculation for this file, independent of the code under test:
//      contact paths from the tip circles' crossings with the line of action
//      in coordinates; tip thicknesses from the flank traced as the
//      parametric involute rb·(cos t + t·sin t, sin t − t·cos t).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

#include "core/checks.h"
#include "core/geometry.h"
#include "core/search.h"
#include "tests/support/search_runs.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// Design parameters with these rack data, and a ring's shift free to go
// anywhere the fields admit.
DesignParams Rack(double mn, double alphaNDeg, double betaDeg)
{
    DesignParams p;
    p.mn = mn;
    p.alphaNDeg = alphaNDeg;
    p.alphaN = alphaNDeg * kDeg;
    p.betaDeg = betaDeg;
    p.beta = betaDeg * kDeg;
    p.x2min = -10;
    p.x2max = 5;
    return p;
}

// The basis of a search with these rack data.
CheckBasis Basis(double mn, double alphaNDeg, double betaDeg)
{
    const DesignParams p = Rack(mn, alphaNDeg, betaDeg);
    return PrepareChecks(p, PrepareTransverse(p.alphaN, p.beta));
}

// A listed set as the search makes it: x2 and aw from the program's geometry.
SolutionRecord Listed(const DesignParams& p, int z1, int zS, int z2, double x1, double xS)
{
    const Transverse t = PrepareTransverse(p.alphaN, p.beta);
    MeshState m;
    EvaluateCandidate(Candidate{z1, zS, z2, x1, xS}, p, t, m);
    EXPECT_FALSE(m.Rejected) << z1 << " " << zS << " " << z2;
    SolutionRecord r;
    r.z1 = z1;
    r.zS = zS;
    r.z2 = z2;
    r.x1 = x1;
    r.xS = xS;
    r.x2 = m.x2;
    r.aw = m.aw;
    return r;
}

}  // namespace

// ---- The formulas on published diameters ------------------------------------

TEST(ArcTangent, AgreesWithTheLibrary)
{
    // Across the nodes of its table and beyond 1, where it turns the argument.
    double worst = 0, at = 0;
    for (int i = 0; i <= 400000; ++i) {
        for (double t : {i * 2.5e-6, i * 1e-4, 1 / (1e-3 + i * 1e-4)}) {
            const double error = std::fabs(ArcTangent(t) - std::atan(t));
            if (error > worst) worst = error, at = t;
        }
    }
    EXPECT_LE(worst, 1e-15) << "at " << at;
    EXPECT_EQ(ArcTangent(0), 0);
    EXPECT_DOUBLE_EQ(ArcTangent(-0.75), -std::atan(0.75));
    EXPECT_DOUBLE_EQ(ArcTangent(-40), -std::atan(40));
    EXPECT_DOUBLE_EQ(ArcTangent(INFINITY), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(ArcTangent(-INFINITY), -std::numbers::pi / 2);
    EXPECT_TRUE(std::isnan(ArcTangent(NAN)));
}

TEST(ContactRatio, PublishedExternalPair)
{
    const CheckBasis b = Basis(3, 20, 0);
    // [A]: 1.202 for the pair at aw 56.5 with its tip diameters.
    EXPECT_NEAR(ContactRatioExternal(44.840 / 2, 33.8289 / 2, 79.400 / 2, 67.6579 / 2, 56.5, b.basePitch), 1.202, 5e-4);
    // The base radii from the basis give the same.
    EXPECT_NEAR(ContactRatioExternal(44.840 / 2, 12 * b.baseRadiusPerTooth, 79.400 / 2, 24 * b.baseRadiusPerTooth, 56.5,
                                     b.basePitch),
                1.2021, 1e-4);
}

TEST(ContactRatio, InternalPairTakesTheRingTipWithTheOppositeSign)
{
    const CheckBasis b = Basis(3, 20, 0);
    // [B] with [H]: the path of contact is 14.874 mm, 1.6795 base pitches.
    // Taking the ring's tip roll length with the external sign would give
    // about 3.21.
    const double eps = ContactRatioInternal(54.000 / 2, 45.105 / 2, 69.000 / 2, 67.658 / 2, 13.1683, b.basePitch);
    EXPECT_NEAR(eps, 1.6795, 2e-4);

    // A ring tip circle inside its base circle rolls on no involute: the
    // path then reaches the ring's base circle's tangent point ([H] 2.4441),
    // instead of being a number that is not one.
    EXPECT_NEAR(ContactRatioInternal(54.0 / 2, 45.105 / 2, 66.0 / 2, 67.658 / 2, 13.1683, b.basePitch), 2.4441, 2e-4);
}

TEST(TipThickness, PublishedGearsAgainstTheTracedFlank)
{
    struct Case {
        const char* what;
        double mn, alphaN, beta;
        bool ring;
        double z, x, da;
        double expected;  // mm, [H]
    };
    const std::vector<Case> cases = {
        {"[A] pinion", 3, 20, 0, false, 12, 0.6, 44.840, 1.26380},
        {"[A] gear", 3, 20, 0, false, 24, 0.36, 79.400, 2.21309},
        {"[B] pinion", 3, 20, 0, false, 16, 0, 54.000, 1.99710},
        // The ring of [B]: its x2 of +0.5 is −0.5 here.  Taken with the
        // handbook sign the tooth would come out 0.73 mm thicker.
        {"[B] ring", 3, 20, 0, true, 24, -0.5, 69.000, 2.62138},
        // Normal thickness of a helical pair: the transverse one times cos βa.
        {"[D] pinion", 3, 20, 30, false, 12, 0.09809, 48.153, 1.95450},
        {"[D] gear", 3, 20, 30, false, 60, 0, 213.842, 2.41563},
    };
    for (const Case& c : cases) {
        const CheckBasis b = Basis(c.mn, c.alphaN, c.beta);
        const double s = c.ring ? TipThicknessRing(c.z, c.x, c.da, b) : TipThicknessExternal(c.z, c.x, c.da, b);
        EXPECT_NEAR(s, c.expected, 2e-5) << c.what;
    }
}

TEST(TipThickness, PointedAtTheFlanksCrossingAndNegativeBeyond)
{
    const CheckBasis b = Basis(1, 20, 0);
    // [H]: the flanks of a standard 10-tooth gear meet on the diameter
    // 12.70947 mm.
    EXPECT_NEAR(TipThicknessExternal(10, 0, 12.709465, b), 0, 1e-5);
    EXPECT_LT(TipThicknessExternal(10, 0, 12.8, b), 0);
    EXPECT_GT(TipThicknessExternal(10, 0, 12.6, b), 0);
}

TEST(Undercut, LimitOfTheBasicRack)
{
    struct Case {
        double beta, z, x;
        double margin;  // x − (hFfP0/mn − z·sin²αt / (2·cos β)), [H]
    };
    // The usual limits: 2/sin²α ≈ 17.1 teeth for spur gears, 2·cos β/sin²αt
    // ≈ 11.5 teeth at β 30°.  The default tool, haP0 1.25·mn and ρaP0
    // 0.38·mn, ends its straight flank hFfP0 = 1.25 − 0.38·(1 − sin 20°) =
    // 0.9999677·mn below the reference line.  [H]
    const std::vector<Case> cases = {
        {0, 17, 0, -0.005657},   {0, 18, 0, 0.052832},   {0, 12, 0.29, -0.008101},
        {0, 12, 0.30, 0.001899}, {30, 11, 0, -0.046597}, {30, 12, 0, 0.040073},
    };
    for (const Case& c : cases) {
        const CheckBasis b = Basis(2, 20, c.beta);
        EXPECT_NEAR(UndercutMargin(c.z, c.x, b), c.margin, 1e-5) << "β " << c.beta << " z " << c.z << " x " << c.x;
    }
}

TEST(Undercut, LimitOfAnotherTool)
{
    // A tool with the addendum 1.4·mn and the tip radius 0.2·mn:
    // hFfP0 = 1.4 − 0.2·(1 − sin 20°) = 1.268404·mn, so that a spur gear of
    // 17 teeth unshifted is undercut by 0.274 and needs about 21.7 teeth.  [H]
    struct Case {
        double beta, z, x;
        double margin;
    };
    const std::vector<Case> cases = {
        {0, 17, 0, -0.274093},
        {0, 20, 0.1, 0.001374},
        {15, 14, 0.3, -0.067377},
    };
    for (const Case& c : cases) {
        const DesignParams q = Rack(2, 20, c.beta);
        const CheckBasis b = PrepareChecks(q, PrepareTransverse(q.alphaN, q.beta), CheckTool{1.4, 0.2, 0});
        EXPECT_NEAR(b.formDepth, 1.268404, 1e-6);
        EXPECT_NEAR(UndercutMargin(c.z, c.x, b), c.margin, 1e-5) << "β " << c.beta << " z " << c.z << " x " << c.x;
    }
}

TEST(InterferenceS2, PublishedInternalPairs)
{
    const CheckBasis b = Basis(3, 20, 0);
    const double rbS = 16 * b.baseRadiusPerTooth, rb2 = 24 * b.baseRadiusPerTooth;

    // [B] at its published αw and ax ([H] for the figures): the ring's tip
    // meets the line of action just short of the pinion's base circle, an
    // involute interference of 0.0014; the tips clear each other.
    const InternalInterference b1 =
        InterferenceS2(16, 24, 54.0 / 2, rbS, 69.0 / 2, rb2, 13.1683, Involute(31.0937 * kDeg));
    EXPECT_NEAR(b1.involute, -0.001427, 2e-5);
    EXPECT_NEAR(b1.trochoid, 0.040098, 2e-5);

    // [C]: x2 = +0.516 (da2 72 − 2·0.484·3 = 69.096, a 13.19995, αw 31.32092°)
    // clears the involute limit.
    const InternalInterference c1 =
        InterferenceS2(16, 24, 54.0 / 2, rbS, 69.096 / 2, rb2, 13.19995, Involute(31.32092 * kDeg));
    EXPECT_NEAR(c1.involute, 0.007297, 2e-5);
    EXPECT_NEAR(c1.trochoid, 0.041137, 2e-5);
}

TEST(InterferenceS2, TrochoidOfStandardInternalGears)
{
    const CheckBasis b = Basis(1, 20, 0);
    const double invAlpha = Involute(20 * kDeg);
    const auto trochoid = [&](int zS, int z2) {
        return InterferenceS2(zS, z2, zS / 2.0 + 1, zS * b.baseRadiusPerTooth, z2 / 2.0 - 1, z2 * b.baseRadiusPerTooth,
                              (z2 - zS) / 2.0, invAlpha)
            .trochoid;
    };
    // [B], p. T-45: a difference of more than 9 teeth avoids it.
    for (int zS : {30, 40, 60, 100, 150, 300})
        for (int dz : {10, 11, 15, 30}) EXPECT_GT(trochoid(zS, zS + dz), 0) << zS << "/" << zS + dz;
    // [H]: seven teeth of difference do not.
    EXPECT_NEAR(trochoid(40, 47), -0.00292, 1e-5);
    EXPECT_LT(trochoid(100, 107), 0);
}

// ---- One listed set -------------------------------------------------------------

TEST(CheckSolution, StandardSetOfTheDefaults)
{
    // (30, 30, 90) without shifts at mn 1, αn 20°: aw 30, da 32/32/88.  [H]
    const DesignParams p = Rack(1, 20, 0);
    const CheckFigures f = CheckSolution(Basis(1, 20, 0), Listed(p, 30, 30, 90, 0, 0));
    EXPECT_NEAR(f.contactRatio1S, 1.65351, 1e-5);
    // The ring's tip, at the standard clearance from the satellite's root,
    // reaches below the satellite's form circle: the usable path runs from
    // the form point (roll length 10·sin 20° − 0.9999677/sin 20° = 0.49652
    // mm) to the satellite's tip (6.10882 mm), not from the ring's tip
    // (−0.30660·mn before the form point); the tips alone would give 1.92099.
    EXPECT_NEAR(f.contactRatioS2, 1.81713, 1e-5);
    EXPECT_NEAR(f.tipThickness1, 0.73740, 1e-5);
    EXPECT_NEAR(f.tipThicknessS, 0.73740, 1e-5);
    EXPECT_NEAR(f.tipThickness2, 0.88925, 1e-5);
    EXPECT_NEAR(f.tipThicknessMin, 0.73740, 1e-5);
    EXPECT_NEAR(f.undercut1, 0.75470, 1e-5);
    EXPECT_NEAR(f.undercutS, 0.75470, 1e-5);
    EXPECT_NEAR(f.involuteS2, 0.12345, 1e-5);
    EXPECT_NEAR(f.trochoidS2, 0.010970, 1e-5);
    EXPECT_NEAR(f.ringTip, 1.71383, 1e-5);
    EXPECT_NEAR(f.workingAngle1S, 20, 1e-9);
    EXPECT_NEAR(f.workingAngleS2, 20, 1e-9);
    // Tips 1.0·mn and roots 1.25·mn below the reference: 0.25·mn both ways.
    EXPECT_NEAR(f.clearance1S, 0.25, 1e-12);
    EXPECT_NEAR(f.clearanceS2, 0.25, 1e-12);
    EXPECT_NEAR(f.form1, 0.48301, 1e-5);
    EXPECT_NEAR(f.formS1, 0.48301, 1e-5);
    EXPECT_NEAR(f.formS2, -0.30660, 1e-5);
    EXPECT_EQ(FailureText(MarkChecks(f, CheckLimits{})), "tvar S2");
}

TEST(CheckSolution, RingTipInsideItsBaseCircle)
{
    // (16, 19, 56) without shifts on gear 1 and the satellite: x2 = +0.7316,
    // and the program's da2 = 56 − 2·(1 + x2 − ΔyS2) = 52.000 mm against
    // db2 = 56·cos 20° = 52.623 mm.  [H]  With x2's sign turned in da2 the tip
    // would lie at 54.93 mm, above the base circle: this fails if the signs
    // are mixed up.
    const DesignParams p = Rack(1, 20, 0);
    const SolutionRecord r = Listed(p, 16, 19, 56, 0, 0);
    ASSERT_NEAR(r.x2, 0.73163, 1e-5);
    const CheckFigures f = CheckSolution(Basis(1, 20, 0), r);
    EXPECT_NEAR(f.ringTip, -0.31139, 1e-5);
    // Without a ring involute near its tip the path begins at the
    // satellite's form point: (gaS − gFS)/pbt, where the tips alone gave
    // 2.55299.
    EXPECT_NEAR(f.contactRatioS2, 1.76225, 1e-5);
    EXPECT_NEAR(f.formS2, -2.33437, 1e-4);
    EXPECT_NEAR(f.workingAngleS2, 6.59173, 1e-5);
    // The ring's thickness where its involute ends, at the base circle.
    EXPECT_NEAR(f.tipThickness2, 1.19222, 1e-5);
    EXPECT_NEAR(f.undercut1, -0.064145, 1e-5);
    // Without an involute near the ring's tip, both interference checks fail;
    // the trochoid one reads the working involute from xS + x2.
    EXPECT_NEAR(f.involuteS2, 19.0 / 56 - 1, 1e-9);
    EXPECT_NEAR(f.trochoidS2, -0.000742, 1e-6);
    const CheckFailures failed = MarkChecks(f, CheckLimits{});
    EXPECT_TRUE(failed.Has(Check::RingTip));
    EXPECT_TRUE(failed.Has(Check::InterferenceS2));
    EXPECT_TRUE(failed.Has(Check::Undercut1));
    EXPECT_FALSE(failed.Has(Check::UndercutS));
    EXPECT_FALSE(failed.Has(Check::ContactRatioS2));
    EXPECT_TRUE(failed.Has(Check::WorkingAngleS2));
    EXPECT_TRUE(failed.Has(Check::FormS2));
    EXPECT_FALSE(failed.Has(Check::WorkingAngle1S));
}

TEST(CheckSolution, WorkingAngleOfAnAlmostParallelRingMesh)
{
    // 25/22/74 at mn 2, β 15°, x1 = xS = 0.5: the common centre distance
    // 50.4497 mm leaves the mesh S–2 a working angle of 3.0828° (x2 0.6716),
    // which the working angle check refuses; the mesh 1–S works at 25.5063°.
    // [H]
    const DesignParams p = Rack(2, 20, 15);
    const SolutionRecord r = Listed(p, 25, 22, 74, 0.5, 0.5);
    ASSERT_NEAR(r.x2, 0.67162, 1e-5);
    ASSERT_NEAR(r.aw, 50.44966, 1e-5);
    const CheckFigures f = CheckSolution(Basis(2, 20, 15), r);
    EXPECT_NEAR(f.workingAngleS2, 3.08281, 1e-4);
    EXPECT_NEAR(f.workingAngle1S, 25.50627, 1e-4);
    const CheckFailures failed = MarkChecks(f, CheckLimits{});
    EXPECT_TRUE(failed.Has(Check::WorkingAngleS2));
    EXPECT_FALSE(failed.Has(Check::WorkingAngle1S));
    CheckLimits lenient;
    lenient.workingAngleMin = 3;
    EXPECT_FALSE(MarkChecks(f, lenient).Has(Check::WorkingAngleS2));
}

TEST(CheckSolution, ClearanceOfALongSatelliteAddendum)
{
    // haS 1.5 on the unshifted 30/30/90: the tips stand 1.5·mn above the
    // reference circles, the roots 1.25·mn below, so both meshes are left
    // −0.25·mn of clearance (the tip alteration keeps the ring's tip at the
    // same distance from the satellite's root).  [H]
    DesignParams p = Rack(1, 20, 0);
    p.haS = 1.5;
    const CheckFigures f =
        CheckSolution(PrepareChecks(p, PrepareTransverse(p.alphaN, p.beta)), Listed(p, 30, 30, 90, 0, 0));
    EXPECT_NEAR(f.clearance1S, -0.25, 1e-12);
    EXPECT_NEAR(f.clearanceS2, -0.25, 1e-12);
    const CheckFailures failed = MarkChecks(f, CheckLimits{});
    EXPECT_TRUE(failed.Has(Check::Clearance1S));
    EXPECT_TRUE(failed.Has(Check::ClearanceS2));
    // A tool with the addendum 1.8·mn leaves 0.3·mn.
    const CheckFigures deep = CheckSolution(
        PrepareChecks(p, PrepareTransverse(p.alphaN, p.beta), CheckTool{1.8, 0.38, 0}), Listed(p, 30, 30, 90, 0, 0));
    EXPECT_NEAR(deep.clearance1S, 0.3, 1e-12);
    EXPECT_NEAR(deep.clearanceS2, 0.3, 1e-12);
}

TEST(CheckSolution, RingsOwnAddendum)
{
    // 27/28/81, x2 −1.12681 (the program's sign), with ha2* = 1.0 instead of
    // the tip alteration: da2 = 81 − 2·(1 − 1.12681) = 81.2536 mm (the tip
    // alteration gives 81.000), εαS2 1.57717, the clearance to the
    // satellite's root 0.37681·mn.  [H]
    const DesignParams p = Rack(1, 20, 0);
    const SolutionRecord r = Listed(p, 27, 28, 81, 0, 0);
    ASSERT_NEAR(r.x2, -1.12681, 1e-5);
    const Transverse t = PrepareTransverse(p.alphaN, p.beta);
    const CheckBasis own = PrepareChecks(p, t, CheckTool{1.25, 0.38, 1.0});
    EXPECT_NEAR(RingTipDiameter(own, r), 81.25362, 1e-4);
    EXPECT_NEAR(RingTipDiameter(PrepareChecks(p, t), r), 81.0, 1e-9);
    const CheckFigures f = CheckSolution(own, r);
    EXPECT_NEAR(f.contactRatioS2, 1.57717, 1e-5);
    EXPECT_NEAR(f.clearanceS2, 0.37681, 1e-5);
    EXPECT_NEAR(f.formS2, 0.68551, 1e-5);
    EXPECT_NEAR(f.ringTip, 2.56926, 1e-5);
    EXPECT_NEAR(DescribeSolution(own, r).ring.da, 81.25362, 1e-4);
    // The search's own figures do not move.
    EXPECT_EQ(CheckSolution(own, r).contactRatio1S, CheckSolution(PrepareChecks(p, t), r).contactRatio1S);
}

TEST(CheckSolution, FormCircleOfTheToolsTipRadius)
{
    // The unshifted 27/27/81: the ring's tip meets the satellite at the roll
    // length 1.3434 mm; the satellite's form point lies at
    // 13.5·sin 20° − hFfP0/sin 20°, hFfP0 = 1.25 − ρaP0·(1 − sin 20°).  A
    // smaller tip radius cuts the involute deeper.  [H]
    struct Case {
        double tipRadius;
        double form;   // (gNf − gFf)/mn of the satellite in S–2
        double dFf;    // mm
        double ratio;  // εαS2 on the usable involute
        bool passes;
    };
    const std::vector<Case> cases = {
        {0.38, -0.35111, 25.59679, 1.80520, false},
        {0.20, -0.00483, 25.51438, 1.92250, false},
        {0.15, 0.09136, 25.49479, 1.92414, true},
        {0.00, 0.37993, 25.44463, 1.92414, true},
    };
    const DesignParams p = Rack(1, 20, 0);
    const SolutionRecord r = Listed(p, 27, 27, 81, 0, 0);
    for (const Case& c : cases) {
        const CheckBasis b = PrepareChecks(p, PrepareTransverse(p.alphaN, p.beta), CheckTool{1.25, c.tipRadius, 0});
        const SetDetails s = DescribeSolution(b, r);
        EXPECT_NEAR(s.figures.formS2, c.form, 1e-5) << c.tipRadius;
        EXPECT_NEAR(s.satellite.dFf, c.dFf, 1e-5) << c.tipRadius;
        EXPECT_NEAR(s.figures.contactRatioS2, c.ratio, 1e-5) << c.tipRadius;
        EXPECT_EQ(!MarkChecks(s.figures, CheckLimits{}).Has(Check::FormS2), c.passes) << c.tipRadius;
    }
}

TEST(DescribeSolution, PublishedHelicalPairAsGearAndSatellite)
{
    // [D] as gear 1 and a satellite, with a 132-tooth ring at the same aw.
    const DesignParams p = Rack(3, 20, 30);
    const SolutionRecord r = Listed(p, 12, 60, 132, 0.09809, 0);
    ASSERT_NEAR(r.aw, 125, 1e-4);
    const SetDetails s = DescribeSolution(Basis(3, 20, 30), r);

    struct Row {
        const char* what;
        const GearDetails& g;
        double d, db, dw, da, df;
    };
    const Row rows[] = {
        {"gear 1", s.gear1, 41.569, 38.322, 41.667, 48.153, 34.657},
        {"satellite", s.satellite, 207.846, 191.611, 208.333, 213.842, 200.346},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(row.g.d, row.d, 1e-3) << row.what;
        EXPECT_NEAR(row.g.db, row.db, 1e-3) << row.what;
        EXPECT_NEAR(row.g.dw, row.dw, 1e-3) << row.what;
        EXPECT_NEAR(row.g.da, row.da, 1.5e-3) << row.what;
        EXPECT_NEAR(row.g.df, row.df, 1.5e-3) << row.what;
    }
    EXPECT_EQ(s.gear1.z, 12);
    EXPECT_EQ(s.satellite.z, 60);
    EXPECT_NEAR(s.mesh1S.alphaTw / kDeg, 23.1126, 1e-4);
    // [H], on the program's own tips.
    EXPECT_NEAR(s.mesh1S.contactRatio, 1.29391, 1e-4);
    EXPECT_NEAR(s.gear1.tipThickness, 0.65132 * 3, 1e-4);
    // The ring (x2 = −0.0981, the same working angle as the mesh 1–S).
    EXPECT_NEAR(s.ring.x, -0.09809, 1e-5);
    EXPECT_NEAR(s.ring.d, 457.261, 1e-3);
    EXPECT_NEAR(s.ring.dw, 458.333, 1e-3);
    EXPECT_NEAR(s.ring.da, 451.846, 1e-3);
    EXPECT_NEAR(s.ring.df, 465.350, 1e-3);
    EXPECT_NEAR(s.meshS2.alphaTw / kDeg, 23.1126, 1e-4);
    // The ring's tip meets the satellite 0.083·mn of roll length below its
    // form circle (dFf 202.350 mm): the usable path is shorter than the
    // tips' 1.51481.  [H]
    EXPECT_NEAR(s.figures.formS2, -0.08336, 1e-4);
    EXPECT_NEAR(s.satellite.dFf, 202.350, 1e-3);
    EXPECT_NEAR(s.gear1.dFf, 38.382, 1e-3);
    EXPECT_NEAR(s.meshS2.contactRatio, 1.48989, 1e-4);
    EXPECT_NEAR(s.meshS2.dwSatellite, 208.333, 1e-3);
}

TEST(DescribeSolution, RingRootFollowsTheProgramsShiftSign)
{
    // The ring of [B] (x2 = −0.5 here): df2 82.500 as published; with the
    // handbook sign taken over unchanged it would be 76.5.
    SolutionRecord r;
    r.z1 = 16;  // any set: only the ring's own root is read
    r.zS = 16;
    r.z2 = 24;
    r.x2 = -0.5;
    r.aw = 13.1683;
    const SetDetails s = DescribeSolution(Basis(3, 20, 0), r);
    EXPECT_NEAR(s.ring.df, 82.500, 1e-9);
    EXPECT_NEAR(s.ring.d, 72.000, 1e-9);
    EXPECT_NEAR(s.ring.db, 67.658, 1e-3);
}

TEST(CheckSolution, AgreesWithTheProgramsDiametersAndAngles)
{
    // Every solution of the defaults widened, spur and helical: the checks'
    // tip diameters and working angles, taken from aw alone, are the ones the
    // program draws.
    for (double betaDeg : {0.0, 17.5}) {
        DesignParams p = WideWorkload();
        p.z1max = 30;
        p.zSmax = 30;
        p.betaDeg = betaDeg;
        p.beta = betaDeg * kDeg;
        Transverse t;
        const std::vector<SolutionRecord> rows = SearchRecords(p, SearchInput{3, 4}, t);
        ASSERT_GT(rows.size(), 1000u);

        const CheckBasis b = PrepareChecks(p, t);
        for (std::size_t i = 0; i < rows.size(); i += 37) {
            SolutionRecord r = rows[i];
            MeshState m;
            const Diameters d = SolutionDiameters(Candidate{r.z1, r.zS, r.z2, r.x1, r.xS}, p, t, m);
            // The listed x2 is cleaned of round-off near 0; take the exact one.
            r.x2 = m.x2;
            const SetDetails s = DescribeSolution(b, r);
            EXPECT_NEAR(s.gear1.da, d.da1, 1e-9) << i;
            EXPECT_NEAR(s.satellite.da, d.daS, 1e-9) << i;
            EXPECT_NEAR(s.ring.da, d.da2, 1e-9) << i;
            EXPECT_NEAR(s.gear1.dw, d.dw1, 1e-9) << i;
            EXPECT_NEAR(s.satellite.dw, d.dwS, 1e-9) << i;
            EXPECT_NEAR(s.ring.dw, d.dw2, 1e-9) << i;
            EXPECT_NEAR(s.mesh1S.alphaTw, m.alphaTw1S, 1e-9) << i;
            EXPECT_NEAR(s.meshS2.alphaTw, m.alphaTwS2, 1e-9) << i;

            // The set's figures are the formulas' on these diameters, with the
            // working involute of the mesh S–2 from the program's angle.
            // Where the contact begins above both form circles the path is
            // the tips' own; where it does not, what is left is shorter.
            const double rb1 = s.gear1.db / 2, rbS = s.satellite.db / 2, rb2 = s.ring.db / 2;
            const double tips1S = ContactRatioExternal(d.da1 / 2, rb1, d.daS / 2, rbS, r.aw, b.basePitch);
            const double tipsS2 = ContactRatioInternal(d.daS / 2, rbS, d.da2 / 2, rb2, r.aw, b.basePitch);
            if (s.figures.form1 >= 0 && s.figures.formS1 >= 0) {
                EXPECT_NEAR(s.figures.contactRatio1S, tips1S, 1e-9) << i;
            } else if (!std::isnan(s.figures.contactRatio1S)) {
                EXPECT_LT(s.figures.contactRatio1S, tips1S) << i;
            }
            if (s.figures.formS2 >= 0) {
                EXPECT_NEAR(s.figures.contactRatioS2, tipsS2, 1e-9) << i;
            } else if (!std::isnan(s.figures.contactRatioS2)) {
                EXPECT_LT(s.figures.contactRatioS2, tipsS2) << i;
            }
            const InternalInterference mesh =
                InterferenceS2(r.zS, r.z2, d.daS / 2, rbS, d.da2 / 2, rb2, r.aw, Involute(m.alphaTwS2));
            EXPECT_NEAR(s.figures.involuteS2, mesh.involute, 1e-9) << i;
            EXPECT_NEAR(s.figures.trochoidS2, mesh.trochoid, 1e-9) << i;
            EXPECT_NEAR(s.figures.tipThickness2, TipThicknessRing(r.z2, r.x2, d.da2, b) / p.mn, 1e-9);
        }
    }
}

// ---- Limits and marks ----------------------------------------------------------

TEST(MarkChecks, EachLimitAtItsEdge)
{
    CheckFigures pass;
    pass.contactRatio1S = pass.contactRatioS2 = 1.5;
    pass.tipThickness1 = pass.tipThicknessS = pass.tipThickness2 = pass.tipThicknessMin = 0.5;
    pass.undercut1 = pass.undercutS = 0.3;
    pass.involuteS2 = pass.trochoidS2 = pass.interferenceS2 = 0.05;
    pass.ringTip = 1;
    pass.workingAngle1S = pass.workingAngleS2 = 22;
    pass.clearance1S = pass.clearanceS2 = 0.25;
    pass.form1 = pass.formS1 = pass.formS2 = 0.2;
    const CheckLimits limits;
    ASSERT_FALSE(MarkChecks(pass, limits).Any());

    struct Edge {
        Check check;
        double CheckFigures::*figure;
        double limit;
    };
    const Edge edges[] = {
        {Check::ContactRatio1S, &CheckFigures::contactRatio1S, 1.1},
        {Check::ContactRatioS2, &CheckFigures::contactRatioS2, 1.1},
        {Check::Tip1, &CheckFigures::tipThickness1, 0.2},
        {Check::TipS, &CheckFigures::tipThicknessS, 0.2},
        {Check::Tip2, &CheckFigures::tipThickness2, 0.2},
        {Check::Undercut1, &CheckFigures::undercut1, 0},
        {Check::UndercutS, &CheckFigures::undercutS, 0},
        {Check::InterferenceS2, &CheckFigures::interferenceS2, 0},
        {Check::RingTip, &CheckFigures::ringTip, 0},
        {Check::WorkingAngle1S, &CheckFigures::workingAngle1S, 15},
        {Check::WorkingAngleS2, &CheckFigures::workingAngleS2, 15},
        {Check::Clearance1S, &CheckFigures::clearance1S, 0.1},
        {Check::ClearanceS2, &CheckFigures::clearanceS2, 0.1},
        {Check::Form1, &CheckFigures::form1, 0},
        {Check::FormS1, &CheckFigures::formS1, 0},
        {Check::FormS2, &CheckFigures::formS2, 0},
    };
    for (const Edge& e : edges) {
        for (double step : {1e-9, 0.0, -1e-9}) {
            CheckFigures f = pass;
            f.*e.figure = e.limit + step;
            const CheckFailures failed = MarkChecks(f, limits);
            CheckFailures expected;
            if (step < 0) expected.Add(e.check);
            EXPECT_EQ(failed, expected) << CheckName(e.check) << " at " << e.limit << " + " << step;
        }
        CheckFigures f = pass;
        f.*e.figure = std::nan("");
        EXPECT_TRUE(MarkChecks(f, limits).Has(e.check)) << CheckName(e.check) << " not a number";
    }
}

TEST(MarkChecks, WorkingAngleWithinBothLimits)
{
    // The upper limit counts once it is set: 30° at most, both meshes.
    CheckFigures f;
    f.contactRatio1S = f.contactRatioS2 = 1.5;
    f.tipThickness1 = f.tipThicknessS = f.tipThickness2 = f.tipThicknessMin = 0.5;
    f.undercut1 = f.undercutS = f.interferenceS2 = f.ringTip = 0.3;
    f.clearance1S = f.clearanceS2 = 0.25;
    f.form1 = f.formS1 = f.formS2 = 0.1;
    f.workingAngle1S = 45;
    f.workingAngleS2 = 30;
    EXPECT_EQ(FailureText(MarkChecks(f, CheckLimits{})), "OK");
    CheckLimits upper;
    upper.workingAngleMax = 30;
    EXPECT_EQ(FailureText(MarkChecks(f, upper)), "αw 1S");
    f.workingAngleS2 = 30 + 1e-9;
    EXPECT_EQ(FailureText(MarkChecks(f, upper)), "αw 1S, αw S2");
    const CheckReading r = ReadCheck(f, upper, Check::WorkingAngle1S);
    EXPECT_EQ(r.limit, 15);
    EXPECT_EQ(r.upper, 30);
    EXPECT_EQ(ReadCheck(f, upper, Check::Clearance1S).upper, std::numeric_limits<double>::infinity());
}

TEST(MarkChecks, ChangedLimitsMarkTheSameFigures)
{
    CheckFigures f;
    f.contactRatio1S = 1.3;
    f.contactRatioS2 = 1.05;
    f.tipThickness1 = f.tipThicknessMin = 0.22;
    f.tipThicknessS = 0.4;
    f.tipThickness2 = 0.6;
    f.undercut1 = -0.02;
    f.undercutS = 0.1;
    f.involuteS2 = 0.01;
    f.trochoidS2 = f.interferenceS2 = -0.001;
    f.ringTip = 0.5;
    f.workingAngle1S = 21;
    f.workingAngleS2 = 16;
    f.clearance1S = 0.25;
    f.clearanceS2 = 0.12;
    f.form1 = f.formS1 = 0.3;
    f.formS2 = 0.01;

    EXPECT_EQ(FailureText(MarkChecks(f, CheckLimits{})), "εαS2, podřez 1, interference S-2");

    CheckLimits strict;
    strict.contactRatio1S = 1.4;
    strict.tipThickness = 0.25;
    EXPECT_EQ(FailureText(MarkChecks(f, strict)), "εα1S, εαS2, hrot 1, podřez 1, interference S-2");
    strict.workingAngleMin = 18;
    strict.clearance = 0.15;
    strict.form = 0.02;
    EXPECT_EQ(FailureText(MarkChecks(f, strict)),
              "εα1S, εαS2, hrot 1, podřez 1, interference S-2, αw S2, vůle S2, tvar S2");

    CheckLimits lenient;
    lenient.contactRatioS2 = 1.0;
    lenient.undercut = -0.05;
    lenient.interference = -0.002;
    EXPECT_EQ(FailureText(MarkChecks(f, lenient)), "OK");

    const CheckReading r = ReadCheck(f, lenient, Check::InterferenceS2);
    EXPECT_EQ(r.figure, -0.001);
    EXPECT_EQ(r.limit, -0.002);
    EXPECT_EQ(ReadCheck(f, lenient, Check::RingTip).limit, 0);
}

TEST(FailureText, NamesInTheirFixedOrder)
{
    EXPECT_EQ(FailureText(CheckFailures{}), "OK");

    CheckFailures some;
    some.Add(Check::InterferenceS2);
    some.Add(Check::UndercutS);
    some.Add(Check::Tip1);
    some.Add(Check::ContactRatioS2);
    EXPECT_EQ(FailureText(some), "εαS2, hrot 1, podřez S, interference S-2");

    CheckFailures all;
    for (int i = kCheckCount - 1; i >= 0; --i) all.Add(static_cast<Check>(i));
    EXPECT_EQ(FailureText(all),
              "εα1S, εαS2, hrot 1, hrot S, hrot 2, podřez 1, podřez S, interference S-2, hlava 2, αw 1S, "
              "αw S2, vůle 1S, vůle S2, tvar 1, tvar S1, tvar S2");

    CheckFailures one;
    one.Add(Check::RingTip);
    EXPECT_EQ(FailureText(one), "hlava 2");
}

// ---- A published planetary stage found by a search -------------------------------

TEST(PublishedStage, FoundBySearchWithItsFigures)
{
    // [E] University of Ljubljana, LECAD, "Analysis of Planetary Transmissions",
    // test run of its calculation (lecad.uni-lj.si/~leon/FS/
    // PlanetryTransmissions/node8.html): sun input, ring held, carrier
    // output, 3 planets, z 21/43/108, mn 1.75, αn 20°, β 0, basic rack
    // addendum 1.0 and clearance 0.25·mn; x 0.4380/0.0426/0.0000, ratio
    // 6.14286, a 56.8 mm, da 41.7008/78.8170/185.4992 mm.
    DesignParams p;
    p.k = 3;
    p.z1min = p.z1max = 21;
    p.zSmin = 40;
    p.zSmax = 46;
    p.z2max = 120;
    p.Delta = 0.01;
    p.mn = 1.75;
    p.xStep = 0.0001;
    p.x1min = p.x1max = 0.438;
    p.xSmin = p.xSmax = 0.0426;
    p.x2min = -1;
    p.x2max = 1;
    Transverse t;
    const std::vector<SolutionRecord> rows = SearchRecords(p, SearchInput{3, 6.14286}, t);
    const SolutionRecord* found = nullptr;
    for (const SolutionRecord& r : rows)
        if (r.zS == 43 && r.z2 == 108) found = &r;
    ASSERT_NE(found, nullptr) << rows.size() << " rows";
    const SolutionRecord r = *found;
    EXPECT_NEAR(r.aw, 56.8, 0.05);  // [E], to its printed digit
    EXPECT_NEAR(r.x2, 0.0, 5e-4);   // [E] 0.0000
    const SetDetails s = DescribeSolution(PrepareChecks(p, t), r);
    EXPECT_NEAR(s.gear1.d, 36.75, 1e-9);
    EXPECT_NEAR(s.satellite.d, 75.25, 1e-9);
    EXPECT_NEAR(s.ring.d, 189.0, 1e-9);
    EXPECT_NEAR(s.gear1.da, 41.7008, 2e-3);
    EXPECT_NEAR(s.satellite.da, 78.8170, 2e-3);
    EXPECT_NEAR(s.ring.da, 185.4992, 2e-3);
    // [H] from the published geometry and the default tool (haP0 1.25·mn,
    // ρaP0 0.38·mn): αtw 1–S 22.1106°, S–2 19.7909°, 0.25·mn of clearance in
    // both meshes, the mesh 1–S on the involute.  The ring's tip, at the
    // standard clearance from the planet's root, meets the planet 0.244·mn
    // of roll length below its form circle (dFf 72.486 mm): "tvar S2", and
    // εαS2 counts the planet's involute from its form circle only.
    EXPECT_NEAR(s.figures.workingAngle1S, 22.11064, 1e-3);
    EXPECT_NEAR(s.figures.workingAngleS2, 19.79088, 1e-3);
    EXPECT_NEAR(s.figures.contactRatio1S, 1.49324, 1e-4);
    EXPECT_NEAR(s.figures.contactRatioS2, 1.82655, 1e-4);
    EXPECT_NEAR(s.figures.clearance1S, 0.25, 1e-9);
    EXPECT_NEAR(s.figures.clearanceS2, 0.25, 1e-4);
    EXPECT_NEAR(s.figures.form1, 0.32211, 1e-4);
    EXPECT_NEAR(s.figures.formS1, 0.98397, 1e-4);
    EXPECT_NEAR(s.figures.formS2, -0.24435, 1e-4);
    EXPECT_EQ(FailureText(MarkChecks(s.figures, CheckLimits{})), "tvar S2");
}

// ---- How many sets of a broad search each check refuses ------------------------

TEST(CheckCounts, BroadSearchWithTheDefaultLimits)
{
    // A report, not a check of figures: the search u 5.2, k 4, z 12..60,
    // z2 ≤ 400, Δ 1 %, x −0.5..1 step 0.05, the rest at the defaults, each
    // set checked as the list checks it.  It takes minutes; it runs when
    // PLANETOVKA_COUNT_CHECKS is set and prints the count of every check.
    if (!std::getenv("PLANETOVKA_COUNT_CHECKS")) GTEST_SKIP() << "set PLANETOVKA_COUNT_CHECKS=1 to count";
    DesignParams p;
    p.k = 4;
    p.z1min = p.zSmin = 12;
    p.z1max = p.zSmax = 60;
    p.z2max = 400;
    p.Delta = 1;
    p.xStep = 0.05;
    p.x1min = p.xSmin = -0.5;
    p.x1max = p.xSmax = 1.0;
    struct Count {
        CheckBasis basis;
        bool ready = false;
        std::int64_t rows = 0, failing = 0, failingAdded = 0, onlyAdded = 0;
        std::int64_t failed[kCheckCount] = {};
        const SolutionSearch* search = nullptr;
        const DesignParams* params = nullptr;
        bool ProcessEvents() { return false; }
        bool Stale() const { return false; }
        bool RunAllowed() const { return true; }
        void OnSolution(const SolutionRecord& r)
        {
            if (!ready) {
                basis = PrepareChecks(*params, search->TransverseQuantities());
                ready = true;
            }
            const CheckFailures f = MarkChecks(CheckSolution(basis, r), CheckLimits{});
            ++rows;
            failing += f.Any();
            // The checks after the first nine, alone and with none of the nine.
            const bool added = (f.Bits() >> 9) != 0;
            failingAdded += added;
            onlyAdded += added && (f.Bits() & 0x1FF) == 0;
            for (int c = 0; c < kCheckCount; ++c) failed[c] += f.Has(static_cast<Check>(c));
        }
    } count;
    SolutionSearch search(p, SearchInput{3, 5.2});
    count.search = &search;
    count.params = &p;
    search.Run(count);
    ASSERT_GT(count.rows, 0);
    std::printf("rows %lld, failing any check %lld, passing %lld\n", static_cast<long long>(count.rows),
                static_cast<long long>(count.failing), static_cast<long long>(count.rows - count.failing));
    std::printf("failing a check after the first nine %lld, of them none of the nine %lld\n",
                static_cast<long long>(count.failingAdded), static_cast<long long>(count.onlyAdded));
    for (int c = 0; c < kCheckCount; ++c)
        std::printf("%-18s %lld\n", CheckName(static_cast<Check>(c)), static_cast<long long>(count.failed[c]));
}
