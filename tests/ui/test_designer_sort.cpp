// Sorting the designer's list by a click on a column's header: ascending,
// descending, the search's order again; ties in the search's order; the
// selected row kept selected and in view; and while a search runs on three
// worker threads, its new rows merged into their places.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "core/state.h"
#include "tests/support/workloads.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

constexpr int kZ2 = 2, kX2 = 5, kGap = 6, kD = 7, kAw = 8;

using Teeth = std::vector<std::array<int, 3>>;

// The default search's rows (Part of the designer's own tests: its five
// solutions), in the search's order.
const std::array<int, 3> kRow0{27, 27, 81}, kRow1{27, 28, 81}, kRow2{27, 29, 81}, kRow3{27, 30, 81}, kRow4{30, 30, 90};

// Whether the list runs by the column's number, descending or not, and by
// the search's order where numbers tie; the first row out of order, or −1.
int FirstOutOfOrder(const TForm2* form, int column, bool descending)
{
    const SolutionModel& list = form->Solutions();
    const auto value = [&](int r) {
        const SolutionRecord rec = *list.Record(r);
        return column == kD ? rec.D : column == kAw ? rec.aw : column == kX2 ? rec.x2 : static_cast<double>(rec.z2);
    };
    for (int r = 0; r + 1 < list.Count(); ++r) {
        const double a = value(r), b = value(r + 1);
        const bool inOrder = a != b ? (a < b) != descending : list.SearchIndex(r) < list.SearchIndex(r + 1);
        if (!inOrder) return r;
    }
    return -1;
}

bool RowInSight(TForm2* form, int row)
{
    const QRect rect = ListOf(form)->visualRect(ListOf(form)->model()->index(row, 0));
    return !rect.isEmpty() && ListOf(form)->viewport()->rect().contains(rect);
}

}  // namespace

class DesignerSortTest : public QObject, DesignerFixture {
    Q_OBJECT

    QHeaderView* Header() const { return ui.ListView1->horizontalHeader(); }

private slots:
    void initTestCase() { SearchOnSeveralThreads(); }
    void init() { OpenDesigner(); }
    void cleanup() { CloseDesigner(); }

    // Three clicks on a header: ascending, descending, the search's order;
    // a click on another header sorts by that one, ascending.  Rows of equal
    // values keep the search's order both ways.
    void threeStates()
    {
        uitest::Click(ui.Button1);
        QCOMPARE(form->Solutions().Count(), 5);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{kRow0, kRow1, kRow2, kRow3, kRow4}));

        // x2: −3.988, −2.469, −1.127, 0, 0.
        ClickHeader(form.get(), kX2);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{kRow3, kRow2, kRow1, kRow0, kRow4}));
        QVERIFY(Header()->isSortIndicatorShown());
        QCOMPARE(Header()->sortIndicatorSection(), kX2);
        QCOMPARE(Header()->sortIndicatorOrder(), Qt::AscendingOrder);

        ClickHeader(form.get(), kX2);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{kRow0, kRow4, kRow1, kRow2, kRow3}));
        QVERIFY(Header()->isSortIndicatorShown());
        QCOMPARE(Header()->sortIndicatorOrder(), Qt::DescendingOrder);

        ClickHeader(form.get(), kX2);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{kRow0, kRow1, kRow2, kRow3, kRow4}));
        QVERIFY(!Header()->isSortIndicatorShown());

        // z2: 81 four times, then 90.
        ClickHeader(form.get(), kZ2);
        ClickHeader(form.get(), kZ2);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{kRow4, kRow0, kRow1, kRow2, kRow3}));
        // gap: 17.8, 17.6, 17.5, 17.4, 20 (three satellites).
        ClickHeader(form.get(), kGap);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{kRow3, kRow2, kRow1, kRow0, kRow4}));
        QCOMPARE(Header()->sortIndicatorSection(), kGap);
        QCOMPARE(Header()->sortIndicatorOrder(), Qt::AscendingOrder);
        // The cells move with their rows, the checks' too (εα1S 1.6416,
        // εαS2 1.3830, least tip 0.3756·mn: worked out by hand, see
        // test_designer_checks.cpp) and the rating's (SH 1.1025, SF 2.1262,
        // b min 20/SH² = 16.45 mm: see test_designer_rating.cpp).
        QCOMPARE(RowTexts(form.get(), 0), (QStringList{"27", "30", "81", "0", "0", "-3.988", "17.4", "0", "28.5",
                                                       "1.64", "1.38", "0.376", "OK", "1.1", "1.74", "16.5"}));

        // A choice takes the row as sorted.
        DoubleClickRow(form.get(), 4);
        QCOMPARE(ui.Label32->text(), QStringLiteral("z  = 90"));
        QTest::keyClick(ui.ListView1, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(ui.ListView1, Qt::Key_Return);
        QCOMPARE(ui.Label30->text(), QStringLiteral("z  = 30"));
        QCOMPARE(ui.Label38->text(), QStringLiteral("x  = -3.988"));
    }

    // The order stays for the next search, whose rows come sorted.
    void orderStaysForTheNextSearch()
    {
        uitest::Click(ui.Button1);
        ClickHeader(form.get(), kX2);
        uitest::Click(ui.Button1);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{kRow3, kRow2, kRow1, kRow0, kRow4}));
        QCOMPARE(Header()->sortIndicatorSection(), kX2);
        QCOMPARE(ui.Label39->text(), QStringLiteral("5"));
    }

    // A row far down the wide search's 221 950 rows, selected, stays
    // selected and in sight through all three orders.
    void selectionKept()
    {
        EnterWideParameters(form.get());
        uitest::Click(ui.Button1);
        QCOMPARE(form->Solutions().Count(), static_cast<int>(kWideKnown.records));
        const int row = 150000;
        ClickRow(form.get(), row);
        const SolutionRecord chosen = *form->Solutions().Record(row);
        const auto selected = [&]() -> std::optional<SolutionRecord> {
            const QModelIndexList rows = ui.ListView1->selectionModel()->selectedRows();
            if (rows.size() != 1) return std::nullopt;
            return form->Solutions().Record(rows.first().row());
        };
        for (int click = 0; click < 3; ++click) {
            ClickHeader(form.get(), kAw);
            const QModelIndexList rows = ui.ListView1->selectionModel()->selectedRows();
            QCOMPARE(rows.size(), 1);
            const std::optional<SolutionRecord> now = selected();
            QVERIFY(now);
            QVERIFY(now->z1 == chosen.z1 && now->zS == chosen.zS && now->z2 == chosen.z2 && now->x1 == chosen.x1 &&
                    now->xS == chosen.xS);
            QCOMPARE(form->Solutions().SearchIndex(rows.first().row()), std::int64_t{row});
            QVERIFY2(RowInSight(form.get(), rows.first().row()), qPrintable(QString::number(click)));
            QCOMPARE(ui.ListView1->currentIndex().row(), rows.first().row());
        }
        QCOMPARE(ui.ListView1->selectionModel()->selectedRows().first().row(), row);
        // Without a selection a sort shows the list's top.
        ui.ListView1->clearSelection();
        ClickHeader(form.get(), kD);
        QCOMPARE(ui.ListView1->verticalScrollBar()->value(), 0);
        QCOMPARE(FirstOutOfOrder(form.get(), kD, false), -1);
    }

    // Sorted while the long search runs: whenever the user can look, the
    // list is in order and Label39 counts its rows; a row selected meanwhile
    // stays selected as rows are merged around it.  In the end the list
    // holds exactly the search's rows.
    void sortDuringSearch()
    {
        EnterLongParameters(form.get());
        const auto oneWorker = SearchesOnOneWorker();
        int checks = 0, outOfOrder = -1, disagreements = 0, lastCount = 0, selectedRow = -1;
        std::int64_t selectedIndex = -1;
        Script script({[&] {
                           if (!form->Searching() || form->Solutions().Count() == 0) return false;
                           ClickHeader(form.get(), kD);
                           ClickHeader(form.get(), kD);  // descending
                           return true;
                       },
                       [&] {
                           // A row in the middle, where new rows come above it.
                           if (form->Solutions().Count() < 10) return false;
                           selectedRow = form->Solutions().Count() / 2;
                           ClickRow(form.get(), selectedRow);
                           selectedIndex = form->Solutions().SearchIndex(selectedRow);
                           return true;
                       },
                       [&] {
                           if (!form->Searching()) return true;
                           // Once after each merge.
                           if (form->Solutions().Count() == lastCount) return false;
                           lastCount = form->Solutions().Count();
                           ++checks;
                           if (outOfOrder < 0) outOfOrder = FirstOutOfOrder(form.get(), kD, true);
                           if (ui.Label39->text() != QString::number(form->Solutions().Count())) ++disagreements;
                           const QModelIndexList sel = ui.ListView1->selectionModel()->selectedRows();
                           if (sel.size() != 1 || form->Solutions().SearchIndex(sel.first().row()) != selectedIndex)
                               ++disagreements;
                           return checks == 4;
                       }},
                      20);
        uitest::Click(ui.Button1);
        QVERIFY(script.StepsDone() >= 2);
        QCOMPARE(outOfOrder, -1);
        QCOMPARE(disagreements, 0);
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QCOMPARE(FirstOutOfOrder(form.get(), kD, true), -1);
        const QModelIndexList sel = ui.ListView1->selectionModel()->selectedRows();
        QCOMPARE(sel.size(), 1);
        QCOMPARE(form->Solutions().SearchIndex(sel.first().row()), selectedIndex);
        QVERIFY(sel.first().row() != selectedRow);  // rows came above it
        QVERIFY(Header()->isSortIndicatorShown());

        ClickHeader(form.get(), kD);
        QVERIFY(!Header()->isSortIndicatorShown());
        RecordFingerprint fingerprint;
        for (int r = 0; r < form->Solutions().Count(); ++r) fingerprint.Add(*form->Solutions().Record(r));
        QCOMPARE(fingerprint.Value(), kLongKnown.fingerprint);
        // The engine may list the long search in fewer merges than the
        // script needs to look twice during it (a fast or an idle machine).
        if (checks < 2) QSKIP("the long search ended before the sorted list was seen after two merges");
    }

    // A sorted list that fills up while the long search runs lists every row
    // it holds, each in its place, before the search ends: the count, the
    // label and the box agree.
    void aSortedListFillsUpDuringTheSearch()
    {
        EnterLongParameters(form.get());
        ClickHeader(form.get(), kD);
        constexpr int kLimit = 400000;  // well below the long search's 1 025 786 rows
        form->SetRowLimit(kLimit);
        uitest::MessageBoxWatcher boxes;
        uitest::Click(ui.Button1);
        QVERIFY(!form->Searching());
        QVERIFY(form->CandidatesTried() < kLongCandidates);  // it stopped early
        QCOMPARE(form->Solutions().Count(), kLimit);
        QCOMPARE(ui.Label39->text(), QStringLiteral("400000"));
        QTRY_COMPARE(boxes.Boxes().size(), std::size_t{1});
        QVERIFY(boxes.Take().front().text.startsWith(QStringLiteral("Seznam řešení je plný (400000 řešení)")));
        QCOMPARE(FirstOutOfOrder(form.get(), kD, false), -1);
        // The first rows of the search, each once.
        std::vector<bool> seen(kLimit, false);
        for (int r = 0; r < kLimit; ++r) {
            const std::int64_t index = form->Solutions().SearchIndex(r);
            QVERIFY(index >= 0 && index < kLimit && !seen[static_cast<std::size_t>(index)]);
            seen[static_cast<std::size_t>(index)] = true;
        }
        form->SetRowLimit(0);
    }
};

QTEST_MAIN(DesignerSortTest)
#include "test_designer_sort.moc"
