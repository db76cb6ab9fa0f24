// The designer's list (SolutionModel) and the threads that read it: a merge
// beside a running search (the list sorted by a check column, or filtered
// by the checks) and the checks' bulk run, each met by every change of the
// list on the window's thread: clear, new limits, a new order, a new filter,
// a copy's snapshot, a new load of the rating.  Whatever changes the list first stops the readers of
// what it changes; under ThreadSanitizer (make test-tsan) a reader left
// running shows as a race or a use after free, here as a list that differs
// from the same list made without threads.
#include <QtTest>
#include <memory>
#include <vector>

#include "core/check_texts.h"
#include "core/list_export.h"
#include "core/parallel_search.h"
#include "designer/solution_model.h"
#include "tests/support/listed_rows.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

constexpr int kVerdictColumn = kRecordColumnCount + static_cast<int>(CheckColumn::Verdict);
constexpr int kD = 7;
constexpr int kContactRatio1S = kRecordColumnCount + static_cast<int>(CheckColumn::ContactRatio1S);

// A wide search listed into the model's rows, every row staged, its checks
// begun (not computed).
struct ListedModel {
    DesignParams params = WideWorkload();
    SolutionModel model;
    Transverse t;

    ListedModel()
    {
        model.SetRowLimit(std::numeric_limits<int>::max());
        ListSearch(params, SearchInput{3, 4}, model.Rows(), t, 3);
        model.Checks().Begin(t);
    }
    void ComputeChecks()
    {
        model.Checks().ComputeAll();
        model.Checks().Wait();
    }
};

enum class Change { Clear, Limits, Order, Filter, Snapshot, Load };

CheckLimits Strict()
{
    CheckLimits l;
    l.contactRatio1S = l.contactRatioS2 = 1.6;
    return l;
}

void Apply(SolutionModel& model, Change change)
{
    switch (change) {
    case Change::Clear: model.Clear(); break;
    case Change::Limits: model.SetLimits(Strict()); break;
    case Change::Order: QVERIFY(model.SetOrder(SortOrder{kContactRatio1S, true})); break;
    case Change::Filter: QVERIFY(model.SetFilter(RowFilter(PassesChecks))); break;
    case Change::Load: {
        // A load forgets the figures the readers read, as another tool does.
        RatingInputs load;
        load.T1 = 40;
        load.n1U = 1500;
        model.SetLoad(load);
        break;
    }
    case Change::Snapshot: {
        const ListSnapshot s = model.Snapshot();
        QCOMPARE(s.view.count, static_cast<std::int64_t>(model.Count()));
        break;
    }
    }
}

// The search indices the model shows, in order.
std::vector<std::int64_t> Shown(const SolutionModel& model)
{
    std::vector<std::int64_t> s;
    for (int r = 0; r < model.Count(); ++r) s.push_back(model.SearchIndex(r));
    return s;
}

}  // namespace

class SolutionModelThreadsTest : public QObject {
    Q_OBJECT
private slots:
    void aChangeDuringAMergeBesideTheSearch_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("filtered");
        const struct {
            const char* name;
            Change change;
        } changes[] = {{"clear", Change::Clear},
                       {"limits", Change::Limits},
                       {"order", Change::Order},
                       {"filter", Change::Filter},
                       {"snapshot", Change::Snapshot}};
        for (const auto& c : changes)
            for (const bool filtered : {false, true})
                QTest::newRow(QByteArray(c.name).append(filtered ? ", filtered" : ", sorted by kontrola").constData())
                    << static_cast<int>(c.change) << filtered;
    }
    // The list sorted by "kontrola" (or filtered by the checks and sorted by
    // D), its rows
    // merged beside the search on a thread of their own, which reads the
    // rows, their figures and the limits; the change comes while it runs.
    void aChangeDuringAMergeBesideTheSearch()
    {
        QFETCH(int, change);
        QFETCH(bool, filtered);
        ListedModel listed;
        SolutionModel& model = listed.model;
        listed.ComputeChecks();
        if (filtered) QVERIFY(model.SetFilter(RowFilter(PassesChecks)));
        QVERIFY(model.SetOrder(filtered ? SortOrder{kD, false} : SortOrder{kVerdictColumn, false}));
        model.SetLive(true);
        model.SetBackgroundMerges(true);
        model.SetSortThreads(1);
        model.Publish();  // begins the merge of every row
        QVERIFY(model.HasStaged());
        // Work of the window's thread meanwhile (a tooltip's figures of a
        // few thousand rows), so that the change meets the merge under way.
        for (std::int64_t row = 0; row < 4000; ++row) model.Checks().Figures(row);
        Apply(model, static_cast<Change>(change));
        if (QTest::currentTestFailed()) return;

        // The rows the merge had are listed as a list made without threads
        // lists them.
        model.SetBackgroundMerges(false);
        model.SetLive(false);
        model.Publish();
        QVERIFY(!model.HasStaged());
        if (static_cast<Change>(change) == Change::Clear) {
            QCOMPARE(model.Count(), 0);
            return;
        }
        ListedModel alone;
        alone.ComputeChecks();
        if (static_cast<Change>(change) == Change::Limits) alone.model.SetLimits(Strict());
        if (filtered || static_cast<Change>(change) == Change::Filter)
            QVERIFY(alone.model.SetFilter(RowFilter(PassesChecks)));
        QVERIFY(alone.model.SetOrder(static_cast<Change>(change) == Change::Order ? SortOrder{kContactRatio1S, true}
                                     : filtered                                   ? SortOrder{kD, false}
                                                                                  : SortOrder{kVerdictColumn, false}));
        alone.model.Publish();
        QCOMPARE(model.Count(), alone.model.Count());
        QVERIFY(Shown(model) == Shown(alone.model));
    }

    void aChangeDuringABulkCheckRun_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("clear") << static_cast<int>(Change::Clear);
        QTest::newRow("limits") << static_cast<int>(Change::Limits);
        QTest::newRow("order") << static_cast<int>(Change::Order);
        QTest::newRow("snapshot") << static_cast<int>(Change::Snapshot);
        QTest::newRow("load") << static_cast<int>(Change::Load);
    }
    // The checks' bulk run computes every row's figures on its workers
    // while the window's thread changes the list.
    void aChangeDuringABulkCheckRun()
    {
        QFETCH(int, change);
        ListedModel listed;
        SolutionModel& model = listed.model;
        model.Publish();
        const int rows = model.Count();
        QVERIFY(rows > 100000);
        model.Checks().ComputeAll();
        Apply(model, static_cast<Change>(change));
        if (QTest::currentTestFailed()) return;
        model.Checks().Wait();
        if (static_cast<Change>(change) == Change::Clear) {
            QCOMPARE(model.Count(), 0);
            QVERIFY(!model.Checks().Kept(0));
            return;
        }
        QCOMPARE(model.Count(), rows);
        // Every row gets its figures once the run has gone on.
        model.Checks().ComputeAll();
        model.Checks().Wait();
        QVERIFY(model.Checks().AllComputed());
        // Rated, every one, once the load is in.
        if (static_cast<Change>(change) == Change::Load)
            for (std::int64_t r = 0; r < rows; r += 997) QVERIFY(model.Checks().Kept(r)->figures.rating.rated);
    }
};

QTEST_MAIN(SolutionModelThreadsTest)
#include "test_solution_model_threads.moc"
