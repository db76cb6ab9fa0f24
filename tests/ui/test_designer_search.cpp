// The designer's search while it runs on three worker threads: the window
// answers during it, and pausing, continuing, clearing, choosing and a new
// "Výpočet" act at once.  The search is the long one of
// test_designer_support.h (two billion candidates, a million rows); the
// user's actions come from a timer, which fires at the search's event pumps.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/state.h"
#include "tests/support/workloads.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

class DesignerSearchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SessionState> session;  // the test's own
    std::unique_ptr<TForm2> form;
    DesignerControls ui;  // form's

    // Runs the search to its end with the parameters as they stand.
    int Undisturbed()
    {
        uitest::Click(ui.Button1);
        return form->Solutions().Count();
    }

private slots:
    void initTestCase() { SearchOnSeveralThreads(); }
    void init()
    {
        session = std::make_unique<SessionState>();
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<TForm2>(*session);
        ui = DesignerControls(form.get());
        QVERIFY(uitest::ShowActive(form.get()));
        EnterLongParameters(form.get());
    }
    void cleanup() { form.reset(); }

    void countAndRowsAgree()
    {
        // Whenever the user can act, Label39 shows the rows the list holds,
        // in red, and nothing but the start text before the first row.
        int checks = 0, disagreements = 0;
        bool red = true;
        Script script({[&] {
                          if (!form->Searching()) return true;
                          const int rows = form->Solutions().Count();
                          const QString expected = rows == 0 ? QStringLiteral("Probíhá výpočet")
                                                             : QString::number(rows);
                          if (ui.Label39->text() != expected) ++disagreements;
                          red = red && ui.Label39->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
                          ++checks;
                          return false;
                      }},
                      1);
        uitest::Click(ui.Button1);
        QVERIFY(checks > 3);
        QCOMPARE(disagreements, 0);
        QVERIFY(red);
        QCOMPARE(form->Solutions().Count(), kLongRows);
        RecordFingerprint fingerprint;
        for (int r = 0; r < form->Solutions().Count(); ++r) fingerprint.Add(*form->Solutions().Record(r));
        QCOMPARE(fingerprint.Value(), kLongKnown.fingerprint);
        QCOMPARE(ui.Label39->text(), QString::number(kLongRows));
        QCOMPARE(ui.Label39->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(QApplication::focusWidget(), ui.ListView1);
    }

    // The rows in the order of the search on one thread, bit for bit, on
    // one worker thread and on several: the benchmarks' wide search, whose
    // records have a known fingerprint (workloads.h).
    void theListIsTheSequentialSearchs_data()
    {
        QTest::addColumn<QByteArray>("threads");
        QTest::newRow("one thread") << QByteArray("1");
        QTest::newRow("three threads") << QByteArray("3");
        QTest::newRow("eight threads") << QByteArray("8");
    }
    void theListIsTheSequentialSearchs()
    {
        QFETCH(QByteArray, threads);
        qputenv("PLANETOVKA_THREADS", threads);
        EnterWideParameters(form.get());
        uitest::Click(ui.Button1);
        SearchOnSeveralThreads();
        RecordFingerprint fingerprint;
        for (int r = 0; r < form->Solutions().Count(); ++r) fingerprint.Add(*form->Solutions().Record(r));
        QCOMPARE(fingerprint.Records(), kWideKnown.records);
        QCOMPARE(fingerprint.Value(), kWideKnown.fingerprint);
        QCOMPARE(form->CandidatesTried(), kWideKnown.candidates);
    }

    // "Pozastavit" holds every worker before its click has returned: from the
    // next pump on, which lists what was done before it, nothing more is
    // evaluated or listed, however many pumps come, until "Pokračovat".
    void pauseAndContinue()
    {
        std::int64_t paused = -1, afterWait = -1, afterContinue = -1;
        int rowsPaused = -1, rowsAfterWait = -1, ticks = 0;
        QString caption;
        bool redWhilePaused = false;
        Script script({
            [&] { return PausedWithRows(form.get(), 1); },
            [&] {
                paused = form->CandidatesTried();
                rowsPaused = form->Solutions().Count();
                return true;
            },
            [&] {
                if (++ticks < 20) return false;
                afterWait = form->CandidatesTried();
                rowsAfterWait = form->Solutions().Count();
                caption = ui.Button5->text();
                redWhilePaused = ui.Label39->palette().color(QPalette::WindowText) == QColor(255, 0, 0) &&
                                 ui.Label39->text() == QString::number(rowsAfterWait);
                uitest::Click(ui.Button5);
                return true;
            },
            [&] {
                if (form->Searching() && form->CandidatesTried() == afterWait) return false;
                afterContinue = form->CandidatesTried();
                return true;
            },
        });
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        QVERIFY(paused > 0);
        QCOMPARE(afterWait, paused);
        QCOMPARE(rowsAfterWait, rowsPaused);
        QCOMPARE(caption, QStringLiteral("Pokračovat"));
        QVERIFY(redWhilePaused);
        QVERIFY(afterContinue > afterWait);
        // Nothing lost by the pause.
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QCOMPARE(form->CandidatesTried(), kLongCandidates);
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pozastavit"));
    }

    // A list has a bound: reached, the search ends as after its last
    // candidate, the list keeps the rows it has, and a box says why and how
    // to narrow the search.  A new search starts from an empty list again.
    void aFullListEndsTheSearch()
    {
        EnterWideParameters(form.get());
        QCOMPARE(Undisturbed(), kWideKnown.records);
        std::vector<SolutionRecord> first;
        for (int r = 0; r < 1000; ++r) first.push_back(*form->Solutions().Record(r));
        form->SetRowLimit(1000);
        uitest::MessageBoxWatcher boxes;
        uitest::Click(ui.Button1);
        QVERIFY(!form->Searching());
        QCOMPARE(form->Solutions().Count(), 1000);
        QCOMPARE(ui.Label39->text(), QStringLiteral("1000"));
        QCOMPARE(ui.Label39->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QTRY_COMPARE(boxes.Boxes().size(), std::size_t{1});
        const uitest::Box box = boxes.Take().front();
        QCOMPARE(box.caption, QStringLiteral("  Info !"));
        QVERIFY2(box.text.startsWith(QStringLiteral("Seznam řešení je plný (1000 řešení)")), qPrintable(box.text));
        QVERIFY(box.plain);
        for (int r = 0; r < 1000; ++r) {
            const std::optional<SolutionRecord> got = form->Solutions().Record(r);
            QVERIFY(got->z1 == first[r].z1 && got->zS == first[r].zS && got->z2 == first[r].z2 &&
                    got->x1 == first[r].x1 && got->xS == first[r].xS);
        }
        QVERIFY(form->CandidatesTried() < kWideKnown.candidates);  // it stopped early

        form->SetRowLimit(0);
        QCOMPARE(Undisturbed(), kWideKnown.records);
        QVERIFY(boxes.Boxes().empty());
    }

    void clearDuringSearch()
    {
        const auto oneWorker = SearchesOnOneWorker();
        int rowsBefore = -1, rowsAfter = -1;
        QString labelAfter = QStringLiteral("?");
        Script script({[&] {
            if (form->Solutions().Count() == 0) return false;
            rowsBefore = form->Solutions().Count();
            uitest::Click(ui.Button4);
            rowsAfter = form->Solutions().Count();
            labelAfter = ui.Label39->text();
            return true;
        }});
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        QVERIFY(rowsBefore > 0);
        QCOMPARE(rowsAfter, 0);
        QCOMPARE(labelAfter, QString());
        // No row came after the clearing, and the count stays empty.
        QCOMPARE(form->Solutions().Count(), 0);
        QCOMPARE(ui.Label39->text(), QString());
        QVERIFY(session->ResultsStale);
        QVERIFY(!form->Searching());
        QVERIFY(form->CandidatesTried() < kLongCandidates);
    }

    void pauseClearThenSearch()
    {
        Script script({
            [&] {
                if (!form->Searching()) return false;
                uitest::Click(ui.Button5);
                return true;
            },
            [&] {
                uitest::Click(ui.Button4);
                return true;
            },
        });
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        QVERIFY(!form->Searching());
        QCOMPARE(form->Solutions().Count(), 0);
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pokračovat"));

        // The next search runs, and the button offers to pause again.
        EnterWideParameters(form.get());
        QCOMPARE(Undisturbed(), kWideKnown.records);
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pozastavit"));
        QVERIFY(form->RunAllowed());
    }

    void newSearchDuringSearch_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }
    void newSearchDuringSearch()
    {
        // The running search stops and the new one runs after it, with the
        // parameters entered meanwhile: z1 and zS 12 only.
        QFETCH(bool, paused);
        Script script({[&] {
            if (!form->Searching()) return false;
            if (paused) uitest::Click(ui.Button5);
            for (QLineEdit* field : {ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5}) uitest::TypeInto(field, "12");
            uitest::Click(ui.Button1);
            return true;
        }});
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        // Only the new search's rows: the old one added none after it.
        const int rows = form->Solutions().Count();
        QVERIFY(rows > 0);
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(form->Solutions().Record(r)->z1, 12);
            QCOMPARE(form->Solutions().Record(r)->zS, 12);
        }
        QCOMPARE(ui.Label39->text(), QString::number(rows));
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pozastavit"));
        QVERIFY(form->RunAllowed());
        // The same as that search alone.
        QCOMPARE(Undisturbed(), rows);
    }

    void chooseDuringSearch()
    {
        const auto oneWorker = SearchesOnOneWorker();
        SolutionRecord first;
        QString label28, label49;
        Script script({[&] {
            if (!form->Searching() || form->Solutions().Count() == 0) return false;
            first = *form->Solutions().Record(0);
            DoubleClickRow(form.get(), 0);
            label28 = ui.Label28->text();
            label49 = ui.Label49->text();
            return true;
        }});
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        // The choice took effect at once ...
        QCOMPARE(label28, QStringLiteral("z  = %1").arg(first.z1));
        QVERIFY(label49.startsWith(QStringLiteral("u  = ")));
        QVERIFY(session->SolutionChosen);
        QCOMPARE(session->z1, first.z1);
        QCOMPARE(session->zS, first.zS);
        QCOMPARE(session->z2, first.z2);
        // ... and the search went on undisturbed.
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QVERIFY(session->SketchValid);
        QCOMPARE(session->z1, first.z1);
    }

    void fieldsWorkDuringSearch()
    {
        // An entry made during a search takes effect when the search next
        // reads it: four satellites mount other sets than three.
        uitest::MessageBoxWatcher boxes;
        Script script({[&] {
            if (!form->Searching()) return false;
            uitest::TypeInto(ui.Edit1, "4");
            return true;
        }});
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        QVERIFY(boxes.Boxes().empty());
        QCOMPARE(form->Params().k, 4);
        QVERIFY(form->Solutions().Count() != kLongRows);
        bool fourAppear = false;
        for (int r = 0; r < form->Solutions().Count(); ++r) {
            const std::optional<SolutionRecord> rec = form->Solutions().Record(r);
            if ((rec->z1 + rec->z2) % 3 != 0) fourAppear = true;
        }
        QVERIFY(fourAppear);
    }

    void refusedEntryStaysQuietWhenTheSearchEnds()
    {
        // The end of a search moves the focus to the list by itself: a
        // refused entry left in a field shows no box again for that.
        uitest::MessageBoxWatcher boxes;
        Script script({[&] {
            if (!form->Searching()) return false;
            uitest::TypeInto(ui.Edit1, "3x");
            return true;
        }});
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        QVERIFY(!form->Searching());
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(boxes.Boxes().front().text, QString::fromUtf8("Chyba číselného formátu, opakuj zadání"));
        QCOMPARE(ui.Edit1->text(), QStringLiteral("3x"));
        QCOMPARE(form->Params().k, 3);  // the partial value, as before
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QCOMPARE(QApplication::focusWidget(), ui.ListView1);
    }

    void gapColumnAsTheSatellitesWereCounted()
    {
        // Two satellites from the middle of the search on: the rows found
        // before keep their gap, the later ones have none.  Which is which
        // shows in the tooth numbers: three satellites need 3 | z1 + z2, two
        // need 2 | z1 + z2.  Each piece of the search is searched wholly with
        // the count it started with, so the change falls between two sets.
        const auto oneWorker = SearchesOnOneWorker();
        Script script({[&] {
            if (!form->Searching() || form->Solutions().Count() == 0) return false;
            uitest::TypeInto(ui.Edit1, "2");
            return true;
        }});
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        const SolutionModel& list = form->Solutions();
        int change = 0;
        while (change < list.Count() && !list.CellText(change, 6).isEmpty()) ++change;
        QVERIFY(change > 0);
        QVERIFY(change < list.Count());
        for (int r = 0; r < list.Count(); ++r) {
            const std::optional<SolutionRecord> rec = list.Record(r);
            if (r < change) {
                QCOMPARE((rec->z1 + rec->z2) % 3, 0);
            } else {
                QVERIFY2(list.CellText(r, 6).isEmpty(), qPrintable(QString::number(r)));
                QCOMPARE((rec->z1 + rec->z2) % 2, 0);
            }
        }
    }
};

QTEST_MAIN(DesignerSearchTest)
#include "test_designer_search.moc"
