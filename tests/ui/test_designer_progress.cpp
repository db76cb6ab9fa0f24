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

#include "state.h"
#include "test_designer_support.h"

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

    std::unique_ptr<TForm2> form;
    QProgressBar* bar{};
    QLabel* time{};

    bool Empty() const { return bar->value() == 0 && time->text().isEmpty(); }

private slots:
    void init()
    {
        ResetGlobal();
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<TForm2>();
        QVERIFY(uitest::ShowActive(form.get()));
        bar = form->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        time = form->findChild<QLabel*>(QStringLiteral("ProgressLabel"));
        QVERIFY(bar && time);
        EnterWideParameters(form.get());
    }
    void cleanup() { form.reset(); }

    void barAndTimeDuringASearch()
    {
        QCOMPARE(bar->geometry(), QRect(585, 344, 230, 14));
        QCOMPARE(bar->maximum(), 1000);
        QVERIFY(!bar->isTextVisible());
        QVERIFY(Empty());

        int previous = 0, falls = 0, badTimes = 0, ticks = 0;
        int running = -1, paused = -1, afterWait = -1;
        QString timePaused, timeAfterWait, lastTime;
        QElapsedTimer clock, whole;
        qint64 pauseMs = 0;
        // Every tick: the bar never falls back and the time reads "m:ss".
        const auto watch = [&] {
            if (!form->Searching()) return;
            ++ticks;
            if (bar->value() < previous) ++falls;
            previous = bar->value();
            lastTime = time->text();
            if (Seconds(lastTime) < 0) ++badTimes;
        };
        Script script({
            [&] {
                watch();
                if (bar->value() <= 0) return false;
                running = bar->value();
                uitest::Click(form->Button5);
                clock.start();
                pauseMs = whole.elapsed();
                return true;
            },
            [&] {
                if (clock.elapsed() < 30) return false;
                paused = bar->value();
                timePaused = time->text();
                clock.restart();
                return true;
            },
            [&] {
                // Paused for two seconds: neither moves.
                if (clock.elapsed() < 2100) return false;
                afterWait = bar->value();
                timeAfterWait = time->text();
                uitest::Click(form->Button5);
                pauseMs = whole.elapsed() - pauseMs;
                return true;
            },
            [&] {
                watch();  // to the end of the search
                return false;
            },
        });
        whole.start();
        uitest::Click(form->Button1);
        const qint64 workMs = whole.elapsed() - pauseMs;
        QCOMPARE(script.StepsDone(), std::size_t{3});
        QVERIFY(ticks > 3);
        QCOMPARE(falls, 0);
        QCOMPARE(badTimes, 0);
        QVERIFY(running > 0);
        QVERIFY(running < bar->maximum());
        QCOMPARE(afterWait, paused);
        QCOMPARE(timeAfterWait, timePaused);
        // The two seconds of the pause did not count.
        QVERIFY(pauseMs >= 2100);
        QVERIFY2(Seconds(lastTime) <= workMs / 1000 + 1, qPrintable(lastTime));
        QVERIFY(previous >= paused);
        QVERIFY(Empty());
    }

    void emptyAfterAClearedSearch()
    {
        bool moving = false;
        Script script({[&] {
            if (bar->value() <= 0) return false;
            moving = true;
            uitest::Click(form->Button4);
            return true;
        }});
        uitest::Click(form->Button1);
        QVERIFY(script.Done());
        QVERIFY(moving);
        QVERIFY(!form->Searching());
        QVERIFY(Empty());
    }

    void copyDuringASearch()
    {
        // The rows listed at that moment; the search goes on undisturbed.
        int rowsAtCopy = -1;
        QStringList lines;
        Script script({[&] {
            if (form->Solutions().Count() == 0) return false;
            form->ListView1->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(form->ListView1, Qt::Key_C, Qt::ControlModifier);
            rowsAtCopy = form->Solutions().Count();
            lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
            return true;
        }});
        uitest::Click(form->Button1);
        QVERIFY(script.Done());
        QVERIFY(rowsAtCopy > 0);
        QCOMPARE(lines.size(), rowsAtCopy + 2);  // header, rows, and the empty text after the last "\n"
        QCOMPARE(lines.first(), QStringLiteral("z1\tzs\tz2\tx1\txs\tx2\tmezera\tD [%]\taw"));
        QCOMPARE(lines[rowsAtCopy].split(QLatin1Char('\t')), RowTexts(form.get(), rowsAtCopy - 1));
        QVERIFY(form->Solutions().Count() > rowsAtCopy);
        QCOMPARE(form->Label39->text(), QString::number(form->Solutions().Count()));
    }
};

QTEST_MAIN(DesignerProgressTest)
#include "test_designer_progress.moc"
