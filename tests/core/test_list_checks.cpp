// The list's checks: figures kept per row, computed for a row on demand or for
// every row on the workers, with the basis of each row's parameters, marked
// again when a limit changes, and safe against rows appended meanwhile.  The
// figures of one set are CheckSolution's (test_checks.cpp tests them against
// published examples); here each row's kept figures are compared with it.
#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/check_texts.h"
#include "core/checks.h"
#include "core/list_checks.h"
#include "core/list_columns.h"
#include "core/search.h"
#include "core/solution_view.h"
#include "core/work_pool.h"
#include "tests/core/vector_rows.h"
#include "tests/support/listed_rows.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

// Rows kept in a vector that grows (and so moves) as rows are appended on the
// test's thread, as the list's own storage does; it counts the rows read.
class GrowingRows : public CheckedRows {
public:
    std::vector<CheckedRow> rows;
    mutable std::atomic<std::int64_t> reads{0};

    std::int64_t Count() const override { return static_cast<std::int64_t>(rows.size()); }
    CheckedRow Row(std::int64_t row) const override
    {
        reads.fetch_add(1, std::memory_order_relaxed);
        return rows[static_cast<std::size_t>(row)];
    }
};

// The wide workload's sets with z1 up to 24: about 20 000.
struct Searched {
    DesignParams params;
    Transverse t;
    std::vector<SolutionRecord> records;
};
const Searched& SomeSets()
{
    static const Searched s = [] {
        Searched out;
        out.params = WideWorkload();
        out.params.z1max = 24;
        out.records = SearchRecords(out.params, SearchInput{3, 4}, out.t);
        return out;
    }();
    return s;
}

RowFigures Expected(const DesignParams& p, const Transverse& t, const SolutionRecord& r)
{
    return KeptFigures(CheckSolution(PrepareChecks(p, t), r));
}

::testing::AssertionResult SameFigures(const RowFigures& got, const RowFigures& want)
{
    for (int c = 0; c < kCheckCount; ++c) {
        const float a = got.figure[static_cast<std::size_t>(c)], b = want.figure[static_cast<std::size_t>(c)];
        if (!(a == b || (std::isnan(a) && std::isnan(b))))
            return ::testing::AssertionFailure() << CheckName(static_cast<Check>(c)) << " " << a << ", expected " << b;
    }
    return ::testing::AssertionSuccess();
}

void AppendRows(GrowingRows& rows, const std::vector<SolutionRecord>& records, std::size_t first, std::size_t end,
                const DesignParams& params)
{
    for (std::size_t i = first; i < end; ++i) rows.rows.push_back({records[i], &params});
}

// The first of SomeSets listed with parameters of their own (a copy of the
// search's, at an address the list keeps), and their checks begun.
struct ListedSets {
    const Searched& s = SomeSets();
    DesignParams params = s.params;
    GrowingRows rows;
    ListChecks checks;

    ListedSets(int threads, std::size_t count) : checks(rows, threads)
    {
        AppendRows(rows, s.records, 0, std::min(count, s.records.size()), params);
        checks.Begin(s.t);
    }
    void ComputeAll()
    {
        checks.ComputeAll();
        checks.Wait();
    }
    std::int64_t Reads() const { return rows.reads.load(); }
};
constexpr std::size_t kEverySet = SIZE_MAX;

// 30/30/90 with x1 = xS = 0.5 and no addendum at all (params' haS set to 0):
// the tip shortening puts both tips of the mesh 1–S inside their working
// pitch circles, and no path of contact is left.  [H]
SolutionRecord WithoutAPath(DesignParams& params)
{
    params.haS = 0;
    MeshState m;
    EvaluateCandidate(Candidate{30, 30, 90, 0.5, 0.5}, params, SomeSets().t, m);
    EXPECT_FALSE(m.Rejected);
    return SolutionRecord{30, 30, 90, 0.5, 0.5, m.x2, 1, 0, m.aw};
}

}  // namespace

TEST(ListChecks, RowReadComputesItsChunkOnly)
{
    ListedSets l(4, 3000);
    ASSERT_EQ(l.rows.Count(), 3000);
    const std::int64_t empty = l.checks.Bytes();

    // Row 1500 lies in the second chunk, rows 1024 to 2047.
    EXPECT_TRUE(SameFigures(l.checks.Row(1500).figures, Expected(l.params, l.s.t, l.s.records[1500])));
    EXPECT_EQ(l.Reads(), 1024);
    for (std::int64_t r = 1024; r < 2048; ++r)
        ASSERT_TRUE(SameFigures(l.checks.Row(r).figures, Expected(l.params, l.s.t, l.s.records[r]))) << r;
    EXPECT_EQ(l.Reads(), 1024);
    // The last chunk holds the listed rows 2048 to 2999.
    l.checks.Row(2999);
    EXPECT_EQ(l.Reads(), 1024 + 952);

    // Two chunks of figures and the segment that holds them.
    const std::int64_t bytes = l.checks.Bytes() - empty;
    EXPECT_GE(bytes, 2 * 1024 * 80);
    EXPECT_LT(bytes, 2 * 1024 * 80 + 20000);
}

// A list cleared for the next one keeps its figures' memory, and the next
// list's figures are written into it (on the workers too), right; a plain
// Clear (another tool, another load) and a release of what has waited give
// it back, a release of what has not waited long enough keeps it.
TEST(ListChecks, TheNextListsFiguresTakeTheMemoryOfTheLast)
{
    ListedSets l(4, 3000);
    l.ComputeAll();
    ASSERT_TRUE(l.checks.AllComputed());
    const RowFigures* before[] = {l.checks.FiguresKept(0), l.checks.FiguresKept(1024), l.checks.FiguresKept(2048)};
    for (const RowFigures* f : before) ASSERT_NE(f, nullptr);
    const std::int64_t allBefore = ListChecks::KeptBytesAll();

    l.checks.ClearForNext();
    EXPECT_EQ(l.checks.FiguresKept(0), nullptr);
    EXPECT_EQ(l.checks.KeptBytes(), 3 * 1024 * 80);
    EXPECT_EQ(ListChecks::KeptBytesAll() - allBefore, 3 * 1024 * 80);
    l.checks.ReleaseKept(3600);  // not unused that long
    EXPECT_EQ(l.checks.KeptBytes(), 3 * 1024 * 80);

    // The same rows again, as the next search's: the same three chunks.
    l.checks.Begin(l.s.t);
    l.ComputeAll();
    std::vector<const RowFigures*> after{l.checks.FiguresKept(0), l.checks.FiguresKept(1024),
                                         l.checks.FiguresKept(2048)};
    std::vector<const RowFigures*> kept(std::begin(before), std::end(before));
    std::sort(after.begin(), after.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(after, kept);
    EXPECT_EQ(l.checks.KeptBytes(), 0);
    for (std::int64_t r = 0; r < 3000; r += 999)
        EXPECT_TRUE(
            SameFigures(l.checks.Row(r).figures, Expected(l.params, l.s.t, l.s.records[static_cast<std::size_t>(r)])))
            << r;

    l.checks.ClearForNext();
    EXPECT_EQ(l.checks.KeptBytes(), 3 * 1024 * 80);
    l.checks.ReleaseKept(0);
    EXPECT_EQ(l.checks.KeptBytes(), 0);
    EXPECT_EQ(ListChecks::KeptBytesAll(), allBefore);

    l.checks.Begin(l.s.t);
    l.checks.Row(0);
    l.checks.Clear();
    EXPECT_EQ(l.checks.KeptBytes(), 0);
}

TEST(ListChecks, BulkRunOnWorkersGivesEveryRowItsFigures)
{
    DesignParams p = WideWorkload();
    SolutionRows listed;
    Transverse t;
    ListSearch(p, SearchInput{3, 4}, listed, t, 4);
    ASSERT_EQ(listed.Count(), kWideKnown.records);
    const SearchedRows rows(listed, p);

    ListChecks checks(rows, 4);
    checks.Begin(t);
    // The report takes a moment (as posting to a window does): Wait returns
    // only after it.
    std::atomic<int> ends{0};
    checks.SetOnAllComputed([&ends] {
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();
        ends.fetch_add(1);
    });
    checks.ComputeAll();
    checks.Wait();
    ASSERT_TRUE(checks.AllComputed());
    EXPECT_EQ(ends.load(), 1);
    EXPECT_EQ(checks.Progress(), 1);
    // Asked again with nothing left, it says so at once.
    checks.ComputeAll();
    EXPECT_EQ(ends.load(), 2);
    EXPECT_TRUE(checks.AllComputed());

    const CheckBasis basis = PrepareChecks(p, t);
    for (std::int64_t r = 0; r < listed.Count(); ++r)
        ASSERT_TRUE(SameFigures(checks.Row(r).figures, KeptFigures(CheckSolution(basis, listed.Record(r))))) << r;
    // 80 bytes a row (the checks' 64, the rating's 16), and the chunks'
    // bookkeeping.
    EXPECT_LT(static_cast<double>(checks.Bytes()) / static_cast<double>(listed.Count()), 80.5);
}

// The workers end once their run is done: their threads wait in the
// program's pool again, so that searches and bulk runs taking turns find the
// same threads instead of starting new ones (each touching its memory
// afresh), and a run asked for after its workers have ended is done all the
// same, on the same list or the next.
TEST(ListChecks, TheWorkersGiveTheirThreadsBackToThePool)
{
    WorkPool& pool = WorkPool::Shared();
    DesignParams p = WideWorkload();
    p.z1max = 20;
    SolutionRows listed;
    Transverse t;
    const SearchedRows rows(listed, p);
    ListChecks checks(rows, 4);
    int afterFirst = 0;
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("search and bulk run " + std::to_string(round));
        checks.Clear();
        listed.Clear();
        ListSearch(p, SearchInput{3, 4}, listed, t, 4);
        ASSERT_GT(listed.Count(), 4 * ListChecks::kChunkRows) << "a precondition: chunks for every worker";
        checks.Begin(t);
        checks.ComputeAll();
        checks.Wait();
        ASSERT_TRUE(checks.AllComputed());
        EXPECT_TRUE(checks.Kept(listed.Count() - 1));
        // No thread is kept by a worker waiting for more.
        EXPECT_EQ(pool.Idle(), pool.Threads());
        if (round == 1) afterFirst = pool.Threads();
        EXPECT_EQ(pool.Threads(), afterFirst);
    }

    // Rows appended after the workers ended: the next run starts them again
    // and covers the new rows, the last run's last chunk with them, each row
    // read once.
    ListedSets l(4, 3000);
    l.ComputeAll();
    ASSERT_TRUE(l.checks.AllComputed());
    EXPECT_EQ(pool.Idle(), pool.Threads());
    {
        ListChecks::RowsChange change(l.checks);
        AppendRows(l.rows, l.s.records, 3000, l.s.records.size(), l.params);
    }
    l.ComputeAll();
    ASSERT_TRUE(l.checks.AllComputed());
    EXPECT_EQ(l.checks.Progress(), 1);
    EXPECT_EQ(l.Reads(), static_cast<std::int64_t>(l.s.records.size()));
    for (std::size_t i = 0; i < l.s.records.size(); ++i)
        ASSERT_TRUE(
            SameFigures(*l.checks.FiguresKept(static_cast<std::int64_t>(i)), Expected(l.params, l.s.t, l.s.records[i])))
            << i;
    EXPECT_EQ(pool.Idle(), pool.Threads());
    EXPECT_EQ(pool.Threads(), afterFirst);
}

TEST(ListChecks, EachRowWithTheParametersOfItsPiece)
{
    // Rows alternate, 300 at a time across the chunks' bounds, between the
    // parameters of the search and parameters typed during it (another
    // addendum: the same sets with other tips).
    const Searched& s = SomeSets();
    DesignParams typed = s.params;
    typed.haS = 0.8;
    const std::size_t n = 5000;
    ASSERT_GE(s.records.size(), n);
    GrowingRows rows;
    for (std::size_t i = 0; i < n; ++i) rows.rows.push_back({s.records[i], (i / 300) % 2 ? &typed : &s.params});

    ListChecks checks(rows, 3);
    checks.Begin(s.t);
    checks.ComputeAll();
    checks.Wait();
    int typedRows = 0, differing = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const RowFigures want = Expected(*rows.rows[i].params, s.t, s.records[i]);
        ASSERT_TRUE(SameFigures(checks.Row(static_cast<std::int64_t>(i)).figures, want)) << i;
        if (rows.rows[i].params != &typed) continue;
        ++typedRows;
        constexpr auto tip1 = static_cast<std::size_t>(Check::Tip1);
        differing += want.figure[tip1] != Expected(s.params, s.t, s.records[i]).figure[tip1];
    }
    // The addendum moves the tips, and so gear 1's tip thickness, of every set.
    EXPECT_EQ(differing, typedRows);
}

TEST(ListChecks, ChangedLimitsMarkTheKeptFiguresAgain)
{
    ListedSets l(3, kEverySet);
    const Searched& s = l.s;
    l.ComputeAll();
    const std::int64_t reads = l.Reads();
    ASSERT_EQ(reads, static_cast<std::int64_t>(s.records.size()));

    CheckLimits strict;
    strict.contactRatio1S = 1.45;
    strict.contactRatioS2 = 1.6;
    strict.tipThickness = 0.4;
    strict.undercut = 0.2;
    strict.interference = 0.01;
    CheckLimits lenient;
    lenient.contactRatio1S = lenient.contactRatioS2 = 0.9;
    lenient.tipThickness = 0.05;
    lenient.undercut = -0.3;
    lenient.interference = -0.05;

    const CheckBasis basis = PrepareChecks(s.params, s.t);
    for (const CheckLimits& limits : {CheckLimits{}, strict, lenient}) {
        l.checks.SetLimits(limits);
        std::int64_t failing = 0, near = 0;
        for (std::size_t i = 0; i < s.records.size(); ++i) {
            const CheckFigures f = CheckSolution(basis, s.records[i]);
            // A figure within a float's rounding of its limit may be marked
            // either way.
            bool edge = false;
            for (int c = 0; c < kCheckCount; ++c) {
                const CheckReading read = ReadCheck(f, limits, static_cast<Check>(c));
                edge = edge || std::fabs(read.figure - read.limit) < 1e-6 * std::max(1.0, std::fabs(read.limit));
            }
            if (edge) {
                ++near;
                continue;
            }
            const CheckFailures failed = l.checks.Row(static_cast<std::int64_t>(i)).failures;
            ASSERT_EQ(failed, MarkChecks(f, limits)) << i << ": " << FailureText(failed);
            failing += failed.Any();
        }
        EXPECT_LT(near, 5);
        EXPECT_GT(failing, 0);
        EXPECT_LT(failing, static_cast<std::int64_t>(s.records.size()));
    }
    // No row was read again.
    EXPECT_EQ(l.Reads(), reads);
}

TEST(ListChecks, RowsAppendedDuringABulkRun)
{
    // The list grows by a thousand rows at a time while the workers compute
    // (its vector moving under them but for the changes' guard); each run
    // is asked again for the new rows.  Every row is read exactly once.
    ListedSets l(4, 0);
    const Searched& s = l.s;
    for (std::size_t first = 0; first < s.records.size(); first += 1000) {
        {
            ListChecks::RowsChange change(l.checks);
            AppendRows(l.rows, s.records, first, std::min(first + 1000, s.records.size()), l.params);
        }
        l.checks.ComputeAll();
    }
    l.checks.Wait();
    ASSERT_TRUE(l.checks.AllComputed());
    EXPECT_EQ(l.Reads(), static_cast<std::int64_t>(s.records.size()));
    for (std::size_t i = 0; i < s.records.size(); ++i)
        ASSERT_TRUE(
            SameFigures(l.checks.Row(static_cast<std::int64_t>(i)).figures, Expected(l.params, s.t, s.records[i])))
            << i;
}

TEST(ListChecks, CancelWhileTheRowsChange)
{
    // Workers held off by a change of the rows give up when the run is
    // cancelled, so that a cancel (or a clear) inside a change returns.
    ListedSets l(4, kEverySet);
    {
        ListChecks::RowsChange change(l.checks);
        l.checks.ComputeAll();
        l.checks.Cancel();
        EXPECT_FALSE(l.checks.AllComputed());
        EXPECT_EQ(l.Reads(), 0);
    }
    EXPECT_EQ(l.checks.Progress(), 0);
    l.ComputeAll();
    EXPECT_TRUE(l.checks.AllComputed());
    EXPECT_EQ(l.Reads(), static_cast<std::int64_t>(l.s.records.size()));

    {
        ListChecks::RowsChange change(l.checks);
        l.checks.Clear();
    }
    EXPECT_FALSE(l.checks.OutOfMemory());
}

TEST(ListChecks, ANewSearchForgetsTheBasesOfTheLast)
{
    // The next search's parameters may take the memory of the last one's:
    // its rows get their own basis all the same, on the window's thread and
    // on the workers.
    ListedSets l(3, 4000);
    const Searched& s = l.s;
    l.ComputeAll();
    l.checks.Row(0);

    l.checks.Clear();
    l.params.haS = 0.75;
    l.checks.Begin(s.t);
    EXPECT_TRUE(SameFigures(l.checks.Row(0).figures, Expected(l.params, s.t, s.records[0])));
    l.ComputeAll();
    for (std::int64_t r = 0; r < 4000; ++r)
        ASSERT_TRUE(SameFigures(l.checks.Row(r).figures, Expected(l.params, s.t, s.records[r]))) << r;
    constexpr auto tip1 = static_cast<std::size_t>(Check::Tip1);
    EXPECT_NE(Expected(l.params, s.t, s.records[0]).figure[tip1], Expected(s.params, s.t, s.records[0]).figure[tip1]);
}

// Kept gives a row's figures only once they are computed (never computing
// them), from any thread, marked with the limits in force.
TEST(ListChecks, KeptOnlyOnceComputed)
{
    ListedSets l(2, 3000);
    EXPECT_FALSE(l.checks.Kept(0));
    l.checks.Row(5);  // its chunk, rows 0 … 1023
    const std::int64_t reads = l.Reads();
    ASSERT_TRUE(l.checks.Kept(1023));
    EXPECT_TRUE(SameFigures(l.checks.Kept(1023)->figures, Expected(l.params, l.s.t, l.s.records[1023])));
    EXPECT_FALSE(l.checks.Kept(1024));
    EXPECT_FALSE(l.checks.Kept(-1));
    EXPECT_FALSE(l.checks.Kept(1 << 30));
    EXPECT_EQ(l.Reads(), reads);

    l.ComputeAll();
    std::atomic<int> missing{0};
    std::thread reader([&] {
        for (std::int64_t r = 0; r < 3000; ++r) missing += !l.checks.Kept(r);
    });
    reader.join();
    EXPECT_EQ(missing, 0);

    // A limit no row meets: every row fails its contact ratio.
    CheckLimits strict;
    strict.contactRatio1S = 3;
    l.checks.SetLimits(strict);
    EXPECT_TRUE(l.checks.Kept(2999)->failures.Has(Check::ContactRatio1S));
    l.checks.Clear();
    EXPECT_FALSE(l.checks.Kept(0));
}

// The list's four columns of the checks read a row's kept figures: empty
// and without a value until they are computed, then the checks' cells; the
// filter passes a row whose figures pass.
TEST(ListChecks, TheListsColumnsOfTheChecks)
{
    ListedSets l(1, 2000);
    ListedRow row{l.s.records[7], true, &l.checks, 7};
    const auto cell = [&](int column) {
        char text[kMostCellChars + 8];
        return std::string(text, WriteCell(text, row, column, ","));
    };
    for (int c = kRecordColumnCount; c < kSolutionColumnCount; ++c) {
        EXPECT_EQ(cell(c), "");
        EXPECT_EQ(ColumnValue(row, c), std::nullopt);
    }
    EXPECT_FALSE(PassesChecks(row));

    const RowChecks kept = l.checks.Row(7);
    for (int c = kRecordColumnCount; c < kSolutionColumnCount; ++c)
        EXPECT_EQ(cell(c), CheckCellText(kept, static_cast<CheckColumn>(c - kRecordColumnCount), ","));
    EXPECT_EQ(ColumnValue(row, kRecordColumnCount), static_cast<double>(kept.figures.Of(Check::ContactRatio1S)));
    constexpr int kVerdict = kRecordColumnCount + static_cast<int>(CheckColumn::Verdict);
    EXPECT_EQ(ColumnValue(row, kVerdict), static_cast<double>(kept.failures.Bits()));
    EXPECT_EQ(PassesChecks(row), !kept.failures.Any());

    // Every check failed: the longest "kontrola" cell fits its room.
    CheckLimits impossible{3, 3, 1, 1, 1};
    l.checks.SetLimits(impossible);
    EXPECT_FALSE(PassesChecks(row));
    EXPECT_GT(*ColumnValue(row, kVerdict), static_cast<double>(kept.failures.Bits()));
    char all[kMostCheckCellChars];
    const char* const end = WriteFailures(all, CheckFailures::FromBits(0xFFFF));
    const std::string_view text(all, static_cast<std::size_t>(end - all));
    EXPECT_EQ(text, "εα1S, εαS2, hrot 1, hrot S, hrot 2, podřez 1, podřez S, interference S-2, hlava 2, αw 1S, "
                    "αw S2, vůle 1S, vůle S2, tvar 1, tvar S1, tvar S2");
    EXPECT_LE(text.size(), static_cast<std::size_t>(kMostCheckCellChars));
}

TEST(ListChecks, AContactRatioWithoutAPathSortsLastBothWays)
{
    // A set whose tips leave no path of contact (WithoutAPath) shows "–" and
    // sorts after every figure, ascending and descending alike.
    const Searched& s = SomeSets();
    DesignParams bare = s.params;
    const SolutionRecord none = WithoutAPath(bare);
    GrowingRows rows;
    rows.rows.push_back({none, &bare});
    rows.rows.push_back({s.records[0], &s.params});
    rows.rows.push_back({s.records[1], &s.params});
    ListChecks checks(rows, 1);
    checks.Begin(s.t);
    VectorRows listed;
    for (std::int64_t r = 0; r < 3; ++r) {
        checks.Row(r);
        listed.rows.push_back(ListedRow{rows.rows[static_cast<std::size_t>(r)].record, true, &checks, r});
    }
    ASSERT_TRUE(std::isnan(checks.Row(0).figures.Of(Check::ContactRatio1S)));
    ASSERT_FALSE(std::isnan(checks.Row(1).figures.Of(Check::ContactRatio1S)));
    const int column = kRecordColumnCount + static_cast<int>(CheckColumn::ContactRatio1S);
    char text[kMostCellChars + 8];
    EXPECT_EQ(std::string(text, WriteCell(text, listed.rows[0], column, ",")), "–");
    EXPECT_TRUE(checks.Row(0).failures.Has(Check::ContactRatio1S));
    for (bool descending : {false, true}) {
        SolutionView view;
        view.Add(listed);
        view.SetOrder(listed, SortOrder{column, descending});
        ASSERT_EQ(view.Size(), 3);
        EXPECT_EQ(view.SearchIndex(2), 0) << (descending ? "descending" : "ascending");
    }
}

TEST(ListChecks, AnotherToolForgetsTheFiguresAndComputesThemWithIt)
{
    // Limits alone mark the kept figures again; another tool or ring tip
    // changes the figures: they are forgotten and computed with it.
    ListedSets l(3, 3000);
    l.ComputeAll();
    ASSERT_TRUE(l.checks.Kept(100).has_value());
    CheckLimits limits;
    limits.clearance = 0.2;
    l.checks.SetLimits(limits);
    EXPECT_TRUE(l.checks.Kept(100).has_value());

    limits.toolTipRadius = 0.2;
    limits.ringAddendum = 0.9;
    l.checks.SetLimits(limits);
    EXPECT_FALSE(l.checks.Kept(100).has_value());
    EXPECT_FALSE(l.checks.AllComputed() && l.checks.Kept(2999).has_value());
    const CheckBasis basis = PrepareChecks(l.params, l.s.t, CheckTool{1.25, 0.2, 0.9});
    EXPECT_TRUE(SameFigures(l.checks.Row(100).figures, KeptFigures(CheckSolution(basis, l.s.records[100]))));
    l.ComputeAll();
    for (std::int64_t r = 0; r < 3000; r += 7)
        ASSERT_TRUE(SameFigures(l.checks.Row(r).figures, KeptFigures(CheckSolution(basis, l.s.records[r])))) << r;
    EXPECT_FALSE(SameFigures(l.checks.Row(100).figures, Expected(l.params, l.s.t, l.s.records[100])));
}

// The load rating rides with the checks' figures: unrated without a torque
// (dashes, nothing fails), rated on the workers in bulk and on demand alike
// once the list has a load, every figure forgotten and rated again when the
// load changes, and "kontrola", the filter and the sort by "kontrola" go by a
// safety below its minimum.
TEST(ListChecks, TheRatingRidesWithTheFiguresAndFollowsTheLoad)
{
    ListedSets l(3, 3000);
    l.ComputeAll();
    const RowRating unrated = l.checks.Row(100).figures.rating;
    EXPECT_FALSE(unrated.rated);
    EXPECT_TRUE(std::isnan(unrated.SH) && std::isnan(unrated.SF) && std::isnan(unrated.bMin));
    EXPECT_EQ(CheckCellText(l.checks.Row(100), CheckColumn::SafetyContact, ","), "–");
    EXPECT_FALSE(l.checks.Rated());

    RatingInputs load;
    load.T1 = 40;
    load.n1U = 1500;
    l.checks.SetLoad(load);
    EXPECT_TRUE(l.checks.Rated());
    EXPECT_FALSE(l.checks.Kept(100).has_value());
    l.ComputeAll();
    RatingBasis basis = PrepareRating(l.params, l.s.t, load);
    int failing = 0;
    for (std::int64_t r = 0; r < 3000; r += 7) {
        const std::optional<RowChecks> kept = l.checks.Kept(r);
        ASSERT_TRUE(kept.has_value()) << r;
        const RatingSummary want = RateSummary(basis, l.s.records[static_cast<std::size_t>(r)]);
        ASSERT_TRUE(want.valid) << r;
        EXPECT_EQ(kept->figures.rating.SH, want.SH) << r;
        EXPECT_EQ(kept->figures.rating.SF, want.SF) << r;
        EXPECT_EQ(kept->figures.rating.bMin, want.bMin) << r;
        failing += kept->figures.rating.SHFails || kept->figures.rating.SFFails;
    }
    // 40 N·m on these small sets: not every one holds it.
    EXPECT_GT(failing, 0);

    // A minimum no set reaches: every row names both, "kontrola" sorts them
    // after the checks' failures, the filter passes none.
    load.SHmin = load.SFmin = 5;
    l.checks.SetLoad(load);
    const RowChecks row = l.checks.Row(7);
    ASSERT_TRUE(row.figures.rating.SHFails && row.figures.rating.SFFails);
    EXPECT_TRUE(row.Any());
    const std::string verdict = CheckCellText(row, CheckColumn::Verdict, ",");
    EXPECT_TRUE(verdict == "SH, SF" || verdict.ends_with(", SH, SF")) << verdict;
    EXPECT_GE(CheckCellValue(row, CheckColumn::Verdict), 3 << kCheckCount);
    const ListedRow listed{l.s.records[7], true, &l.checks, 7};
    EXPECT_FALSE(PassesChecks(listed));
}

TEST(ListChecks, ASetThatCannotBeRatedShowsDashesAndFails)
{
    // A set without a path of contact in the mesh 1–S (WithoutAPath): no
    // contact ratio and no stress.  Rated, it shows "–" under "SH", "SF" and
    // "b min" and fails both safeties.
    const Searched& s = SomeSets();
    DesignParams bare = s.params;
    GrowingRows rows;
    rows.rows.push_back({WithoutAPath(bare), &bare});
    rows.rows.push_back({s.records[0], &s.params});
    ListChecks checks(rows, 1);
    checks.Begin(s.t);
    RatingInputs load;
    load.T1 = 1;
    load.n1U = 100;
    checks.SetLoad(load);

    const RowChecks none = checks.Row(0);
    EXPECT_TRUE(none.figures.rating.rated);
    EXPECT_TRUE(none.figures.rating.SHFails && none.figures.rating.SFFails);
    for (CheckColumn c : {CheckColumn::SafetyContact, CheckColumn::SafetyBending, CheckColumn::LeastWidth})
        EXPECT_EQ(CheckCellText(none, c, ","), "–");
    EXPECT_TRUE(CheckCellText(none, CheckColumn::Verdict, ",").ends_with("SH, SF"));
    EXPECT_NE(CheckToolTip(none, checks.Limits(), ",", load).find("\nSH, SF: – – sadu nelze hodnotit"),
              std::string::npos);
    // A light load on a set with a path: finite, passing.
    const RowChecks fine = checks.Row(1);
    EXPECT_TRUE(std::isfinite(fine.figures.rating.SH));
    EXPECT_FALSE(fine.figures.rating.SHFails || fine.figures.rating.SFFails);
}
