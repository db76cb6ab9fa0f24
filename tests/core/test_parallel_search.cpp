// The search on worker threads: the same records in the same order as the
// search on one thread, on any number of threads; pause, stop, a new search,
// parameters that change, and a list that fills up, all acted on from the
// thread that controls the search while the workers run.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "core/parallel_search.h"
#include "core/search.h"
#include "core/solution_rows.h"
#include "tests/core/record_checks.h"
#include "tests/support/search_runs.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

constexpr int kThreadCounts[] = {1, 2, 8};

std::vector<SolutionRecord> Records(const SolutionRows& rows)
{
    std::vector<SolutionRecord> out;
    out.reserve(static_cast<std::size_t>(rows.Count()));
    for (std::int64_t r = 0; r < rows.Count(); ++r) out.push_back(rows.Record(r));
    return out;
}

std::vector<SolutionRecord> Sequential(DesignParams p, SearchInput in = {3, 4})
{
    Transverse t;
    return SearchRecords(p, in, t);
}

// The whole search on worker threads, its rows read back.
std::vector<SolutionRecord> Parallel(DesignParams p, int threads, SolutionRows& rows)
{
    EndSignal end;
    ParallelSearch search(p, SearchInput{3, 4}, rows, threads, end.Callback());
    PublishToTheEnd(search, end);
    EXPECT_TRUE(search.Ended());
    return Records(rows);
}

TEST(ParallelSearch, TheWorkloadsGiveTheKnownRecordsOnAnyThreads)
{
    for (const KnownWorkload& w : TestedWorkloads())
        for (const int threads : kThreadCounts) {
            SCOPED_TRACE(::testing::Message() << w.name << ", " << threads << " threads");
            DesignParams p = w.params;
            SolutionRows rows;
            EndSignal end;
            ParallelSearch search(p, SearchInput{3, 4}, rows, threads, end.Callback());
            EXPECT_EQ(search.Threads(), threads);
            const ParallelSearch::Published all = PublishToTheEnd(search, end);
            EXPECT_FALSE(all.full);
            EXPECT_EQ(all.rows, w.known.records);
            EXPECT_EQ(search.CandidatesTried(), w.known.candidates);
            EXPECT_EQ(search.CandidatesEvaluated(), w.known.candidates);
            EXPECT_EQ(rows.Count(), w.known.records);
            EXPECT_EQ(Fingerprint(rows), w.known.fingerprint);
        }
}

// Pieces smaller than a tooth pair: a single pair whose rings each hold more
// shift pairs (376 × 376) than a piece, so that every ring's x1 grid is cut
// in two, and many rings in a 20 % band.  Helical teeth and two satellites,
// to reach the rest of the rows' contents.
TEST(ParallelSearch, PiecesFinerThanAPairGiveTheSameRecords)
{
    DesignParams p;
    p.z1min = p.z1max = 30;
    p.zSmin = p.zSmax = 30;
    p.z2max = 200;
    p.Delta = 20;
    p.xStep = 0.004;
    p.x1min = p.xSmin = -0.5;
    p.x1max = p.xSmax = 1;
    p.x2min = -10;
    p.x2max = 5;
    p.betaDeg = 20;
    p.beta = 20 * std::numbers::pi / 180;
    ASSERT_GT(376 * 376, ParallelSearch::kPieceWork);
    for (const int k : {2, 3}) {
        SCOPED_TRACE(k);
        p.k = k;
        const std::vector<SolutionRecord> expected = Sequential(p);
        ASSERT_GT(expected.size(), 1000u);
        SolutionRows rows;
        EXPECT_TRUE(SameRecords(Parallel(p, 4, rows), expected));
        for (std::int64_t r = 0; r < rows.Count(); r += 997) EXPECT_EQ(rows.GapShown(r), k > 2) << r;
    }
}

// A row keeps the grid positions of its x1 and xS in 16 bits past its run's
// bases: grids of 70001 positions (walked value by value, too long to keep)
// need runs with other bases, and read back the same shifts.
TEST(ParallelSearch, GridsLongerThanARowCountsGiveTheSameRecords)
{
    for (const bool longX1 : {true, false}) {
        SCOPED_TRACE(longX1 ? "x1 over 70001 positions" : "xS over 70001 positions");
        DesignParams p;
        p.k = 2;
        p.z1max = 27;
        p.zSmax = 28;
        p.xStep = 1e-5;
        p.x2min = -10;
        p.x2max = 5;
        (longX1 ? p.x1max : p.xSmax) = 0.7;
        (longX1 ? p.xSmin : p.x1min) = (longX1 ? p.xSmax : p.x1max) = 0.2;
        const std::vector<SolutionRecord> expected = Sequential(p);
        ASSERT_GT(expected.size(), 70000u);
        SolutionRows rows;
        EXPECT_TRUE(SameRecords(Parallel(p, 4, rows), expected));
    }
}

// Runs until the list has rows; the search then still has most of its work
// before it (huge: nine million rows).  A search that ends without rows, or
// gives none within a bound far beyond any machine's pace, fails the test
// instead of holding it.
::testing::AssertionResult UntilSomeRows(ParallelSearch& search, const SolutionRows& rows)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (rows.Count() == 0) {
        const bool ended = search.Ended();
        search.Publish(INT_MAX);
        if (rows.Count() > 0) break;
        if (ended) return ::testing::AssertionFailure() << "the search ended without a row";
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "no row within two minutes";
        std::this_thread::yield();
    }
    return ::testing::AssertionSuccess();
}

TEST(ParallelSearch, APauseHoldsEveryWorkerUntilResumed)
{
    DesignParams p = HugeWorkload();
    SolutionRows rows;
    EndSignal end;
    ParallelSearch search(p, SearchInput{3, 4}, rows, 8, end.Callback());
    ASSERT_TRUE(UntilSomeRows(search, rows));
    for (int round = 0; round < 3; ++round) {
        search.Pause();
        // Every worker waits: nothing is evaluated, and after the pieces done
        // before the pause nothing more comes.
        const std::int64_t evaluated = search.CandidatesEvaluated();
        search.Publish(INT_MAX);
        const std::int64_t listed = rows.Count();
        for (int i = 0; i < 2000; ++i) {
            std::this_thread::yield();
            ASSERT_EQ(search.Publish(INT_MAX).rows, 0);
        }
        EXPECT_EQ(search.CandidatesEvaluated(), evaluated);
        EXPECT_EQ(rows.Count(), listed);
        EXPECT_FALSE(search.Ended());
        search.Resume();
        while (search.CandidatesEvaluated() == evaluated) std::this_thread::yield();
    }
    // Nothing lost by the pauses.
    PublishToTheEnd(search, end);
    EXPECT_EQ(search.CandidatesTried(), kHugeKnown.candidates);
    EXPECT_EQ(rows.Count(), kHugeKnown.records);
}

// A second thread pauses and resumes over and over while this one publishes:
// the workers, the publishing and the pauses share no state unguarded (run
// under ThreadSanitizer by make test-tsan), and the list is still the whole
// search in order.
TEST(ParallelSearch, PausesFromAnotherThreadWhilePublishing)
{
    DesignParams p = WideWorkload(0.025);
    SolutionRows rows;
    EndSignal end;
    ParallelSearch search(p, SearchInput{3, 4}, rows, 8, end.Callback());
    std::atomic<bool> done{false};
    int pauses = 0;
    std::thread controller([&] {
        while (!done.load()) {
            search.Pause();
            ++pauses;
            std::this_thread::yield();
            search.Resume();
            std::this_thread::yield();
        }
    });
    PublishToTheEnd(search, end);
    done = true;
    controller.join();
    EXPECT_GT(pauses, 0);
    EXPECT_EQ(Fingerprint(rows), kWideFineKnown.fingerprint);
    EXPECT_EQ(search.CandidatesTried(), kWideFineKnown.candidates);
}

TEST(ParallelSearch, StopEndsEveryWorkerAndListsNothingMore)
{
    const std::vector<SolutionRecord> whole = Sequential(WideWorkload(0.025));
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        DesignParams p = WideWorkload(0.025);
        SolutionRows rows;
        EndSignal end;
        ParallelSearch search(p, SearchInput{3, 4}, rows, 8, end.Callback());
        ASSERT_TRUE(UntilSomeRows(search, rows));
        if (paused) search.Pause();
        search.Stop();
        EXPECT_TRUE(search.Ended());
        const std::int64_t listed = rows.Count();
        EXPECT_EQ(search.Publish(INT_MAX).rows, 0);
        EXPECT_EQ(rows.Count(), listed);
        // What was listed is the search's beginning.
        EXPECT_TRUE(SameRecords(Records(rows), whole, true));
        search.Stop();  // again: nothing happens
    }
}

TEST(ParallelSearch, ANewSearchAfterAStopGivesTheWholeList)
{
    SolutionRows rows;
    {
        DesignParams p = HugeWorkload();
        EndSignal end;
        ParallelSearch search(p, SearchInput{3, 4}, rows, 8, end.Callback());
        ASSERT_TRUE(UntilSomeRows(search, rows));
        search.Stop();
    }
    rows.Clear();
    Parallel(WideWorkload(), 8, rows);
    EXPECT_EQ(Fingerprint(rows), kWideKnown.fingerprint);
}

// Billions of loop steps without a candidate: the workers still look at the
// flags, and pause and stop act at once.
TEST(ParallelSearch, AHugeRangeWithoutCandidatesStaysStoppable)
{
    DesignParams p;
    p.z1min = 41;
    p.z1max = INT_MAX;  // every ring above the cap of 120
    SolutionRows rows;
    ParallelSearch search(p, SearchInput{}, rows, 4);
    while (search.Progress() == 0) {
        search.Publish(INT_MAX);
        std::this_thread::yield();
    }
    search.Pause();
    search.Resume();
    search.Stop();
    EXPECT_TRUE(search.Ended());
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_LT(search.Progress(), 1e-3);
}

// Parameters set during the search act from the next piece on: two
// satellites instead of three from a point of the list on, each piece wholly
// with the one count or the other.
TEST(ParallelSearch, ParametersChangedDuringTheSearchActFromTheNextPiece)
{
    DesignParams p = HugeWorkload();  // long enough that its first rows come before most of its pieces
    SolutionRows rows;
    EndSignal end;
    ParallelSearch search(p, SearchInput{3, 4}, rows, 4, end.Callback());
    ASSERT_TRUE(UntilSomeRows(search, rows));
    search.Pause();
    DesignParams two = p;
    two.k = 2;
    search.SetParams(two);
    search.Resume();
    PublishToTheEnd(search, end);
    std::int64_t change = 0;
    while (change < rows.Count() && rows.GapShown(change)) ++change;
    ASSERT_GT(change, 0);
    ASSERT_LT(change, rows.Count());
    for (std::int64_t r = 0; r < rows.Count(); ++r) {
        const SolutionRecord rec = rows.Record(r);
        if (r < change) {
            ASSERT_EQ((rec.z1 + rec.z2) % 3, 0) << r;
        } else {
            ASSERT_FALSE(rows.GapShown(r)) << r;
            ASSERT_EQ((rec.z1 + rec.z2) % 2, 0) << r;
            ASSERT_EQ(rec.gap, 10) << r;  // never computed
        }
    }
}

// The list's bound: exactly the rows up to it, those of the whole search's
// beginning; and a list whose memory runs out first ends on the rows it has,
// also the whole search's beginning.
TEST(ParallelSearch, AFullListEndsOnTheSearchsBeginning)
{
    const std::vector<SolutionRecord> whole = Sequential(WideWorkload());
    {
        DesignParams p = WideWorkload();
        SolutionRows rows;
        EndSignal end;
        ParallelSearch search(p, SearchInput{3, 4}, rows, 8, end.Callback());
        const ParallelSearch::Published all = PublishToTheEnd(search, end, 1000);
        EXPECT_TRUE(all.full);
        EXPECT_EQ(rows.Count(), 1000);
        EXPECT_TRUE(SameRecords(Records(rows), std::vector<SolutionRecord>(whole.begin(), whole.begin() + 1000)));
        EXPECT_LT(search.CandidatesTried(), kWideKnown.candidates);
        search.Stop();
    }
    // Two blocks for the wide search's 221950 rows.  One worker fills them
    // in the search's order; of several, those ahead may hold a block that
    // a piece before them would have needed, and the list ends earlier.
    for (const int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        DesignParams p = WideWorkload();
        SolutionRows rows;
        rows.SetCapacity(0, 1);
        EndSignal end;
        ParallelSearch search(p, SearchInput{3, 4}, rows, threads, end.Callback());
        const ParallelSearch::Published all = PublishToTheEnd(search, end);
        EXPECT_TRUE(all.full);
        if (threads == 1) {
            EXPECT_EQ(rows.Count(), 2 * SolutionRows::kBlockRows);
        } else {
            EXPECT_LE(rows.Count(), 2 * SolutionRows::kBlockRows);
        }
        EXPECT_TRUE(SameRecords(Records(rows), whole, true));
        search.Stop();
    }
}

TEST(SearchThreads, TheOverrideOrTheMachine)
{
    const char* before = std::getenv("PLANETOVKA_THREADS");
    const std::string saved = before ? before : "";
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    const struct {
        const char* text;
        int threads;  // 0: the machine's
    } cases[] = {{"3", 3}, {"1", 1}, {"256", 256}, {"0", 0}, {"257", 0}, {"-2", 0}, {"3x", 0}, {"", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        setenv("PLANETOVKA_THREADS", c.text, 1);
        EXPECT_EQ(SearchThreads(), c.threads > 0 ? c.threads : static_cast<int>(machine)) << '"' << c.text << '"';
    }
    unsetenv("PLANETOVKA_THREADS");
    EXPECT_EQ(SearchThreads(), static_cast<int>(machine));
    if (before) setenv("PLANETOVKA_THREADS", saved.c_str(), 1);
}

}  // namespace
