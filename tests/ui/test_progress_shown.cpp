// The designer's progress bar as its three jobs report to it: the search, a
// copy or save of the list, and the checks' bulk run.  Whichever runs and
// comes first (a copy or save, then the search, then the checks) is shown;
// the others' latest reports come back as soon as it ends.
#include <QLabel>
#include <QProgressBar>
#include <QtTest>
#include <vector>

#include "designer/progress_shown.h"

using planetovka::ProgressShown;
using Job = ProgressShown::Job;

namespace {

struct Step {
    enum Op { Show, Move, End } op;
    Job job;
    double share;
    const char* label;
    // What the bar (0 … 1000) and its label show after the step.
    int value;
    const char* shown;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

const Case kCases[] = {
    {"a search alone", {{Step::Show, Job::Search, 0.25, "0:05", 250, "0:05"}, {Step::End, Job::Search, 0, "", 0, ""}}},
    {"a copy during a search, the search's time back after it",
     {{Step::Show, Job::Search, 0.25, "0:05", 250, "0:05"},
      {Step::Show, Job::Export, 0, "Kopírování", 0, "Kopírování"},
      {Step::Move, Job::Export, 0.5, "", 500, "Kopírování"},
      {Step::Show, Job::Search, 0.3, "0:06", 500, "Kopírování"},
      {Step::End, Job::Export, 0, "", 300, "0:06"},
      {Step::End, Job::Search, 0, "", 0, ""}}},
    {"the checks waited for under a search, shown once it ends",
     {{Step::Show, Job::Checks, 0.1, "Kontroly", 100, "Kontroly"},
      {Step::Show, Job::Search, 0.2, "0:01", 200, "0:01"},
      {Step::Show, Job::Checks, 0.4, "Kontroly", 200, "0:01"},
      {Step::End, Job::Search, 0, "", 400, "Kontroly"},
      {Step::End, Job::Checks, 0, "", 0, ""}}},
    {"the checks ending under a save leave the save shown",
     {{Step::Show, Job::Checks, 0.5, "Kontroly", 500, "Kontroly"},
      {Step::Show, Job::Export, 0, "Ukládání", 0, "Ukládání"},
      {Step::End, Job::Checks, 0, "", 0, "Ukládání"},
      {Step::Move, Job::Export, 0.75, "", 750, "Ukládání"},
      {Step::End, Job::Export, 0, "", 0, ""}}},
    {"a job that was not shown ends without a trace",
     {{Step::Show, Job::Export, 0.6, "Kopírování", 600, "Kopírování"},
      {Step::Show, Job::Search, 0.1, "0:00", 600, "Kopírování"},
      {Step::End, Job::Search, 0, "", 600, "Kopírování"},
      {Step::End, Job::Export, 0, "", 0, ""}}},
};

}  // namespace

class ProgressShownTest : public QObject {
    Q_OBJECT

private slots:
    void firstJobShown_data()
    {
        QTest::addColumn<int>("at");
        for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) QTest::newRow(kCases[i].name) << i;
    }

    void firstJobShown()
    {
        QFETCH(int, at);
        QProgressBar bar;
        bar.setRange(0, 1000);
        QLabel label;
        ProgressShown progress(&bar, &label);
        int n = 0;
        for (const Step& s : kCases[at].steps) {
            ++n;
            switch (s.op) {
            case Step::Show: progress.Show(s.job, s.share, QString::fromUtf8(s.label)); break;
            case Step::Move: progress.Move(s.job, s.share); break;
            case Step::End: progress.End(s.job); break;
            }
            QVERIFY2(bar.value() == s.value && label.text() == QString::fromUtf8(s.shown),
                     qPrintable(QStringLiteral("step %1: the bar at %2, \"%3\"; expected %4, \"%5\"")
                                    .arg(n)
                                    .arg(bar.value())
                                    .arg(label.text(), QString::number(s.value), QString::fromUtf8(s.shown))));
        }
    }
};

QTEST_MAIN(ProgressShownTest)
#include "test_progress_shown.moc"
