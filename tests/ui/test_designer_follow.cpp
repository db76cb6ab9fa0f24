// The designer's list during the long search on three worker threads: it
// shows the newest row until the user takes hold of it (a click on a row,
// the wheel), then stays where the user put it until the next search; and
// a double click chooses the row under the pointer even when rows arrive
// between its two clicks.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "core/state.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

// The point a third of the way down the list's window, on a row.
QPoint InTheList(TForm2* form) { return QPoint(40, ListOf(form)->viewport()->height() / 3); }

std::optional<SolutionRecord> RecordAt(TForm2* form, const QPoint& at)
{
    return form->Solutions().Record(ListOf(form)->rowAt(at.y()));
}

bool Same(const std::optional<SolutionRecord>& a, const std::optional<SolutionRecord>& b)
{
    return a && b && a->z1 == b->z1 && a->zS == b->zS && a->z2 == b->z2 && a->x1 == b->x1 && a->xS == b->xS;
}

bool AtBottom(TForm2* form)
{
    const QScrollBar* bar = ListOf(form)->verticalScrollBar();
    return bar->maximum() > 0 && bar->value() == bar->maximum();
}

}  // namespace

class DesignerFollowTest : public QObject, DesignerFixture {
    Q_OBJECT

    QScrollBar* Bar() const { return ui.ListView1->verticalScrollBar(); }

private slots:
    void initTestCase() { SearchOnSeveralThreads(); }
    void init()
    {
        OpenDesigner();
        EnterLongParameters(form.get());
    }
    void cleanup() { CloseDesigner(); }

    // Untouched, the list shows its last row whenever the user can look; a
    // click on a row holds it: the same row stays under the pointer, the
    // scroll bar where it was, while rows keep coming.  The next search
    // follows again.
    void followsUntilHeld_data()
    {
        QTest::addColumn<bool>("byWheel");
        QTest::newRow("a click on a row") << false;
        QTest::newRow("the wheel") << true;
    }
    void followsUntilHeld()
    {
        QFETCH(bool, byWheel);
        const auto oneWorker = SearchesOnOneWorker();
        int followed = 0, strayed = 0, heldLooks = 0, rowsAtHold = 0;
        int valueAtHold = -1;
        std::optional<SolutionRecord> underAtHold;
        Script script(
            {[&] {
                 // Following: at its bottom after every new rows.
                 if (!form->Searching() || Bar()->maximum() == 0) return false;
                 if (AtBottom(form.get()) && form->FollowsSearch()) ++followed;
                 if (followed < 3) return false;
                 const QPoint at = InTheList(form.get());
                 if (byWheel) {
                     QWheelEvent up(at, ui.ListView1->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                     QApplication::sendEvent(ui.ListView1->viewport(), &up);
                 } else {
                     QTest::mouseClick(ui.ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                 }
                 valueAtHold = Bar()->value();
                 underAtHold = RecordAt(form.get(), at);
                 rowsAtHold = form->Solutions().Count();
                 return true;
             },
             [&] {
                 if (!form->Searching()) return true;
                 if (form->Solutions().Count() == rowsAtHold) return false;
                 ++heldLooks;
                 if (Bar()->value() != valueAtHold || !Same(RecordAt(form.get(), InTheList(form.get())), underAtHold))
                     ++strayed;
                 return heldLooks == 3;
             }},
            1);
        uitest::Click(ui.Button1);
        QVERIFY(script.StepsDone() >= 1);
        QVERIFY(followed >= 3);
        QVERIFY(heldLooks > 0);
        QCOMPARE(strayed, 0);
        QVERIFY(!form->FollowsSearch());
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QCOMPARE(Bar()->value(), valueAtHold);
        QVERIFY(!AtBottom(form.get()));
        QVERIFY(Same(RecordAt(form.get(), InTheList(form.get())), underAtHold));

        // The next search follows again.
        int followedAgain = 0;
        Script again({[&] {
                         if (!form->Searching() || Bar()->maximum() == 0) return false;
                         if (AtBottom(form.get()) && form->FollowsSearch()) ++followedAgain;
                         return followedAgain == 2;
                     }},
                     1);
        uitest::Click(ui.Button1);
        QCOMPARE(followedAgain, 2);
        QVERIFY(AtBottom(form.get()));
    }

    // A double click as the window system delivers it: press, release,
    // then the second press as a double click.  Rows arrive between the two
    // clicks (in the search's order, or merged into a sorted list); the
    // row chosen is the one under the pointer at the double click, which
    // is the one under it at the first click, since that click held the
    // list.
    void doubleClickChoosesTheRowUnderThePointer_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::newRow("search order") << false;
        QTest::newRow("sorted by aw") << true;
    }
    void doubleClickChoosesTheRowUnderThePointer()
    {
        QFETCH(bool, sorted);
        std::optional<SolutionRecord> underAtPress, underAtDoubleClick;
        int rowsAtPress = 0;
        QWidget* viewport = ui.ListView1->viewport();
        // The first click while the search stands paused, from the script: the
        // search surely goes on after it, whatever the machine's pace.
        Script script({[&] {
                           if (!PausedWithRows(form.get(), 100)) return false;
                           if (sorted) ClickHeader(form.get(), 8);
                           const QPoint at = InTheList(form.get());
                           underAtPress = RecordAt(form.get(), at);
                           QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
                           QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
                           rowsAtPress = form->Solutions().Count();
                           uitest::Click(ui.Button5);  // "Pokračovat"
                           return true;
                       },
                       [&] {
                           if (form->Searching() && form->Solutions().Count() == rowsAtPress) return false;
                           const QPoint at = InTheList(form.get());
                           underAtDoubleClick = RecordAt(form.get(), at);
                           QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at),
                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                           QApplication::sendEvent(viewport, &second);
                           QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
                           return true;
                       }},
                      1);
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        QVERIFY(form->Solutions().Count() > rowsAtPress);  // rows came between the clicks
        QVERIFY(underAtDoubleClick);
        QVERIFY(session->SolutionChosen);
        QCOMPARE(session->z1, underAtDoubleClick->z1);
        QCOMPARE(session->zS, underAtDoubleClick->zS);
        QCOMPARE(session->z2, underAtDoubleClick->z2);
        QCOMPARE(ui.Label34->text(), QStringLiteral("x  = %1").arg(underAtDoubleClick->x1, 0, 'f', 3));
        QCOMPARE(ui.Label36->text(), QStringLiteral("x  = %1").arg(underAtDoubleClick->xS, 0, 'f', 3));
        QVERIFY(Same(underAtDoubleClick, underAtPress));
    }
};

QTEST_MAIN(DesignerFollowTest)
#include "test_designer_follow.moc"
