// The designer made larger by its user: at its default size every control
// stands where the window definition puts it; larger, the list takes the
// extra width and height (every column in view on a wide screen), the sketch
// grows as a square with the set drawn to its size, and back at the default
// size all is as before.  It cannot be made smaller than its default.
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "core/state.h"
#include "designer/sketch.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

// The blue ring's extent across the sketch's middle row, in pixels.
int RingWidth(QWidget* box)
{
    const QImage image = box->grab().toImage();
    const int y = image.height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.blue() > 200 && c.red() < 80 && c.green() < 80) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

}  // namespace

class DesignerResizeTest : public QObject, DesignerFixture {
    Q_OBJECT

private slots:
    void init()
    {
        SearchOnSeveralThreads();
        OpenDesigner();
    }
    void cleanup() { CloseDesigner(); }

    // Sizes from the window definition: the list (15, 396) 751 × 167, the
    // sketch's panel (585, 14) 320 × 320 with its box 305 × 305, "Zpět" at
    // (796, 429), "Konec" at (798, 494).
    void grows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("list");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QPoint>("back");
        QTest::newRow("default") << QSize(909, 574) << QRect(15, 396, 751, 167) << QRect(585, 14, 320, 320)
                                 << QPoint(796, 429);
        // 1400 × 900: 491 wider, 326 taller; the sketch takes 326/2 = 163.
        QTest::newRow("large") << QSize(1400, 900) << QRect(15, 559, 1242, 330) << QRect(913, 14, 483, 483)
                               << QPoint(1287, 592);
        // Only wider: the sketch stays, the list takes the width.
        QTest::newRow("wide only") << QSize(1600, 574) << QRect(15, 396, 1442, 167) << QRect(585 + 691, 14, 320, 320)
                                   << QPoint(796 + 691, 429);
    }
    void grows()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, list);
        QFETCH(QRect, panel);
        QFETCH(QPoint, back);
        form->resize(size);
        QTRY_COMPARE(form->size(), size);
        QCOMPARE(ui.ListView1->geometry(), list);
        QCOMPARE(ui.Panel1->geometry(), panel);
        QCOMPARE(ui.PaintBox1->size(), QSize(panel.width() - 15, panel.height() - 15));
        QCOMPARE(ui.Button2->pos(), back);
        QCOMPARE(ui.Button3->pos(), back + QPoint(2, 65));
        // The parameters keep their places.
        QCOMPARE(ui.Edit1->pos(), QPoint(98, 18));
        QCOMPARE(ui.Button1->pos(), QPoint(397, 285));
        // Back to the default: as the window definition has it.
        form->resize(909, 574);
        QTRY_COMPARE(form->size(), QSize(909, 574));
        QCOMPARE(ui.ListView1->geometry(), QRect(15, 396, 751, 167));
        QCOMPARE(ui.Panel1->geometry(), QRect(585, 14, 320, 320));
    }

    void notSmallerThanDefault()
    {
        form->resize(600, 400);
        QTRY_COMPARE(form->size(), QSize(909, 574));
    }

    // Wide enough, every column is in view: no horizontal scroll bar.
    void everyColumnInView()
    {
        QCOMPARE(ui.ListView1->horizontalScrollBar()->maximum() > 0, true);
        form->resize(1600, 800);
        QTRY_COMPARE(form->size(), QSize(1600, 800));
        const QHeaderView* header = ui.ListView1->horizontalHeader();
        QVERIFY2(header->length() <= ui.ListView1->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(ui.ListView1->viewport()->width())));
    }

    // The chosen set (30, 30, 90) sketched: the ring's tip circle spans the
    // box's scale, (side − 11)/(dw2 + 5) pixels per mm, dw2 = 90, da2 = 88
    // (z2·mn − 2·haS·mn for an unshifted ring): a radius of 294/95·44 = 136
    // pixels by default, 2·136 + 1 across; 457/95·44 = 212 at side 468.
    void sketchGrows()
    {
        uitest::Click(ui.Button1);
        QTRY_VERIFY(!form->Searching());
        const int row = FindRow(form.get(), 30, 30, 90);
        QVERIFY(row >= 0);
        DoubleClickRow(form.get(), row);
        QVERIFY(session->SketchValid);
        const int small = RingWidth(ui.PaintBox1);
        QVERIFY2(std::abs(small - 273) <= 3, qPrintable(QString::number(small)));
        form->resize(909 + 400, 574 + 326);
        QTRY_COMPARE(ui.PaintBox1->size(), QSize(468, 468));
        const int large = RingWidth(ui.PaintBox1);
        QVERIFY2(std::abs(large - 425) <= 3, qPrintable(QString::number(large)));
    }
};

QTEST_MAIN(DesignerResizeTest)
#include "test_designer_resize.moc"
