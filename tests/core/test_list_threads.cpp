// The list's background work on the program's pool: a share or a job that
// throws reaches its owner (the view stays as it was, the export fails, the
// checks stop), work that finds no thread runs all the same, an export and a
// merge beside the search mark every row with the limits in force when they
// started, and the temporary file of a save changes nothing process-wide.
// Run under ThreadSanitizer too (make test-tsan).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/check_texts.h"
#include "core/list_checks.h"
#include "core/list_export.h"
#include "core/solution_rows.h"
#include "core/solution_view.h"
#include "core/work_pool.h"
#include "tests/core/vector_rows.h"
#include "tests/support/listed_rows.h"
#include "tests/support/workloads.h"

using namespace planetovka;

// Every umask() of the process, counted: a save's temporary file must not
// set the process's umask, not even for a moment (every file another thread
// creates meanwhile would take its mask).
namespace {
std::atomic<int> umaskCalls{0};
}
extern "C" mode_t umask(mode_t mask)
{
    umaskCalls.fetch_add(1);
    return static_cast<mode_t>(syscall(SYS_umask, mask));
}

namespace {

constexpr int kD = 7;

VectorRows ManyRows(int count)
{
    std::mt19937 random(5);
    VectorRows rows;
    for (int i = 0; i < count; ++i)
        rows.Add(12 + i / 1000, 12 + static_cast<int>(random() % 40), 40 + static_cast<int>(random() % 300), 0, 0, 0,
                 1 + static_cast<double>(random() % 9), static_cast<double>(static_cast<int>(random() % 61) - 30) / 16,
                 20 + static_cast<double>(random() % 5000) / 7);
    return rows;
}

std::vector<std::int64_t> Sequence(const SolutionView& view)
{
    std::vector<std::int64_t> s;
    for (std::int64_t at = 0; at < view.Size(); ++at) s.push_back(view.SearchIndex(at));
    return s;
}

// Rows whose reading throws at one row, as memory that runs out in the
// middle of a sort or an export does.
template <typename Failure>
class ThrowingRows final : public ListedRows {
public:
    ThrowingRows(const VectorRows& rows, std::int64_t at) : rows_(rows), at_(at) {}
    std::int64_t Count() const override { return rows_.Count(); }
    ListedRow Row(std::int64_t index) const override
    {
        if (index == at_) throw Failure();
        return rows_.Row(index);
    }

private:
    const VectorRows& rows_;
    const std::int64_t at_;
};

// What an export of the rows on `threads` threads writes, and how it ends.
struct Written {
    ExportEnd end;
    std::string text;
};
Written Export(const ListedRows& rows, const ViewRows& view, int threads)
{
    StringSink sink;
    ExportControl control;
    const ExportEnd end = WriteRows(rows, view, CsvFormat(","), sink, control, threads);
    return {end, std::move(sink.text)};
}

struct NotAFigure : std::runtime_error {
    NotAFigure() : std::runtime_error("a figure failed") {}
};

}  // namespace

// A sort or filter whose work throws on one of its threads (out of memory,
// or any other exception) throws to its caller once every thread has ended,
// and the view stays in its last order, with its filter, rows and coverage.
TEST(ListThreads, AFailedSortOrFilterLeavesTheViewAsItWas)
{
    const VectorRows rows = ManyRows(200000);
    // Even z2 shown; once armed, one row in a few hundred throws.
    const auto filter = [](std::shared_ptr<std::atomic<bool>> armed, auto failure) {
        return RowFilter([armed, failure](const ListedRow& r) {
            if (armed->load() && r.record.z1 == 150 && r.record.zS % 3 == 0) throw failure;
            return r.record.z2 % 2 == 0;
        });
    };
    struct Case {
        const char* name;
        bool sortedBefore;
        bool changeOrder;  // else a new filter
        bool noMemory;     // else another exception
    };
    const Case cases[] = {
        {"a filter out of memory", false, false, true},   {"a filter's other exception", false, false, false},
        {"a filter of a sorted view", true, false, true}, {"a sort out of memory", false, true, true},
        {"a sort's other exception", true, true, false},
    };
    for (const Case& c : cases) {
        for (const int threads : {1, 4}) {
            SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads));
            auto armed = std::make_shared<std::atomic<bool>>(false);
            const RowFilter shown = c.noMemory ? filter(armed, std::bad_alloc()) : filter(armed, NotAFigure());
            SolutionView view;
            view.SetThreads(threads);
            view.SetFilter(rows, shown);
            if (c.sortedBefore) view.SetOrder(rows, SortOrder{kD, true});
            view.Add(rows);
            const std::vector<std::int64_t> before = Sequence(view);
            const SortOrder orderBefore = view.Order();
            armed->store(true);
            if (c.changeOrder)
                EXPECT_ANY_THROW(view.SetOrder(rows, SortOrder{kD, !orderBefore.descending}));
            else
                EXPECT_ANY_THROW(view.SetFilter(rows, shown));
            EXPECT_EQ(view.Order(), orderBefore);
            EXPECT_EQ(view.Covered(), rows.Count());
            EXPECT_EQ(Sequence(view), before);
            // The view goes on with its filter: rows added later fail as
            // the filter does, and leave it as it is too.
            VectorRows more = rows;
            more.Add(150, 30, 100, 0, 0, 0, 1, 0, 20);
            EXPECT_ANY_THROW(view.Add(more));
            EXPECT_EQ(Sequence(view), before);
            armed->store(false);
            view.Add(more);
            EXPECT_EQ(view.Size(), static_cast<std::int64_t>(before.size()) + 1);
        }
    }
}

// The pool itself: every share runs once, a share's exception reaches the
// caller after the others have ended, a job's exception is its failure, and
// work that finds no thread runs on the caller.
TEST(ListThreads, ThePoolRunsEveryShareAndCarriesFailuresBack)
{
    WorkPool pool;
    for (const int refused : {0, 3, 100}) {
        SCOPED_TRACE("hand-overs refused: " + std::to_string(refused));
        pool.RefuseNext(refused);
        std::vector<std::atomic<int>> ran(8);
        pool.Parallel(8, [&](int t) { ran[static_cast<std::size_t>(t)]++; });
        for (const std::atomic<int>& r : ran) EXPECT_EQ(r.load(), 1);

        pool.RefuseNext(refused);
        std::atomic<int> ended{0};
        EXPECT_THROW(pool.Parallel(6,
                                   [&](int t) {
                                       if (t == 3) throw NotAFigure();
                                       ended++;
                                   }),
                     NotAFigure);
        EXPECT_EQ(ended.load(), 5);  // the others had all ended

        pool.RefuseNext(refused);
        WorkPool::Job job = pool.Start([](std::stop_token) { throw std::bad_alloc(); });
        job.Join();
        ASSERT_TRUE(job.Done());
        ASSERT_TRUE(job.Failure());
        EXPECT_THROW(std::rethrow_exception(job.Failure()), std::bad_alloc);
        EXPECT_EQ(job.RanHere(), refused > 0);

        pool.RefuseNext(refused);
        WorkPool::Job waits = pool.TryStart([](std::stop_token stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
        });
        EXPECT_EQ(waits.Started(), refused == 0);
        waits.RequestStop();
        waits.Join();
        EXPECT_FALSE(waits.Failure());
    }
    pool.RefuseNext(0);
}

// Without a thread to be had, a merge beside the search runs on the
// caller's thread, an export writes on the calling thread, and the checks'
// bulk run computes on the caller: the same results as with threads.
TEST(ListThreads, WorkThatFindsNoThreadRunsAllTheSame)
{
    const VectorRows all = ManyRows(60000);
    VectorRows first;
    first.rows.assign(all.rows.begin(), all.rows.begin() + 20000);
    const Written before = Export(all, ViewRows{all.Count(), true, {}}, 4);
    ASSERT_EQ(before.end, ExportEnd::Done);
    SolutionView sorted;
    sorted.SetOrder(all, SortOrder{kD, false});
    sorted.Add(all);

    // The rows of a small search for the checks, searched while threads can
    // still be had.
    DesignParams params = WideWorkload();
    params.z1max = 20;
    SolutionRows searched;
    Transverse t;
    ListSearch(params, SearchInput{3, 4}, searched, t, 1);
    ASSERT_GT(searched.Count(), 2 * ListChecks::kChunkRows) << "a precondition: rows of several chunks";

    WorkPool::Shared().RefuseNext(1000000);
    {
        SolutionView view;
        view.SetLive(true);
        view.SetThreads(4);
        view.SetOrder(first, SortOrder{kD, false});
        view.Add(first);
        view.BeginMerge(std::make_unique<VectorRows>(all));
        ASSERT_TRUE(view.Merging());
        EXPECT_TRUE(view.MergeDone());  // it ran here
        view.Add(all);
        EXPECT_EQ(Sequence(view), Sequence(sorted));
    }
    {
        const Written here = Export(all, ViewRows{all.Count(), true, {}}, 4);
        EXPECT_EQ(here.end, ExportEnd::Done);
        EXPECT_EQ(here.text, before.text);
    }
    {
        SearchedRows checked(searched, params);
        ListChecks checks(checked, 4);
        checks.Begin(t);
        checks.ComputeAll();
        checks.Wait();
        EXPECT_TRUE(checks.AllComputed());
        EXPECT_TRUE(checks.Kept(searched.Count() - 1));
        // Nor can a search start: it says so, and nothing was listed.
        SolutionRows none;
        Transverse unused;
        EXPECT_THROW(ListSearch(params, SearchInput{3, 4}, none, unused, 4), std::system_error);
        EXPECT_EQ(none.Count(), 0);
    }
    WorkPool::Shared().RefuseNext(0);
}

// An export whose rows throw on one of its threads ends as failed (its
// owner reports it); the program goes on.
TEST(ListThreads, AnExportWhoseWorkThrowsFails)
{
    const VectorRows rows = ManyRows(100000);
    for (const int threads : {1, 4}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        // The view not the search's order itself: rows read one by one.
        ViewRows view{rows.Count(), false, {}};
        for (std::int32_t i = 0; i < rows.Count(); ++i) view.rows.push_back(i);
        EXPECT_EQ(Export(ThrowingRows<NotAFigure>(rows, 70000), view, threads).end, ExportEnd::Failed);
        EXPECT_EQ(Export(ThrowingRows<std::bad_alloc>(rows, 70000), view, threads).end, ExportEnd::OutOfMemory);
    }
}

// The wide search's rows, every one checked on four threads.
struct CheckedWideList {
    DesignParams params = WideWorkload();
    SolutionRows rows;
    Transverse t;
    std::optional<SearchedRows> searched;
    std::optional<ListChecks> checks;

    CheckedWideList()
    {
        ListSearch(params, SearchInput{3, 4}, rows, t, 4);
        searched.emplace(rows, params);
        checks.emplace(*searched, 4);
        checks->Begin(t);
        rows.SetChecks(&*checks);
        checks->ComputeAll();
        checks->Wait();
    }
};

// A save of the list started with one set of limits writes every row's
// "kontrola" with them, though the limits change while it writes (the
// window lets a user apply new ones meanwhile).
TEST(ListThreads, AnExportMarksWithTheLimitsInForceWhenItStarted)
{
    CheckedWideList list;
    SolutionRows& rows = list.rows;
    ListChecks& checks = *list.checks;
    ASSERT_GT(rows.Count(), 100000) << "a precondition: an export of several parts";
    ASSERT_TRUE(checks.AllComputed());

    CheckLimits strict;
    strict.contactRatio1S = strict.contactRatioS2 = 1.6;
    strict.tipThickness = 0.4;
    const ViewRows view{rows.Count(), true, {}};
    class Sink final : public ExportSink {
    public:
        bool Write(const char* data, std::size_t size) override
        {
            if (++writes == 3 && change) change();
            text.append(data, size);
            return true;
        }
        std::function<void()> change;
        int writes = 0;
        std::string text;
    };
    const auto exported = [&](const CheckLimits& limits, int threads, std::function<void()> change) {
        checks.SetLimits(limits);
        const std::unique_ptr<const ListedRows> snapshot = rows.Snapshot();
        Sink sink;
        sink.change = std::move(change);
        ExportControl control;
        EXPECT_EQ(WriteRows(*snapshot, view, CsvFormat(","), sink, control, threads), ExportEnd::Done);
        return sink.text;
    };
    const std::string loose = exported(CheckLimits{}, 1, nullptr);
    const std::string tight = exported(strict, 1, nullptr);
    ASSERT_NE(loose, tight) << "a precondition: the limits mark the rows differently";
    for (const int threads : {1, 4}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        EXPECT_TRUE(exported(CheckLimits{}, threads, [&] { checks.SetLimits(strict); }) == loose);
        EXPECT_TRUE(exported(strict, threads, [&] { checks.SetLimits(CheckLimits{}); }) == tight);
    }
}

// Rows read by a merge beside the search that hold it at one row until
// released: whatever the test does meanwhile meets the merge under way.  The
// hold is made of relaxed flags, so that it orders nothing: under
// ThreadSanitizer the merge's reads and the test's change stay as unordered
// as a real change's would be.
class HeldRows final : public ListedRows {
public:
    HeldRows(std::unique_ptr<const ListedRows> rows, std::int64_t at) : rows_(std::move(rows)), at_(at) {}
    std::int64_t Count() const override { return rows_->Count(); }
    ListedRow Row(std::int64_t index) const override
    {
        Hold(index);
        return rows_->Row(index);
    }
    void ForEach(std::int64_t first, std::int64_t last, const Visit& f) const override
    {
        rows_->ForEach(first, last, [&](std::int64_t index, const ListedRow& row) {
            Hold(index);
            f(index, row);
        });
    }
    // Within a bound far beyond any machine's pace.
    bool WaitUntilHeld() const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!held_.load(std::memory_order_relaxed))
            if (std::chrono::steady_clock::now() > deadline) return false;
        return true;
    }
    void Release() { released_.store(true, std::memory_order_relaxed); }

private:
    void Hold(std::int64_t index) const
    {
        if (index != at_) return;
        held_.store(true, std::memory_order_relaxed);
        while (!released_.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
    std::unique_ptr<const ListedRows> rows_;
    const std::int64_t at_;
    mutable std::atomic<bool> held_{false}, released_{false};
};

// A merge beside the search reads the rows' marks (a filter by the checks,
// a sort by "kontrola"); limits changed while it reads do not reach it: it
// marks every row with the limits its snapshot was made with, as a view
// made at once with them does.  Under ThreadSanitizer a merge that read the
// list's own limits would show as a race with the change.
TEST(ListThreads, NewLimitsDuringAMergeDoNotReachIt)
{
    CheckedWideList list;
    SolutionRows& rows = list.rows;
    ListChecks& checks = *list.checks;
    ASSERT_TRUE(checks.AllComputed());
    CheckLimits strict;
    strict.contactRatio1S = strict.contactRatioS2 = 1.6;
    constexpr int kVerdict = kRecordColumnCount + static_cast<int>(CheckColumn::Verdict);

    for (const bool filtered : {true, false}) {
        SCOPED_TRACE(filtered ? "filtered by the checks, sorted by D" : "sorted by kontrola");
        const RowFilter filter = filtered ? RowFilter(PassesChecks) : RowFilter();
        const SortOrder order = filtered ? SortOrder{kD, false} : SortOrder{kVerdict, false};
        checks.SetLimits(CheckLimits{});
        SolutionView alone;
        alone.SetFilter(rows, filter);
        alone.SetOrder(rows, order);
        alone.Add(rows);

        SolutionView view;
        view.SetLive(true);
        view.SetThreads(1);
        view.SetFilter(rows, filter);
        view.SetOrder(rows, order);
        auto held = std::make_unique<HeldRows>(rows.Snapshot(), rows.Count() / 2);
        HeldRows& merge = *held;
        view.BeginMerge(std::move(held));
        ASSERT_TRUE(merge.WaitUntilHeld()) << "the merge never came to its row";
        checks.SetLimits(strict);
        merge.Release();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!view.MergeDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        ASSERT_TRUE(view.MergeDone()) << "the merge never ended";
        view.Add(rows);  // takes the merge
        EXPECT_TRUE(Sequence(view) == Sequence(alone));
        EXPECT_EQ(view.Size(), alone.Size());
    }
}

// The temporary file of a save takes the mode of an ordinary file under the
// process's umask, and the umask is never changed meanwhile.
TEST(ListThreads, ASavesFileTakesTheUmaskWithoutChangingIt)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("planetovka-umask-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const mode_t mask = umask(022);
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    for (const Case c : {Case{022, 0644}, Case{077, 0600}, Case{002, 0664}}) {
        umask(c.umask);
        const int calls = umaskCalls.load();
        {
            AtomicFile file;
            ASSERT_TRUE(file.Open((folder / "reseni.csv").string()));
            EXPECT_TRUE(file.Write("x\n", 2));
            EXPECT_EQ(umaskCalls.load(), calls) << "the umask was changed";
            ASSERT_TRUE(file.Commit());
        }
        struct stat st {};
        ASSERT_EQ(stat((folder / "reseni.csv").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.mode) << "umask " << std::oct << c.umask;
        std::filesystem::remove(folder / "reseni.csv");
    }
    umask(mask);
    std::filesystem::remove_all(folder);
}
