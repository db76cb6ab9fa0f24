// Candidates and solutions per second of the benchmarks' searches (wide,
// wide with steps of 0.025, huge): by the engine on all threads with a thread
// that only lists the rows, and in the designer window (offscreen) with its
// real event pump, list and labels.  Also the longest time the window went
// without processing its events while searching, the memory each listed row
// costs and the peak memory of the process.
//
// Usage: designer_pump_bench [rounds]   (default 5; each round runs both once,
// interleaved, and the fastest run of each counts)
//        designer_pump_bench peak       (the huge search once, in the window
// alone: its time, the memory per listed row and the process's peak memory)
//        designer_pump_bench list [rounds [wide|long|huge]]   (the list: the
// searches in the window in the search's order and sorted by D, interleaved,
// the fastest of each, and the longest time the window went without its
// events; a header's click on the long and the huge search's rows; the huge
// search's rows copied and saved, with their time, the memory the process
// took meanwhile and the longest time the window went without its events;
// with a workload named, only its searches)
//        designer_pump_bench fresh engine|window WORKLOAD [rounds]   (one
// workload, wide, wide2, huge, fine or full, in this process from its start:
// the engine's searches, or the window's searches each followed by a
// header's click sorting by D and "Jen vyhovující" switched on and off; the
// first of each is a fresh process's; one line "figure WORKLOAD WHAT RUN ms"
// each, which bench/run_all.sh gathers over processes)
//        designer_pump_bench touch WORKLOAD ROWS [rounds]   (the memory of
// ROWS listed rows, as many blocks as a search takes, taken as a search's
// workers take them and written a byte a page on the search's threads, then
// given back:
// the first run's memory is new to this process, the later runs' kept from
// it; what a new process's first search of that many rows must pay beyond
// the later ones, whatever the program does; lines "figure WORKLOAD touch
// RUN ms ROWS")
// PLANETOVKA_THREADS sets the threads of the engine and the window.
// BENCH_PERF_CONTROL and BENCH_PERF_ACK, perf record's --control fifos, have
// "fresh window" profile only its warm searches (the second on), the clicks
// and filters between them left out:
//   mkfifo ctl ack
//   BENCH_PERF_CONTROL=ctl BENCH_PERF_ACK=ack perf record -D -1 --control fifo:ctl,ack -g
//       designer_pump_bench fresh window huge 5
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "core/parallel_search.h"
#include "core/solution_rows.h"
#include "core/solution_view.h"
#include "core/state.h"
#include "core/work_pool.h"
#include "designer/designer_window.h"
#include "designer/solution_model.h"
#include "tests/support/search_runs.h"
#include "tests/support/workloads.h"

using namespace planetovka;

namespace {

using Workload = void (*)(DesignParams&);

void SetWide(DesignParams& p) { SetWideWorkload(p); }
void SetWideFine(DesignParams& p) { SetWideWorkload(p, 0.025); }
void SetHuge(DesignParams& p) { SetHugeWorkload(p); }
void SetLong(DesignParams& p) { SetLongWorkload(p); }
void SetFine(DesignParams& p) { SetFineWorkload(p); }
void SetFull(DesignParams& p) { SetFullWorkload(p); }

struct Figures {
    double seconds = 1e300;
    long long candidates = 0, solutions = 0;
    double longestGapMs = 0;
    double CandidatesPerSecond() const { return static_cast<double>(candidates) / seconds; }
    double SolutionsPerSecond() const { return static_cast<double>(solutions) / seconds; }
};

double Seconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) * 1e-9; }

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM").
long long ProcessMemory(const char* name)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0) return std::atoll(line.c_str() + key.size()) * 1024;
    return -1;
}

// The engine as the window runs it, without the window: the workers search,
// this thread lists their rows as they come, in order.
Figures RunEngine(Workload workload)
{
    DesignParams p;
    workload(p);
    SolutionRows rows;
    EndSignal end;
    QElapsedTimer t;
    t.start();
    ParallelSearch search(p, SearchInput{3, 4.0}, rows, SearchThreads(), end.Callback());
    PublishToTheEnd(search, end, std::numeric_limits<int>::max(), std::chrono::milliseconds(100));
    return Figures{Seconds(t), search.CandidatesTried(), rows.Count(), 0};
}

// Until the checks the window computes after a search, or a sort, copy or
// filter waits for, have covered the rows.
void WaitForTheChecks(TForm2& form)
{
    const auto busy = [&] {
        return form.WaitsForChecks() || (form.Solutions().Count() > 0 && form.Solutions().Count() <= 2'000'000 &&
                                         form.findChild<QLabel*>(QStringLiteral("Label39"))->toolTip().isEmpty());
    };
    while (busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    const double s = Seconds(t);
    tick.stop();
    // The window paints its results once the click's handler has returned,
    // as it does before a user can click again; otherwise the next search's
    // clearing would paint them, on that search's time.  The rows' checks
    // it computes after a search (for a list of up to two million rows) end
    // before anything else is timed.
    QApplication::processEvents();
    WaitForTheChecks(form);
    return Figures{s, form.CandidatesTried(), form.Solutions().Count(), longestGap};
}

void Print(const char* what, const Figures& f)
{
    std::printf("%-7s %8.1f ms  %10lld candidates  %8.1f M candidates/s  %8lld solutions  %6.2f M solutions/s\n", what,
                f.seconds * 1e3, f.candidates, f.CandidatesPerSecond() * 1e-6, f.solutions,
                f.SolutionsPerSecond() * 1e-6);
}

// The list's order, by the header's clicks as a user makes them.
void Order(TForm2& form, SortOrder order)
{
    for (int click = 0; click < 3 && !(form.Solutions().Order() == order); ++click)
        form.HeaderClicked(order.Sorted() ? order.column : form.Solutions().Order().column);
}

// While `work` runs the window's events: the process's largest resident
// memory above `base` and the longest time without events, sampled by a
// timer that wants to fire every millisecond.
struct Watch {
    double seconds = 0, longestGapMs = 0;
    long long mostExtra = 0;
};
template <typename Done>
Watch WatchWindow(long long base, Done done)
{
    Watch w;
    QElapsedTimer sinceTick, t;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        w.longestGapMs = std::max(w.longestGapMs, static_cast<double>(sinceTick.nsecsElapsed()) * 1e-6);
        sinceTick.restart();
        w.mostExtra = std::max(w.mostExtra, ProcessMemory("VmRSS") - base);
    });
    t.start();
    sinceTick.start();
    tick.start();
    while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    w.seconds = Seconds(t);
    return w;
}

void ListFigures(TForm2& form, int rounds, const std::string& only)
{
    constexpr int kD = 7;
    const struct {
        const char* name;
        Workload workload;
    } workloads[] = {{"wide", SetWide}, {"long", SetLong}, {"huge", SetHuge}};
    std::printf("The searches in the window, in the search's order and sorted by D (fastest of %d each):\n", rounds);
    for (const auto& w : workloads) {
        if (!only.empty() && only != w.name) continue;
        Figures plain, sorted;
        for (int i = 0; i < rounds; ++i) {
            Order(form, SortOrder{});
            const Figures a = RunWindow(form, w.workload);
            if (a.seconds < plain.seconds) plain = a;
            Order(form, SortOrder{kD, false});
            const Figures b = RunWindow(form, w.workload);
            if (b.seconds < sorted.seconds) sorted = b;
        }
        // The same rows sorted afresh by a click, for comparison.
        Order(form, SortOrder{});
        QElapsedTimer t;
        t.start();
        Order(form, SortOrder{kD, false});
        const double click = Seconds(t);
        std::printf("%-5s %9lld rows: %8.1f ms in the search's order, %8.1f ms sorted (+%.1f %%); "
                    "a click sorting them afterwards %6.1f ms\n",
                    w.name, plain.solutions, plain.seconds * 1e3, sorted.seconds * 1e3,
                    100.0 * (sorted.seconds / plain.seconds - 1), click * 1e3);
        std::printf("      longest time without events: %.1f ms in the search's order, %.1f ms sorted\n",
                    plain.longestGapMs, sorted.longestGapMs);
    }
    if (!only.empty()) return;

    // The huge search's rows, sorted by a click, then copied and saved.
    Order(form, SortOrder{});
    RunWindow(form, SetHuge);
    const long long rows = form.Solutions().Count();
    for (const int column : {kD, 8, 2}) {
        Order(form, SortOrder{});
        QElapsedTimer t;
        t.start();
        Order(form, SortOrder{column, false});
        std::printf("huge, %lld rows: a click sorting them by column %d: %.1f ms\n", rows, column + 1,
                    Seconds(t) * 1e3);
    }
    Order(form, SortOrder{});
    QApplication::clipboard()->clear();
    QApplication::processEvents();
    const QString file = QDir::temp().filePath(QStringLiteral("planetovka-bench-list.csv"));
    form.SetFileNameAsker([file] { return file; });
    for (const bool sortedRows : {false, true}) {
        Order(form, sortedRows ? SortOrder{8, false} : SortOrder{});
        for (const bool save : {false, true}) {
            const long long before = ProcessMemory("VmRSS");
            (save ? form.findChild<QAction*>(QStringLiteral("SaveAction"))
                  : form.findChild<QAction*>(QStringLiteral("CopyAllAction")))
                ->trigger();
            // The rows' checks are computed first (once), then written.
            const Watch w = WatchWindow(before, [&] { return !form.Exporting() && !form.WaitsForChecks(); });
            const long long after = ProcessMemory("VmRSS");
            // The text is ASCII: as many bytes as characters.
            const double bytes = save ? static_cast<double>(QFile(file).size())
                                      : static_cast<double>(QApplication::clipboard()->text().size());
            std::printf("huge, %lld rows%s %s: %.2f s, %.0f MB of text; the process took up to %.0f MB more "
                        "meanwhile, %.0f MB more after; longest time without events %.1f ms\n",
                        rows, sortedRows ? " sorted by aw" : "", save ? "saved" : "copied", w.seconds,
                        bytes / (1 << 20), static_cast<double>(w.mostExtra) / (1 << 20),
                        static_cast<double>(after - before) / (1 << 20), w.longestGapMs);
            QApplication::clipboard()->clear();
            QApplication::processEvents();
        }
    }
    QFile::remove(file);
    Order(form, SortOrder{});

    // "Jen vyhovující" on the huge search's rows: the first time with the
    // checks' bulk run, then with the figures kept; and a click sorting by
    // "kontrola".
    RunWindow(form, SetHuge);
    for (const char* when : {"computing every row's figures", "the figures kept"}) {
        const long long before = ProcessMemory("VmRSS");
        QElapsedTimer t;
        t.start();
        form.findChild<QCheckBox*>(QStringLiteral("PassingOnly"))->click();
        Watch w = WatchWindow(before, [&] { return !form.WaitsForChecks(); });
        w.seconds = Seconds(t);
        std::printf("huge, %lld rows: \"Jen vyhovující\" on, %s: %.3f s, %d rows pass; the process took %.0f MB "
                    "more; longest time without events %.1f ms\n",
                    rows, when, w.seconds, form.Solutions().Count(),
                    static_cast<double>(ProcessMemory("VmRSS") - before) / (1 << 20), w.longestGapMs);
        form.findChild<QCheckBox*>(QStringLiteral("PassingOnly"))->click();
    }
    QElapsedTimer t;
    t.start();
    Order(form, SortOrder{kRecordColumnCount + 3, false});
    WatchWindow(0, [&] { return !form.WaitsForChecks(); });
    std::printf("huge, %lld rows: a click sorting them by \"kontrola\", the figures kept: %.1f ms\n", rows,
                Seconds(t) * 1e3);
    std::printf("the checks' figures: %.1f bytes per row (%zu a row, with their chunks' bookkeeping)\n",
                static_cast<double>(form.Solutions().Checks().Bytes()) / static_cast<double>(rows),
                ListChecks::kBytesPerRow);
    Order(form, SortOrder{});
}

// Tells perf record (--control fifo:ctl,ack) to start or stop sampling, and
// waits until it has: nothing else than what is asked for is sampled.
class PerfControl {
public:
    PerfControl()
    {
        const char* control = std::getenv("BENCH_PERF_CONTROL");
        const char* ack = std::getenv("BENCH_PERF_ACK");
        if (!control || !ack) return;
        control_ = std::fopen(control, "w");
        ack_ = control_ ? std::fopen(ack, "r") : nullptr;
    }
    ~PerfControl()
    {
        if (ack_) std::fclose(ack_);
        if (control_) std::fclose(control_);
    }
    PerfControl(const PerfControl&) = delete;
    PerfControl& operator=(const PerfControl&) = delete;
    void Sample(bool on)
    {
        if (!control_ || !ack_) return;
        std::fputs(on ? "enable\n" : "disable\n", control_);
        std::fflush(control_);
        char line[16];
        if (!std::fgets(line, sizeof line, ack_)) std::fprintf(stderr, "perf did not answer\n");
    }

private:
    std::FILE* control_ = nullptr;
    std::FILE* ack_ = nullptr;
};

// Figures of one workload, run after run in this process: the engine alone,
// or the window with a header's click and the filter after each search.
int FreshFigures(const std::string& what, const std::string& name, int rounds)
{
    const struct {
        const char* name;
        Workload workload;
        std::int64_t rows;  // listed at most
    } workloads[] = {{"wide", SetWide, std::numeric_limits<int>::max()},
                     {"wide2", SetWideFine, std::numeric_limits<int>::max()},
                     {"huge", SetHuge, std::numeric_limits<int>::max()},
                     {"fine", SetFine, std::numeric_limits<int>::max()},
                     {"full", SetFull, kFullRows}};
    const auto* w =
        std::find_if(std::begin(workloads), std::end(workloads), [&](const auto& x) { return name == x.name; });
    if (w == std::end(workloads) || (what != "engine" && what != "window")) {
        std::fprintf(stderr, "designer_pump_bench fresh engine|window wide|wide2|huge|fine|full [rounds]\n");
        return 2;
    }
    const auto figure = [&](const char* measure, int run, double seconds, long long rows) {
        std::printf("figure %s %s %d %.3f %lld\n", w->name, measure, run, seconds * 1e3, rows);
        std::fflush(stdout);
    };
    if (what == "engine") {
        for (int run = 1; run <= rounds; ++run) {
            DesignParams p;
            w->workload(p);
            SolutionRows rows;
            EndSignal end;
            QElapsedTimer t;
            t.start();
            ParallelSearch search(p, SearchInput{3, 4.0}, rows, SearchThreads(), end.Callback());
            PublishToTheEnd(search, end, w->rows, std::chrono::milliseconds(100));
            figure("engine", run, Seconds(t), rows.Count());
        }
        return 0;
    }
    SessionState session;
    TForm2 form(session);
    form.SetRowLimit(w->rows);
    form.show();
    QApplication::processEvents();
    // A box the window opens (a list too long for its checks' memory, say)
    // is answered, and said, instead of waiting for a user.
    QTimer boxes;
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            const auto* message = qobject_cast<QMessageBox*>(box);
            std::printf("box %s: %s\n", w->name, message ? qPrintable(message->text()) : "");
            box->close();
        }
    });
    boxes.start();
    constexpr int kD = 7;
    PerfControl perf;
    for (int run = 1; run <= rounds; ++run) {
        Order(form, SortOrder{});
        if (run > 1) perf.Sample(true);
        const Figures f = RunWindow(form, w->workload);
        if (run > 1) perf.Sample(false);
        figure("window", run, f.seconds, f.solutions);
        QElapsedTimer t;
        t.start();
        Order(form, SortOrder{kD, false});
        figure("click", run, Seconds(t), form.Solutions().Count());
        Order(form, SortOrder{});
        t.restart();
        form.findChild<QCheckBox*>(QStringLiteral("PassingOnly"))->click();
        while (form.WaitsForChecks()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        figure("filter", run, Seconds(t), form.Solutions().Count());
        form.findChild<QCheckBox*>(QStringLiteral("PassingOnly"))->click();
        while (form.WaitsForChecks()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return 0;
}

int TouchFigures(const std::string& name, long long rows, int rounds)
{
    const int threads = SearchThreads();
    for (int run = 1; run <= rounds; ++run) {
        SolutionRows memory;
        memory.SetCapacity(rows, 0);
        QElapsedTimer t;
        t.start();
        WorkPool::Shared().Parallel(threads, [&](int) {
            SolutionRow *begin = nullptr, *end = nullptr;
            while (memory.NewBlock(begin, end))
                for (auto* page = reinterpret_cast<volatile char*>(begin); page < reinterpret_cast<volatile char*>(end);
                     page += 4096)
                    *page = 1;
        });
        std::printf("figure %s touch %d %.3f %lld\n", name.c_str(), run, Seconds(t) * 1e3, rows);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 3 && std::string(argv[1]) == "touch")
        return TouchFigures(argv[2], std::atoll(argv[3]), argc > 4 ? std::max(1, std::atoi(argv[4])) : 3);
    if (argc > 3 && std::string(argv[1]) == "fresh")
        return FreshFigures(argv[2], argv[3], argc > 4 ? std::max(1, std::atoi(argv[4])) : 3);
    const bool peak = argc > 1 && std::string(argv[1]) == "peak";
    const bool list = argc > 1 && std::string(argv[1]) == "list";
    const int rounds = list                ? (argc > 2 ? std::max(1, std::atoi(argv[2])) : 3)
                       : argc > 1 && !peak ? std::max(1, std::atoi(argv[1]))
                                           : 5;
    std::printf("%d threads\n\n", SearchThreads());

    SessionState session;
    TForm2 form(session);
    form.show();
    QApplication::processEvents();

    if (list) {
        ListFigures(form, rounds, argc > 3 ? std::string(argv[3]) : std::string());
        return 0;
    }
    if (peak) {
        const long long before = ProcessMemory("VmRSS");
        const Figures f = RunWindow(form, SetHuge);
        const long long after = ProcessMemory("VmRSS");
        Print("window", f);
        const double rows = static_cast<double>(form.Solutions().Count());
        std::printf("huge: %.0f rows, %.1f bytes per listed row (%.1f by the process's memory); "
                    "peak memory of the process %.0f MB\n",
                    rows, static_cast<double>(form.Solutions().Rows().Bytes()) / rows,
                    static_cast<double>(after - before) / rows,
                    static_cast<double>(ProcessMemory("VmHWM")) / (1 << 20));
        return 0;
    }

    const struct {
        const char* name;
        Workload workload;
    } workloads[] = {{"wide", SetWide}, {"wide, steps of 0.025", SetWideFine}, {"huge", SetHuge}};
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
