// Copying the designer's list to the clipboard: Ctrl+C in the list and its
// context menu's "Kopírovat" give the selected row, or every row when none is
// selected, as tab-separated text with the cells as the list shows them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/state.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

const QString kHeader =
    QStringLiteral("z1\tzs\tz2\tx1\txs\tx2\tmezera\tD [%]\taw\tεα1S\tεαS2\tsa/mn\tkontrola\tSH\tSF\tb min\n");

// The default search's rows, as a Czech list shows them (the checks' four
// cells worked out by hand in test_designer_checks.cpp: every set passes).
// The three cells of the load rating after them, as the core rates the sets
// with the calculator's default load (T1 = 58.76 N·m) and the default inputs;
// each b min is b·(SHmin/SH)² = 20/SH² mm to the shown digits (SH decides).
const QString kDefaultRows[] = {
    QStringLiteral("27\t27\t81\t0\t0\t0\t17,8\t0\t27\t1,63\t1,81\t0,728\ttvar S2\t1,08\t2,02\t17,2\n"),
    QStringLiteral("27\t28\t81\t0\t0\t-1,127\t17,6\t0\t27,5\t1,63\t1,7\t0,728\tOK\t1,09\t2,04\t17\n"),
    QStringLiteral("27\t29\t81\t0\t0\t-2,469\t17,5\t0\t28\t1,64\t1,53\t0,578\tOK\t1,09\t1,91\t16,7\n"),
    QStringLiteral("27\t30\t81\t0\t0\t-3,988\t17,4\t0\t28,5\t1,64\t1,38\t0,376\tOK\t1,1\t1,74\t16,5\n"),
    QStringLiteral("30\t30\t90\t0\t0\t0\t20\t0\t30\t1,65\t1,82\t0,737\ttvar S2\t1,21\t2,3\t13,8\n"),
};

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

}  // namespace

class DesignerCopyTest : public QObject, DesignerFixture {
    Q_OBJECT

    QAction* MenuAction() const
    {
        for (QAction* a : ui.ListView1->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Kopírovat")) return a;
        return nullptr;
    }

private slots:
    void init()
    {
        // The Czech locale gives the decimal commas that kDefaultRows expects, such as "17,8".
        OpenDesigner(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        // The clipboard outlives the window. Overwriting it keeps a copy that did nothing from
        // passing on the text of the test before.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() { CloseDesigner(); }

    void copy_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("row");  // −1: none selected
        QTest::newRow("Ctrl+C, no row") << false << -1;
        QTest::newRow("Ctrl+C, one row") << false << 1;
        QTest::newRow("menu, no row") << true << -1;
        QTest::newRow("menu, one row") << true << 4;
    }
    void copy()
    {
        QFETCH(bool, byMenu);
        QFETCH(int, row);
        uitest::Click(ui.Button1);
        QCOMPARE(form->Solutions().Count(), 5);
        QCOMPARE(QApplication::focusWidget(), ui.ListView1);
        if (row >= 0) ClickRow(form.get(), row);
        QCOMPARE(ui.ListView1->selectionModel()->selectedRows().size(), row >= 0 ? 1 : 0);

        if (byMenu) {
            QAction* action = MenuAction();
            QVERIFY(action);
            action->trigger();
        } else {
            QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier);
        }

        QString expected = kHeader;
        if (row >= 0)
            expected += kDefaultRows[row];
        else
            for (const QString& line : kDefaultRows) expected += line;
        QCOMPARE(Clipboard(), expected);
        // Copying chooses nothing.
        QVERIFY(!session->SolutionChosen);
        QCOMPARE(ui.Label28->text(), QStringLiteral("z  ="));
    }

    void rightClickOffersCopy()
    {
        uitest::Click(ui.Button1);
        QWidget* viewport = ui.ListView1->viewport();
        const QPoint at = RowCentre(form.get(), 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList offered;
        for (const QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) offered << a->text();
        QCOMPARE(offered, (QStringList{"Kopírovat", "Kopírovat vše", "Uložit jako…", "Meze kontrol…", "Zatížení…"}));
        QCOMPARE(menu->actions().first(), MenuAction());
        menu->close();
    }

    void enterStillChoosesAfterCopy()
    {
        uitest::Click(ui.Button1);
        ClickRow(form.get(), 1);
        QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), kHeader + kDefaultRows[1]);
        QTest::keyClick(ui.ListView1, Qt::Key_Return);
        QVERIFY(session->SolutionChosen);
        QCOMPARE(ui.Label30->text(), QStringLiteral("z  = 28"));
        QCOMPARE(session->zS, 28);
    }

    void emptyListGivesTheHeader()
    {
        ui.ListView1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), kHeader);
    }

    void twoSatellitesLeaveTheGapEmpty()
    {
        uitest::TypeInto(ui.Edit1, "2");
        uitest::Click(ui.Button1);
        const int rows = form->Solutions().Count();
        QVERIFY(rows > 0);
        QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier);
        QStringList lines = Clipboard().split(QLatin1Char('\n'));
        QCOMPARE(lines.takeLast(), QString());  // the last line ends with "\n" too
        QCOMPARE(lines.size(), rows + 1);
        for (int r = 0; r < rows; ++r) {
            const QStringList cells = lines[r + 1].split(QLatin1Char('\t'));
            QCOMPARE(cells, RowTexts(form.get(), r));
            QCOMPARE(cells[6], QString());
        }
    }

    void ctrlCInAFieldCopiesTheField()
    {
        uitest::Click(ui.Button1);
        uitest::ClickWidget(ui.Edit8);
        ui.Edit8->selectAll();
        QTest::keyClick(ui.Edit8, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("1.000"));
    }
};

QTEST_MAIN(DesignerCopyTest)
#include "test_designer_copy.moc"
