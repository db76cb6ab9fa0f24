// The load rating in the designer's list as a user meets it: "SH", "SF" and
// "b min" after the checks, rated with the calculator's load; "kontrola"
// naming a safety below its minimum, the row muted with its tooltip; the
// filter and a sort by the rating's columns; "Zatížení…" from the list's menu
// and from the details rating the list again without a new search; a new load
// from the calculator when the designer opens again; a calculator without a
// torque or in a differential mode, whose sets are not rated.
//
// The default search's five sets with the calculator's start load (mode 3,
// 80 kW at 13000 min⁻¹: T1 = 58.765 N·m, n1 − nU = 9750 min⁻¹) and the
// default inputs (b 20 mm, 16MnCr5 case hardened, KA 1.25, Kγ 1.16, 20 000 h,
// SHmin 1.0, SFmin 1.4):
//   set        SH        SF        b min [mm]
//   27 27 81   1.07758   2.02417   17.224
//   27 28 81   1.08623   2.03579   16.951
//   27 29 81   1.09452   1.90632   16.695
//   27 30 81   1.10248   1.73804   16.455
//   30 30 90   1.20586   2.30293   13.754
// SH of 27/27/81, 27/28/81 and 30/30/90 worked out by hand (the chain of
// factors in test_designer_details.cpp: ZH, ZE, Zε, ZB/ZD from the tips' roll
// lengths, σH0, σH, ZNT 0.85); SF by the core's rating, which core_tests check
// against published examples.  b min = b·(SHmin/SH)² where SH decides, and
// b·SFmin/SF where SF does.  By hand from them: with εβ = 0 no factor
// depends on b, so σH ∝ 1/√b and σF ∝ 1/b — b 30 mm multiplies SH by √1.5
// and SF by 1.5 and leaves b min as it is; twice the torque divides SH by √2
// and SF by 2 and doubles b min.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "core/load_fields.h"
#include "core/state.h"
#include "designer/details_dialog.h"
#include "designer/load_dialog.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

constexpr int kVerdict = 12, kSH = 13, kSF = 14, kLeastWidth = 15;

using Teeth = std::vector<std::array<int, 3>>;
const Teeth kDefaultSets = {{27, 27, 81}, {27, 28, 81}, {27, 29, 81}, {27, 30, 81}, {30, 30, 90}};

// "kontrola" and the rating's three cells of each, in a Czech list.
const QStringList kRatedCells[] = {
    {"tvar S2", "1,08", "2,02", "17,2"}, {"OK", "1,09", "2,04", "17"},       {"OK", "1,09", "1,91", "16,7"},
    {"OK", "1,1", "1,74", "16,5"},       {"tvar S2", "1,21", "2,3", "13,8"},
};

QString Cell(const TForm2* form, int row, int column) { return form->Solutions().CellText(row, column); }

QStringList RatedCells(const TForm2* form, int row) { return RowTexts(form, row).mid(kVerdict); }

}  // namespace

class DesignerRatingTest : public QObject, DesignerFixture {
    Q_OBJECT

    void ChooseFromTheMenu(QAction* action) { ChooseFromListMenu(form.get(), action); }
    QAction* LoadAction() const { return form->findChild<QAction*>(QStringLiteral("LoadAction")); }
    // The load dialog once open and active: the fields typed, then OK.
    void TypeLoad(FieldTexts fields) { TypeAndAccept(ui.Load, fields, Controls(ui.Load).OkButton); }
    void LoadFromTheMenu(FieldTexts fields)
    {
        ChooseFromTheMenu(LoadAction());
        TypeLoad(fields);
    }
    void DefaultSearch()
    {
        uitest::Click(ui.Button1);
        QCOMPARE(ToothNumbers(form.get()), kDefaultSets);
    }

private slots:
    void initTestCase() { SearchOnSeveralThreads(); }
    void init() { OpenDesigner(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    void cleanup() { CloseDesigner(); }

    void ratedWithTheCalculatorsLoad()
    {
        QVERIFY(ui.TargetLine->text().endsWith(QStringLiteral(" · hodnotí se T1 = 58.76 N·m")));
        QCOMPARE(ui.TargetLine->toolTip(),
                 QStringLiteral("Hodnotí se T1 = 58.76 N·m (moment centrálního kola 1), n1 − nU = 9750.0 ot/min"));
        const QAbstractItemModel* model = ui.ListView1->model();
        QCOMPARE(model->headerData(kSH, Qt::Horizontal).toString(), QStringLiteral("SH"));
        QCOMPARE(model->headerData(kSF, Qt::Horizontal).toString(), QStringLiteral("SF"));
        QCOMPARE(model->headerData(kLeastWidth, Qt::Horizontal).toString(), QStringLiteral("b min"));
        QCOMPARE(model->columnCount(), kLeastWidth + 1);

        DefaultSearch();
        for (int r = 0; r < 5; ++r) QCOMPARE(RatedCells(form.get(), r), kRatedCells[r]);
        // The sets that pass every check pass the rating too: drawn as before.
        QVERIFY(!model->data(model->index(1, kSH), Qt::ForegroundRole).isValid());
        QVERIFY(!model->data(model->index(1, 0), Qt::ToolTipRole).isValid());
        QTRY_COMPARE(ui.Label39->toolTip(), QStringLiteral("Vyhovuje 3 z 5"));
    }

    // Minimum safeties above the sets' from the list's menu: "kontrola"
    // names them after the checks, the rows are muted with their tooltips,
    // the filter follows, no new search runs.  A wider face lifts every
    // safety above them again.
    void safetiesBelowTheirMinimaMarkTheRows()
    {
        DefaultSearch();
        uitest::Click(ui.PassingOnly);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{{27, 28, 81}, {27, 29, 81}, {27, 30, 81}}));
        const std::int64_t tried = form->CandidatesTried();

        // SH below 1.1: 27/27, 27/28, 27/29; SF below 2.6: all five.
        LoadFromTheMenu({{"SHminField", "1.1"}, {"SFminField", "2.6"}});
        QCOMPARE(form->Solutions().Count(), 0);
        QCOMPARE(ui.Label39->text(), QStringLiteral("5"));
        QTRY_COMPARE(ui.Label39->toolTip(), QStringLiteral("Vyhovuje 0 z 5"));
        QCOMPARE(form->CandidatesTried(), tried);

        uitest::Click(ui.PassingOnly);
        QCOMPARE(ToothNumbers(form.get()), kDefaultSets);
        // b min: 20·(1.1/SH)² where SH decides, 20·2.6/SF where SF does.
        const QStringList marked[] = {{"tvar S2, SH, SF", "1,08", "2,02", "25,7"},
                                      {"SH, SF", "1,09", "2,04", "25,5"},
                                      {"SH, SF", "1,09", "1,91", "27,3"},
                                      {"SF", "1,1", "1,74", "29,9"},
                                      {"tvar S2, SF", "1,21", "2,3", "22,6"}};
        for (int r = 0; r < 5; ++r) QCOMPARE(RatedCells(form.get(), r), marked[r]);
        const QAbstractItemModel* model = ui.ListView1->model();
        const QColor muted = QGuiApplication::palette().color(QPalette::Active, QPalette::PlaceholderText);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(model->data(model->index(r, kSF), Qt::ForegroundRole).value<QColor>(), muted);
        QCOMPARE(model->data(model->index(1, 0), Qt::ToolTipRole).toString(),
                 QStringLiteral("Nevyhovuje:\nSH: 1,09, mez 1,1, chybí 0,0138 – nejmenší bezpečnost v dotyku (pitting) "
                                "ze čtyř boků\nSF: 2,04, mez 2,6, chybí 0,564 – nejmenší bezpečnost v ohybu paty zubu "
                                "ze tří kol"));
        QCOMPARE(model->data(model->index(3, kSH), Qt::ToolTipRole).toString(),
                 QStringLiteral("Nevyhovuje:\nSF: 1,74, mez 2,6, chybí 0,862 – nejmenší bezpečnost v ohybu paty zubu "
                                "ze tří kol"));

        // 30 mm: SH ×√1.5 (1.32 to 1.48), SF ×1.5 (2.61 to 3.45), b min as
        // it was.
        LoadFromTheMenu({{"FaceWidthField", "30"}});
        const QStringList wider[] = {{"tvar S2", "1,32", "3,04", "25,7"},
                                     {"OK", "1,33", "3,05", "25,5"},
                                     {"OK", "1,34", "2,86", "27,3"},
                                     {"OK", "1,35", "2,61", "29,9"},
                                     {"tvar S2", "1,48", "3,45", "22,6"}};
        for (int r = 0; r < 5; ++r) QCOMPARE(RatedCells(form.get(), r), wider[r]);
        QVERIFY(!model->data(model->index(1, kSH), Qt::ForegroundRole).isValid());
        uitest::Click(ui.PassingOnly);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{{27, 28, 81}, {27, 29, 81}, {27, 30, 81}}));
        QCOMPARE(form->CandidatesTried(), tried);

        // Kept for the run: the next search is rated with them.
        uitest::Click(ui.PassingOnly);
        uitest::Click(ui.Button1);
        QCOMPARE(RatedCells(form.get(), 1), wider[1]);
    }

    // "SF" and "b min" sort by their figures, "kontrola" by the failures.
    void sortedByTheRating()
    {
        DefaultSearch();
        ClickHeader(form.get(), kSF);
        QCOMPARE(ToothNumbers(form.get()),
                 (Teeth{{27, 30, 81}, {27, 29, 81}, {27, 27, 81}, {27, 28, 81}, {30, 30, 90}}));
        ClickHeader(form.get(), kLeastWidth);
        QCOMPARE(ToothNumbers(form.get()),
                 (Teeth{{30, 30, 90}, {27, 30, 81}, {27, 29, 81}, {27, 28, 81}, {27, 27, 81}}));
        ClickHeader(form.get(), kLeastWidth);
        QCOMPARE(ToothNumbers(form.get()).front(), (std::array<int, 3>{27, 27, 81}));

        // Sorted by "kontrola" with SHmin 1.09: 27/29 and 27/30 pass, a
        // safety's failure sorts after every check's.
        LoadFromTheMenu({{"SHminField", "1.09"}});
        ClickHeader(form.get(), kVerdict);
        QCOMPARE(ToothNumbers(form.get()),
                 (Teeth{{27, 29, 81}, {27, 30, 81}, {30, 30, 90}, {27, 28, 81}, {27, 27, 81}}));
        QStringList verdicts;
        for (int r = 0; r < 5; ++r) verdicts << Cell(form.get(), r, kVerdict);
        QCOMPARE(verdicts, (QStringList{"OK", "OK", "tvar S2", "SH", "tvar S2, SH"}));
    }

    // The calculator's torque doubled while the designer was closed: the
    // list is rated with it when the designer opens again, its rows kept.
    void aNewLoadFromTheCalculator()
    {
        DefaultSearch();
        const std::int64_t tried = form->CandidatesTried();
        form->hide();
        session->T1 *= 2;
        QVERIFY(uitest::ShowActive(form.get()));
        QVERIFY(ui.TargetLine->text().endsWith(QStringLiteral(" · hodnotí se T1 = 117.53 N·m")));
        QCOMPARE(form->CandidatesTried(), tried);
        QCOMPARE(ToothNumbers(form.get()), kDefaultSets);
        // SH 1.08623/√2, SF 2.03579/2 (below 1.4 now), b min 2·16.951;
        // 27/30/81's SF 1.73804/2 = 0.869, b min 2·16.455.
        QCOMPARE(RatedCells(form.get(), 1), (QStringList{"SH, SF", "0,768", "1,02", "33,9"}));
        QCOMPARE(RatedCells(form.get(), 3), (QStringList{"SH, SF", "0,78", "0,869", "32,9"}));
    }

    // From the details: "Zatížení…" on the rating's page opens the same
    // dialog, and the page follows what it hands over.
    void fromTheDetails()
    {
        DefaultSearch();
        DoubleClickRow(form.get(), 1);
        QCOMPARE(session->zS, 28);
        uitest::Click(ui.DetailsButton);
        DetailsDialog* details = ui.Details;
        QVERIFY(uitest::ShowActive(details));
        QTabBar* tabs = Controls(details).Pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        QVERIFY(Controls(details).RatingLabel->text().contains(QStringLiteral("SH = 1.086 (min. 1.00) vyhovuje")));
        uitest::Click(Controls(details).LoadButton);
        TypeLoad({{"FaceWidthField", "30"}, {"SHminField", "1.5"}});
        QVERIFY(details->isVisible());
        // 1.08623·√1.5 = 1.33035 below 1.5; b min 30·(1.5/1.33035)² = 38.14.
        QVERIFY2(Controls(details).RatingLabel->text().contains(QStringLiteral("b = 30.00 mm")),
                 qPrintable(Controls(details).RatingLabel->text()));
        QVERIFY(Controls(details).RatingLabel->text().contains(QStringLiteral("SH = 1.330 (min. 1.50) nevyhovuje")));
        QVERIFY(Controls(details).RatingLabel->text().contains(QStringLiteral("b min = 38.14 mm")));
        QCOMPARE(RatedCells(form.get(), 1), (QStringList{"SH", "1,33", "3,05", "38,1"}));
    }

    // No torque in the calculator, or a differential mode: the target line
    // says nothing of a torque and its tooltip says why; the rating's cells
    // are dashes and fail nothing; the details say so too.
    void notRatedWithoutATorque_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("T1");
        QTest::addColumn<QString>("why");
        QTest::newRow("no torque") << 3 << 0.0 << QString::fromUtf8(kNoTorqueMessage);
        QTest::newRow("differential") << 9 << 58.76 << QString::fromUtf8(kDifferentialMessage);
    }
    void notRatedWithoutATorque()
    {
        QFETCH(int, mode);
        QFETCH(double, T1);
        QFETCH(QString, why);
        form->hide();
        session->ModeCode = mode;
        session->T1 = T1;
        QVERIFY(uitest::ShowActive(form.get()));
        QVERIFY(!ui.TargetLine->text().contains(QStringLiteral("hodnotí se")));
        QCOMPARE(ui.TargetLine->toolTip(), why);
        uitest::Click(ui.DetailsButton);
        QCOMPARE(Controls(ui.Details).RatingLabel->text(), QStringLiteral("Únosnost se nehodnotí: ") + why);
        if (mode != 3) return;

        // The default search: only the checks mark its rows.
        DefaultSearch();
        for (int r = 0; r < 5; ++r)
            QCOMPARE(RatedCells(form.get(), r), (QStringList{kRatedCells[r][0], "–", "–", "–"}));
        QTRY_COMPARE(ui.Label39->toolTip(), QStringLiteral("Vyhovuje 3 z 5"));
        DoubleClickRow(form.get(), 1);
        QCOMPARE(Controls(ui.Details).RatingLabel->text(), QStringLiteral("Únosnost se nehodnotí: ") + why);
        QVERIFY(!ui.Details->TableText().contains(QStringLiteral("Únosnost")));
    }
};

QTEST_MAIN(DesignerRatingTest)
#include "test_designer_rating.moc"
