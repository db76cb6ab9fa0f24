// The checks in the designer's list as a user meets them: the four columns
// after the nine, the muted rows that fail a check and their tooltips,
// "Jen vyhovující" (on, off, during a running search), "Meze kontrol…" from
// the list's menu re-marking the rows without a new search, sorting by the
// checks' columns, and the copy and the file carrying them.
//
// The figures of the small search below were worked out by hand (a
// calculator over the textbook formulas, independent of the program), for
// mn = 1, αn = αt = 20°, β = 0, haS = 1, x1 = xS = 0, three satellites:
//   db = z·cos 20°; the working angles from aw: cos αw1S = (rb1 + rbS)/aw,
//   cos αwS2 = (rb2 − rbS)/aw; da1, daS, da2 with the tip shortening of the
//   rows' meshes (e.g. (15, 18, 45): aw 16.5, da1 17, daS 20, da2 49);
//   εα1S = (√(ra1² − rb1²) + √(raS² − rbS²) − aw·sin αw1S)/(π·cos 20°),
//   εαS2 = (√(raS² − rbS²) − √(ra2² − rb2²) + aw·sin αwS2)/(π·cos 20°);
//   tip thickness sa = da·((π/2 + 2·x·tan 20°)/z ± (inv 20° − inv αa)), the
//   ring's with the signs turned; undercut x − (1 − z·sin²20°/2);
//   involute interference zS/z2 − (1 − tan αa2/tan αwS2).
// The search: z1 15 to 18, zS 17 to 21, the rest at the defaults (u = 4,
// Δ 0, so z2 = 3·z1, and three satellites mount only where z1 is a multiple
// of 3), six sets:
//   set          εα1S     εαS2     least sa/mn      failed
//   15 17 45     1.49812  1.35221  0.411924 (2)     undercut of 1 (−0.123) and of S (−0.00569)
//   15 18 45     1.50560  1.18857  0.0973702 (2)    tip of 2, undercut of 1 (−0.123)
//   18 18 54     1.52977  1.75526  0.681664 (1, S)  involute interference −0.0514, and the
//                                                   ring's tip 0.630·mn of roll length below the
//                                                   satellite's form circle: εαS2 on the usable
//                                                   involute (1.96851 from the tips alone)
//   18 19 54     1.53676  1.61519  0.681664 (1)     –
//   18 20 54     1.54330  1.40935  0.470985 (2)     –
//   18 21 54     1.54945  1.24911  0.195997 (2)     tip of 2
// The default search's five sets: εα1S 1.62966, 1.63383, 1.6378, 1.64159,
// 1.65351; εαS2 1.80520, 1.70131, 1.53019, 1.38301, 1.81713; least sa/mn
// 0.72753, 0.72753, 0.57795, 0.375606, 0.7374.  The unshifted 27/27/81 and
// 30/30/90 fail "tvar S2": the ring's tip, at the standard clearance from
// the satellite's root, meets the satellite 0.351·mn and 0.307·mn of roll
// length below its form circle (hFfP0 = 0.99997·mn), and εαS2 counts the
// usable involute only (1.92414 and 1.92099 from the tips).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "designer/limits_dialog.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

constexpr int kContactRatio1S = 9, kVerdict = 12;
// The most the long list's checks may take on a loaded machine (a
// sanitizer's build among others): a bound, not a wait.
constexpr int kLongWorkMs = 60000;

using Teeth = std::vector<std::array<int, 3>>;
const Teeth kFailingSets = {{15, 17, 45}, {15, 18, 45}, {18, 18, 54}, {18, 19, 54}, {18, 20, 54}, {18, 21, 54}};

// The four cells of each of them in a Czech list.
const QStringList kFailingCells[] = {
    {"1,5", "1,35", "0,412", "podřez 1, podřez S"},
    {"1,51", "1,19", "0,0974", "hrot 2, podřez 1"},
    {"1,53", "1,76", "0,682", "interference S-2, tvar S2"},
    {"1,54", "1,62", "0,682", "OK"},
    {"1,54", "1,41", "0,471", "OK"},
    {"1,55", "1,25", "0,196", "hrot 2"},
};

// The load rating's cells of a list without a load.
const QStringList kUnrated = {"–", "–", "–"};

const QString kTipOf2 = QStringLiteral("hrot 2: 0,0974, mez 0,2, chybí 0,103 – tloušťka zubu věnce na hlavové "
                                       "kružnici v násobcích mn");
const QString kUndercutOf1 = QStringLiteral("podřez 1: -0,123, mez 0, chybí 0,123 – korekce kola 1 nad mezí "
                                            "podřezání, x1 − x1min");

QString Cell(const TForm2* form, int row, int column) { return form->Solutions().CellText(row, column); }

// The darkest grey of a row's pixels in the list as painted.
int DarkestGrey(TForm2* form, int row)
{
    SolutionListView* list = ListOf(form);
    const QImage image = list->viewport()->grab().toImage();
    const QRect rect =
        list->visualRect(list->model()->index(row, 0)).united(list->visualRect(list->model()->index(row, 3)));
    int darkest = 255;
    for (int y = rect.top() + 2; y < rect.bottom() - 1; ++y)
        for (int x = rect.left() + 2; x < rect.right() - 1; ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

}  // namespace

class DesignerChecksTest : public QObject, DesignerFixture {
    Q_OBJECT

    // The small search of the table above, in a Czech list.
    void FailingSets()
    {
        uitest::TypeInto(ui.Edit2, "15");
        uitest::TypeInto(ui.Edit3, "18");
        uitest::TypeInto(ui.Edit4, "17");
        uitest::TypeInto(ui.Edit5, "21");
        uitest::Click(ui.Button1);
        QCOMPARE(ToothNumbers(form.get()), kFailingSets);
    }
    int SelectedSearchIndex() const
    {
        const QModelIndexList rows = ui.ListView1->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : static_cast<int>(form->Solutions().SearchIndex(rows.first().row()));
    }
    bool InView(int row) const
    {
        const QRect r = ui.ListView1->visualRect(form->Solutions().index(row, 0));
        return ui.ListView1->viewport()->rect().contains(r.center());
    }
    void ChooseFromTheMenu(QAction* action) { ChooseFromListMenu(form.get(), action); }
    void LongList()
    {
        EnterLongParameters(form.get());
        uitest::Click(ui.Button1);
        QCOMPARE(form->Solutions().Count(), kLongRows);
    }

private slots:
    void initTestCase() { SearchOnSeveralThreads(); }
    void init()
    {
        // Without a load: only the checks mark the rows (the rating's marks
        // have their own tests).
        OpenDesigner(QLocale(QLocale::Czech, QLocale::CzechRepublic), false);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() { CloseDesigner(); }

    // The nine columns as they were, the checks' four and the rating's three
    // after them; each row's cells.
    void columnsAndCells()
    {
        const QAbstractItemModel* model = ui.ListView1->model();
        QStringList captions;
        QList<int> widths;
        for (int c = 0; c < model->columnCount(); ++c) {
            captions << model->headerData(c, Qt::Horizontal).toString();
            widths << ui.ListView1->columnWidth(c);
        }
        QCOMPARE(captions,
                 (QStringList{"     z1  ", "     zs  ", "     z2  ", "     x1", "      xs", "      x2", " mezera",
                              "   D [%]", "     aw", "εα1S", "εαS2", "sa/mn", "kontrola", "SH", "SF", "b min"}));
        QCOMPARE(widths.mid(0, 9), (QList<int>{80, 80, 80, 80, 80, 80, 78, 78, 92}));
        // The four need the horizontal scroll bar; the nine fill the list.
        QVERIFY(ui.ListView1->horizontalScrollBar()->maximum() > 0);

        uitest::Click(ui.Button1);
        const QStringList defaults[] = {{"1,63", "1,81", "0,728", "tvar S2"},
                                        {"1,63", "1,7", "0,728", "OK"},
                                        {"1,64", "1,53", "0,578", "OK"},
                                        {"1,64", "1,38", "0,376", "OK"},
                                        {"1,65", "1,82", "0,737", "tvar S2"}};
        // Unrated (no torque), the rating's three cells are dashes.
        for (int r = 0; r < 5; ++r) QCOMPARE(RowTexts(form.get(), r).mid(9), defaults[r] + kUnrated);

        FailingSets();
        for (int r = 0; r < 6; ++r) QCOMPARE(RowTexts(form.get(), r).mid(9), kFailingCells[r] + kUnrated);
        // With a point.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(RowTexts(form.get(), 1).mid(9, 4), (QStringList{"1.51", "1.19", "0.0974", "hrot 2, podřez 1"}));
    }

    // A row that fails is drawn muted, and every cell's tooltip says what it
    // lacks; a row that passes is drawn and tipped as before.
    void failingRowsAreMutedWithTheirTooltip()
    {
        FailingSets();
        const QAbstractItemModel* model = ui.ListView1->model();
        const QColor muted = QGuiApplication::palette().color(QPalette::Active, QPalette::PlaceholderText);
        QVERIFY(muted != QGuiApplication::palette().color(QPalette::Active, QPalette::Text));
        const QString tip = QStringLiteral("Nevyhovuje:\n") + kTipOf2 + QLatin1Char('\n') + kUndercutOf1;
        for (int c = 0; c < model->columnCount(); ++c) {
            QCOMPARE(model->data(model->index(1, c), Qt::ForegroundRole).value<QColor>(), muted);
            QCOMPARE(model->data(model->index(1, c), Qt::ToolTipRole).toString(), tip);
            QVERIFY(!model->data(model->index(3, c), Qt::ForegroundRole).isValid());
            QVERIFY(!model->data(model->index(3, c), Qt::ToolTipRole).isValid());
        }
        QCOMPARE(model->data(model->index(5, 0), Qt::ToolTipRole).toString(),
                 QStringLiteral("Nevyhovuje:\nhrot 2: 0,196, mez 0,2, chybí 0,004 – tloušťka zubu věnce na hlavové "
                                "kružnici v násobcích mn"));

        // As painted: black text on the passing row, grey on the failing one.
        ui.ListView1->clearSelection();
        QVERIFY(DarkestGrey(form.get(), 3) < 60);
        QVERIFY(DarkestGrey(form.get(), 1) > 80);
    }

    // "Jen vyhovující" on: the rows that pass, Label39 still counting every
    // set, its tooltip how many pass; off: all of them again, the selected
    // row still selected and in view.
    void passingOnly()
    {
        QVERIFY(!ui.PassingOnly->isChecked());
        QCOMPARE(ui.PassingOnly->text(), QStringLiteral("Jen vyhovující"));
        FailingSets();
        QTRY_COMPARE(ui.Label39->toolTip(), QStringLiteral("Vyhovuje 2 z 6"));
        ClickRow(form.get(), 4);  // 18 20 54

        uitest::Click(ui.PassingOnly);
        QVERIFY(ui.PassingOnly->isChecked());
        QCOMPARE(ToothNumbers(form.get()), (Teeth{{18, 19, 54}, {18, 20, 54}}));
        QCOMPARE(ui.Label39->text(), QStringLiteral("6"));
        QCOMPARE(ui.Label39->toolTip(), QStringLiteral("Vyhovuje 2 z 6"));
        QCOMPARE(SelectedSearchIndex(), 4);

        uitest::Click(ui.PassingOnly);
        QVERIFY(!ui.PassingOnly->isChecked());
        QCOMPARE(ToothNumbers(form.get()), kFailingSets);
        QCOMPARE(SelectedSearchIndex(), 4);
        QVERIFY(InView(4));
        QCOMPARE(ui.Label39->text(), QStringLiteral("6"));

        // A selected row that fails leaves the selection on the way in.
        ClickRow(form.get(), 1);
        uitest::Click(ui.PassingOnly);
        QCOMPARE(form->Solutions().Count(), 2);
        QCOMPARE(SelectedSearchIndex(), -1);
        // Enter with no row selected chooses nothing.
        ui.ListView1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(ui.ListView1, Qt::Key_Return);
        QVERIFY(!session->SolutionChosen);
        // It stays on for the next search, whose rows it filters.
        uitest::Click(ui.Button1);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{{18, 19, 54}, {18, 20, 54}}));
        QCOMPARE(ui.Label39->text(), QStringLiteral("6"));
    }

    // "Meze kontrol…" from the list's menu: a lower tip limit re-marks the
    // rows and the filter takes in the row that passes now, without a new
    // search; a new search keeps the limits.
    void limitsFromTheMenu()
    {
        FailingSets();
        uitest::Click(ui.PassingOnly);
        QCOMPARE(form->Solutions().Count(), 2);
        const std::int64_t tried = form->CandidatesTried();

        ChooseFromTheMenu(ui.LimitsAction);
        QTRY_VERIFY(ui.Limits->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(ui.Limits));
        QCOMPARE(Controls(ui.Limits).Fields[2]->text(), QStringLiteral("0.20"));
        uitest::TypeInto(Controls(ui.Limits).Fields[2], "0.05");
        QCOMPARE(QApplication::focusWidget(), Controls(ui.Limits).Fields[2]);
        QCOMPARE(Controls(ui.Limits).Fields[2]->text(), QStringLiteral("0.05"));
        QCOMPARE(ui.Limits->Edited().tipThickness, 0.05);
        uitest::Click(Controls(ui.Limits).OkButton);
        QVERIFY(!ui.Limits->isVisible());
        QCOMPARE(ToothNumbers(form.get()), (Teeth{{18, 19, 54}, {18, 20, 54}, {18, 21, 54}}));
        QCOMPARE(Cell(form.get(), 2, kVerdict), QStringLiteral("OK"));
        QCOMPARE(ui.Label39->toolTip(), QStringLiteral("Vyhovuje 3 z 6"));
        QCOMPARE(ui.Label39->text(), QStringLiteral("6"));
        QCOMPARE(form->CandidatesTried(), tried);

        // All rows: 15 18 45 fails only its undercut now.
        uitest::Click(ui.PassingOnly);
        const QAbstractItemModel* model = ui.ListView1->model();
        QCOMPARE(Cell(form.get(), 1, kVerdict), QStringLiteral("podřez 1"));
        QCOMPARE(model->data(model->index(1, 0), Qt::ToolTipRole).toString(),
                 QStringLiteral("Nevyhovuje:\n") + kUndercutOf1);
        QVERIFY(!model->data(model->index(5, 0), Qt::ForegroundRole).isValid());

        // A tighter contact ratio: 18 20 54 (εαS2 1.409) fails, and the menu
        // shows the limits in force.
        ChooseFromTheMenu(ui.LimitsAction);
        QTRY_VERIFY(ui.Limits->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(ui.Limits));
        QCOMPARE(Controls(ui.Limits).Fields[2]->text(), QStringLiteral("0.05"));
        uitest::TypeInto(Controls(ui.Limits).Fields[1], "1.5");
        uitest::Click(Controls(ui.Limits).OkButton);
        QCOMPARE(Cell(form.get(), 4, kVerdict), QStringLiteral("εαS2"));
        QCOMPARE(Cell(form.get(), 5, kVerdict), QStringLiteral("εαS2"));
        QCOMPARE(ui.Label39->toolTip(), QStringLiteral("Vyhovuje 1 z 6"));

        // Kept for the run: the next search is marked with them.
        uitest::Click(ui.Button1);
        QCOMPARE(Cell(form.get(), 4, kVerdict), QStringLiteral("εαS2"));
        QTRY_COMPARE(ui.Label39->toolTip(), QStringLiteral("Vyhovuje 1 z 6"));
    }

    // The ring's own addendum in the limits: the figures themselves change,
    // the list's nine columns do not.  ha2* 0.8 lifts 18 18 54's ring tip to
    // da2 52.400 mm: the satellite's contact begins 0.225·mn above its form
    // circle, εαS2 1.679 (the tip alteration: 1.755 and "tvar S2").  [H]
    void ringAddendumRefiguresTheList()
    {
        FailingSets();
        uitest::Click(ui.PassingOnly);
        QCOMPARE(form->Solutions().Count(), 2);
        uitest::Click(ui.PassingOnly);
        QStringList nine;
        for (int r = 0; r < 6; ++r) nine << RowTexts(form.get(), r).mid(0, 9).join(QLatin1Char(' '));
        QCOMPARE(Cell(form.get(), 2, kVerdict), QStringLiteral("interference S-2, tvar S2"));

        const auto setRingAddendum = [this](const char* text) {
            ChooseFromTheMenu(ui.LimitsAction);
            QTRY_VERIFY(ui.Limits->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(ui.Limits));
            auto* field = ui.Limits->findChild<QLineEdit*>(QStringLiteral("RingAddendumField"));
            QVERIFY(field);
            uitest::TypeInto(field, text);
            uitest::Click(Controls(ui.Limits).OkButton);
            QVERIFY(!ui.Limits->isVisible());
        };
        setRingAddendum("0.8");
        QCOMPARE(RowTexts(form.get(), 2).mid(10, 1), QStringList{"1,68"});
        QVERIFY(!Cell(form.get(), 2, kVerdict).contains(QStringLiteral("tvar S2")));
        QCOMPARE(RowTexts(form.get(), 3).mid(10, 1), QStringList{"1,25"});
        for (int r = 0; r < 6; ++r) QCOMPARE(RowTexts(form.get(), r).mid(0, 9).join(QLatin1Char(' ')), nine[r]);
        // The filter goes by the new figures.
        uitest::Click(ui.PassingOnly);
        QTRY_VERIFY(!ui.CancelChecksAction->isVisible());
        for (int r = 0; r < form->Solutions().Count(); ++r)
            QCOMPARE(Cell(form.get(), r, kVerdict), QStringLiteral("OK"));
        uitest::Click(ui.PassingOnly);

        // Back to the tip alteration: the figures of before.
        setRingAddendum("0");
        QCOMPARE(RowTexts(form.get(), 2).mid(10, 1), QStringList{"1,76"});
        QCOMPARE(Cell(form.get(), 2, kVerdict), QStringLiteral("interference S-2, tvar S2"));
    }

    // A click on "kontrola" sorts "OK" first, then the rows failing the same
    // checks together; "εα1S" sorts by the figure.
    void sortedByTheChecks()
    {
        FailingSets();
        ClickHeader(form.get(), kVerdict);
        QCOMPARE(ToothNumbers(form.get()),
                 (Teeth{{18, 19, 54}, {18, 20, 54}, {18, 21, 54}, {15, 18, 45}, {15, 17, 45}, {18, 18, 54}}));
        QCOMPARE(ui.ListView1->horizontalHeader()->sortIndicatorSection(), kVerdict);
        ClickHeader(form.get(), kContactRatio1S);
        QCOMPARE(ToothNumbers(form.get()),
                 (Teeth{{15, 17, 45}, {15, 18, 45}, {18, 18, 54}, {18, 19, 54}, {18, 20, 54}, {18, 21, 54}}));
        ClickHeader(form.get(), kContactRatio1S);
        QCOMPARE(ToothNumbers(form.get()).front(), (std::array<int, 3>{18, 21, 54}));
        // Sorted and filtered together.
        uitest::Click(ui.PassingOnly);
        QCOMPARE(ToothNumbers(form.get()), (Teeth{{18, 20, 54}, {18, 19, 54}}));
    }

    // A long list sorted by "kontrola": the rows' figures are computed first
    // on worker threads, the progress bar shows it, and the sort follows.
    // Escape instead drops the sort; "Vymazat" ends the run with the rows.
    void sortWaitsForTheChecks()
    {
        LongList();
        QProgressBar* bar = ui.ProgressBar1;
        ClickHeader(form.get(), kVerdict);
        if (!form->WaitsForChecks()) QSKIP("the checks of the long list were done before the click");
        QVERIFY(ui.CancelChecksAction->isVisible());
        QCOMPARE(ui.ProgressLabel->text(), QStringLiteral("Kontroly"));
        QVERIFY(!ui.ListView1->horizontalHeader()->isSortIndicatorShown());
        // The filter asked for meanwhile waits for the same run.
        uitest::Click(ui.PassingOnly);
        QVERIFY(form->WaitsForChecks());
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QTRY_VERIFY_WITH_TIMEOUT(!form->WaitsForChecks(), kLongWorkMs);
        QCOMPARE(ui.ListView1->horizontalHeader()->sortIndicatorSection(), kVerdict);
        const int passing = form->Solutions().Count();
        QVERIFY(passing < kLongRows);
        QCOMPARE(Cell(form.get(), passing - 1, kVerdict), QStringLiteral("OK"));
        uitest::Click(ui.PassingOnly);
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QCOMPARE(Cell(form.get(), 0, kVerdict), QStringLiteral("OK"));
        QVERIFY(Cell(form.get(), kLongRows - 1, kVerdict) != QStringLiteral("OK"));
        QCOMPARE(bar->value(), 0);
        QVERIFY(!ui.CancelChecksAction->isVisible());
        // Counted in parts, the window answering between them.
        QTRY_VERIFY_WITH_TIMEOUT(ui.Label39->toolTip().startsWith(QStringLiteral("Vyhovuje ")), kLongWorkMs);
    }

    void escapeAndClearEndTheChecks()
    {
        LongList();
        ClickHeader(form.get(), kVerdict);
        if (!form->WaitsForChecks()) QSKIP("the checks of the long list were done before the click");
        QTest::keyClick(ui.ListView1, Qt::Key_Escape);
        QVERIFY(!form->WaitsForChecks());
        QVERIFY(!ui.CancelChecksAction->isVisible());
        QVERIFY(!form->Solutions().Order().Sorted());
        QCOMPARE(form->Solutions().Count(), kLongRows);

        // The filter asked for meanwhile, then "Vymazat": no rows, no run.
        uitest::Click(ui.PassingOnly);
        if (!form->WaitsForChecks()) QSKIP("the checks of the long list were done before the click");
        uitest::Click(ui.Button4);
        QVERIFY(!form->WaitsForChecks());
        QCOMPARE(form->Solutions().Count(), 0);
        QCOMPARE(ui.Label39->text(), QString());
    }

    // A copy and a file carry the checks' cells as the list shows them; a
    // verdict holding the CSV file's separator is quoted.
    void copyAndSaveCarryTheChecks()
    {
        FailingSets();
        ui.ListView1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(
            lines[0],
            QStringLiteral("z1\tzs\tz2\tx1\txs\tx2\tmezera\tD [%]\taw\tεα1S\tεαS2\tsa/mn\tkontrola\tSH\tSF\tb min"));
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(lines[r + 1].split(QLatin1Char('\t')), RowTexts(form.get(), r));
            QVERIFY(lines[r + 1].endsWith((kFailingCells[r] + kUnrated).join(QLatin1Char('\t'))));
        }
        ClickRow(form.get(), 2);
        QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(
            QStringLiteral("\t1,53\t1,76\t0,682\tinterference S-2, tvar S2\t–\t–\t–\n")));

        QLocale::setDefault(QLocale::c());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("checks.csv"));
        form->SetFileNameAsker([path] { return path; });
        ui.SaveAction->trigger();
        QTRY_VERIFY(!form->WaitsForChecks() && !form->Exporting());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("z1,zs,z2,x1,xs,x2,mezera,D [%],aw,εα1S,εαS2,sa/mn,kontrola,SH,SF,b min"));
        QVERIFY(lines[2].startsWith(QStringLiteral("15,18,45,0,0,-4.563,")));
        QVERIFY(lines[2].endsWith(QStringLiteral(",16.5,1.51,1.19,0.0974,\"hrot 2, podřez 1\",–,–,–")));
        QVERIFY(lines[4].endsWith(QStringLiteral(",1.54,1.62,0.682,OK,–,–,–")));
    }

    // Another tool during a running search with "Jen vyhovující" on: the
    // figures are computed again with it, and the list still shows only the
    // sets that pass (the tool's tip radius 0.2·mn moves the undercut limit
    // to hFfP0 1.118·mn, so fewer pass).
    void anotherToolDuringARunningSearch()
    {
        EnterLongParameters(form.get());
        bool changedWhileSearching = false;
        // The search stands paused from the script while the filter goes on
        // and the tool changes: it surely runs on after them.
        Script script({[&] {
                           if (!PausedWithRows(form.get(), 1)) return false;
                           uitest::Click(ui.PassingOnly);
                           return true;
                       },
                       [&] {
                           if (form->WaitsForChecks()) return false;
                           ChooseFromTheMenu(ui.LimitsAction);
                           return true;
                       },
                       [&] {
                           // A loaded machine activates the dialog a while
                           // after it shows: until then the field takes no focus.
                           if (!ui.Limits->isVisible() || QApplication::activeWindow() != ui.Limits) return false;
                           auto* field = ui.Limits->findChild<QLineEdit*>(QStringLiteral("ToolTipRadiusField"));
                           if (!field) return true;
                           uitest::TypeInto(field, "0.2");
                           if (QApplication::focusWidget() != field) return false;
                           uitest::Click(Controls(ui.Limits).OkButton);
                           changedWhileSearching = form->Searching();
                           uitest::Click(ui.Button5);  // "Pokračovat"
                           return true;
                       },
                       [&] { return !form->Searching() && !form->WaitsForChecks(); }});
        uitest::Click(ui.Button1);
        QTRY_VERIFY_WITH_TIMEOUT(script.Done(), kLongWorkMs);
        QVERIFY(changedWhileSearching);
        QCOMPARE(form->Solutions().Checks().Limits().toolTipRadius, 0.2);
        const int passing = form->Solutions().Count();
        QVERIFY(passing > 0);
        for (int r = 0; r < passing; r += 499) QCOMPARE(Cell(form.get(), r, kVerdict), QStringLiteral("OK"));
        // The filter off and on again shows the same sets.
        uitest::Click(ui.PassingOnly);
        QCOMPARE(form->Solutions().Count(), kLongRows);
        uitest::Click(ui.PassingOnly);
        QTRY_VERIFY_WITH_TIMEOUT(!form->WaitsForChecks(), kLongWorkMs);
        QCOMPARE(form->Solutions().Count(), passing);
    }

    // On during the long search: the rows found join the list as the
    // search publishes them, only those that pass, the list following the
    // newest; Label39 counts every row found.  At the end the list holds
    // what the filter makes of the finished list.
    void passingOnlyDuringARunningSearch()
    {
        EnterLongParameters(form.get());
        bool searchingWhenOn = false;
        int shownWhenOn = -1;
        bool allPassed = true, countedAll = true, followed = true;
        // The search stands paused while the filter goes on, from the
        // script: it is surely still running then, whatever the machine's
        // pace, and runs on once the filter is on.
        Script script({[&] {
                           if (form->Solutions().Count() == 0 || !form->Searching()) return false;
                           uitest::Click(ui.Button5);  // "Pozastavit"
                           uitest::Click(ui.PassingOnly);
                           return true;
                       },
                       [&] {
                           if (form->WaitsForChecks()) return false;
                           searchingWhenOn = form->Searching();
                           shownWhenOn = form->Solutions().Count();
                           uitest::Click(ui.Button5);  // "Pokračovat"
                           return true;
                       },
                       [&] {
                           const int shown = form->Solutions().Count();
                           for (int r = std::max(0, shown - 20); r < shown; ++r)
                               allPassed &= Cell(form.get(), r, kVerdict) == QStringLiteral("OK");
                           countedAll &= ui.Label39->text().toLongLong() >= shown ||
                                         !ui.Label39->text().front().isDigit();
                           if (shown > 0 && form->FollowsSearch()) {
                               QScrollBar* bar = ui.ListView1->verticalScrollBar();
                               followed &= bar->value() == bar->maximum();
                           }
                           return !form->Searching();
                       }});
        uitest::Click(ui.Button1);
        QTRY_VERIFY_WITH_TIMEOUT(script.Done(), kLongWorkMs);
        QVERIFY(searchingWhenOn);
        QVERIFY(allPassed);
        QVERIFY(countedAll);
        QVERIFY(followed);
        const int passing = form->Solutions().Count();
        QVERIFY(passing > shownWhenOn);  // rows joined while it was on
        QVERIFY(passing < kLongRows);
        QCOMPARE(ui.Label39->text(), QString::number(kLongRows));
        // "Vyhovuje 992 924 z 1 025 786", thousands apart by no-break spaces.
        QTRY_VERIFY_WITH_TIMEOUT(ui.Label39->toolTip().endsWith(QStringLiteral(" z 1\u00A0025\u00A0786")), kLongWorkMs);
        QString counted = ui.Label39->toolTip().section(QLatin1Char(' '), 1, 1);
        QVERIFY(counted.contains(QChar(0x00A0)));
        QCOMPARE(counted.remove(QChar(0x00A0)).toInt(), passing);
        for (int r = 0; r < passing; r += 997) QCOMPARE(Cell(form.get(), r, kVerdict), QStringLiteral("OK"));

        // Off and on again over the finished list: the same rows.
        uitest::Click(ui.PassingOnly);
        QCOMPARE(form->Solutions().Count(), kLongRows);
        uitest::Click(ui.PassingOnly);
        QCOMPARE(form->Solutions().Count(), passing);
    }
};

QTEST_MAIN(DesignerChecksTest)
#include "test_designer_checks.moc"
