#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/geometry.h"

using namespace planetovka;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

TEST(InverseInvolute, RecoversTheAngle)
{
    bool converged = false;
    EXPECT_NEAR(InverseInvolute(Involute(20 * kDeg), &converged), 20 * kDeg, 1e-12);
    EXPECT_TRUE(converged);
    for (double deg : {2.0, 10.0, 25.0, 40.0, 55.0, 65.0}) {
        EXPECT_NEAR(InverseInvolute(Involute(deg * kDeg), &converged), deg * kDeg, 1e-10) << deg;
        EXPECT_TRUE(converged) << deg;
    }
}

TEST(InverseInvolute, TargetsWithoutAPrincipalRootEndAndAreMarked)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Not finite, or so large that the first step leaves (−π/2, π/2), where
    // the method would stop on the tangent's next branch.
    for (double target : {inf, -inf, nan, 5.0, 1e6, 1e300, -5.0, -1e300}) {
        bool converged = true;
        InverseInvolute(target, &converged);
        EXPECT_FALSE(converged) << target;
    }
}

TEST(InverseInvolute, NoPositiveRootNoAngle)
{
    // The iteration ends at its first iterate that is not positive, which
    // jumps about with the target; none of them is a working angle.
    for (double target : {-0.001, -0.0063, -0.0154, -0.16, 0.0, -0.0}) {
        bool converged = true;
        const double a = InverseInvolute(target, &converged);
        EXPECT_FALSE(converged) << target;
        EXPECT_TRUE(std::isfinite(a)) << target;
    }
    // Tiny positive targets still have their angle.
    bool converged = false;
    const double a = InverseInvolute(1e-10, &converged);
    EXPECT_TRUE(converged);
    EXPECT_NEAR(Involute(a), 1e-10, 1e-12);
}

// mn = 1, αn = 20°, β = 0, haS = 1, k = 3 (the defaults).
class CandidateTest : public ::testing::Test {
protected:
    DesignParams p;
    Transverse t = PrepareTransverse(p.alphaN, p.beta);
    MeshState m;

    void Evaluate(int z1, int zS, int z2, double x1 = 0, double xS = 0)
    {
        c = Candidate{z1, zS, z2, x1, xS};
        m.Rejected = false;
        EvaluateCandidate(c, p, t, m);
    }
    Candidate c;
};

TEST_F(CandidateTest, TransverseQuantitiesOfSpurGears)
{
    EXPECT_NEAR(t.alphaT, 20 * kDeg, 1e-15);
    EXPECT_NEAR(t.tanAlphaN, std::tan(20 * kDeg), 1e-15);
    EXPECT_NEAR(t.invAlphaT, 0.014904383867336446, 1e-15);
    EXPECT_EQ(t.cosAlphaT, std::cos(t.alphaT));
}

TEST_F(CandidateTest, ZeroShiftsStandardSet)
{
    Evaluate(30, 30, 90);
    ASSERT_FALSE(m.Rejected);
    EXPECT_NEAR(m.alphaTw1S, t.alphaT, 1e-12);
    EXPECT_NEAR(m.alphaTwS2, t.alphaT, 1e-12);
    EXPECT_NEAR(std::cos(m.alphaTw1S) * 60 / 60, 0.93969, 1e-5);
    EXPECT_NEAR(m.x2, 0, 1e-12);
    EXPECT_NEAR(m.aw, 30, 1e-12);
    SatelliteGap(c, p, t, m);
    EXPECT_NEAR(m.gap, 19.9615, 1e-4);

    MeshState fresh;
    const Diameters d = SolutionDiameters(c, p, t, fresh);
    EXPECT_NEAR(d.dw1, 30, 1e-9);
    EXPECT_NEAR(d.dw2, 90, 1e-9);
    EXPECT_NEAR(d.dwS, 30, 1e-9);
    EXPECT_NEAR(d.da1, 32, 1e-9);
    EXPECT_NEAR(d.da2, 88, 1e-9);
    EXPECT_NEAR(d.daS, 32, 1e-9);
}

TEST_F(CandidateTest, RingShiftMakesUpForALargerSatellite)
{
    Evaluate(27, 28, 81);
    ASSERT_FALSE(m.Rejected);
    EXPECT_NEAR(m.x2, -1.12681, 1e-5);
    EXPECT_NEAR(m.aw, 27.5, 1e-12);
    EXPECT_NEAR(m.sumXS2, m.x2, 1e-15);
    SatelliteGap(c, p, t, m);
    EXPECT_NEAR(m.gap, 17.6314, 1e-4);
    EXPECT_NEAR(SolutionDiameters(c, p, t, m).daS, 30, 1e-9);
}

TEST_F(CandidateTest, NoWorkingAngleForTheRingMeshKeepsTheEarlierState)
{
    Evaluate(30, 30, 90);
    const MeshState before = m;
    // c = cos 20° · 63/57 ≈ 1.0386.
    Evaluate(30, 27, 90);
    EXPECT_TRUE(m.Rejected);
    EXPECT_EQ(m.aw, before.aw);
    EXPECT_EQ(m.x2, before.x2);
    EXPECT_EQ(m.sumX1S, before.sumX1S);
    EXPECT_EQ(m.sumXS2, before.sumXS2);
    EXPECT_EQ(m.alphaTwS2, before.alphaTwS2);
}

TEST_F(CandidateTest, PositiveRingShiftFailsTheDefaultLimit)
{
    Evaluate(30, 29, 90);
    EXPECT_TRUE(m.Rejected);
    EXPECT_GT(m.x2, 0);
    // Steps after the mark still run: the distance is that of this candidate.
    EXPECT_NEAR(m.aw, 29.5, 1e-12);
    p.x2max = 5;
    Evaluate(30, 29, 90);
    EXPECT_FALSE(m.Rejected);
}

TEST_F(CandidateTest, RingShiftLimitsHaveATolerance)
{
    Evaluate(27, 29, 81);
    const double x2 = m.x2;  // ≈ −2.4691
    p.x2min = x2 + 0.5e-7;
    Evaluate(27, 29, 81);
    EXPECT_FALSE(m.Rejected);
    p.x2min = x2 + 2e-7;
    Evaluate(27, 29, 81);
    EXPECT_TRUE(m.Rejected);
}

TEST_F(CandidateTest, EvaluationNeverMarksACandidateAsAccepted)
{
    m.Rejected = true;
    EvaluateCandidate(Candidate{30, 30, 90, 0, 0}, p, t, m);
    EXPECT_TRUE(m.Rejected);
}

// Values stored although refused must not turn into a solution with nan or
// inf in it.
TEST_F(CandidateTest, DegenerateCandidatesAreRejected)
{
    Evaluate(30, 30, 90);
    const double aw = m.aw;
    Evaluate(-5, 5, 90);  // z1 + zS = 0
    EXPECT_TRUE(m.Rejected);
    Evaluate(-5, 5, 90, 0.5, 0.5);
    EXPECT_TRUE(m.Rejected);
    Evaluate(1, 1, 5, 3, 3);  // the first Newton step overshoots π/2
    EXPECT_TRUE(m.Rejected);
    // Shifts so negative that the working involute of the mesh 1–S is below
    // zero: the angle −0.106 rad that Newton ends on would pass every other
    // test of this candidate.
    p.x2max = 3;
    Evaluate(12, 12, 36, -0.5, -0.5);
    EXPECT_TRUE(m.Rejected);
    EXPECT_EQ(m.aw, aw);

    p.mn = 1e308;  // no upper limit: aw overflows
    Evaluate(30, 30, 90);
    EXPECT_TRUE(m.Rejected);
}

TEST(TransverseQuantities, HelixAngleWidensThePressureAngle)
{
    const Transverse t = PrepareTransverse(20 * kDeg, 15 * kDeg);
    EXPECT_NEAR(t.alphaT, std::atan(std::tan(20 * kDeg) / std::cos(15 * kDeg)), 1e-15);
    EXPECT_NEAR(t.invAlphaT, std::tan(t.alphaT) - t.alphaT, 1e-15);
}

TEST(SolutionDiameters, HelicalStandardSetScalesWithTheTransverseModule)
{
    DesignParams p;
    p.betaDeg = 15;
    p.beta = 15 * kDeg;
    p.mn = 2;
    const Transverse t = PrepareTransverse(p.alphaN, p.beta);
    MeshState m;
    const Diameters d = SolutionDiameters(Candidate{20, 25, 70, 0, 0}, p, t, m);
    const double mt = 2 / std::cos(15 * kDeg);
    EXPECT_NEAR(d.dw1, 20 * mt, 1e-9);
    EXPECT_NEAR(d.dwS, 25 * mt, 1e-9);
    EXPECT_NEAR(d.dw2, 70 * mt, 1e-9);
    EXPECT_NEAR(d.da1, 20 * mt + 4, 1e-9);
    EXPECT_NEAR(d.daS, 25 * mt + 4, 1e-9);
    EXPECT_NEAR(d.da2, 70 * mt - 4, 1e-9);
    EXPECT_NEAR(m.aw, 22.5 * mt, 1e-9);
}

}  // namespace
