// Both windows as a user goes between them: "Počty zubů" opens the designer
// modally, "Zpět", its close box and "Konec" leave it, and the calculator
// takes a chosen solution over.  Also leaving while a search runs on three
// worker threads.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "calculator/calculator_window.h"
#include "calculator/radio_group.h"
#include "core/state.h"
#include "tests/ui/support/calculator_fixture.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

class DesignerNavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SessionState> session;  // both windows', the test's own
    std::unique_ptr<TForm1> calc;
    uitest::CalculatorControls calcUi;  // calc's
    TForm2* designer = nullptr;         // a child of the calculator, as at start-up
    DesignerControls ui;                // designer's

    // Opens the designer with "Počty zubů" and runs the steps in it; true
    // when they all ran and the designer has closed again.
    bool InDesigner(std::vector<Script::Step> steps)
    {
        steps.insert(steps.begin(), [this] { return designer->isVisible() && QTest::qWaitForWindowActive(designer); });
        Script script(std::move(steps));
        // A designer left open would hang the test: close it after a while.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        watchdog.setInterval(240000);  // a guard against a hang only: generous for a loaded machine
        QObject::connect(&watchdog, &QTimer::timeout, designer, [this] { designer->done(QDialog::Rejected); });
        watchdog.start();
        uitest::Click(calcUi.Button2);
        // Back in the calculator, as a window manager would activate it.
        const bool active = uitest::ShowActive(calc.get());
        return script.Done() && watchdog.isActive() && !designer->isVisible() && active;
    }

    // A 1 % band admits (28, 28, 83), whose ratio 111/28 is not the target.
    Script::Step ChooseOtherRatio()
    {
        return [this] {
            uitest::TypeInto(ui.Edit7, "1");
            uitest::Click(ui.Button1);
            const int row = FindRow(designer, 28, 28, 83);
            if (row >= 0) DoubleClickRow(designer, row);
            return true;
        };
    }
    Script::Step Click(QPushButton* const DesignerControls::*button)
    {
        return [this, button] {
            uitest::Click(ui.*button);
            return true;
        };
    }

private slots:
    void initTestCase() { SearchOnSeveralThreads(); }
    void init()
    {
        session = std::make_unique<SessionState>();
        QLocale::setDefault(QLocale::c());
        calc = std::make_unique<TForm1>(*session);
        calcUi = uitest::CalculatorControls(calc.get());
        designer = new TForm2(*session, calc.get());
        ui = DesignerControls(designer);
        calc->SetDesignerOpener([this] { designer->exec(); });
        QVERIFY(uitest::ShowActive(calc.get()));
    }
    void cleanup() { calc.reset(); }

    void startUp()
    {
        // The designer's creation set the shared tooth numbers; it is hidden
        // until opened, and modal when it is.
        QCOMPARE(session->z1, 30);
        QCOMPARE(session->zS, 30);
        QCOMPARE(session->z2, 90);
        QVERIFY(!designer->isVisible());
        bool modal = false;
        QPoint at;
        QVERIFY(InDesigner({[&] {
            modal = designer->isModal() && QApplication::activeModalWidget() == designer;
            at = designer->pos();
            uitest::Click(ui.Button2);
            return true;
        }}));
        QVERIFY(modal);
        QCOMPARE(at, QPoint(76, 45));
        // Back at once: u from 30 and 90 in mode 3 is 4, as it was.
        QCOMPARE(session->u, 4.0);
        QCOMPARE(session->uTarget, 4.0);
    }

    void chosenRatioHandedBack()
    {
        QString shown;
        QVERIFY(InDesigner({ChooseOtherRatio(),
                            [&] {
                                shown = ui.Label49->text();
                                return true;
                            },
                            Click(&DesignerControls::Button2)}));
        QCOMPARE(shown, QStringLiteral("u  = 3.964"));
        QCOMPARE(session->u, 111.0 / 28);
        QCOMPARE(session->uTarget, 111.0 / 28);
        QCOMPARE(session->z1, 28);
        QCOMPARE(session->z2, 83);
        // The calculator shows the new ratio and its speeds follow it.
        QCOMPARE(calcUi.Edit10->text(), QStringLiteral("3.964"));
        QCOMPARE(session->n1 / session->nU, 111.0 / 28);

        // Opened again: the same list, choice and sketch, but no choice in
        // this opening, so leaving by the close box hands nothing over.
        int rows = 0;
        QString z1;
        bool chosenOnOpening = true, sketch = false;
        QVERIFY(InDesigner({[&] {
            rows = designer->Solutions().Count();
            z1 = ui.Label28->text();
            chosenOnOpening = session->SolutionChosen;
            sketch = session->SketchValid;
            designer->close();
            return true;
        }}));
        QVERIFY(rows > 0);
        QCOMPARE(z1, QStringLiteral("z  = 28"));
        QVERIFY(!chosenOnOpening);
        QVERIFY(sketch);
        QCOMPARE(session->uTarget, 111.0 / 28);
    }

    void closeBoxAfterChoice()
    {
        // The close box hands nothing back itself, but the choice already
        // set u, and the calculator takes it over.
        QVERIFY(InDesigner({ChooseOtherRatio(), [&] {
                                designer->close();
                                return true;
                            }}));
        QCOMPARE(session->u, 111.0 / 28);
        QCOMPARE(session->uTarget, 4.0);
        QCOMPARE(calcUi.Edit10->text(), QStringLiteral("3.964"));
    }

    void newRatioClearsTheDesigner()
    {
        QVERIFY(InDesigner({ChooseOtherRatio(), Click(&DesignerControls::Button2)}));
        uitest::TypeInto(calcUi.Edit10, "4.5");
        QVERIFY(session->ResultsStale);

        int rows = -1;
        QString z1, u, count;
        bool sketch = true;
        QVERIFY(InDesigner({[&] {
                                rows = designer->Solutions().Count();
                                z1 = ui.Label28->text();
                                u = ui.Label49->text();
                                count = ui.Label39->text();
                                sketch = session->SketchValid;
                                return true;
                            },
                            Click(&DesignerControls::Button2)}));
        QCOMPARE(rows, 0);
        QCOMPARE(z1, QStringLiteral("z  = "));
        QCOMPARE(u, QStringLiteral("u  = "));
        QCOMPARE(count, QString());
        QVERIFY(!sketch);
        // "Zpět" on stale results leaves u and copies it into uTarget.
        QCOMPARE(session->u, 4.5);
        QCOMPARE(session->uTarget, 4.5);
        QCOMPARE(calcUi.Edit10->text(), QStringLiteral("4.5"));
    }

    void changedModeKeepsTheList()
    {
        QVERIFY(InDesigner({Click(&DesignerControls::Button1), Click(&DesignerControls::Button2)}));
        uitest::Click(calcUi.RadioGroup1->Item(2));  // carrier blocked: u = z2/z1
        QCOMPARE(session->ModeCode, 5);
        QVERIFY(!session->ResultsStale);
        int rows = 0;
        QString u;
        QVERIFY(InDesigner({[&] {
                                rows = designer->Solutions().Count();
                                DoubleClickRow(designer, 1);  // (27, 28, 81)
                                u = ui.Label49->text();
                                return true;
                            },
                            Click(&DesignerControls::Button2)}));
        QCOMPARE(rows, 5);
        QCOMPARE(u, QStringLiteral("u  = 3.000"));
        QCOMPARE(session->u, 3.0);
        QCOMPARE(calcUi.Edit10->text(), QStringLiteral("3.000"));
    }

    void backWithoutChoiceKeepsTheRatio()
    {
        // A search leaves the shared tooth numbers alone; without a choice
        // "Zpět" keeps the ratio in force, here the typed 4.1.
        uitest::TypeInto(calcUi.Edit10, "4.1");
        QCOMPARE(session->u, 4.1);
        int rows = 0;
        QVERIFY(InDesigner({[&] {
                                uitest::TypeInto(ui.Edit7, "5");
                                uitest::Click(ui.Button1);
                                rows = designer->Solutions().Count();
                                return true;
                            },
                            Click(&DesignerControls::Button2)}));
        QVERIFY(rows > 0);
        QCOMPARE(session->z1, 30);
        QCOMPARE(session->zS, 30);
        QCOMPARE(session->z2, 90);
        QCOMPARE(session->u, 4.1);
        QCOMPARE(session->uTarget, 4.1);
        QCOMPARE(calcUi.Edit10->text(), QStringLiteral("4.1"));
    }

    void leavingDuringSearch_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("thenSearch");
        QTest::newRow("Zpět") << false << false;
        QTest::newRow("close box") << true << false;
        // Leaving was asked first: the new search is dropped.
        QTest::newRow("Zpět, then Výpočet") << false << true;
    }
    void leavingDuringSearch()
    {
        // Asked during a search, the designer closes once the search has
        // returned; "Zpět" hands the ratio back at once.
        QFETCH(bool, closeBox);
        QFETCH(bool, thenSearch);
        bool openAfterRequest = false, searchingAfterRequest = false;
        double uTargetAtRequest = 0;
        int rows = 0, firstZ1 = 0;
        std::int64_t candidates = 0;
        const auto oneWorker = SearchesOnOneWorker();
        QVERIFY(InDesigner({[&] {
            EnterLongParameters(designer);
            Script during({[&] {
                if (!designer->Searching() || designer->Solutions().Count() == 0) return false;
                if (closeBox)
                    designer->close();
                else
                    uitest::Click(ui.Button2);
                openAfterRequest = designer->isVisible();
                searchingAfterRequest = designer->Searching();
                uTargetAtRequest = session->uTarget;
                if (thenSearch) {
                    uitest::TypeInto(ui.Edit2, "60");
                    uitest::Click(ui.Button1);
                }
                return true;
            }});
            uitest::Click(ui.Button1);
            rows = designer->Solutions().Count();
            firstZ1 = rows > 0 ? designer->Solutions().Record(0)->z1 : 0;
            candidates = designer->CandidatesTried();
            return during.Done();
        }}));
        QVERIFY(openAfterRequest);
        QVERIFY(searchingAfterRequest);
        QCOMPARE(uTargetAtRequest, 4.0);
        QVERIFY(rows > 0);
        if (thenSearch) {
            // "Výpočet" stopped the search, and no new one ran (it would
            // list z1 = 60 only).
            QVERIFY(firstZ1 != 60);
            QVERIFY(candidates < kLongCandidates);
        } else {
            QCOMPARE(candidates, kLongCandidates);  // the search ran out
            QVERIFY(!session->ResultsStale);
        }
    }

    // Last: it runs the program's event loop to its end.
    void endDuringSearch()
    {
        bool openAfterEnd = false, searchingAfterEnd = false;
        int rowsAtQuit = -1;
        bool searchingAtQuit = true;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] {
            rowsAtQuit = designer->Solutions().Count();
            searchingAtQuit = designer->Searching();
        });
        Script inDesigner({
            [&] { return designer->isVisible() && QTest::qWaitForWindowActive(designer); },
            [&] {
                EnterLongParameters(designer);
                Script during({[&] {
                    if (!designer->Searching()) return false;
                    uitest::Click(ui.Button3);
                    openAfterEnd = designer->isVisible();
                    searchingAfterEnd = designer->Searching();
                    return true;
                }});
                uitest::Click(ui.Button1);
                return true;
            },
        });
        QTimer::singleShot(0, calc.get(), [this] { uitest::Click(calcUi.Button2); });
        QTimer::singleShot(240000, qApp, [] { QCoreApplication::exit(1); });  // would hang otherwise
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(inDesigner.Done());
        QVERIFY(openAfterEnd);
        QVERIFY(searchingAfterEnd);
        QVERIFY(!searchingAtQuit);
        QCOMPARE(rowsAtQuit, kLongRows);  // the search ran out first
        QVERIFY(!designer->isVisible());
    }
};

QTEST_MAIN(DesignerNavigationTest)
#include "test_designer_navigation.moc"
