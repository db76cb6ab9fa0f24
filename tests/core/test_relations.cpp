#include <gtest/gtest.h>

#include <cmath>

#include "core/relations.h"
#include "core/state.h"

using namespace planetovka;

namespace {

class Relations : public ::testing::Test {
protected:
    SessionState g;  // a session of each test's own, at its start
};

constexpr double kTol = 5e-5;  // the digits the window shows, and one more

TEST_F(Relations, StartStateSatisfiesModeThree)
{
    EXPECT_DOUBLE_EQ(g.n1 / g.nU, 4);
    EXPECT_NEAR(g.TU, 4 * g.T1, 1e-6);
    EXPECT_NEAR(g.T2, g.TU - g.T1, 1e-6);
    EXPECT_NEAR(TorqueFrom(80, 13000), 58.7649, kTol);
    EXPECT_NEAR(TorqueFrom(80, 3250), 235.0596, kTol);
    EXPECT_NEAR(PowerFrom(TorqueFrom(80, 13000), 13000), 80, 1e-12);
    EXPECT_EQ(g.u1U, 0);
    EXPECT_EQ(g.z1 + g.zS + g.z2, 150);
}

TEST_F(Relations, BlockedMemberRuleByMode)
{
    // The blocked member: power and speed 0, the reaction torque.
    struct Case {
        int mode;
        double P1, P2, PU, n1, n2, nU, T1, T2, TU;
    };
    const Case cases[] = {
        {1, 0, 5, 6, 0, 2, 3, 30, 20, 50}, {2, 0, 5, 6, 0, 2, 3, 30, 20, 50}, {3, 4, 0, 6, 1, 0, 3, 10, 40, 50},
        {4, 4, 0, 6, 1, 0, 3, 10, 40, 50}, {5, 4, 5, 0, 1, 2, 0, 10, 20, 30}, {6, 4, 5, 0, 1, 2, 0, 10, 20, 30},
        {7, 4, 5, 6, 1, 2, 3, 10, 20, 50},  // the differential has no blocked member
    };
    for (const Case& c : cases) {
        g = SessionState{};
        g.ModeCode = c.mode;
        g.P1 = 4;
        g.P2 = 5;
        g.PU = 6;
        g.n1 = 1;
        g.n2 = 2;
        g.nU = 3;
        g.T1 = 10;
        g.T2 = 20;
        g.TU = 50;
        BlockedMemberRule(g);
        EXPECT_EQ(g.P1, c.P1) << c.mode;
        EXPECT_EQ(g.P2, c.P2) << c.mode;
        EXPECT_EQ(g.PU, c.PU) << c.mode;
        EXPECT_EQ(g.n1, c.n1) << c.mode;
        EXPECT_EQ(g.n2, c.n2) << c.mode;
        EXPECT_EQ(g.nU, c.nU) << c.mode;
        EXPECT_EQ(g.T1, c.T1) << c.mode;
        EXPECT_EQ(g.T2, c.T2) << c.mode;
        EXPECT_EQ(g.TU, c.TU) << c.mode;
    }
}

TEST_F(Relations, RatioUpdateInModeThree)
{
    g.uTarget = 5;
    RatioUpdate(g);
    BlockedMemberRule(g);
    EXPECT_NEAR(g.nU, 2600, 1e-9);
    EXPECT_NEAR(g.TU, 293.8245, kTol);
    EXPECT_NEAR(g.T2, 235.0596, kTol);
    EXPECT_EQ(g.P1, 80);
    EXPECT_EQ(g.PU, 80);
    EXPECT_EQ(g.n1, 13000);
}

TEST_F(Relations, RatioUpdateMendsAReparsedOutput)
{
    // Leaving the read-only TU field re-parsed "235.06" and recomputed PU.
    g.T1 = TorqueFrom(g.P1, g.n1);
    g.TU = 235.06;
    g.PU = PowerFrom(g.TU, g.nU);
    g.uTarget = 5;
    RatioUpdate(g);
    EXPECT_EQ(g.PU, g.P1);
    EXPECT_NEAR(g.PU, PowerFrom(g.TU, g.nU), 1e-12);
}

TEST_F(Relations, RatioConversionThereAndBackForAllModes)
{
    const double expected[] = {4.0 / 3, 0.75, 4, 0.25, 3, 1.0 / 3};
    for (int mode = 1; mode <= 6; ++mode) {
        const double base = BaseFromRatio(3, 4);
        EXPECT_DOUBLE_EQ(base, 4);
        const double u = RatioFromBase(mode, base);
        EXPECT_NEAR(u, expected[mode - 1], 1e-12) << mode;
        EXPECT_TRUE(RatioAdmissible(mode, u)) << mode;
        EXPECT_NEAR(BaseFromRatio(mode, u), 4, 1e-12) << mode;
    }
}

TEST_F(Relations, AdmissibleRangesAreOpen)
{
    struct Case {
        int mode;
        double u;
        bool ok;
    };
    const Case cases[] = {
        {1, 1, false},  {1, 1.5, true},   {1, 2, false},    {2, 0.5, false}, {2, 0.75, true}, {2, 1, false},
        {3, 2, false},  {3, 2.001, true}, {4, 0, false},    {4, 0.25, true}, {4, 0.5, false}, {5, 1, false},
        {5, 1e9, true}, {6, 0, false},    {6, 0.999, true}, {6, 1, false},   {9, -3, true},
    };
    for (const Case& c : cases) EXPECT_EQ(RatioAdmissible(c.mode, c.u), c.ok) << c.mode << " " << c.u;
}

TEST_F(Relations, ExtremeRatiosDescribeNoSet)
{
    struct Case {
        int mode;
        double u;
        bool ok;
    };
    const Case cases[] = {
        {3, 4, true},          {4, 0.25, true},    {1, 1.5, true},
        {6, 0.999, true},      {4, 1e-308, false},  // 1/u rounds the ratio of mode 2 onto 1
        {3, 1e300, false},                          // u - 1 == u: mode 1 would read 1
        {1, 1 + 1e-16, false}, {3, 2, false},      {9, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(RatioDescribesASet(c.mode, c.u), c.ok) << c.mode << " " << c.u;
    EXPECT_EQ(g.u, 4);  // nothing of the state changes
    EXPECT_EQ(g.u1U, 0);
}

TEST_F(Relations, SaneValues)
{
    EXPECT_TRUE(MemberValuesSane(g));
    const double insane[] = {1e101, 1e-101, 4e-316, INFINITY, NAN};
    for (double v : insane) {
        g = SessionState{};
        g.T1 = v;
        EXPECT_FALSE(MemberValuesSane(g)) << v;
    }
    // The blocked member's reaction counts as the display shows it.
    g = SessionState{};
    g.TU = 1e101;
    g.T2 = 0;
    EXPECT_FALSE(MemberValuesSane(g));
    const SessionState saved = g;
    g = SessionState{};
    g.P1 = 1;
    RestoreMemberValues(g, saved);
    EXPECT_EQ(g.TU, 1e101);
    EXPECT_EQ(g.P1, 80);
}

TEST_F(Relations, CarryOverToNewModes)
{
    // From mode 3 to 5 (u = 3): the largest speed goes to the input.
    g.ModeCode = 5;
    g.u = 3;
    CarryOver(g, LargestPower(g));
    BlockedMemberRule(g);
    EXPECT_EQ(g.n1, 13000);
    EXPECT_EQ(g.P2, 80);
    EXPECT_NEAR(g.n2, 4333.33, 0.005);
    EXPECT_NEAR(g.T1, 58.7649, kTol);
    EXPECT_NEAR(g.T2, 176.2947, kTol);
    EXPECT_NEAR(g.TU, 235.0596, kTol);
    EXPECT_EQ(g.PU, 0);
    EXPECT_EQ(g.nU, 0);

    // From mode 3 to 1 (u = 4/3): the ring gear takes the largest speed.
    g = SessionState{};
    g.ModeCode = 1;
    g.u = 4.0 / 3;
    CarryOver(g, LargestPower(g));
    BlockedMemberRule(g);
    EXPECT_EQ(g.n2, 13000);
    EXPECT_NEAR(g.nU, 9750, 1e-9);
    EXPECT_NEAR(g.T2, 58.7649, kTol);
    EXPECT_NEAR(g.TU, 78.3532, kTol);
    EXPECT_NEAR(g.T1, 19.5883, kTol);
    EXPECT_EQ(g.P1, 0);
    EXPECT_EQ(g.n1, 0);
}

TEST_F(Relations, CarryOverSpeedBelowOne)
{
    // One member stands still: the slower of the two moving ones.
    g.ModeCode = 4;
    g.u = 0.25;
    CarryOver(g, 80);
    EXPECT_EQ(g.nU, 3250);
    EXPECT_NEAR(g.n1, 13000, 1e-9);

    // All three move (leaving the differential): the slowest of the three.
    g = SessionState{};
    g.n1 = 13000;
    g.n2 = 2166.67;
    g.nU = 4875;
    g.ModeCode = 4;
    g.u = 0.25;
    CarryOver(g, 80);
    EXPECT_EQ(g.nU, 2166.67);
    EXPECT_DOUBLE_EQ(g.n1, 2166.67 / 0.25);
    EXPECT_TRUE(std::isfinite(g.T1) && std::isfinite(g.TU));
}

TEST_F(Relations, CarryOverGuards)
{
    g.n1 = g.n2 = g.nU = 0;
    g.ModeCode = 5;
    g.u = 3;
    CarryOver(g, 80);
    EXPECT_EQ(g.n1, 1e-6);
    EXPECT_TRUE(std::isfinite(g.T1));

    g = SessionState{};
    g.u = 0;
    const SessionState before = g;
    CarryOver(g, 80);
    EXPECT_EQ(g.n1, before.n1);
    EXPECT_EQ(g.P1, before.P1);
    EXPECT_EQ(g.T2, before.T2);
}

// The differential on the set's own relations, i = z2/z1 = 3.  Expected
// figures by hand: T2 = 3·T1, TU = 4·T1, P = T·n·π/30000, and the speeds
// by the sum member (1: n1 = 4·nU + 3·n2; 2: 3·n2 = 4·nU + n1; U: 4·nU =
// n1 + 3·n2).  The walk from the start state with z 27/27/81 is a
// designer's hand check of the start state: 80 kW at 13000 rev/min.
class DifferentialWalk : public Relations {
protected:
    void Enter(int input, double value)
    {
        double* targets[] = {&g.P1, &g.P2, &g.PU, &g.n1, &g.n2, &g.nU, &g.T1, &g.T2, &g.TU};
        *targets[input - 1] = value;
        g.LastInput = input;
        DifferentialUpdate(g);
    }
    void Start(int mode)
    {
        g.ModeCode = mode;
        g.Differential = true;
        DifferentialStart(g);
    }
    struct Figures {
        double P1, P2, PU, n1, n2, nU, T1, T2, TU;
    };
    // Powers and torques to 1e-4, speeds to 0.005 rev/min (the digits the
    // hand calculation carries).
    void Expect(const Figures& f, const char* where)
    {
        SCOPED_TRACE(where);
        EXPECT_NEAR(g.P1, f.P1, 1e-4);
        EXPECT_NEAR(g.P2, f.P2, 1e-4);
        EXPECT_NEAR(g.PU, f.PU, 1e-4);
        EXPECT_NEAR(g.n1, f.n1, 0.005);
        EXPECT_NEAR(g.n2, f.n2, 0.005);
        EXPECT_NEAR(g.nU, f.nU, 0.005);
        EXPECT_NEAR(g.T1, f.T1, 1e-4);
        EXPECT_NEAR(g.T2, f.T2, 1e-4);
        EXPECT_NEAR(g.TU, f.TU, 1e-4);
    }
};

TEST_F(DifferentialWalk, FromTheStartWithASingleInputAtTheCentralGear)
{
    g.z1 = 27;
    g.zS = 27;
    g.z2 = 81;
    Start(7);
    Expect({80, 40, 40, 13000, 2166.667, 1625, 58.7649, 176.2947, 235.0596}, "entered");
    Enter(4, 10000);
    Expect({80, 40, 40, 10000, 1666.667, 1250, 76.3944, 229.1831, 305.5775}, "n1 := 10000");
    Enter(2, 30);
    Expect({80, 30, 50, 10000, 1250, 1562.5, 76.3944, 229.1831, 305.5775}, "P2 := 30");
    Enter(7, 50);
    Expect({80, 30, 50, 15278.875, 1909.859, 2387.324, 50, 150, 200}, "T1 := 50");
}

TEST_F(DifferentialWalk, EnteringKeepsTheSumMember)
{
    // Single input at the carrier from the start state (P1 = PU = 80).
    Start(9);
    Expect({40, 40, 80, 6500, 2166.667, 3250, 58.7649, 176.2947, 235.0596}, "mode 9");

    // Single input at the ring gear: 80 kW at 13000 rev/min at 2.
    g = SessionState{};
    g.P2 = 80;
    g.n2 = 13000;
    g.T2 = 58.7649;
    Start(8);
    Expect({40, 80, 40, 19500, 13000, 4875, 19.5883, 58.7649, 78.3532}, "mode 8");

    // A second torque input keeps the sum member and splits again: from
    // mode 7 to mode 11 the carrier (40 kW at 1625 rev/min) is the sum.
    g = SessionState{};
    Start(7);
    Start(11);
    Expect({20, 20, 40, 3250, 1083.333, 1625, 58.7649, 176.2947, 235.0596}, "mode 11");

    const SessionState before = g;
    g.ModeCode = 3;
    DifferentialStart(g);
    EXPECT_EQ(g.P1, before.P1);
    EXPECT_EQ(g.n2, before.n2);
}

// Entries of each kind in the two-input modes, from the states entered above.
TEST_F(DifferentialWalk, EntriesWithTwoInputs)
{
    struct Case {
        const char* what;
        int from;     // single-input mode entered first (at 80 kW)
        bool atRing;  // that single input from 80 kW at 13000 rev/min at 2
        int mode, input;
        double value;
        Figures expected;
    };
    const Case cases[] = {
        // The other input keeps P2 = 40 at 2166.67; nU = (9750 + 3·2166.67)/4.
        {"mode 10, P1 := 60", 9, false, 10, 1, 60, {60, 40, 100, 9750, 2166.667, 4062.5, 58.7649, 176.2947, 235.0596}},
        // At the sum member: the three powers halve, the speeds stay.
        {"mode 10, PU := 40", 9, false, 10, 3, 40, {20, 20, 40, 6500, 2166.667, 3250, 29.3825, 88.1474, 117.5298}},
        // The powers stay, the torques halve and the speeds double.
        {"mode 11, n2 := 4333.333",
         9,
         false,
         11,
         5,
         4333.3333333,
         {40, 40, 80, 13000, 4333.333, 6500, 29.3825, 88.1474, 117.5298}},
        // 1 keeps 40 kW at 19500; n2 = (4·2437.5 + 19500)/3.
        {"mode 12, PU := 20", 8, true, 12, 3, 20, {40, 60, 20, 19500, 9750, 2437.5, 19.5883, 58.7649, 78.3532}},
        // The torques double, the speeds halve.
        {"mode 13, TU := 156.7064",
         8,
         true,
         13,
         9,
         156.70640,
         {40, 80, 40, 9750, 6500, 2437.5, 39.1766, 117.5298, 156.7064}},
        // U keeps 40 kW at 1625; n1 = 4·1625 + 3·3250.
        {"mode 14, P2 := 60", 7, false, 14, 2, 60, {100, 60, 40, 16250, 3250, 1625, 58.7649, 176.2947, 235.0596}},
        // The powers stay: T1 = 100, T2 = 300, TU = 400.
        {"mode 15, T1 := 100", 7, false, 15, 7, 100, {80, 40, 40, 7639.437, 1273.240, 954.930, 100, 300, 400}},
    };
    for (const Case& c : cases) {
        g = SessionState{};
        if (c.atRing) {
            g.P2 = 80;
            g.n2 = 13000;
            g.T2 = 58.7649;
        }
        Start(c.from);
        g.ModeCode = c.mode;  // the second box keeps the state: the sum member is the same
        Enter(c.input, c.value);
        Expect(c.expected, c.what);
    }
}

// Every entry kind in all nine modes keeps the set's relations, and keeps
// what the entry keeps.  The relations are written here by hand, term by
// term, not taken from the program.
TEST_F(DifferentialWalk, EveryEntryKeepsTheBalanceInAllModes)
{
    struct ModeCase {
        int mode;
        int sum;
    };  // sum member: 0 is 1, 1 is 2, 2 is U
    const ModeCase modes[] = {{7, 0}, {8, 1}, {9, 2}, {10, 2}, {11, 2}, {12, 1}, {13, 1}, {14, 0}, {15, 0}};
    const double factors[3] = {1, 3, 4};  // T1 : T2 : TU with i = 3
    for (const ModeCase& m : modes) {
        const bool twoInputs = m.mode >= 10;
        for (int input = 1; input <= 9; ++input) {
            g = SessionState{};
            // Entered at 80 kW at 13000 rev/min of its sum member, as above.
            if (m.sum == 1) {
                g.P2 = 80;
                g.n2 = 13000;
                g.T2 = 58.7649;
            }
            Start(m.sum == 0 ? 7 : m.sum == 1 ? 8 : 9);
            g.ModeCode = m.mode;
            const SessionState before = g;
            const int member = (input - 1) % 3, kind = (input - 1) / 3;
            double* P[3] = {&g.P1, &g.P2, &g.PU};
            double* n[3] = {&g.n1, &g.n2, &g.nU};
            double* T[3] = {&g.T1, &g.T2, &g.TU};
            const double* P0[3] = {&before.P1, &before.P2, &before.PU};
            const double* n0[3] = {&before.n1, &before.n2, &before.nU};
            const double* T0[3] = {&before.T1, &before.T2, &before.TU};
            // Powers lower (within the bounds), speeds and torques higher.
            const double factor = kind == 0 ? 0.7 : 1.6;
            const double entered = factor * (kind == 0 ? *P0[member] : kind == 1 ? *n0[member] : *T0[member]);
            Enter(input, entered);
            const std::string where = "mode " + std::to_string(m.mode) + ", input " + std::to_string(input);
            SCOPED_TRACE(where);

            for (int k = 0; k < 3; ++k) {
                EXPECT_GT(*P[k], 0);
                EXPECT_NEAR(*P[k], *T[k] * *n[k] * M_PI / 30000, 1e-9 * *P[k]);
                EXPECT_NEAR(*T[k], factors[k] * g.T1, 1e-9 * *T[k]);
            }
            const int a = m.sum == 0 ? 1 : 0, b = m.sum == 2 ? 1 : 2;
            EXPECT_NEAR(*P[m.sum], *P[a] + *P[b], 1e-9 * *P[m.sum]);
            EXPECT_NEAR(factors[m.sum] * *n[m.sum], factors[a] * *n[a] + factors[b] * *n[b], 1e-9 * *n[m.sum] * 4);

            // What each entry keeps.
            if (kind == 0 && member == m.sum) {
                for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(*n[k], *n0[k]);
            }
            if (kind == 0 && member != m.sum) {
                for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(*T[k], *T0[k]);
                const int kept = twoInputs ? (member == a ? b : a) : m.sum;
                EXPECT_DOUBLE_EQ(*P[kept], *P0[kept]);
                EXPECT_DOUBLE_EQ(*n[kept], *n0[kept]);
            }
            if (kind != 0) {
                for (int k = 0; k < 3; ++k) EXPECT_NEAR(*P[k], *P0[k], 1e-12 * *P0[k]);
            }
            EXPECT_DOUBLE_EQ(kind == 0 ? *P[member] : kind == 1 ? *n[member] : *T[member], entered);
        }
    }
}

// A power at the sum member rescales its partners in the old proportion.
// With partners 1e18 apart the difference form of the smaller share cancels
// to zero; it is then its part of the sum, and every member keeps power.
TEST(DifferentialUpdate, ARescaleKeepsAShareTooSmallForTheDifference)
{
    struct Case {
        int mode, input;      // the sum member's power entered
        double small, large;  // the partners before
        double sum;           // entered
    };
    const Case cases[] = {
        {7, 1, 45.73, 5e19, 1400},   // sum 1: P2 := P1·P2/(PU + P2), PU := P1 − P2
        {10, 3, 45.73, 5e19, 1400},  // sum U: P2 := PU/(P1/P2 + 1), P1 := PU − P2
        {12, 2, 45.73, 5e19, 1400},  // sum 2: PU := P2/(P1/PU + 1), P1 := P2 − PU
    };
    for (const Case& c : cases) {
        SessionState g;
        g.ModeCode = c.mode;
        g.Differential = true;
        double* const power[3] = {&g.P1, &g.P2, &g.PU};
        // The sum member's partners: the small one first in the order 1, 2, U.
        const int sumIndex = c.input - 1;
        int partner[2], n = 0;
        for (int m = 0; m < 3; ++m)
            if (m != sumIndex) partner[n++] = m;
        const bool ringFirst = c.mode == 7;  // mode 7 rescales the ring gear first
        *power[partner[ringFirst ? 1 : 0]] = c.small;
        *power[partner[ringFirst ? 0 : 1]] = c.large;
        *power[sumIndex] = c.sum;
        g.n1 = g.n2 = g.nU = 1000;
        g.LastInput = c.input;
        DifferentialUpdate(g);
        const double smallShare = *power[partner[ringFirst ? 1 : 0]];
        EXPECT_NEAR(smallShare, 1400 * 45.73 / (45.73 + 5e19), 1e-30) << c.mode;
        EXPECT_GT(smallShare, 0) << c.mode;
        EXPECT_DOUBLE_EQ(*power[partner[ringFirst ? 0 : 1]], 1400) << c.mode;
        for (double T : {g.T1, g.T2, g.TU}) EXPECT_GT(T, 0) << c.mode;
    }
}

TEST(DifferentialUpdatePowers, SumAndRestByMode)
{
    // After any power entry the sum member carries the sum of the two others.
    // The state before is a set's: torques 10 : 30 : 40 (i = 3), each speed
    // carrying its member's power.
    struct Case {
        int mode, input;
        double P1, P2, PU;
    };
    const Case cases[] = {
        {10, 1, 10, 20, 30},  // a partner of two inputs: PU the new sum
        {12, 2, 10, 40, 30},  // the sum member of two inputs: rescale
        {14, 3, 50, 20, 30},  // a partner of two inputs: P1 the new sum
        {8, 1, 10, 20, 10},   // a partner of a single input: PU the rest
        {9, 3, 10, 20, 30},   // the single input: rescale
    };
    for (const Case& c : cases) {
        SessionState g;
        g.ModeCode = c.mode;
        g.P1 = c.P1;
        g.P2 = c.P2;
        g.PU = c.PU;
        g.T1 = 10;
        g.T2 = 30;
        g.TU = 40;
        g.n1 = 30000 * c.P1 / (M_PI * 10);
        g.n2 = 30000 * c.P2 / (M_PI * 30);
        g.nU = 30000 * c.PU / (M_PI * 40);
        g.LastInput = c.input;
        DifferentialUpdate(g);
        const SessionState& s = g;
        const bool sum1 = c.mode == 7 || c.mode >= 14;
        const bool sum2 = c.mode == 8 || c.mode == 12 || c.mode == 13;
        const double sum = sum1 ? s.P1 : sum2 ? s.P2 : s.PU;
        const double parts = sum1 ? s.P2 + s.PU : sum2 ? s.P1 + s.PU : s.P1 + s.P2;
        EXPECT_NEAR(sum, parts, 1e-9) << c.mode << "/" << c.input;
    }
}

TEST_F(Relations, LeavingTheDifferentialRestoresTheStartValues)
{
    g.ModeCode = 7;
    DifferentialStart(g);
    g.DiffModeCode = 7;
    g.ModeCode = 3;
    CarryOver(g, DifferentialEntryPower(g));
    BlockedMemberRule(g);
    EXPECT_EQ(g.P1, 80);
    EXPECT_EQ(g.PU, 80);
    EXPECT_EQ(g.n1, 13000);
    EXPECT_NEAR(g.nU, 3250, 1e-9);
    EXPECT_NEAR(g.T1, 58.7649, kTol);
    EXPECT_NEAR(g.TU, 235.0596, kTol);
    EXPECT_NEAR(g.T2, 176.2947, kTol);
}

TEST_F(Relations, EntryPowerByDifferentialMode)
{
    g.P1 = 1;
    g.P2 = 2;
    g.PU = 4;
    const std::pair<int, double> cases[] = {{7, 1},  {8, 2},  {9, 4},  {10, 3}, {11, 3},
                                            {12, 5}, {13, 5}, {14, 6}, {15, 6}};
    for (auto [mode, power] : cases) {
        g.DiffModeCode = mode;
        EXPECT_EQ(DifferentialEntryPower(g), power) << mode;
    }
}

// The satellite's speed relative to the carrier, by hand: the central gear's
// speed relative to the carrier times z1/zS, |n1 − nU| where 1 and U turn the
// same way, n1 + nU where they turn against each other.
TEST_F(Relations, SatelliteSpeed)
{
    struct Case {
        const char* what;
        bool takenOver;
        int z1, zS, z2;
        int mode;
        double u, n1, n2, nU;
        double nS;
    };
    const Case cases[] = {
        // Ring gear held, 25/22/74 (u = 3.96): (13000 − 3282.83)·25/22.
        {"25/22/74 taken over, mode 3", true, 25, 22, 74, 3, 3.96, 13000, 0, 13000 / 3.96, 11042.24},
        // Not taken over: the speeds' own set, z2/z1 = 2.96, zS = 0.98·z1.
        {"25/22/74 not taken over", false, 25, 22, 74, 3, 3.96, 13000, 0, 13000 / 3.96, 9915.48},
        // A ratio typed after the take-over is no longer the set's.
        {"taken over, another ratio", true, 25, 22, 74, 3, 4, 13000, 0, 3250, 9750},
        {"the start state", false, 30, 30, 90, 3, 4, 13000, 0, 3250, 9750},
        // Carrier held: n1·z1/zS.
        {"carrier held, taken over", true, 25, 22, 74, 5, 2.96, 13000, 13000 / 2.96, 0, 14772.73},
        // The differential entered from the start: zS/z1 = (3 − 1)/2.
        {"mode 7, i = 3", false, 30, 30, 90, 7, 4, 13000, 2166.667, 1625, 11375},
        // Ring as sum member: 1 turns against U.  (19500 + 4875)·30/30, the
        // same as the ring's (13000 − 4875)·90/30 relative to the carrier.
        {"mode 8, i = 3", false, 30, 30, 90, 8, 4, 19500, 13000, 4875, 24375},
        {"mode 8, 25/22/74 taken over", true, 25, 22, 74, 8, 4, 1000, 2000, 100, 1250},
        // i = 2.96: zS/z1 = 0.98, 1100/0.98.
        {"mode 12, 25/22/74 not taken over", false, 25, 22, 74, 12, 4, 1000, 2000, 100, 1122.449},
        {"mode 9, 25/22/74 taken over", true, 25, 22, 74, 9, 4, 1000, 2000, 1500, 568.18},
    };
    for (const Case& c : cases) {
        g = SessionState{};
        g.ToothSetTakenOver = c.takenOver;
        g.z1 = c.z1;
        g.zS = c.zS;
        g.z2 = c.z2;
        g.ModeCode = c.mode;
        g.Differential = c.mode >= 7;
        g.u = c.u;
        g.n1 = c.n1;
        g.n2 = c.n2;
        g.nU = c.nU;
        EXPECT_NEAR(SatelliteSpeed(g), c.nS, 0.01) << c.what;
    }
}

TEST(TurningSense, ByMode)
{
    // 1, 2, U: +1 with the input (or the sum member), −1 against, 0 held.
    struct Case {
        int mode;
        int s1, s2, sU;
    };
    const Case cases[] = {
        {1, 0, 1, 1},   {2, 0, 1, 1},   {3, 1, 0, 1},   {4, 1, 0, 1},   {5, 1, -1, 0},
        {6, -1, 1, 0},  {7, 1, -1, 1},  {14, 1, -1, 1}, {15, 1, -1, 1}, {8, -1, 1, 1},
        {12, -1, 1, 1}, {13, -1, 1, 1}, {9, 1, 1, 1},   {10, 1, 1, 1},  {11, 1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TurningSense(c.mode, Member::One), c.s1) << c.mode;
        EXPECT_EQ(TurningSense(c.mode, Member::Two), c.s2) << c.mode;
        EXPECT_EQ(TurningSense(c.mode, Member::U), c.sU) << c.mode;
    }
}

}  // namespace
