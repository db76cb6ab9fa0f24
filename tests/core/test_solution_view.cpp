// The list's view: its order by a column (ascending, descending, the
// search's), ties in the search's order, rows without a value last, rows
// added in batches merged into their places, the place of a search index,
// and the filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "core/solution_view.h"
#include "tests/core/vector_rows.h"
#include "tests/support/listed_rows.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

constexpr int kZ2 = 2, kX2 = 5, kGap = 6, kD = 7, kAw = 8;

std::vector<std::int64_t> Sequence(const SolutionView& view)
{
    std::vector<std::int64_t> s;
    for (std::int64_t at = 0; at < view.Size(); ++at) s.push_back(view.SearchIndex(at));
    return s;
}

// Six rows with ties in z2 and D and one without a gap (two satellites).
VectorRows SixRows()
{
    VectorRows r;
    r.Add(27, 27, 81, 0, 0, 0, 17.8, 0, 27);             // 0
    r.Add(27, 28, 83, 0, 0, -1.127, 17.6, 0.5, 27.5);    // 1
    r.Add(27, 29, 81, 0, 0, -2.469, 17.5, -0.25, 28);    // 2
    r.Add(28, 30, 83, 0, 0, -0.0, 0, 0.5, 28.5, false);  // 3: no gap
    r.Add(30, 30, 90, 0, 0, 0.0, 20, -1.5, 30);          // 4
    r.Add(30, 31, 79, 0, 0, 1e-3, 19, 0, 30.5);          // 5
    return r;
}

// The next `batch` rows of all appended to growing, as a search publishes
// them.
void Grow(VectorRows& growing, const VectorRows& all, std::size_t batch)
{
    const std::size_t from = growing.rows.size();
    batch = std::min(batch, all.rows.size() - from);
    growing.rows.insert(growing.rows.end(), all.rows.begin() + static_cast<std::ptrdiff_t>(from),
                        all.rows.begin() + static_cast<std::ptrdiff_t>(from + batch));
}

// Rows in runs of one z1, with few distinct values of D and the gap (many
// ties) and about one in seven without a gap.
VectorRows TiedRows(unsigned seed, int count, int rowsPerZ1)
{
    std::mt19937 random(seed);
    VectorRows rows;
    for (int i = 0; i < count; ++i) {
        const double D = static_cast<double>(static_cast<int>(random() % 61) - 30) / 16;
        rows.Add(12 + i / rowsPerZ1, 12 + static_cast<int>(random() % 40), 40 + static_cast<int>(random() % 300), 0, 0,
                 0, 1 + static_cast<double>(random() % 9), D, 20 + static_cast<double>(random() % 5000) / 7,
                 random() % 7 != 0);
    }
    return rows;
}

// The sequence of a view given all the rows at once, then sorted afresh.
std::vector<std::int64_t> SortedAfresh(const VectorRows& all, const RowFilter& filter, SortOrder order)
{
    SolutionView whole;
    whole.SetFilter(all, filter);
    whole.Add(all);
    whole.SetOrder(all, order);
    return Sequence(whole);
}

// A sorted view, live as beside a search, of no rows yet.
std::unique_ptr<SolutionView> LiveView(const VectorRows& none, const RowFilter& filter, SortOrder order)
{
    auto view = std::make_unique<SolutionView>();
    view->SetLive(true);
    view->SetFilter(none, filter);
    view->SetOrder(none, order);
    return view;
}

}  // namespace

TEST(SolutionView, OrdersByAColumnWithTiesInSearchOrder)
{
    const VectorRows rows = SixRows();
    struct Case {
        int column;
        bool descending;
        std::vector<std::int64_t> sequence;
    };
    const Case cases[] = {
        {-1, false, {0, 1, 2, 3, 4, 5}},
        {kZ2, false, {5, 0, 2, 1, 3, 4}},
        {kZ2, true, {4, 1, 3, 0, 2, 5}},
        {kD, false, {4, 2, 0, 5, 1, 3}},
        {kD, true, {1, 3, 0, 5, 2, 4}},
        // −0 and 0 are one value; 1e-3 is above both.
        {kX2, false, {2, 1, 0, 3, 4, 5}},
        {kX2, true, {5, 0, 3, 4, 1, 2}},
        // The row without a gap comes last both ways.
        {kGap, false, {2, 1, 0, 5, 4, 3}},
        {kGap, true, {4, 5, 0, 1, 2, 3}},
        {kAw, true, {5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        for (const bool live : {false, true}) {
            // Sorted as the rows arrive, and sorted afresh once they are there.
            SolutionView view, resorted;
            view.SetLive(live);
            view.SetOrder(rows, SortOrder{c.column, c.descending});
            view.Add(rows);
            resorted.SetLive(live);
            resorted.Add(rows);
            resorted.SetOrder(rows, SortOrder{c.column, c.descending});
            EXPECT_EQ(Sequence(resorted), c.sequence) << "column " << c.column << (c.descending ? " descending" : "");
            EXPECT_EQ(Sequence(view), c.sequence) << "column " << c.column << (c.descending ? " descending" : "");
            for (std::int64_t at = 0; at < view.Size(); ++at)
                EXPECT_EQ(view.Find(rows, view.SearchIndex(at)), at) << "column " << c.column;
        }
    }
}

TEST(SolutionView, SortKeysFollowTheValues)
{
    const double values[] = {
        -std::numeric_limits<double>::infinity(), -1e300, -2.5, -1e-300, -0.0, 0.0, 5e-324, 1e-3, 2.5, 1e300,
        std::numeric_limits<double>::infinity()};
    for (std::size_t i = 0; i + 1 < std::size(values); ++i) {
        const bool tie = values[i] == values[i + 1];
        EXPECT_EQ(SortKey(values[i], false) < SortKey(values[i + 1], false), !tie) << values[i];
        EXPECT_EQ(SortKey(values[i], true) > SortKey(values[i + 1], true), !tie) << values[i];
        EXPECT_EQ(tie, SortKey(values[i], false) == SortKey(values[i + 1], false));
    }
    for (const bool descending : {false, true}) {
        const std::uint64_t none = SortKey(std::nullopt, descending);
        EXPECT_EQ(SortKey(std::numeric_limits<double>::quiet_NaN(), descending), none);
        for (const double v : values) EXPECT_LT(SortKey(v, descending), none) << v;
    }
}

// Rows that arrive in batches, as a running search publishes them, end in
// the order one sort of all of them gives; a batch whose rows all sort after
// the rows shown leaves those in their places, and says so.
TEST(SolutionView, BatchesMergeIntoTheirPlaces)
{
    std::mt19937 random(7);
    VectorRows all;
    for (int i = 0; i < 20000; ++i) {
        // Few distinct values: many ties.
        const double D = static_cast<double>(static_cast<int>(random() % 41) - 20) / 8;
        all.Add(12 + i / 500, 12 + static_cast<int>(random() % 40), 40 + static_cast<int>(random() % 300), 0, 0, 0, 1,
                D, 20 + static_cast<double>(random() % 1000) / 7, random() % 5 != 0);
    }
    for (const SortOrder order : {SortOrder{kD, false}, SortOrder{kD, true}, SortOrder{kGap, false},
                                  SortOrder{kAw, true}, SortOrder{0, false}}) {
        SolutionView whole;
        whole.Add(all);
        whole.SetOrder(all, order);

        for (const bool live : {true, false}) {
            VectorRows growing;
            SolutionView view;
            view.SetLive(live);
            view.SetOrder(growing, order);
            while (growing.Count() < all.Count()) {
                Grow(growing, all, 1 + random() % 3000);
                const std::vector<std::int64_t> before = Sequence(view);
                const bool kept = view.Add(growing);
                const std::vector<std::int64_t> after = Sequence(view);
                ASSERT_EQ(after.size(), growing.rows.size());
                EXPECT_EQ(kept, std::equal(before.begin(), before.end(), after.begin()));
            }
            EXPECT_EQ(Sequence(view), Sequence(whole)) << "column " << order.column << (live ? ", live" : "");
        }
        // The order itself: by value, ties by search index, no value last.
        const std::vector<std::int64_t> s = Sequence(whole);
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            const ListedRow& a = all.rows[static_cast<std::size_t>(s[i])];
            const ListedRow& b = all.rows[static_cast<std::size_t>(s[i + 1])];
            const std::optional<double> va = ColumnValue(a, order.column), vb = ColumnValue(b, order.column);
            ASSERT_TRUE(va || !vb) << i;
            if (va && vb && *va != *vb) {
                ASSERT_EQ(*va < *vb, !order.descending) << i;
            } else if (va.has_value() == vb.has_value()) {
                ASSERT_LT(s[i], s[i + 1]) << i;
            }
        }
    }
}

// Batches large enough that their keys, sort and merge are shared among
// threads end in the order one sort of all the rows on one thread gives:
// ties in the search's order, rows without a gap last, in both directions,
// with and without a filter.  Each batch alternates the threads, as a
// running search (one) and its end (several) do.
TEST(SolutionView, LargeBatchesMergeOnSeveralThreadsAsOnOne)
{
    const VectorRows all = TiedRows(5, 600'000, 20000);
    const RowFilter oddZ2 = [](const ListedRow& r) { return r.record.z2 % 2 == 1; };
    // Batch sizes: a first large one, small ones that merge on one thread,
    // large ones beyond the threads' share, and a last large one.
    const std::size_t batches[] = {150'000, 900, 40'000, 200'000, 7, 130'000, 79'093};
    std::size_t total = 0;
    for (const std::size_t b : batches) total += b;
    ASSERT_EQ(total, all.rows.size());
    for (const SortOrder order : {SortOrder{kD, false}, SortOrder{kD, true}, SortOrder{kGap, false},
                                  SortOrder{kGap, true}, SortOrder{kZ2, true}}) {
        for (const RowFilter& filter : {RowFilter{}, oddZ2}) {
            VectorRows growing;
            const auto view = LiveView(growing, filter, order);
            int batch = 0;
            for (const std::size_t b : batches) {
                Grow(growing, all, b);
                view->SetThreads(batch++ % 2 == 0 ? 6 : 1);
                view->Add(growing);
            }
            const std::vector<std::int64_t> s = Sequence(*view);
            EXPECT_EQ(s, SortedAfresh(all, filter, order))
                << "column " << order.column << (order.descending ? " descending" : "") << (filter ? ", filtered" : "");
            // The view's places of a few rows, by their keys.
            for (const std::size_t at : {std::size_t{0}, s.size() / 3, s.size() - 1})
                EXPECT_EQ(view->Find(growing, s[at]), static_cast<std::int64_t>(at));
        }
    }
}

// Merges on the view's own thread, beside a search: each batch's merge,
// taken once done, leaves the view as one sort of the rows so far; a merge
// taken before it is done is dropped and the rows prepared at once, with the
// same result; and the merge reads its own snapshot of the rows, whatever
// becomes of the rows it was begun with.
TEST(SolutionView, MergesBesideASearchAsOneSortDoes)
{
    std::mt19937 random(13);
    const VectorRows all = TiedRows(13, 30000, 600);
    const RowFilter oddZ2 = [](const ListedRow& r) { return r.record.z2 % 2 == 1; };
    // A bound far beyond any machine's pace: a merge that never ends fails
    // the test instead of holding it.
    const auto waitForMerge = [](const SolutionView& view) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!view.MergeDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return view.MergeDone();
    };
    for (const SortOrder order : {SortOrder{kD, false}, SortOrder{kD, true}, SortOrder{kGap, false}}) {
        for (const RowFilter& filter : {RowFilter{}, oddZ2}) {
            VectorRows growing;
            const auto live = LiveView(growing, filter, order);
            SolutionView& view = *live;
            int batch = 0;
            while (growing.Count() < all.Count()) {
                Grow(growing, all, 1 + random() % 2500);
                const std::vector<std::int64_t> before = Sequence(view);
                view.BeginMerge(std::make_unique<VectorRows>(growing));
                ASSERT_TRUE(view.Merging());
                const int way = batch++ % 3;
                if (way == 2 || growing.Count() == all.Count()) {
                    // Taken at once, done or not.
                    view.Add(growing);
                } else {
                    // A row that comes meanwhile is not the merge's: beside
                    // the search it waits for the next merge; otherwise it
                    // is prepared with the merge's.
                    growing.rows.push_back(all.rows[growing.rows.size()]);
                    ASSERT_TRUE(waitForMerge(view)) << "the merge beside the search never ended";
                    view.SetBackground(way == 0);
                    const std::int64_t added = view.Prepare(growing);
                    const bool kept = view.Commit();
                    view.SetBackground(false);
                    ASSERT_EQ(view.Covered(), growing.Count() - (way == 0 ? 1 : 0));
                    ASSERT_EQ(view.Size(), static_cast<std::int64_t>(before.size()) + added);
                    const std::vector<std::int64_t> after = Sequence(view);
                    EXPECT_EQ(kept, std::equal(before.begin(), before.end(), after.begin()));
                    view.Add(growing);
                }
                ASSERT_FALSE(view.Merging());
                ASSERT_EQ(view.Covered(), growing.Count());
            }
            EXPECT_EQ(Sequence(view), SortedAfresh(all, filter, order))
                << "column " << order.column << (order.descending ? " descending" : "") << (filter ? ", filtered" : "");
            for (const std::int64_t at : {std::int64_t{0}, view.Size() / 2, view.Size() - 1})
                EXPECT_EQ(view.Find(growing, view.SearchIndex(at)), at);
        }
    }
}

// A merge beside a search is dropped by every other change of the view: a
// new order, a new filter, the end of the search, clearing.
TEST(SolutionView, AChangeDropsAMergeBesideASearch)
{
    VectorRows rows = SixRows();
    VectorRows first;
    first.rows.assign(rows.rows.begin(), rows.rows.begin() + 3);
    const auto started = [&] {
        auto view = std::make_unique<SolutionView>();
        view->SetLive(true);
        view->SetOrder(first, SortOrder{kD, false});
        view->Add(first);
        view->BeginMerge(std::make_unique<VectorRows>(rows));
        return view;
    };
    {
        // A new order covers the rows given before the merge.
        const auto view = started();
        view->SetOrder(rows, SortOrder{kAw, true});
        EXPECT_FALSE(view->Merging());
        EXPECT_EQ(Sequence(*view), (std::vector<std::int64_t>{2, 1, 0}));
        view->Add(rows);
        EXPECT_EQ(Sequence(*view), (std::vector<std::int64_t>{5, 4, 3, 2, 1, 0}));
    }
    {
        const auto view = started();
        view->SetFilter(rows, [](const ListedRow& r) { return r.record.z2 != 83; });
        EXPECT_FALSE(view->Merging());
        EXPECT_EQ(Sequence(*view), (std::vector<std::int64_t>{2, 0}));
    }
    {
        const auto view = started();
        view->SetLive(false);
        EXPECT_FALSE(view->Merging());
        EXPECT_EQ(Sequence(*view), (std::vector<std::int64_t>{2, 0, 1}));
        view->Add(rows);
        EXPECT_EQ(Sequence(*view), (std::vector<std::int64_t>{4, 2, 0, 5, 1, 3}));
    }
    {
        const auto view = started();
        view->Clear();
        EXPECT_FALSE(view->Merging());
        EXPECT_EQ(view->Size(), 0);
        view->Add(rows);
        EXPECT_EQ(Sequence(*view), (std::vector<std::int64_t>{4, 2, 0, 5, 1, 3}));
    }
}

// More rows than one part of the sort: the parts' merge keeps it stable, on
// one thread and on several.
TEST(SolutionView, SortsMillionsStably)
{
    std::mt19937_64 random(3);
    const std::size_t n = 2'600'000;
    std::vector<KeyedRow> original(n);
    for (std::size_t i = 0; i < n; ++i)
        original[i] = {random() % 1000 << 40 | random() % 3, static_cast<std::int32_t>(i)};
    std::vector<std::int32_t> first;
    for (const int threads : {1, 4}) {
        std::vector<KeyedRow> keyed = original;
        std::vector<std::int32_t> indices;
        std::vector<std::uint64_t> keys;
        SortByKey(keyed, indices, &keys, threads);
        ASSERT_EQ(indices.size(), n);
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(keys[i], original[static_cast<std::size_t>(indices[i])].key) << i;
        for (std::size_t i = 0; i + 1 < n; ++i)
            ASSERT_TRUE(keys[i] < keys[i + 1] || (keys[i] == keys[i + 1] && indices[i] < indices[i + 1])) << i;
        if (threads == 1) first = indices;
        EXPECT_EQ(indices, first) << threads;
    }
}

// A view sorted on several threads, with and without a filter, is the view
// sorted on one.
TEST(SolutionView, SortsOnSeveralThreadsAsOnOne)
{
    std::mt19937 random(11);
    VectorRows rows;
    for (int i = 0; i < 2'400'000; ++i)
        rows.Add(12 + i / 50000, 12, 40 + i % 300, 0, 0, 0, 1,
                 static_cast<double>(static_cast<int>(random() % 41) - 20) / 8,
                 20 + static_cast<double>(random() % 1000) / 7);
    for (const RowFilter& filter : {RowFilter{}, RowFilter{[](const ListedRow& r) { return r.record.z2 % 3 != 0; }}}) {
        std::vector<std::int64_t> one;
        for (const int threads : {1, 5}) {
            SolutionView view;
            view.SetThreads(threads);
            view.SetFilter(rows, filter);
            view.SetOrder(rows, SortOrder{kD, true});
            view.Add(rows);
            if (threads == 1) one = Sequence(view);
            EXPECT_EQ(Sequence(view), one) << threads;
        }
        EXPECT_EQ(one.size(), filter ? 1'600'000u : 2'400'000u);
    }
}

// A search's rows read one by one: the keys of a sort come from each row's
// record, as a list without keys in bulk sorts.
class OneByOne final : public ListedRows {
public:
    explicit OneByOne(const ListedRows& rows) : rows_(rows) {}
    std::int64_t Count() const override { return rows_.Count(); }
    ListedRow Row(std::int64_t index) const override { return rows_.Row(index); }

private:
    const ListedRows& rows_;
};

// The keys a search's rows give in bulk are the keys of their records' cells
// read row by row, for every column of the record in both directions, over
// ranges that begin and end inside runs, with three satellites (a gap) and
// with two (none); the rows' snapshot gives the same; and a view sorted by
// them is the view sorted by the rows read one by one.
TEST(SolutionView, ASearchsRowsGiveTheirKeysInBulkAsReadRowByRow)
{
    for (const int satellites : {3, 2}) {
        DesignParams p = WideWorkload();
        p.k = satellites;
        SolutionRows rows;
        Transverse t;
        ListSearch(p, SearchInput{3, 4.0}, rows, t, 4);
        ASSERT_GT(rows.Count(), 100'000) << satellites;
        const std::unique_ptr<const ListedRows> snapshot = rows.Snapshot();
        const auto* snapshotKeys = dynamic_cast<const ColumnKeys*>(snapshot.get());
        ASSERT_NE(snapshotKeys, nullptr);
        const std::int64_t first = 1234, last = rows.Count() - 777;
        std::vector<KeyedRow> bulk(static_cast<std::size_t>(last - first)), fromSnapshot(bulk.size());
        for (int column = 0; column < kRecordColumnCount; ++column)
            for (const bool descending : {false, true}) {
                rows.SortKeys(column, descending, first, last, bulk.data());
                snapshotKeys->SortKeys(column, descending, first, last, fromSnapshot.data());
                std::int64_t differ = 0, none = 0;
                for (std::int64_t i = first; i < last; ++i) {
                    const KeyedRow& k = bulk[static_cast<std::size_t>(i - first)];
                    const std::uint64_t expected = SortKey(ColumnValue(rows.Row(i), column), descending);
                    differ += k.key != expected || k.index != i ||
                              fromSnapshot[static_cast<std::size_t>(i - first)].key != expected;
                    none += !ColumnValue(rows.Row(i), column).has_value();
                }
                EXPECT_EQ(differ, 0) << "column " << column << (descending ? " descending" : "") << ", " << satellites
                                     << " satellites";
                // Two satellites have no gap: its column is empty.
                EXPECT_EQ(none, column == kGap && satellites == 2 ? last - first : 0) << column;
            }
        const OneByOne oneByOne(rows);
        for (const SortOrder order : {SortOrder{kD, false}, SortOrder{3, true}, SortOrder{kGap, false}}) {
            SolutionView bulkView, rowView;
            bulkView.SetThreads(4);
            rowView.SetThreads(4);
            bulkView.Add(rows);
            rowView.Add(oneByOne);
            bulkView.SetOrder(rows, order);
            rowView.SetOrder(oneByOne, order);
            EXPECT_EQ(Sequence(bulkView), Sequence(rowView)) << order.column;
        }
    }
}

// In the search's order a filter on several threads keeps the rows it shows
// in their order, the rows added later too.
TEST(SolutionView, FiltersOnSeveralThreadsInTheSearchsOrder)
{
    VectorRows rows;
    for (int i = 0; i < 300'000; ++i) rows.Add(12 + i / 5000, 12, 40 + i % 7, 0, 0, 0, 1, 0, 20);
    const RowFilter filter = [](const ListedRow& r) { return r.record.z2 == 43 || r.record.z1 == 30; };
    std::vector<std::int64_t> expected;
    for (std::int64_t i = 0; i < 300'000; ++i)
        if (i % 7 == 3 || i / 5000 == 18) expected.push_back(i);
    SolutionView view;
    view.SetThreads(5);
    VectorRows first;
    first.rows.assign(rows.rows.begin(), rows.rows.begin() + 200'000);
    view.SetFilter(first, filter);
    view.Add(first);
    view.Add(rows);
    EXPECT_EQ(Sequence(view), expected);
    view.SetFilter(rows, filter);
    EXPECT_EQ(Sequence(view), expected);
}

// A filter leaves rows out of the view in either order, also of the rows
// added later; the place of a row left out is none.
TEST(SolutionView, FilterLeavesRowsOut)
{
    VectorRows rows = SixRows();
    const RowFilter evenZ2 = [](const ListedRow& r) { return r.record.z2 % 2 == 0; };
    for (const SortOrder order : {SortOrder{}, SortOrder{kAw, true}}) {
        VectorRows growing;
        growing.rows.assign(rows.rows.begin(), rows.rows.begin() + 3);
        SolutionView view;
        view.SetLive(true);
        view.Add(growing);
        view.SetOrder(growing, order);
        // Rows not yet given to the view stay out of a new order or filter
        // until they are added.
        growing.rows = rows.rows;
        view.SetFilter(growing, evenZ2);
        EXPECT_EQ(Sequence(view), std::vector<std::int64_t>{}) << order.column;
        view.Add(growing);
        EXPECT_EQ(Sequence(view), std::vector<std::int64_t>{4}) << order.column;
        EXPECT_EQ(view.Find(growing, 4), 0);
        EXPECT_EQ(view.Find(growing, 1), -1);
        view.SetFilter(growing, [](const ListedRow& r) { return r.record.z1 == 27; });
        EXPECT_EQ(Sequence(view),
                  (order.Sorted() ? std::vector<std::int64_t>{2, 1, 0} : std::vector<std::int64_t>{0, 1, 2}));
        view.SetFilter(growing, {});
        EXPECT_EQ(view.Size(), 6);
    }
}
