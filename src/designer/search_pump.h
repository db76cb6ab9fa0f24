// The designer's search: its start, its restart when "Výpočet" is pressed
// during one, its pause, and the pump of the window's events while it runs.
// The search runs on worker threads while the pump lets the window's events
// through and hands the rows the workers have found to the list, in the
// search's order, so that every control keeps working while it runs; its
// share done and its time go to the window's progress bar.  A close or end
// asked for during a search waits until the search returns.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/design_params.h"
#include "core/geometry.h"

namespace planetovka {

class ChecksWait;
class ParallelSearch;
class ProgressShown;
class SolutionModel;
struct SessionState;

class SearchPump : public QObject {
    Q_OBJECT
    using Clock = std::chrono::steady_clock;

public:
    // The window's side.
    class Host {
    public:
        // Before each search: the list emptied, the parameters ready.
        virtual void PrepareSearch() = 0;
        // The workers are about to start (the sketch goes), and have started.
        virtual void SearchStarting() = 0;
        virtual void SearchStarted() = 0;
        // Not one worker could start: nothing was searched.
        virtual void SearchNotStarted() = 0;
        // The rows taken from the search, shown in the list's order; final:
        // every one, also where a sorted list would wait for its next merge.
        virtual void ShowStaged(bool final) = 0;
        // A search has returned.  cleared: the list was emptied meanwhile;
        // stopped: it was stopped by a new one or by results out of date;
        // full: it stopped on a full list.
        struct Returned {
            Transverse transverse;  // the search's rack data
            bool cleared = false;
            bool stopped = false;
            bool full = false;
        };
        virtual void SearchReturned(const Returned& returned) = 0;
        // The last search asked for has returned; close, end: asked for
        // meanwhile.
        virtual void SearchesReturned(bool close, bool end) = 0;

    protected:
        ~Host() = default;
    };

    // params: the window's parameters, handed to the running search at
    // every pump; its start writes their derived values.
    // session: the target (mode and ratio) a search starts with, and whether
    // the results are out of date, which stops it.
    SearchPump(QObject* parent, const SessionState& session, DesignParams& params, SolutionModel& list,
               ChecksWait& checks, ProgressShown& progress, Host& host);

    // "Výpočet": a search, or, during one, its stop and a new one once it
    // has returned.
    void Run();
    // "Pozastavit" / "Pokračovat": the running search's workers held or let
    // go.  Whether a search may run now.
    bool TogglePause();
    bool RunAllowed() const { return runAllowed_; }
    bool Searching() const { return search_ != nullptr; }
    // A search runs and is not paused.
    bool Working() const { return search_ != nullptr && runAllowed_; }
    // The running search's rack data, else `last`.
    const Transverse& RackData(const Transverse& last) const;
    // Candidates evaluated by the running search, or by the last one.
    std::int64_t CandidatesTried() const;
    // The workers end at once, nothing they found after this listed; the
    // list was cleared during the search.
    void StopForClear();
    void Stop();
    // During a search: the close or end waits for it (true).
    bool DeferClose();
    bool DeferEnd();

    // The clock of the search's time, in milliseconds.
    void SetClock(std::function<qint64()> ms) { clock_ = std::move(ms); }
    // The most rows a search may list; 0: what the machine's memory allows.
    void SetRowLimit(std::int64_t rows) { rowLimit_ = rows; }

private:
    void RunSearch();
    void PumpSearch(ParallelSearch& search);
    // Rows found since the last flush reach the list, and their count, together,
    // right before events are processed: whenever the user can act, the two agree.
    void FlushSolutions(bool final);
    // The progress bar and the search's time, brought up to date at the
    // pumps only, so that they cost the search nothing.
    void UpdateProgress();

    const SessionState& session_;
    DesignParams& params_;
    SolutionModel& list_;
    ChecksWait& checks_;
    ProgressShown& progress_;
    Host& host_;

    bool runAllowed_ = false;
    ParallelSearch* search_{};  // while one runs
    std::int64_t lastCandidates_ = 0;
    bool stopRequested_ = false;     // "Výpočet" during a search: stop it ...
    bool restartRequested_ = false;  // ... and start the new one
    bool clearedDuringSearch_ = false;
    bool closeRequested_ = false;
    bool endRequested_ = false;
    std::int64_t rowLimit_ = 0;
    bool listFull_ = false;          // the search stopped on a full list
    QTimer tick_;                    // wakes the pump while a search runs
    std::function<qint64()> clock_;  // milliseconds
    qint64 lastProgressMs_ = 0;      // the clock at the last progress update
    qint64 searchMs_ = 0;            // the search's time, pauses left out
};

}  // namespace planetovka
