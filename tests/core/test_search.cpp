#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "core/large_memory.h"
#include "core/search.h"
#include "core/state.h"
#include "tests/core/record_checks.h"
#include "tests/support/search_runs.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

// Records what the search hands over; optional actions play the user.
struct RecordingHook {
    SolutionSearch* search = nullptr;
    std::vector<SolutionRecord> solutions;
    std::int64_t events = 0;
    bool stale = false;
    bool allowed = true;
    // Answer "look at the flags" at every event point rather than only when
    // they ask for it: the search must behave the same either way.
    bool alwaysLook = false;
    std::function<void(RecordingHook&)> onEvents;
    std::function<void(RecordingHook&)> onSolution;

    bool ProcessEvents()
    {
        ++events;
        if (onEvents) onEvents(*this);
        return alwaysLook || stale || !allowed;
    }
    bool Stale() const { return stale; }
    bool RunAllowed() const { return allowed; }
    void OnSolution(const SolutionRecord& r)
    {
        solutions.push_back(r);
        if (onSolution) onSolution(*this);
    }
};

struct Outcome {
    std::vector<SolutionRecord> solutions;
    std::int64_t candidates = 0;
    std::int64_t events = 0;
};

Outcome Search(DesignParams p, SearchInput in = {}, RecordingHook hook = {})
{
    SolutionSearch search(p, in);
    hook.search = &search;
    search.Run(hook);
    return {hook.solutions, search.CandidatesTried(), hook.events};
}

struct Expected {
    int z1, zS, z2;
    double x2, aw;
};

TEST(SolutionSearch, DefaultsFindFiveSetsInOrder)
{
    const Outcome o = Search(DesignParams{});
    const Expected expected[] = {
        {27, 27, 81, 0, 27},         {27, 28, 81, -1.1268, 27.5}, {27, 29, 81, -2.4691, 28},
        {27, 30, 81, -3.9880, 28.5}, {30, 30, 90, 0, 30},
    };
    ASSERT_EQ(o.solutions.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const SolutionRecord& r = o.solutions[i];
        const Expected& e = expected[i];
        EXPECT_EQ(r.z1, e.z1) << i;
        EXPECT_EQ(r.zS, e.zS) << i;
        EXPECT_EQ(r.z2, e.z2) << i;
        EXPECT_EQ(r.x1, 0) << i;
        EXPECT_EQ(r.xS, 0) << i;
        EXPECT_NEAR(r.x2, e.x2, 5e-5) << i;
        EXPECT_NEAR(r.aw, e.aw, 1e-12) << i;
        EXPECT_EQ(r.D, 0) << i;
        EXPECT_GT(r.gap, 0) << i;
    }
    EXPECT_NEAR(o.solutions[1].gap, 17.6314, 1e-4);
    // Cleaned to exactly 0, not merely small.
    EXPECT_EQ(o.solutions[0].x2, 0);
    EXPECT_EQ(o.solutions[4].x2, 0);
    // z1 = 28 and 29 give rings 84 and 87, which three satellites cannot
    // share: 8 mountable triples with one shift pair each.
    EXPECT_EQ(o.candidates, 8);
    // Events once before every candidate evaluated and once after every
    // solution.  (30, 27, 90) and (30, 28, 90) are counted as tried without
    // an evaluation: the internal mesh would need c = cos 20° · 63/57 ≈
    // 1.0386 and cos 20° · 62/58 ≈ 1.0045, above 1 at their only shift sum.
    EXPECT_EQ(o.events, 6 + 5);
}

TEST(SolutionSearch, ShiftStepOfHalfAModule)
{
    DesignParams p;
    p.x1max = 1;
    p.xStep = 0.5;
    const Outcome o = Search(p);
    EXPECT_EQ(o.candidates, 8 * 3);
    ASSERT_EQ(o.solutions.size(), 14u);
    std::set<std::tuple<int, int, int, double>> found;
    for (const SolutionRecord& r : o.solutions) {
        EXPECT_EQ(r.xS, 0);  // its range is narrower than the step
        found.insert({r.z1, r.zS, r.z2, r.x1});
    }
    EXPECT_EQ(found.size(), 14u);
    EXPECT_EQ(found.count({27, 30, 81, 1.0}), 0u);  // x2 ≈ −5.468, below −5
    EXPECT_EQ(found.count({27, 30, 81, 0.5}), 1u);
    // Order: z1, zS, z2, then x1 inside.
    EXPECT_EQ(o.solutions[0].x1, 0);
    EXPECT_EQ(o.solutions[1].x1, 0.5);
    EXPECT_EQ(o.solutions[2].x1, 1);
    EXPECT_EQ(o.solutions[3].zS, 28);
}

// The i-th value of a shift range is min + i·step, and a typed end on the
// grid is tried although the sum of the steps lands just above it.
TEST(SolutionSearch, TheShiftGridTriesItsTypedEnd)
{
    struct Case {
        double min, max, step;
        std::vector<double> x1s;  // the values tried
    };
    const Case cases[] = {
        // 3 × 0.1 is 0.30000000000000004, above the stored 0.3.
        {0, 0.3, 0.1, {0, 0.1, 0.2, 0.30000000000000004}},
        // The running sum gives -2.8e-17 for the fourth value; it is 0.
        {-0.3, 0, 0.1, {-0.3, -0.19999999999999998, -0.09999999999999998, 0}},
        // 1.0 − 0.9 is 0.09999999999999998, narrower than the step in double.
        {0.9, 1.0, 0.1, {0.9, 1.0}},
        {0, 0.3, 0, {0}},
        {0.5, 0.3, 0.1, {}},
    };
    for (const Case& c : cases) {
        DesignParams p;
        p.xStep = c.step;
        p.x1min = c.min;
        p.x1max = c.max;
        p.x2min = -10;
        p.x2max = 5;
        p.k = 2;                           // every candidate that meshes is listed
        p.z1max = p.zSmin = p.zSmax = 27;  // one triple, (27, 27, 81)
        const Outcome o = Search(p);
        std::vector<double> x1s;
        for (const SolutionRecord& r : o.solutions) x1s.push_back(r.x1);
        EXPECT_EQ(x1s, c.x1s) << c.min << ".." << c.max << " step " << c.step;
        EXPECT_EQ(o.candidates, static_cast<std::int64_t>(c.x1s.size())) << c.min;
    }

    // The wide workload's x1 and xS from −0.5 to 1.0 in steps of 0.05: 31
    // values each, 1.0 among them.
    DesignParams p = WideWorkload();
    p.z1min = p.z1max = 27;
    p.zSmin = p.zSmax = 27;
    p.k = 2;
    p.x2min = -10;
    p.x2max = 5;
    const Outcome o = Search(p);
    std::set<double> x1s, xSs;
    for (const SolutionRecord& r : o.solutions) {
        x1s.insert(r.x1);
        xSs.insert(r.xS);
    }
    EXPECT_EQ(o.candidates, 31 * 31);  // of the rings 80 and 81 in the 1 % band, 81 mounts two
    EXPECT_TRUE(x1s.count(1.0) && xSs.count(1.0));
    EXPECT_TRUE(x1s.count(0.0) && xSs.count(0.0));  // exactly 0, not -2.8e-17
    for (double x : x1s) EXPECT_TRUE(x == 0 || std::abs(x) >= 0.05 - 1e-12) << x;
}

// An empty shift range reaches no candidate, and its steps count towards the
// hook's turn all the same: the search stays stoppable.
TEST(SolutionSearch, AnEmptyShiftRangeStaysStoppable)
{
    for (const bool emptyXS : {true, false}) {
        SCOPED_TRACE(emptyXS);
        DesignParams p;
        p.z1max = p.zSmax = 27;
        // x1 over 4.5e9 values of the grid, and xS (or x1) an empty range.
        p.xStep = 1e-9;
        p.x1min = -1.5;
        p.x1max = 3;
        p.xSmin = emptyXS ? 425 : -1.5;
        p.xSmax = emptyXS ? 0 : 3;
        RecordingHook hook;
        hook.onEvents = [&](RecordingHook& h) {
            h.stale = true;
            if (!emptyXS) p.x1min = 425;  // x1 emptied by a value typed during the search
        };
        if (!emptyXS) hook.onSolution = [](RecordingHook& h) { h.stale = true; };
        SolutionSearch search(p, SearchInput{});
        hook.search = &search;
        search.Run(hook);
        EXPECT_TRUE(search.Stopped());
        EXPECT_LE(hook.events, 2);
    }
}

TEST(SolutionSearch, TwoSatellitesHaveNoGapTest)
{
    DesignParams p;
    p.k = 2;
    p.x2min = -10;
    p.x2max = 5;
    const Outcome o = Search(p);
    // Every even z1 + z2 mounts: 4 z1 × 4 zS, one ring each.
    EXPECT_EQ(o.candidates, 16);
    // Each candidate the geometry accepts is a solution, gap or not.
    DesignParams q = p;
    const Transverse t = PrepareTransverse(q.alphaN, q.beta);
    int accepted = 0;
    for (int z1 = 27; z1 <= 30; ++z1)
        for (int zS = 27; zS <= 30; ++zS) {
            MeshState m;
            EvaluateCandidate(Candidate{z1, zS, 3 * z1, 0, 0}, q, t, m);
            accepted += m.Rejected ? 0 : 1;
        }
    EXPECT_EQ(static_cast<int>(o.solutions.size()), accepted);
    EXPECT_GT(accepted, 5);
    for (const SolutionRecord& r : o.solutions) EXPECT_EQ(r.gap, 10);  // never computed
}

TEST(SolutionSearch, NegativeDeviationAdmitsNoRing)
{
    DesignParams p;
    p.Delta = -1;
    const Outcome o = Search(p);
    EXPECT_TRUE(o.solutions.empty());
    EXPECT_EQ(o.candidates, 0);
}

TEST(SolutionSearch, DeviationCarriesTheTargetsSign)
{
    DesignParams p;
    p.Delta = 2;
    const Outcome o = Search(p, SearchInput{3, 4.02});
    ASSERT_FALSE(o.solutions.empty());
    // ((1 + z2/z1)/4.02 − 1)·100 for the mountable rings of the 2 % band.
    const std::map<std::pair<int, int>, double> deviations = {
        {{27, 81}, -0.497512437810926}, {{28, 83}, -1.385927505330471}, {{28, 86}, 1.279317697228152},
        {{29, 88}, 0.360267627380352},  {{30, 90}, -0.497512437810926}, {{30, 93}, 1.990049751243774},
    };
    for (const SolutionRecord& r : o.solutions) {
        const auto d = deviations.find({r.z1, r.z2});
        ASSERT_NE(d, deviations.end()) << r.z1 << "/" << r.z2;
        EXPECT_NEAR(r.D, d->second, 1e-12) << r.z1 << "/" << r.z2;
    }
    const Outcome negative = Search(p, SearchInput{3, -4.02});
    ASSERT_EQ(negative.solutions.size(), o.solutions.size());
    for (const SolutionRecord& r : negative.solutions) EXPECT_LT(r.D, -100);
}

TEST(SolutionSearch, EveryModeFindsItsRatio)
{
    // One set, 27/27/81 (u1U = 4), in the form of each blocked mode.
    const double targets[] = {0, 1.0 + 27.0 / 81, 81.0 / 108, 4, 27.0 / 108, 3, 1.0 / 3};
    for (int mode = 1; mode <= 6; ++mode) {
        DesignParams p;
        p.z1max = 27;
        p.zSmax = 27;
        const Outcome o = Search(p, SearchInput{mode, targets[mode]});
        ASSERT_EQ(o.solutions.size(), 1u) << mode;
        EXPECT_EQ(o.solutions[0].z2, 81) << mode;
        EXPECT_EQ(o.solutions[0].D, 0) << mode;
        double u = 0;
        EXPECT_TRUE(RatioFromToothNumbers(mode, 27, 81, u));
        EXPECT_NEAR(u, targets[mode], 1e-15) << mode;
        EXPECT_NEAR(ActualRatio(mode, 27, 81), targets[mode], 1e-15) << mode;
    }
    double u = 7;
    EXPECT_FALSE(RatioFromToothNumbers(9, 27, 81, u));
    EXPECT_EQ(u, 7);
}

TEST(RingRange, WholeEndsAreIncluded)
{
    // Mode 3, z1 = 27: lo = (uLow − 1) · 27 just below 81, hi just above.
    RingBounds r = RingRange(3, 27, 4 * (100 - 1e-5) / 100, 4 * (100 + 1e-5) / 100, 120);
    EXPECT_EQ(r.z2From + 1, 81);
    EXPECT_EQ(r.z2To, 81);
    // A whole lo is tried itself.
    r = RingRange(5, 20, 3, 3.5, 120);
    EXPECT_EQ(r.z2From + 1, 60);
    EXPECT_EQ(r.z2To, 70);
    // The cap.
    r = RingRange(5, 20, 3, 10, 100);
    EXPECT_EQ(r.z2To, 100);
}

// Band ends beyond the tooth numbers (a denominator of zero, a turned-over
// band) are held to the 32-bit range, then capped: z1 = 27 throughout.  The
// rings tried are z2From + 1 .. z2To; "cap" stands for z2max.
TEST(RingRange, BandEndsOutsideTheToothRangeAreClamped)
{
    constexpr std::int64_t kMax = INT_MAX, kMin = INT_MIN, kCap = INT64_MIN;
    struct Case {
        int mode;
        double uLow, uHigh;
        std::int64_t from, to;  // to = kCap: the cap itself
    };
    const Case cases[] = {
        {1, 1, 1, kMax - 1, kCap},   // 27/0 at both ends
        {1, 0.5, 1, kMax - 1, -54},  // 27/0 and 27/(0.5 − 1)
        {2, 1, 1, kMax - 1, kCap},   // 1/0 · 27
        {2, 1, 2, kMax - 1, -54},    // 1/0 · 27 and 2/(1 − 2) · 27
        {4, 0, 0, kMax - 1, kCap},   // 1/0 · 27
        {6, 0, 0, kMax - 1, kCap},   // 27/0
        {6, 0, 2, 13, kCap},         // 27/2 = 13.5 and 27/0
        {4, 0, 2, -13, kCap},        // (1 − 2)/2 · 27 = −13.5 and 1/0 · 27
        {5, 1e300, 1e300, kMax - 1, kCap},
        {3, -1e300, 1e300, kMin - 1, kCap},
        {7, 1, 2, 0, -1},  // no single-blocked mode: nothing
    };
    for (const Case& c : cases) {
        for (const std::int64_t z2max : {std::int64_t{120}, kMax}) {
            const RingBounds r = RingRange(c.mode, 27, c.uLow, c.uHigh, static_cast<int>(z2max));
            EXPECT_EQ(r.z2From, c.from) << c.mode << " " << c.uLow << ".." << c.uHigh << " cap " << z2max;
            EXPECT_EQ(r.z2To, c.to == kCap ? z2max : c.to)
                << c.mode << " " << c.uLow << ".." << c.uHigh << " cap " << z2max;
        }
    }
}

TEST(Mounting, SatellitesDivideTheToothSum)
{
    EXPECT_TRUE(Mountable(27, 81, 3));
    EXPECT_FALSE(Mountable(28, 84, 3));
    EXPECT_TRUE(Mountable(28, 84, 4));
    EXPECT_TRUE(Mountable(INT_MAX, INT_MAX, 2));
    EXPECT_TRUE(Mountable(-30, 90, 3));
    for (int k : {0, -3, INT_MIN}) EXPECT_FALSE(Mountable(27, 81, k)) << k;
}

// Parameter sets that the fields refuse but still store must end the search
// after a handful of candidates and add nothing absurd.
TEST(SolutionSearch, RefusedParametersEndQuickly)
{
    std::vector<std::function<void(DesignParams&, SearchInput&)>> setups = {
        // A turned-over band reaches the rings of negative z1, and z1 + zS = 0.
        [](DesignParams& p, SearchInput&) {
            p.z1min = -5;
            p.z1max = 5;
            p.zSmin = 5;
            p.zSmax = 5;
            p.Delta = -20;
        },
        [](DesignParams& p, SearchInput&) { p.k = 0; },
        [](DesignParams& p, SearchInput&) { p.k = -3; },
        [](DesignParams& p, SearchInput&) {
            p.k = INT_MIN;
            p.z2max = INT_MAX;
            p.Delta = 20;
        },
        [](DesignParams& p, SearchInput& in) {
            in.ModeCode = 1;
            in.uTarget = 1;
            p.Delta = 0;
        },
        [](DesignParams& p, SearchInput& in) {
            in.ModeCode = 1;
            in.uTarget = 1;
            p.Delta = 0;
            p.z2max = INT_MAX;
        },
        [](DesignParams& p, SearchInput& in) {
            in.ModeCode = 2;
            in.uTarget = 1;
            p.Delta = 0;
        },
        [](DesignParams& p, SearchInput& in) {
            in.ModeCode = 4;
            p.Delta = -100;
        },
        [](DesignParams& p, SearchInput& in) {
            in.ModeCode = 6;
            p.Delta = 100;
        },
        [](DesignParams& p, SearchInput&) {
            p.z1min = INT_MAX - 3;
            p.z1max = INT_MAX;
        },
        [](DesignParams& p, SearchInput&) {
            p.zSmin = INT_MAX - 3;
            p.zSmax = INT_MAX;
            p.z1min = 27;
            p.z1max = 27;
        },
        [](DesignParams& p, SearchInput&) {
            p.zSmin = INT_MIN;
            p.zSmax = INT_MIN + 3;
        },
        [](DesignParams& p, SearchInput&) {
            p.xStep = -0.1;
            p.x1max = 1;
        },
        [](DesignParams& p, SearchInput&) {
            p.xStep = 1e-17;
            p.x1min = 1;
            p.x1max = 2;
        },
        [](DesignParams& p, SearchInput&) {
            p.mn = 1e308;
            p.k = 2;
        },
        [](DesignParams& p, SearchInput&) {
            p.z1min = 1;
            p.z1max = 4;
            p.zSmin = 1;
            p.zSmax = 4;
            p.xStep = 1;
            p.x1max = 3;
            p.xSmax = 3;
            p.x2min = -10;
            p.x2max = 5;
        },
    };
    for (std::size_t i = 0; i < setups.size(); ++i) {
        DesignParams p;
        SearchInput in;
        setups[i](p, in);
        const Outcome o = Search(p, in);
        EXPECT_LE(o.candidates, 10000) << i;
        for (const SolutionRecord& r : o.solutions) {
            EXPECT_TRUE(std::isfinite(r.x2) && std::isfinite(r.aw) && std::isfinite(r.D)) << i;
            EXPECT_TRUE(std::isfinite(r.gap)) << i;
        }
    }
}

// A module near the largest double makes 2·aw·sin(π/k) overflow into an
// infinite gap; a module not above zero (stored although refused) gives a
// centre distance of zero or below.  Neither is a solution.
TEST(SolutionSearch, NoSolutionWithoutAPositiveFiniteDistanceAndGap)
{
    struct Case {
        double mn;
        int k;
        bool some;  // solutions are still found
    };
    // 8e307: aw itself overflows.
    const Case cases[] = {{3e306, 3, true}, {8e307, 3, false}, {-1, 2, false}, {0, 3, false}, {-1, 3, false}};
    for (const Case& c : cases) {
        DesignParams p;
        p.mn = c.mn;
        p.k = c.k;
        p.Delta = 20;
        p.xStep = 0.1;
        p.x1min = p.xSmin = -0.5;
        p.x1max = p.xSmax = 1;
        p.x2min = -10;
        p.x2max = 5;
        const Outcome o = Search(p);
        EXPECT_EQ(!o.solutions.empty(), c.some) << c.mn;
        for (const SolutionRecord& r : o.solutions) {
            ASSERT_TRUE(r.aw > 0 && std::isfinite(r.aw)) << c.mn << ": " << r.aw;
            if (c.k > 2) {
                ASSERT_TRUE(r.gap > 0 && std::isfinite(r.gap)) << c.mn << ": " << r.gap;
            }
        }
    }
}

// Each of these runs with a hook that answers "look at the flags" only when
// they say stop or pause, and with one that always does.
constexpr bool kLookings[] = {false, true};

TEST(SolutionSearch, StaleStopsEvaluationAtOnce)
{
    for (const bool alwaysLook : kLookings) {
        SCOPED_TRACE(alwaysLook);
        DesignParams p;
        p.x1max = 1;
        p.xStep = 0.5;
        RecordingHook hook;
        hook.alwaysLook = alwaysLook;
        hook.onSolution = [](RecordingHook& h) {
            if (h.solutions.size() == 2) h.stale = true;
        };
        SolutionSearch search(p, SearchInput{});
        search.Run(hook);
        EXPECT_EQ(hook.solutions.size(), 2u);
        EXPECT_EQ(search.CandidatesTried(), 2);
        EXPECT_TRUE(search.Stopped());
        // Before each of the two candidates, after each solution, and once at
        // the next candidate's wait point, which sees Stale.
        EXPECT_EQ(hook.events, 2 + 2 + 1);
    }
}

TEST(SolutionSearch, AHugeRangeWithoutCandidatesStaysStoppable)
{
    for (const bool alwaysLook : kLookings) {
        SCOPED_TRACE(alwaysLook);
        // Every z1 above 40 wants a ring above the cap of 120: billions of
        // empty steps, each without a candidate.
        DesignParams p;
        p.z1min = 41;
        p.z1max = INT_MAX;
        RecordingHook hook;
        hook.alwaysLook = alwaysLook;
        hook.onEvents = [](RecordingHook& h) { h.stale = true; };
        SolutionSearch search(p, SearchInput{});
        hook.search = &search;
        search.Run(hook);
        EXPECT_TRUE(search.Stopped());
        EXPECT_EQ(hook.events, 1);
        EXPECT_LT(search.CurrentZ1(), 41 + 100000);
        EXPECT_GT(search.Progress(), 0);
        EXPECT_LT(search.Progress(), 1e-3);
    }
}

TEST(SolutionSearch, PausedSearchWaitsWithoutEvaluating)
{
    for (const bool alwaysLook : kLookings) {
        SCOPED_TRACE(alwaysLook);
        RecordingHook hook;
        hook.alwaysLook = alwaysLook;
        std::int64_t pausedEvents = 0;
        std::int64_t candidatesAtPause = -1;
        hook.onEvents = [&](RecordingHook& h) {
            // Pause at the third candidate's wait point (events: wait,
            // solution, wait, solution, wait) for 50 event rounds.
            if (h.events == 5) {
                h.allowed = false;
                candidatesAtPause = 2;
            }
            if (!h.allowed) {
                EXPECT_EQ(h.search->CandidatesTried(), candidatesAtPause);
                if (++pausedEvents == 50) h.allowed = true;
            }
        };
        DesignParams p;
        SolutionSearch search(p, SearchInput{});
        hook.search = &search;
        search.Run(hook);
        EXPECT_EQ(pausedEvents, 50);
        EXPECT_EQ(hook.solutions.size(), 5u);
        EXPECT_FALSE(search.Stopped());
    }
}

TEST(SolutionSearch, PauseAfterASolutionHoldsUntilResumedOrStale)
{
    for (const bool alwaysLook : kLookings) {
        SCOPED_TRACE(alwaysLook);
        RecordingHook hook;
        hook.alwaysLook = alwaysLook;
        int rounds = 0;
        hook.onSolution = [](RecordingHook& h) {
            if (h.solutions.size() == 1) h.allowed = false;
        };
        hook.onEvents = [&](RecordingHook& h) {
            if (!h.allowed && !h.stale && ++rounds == 20) h.stale = true;  // "Vymazat" while paused
        };
        DesignParams p;
        SolutionSearch search(p, SearchInput{});
        hook.search = &search;
        search.Run(hook);
        EXPECT_EQ(rounds, 20);
        EXPECT_EQ(hook.solutions.size(), 1u);
        EXPECT_EQ(search.CandidatesTried(), 1);
        EXPECT_TRUE(search.Stopped());
    }
}

// A parameter changed during a search acts from the next piece on, a tooth
// pair here: the pair being searched keeps what it started with.
TEST(SolutionSearch, ParametersChangedFromTheHookTakeEffect)
{
    DesignParams p;
    RecordingHook hook;
    hook.onSolution = [&p](RecordingHook&) { p.z1max = 27; };
    SolutionSearch search(p, SearchInput{});
    search.Run(hook);
    EXPECT_EQ(hook.solutions.size(), 4u);  // 30/30/90 is no longer in range

    DesignParams q;
    q.xStep = 0.5;
    q.x1max = 1;
    RecordingHook second;
    second.onSolution = [&q](RecordingHook&) { q.x1max = 0.5; };
    SolutionSearch narrowed(q, SearchInput{});
    narrowed.Run(second);
    ASSERT_GT(second.solutions.size(), 3u);
    // The first pair, (27, 27), runs to x1 = 1 with the range it began with ...
    std::vector<double> first;
    for (const SolutionRecord& r : second.solutions)
        if (r.z1 == 27 && r.zS == 27) first.push_back(r.x1);
    EXPECT_EQ(first, (std::vector<double>{0, 0.5, 1}));
    // ... and every later pair stops at 0.5.
    for (const SolutionRecord& r : second.solutions) {
        if (r.zS != 27 || r.z1 != 27) {
            EXPECT_LE(r.x1, 0.5) << r.z1 << "/" << r.zS;
        }
    }
}

TEST(AngleMemo, GivesWhatTheInverseInvoluteGives)
{
    // Far more involutes than places, each asked for several times, so that
    // places are taken over and found again.
    AngleMemo memo;
    std::vector<double> targets = {0.0, -0.0, -0.01, 1e-300, std::nan(""), 5.0};
    for (int i = 0; i < 20000; ++i) targets.push_back(0.0149 + 1e-6 * (i % 7000));
    for (int round = 0; round < 3; ++round)
        for (double target : targets) {
            const MeshAngle1S expected = MeshAngleFromInvolute(target);
            const MeshAngle1S& found = memo.Find(target);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(found.alphaTw1S), std::bit_cast<std::uint64_t>(expected.alphaTw1S))
                << target;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(found.cosAlphaTw1S),
                      std::bit_cast<std::uint64_t>(expected.cosAlphaTw1S))
                << target;
            ASSERT_EQ(found.converged, expected.converged) << target;
        }
}

// The memo's table is memory the large memory kept, maybe a block a list
// gave back: a table whose every word reads as the key the memo stores for
// one involute (its bits exclusive-or the memo's empty key) must still give
// that involute's own angle, not the block's contents.
TEST(AngleMemo, MemoryAListGaveBackHoldsNoAngles)
{
    const double target = 0.0149;
    const std::uint64_t storedKey = std::bit_cast<std::uint64_t>(target) ^ 0x7FF0000000000001u;
    constexpr std::size_t kPage = std::size_t{2} << 20;
    ReleaseKeptLarge();
    auto* words = static_cast<std::uint64_t*>(AllocateLarge(kPage));
    std::fill(words, words + kPage / sizeof(std::uint64_t), storedKey);
    FreeLarge(words, kPage);
    if (KeptLargeBytes() != kPage) GTEST_SKIP() << "the block was not kept: the system is short of memory";
    AngleMemo memo;
    if (KeptLargeBytes() != 0) GTEST_SKIP() << "the memo did not take the kept block";
    const MeshAngle1S expected = MeshAngleFromInvolute(target);
    const MeshAngle1S& found = memo.Find(target);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(found.alphaTw1S), std::bit_cast<std::uint64_t>(expected.alphaTw1S));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(found.cosAlphaTw1S), std::bit_cast<std::uint64_t>(expected.cosAlphaTw1S));
    EXPECT_TRUE(found.converged);
}

// The search as the plain loops and the plain evaluation of every candidate:
// the search that shares its work must hand over the same records, bit for
// bit, and count the same candidates.
std::vector<SolutionRecord> ReferenceSearch(DesignParams p, SearchInput in, std::int64_t& candidates)
{
    std::vector<SolutionRecord> out;
    candidates = 0;
    const Transverse t = PrepareTransverse(p.alphaN, p.beta);
    ComputeRatioBand(p, in.uTarget);
    ComputeShiftSteps(p);
    const auto grid = [](double min, double max, double step) {
        std::vector<double> values;
        for (int i = 0;; ++i) {
            const double x = min + i * step;
            if (x > max + 1e-6 * step || (i > 0 && step == 0)) break;
            values.push_back(std::abs(x) < 1e-12 ? 0 : x);
        }
        return values;
    };
    const std::vector<double> x1s = grid(p.x1min, p.x1max, p.x1Step), xSs = grid(p.xSmin, p.xSmax, p.xSStep);
    MeshState m;
    for (int z1 = p.z1min; z1 <= p.z1max; ++z1) {
        const RingBounds ring = RingRange(in.ModeCode, z1, p.uLow, p.uHigh, p.z2max);
        for (int zS = p.zSmin; zS <= p.zSmax; ++zS)
            for (int z2 = static_cast<int>(ring.z2From) + 1; z2 <= ring.z2To; ++z2) {
                if ((z1 + z2) % p.k != 0) continue;
                for (const double x1 : x1s)
                    for (const double xS : xSs) {
                        const Candidate c{z1, zS, z2, x1, xS};
                        ++candidates;
                        m.Rejected = false;
                        EvaluateCandidate(c, p, t, m);
                        if (m.Rejected) continue;
                        if (p.k > 2) {
                            SatelliteGap(c, p, t, m);
                            if (!(m.gap > 0)) continue;
                        }
                        const double ratio = ActualRatio(in.ModeCode, z1, z2);
                        SolutionRecord r{z1, zS, z2, x1, xS, m.x2, m.gap, (ratio / in.uTarget - 1) * 100, m.aw};
                        if (std::abs(r.x2) < 2e-5) r.x2 = 0;
                        if (std::abs(r.D) < 0.002) r.D = 0;
                        out.push_back(r);
                    }
            }
    }
    return out;
}

// The wide workload, and parameter sets far from it: helical teeth, other
// pressure angles, counts of satellites, modes, bands and shift grids (one of
// them too long to keep, walked value by value), shift sums so low that the
// mesh 1–S has no working angle and so high that the inverse involute leaves
// its branch.  Each is searched as the plain loops search it.
struct ParameterCase {
    const char* what;
    std::function<void(DesignParams&, SearchInput&)> set;
};
const std::vector<ParameterCase>& ParameterCases()
{
    static const std::vector<ParameterCase> cases = {
        {"the wide workload", [](DesignParams& p, SearchInput&) { SetWideWorkload(p); }},
        {"helix 30°, αn 14.5°, four satellites",
         [](DesignParams& p, SearchInput&) {
             p.betaDeg = 30;
             p.beta = 30 * std::numbers::pi / 180;
             p.alphaNDeg = 14.5;
             p.alphaN = 14.5 * std::numbers::pi / 180;
             p.k = 4;
             p.Delta = 5;
             p.xStep = 0.1;
             p.x1min = p.xSmin = -1.5;
             p.x1max = p.xSmax = 3;
             p.x2min = -10;
             p.x2max = 5;
             p.z1min = 10;
             p.z1max = 20;
             p.zSmin = 10;
             p.zSmax = 22;
         }},
        {"αn 40°, two satellites, module 2.5",
         [](DesignParams& p, SearchInput&) {
             p.alphaNDeg = 40;
             p.alphaN = 40 * std::numbers::pi / 180;
             p.k = 2;
             p.mn = 2.5;
             p.haS = 0.8;
             p.Delta = 10;
             p.xStep = 0.25;
             p.x1min = p.xSmin = -1.5;
             p.x1max = p.xSmax = 3;
             p.x2min = -10;
             p.x2max = 5;
             p.z1min = 5;
             p.z1max = 16;
             p.zSmin = 5;
             p.zSmax = 16;
         }},
        {"mode 5, five satellites, x1 and xS ranges apart",
         [](DesignParams& p, SearchInput& in) {
             in.ModeCode = 5;
             in.uTarget = 3.2;
             p.k = 5;
             p.Delta = 20;
             p.xStep = 0.05;
             p.x1min = -1.5;
             p.x1max = 0.2;
             p.xSmin = 0.5;
             p.xSmax = 1.2;
             p.x2min = -10;
             p.x2max = 5;
             p.z1min = 14;
             p.z1max = 22;
             p.zSmin = 10;
             p.zSmax = 18;
         }},
        {"mode 1, xS narrower than its step",
         [](DesignParams& p, SearchInput& in) {
             in.ModeCode = 1;
             in.uTarget = 1.3;
             p.Delta = 8;
             p.xStep = 0.3;
             p.x1min = -0.6;
             p.x1max = 2.1;
             p.xSmin = 0.1;
             p.xSmax = 0.3;
             p.x2min = -10;
             p.x2max = 5;
             p.z1min = 20;
             p.z1max = 30;
             p.zSmin = 5;
             p.zSmax = 20;
             p.z2max = 200;
         }},
        {"mode 6, helix 12°",
         [](DesignParams& p, SearchInput& in) {
             in.ModeCode = 6;
             in.uTarget = 0.3;
             p.betaDeg = 12;
             p.beta = 12 * std::numbers::pi / 180;
             p.Delta = 6;
             p.xStep = 0.1;
             p.x1min = p.xSmin = -1;
             p.x1max = p.xSmax = 1.5;
             p.x2min = -4;
             p.x2max = 1;
             p.z1min = 18;
             p.z1max = 24;
             p.zSmin = 18;
             p.zSmax = 30;
             p.z2max = 100;
         }},
        {"x1 over 70001 positions",
         [](DesignParams& p, SearchInput&) {
             p.xStep = 1e-5;
             p.x1min = 0;
             p.x1max = 0.7;
             p.xSmin = p.xSmax = 0.2;
             p.x2min = -10;
             p.x2max = 5;
             p.z1max = 27;
             p.zSmax = 28;
         }},
    };
    return cases;
}

// A case's parameters and what the plain loops give for them.
struct Referenced {
    DesignParams p;
    SearchInput in;
    std::int64_t candidates = 0;
    std::vector<SolutionRecord> expected;
};
Referenced Reference(const ParameterCase& c)
{
    Referenced r;
    c.set(r.p, r.in);
    r.expected = ReferenceSearch(r.p, r.in, r.candidates);
    return r;
}

TEST(SolutionSearch, SharedWorkGivesThePlainRecordsForAnyParameters)
{
    for (const ParameterCase& c : ParameterCases()) {
        SCOPED_TRACE(c.what);
        const Referenced r = Reference(c);
        const Outcome o = Search(r.p, r.in);
        EXPECT_EQ(o.candidates, r.candidates);
        EXPECT_GT(r.expected.size(), 10u);
        EXPECT_TRUE(SameRecords(o.solutions, r.expected));
    }
}

// A hook that counts candidates takes a call per row of shift pairs, and the
// rows give only their passing pairs: the same records, and the same count.
TEST(SolutionSearch, AHookCountingCandidatesGetsThePlainRecords)
{
    struct Counting {
        std::vector<SolutionRecord> solutions;
        bool ProcessEvents() { return false; }
        bool ProcessEvents(std::int64_t) { return false; }
        bool Stale() const { return false; }
        bool RunAllowed() const { return true; }
        void OnSolution(const SolutionRecord& r) { solutions.push_back(r); }
    };
    static_assert(CountingHook<Counting>);
    for (const ParameterCase& c : ParameterCases()) {
        SCOPED_TRACE(c.what);
        Referenced r = Reference(c);
        SolutionSearch search(r.p, r.in);
        Counting hook;
        search.Run(hook);
        EXPECT_EQ(search.CandidatesTried(), r.candidates);
        EXPECT_TRUE(SameRecords(hook.solutions, r.expected));
    }
}

// A counting hook that goes stale after a solution: nothing more is added,
// although the row is tried without a call for each candidate.
TEST(SolutionSearch, ACountingHookStaleAfterASolutionStopsAtOnce)
{
    struct StaleAfter {
        std::size_t after = 0;
        std::vector<SolutionRecord> solutions;
        bool ProcessEvents() { return solutions.size() >= after; }
        bool ProcessEvents(std::int64_t) { return solutions.size() >= after; }
        bool Stale() const { return solutions.size() >= after; }
        bool RunAllowed() const { return true; }
        void OnSolution(const SolutionRecord& r) { solutions.push_back(r); }
    };
    DesignParams p = WideWorkload();
    for (const std::size_t after : {1u, 2u, 1000u}) {
        SCOPED_TRACE(after);
        DesignParams q = p;
        SolutionSearch search(q, SearchInput{3, 4});
        StaleAfter hook;
        hook.after = after;
        search.Run(hook);
        EXPECT_EQ(hook.solutions.size(), after);
        EXPECT_TRUE(search.Stopped());
    }
}

// The run of xS positions whose x2 passes, against the test of every
// position: grids with and without a step, ranges that take all, none, one
// end or the middle, and sums that are not numbers or infinite.
TEST(RingShiftRun, IsThePositionsWhoseRingShiftPasses)
{
    struct Grid {
        double min, step;
        int n;
    };
    const Grid grids[] = {{-0.5, 0.02, 76}, {-0.5, 0.05, 31}, {0.2, 0, 1}, {-1.5, 0.1, 46}, {0, 1e-5, 3000}};
    const RingShiftRange ranges[] = {{-3 - 1e-7, 3 + 1e-7},
                                     {-0.02 - 1e-7, 0.02 + 1e-7},
                                     {-5 - 1e-7, 1e-7},
                                     {1e-7, -1e-7},
                                     {-1e300, 1e300}};
    const double sums[] = {-1.2, -0.3, 0, 0.4, 0.93, 2.5, -7, std::nan(""), HUGE_VAL, -HUGE_VAL, 0.3 + 1e-9};
    for (const Grid& g : grids) {
        std::vector<double> xS;
        for (int j = 0; j < g.n; ++j) xS.push_back(CleanShift(ShiftGridValue(g.min, g.step, j)));
        for (const RingShiftRange& r : ranges)
            for (const double sum : sums) {
                SCOPED_TRACE(::testing::Message() << g.min << "+" << g.step << "×" << g.n << " [" << r.low << ", "
                                                  << r.high << "] sum " << sum);
                const ShiftRun run = RingShiftRun(xS.data(), g.n, g.step, sum, r);
                int passing = 0;
                for (int j = 0; j < g.n; ++j) {
                    const bool passes = Admits(r, RingShift(sum, xS[static_cast<std::size_t>(j)]));
                    passing += passes ? 1 : 0;
                    ASSERT_EQ(passes, run.lo <= j && j <= run.hi) << j;
                }
                if (passing == 0) {
                    EXPECT_GT(run.lo, run.hi);
                }
            }
    }
    // Every value of x2 from one grid position to the next, at the ends of
    // the range: the run ends exactly where the test does.
    std::vector<double> xS;
    for (int j = 0; j < 76; ++j) xS.push_back(CleanShift(ShiftGridValue(-0.5, 0.02, j)));
    const RingShiftRange r{-0.02 - 1e-7, 0.02 + 1e-7};
    for (int j = 0; j < 76; ++j)
        for (const double end : {r.low, r.high}) {
            const double sum = xS[static_cast<std::size_t>(j)] + end;
            for (const double s : {std::nextafter(sum, -HUGE_VAL), sum, std::nextafter(sum, HUGE_VAL)}) {
                const ShiftRun run = RingShiftRun(xS.data(), 76, 0.02, s, r);
                for (int i = 0; i < 76; ++i)
                    ASSERT_EQ(Admits(r, RingShift(s, xS[static_cast<std::size_t>(i)])), run.lo <= i && i <= run.hi)
                        << j << " " << i;
            }
        }
}

// The run of xS positions whose gap is clear, against the test of every
// position: both signs of the module, gaps that close inside the grid, at
// neither end, and that overflow.
TEST(ClearGapRun, IsThePositionsWhoseGapIsClear)
{
    std::vector<double> xS;
    for (int j = 0; j < 76; ++j) xS.push_back(CleanShift(ShiftGridValue(-0.5, 0.02, j)));
    const double moduli[] = {1, 2.5, -1, 1e-3, 1e300};
    const double distances[] = {27.5, 10, 200, 1e308};
    const double shortenings[] = {0, 0.3, -0.4, 2};
    for (const double mn : moduli)
        for (const double aw : distances)
            for (const double dy1S : shortenings) {
                SCOPED_TRACE(::testing::Message() << "mn " << mn << " aw " << aw << " dy " << dy1S);
                GapTerms g;
                g.pair.tipBase = 28;
                g.spacingFactor = SpacingFactor(3);
                g.haS = 1;
                g.mn = mn;
                SumMesh m;
                m.admissible = true;
                m.aw = aw * (mn < 0 ? -mn : mn);
                m.dy1S = dy1S;
                const ShiftRun run = ClearGapRun(xS.data(), 76, 0.02, g, m);
                for (int j = 0; j < 76; ++j)
                    ASSERT_EQ(ClearGap(PairGap(g, m, xS[static_cast<std::size_t>(j)])), run.lo <= j && j <= run.hi)
                        << j;
            }
    // The satellite set of the geometry's worked example (z1 = 27, zS = 28,
    // z2 = 81, mn = 1, k = 3: aw = 27.5 mm, daS = 30 mm, gap 17.6314 mm at
    // xS = 0) stays clear over the whole grid; with aw = 15.6 mm the gap
    // 2·15.6·sin 60° − (28 + 2·(1 + xS)) closes at xS ≈ −1.49, left of it.
    GapTerms g;
    g.pair.tipBase = 28;
    g.spacingFactor = SpacingFactor(3);
    g.haS = 1;
    g.mn = 1;
    SumMesh m;
    m.aw = 27.5;
    const ShiftRun all = ClearGapRun(xS.data(), 76, 0.02, g, m);
    EXPECT_EQ(all.lo, 0);
    EXPECT_EQ(all.hi, 75);
    m.aw = 15.6;
    const ShiftRun none = ClearGapRun(xS.data(), 76, 0.02, g, m);
    EXPECT_GT(none.lo, none.hi);
}

// Every record of the benchmarks' searches as the engine gave them before it
// shared any work (the fingerprints in workloads.h).
TEST(SolutionSearch, WorkloadsKeepTheirRecordsBitForBit)
{
    for (const KnownWorkload& w : TestedWorkloads()) {
        SCOPED_TRACE(w.name);
        DesignParams p = w.params;
        SolutionSearch search(p, SearchInput{3, 4});
        FingerprintHook hook;
        search.Run(hook);
        EXPECT_EQ(search.CandidatesTried(), w.known.candidates);
        EXPECT_EQ(hook.fingerprint.Records(), w.known.records);
        EXPECT_EQ(hook.fingerprint.Value(), w.known.fingerprint);
    }
}

}  // namespace
