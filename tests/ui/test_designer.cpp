// The designer window on its own, driven as a user would: its look at start,
// the default search and its list, choosing a solution and its sketch, the
// field errors, clearing and the ordering of the ranges.
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <limits>
#include <memory>

#include "core/state.h"
#include "designer/sketch.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

// The torque the sets are rated with, after the target: the calculator's
// default T1 (its default power and speed).
const QString kLoad = QStringLiteral(" · hodnotí se T1 = 58.76 N·m");

// A colour found on the sketch within one pixel of a point (a pen two pixels
// wide straddles the circle's rectangle).
bool ColourNear(const QImage& image, QPoint at, QColor colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
        }
    return false;
}

const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kGreen(0, 128, 0), kBlack(0, 0, 0), kWhite(255, 255, 255);

}  // namespace

class DesignerTest : public QObject, DesignerFixture {
    Q_OBJECT

private slots:
    void init() { OpenDesigner(); }
    void cleanup() { CloseDesigner(); }

    void freshWindow()
    {
        QCOMPARE(form->objectName(), QStringLiteral("Form2"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Návrh počtu zubů a korekcí"));
        QCOMPARE(form->size(), QSize(909, 574));
        // The default size is the least; larger, see test_designer_resize.cpp.
        QCOMPARE(form->minimumSize(), QSize(909, 574));
        QCOMPARE(form->pos(), QPoint(76, 45));

        const QStringList texts = {" 3",     "27",    "30",  "27",    "30",    "120",   "0.0",   "1.000",  "20.0000",
                                   "0.0000", "1.000", "0.0", "0.000", "0.000", "0.000", "0.000", "-5.000", "0.000"};
        for (int i = 0; i < texts.size(); ++i) {
            auto* edit = form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
            QVERIFY(edit);
            QCOMPARE(edit->text(), texts[i]);
        }
        for (int i = 1; i <= 59; ++i)
            QVERIFY2(form->findChild<QLabel*>(QStringLiteral("Label%1").arg(i)), qPrintable(QString::number(i)));
        for (int i = 1; i <= 5; ++i) QVERIFY(form->findChild<QPushButton*>(QStringLiteral("Button%1").arg(i)));
        for (const char* name : {"GroupBox1", "ListView1", "Panel1", "PaintBox1"})
            QVERIFY(form->findChild<QWidget*>(QString::fromLatin1(name)));

        QCOMPARE(ui.Label23->text(), QStringLiteral("Δ"));
        QCOMPARE(ui.Label16->text(), QStringLiteral("α"));
        QCOMPARE(ui.Label46->text(), QStringLiteral("β"));
        QCOMPARE(ui.GroupBox1->title(), QStringLiteral("Vybrané řešení"));
        QCOMPARE(ui.Label28->text(), QStringLiteral("z  ="));
        QCOMPARE(ui.Label34->text(), QStringLiteral("x  ="));
        QCOMPARE(ui.Label49->text(), QStringLiteral("u  ="));
        QCOMPARE(ui.Label59->text(), QStringLiteral("a  ="));
        QCOMPARE(ui.Label39->text(), QString());
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pozastavit"));
        QCOMPARE(form->Solutions().Count(), 0);

        // The list: captions and widths, in the search's order (no sort
        // indicator) with a header whose clicks sort.
        const QStringList captions = {"     z1  ", "     zs  ", "     z2  ", "     x1", "      xs",
                                      "      x2",  " mezera",   "   D [%]",  "     aw"};
        const int widths[] = {80, 80, 80, 80, 80, 80, 78, 78, 92};
        QHeaderView* header = ui.ListView1->horizontalHeader();
        for (int c = 0; c < captions.size(); ++c) {
            QCOMPARE(ui.ListView1->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
            QCOMPARE(header->sectionSize(c), widths[c]);
        }
        QVERIFY(header->sectionsClickable());
        QVERIFY(!header->isSortIndicatorShown());
        QVERIFY(!ui.ListView1->isSortingEnabled());
        QCOMPARE(ui.ListView1->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(ui.ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(ui.ListView1->editTriggers(), QAbstractItemView::NoEditTriggers);

        // Nothing drawn on the sketch: the panel shows through.
        QVERIFY(!session->SketchValid);
        QVERIFY(!ui.PaintBox1->autoFillBackground());
        QCOMPARE(ui.PaintBox1->size(), QSize(305, 305));
    }

    void tabOrder()
    {
        ui.Edit18->setFocus();
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Button1);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Button4);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Button5);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.ListView1);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Button2);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Button3);
    }

    void defaultSearch_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("row2");
        QTest::addColumn<QStringList>("row4");
        QTest::newRow("C") << QLocale::c() << QStringList{"27", "28", "81", "0", "0", "-1.127", "17.6", "0", "27.5"}
                           << QStringList{"27", "30", "81", "0", "0", "-3.988", "17.4", "0", "28.5"};
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia)
                               << QStringList{"27", "28", "81", "0", "0", "-1,127", "17,6", "0", "27,5"}
                               << QStringList{"27", "30", "81", "0", "0", "-3,988", "17,4", "0", "28,5"};
    }
    void defaultSearch()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, row2);
        QFETCH(QStringList, row4);
        QLocale::setDefault(locale);

        uitest::Click(ui.Button1);
        QCOMPARE(form->Solutions().Count(), 5);
        const int teeth[5][3] = {{27, 27, 81}, {27, 28, 81}, {27, 29, 81}, {27, 30, 81}, {30, 30, 90}};
        for (int r = 0; r < 5; ++r)
            QCOMPARE(RowTexts(form.get(), r).mid(0, 3),
                     (QStringList{QString::number(teeth[r][0]), QString::number(teeth[r][1]),
                                  QString::number(teeth[r][2])}));
        // The nine cells of the record (the checks' four follow them).
        QCOMPARE(RowTexts(form.get(), 1).mid(0, kRecordColumnCount), row2);
        QCOMPARE(RowTexts(form.get(), 3).mid(0, kRecordColumnCount), row4);
        QCOMPARE(RowTexts(form.get(), 4).mid(5, 4), (QStringList{"0", "20", "0", "30"}));

        // The count in black bold, the focus in the list; the sketch stays
        // empty until a choice, and the shared tooth numbers are untouched.
        QCOMPARE(ui.Label39->text(), QStringLiteral("5"));
        QVERIFY(ui.Label39->font().bold());
        QCOMPARE(ui.Label39->palette().color(QPalette::WindowText), kBlack);
        QCOMPARE(QApplication::focusWidget(), ui.ListView1);
        QVERIFY(!session->SketchValid);
        QCOMPARE(session->z1, 30);
        QCOMPARE(session->zS, 30);
        QCOMPARE(session->z2, 90);
        QVERIFY(!session->SolutionChosen);
    }

    void chooseByDoubleClick()
    {
        uitest::Click(ui.Button1);
        DoubleClickRow(form.get(), 4);  // (30, 30, 90)

        QCOMPARE(ui.Label28->text(), QStringLiteral("z  = 30"));
        QCOMPARE(ui.Label30->text(), QStringLiteral("z  = 30"));
        QCOMPARE(ui.Label32->text(), QStringLiteral("z  = 90"));
        QCOMPARE(ui.Label34->text(), QStringLiteral("x  = 0.000"));
        QCOMPARE(ui.Label36->text(), QStringLiteral("x  = 0.000"));
        QCOMPARE(ui.Label38->text(), QStringLiteral("x  = 0.000"));
        QCOMPARE(ui.Label49->text(), QStringLiteral("u  = 4.000"));
        QCOMPARE(ui.Label59->text(), QStringLiteral("a  = 30.000"));
        QCOMPARE(session->u, 4.0);
        QVERIFY(session->SolutionChosen);
        QVERIFY(session->SketchValid);

        // dw2 = 90 and da2 = 88 give s = 294/95 and a ring of radius 136; the
        // central gear (da1 = 32) 50, its hub 12; the satellites (daS = 32)
        // 50 on a circle of 93 pixels, bore 12, pin 8.
        const QImage sketch = ui.PaintBox1->grab().toImage();
        QVERIFY(ColourNear(sketch, {152, 152 + 136}, kBlue));
        QVERIFY(ColourNear(sketch, {152 - 136, 152}, kBlue));
        QVERIFY(ColourNear(sketch, {152, 152 + 50}, kRed));
        QVERIFY(ColourNear(sketch, {152, 152 - 12}, kRed));
        QVERIFY(ColourNear(sketch, {152, 59 - 50}, kBlack));
        QVERIFY(ColourNear(sketch, {152, 59 - 12}, kBlack));
        QVERIFY(ColourNear(sketch, {152, 59 - 8}, kGreen));
        QCOMPARE(sketch.pixelColor(152, 152), kWhite);
        QCOMPARE(sketch.pixelColor(0, 0), kBlack);

        // A second choice replaces the first: (27, 28, 81) with its ring shift.
        DoubleClickRow(form.get(), 1);
        QCOMPARE(ui.Label38->text(), QStringLiteral("x  = -1.127"));
        QCOMPARE(ui.Label59->text(), QStringLiteral("a  = 27.500"));
        QCOMPARE(session->zS, 28);
    }

    void chooseByEnter()
    {
        uitest::Click(ui.Button1);
        // Enter with nothing selected chooses nothing.
        ui.ListView1->setFocus();
        uitest::PressEnter();
        QVERIFY(!session->SolutionChosen);
        QCOMPARE(ui.Label28->text(), QStringLiteral("z  ="));

        ClickRow(form.get(), 3);  // (27, 30, 81)
        QVERIFY(!session->SolutionChosen);
        uitest::PressEnter();
        QVERIFY(session->SolutionChosen);
        QCOMPARE(ui.Label30->text(), QStringLiteral("z  = 30"));
        QCOMPARE(ui.Label32->text(), QStringLiteral("z  = 81"));
        QCOMPARE(ui.Label38->text(), QStringLiteral("x  = -3.988"));
        QCOMPARE(session->z1, 27);
        QCOMPARE(session->u, 4.0);
    }

    void doubleClickOnEmptyList()
    {
        QTest::mouseDClick(ui.ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(!session->SolutionChosen);
        QVERIFY(!session->SketchValid);
        QCOMPARE(ui.Label49->text(), QStringLiteral("u  ="));
    }

    // The sketch of the window's start diameters: ring 135, central gear 53,
    // hub 13, satellites 53 at (152, 58), (233, 199), (71, 199), bore 12, pin 8.
    void sketchOfStartDiameters()
    {
        QImage bitmap(305, 305, QImage::Format_RGB32);
        bitmap.fill(Qt::gray);
        DrawSketch(bitmap, Diameters{}, 3);
        QVERIFY(ColourNear(bitmap, {152, 152 + 135}, kBlue));
        QVERIFY(ColourNear(bitmap, {152 - 135, 152}, kBlue));
        QVERIFY(ColourNear(bitmap, {152 + 135, 152}, kBlue));
        QVERIFY(ColourNear(bitmap, {152, 152 + 53}, kRed));
        QVERIFY(ColourNear(bitmap, {152, 152 + 13}, kRed));
        const QPoint centres[] = {{152, 58}, {233, 199}, {71, 199}};
        for (const QPoint c : centres) {
            QVERIFY(ColourNear(bitmap, c - QPoint(0, 53), kBlack));
            QVERIFY(ColourNear(bitmap, c + QPoint(0, 12), kBlack));
            QVERIFY(ColourNear(bitmap, c + QPoint(0, 8), kGreen));
            QCOMPARE(bitmap.pixelColor(c), kWhite);
        }
        // White fill everywhere inside the frame, black frame on the edges.
        QCOMPARE(bitmap.pixelColor(2, 2), kWhite);
        QCOMPARE(bitmap.pixelColor(304, 0), kBlack);
        QCOMPARE(bitmap.pixelColor(0, 304), kBlack);

        // A module without bounds gives diameters beyond any scale: no circle
        // that is no finite size is drawn, only the frame.
        Diameters huge;
        huge.dw2 = huge.da1 = huge.da2 = huge.daS = huge.dw1 = huge.dwS = std::numeric_limits<double>::infinity();
        DrawSketch(bitmap, huge, 3);
        QCOMPARE(bitmap.pixelColor(0, 0), kBlack);
        int drawn = 0;
        for (int y = 1; y < 304; ++y)
            for (int x = 1; x < 304; ++x) drawn += bitmap.pixelColor(x, y) != kWhite;
        QCOMPARE(drawn, 0);
        // A finite ring with satellites of no finite size: the ring alone.
        Diameters partly;
        partly.daS = partly.dwS = std::numeric_limits<double>::quiet_NaN();
        DrawSketch(bitmap, partly, 3);
        QVERIFY(ColourNear(bitmap, {152, 152 + 135}, kBlue));
        for (const QPoint c : centres) QCOMPARE(bitmap.pixelColor(c), kWhite);

        // Two satellites: the second straight below the centre.
        DrawSketch(bitmap, Diameters{}, 2);
        QVERIFY(ColourNear(bitmap, {152, 152 + 94 + 53}, kBlack));
        QCOMPARE(bitmap.pixelColor(233, 199 - 53 + 10), kWhite);
    }

    void fieldErrors_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("format") << "Edit7"
                                << "2,5"
                                << "Chyba číselného formátu, opakuj zadání";
        QTest::newRow("blank after") << "Edit1"
                                     << "3 "
                                     << "Chyba číselného formátu, opakuj zadání";
        QTest::newRow("k") << "Edit1"
                           << "1"
                           << "Počet satelitů musí být nejméně dva";
        QTest::newRow("angle") << "Edit9"
                               << "0"
                               << "Normálný úhel profilu musí být v rozmezí od 0 do 40°";
        QTest::newRow("x2min") << "Edit17"
                               << "-10.5"
                               << "Minimální jednotková korekce korunového kola je -10";
    }
    void fieldErrors()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        uitest::MessageBoxWatcher boxes;
        auto* edit = form->findChild<QLineEdit*>(field);
        uitest::TypeInto(edit, text);
        QTRY_COMPARE(boxes.Boxes().size(), std::size_t(1));
        QCOMPARE(boxes.Boxes()[0].caption, QStringLiteral("  Chyba !"));
        QCOMPARE(boxes.Boxes()[0].text, message);
        QVERIFY(boxes.Boxes()[0].plain);
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), text);
        // Enter in a field never starts a search.
        QCOMPARE(form->Solutions().Count(), 0);
        QCOMPARE(form->CandidatesTried(), 0);
    }

    void enteredValuesReachTheSearch()
    {
        uitest::MessageBoxWatcher boxes;
        // An accepted entry with Enter starts nothing; the next search uses it
        // (two satellites: no gap, and no text in its column).
        uitest::TypeInto(ui.Edit1, "2");
        QCOMPARE(form->Params().k, 2);
        QCOMPARE(form->Solutions().Count(), 0);
        QCOMPARE(ui.Label39->text(), QString());
        uitest::Click(ui.Button1);
        QVERIFY(form->Solutions().Count() > 0);
        for (int r = 0; r < form->Solutions().Count(); ++r) QCOMPARE(RowTexts(form.get(), r)[6], QString());
        QVERIFY(boxes.Boxes().empty());
    }

    void rangesOrderedBeforeSearch()
    {
        uitest::TypeInto(ui.Edit3, "20");    // z1max below z1min = 27
        uitest::TypeInto(ui.Edit13, "0.5");  // x1min above x1max = 0
        uitest::Click(ui.Button1);
        QCOMPARE(ui.Edit3->text(), QStringLiteral("27"));
        QCOMPARE(form->Params().z1max, 27);
        QCOMPARE(ui.Edit14->text(), QStringLiteral("0.5000"));
        QCOMPARE(form->Params().x1max, 0.5);
        // Only z1 = 27 is tried.
        QVERIFY(form->Solutions().Count() > 0);
        for (int r = 0; r < form->Solutions().Count(); ++r) QCOMPARE(form->Solutions().Record(r)->z1, 27);
    }

    // A range end the search raises is shown from its beginning, and whole
    // in the field's tooltip.
    void raisedRangeEndShowsItsBeginning()
    {
        uitest::TypeInto(ui.Edit13, "123456.5");  // x1min above x1max = 0
        uitest::Click(ui.Button1);
        QCOMPARE(ui.Edit14->text(), QStringLiteral("123456.5000"));
        QCOMPARE(ui.Edit14->cursorPosition(), 0);
        QCOMPARE(ui.Edit14->toolTip(), QStringLiteral("123456.5000"));
    }

    // No value of "Vybrané řešení" runs into its neighbour or out of the
    // box, whatever the module: z1 = zS = 200, z2 = 600 and no shifts give
    // aw = mn·(z1 + zS)/(2·cos β).
    void chosenSolutionStaysInItsBox_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("beta");
        QTest::addColumn<QString>("aw");
        QTest::newRow("module 25") << "25"
                                   << "0"
                                   << "a  = 5000.000";
        QTest::newRow("module 100, beta 50") << "100"
                                             << "50"
                                             << "a  = 31114.477";
    }
    void chosenSolutionStaysInItsBox()
    {
        QFETCH(QString, module);
        QFETCH(QString, beta);
        QFETCH(QString, aw);
        const std::pair<QLineEdit*, QString> entries[] = {
            {ui.Edit1, "4"},   {ui.Edit2, "200"},  {ui.Edit3, "200"},  {ui.Edit4, "200"},
            {ui.Edit5, "200"}, {ui.Edit6, "2000"}, {ui.Edit8, module}, {ui.Edit10, beta},
        };
        for (const auto& [field, text] : entries) uitest::TypeInto(field, text);
        uitest::Click(ui.Button1);
        const int row = FindRow(form.get(), 200, 200, 600);
        QVERIFY(row >= 0);
        DoubleClickRow(form.get(), row);
        QCOMPARE(ui.Label59->text(), aw);
        QCOMPARE(ui.Label32->text(), QStringLiteral("z  = 600"));
        QCOMPARE(ui.Label49->text(), QStringLiteral("u  = 4.000"));

        const QList<QLabel*> lines[] = {{ui.Label28, ui.Label30, ui.Label32, ui.Label49},
                                        {ui.Label34, ui.Label36, ui.Label38, ui.Label59}};
        for (const QList<QLabel*>& line : lines)
            for (qsizetype i = 0; i < line.size(); ++i) {
                QLabel* label = line[i];
                const int end = i + 1 < line.size() ? line[i + 1]->x() : ui.GroupBox1->width() - 1;
                QVERIFY2(label->x() >= 0 && label->geometry().right() < end, qPrintable(label->text()));
                QVERIFY2(label->font().pixelSize() >= 10, qPrintable(label->text()));
                // Shrunk, it reads whole in its tooltip.
                QCOMPARE(label->toolTip(), label->font().pixelSize() < 16 ? label->text() : QString());
            }
        QVERIFY(ui.Label59->font().pixelSize() < 16);

        // Cleared, the captions are back at their size and place.
        uitest::Click(ui.Button4);
        QCOMPARE(ui.Label59->text(), QStringLiteral("a  = "));
        QCOMPARE(ui.Label59->font().pixelSize(), 16);
        QCOMPARE(ui.Label59->pos(), QPoint(276, 60));
        QCOMPARE(ui.Label59->toolTip(), QString());
        QCOMPARE(ui.Label58->font().pixelSize(), 11);
        QCOMPARE(ui.Label58->pos(), QPoint(287, 69));
    }

    void clear()
    {
        // A 1 % band admits (28, zS, 83), whose ratio 111/28 is not the target.
        uitest::TypeInto(ui.Edit7, "1");
        uitest::Click(ui.Button1);
        const int row = FindRow(form.get(), 28, 28, 83);
        QVERIFY(row >= 0);
        DoubleClickRow(form.get(), row);
        QCOMPARE(ui.Label49->text(), QStringLiteral("u  = 3.964"));
        QCOMPARE(session->u, 111.0 / 28);
        QCOMPARE(session->uTarget, 4.0);
        uitest::Click(ui.Button4);

        QCOMPARE(session->u, 4.0);
        QVERIFY(session->ResultsStale);
        QVERIFY(!session->SketchValid);
        QVERIFY(session->SolutionChosen);
        QCOMPARE(form->Solutions().Count(), 0);
        QCOMPARE(ui.Label39->text(), QString());
        QCOMPARE(ui.Label28->text(), QStringLiteral("z  = "));
        QCOMPARE(ui.Label38->text(), QStringLiteral("x  = "));
        QCOMPARE(ui.Label49->text(), QStringLiteral("u  = "));
        QCOMPARE(ui.Label59->text(), QStringLiteral("a  = "));
        // The next repaint leaves the sketch area to the panel.
        QVERIFY(!session->SketchValid);

        // "Výpočet" starts afresh and clears the mark.
        uitest::Click(ui.Button1);
        QVERIFY(!session->ResultsStale);
        QVERIFY(form->Solutions().Count() > 0);
    }

    void pauseWithoutSearch()
    {
        // At start the flag is clear although the caption offers to pause.
        QVERIFY(!form->RunAllowed());
        uitest::Click(ui.Button5);
        QVERIFY(form->RunAllowed());
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pozastavit"));
        uitest::Click(ui.Button5);
        QVERIFY(!form->RunAllowed());
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pokračovat"));
        // "Výpočet" lets the search run whatever the button said.
        uitest::Click(ui.Button1);
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pozastavit"));
        QCOMPARE(form->Solutions().Count(), 5);
    }

    // The designer says which ratio and which mode it designs for, each
    // time it opens.
    void targetLine_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("uTarget");
        QTest::addColumn<QString>("line");
        QTest::newRow("1") << 1 << 4.0 / 3 << "Cílový převod u = 1.333 · Centrální kolo 1 blokováno · vstup 2";
        QTest::newRow("2") << 2 << 0.75 << "Cílový převod u = 0.750 · Centrální kolo 1 blokováno · vstup U";
        QTest::newRow("3") << 3 << 5.2 << "Cílový převod u = 5.200 · Věnec 2 blokován · vstup 1";
        QTest::newRow("4") << 4 << 0.25 << "Cílový převod u = 0.250 · Věnec 2 blokován · vstup U";
        QTest::newRow("5") << 5 << 3.0 << "Cílový převod u = 3.000 · Unášeč U blokován · vstup 1";
        QTest::newRow("6") << 6 << 1.0 / 3 << "Cílový převod u = 0.333 · Unášeč U blokován · vstup 2";
    }
    void targetLine()
    {
        QFETCH(int, mode);
        QFETCH(double, uTarget);
        QFETCH(QString, line);
        QCOMPARE(ui.TargetLine->text(), QStringLiteral("Cílový převod u = 4.000 · Věnec 2 blokován · vstup 1") + kLoad);
        form->hide();
        session->ModeCode = mode;
        session->uTarget = session->u = uTarget;
        QVERIFY(uitest::ShowActive(form.get()));
        QCOMPARE(ui.TargetLine->text(), line + kLoad);
        QVERIFY(ui.TargetLine->geometry().right() < ui.ProgressBar1->x());
        QVERIFY(ui.TargetLine->geometry().bottom() < ui.Label56->y());
    }

    // "Zpět" hands the chosen set's ratio over as the new target, and the
    // next opening shows it.
    void targetLineAfterAChoice()
    {
        session->uTarget = session->u = 4.02;
        uitest::TypeInto(ui.Edit7, QStringLiteral("2"));
        uitest::Click(ui.Button1);
        const int row = FindRow(form.get(), 28, 30, 86);
        QVERIFY(row >= 0);
        DoubleClickRow(form.get(), row);
        uitest::Click(ui.Button2);
        QVERIFY(!form->isVisible());
        QVERIFY(uitest::ShowActive(form.get()));
        QCOMPARE(ui.TargetLine->text(), QStringLiteral("Cílový převod u = 4.071 · Věnec 2 blokován · vstup 1") + kLoad);
    }

    void escapeKeepsTheWindowOpen()
    {
        QTest::keyClick(ui.Edit1, Qt::Key_Escape);
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(DesignerTest)
#include "test_designer.moc"
