// The cells and row tooltips of the checks and the load rating in the list, as
// the list will show them:
// figures with the locale's decimal separator, the verdict, and a tooltip
// that follows the limits.  The rows are the default search's five sets; their
// figures were computed independently of the program (see
// test_designer_details.cpp): (27, 28, 81) εα 1.63383 / 1.70131, least tip
// 0.72753; (27, 30, 81) εα 1.64159 / 1.38301, least tip 0.37561; (30, 30, 90)
// εα 1.65351 / 1.81713 (on the usable involute: the ring's tip reaches
// below the satellite's form circle, "tvar S2"), least tip 0.73740.
#include <QLocale>
#include <QtTest>
#include <cmath>
#include <vector>

#include "core/design_params.h"
#include "core/list_checks.h"
#include "core/rating.h"
#include "core/search.h"
#include "designer/check_cells.h"
#include "tests/support/listed_rows.h"

using namespace planetovka;

namespace {

class DefaultRows : public CheckedRows {
public:
    DefaultRows() : records(SearchRecords(params, SearchInput{3, 4}, t)) {}
    std::int64_t Count() const override { return static_cast<std::int64_t>(records.size()); }
    CheckedRow Row(std::int64_t row) const override { return {records[static_cast<std::size_t>(row)], &params}; }

    DesignParams params;
    Transverse t;
    const std::vector<SolutionRecord> records;
};

// Their checks, begun.
struct DefaultList {
    DefaultRows rows;
    ListChecks checks{rows, 2};
    DefaultList() { checks.Begin(rows.t); }
};

QStringList Cells(ListChecks& checks, int row)
{
    QStringList cells;
    for (int c = 0; c < kCheckColumns; ++c) cells << CheckCell(checks, row, static_cast<CheckColumn>(c));
    return cells;
}

}  // namespace

class CheckCellsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void cellsInTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("row1");
        QTest::addColumn<QStringList>("row3");
        QTest::addColumn<QStringList>("row4");
        // Not rated (no load given): the rating's three cells are dashes.
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic)
                               << QStringList{"1,63", "1,7", "0,728", "OK", "–", "–", "–"}
                               << QStringList{"1,64", "1,38", "0,376", "OK", "–", "–", "–"}
                               << QStringList{"1,65", "1,82", "0,737", "tvar S2", "–", "–", "–"};
        QTest::newRow("C") << QLocale::c() << QStringList{"1.63", "1.7", "0.728", "OK", "–", "–", "–"}
                           << QStringList{"1.64", "1.38", "0.376", "OK", "–", "–", "–"}
                           << QStringList{"1.65", "1.82", "0.737", "tvar S2", "–", "–", "–"};
    }
    void cellsInTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, row1);
        QFETCH(QStringList, row3);
        QFETCH(QStringList, row4);
        QLocale::setDefault(locale);
        DefaultList list;
        QCOMPARE(list.rows.Count(), 5);
        ListChecks& checks = list.checks;
        QCOMPARE(Cells(checks, 1), row1);
        QCOMPARE(Cells(checks, 3), row3);
        QCOMPARE(Cells(checks, 4), row4);
        QCOMPARE(CheckRowToolTip(checks, 1), QString());

        QStringList captions;
        for (int c = 0; c < kCheckColumns; ++c) captions << CheckCaption(static_cast<CheckColumn>(c));
        QCOMPARE(captions, (QStringList{"εα1S", "εαS2", "sa/mn", "kontrola", "SH", "SF", "b min"}));
    }

    // Rated with the calculator's start load (see test_designer_rating.cpp
    // for the figures): the safeties, the least width, and "kontrola" and the
    // tooltip naming a safety below its minimum after the checks.
    void ratedCellsAndTooltips()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        DefaultList list;
        ListChecks& checks = list.checks;
        RatingInputs load;
        load.T1 = 30000.0 * 80 / (M_PI * 13000);  // 80 kW at 13000 min⁻¹
        load.n1U = 9750;
        checks.SetLoad(load);
        QCOMPARE(Cells(checks, 1), (QStringList{"1,63", "1,7", "0,728", "OK", "1,09", "2,04", "17"}));

        // SH 1.08623 of 27/28/81 below 1.1, SF 2.03579 of it and 1.73804 of
        // 27/30/81 below 2.6; b min the larger of b·(SHmin/SH)² and
        // b·SFmin/SF.
        load.SHmin = 1.1;
        load.SFmin = 2.6;
        checks.SetLoad(load);
        QCOMPARE(Cells(checks, 1), (QStringList{"1,63", "1,7", "0,728", "SH, SF", "1,09", "2,04", "25,5"}));
        QCOMPARE(Cells(checks, 3), (QStringList{"1,64", "1,38", "0,376", "SF", "1,1", "1,74", "29,9"}));
        QCOMPARE(CheckCell(checks, 0, CheckColumn::Verdict), QStringLiteral("tvar S2, SH, SF"));
        QCOMPARE(CheckCell(checks, 2, CheckColumn::Verdict), QStringLiteral("SH, SF"));
        QCOMPARE(CheckRowToolTip(checks, 1),
                 QStringLiteral("Nevyhovuje:\n"
                                "SH: 1,09, mez 1,1, chybí 0,0138 – nejmenší bezpečnost v dotyku (pitting) ze čtyř "
                                "boků\n"
                                "SF: 2,04, mez 2,6, chybí 0,564 – nejmenší bezpečnost v ohybu paty zubu ze tří kol"));
        QCOMPARE(CheckRowToolTip(checks, 3),
                 QStringLiteral("Nevyhovuje:\n"
                                "SF: 1,74, mez 2,6, chybí 0,862 – nejmenší bezpečnost v ohybu paty zubu ze tří kol"));
        QVERIFY(CheckRowToolTip(checks, 0).endsWith(QStringLiteral("\nSH: 1,08, mez 1,1, chybí 0,0224 – nejmenší "
                                                                   "bezpečnost v dotyku (pitting) ze čtyř boků\n"
                                                                   "SF: 2,02, mez 2,6, chybí 0,576 – nejmenší "
                                                                   "bezpečnost v ohybu paty zubu ze tří kol")));

        // No torque: nothing is rated, nothing fails for it.
        load.T1 = 0;
        checks.SetLoad(load);
        QCOMPARE(Cells(checks, 1), (QStringList{"1,63", "1,7", "0,728", "OK", "–", "–", "–"}));
        QCOMPARE(CheckRowToolTip(checks, 1), QString());
    }

    void limitsRemarkTheCellsAndTooltips()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        DefaultList list;
        ListChecks& checks = list.checks;
        CheckLimits strict;
        strict.contactRatioS2 = 1.5;
        strict.tipThickness = 0.4;
        checks.SetLimits(strict);
        QCOMPARE(CheckCell(checks, 3, CheckColumn::Verdict), QStringLiteral("εαS2, hrot 2"));
        QCOMPARE(CheckCell(checks, 1, CheckColumn::Verdict), QStringLiteral("OK"));
        QCOMPARE(CheckRowToolTip(checks, 3),
                 QStringLiteral("Nevyhovuje:\n"
                                "εαS2: 1,38, mez 1,5, chybí 0,117 – součinitel záběru profilu v záběru S–2 na "
                                "použitelné evolventě\n"
                                "hrot 2: 0,376, mez 0,4, chybí 0,0244 – tloušťka zubu věnce na hlavové kružnici v "
                                "násobcích mn"));
        checks.SetLimits(CheckLimits{});
        QCOMPARE(CheckCell(checks, 3, CheckColumn::Verdict), QStringLiteral("OK"));
        QCOMPARE(CheckRowToolTip(checks, 3), QString());
    }
};

QTEST_MAIN(CheckCellsTest)
#include "test_check_cells.moc"
