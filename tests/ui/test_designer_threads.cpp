// The designer's list while its threads work, as a user drives it: "Vymazat",
// new limits, a sort by a check column, "Jen vyhovující", "Kopírovat vše"
// and "Uložit jako…", two of them one after the other in every order, during
// a running search and during the checks' bulk run after it.  The window
// answers each, ends consistent (every row shown once, the filter's rows
// passing, nothing left waiting) and, under ThreadSanitizer (make
// test-tsan), without a race.  And a running search's rows join a list that
// goes by the checks as they are checked.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/check_texts.h"
#include "core/rating.h"
#include "core/work_pool.h"
#include "designer/limits_dialog.h"
#include "designer/load_dialog.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

constexpr int kVerdict = kRecordColumnCount + static_cast<int>(CheckColumn::Verdict);
// A bound on the wide search with its checks in a sanitizer's build on a
// loaded machine, not a wait.
constexpr int kLongWorkMs = 120000;

enum class Action { Clear, Limits, Sort, Filter, Copy, Save };
const char* const kActionNames[] = {"clear", "limits", "sort", "filter", "copy", "save"};

CheckLimits Strict()
{
    CheckLimits l;
    l.contactRatio1S = l.contactRatioS2 = 1.6;
    return l;
}

// Memory that runs out: while armed, every block of the given size or more
// is refused, on whichever thread asks, as a system out of memory refuses
// it (the sort's keys of a long list), and smaller ones (a box's) are had.
std::atomic<std::size_t> refusedFrom{SIZE_MAX};

struct MemoryRunsOut {
    explicit MemoryRunsOut(std::size_t bytes) { refusedFrom.store(bytes); }
    ~MemoryRunsOut() { refusedFrom.store(SIZE_MAX); }
};

}  // namespace

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
void* operator new(std::size_t size)
{
    if (size >= refusedFrom.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

class DesignerThreadsTest : public QObject, public DesignerFixture {
    Q_OBJECT
    QTemporaryDir folder_;

    void Do(Action a)
    {
        switch (a) {
        case Action::Clear: uitest::Click(ui.Button4); break;
        case Action::Limits: emit ui.Limits->LimitsAccepted(Strict()); break;
        case Action::Sort: ClickHeader(form.get(), kVerdict); break;
        case Action::Filter: uitest::Click(ui.PassingOnly); break;
        case Action::Copy: ui.CopyAllAction->trigger(); break;
        case Action::Save: ui.SaveAction->trigger(); break;
        }
    }

    // The list as it stands once nothing runs: each search index once, the
    // filter's rows passing.
    void VerifyConsistent()
    {
        const SolutionModel& list = form->Solutions();
        QVERIFY(list.Count() <= list.Listed());
        std::set<std::int64_t> seen;
        for (int r = 0; r < list.Count(); ++r) QVERIFY(seen.insert(list.SearchIndex(r)).second);
        if (ui.PassingOnly->isChecked())
            for (int r = 0; r < list.Count(); r += 97) QCOMPARE(list.CellText(r, kVerdict), QStringLiteral("OK"));
        else
            QCOMPARE(static_cast<std::int64_t>(list.Count()), list.Listed());
    }

private slots:
    void initTestCase()
    {
        SearchOnSeveralThreads();
        QVERIFY(folder_.isValid());
    }
    void init()
    {
        OpenDesigner();
        const QString path = folder_.filePath(QStringLiteral("reseni.csv"));
        form->SetFileNameAsker([path] { return path; });
    }
    void cleanup() { CloseDesigner(); }

    void twoActionsInEveryOrder_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("duringSearch");
        for (const bool during : {true, false})
            for (int a = 0; a < 6; ++a)
                for (int b = 0; b < 6; ++b)
                    if (a != b)
                        QTest::newRow(QByteArray(kActionNames[a])
                                          .append(", ")
                                          .append(kActionNames[b])
                                          .append(during ? " during the search" : " during the checks")
                                          .constData())
                            << a << b << during;
    }
    void twoActionsInEveryOrder()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, duringSearch);
        // The long search runs on (on one worker: a good while); the wide
        // one ends at once and its rows' checks run on after it.
        if (duringSearch)
            EnterLongParameters(form.get());
        else
            EnterWideParameters(form.get());
        const auto oneWorker = SearchesOnOneWorker();
        bool ranDuring = false;
        std::int64_t listedAfter = -1;
        const auto running = [&] {
            return duringSearch ? form->Searching() && form->RunAllowed() && form->Solutions().Listed() > 0
                                : !form->Searching() && form->Solutions().Checks().Progress() < 1;
        };
        Script script({[&] {
                           if (!running()) return !duringSearch && !form->Searching();
                           ranDuring = true;
                           Do(static_cast<Action>(first));
                           return true;
                       },
                       [&] {
                           Do(static_cast<Action>(second));
                           listedAfter = form->Solutions().Listed();
                           return true;
                       },
                       [&] {
                           // A search still running lists more rows after the
                           // actions, then stands paused for the check.
                           if (form->Searching() && form->RunAllowed()) {
                               if (form->Solutions().Listed() <= listedAfter) return false;
                               uitest::Click(ui.Button5);  // "Pozastavit"
                           }
                           return !form->Exporting() && !form->WaitsForChecks();
                       }},
                      1);
        uitest::MessageBoxWatcher boxes;
        bool consistent = false;
        // Once the script is done the list is looked at (the search paused or
        // ended), and a search still there is cleared.
        QTimer check;
        check.setInterval(1);
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (!script.Done() || consistent) return;
            consistent = true;
            VerifyConsistent();
            if (form->Searching()) uitest::Click(ui.Button4);  // "Vymazat"
        });
        check.start();
        uitest::Click(ui.Button1);
        QTRY_VERIFY_WITH_TIMEOUT(consistent && !form->Searching(), kLongWorkMs);
        if (!ranDuring) QSKIP("the checks had ended before the first tick: nothing ran beside the actions");
        // Nothing failed: no box but the list's own.
        for (const uitest::Box& box : boxes.Boxes())
            QVERIFY2(box.caption != QStringLiteral("  Chyba !"), qPrintable(box.text));
    }

    // With "Jen vyhovující" on, or the list sorted by "kontrola", a running
    // search's rows join the list in chunks as they are checked, before the
    // search ends, and Label39 counts them.
    void rowsJoinAsTheyAreCheckedDuringASearch_data()
    {
        QTest::addColumn<bool>("filter");
        QTest::newRow("Jen vyhovující") << true;
        QTest::newRow("sorted by kontrola") << false;
    }
    void rowsJoinAsTheyAreCheckedDuringASearch()
    {
        QFETCH(bool, filter);
        // The long search with four times its candidates in a narrower band
        // of x2 (about as many rows): on one worker, the checks and the load
        // rating on the list's three, it runs many times as long as the few
        // listings a chunk takes to join, even on a loaded machine.  Once
        // rows have joined it is stopped.
        EnterWorkload(form.get(), [](planetovka::DesignParams& p) {
            planetovka::SetLongWorkload(p);
            p.xStep = 0.0025;
            p.x2min = -0.005;
            p.x2max = 0.005;
        });
        const auto oneWorker = SearchesOnOneWorker();
        int shownWhenOn = -1;
        std::int64_t listedWhenOn = -1;
        bool joined = false;
        Script script({[&] {
                           if (!form->Searching() || form->Solutions().Count() == 0) return false;
                           // Paused for the switch: the search surely runs on after it.
                           uitest::Click(ui.Button5);
                           if (filter)
                               uitest::Click(ui.PassingOnly);
                           else
                               ClickHeader(form.get(), kVerdict);
                           return true;
                       },
                       [&] {
                           if (form->WaitsForChecks()) return false;
                           shownWhenOn = form->Solutions().Count();
                           listedWhenOn = form->Solutions().Listed();
                           uitest::Click(ui.Button5);
                           return true;
                       },
                       [&] {
                           if (form->Searching() && form->RunAllowed() && form->Solutions().Listed() > listedWhenOn &&
                               form->Solutions().Count() > shownWhenOn)
                               joined = true;
                           // Enough seen: the rest of the search is not needed.
                           if (joined) uitest::Click(ui.Button4);
                           return joined || !form->Searching();
                       }},
                      1);
        uitest::Click(ui.Button1);
        QTRY_VERIFY_WITH_TIMEOUT(script.Done(), kLongWorkMs);
        QVERIFY2(joined, "no row joined the list while the search ran");
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), kLongWorkMs);
    }

    // A sort that runs out of memory (its keys refused) says so in a box
    // and leaves the list in its last order, every row there; with the
    // memory back it sorts.
    void aSortOutOfMemory()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's build has its own allocator: the refusal of large blocks is not built in");
#endif
        EnterLongParameters(form.get());
        uitest::Click(ui.Button1);
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), kLongWorkMs);
        QTRY_VERIFY_WITH_TIMEOUT(form->Solutions().Checks().Progress() >= 1, kLongWorkMs);
        QCOMPARE(form->Solutions().Count(), kLongRows);
        const std::int64_t first = form->Solutions().SearchIndex(0),
                           last = form->Solutions().SearchIndex(kLongRows - 1);
        uitest::MessageBoxWatcher boxes;
        {
            // The keys of a million rows take megabytes; the box, less.
            const MemoryRunsOut out(std::size_t{1} << 20);
            ClickHeader(form.get(), 5);  // "x2"
        }
        QTRY_COMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().caption, QStringLiteral("  Chyba !"));
        QCOMPARE(boxes.Boxes().front().text,
                 QStringLiteral("Seznam nelze seřadit: není dost paměti. Seznam zůstává v dosavadním pořadí."));
        QVERIFY(!form->Solutions().Order().Sorted());
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QCOMPARE(form->Solutions().SearchIndex(0), first);
        QCOMPARE(form->Solutions().SearchIndex(kLongRows - 1), last);
        ClickHeader(form.get(), 5);
        QCOMPARE(form->Solutions().Order().column, 5);
        QCOMPARE(form->Solutions().Count(), kLongRows);
    }

    // A copy of one row writes its checks as computed for it, also when the
    // list can keep no figures (the memory of their chunks refused): it
    // neither waits for them to be kept nor leaves their cells empty.
    void aCopyOfARowWhoseFiguresCannotBeKept()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's build has its own allocator: the refusal of large blocks is not built in");
#endif
        uitest::Click(ui.Button1);  // the default search: five sets
        QTRY_VERIFY(!form->Searching());
        QCOMPARE(form->Solutions().Count(), 5);
        {
            // A chunk's figures take 80 KiB (1024 rows of 80 bytes), above
            // the 64 KiB from which a block is refused.
            const MemoryRunsOut out(std::size_t{64} << 10);
            // Another tool and back: every figure forgotten twice, none kept
            // again.
            CheckLimits tool;
            tool.toolTipRadius = 0.2;
            emit ui.Limits->LimitsAccepted(tool);
            emit ui.Limits->LimitsAccepted(CheckLimits{});
            QTRY_VERIFY(form->Solutions().Checks().Progress() >= 1);
            QVERIFY2(!form->Solutions().Checks().Kept(form->Solutions().SearchIndex(0)),
                     "a precondition: the row's figures are not kept");
            ClickRow(form.get(), 0);
            QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier);
        }
        // The default search's first set, as the checks' and the rating's
        // window tests list it (there in a Czech list).
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY2(text.endsWith(QStringLiteral("\t1.63\t1.81\t0.728\ttvar S2\t1.08\t2.02\t17.2\n")), qPrintable(text));
    }

    // Another tool, or a new load of the rating, applied while a save is
    // written (its dialog was opened while the save waited for the checks):
    // the save stops and is made again once the new figures are in, whole;
    // the file is the list as a save with them writes it.
    void newFiguresDuringASave_data()
    {
        QTest::addColumn<bool>("load");
        QTest::newRow("another tool") << false;
        QTest::newRow("a new load") << true;
    }
    void newFiguresDuringASave()
    {
        QFETCH(bool, load);
        EnterLongParameters(form.get());
        uitest::Click(ui.Button1);
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching() && form->Solutions().Checks().Progress() >= 1, kLongWorkMs);
        const QString path = folder_.filePath(QStringLiteral("reseni.csv"));
        const auto saved = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        CheckLimits tool;
        tool.toolTipRadius = 0.2;
        RatingInputs wider = form->LoadInputs();
        wider.b = 30;
        bool appliedWhileWriting = false;
        Script script({[&] {
                           ui.SaveAction->trigger();
                           return true;
                       },
                       [&] {
                           if (!form->Exporting()) return false;
                           if (load) {
                               ui.Load->SetInputs(wider);
                               emit ui.Load->InputsAccepted(ui.Load->Inputs());
                           } else {
                               emit ui.Limits->LimitsAccepted(tool);
                           }
                           appliedWhileWriting = true;
                           return true;
                       }},
                      1);
        QTRY_VERIFY_WITH_TIMEOUT(script.Done() && !form->Exporting() && !form->WaitsForChecks(), kLongWorkMs);
        QVERIFY(appliedWhileWriting);
        if (load)
            QCOMPARE(form->Solutions().Checks().Load().b, 30.0);
        else
            QCOMPARE(form->Solutions().Checks().Limits().toolTipRadius, 0.2);
        const QByteArray first = saved();
        QCOMPARE(first.count('\n'), kLongRows + 1);
        QVERIFY(!first.contains(",–,–,–\n"));  // every row rated

        QVERIFY(QFile::remove(path));
        ui.SaveAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form->Exporting() && !form->WaitsForChecks(), kLongWorkMs);
        QVERIFY(first == saved());
    }

    // Without a thread to be had (a system out of them) the search cannot
    // start: a box says so, and the window goes on; the list and its work
    // without threads (a sort, a copy) still answer.
    void aSearchWithoutThreads()
    {
        EnterWideParameters(form.get());
        uitest::MessageBoxWatcher boxes;
        WorkPool::Shared().RefuseNext(1 << 30);
        uitest::Click(ui.Button1);
        QTRY_COMPARE(boxes.Boxes().size(), std::size_t{1});
        WorkPool::Shared().RefuseNext(0);
        QCOMPARE(boxes.Boxes().front().caption, QStringLiteral("  Chyba !"));
        QCOMPARE(boxes.Boxes().front().text,
                 QStringLiteral("Výpočet nelze spustit: systém nedovolí spustit další vlákno."));
        QVERIFY(!form->Searching());
        QCOMPARE(form->Solutions().Count(), 0);
        // With threads again, the search runs.
        uitest::Click(ui.Button1);
        QTRY_VERIFY(!form->Searching());
        QCOMPARE(form->Solutions().Listed(), static_cast<std::int64_t>(kWideKnown.records));
    }
};

QTEST_MAIN(DesignerThreadsTest)
#include "test_designer_threads.moc"
