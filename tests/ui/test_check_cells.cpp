// The checks' cells and row tooltips of the list, as the list will show them:
// figures with the locale's decimal separator, the verdict, and a tooltip
// that follows the limits.  The rows are the default search's five sets; their
// figures were computed independently of the program (see
// test_designer_details.cpp): (27, 28, 81) εα 1.63383 / 1.70131, least tip
// 0.72753; (27, 30, 81) εα 1.64159 / 1.38301, least tip 0.37561; (30, 30, 90)
// εα 1.65351 / 1.81713 (on the usable involute: the ring's tip reaches
// below the satellite's form circle, "tvar S2"), least tip 0.73740.
#include <QLocale>
#include <QtTest>
#include <vector>

#include "check_cells.h"
#include "design_params.h"
#include "list_checks.h"
#include "listed_rows.h"
#include "search.h"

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
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic)
                               << QStringList{"1,63", "1,7", "0,728", "OK"}
                               << QStringList{"1,64", "1,38", "0,376", "OK"}
                               << QStringList{"1,65", "1,82", "0,737", "tvar S2"};
        QTest::newRow("C") << QLocale::c() << QStringList{"1.63", "1.7", "0.728", "OK"}
                           << QStringList{"1.64", "1.38", "0.376", "OK"} << QStringList{"1.65", "1.82", "0.737", "tvar S2"};
    }
    void cellsInTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, row1);
        QFETCH(QStringList, row3);
        QFETCH(QStringList, row4);
        QLocale::setDefault(locale);
        DefaultRows rows;
        QCOMPARE(rows.Count(), 5);
        ListChecks checks(rows, 2);
        checks.Begin(rows.t);
        QCOMPARE(Cells(checks, 1), row1);
        QCOMPARE(Cells(checks, 3), row3);
        QCOMPARE(Cells(checks, 4), row4);
        QCOMPARE(CheckRowToolTip(checks, 1), QString());

        QStringList captions;
        for (int c = 0; c < kCheckColumns; ++c) captions << CheckCaption(static_cast<CheckColumn>(c));
        QCOMPARE(captions, (QStringList{"εα1S", "εαS2", "sa/mn", "kontrola"}));
    }

    void limitsRemarkTheCellsAndTooltips()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        DefaultRows rows;
        ListChecks checks(rows, 2);
        checks.Begin(rows.t);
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
