// Candidates and solutions per second of the wide search: by the engine with
// a hook that does nothing, and in the designer window (offscreen) with its
// real event pump, list and labels.  Once with many solutions (a tenth of the
// candidates), once with few.  Also the longest time the window went
// without processing its events while searching.
//
// Usage: designer_pump_bench [rounds]   (default 7; each round runs both once,
// interleaved, and the fastest run of each counts)
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "designer_window.h"
#include "search.h"
#include "solution_model.h"
#include "workloads.h"

using namespace planetovka;

namespace {

struct NoOpHook {
    long long solutions = 0;
    bool ProcessEvents() { return false; }
    bool Stale() const { return false; }
    bool RunAllowed() const { return true; }
    void OnSolution(const SolutionRecord&) { ++solutions; }
};

void SetWide(DesignParams& p) { SetWideWorkload(p); }

// The same search with a narrow ring shift range: few of its candidates are
// solutions, so the window's cost is its event pump alone.
void SetWideFew(DesignParams& p)
{
    SetWide(p);
    p.x2min = -0.1;
    p.x2max = 0.1;
}

using Workload = void (*)(DesignParams&);

struct Figures {
    double seconds = 1e300;
    long long candidates = 0, solutions = 0;
    double longestGapMs = 0;
    double CandidatesPerSecond() const { return static_cast<double>(candidates) / seconds; }
    double SolutionsPerSecond() const { return static_cast<double>(solutions) / seconds; }
};

double Seconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) * 1e-9; }

Figures RunEngine(Workload workload)
{
    DesignParams p;
    workload(p);
    SolutionSearch search(p, SearchInput{3, 4.0});
    NoOpHook hook;
    QElapsedTimer t;
    t.start();
    search.Run(hook);
    return Figures{Seconds(t), search.CandidatesTried(), hook.solutions, 0};
}

Figures RunWindow(TForm2& form, Workload workload)
{
    workload(form.Params());
    // A timer that wants to fire every millisecond measures how long the
    // window goes without its events.
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (form.Searching()) longestGap = std::max(longestGap, static_cast<double>(sinceTick.nsecsElapsed()) * 1e-6);
        sinceTick.restart();
    });
    tick.start();
    sinceTick.start();
    QElapsedTimer t;
    t.start();
    form.Button1->click();
    const double s = Seconds(t);
    tick.stop();
    // The window paints its results once the click's handler has returned,
    // as it does before a user can click again; otherwise the next search's
    // clearing would paint them, on that search's time.
    QApplication::processEvents();
    return Figures{s, form.CandidatesTried(), form.Solutions().Count(), longestGap};
}

void Print(const char* what, const Figures& f)
{
    std::printf("%-7s %7.1f ms  %8lld candidates  %7.2f M candidates/s  %7lld solutions  %6.2f M solutions/s\n",
                what, f.seconds * 1e3, f.candidates, f.CandidatesPerSecond() * 1e-6, f.solutions,
                f.SolutionsPerSecond() * 1e-6);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    TForm2 form;
    form.show();
    QApplication::processEvents();

    const struct {
        const char* name;
        Workload workload;
    } workloads[] = {{"wide search", SetWide}, {"wide search with x2 from -0.1 to 0.1 (few solutions)", SetWideFew}};
    for (const auto& w : workloads) {
        Figures engine, window, firstWindow;
        double longestGap = 0;
        for (int i = 0; i < rounds; ++i) {
            const Figures e = RunEngine(w.workload);
            if (e.seconds < engine.seconds) engine = e;
            const Figures f = RunWindow(form, w.workload);
            if (i == 0) firstWindow = f;
            if (f.seconds < window.seconds) window = f;
            longestGap = std::max(longestGap, f.longestGapMs);
        }
        std::printf("%s, fastest of %d runs each:\n", w.name, rounds);
        Print("engine", engine);
        Print("window", window);
        std::printf("window / engine, candidates per second: %.1f %% (first window run: %.1f %%)\n",
                    100.0 * window.CandidatesPerSecond() / engine.CandidatesPerSecond(),
                    100.0 * firstWindow.CandidatesPerSecond() / engine.CandidatesPerSecond());
        std::printf("longest time without events during a window search: %.1f ms\n\n", longestGap);
    }
    return 0;
}
