// The designer during a long search: the progress bar and the search's time
// under the sketch, and copying the list while rows are still coming.  The
// user's actions come from a timer, which fires at the search's event pumps.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "core/state.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

// "m:ss" as seconds; −1 for any other text.
int Seconds(const QString& text)
{
    static const QRegularExpression format(QStringLiteral("^(\\d+):([0-5]\\d)$"));
    const QRegularExpressionMatch m = format.match(text);
    return m.hasMatch() ? m.captured(1).toInt() * 60 + m.captured(2).toInt() : -1;
}

}  // namespace

class DesignerProgressTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SessionState> session;  // the test's own
    std::unique_ptr<TForm2> form;
    DesignerControls ui;  // form's
    QProgressBar* bar{};
    QLabel* time{};

    bool Empty() const { return bar->value() == 0 && time->text().isEmpty(); }

private slots:
    void initTestCase() { SearchOnSeveralThreads(); }
    void init()
    {
        session = std::make_unique<SessionState>();
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<TForm2>(*session);
        ui = DesignerControls(form.get());
        QVERIFY(uitest::ShowActive(form.get()));
        bar = form->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        time = form->findChild<QLabel*>(QStringLiteral("ProgressLabel"));
        QVERIFY(bar && time);
        EnterLongParameters(form.get());
    }
    void cleanup() { form.reset(); }

    // The search's time comes from a clock the test moves itself: a minute
    // and five seconds of searching, then two minutes of pause that do not
    // count.
    void barAndTimeDuringASearch()
    {
        QCOMPARE(bar->geometry(), QRect(585, 344, 230, 14));
        QCOMPARE(bar->maximum(), 1000);
        QVERIFY(!bar->isTextVisible());
        QVERIFY(Empty());
        qint64 fakeMs = 1'000'000;
        form->SetSearchClock([&fakeMs] { return fakeMs; });

        int previous = 0, falls = 0, badTimes = 0, ticks = 0;
        int running = -1, paused = -1, afterPause = -1;
        QString timeRunning, timePaused, timeAfterPause;
        // Every tick: the bar never falls back and the time reads "m:ss".
        const auto watch = [&] {
            if (!form->Searching()) return;
            ++ticks;
            if (bar->value() < previous) ++falls;
            previous = bar->value();
            if (Seconds(time->text()) < 0) ++badTimes;
        };
        Script script({
            [&] {
                watch();
                if (bar->value() <= 0) return false;
                fakeMs += 65'000;
                return true;
            },
            [&] {
                // The pump after the clock moved has counted it.
                watch();
                if (time->text() == QStringLiteral("0:00")) return false;
                running = bar->value();
                timeRunning = time->text();
                uitest::Click(ui.Button5);
                return true;
            },
            [&] {
                paused = bar->value();
                timePaused = time->text();
                fakeMs += 120'000;
                return true;
            },
            [&] {
                // Still paused, some pumps later: neither moved.
                afterPause = bar->value();
                timeAfterPause = time->text();
                uitest::Click(ui.Button5);
                return true;
            },
            [&] {
                watch();  // to the end of the search
                return false;
            },
        });
        uitest::Click(ui.Button1);
        QCOMPARE(script.StepsDone(), std::size_t{4});
        QVERIFY(ticks > 3);
        QCOMPARE(falls, 0);
        QCOMPARE(badTimes, 0);
        QVERIFY(running > 0);
        QVERIFY(running < bar->maximum());
        QCOMPARE(timeRunning, QStringLiteral("1:05"));
        QCOMPARE(timePaused, QStringLiteral("1:05"));
        QCOMPARE(afterPause, paused);
        QCOMPARE(timeAfterPause, QStringLiteral("1:05"));
        QVERIFY(previous >= paused);
        QVERIFY(Empty());
    }

    void emptyAfterAClearedSearch()
    {
        bool moving = false;
        Script script({[&] {
            if (bar->value() <= 0) return false;
            moving = true;
            uitest::Click(ui.Button4);
            return true;
        }});
        uitest::Click(ui.Button1);
        QVERIFY(script.Done());
        QVERIFY(moving);
        QVERIFY(!form->Searching());
        QVERIFY(Empty());
    }

    void copyDuringASearch()
    {
        // The rows listed at that moment; the search goes on after it.  A
        // long list is copied on a worker thread: its text arrives later.
        // The search stands paused from the script while the rows' checks
        // and the copy are made: running, it may end before the checks
        // (with the load rating) catch up with it, and the copy is then of
        // the whole list.
        int rowsAtCopy = -1;
        QStringList lastRow;
        QStringList lines;
        Script script({[&] {
                           if (!PausedWithRows(form.get(), 1)) return false;
                           ui.ListView1->setFocus(Qt::OtherFocusReason);
                           QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier);
                           rowsAtCopy = form->Solutions().Count();
                           lastRow = RowTexts(form.get(), rowsAtCopy - 1);
                           return true;
                       },
                       [&] {
                           // The rows' checks first, then the copy.
                           if (form->WaitsForChecks() || form->Exporting()) return false;
                           lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
                           uitest::Click(ui.Button5);  // "Pokračovat"
                           return true;
                       }});
        uitest::Click(ui.Button1);
        QTRY_VERIFY(script.Done());
        QVERIFY(rowsAtCopy > 0);
        QCOMPARE(lines.size(), rowsAtCopy + 2);  // header, rows, and the empty text after the last "\n"
        QCOMPARE(
            lines.first(),
            QStringLiteral("z1\tzs\tz2\tx1\txs\tx2\tmezera\tD [%]\taw\tεα1S\tεαS2\tsa/mn\tkontrola\tSH\tSF\tb min"));
        QCOMPARE(lines[rowsAtCopy].split(QLatin1Char('\t')), lastRow);
        QVERIFY(form->Solutions().Count() > rowsAtCopy);
        QCOMPARE(ui.Label39->text(), QString::number(form->Solutions().Count()));
    }
};

QTEST_MAIN(DesignerProgressTest)
#include "test_designer_progress.moc"
