#include "designer/search_pump.h"

#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <system_error>

#include "core/list_checks.h"
#include "core/parallel_search.h"
#include "core/state.h"
#include "designer/checks_wait.h"
#include "designer/designer_pace.h"
#include "designer/progress_shown.h"
#include "designer/solution_model.h"

namespace planetovka {

namespace {

using Clock = std::chrono::steady_clock;

// While a search runs, the window's thread only lets events through and lists
// what the workers have done: it sleeps until an event comes, and this tick
// brings one at least every slice, so that the progress and the search's
// time move.
constexpr int kSliceMs = 12;
// New rows reach the list, and their count (Label39), together and at this
// pace: each time the list scrolls to new rows it repaints them all.
constexpr Clock::duration kRowsInterval = std::chrono::milliseconds(100);

}  // namespace

SearchPump::SearchPump(QObject* parent, const SessionState& session, DesignParams& params, SolutionModel& list,
                       ChecksWait& checks, ProgressShown& progress, Host& host)
    : QObject(parent),
      session_(session),
      params_(params),
      list_(list),
      checks_(checks),
      progress_(progress),
      host_(host)
{
    clock_ = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
    };
    tick_.setInterval(kSliceMs);
}

void SearchPump::Run()
{
    if (search_) {
        // A search is running or paused: it stops as after "Vymazat", and the
        // new one starts once it has returned, never inside it.
        stopRequested_ = true;
        restartRequested_ = true;
        return;
    }
    do {
        stopRequested_ = false;
        restartRequested_ = false;
        runAllowed_ = true;
        host_.PrepareSearch();
        try {
            RunSearch();
        } catch (const std::system_error&) {
            // Not one worker could start: nothing was searched, the list is
            // as "Vymazat" leaves it.
            list_.SetLive(false);
            progress_.End(ProgressShown::Job::Search);
            host_.SearchNotStarted();
            break;
        }
        // Leaving comes first: a search asked for together with it is dropped.
    } while (restartRequested_ && !closeRequested_);
    restartRequested_ = false;
    stopRequested_ = false;
    host_.SearchesReturned(std::exchange(closeRequested_, false), std::exchange(endRequested_, false));
}

void SearchPump::RunSearch()
{
    host_.SearchStarting();
    clearedDuringSearch_ = false;
    listFull_ = false;
    // A row costs its figures too once its checks are computed, and what a
    // sort of the list takes.
    list_.SetRowLimit(rowLimit_ > 0 ? rowLimit_ : RowsMemoryAllows(ListedRowBytes()));
    list_.SetLive(true);
    // The last worker's end wakes the pump at once.
    ParallelSearch search(params_, SearchInput{session_.ModeCode, session_.uTarget}, list_.Rows(), SearchThreads(),
                          [this] {
                              QMetaObject::invokeMethod(
                                  this, [] {}, Qt::QueuedConnection);
                          });
    list_.Checks().Begin(search.TransverseQuantities());
    host_.SearchStarted();

    searchMs_ = 0;
    lastProgressMs_ = clock_();
    search_ = &search;
    PumpSearch(search);
    // Ended, or to be stopped: either way the workers are gone before the
    // list is touched again.
    search.Stop();
    search_ = nullptr;
    list_.SetLive(false);
    progress_.End(ProgressShown::Job::Search);
    lastCandidates_ = search.CandidatesTried();

    // The figures of every row, meanwhile, for the count of the rows that
    // pass; a new search or "Vymazat" stops them.
    if (!clearedDuringSearch_ && !stopRequested_ && list_.Rows().Count() <= kRowsCheckedAfterSearch) checks_.Start();
    // A solution chosen later is measured with this search's rack data.
    host_.SearchReturned(
        Host::Returned{search.TransverseQuantities(), clearedDuringSearch_, stopRequested_, listFull_});
}

// The window's side of a running search: its events, the parameters typed
// meanwhile handed on, and the workers' rows listed in order.  Returns when
// the search has given all it will (everything listed), when the list is
// full, or when it must stop: results out of date ("Vymazat", which has
// stopped it already, or a new ratio) or a new search asked for, whose rows
// this one's must not precede.
void SearchPump::PumpSearch(ParallelSearch& search)
{
    tick_.start();
    Clock::time_point rowsDue = Clock::now() + kRowsInterval;
    // The bar and the time show from the search's start, before any event.
    UpdateProgress();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (session_.ResultsStale || stopRequested_) break;
        search.SetParams(params_);
        // Read before the rows: once every worker has ended, this listing is
        // the last.
        const bool ended = search.Ended();
        // While paused, whatever was done before the pause is listed.
        if (ended || !runAllowed_ || Clock::now() >= rowsDue) {
            FlushSolutions(ended || !runAllowed_);
            rowsDue = Clock::now() + kRowsInterval;
        }
        UpdateProgress();
        if (ended || listFull_) break;
    }
    tick_.stop();
}

void SearchPump::FlushSolutions(bool final)
{
    ListChecks& checks = list_.Checks();
    // A list that goes by the checks shows rows only with their figures.
    // Beside the running search the rows join in chunks as they are
    // checked: those the last bulk run has covered are shown (and what
    // waited for their checks is done), then the search's newest are taken
    // and checked next.  At the end, and while paused, the last rows' checks
    // are waited for.  False: the rows wait for a bulk run.
    const auto checksReady = [&] {
        if (!checks_.Needed() || checks_.AllKept()) return true;
        if (!checks.OutOfMemory() && !checks.WorkFailed()) {
            checks_.Start();
            if (!final) return false;
            checks.Wait();
            if (checks_.AllKept()) return true;
        }
        // Without memory for them the list goes by the rows alone.
        checks_.Failed();
        return true;
    };
    const auto takeSearchRows = [&] {
        if (!search_) return;
        // The checks' workers may be reading the rows.
        ListChecks::RowsChange change(checks);
        if (search_->Publish(list_.RowLimit()).full) listFull_ = true;
    };
    if (!final && checks_.Needed()) {
        if (!checksReady()) return;
        if (checks_.Waiting()) checks_.Done();
        host_.ShowStaged(false);
        takeSearchRows();
        if (checks_.Needed() && list_.HasStaged()) checks_.Start();
        return;
    }
    if (!checksReady()) return;
    takeSearchRows();
    // A full list ends the search: its last rows are listed now.
    final = final || listFull_;
    if (!list_.HasStaged() || !checksReady()) return;
    host_.ShowStaged(final);
}

std::int64_t SearchPump::CandidatesTried() const { return search_ ? search_->CandidatesTried() : lastCandidates_; }

const Transverse& SearchPump::RackData(const Transverse& last) const
{
    return search_ ? search_->TransverseQuantities() : last;
}

void SearchPump::StopForClear()
{
    // Its workers write into the list's memory.
    if (!search_) return;
    search_->Stop();
    clearedDuringSearch_ = true;
}

void SearchPump::Stop()
{
    if (search_) search_->Stop();
}

bool SearchPump::DeferClose()
{
    if (search_) closeRequested_ = true;
    return search_ != nullptr;
}

bool SearchPump::DeferEnd()
{
    if (search_) endRequested_ = true;
    return search_ != nullptr;
}

bool SearchPump::TogglePause()
{
    runAllowed_ = !runAllowed_;
    // A running search's workers are held at once (within a fraction of a
    // millisecond), and let go again.
    if (search_) {
        if (runAllowed_)
            search_->Resume();
        else
            search_->Pause();
    }
    return runAllowed_;
}

void SearchPump::UpdateProgress()
{
    if (!search_) return;
    // The time between two pumps counts when the search ran through it; the
    // pumps come every few milliseconds, so a pause is left out closely enough.
    const qint64 now = clock_();
    if (runAllowed_) searchMs_ += now - lastProgressMs_;
    lastProgressMs_ = now;
    const qint64 seconds = searchMs_ / 1000;
    progress_.Show(ProgressShown::Job::Search, search_->Progress(),
                   QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

}  // namespace planetovka
