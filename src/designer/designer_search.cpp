// The designer's search: its start and restart, the pump of the window's
// events while it runs, its rows listed and its progress shown.
#include "designer_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

#include "check_cells.h"
#include "check_texts.h"
#include "core_texts.h"
#include "checks.h"
#include "details_dialog.h"
#include "entry_controller.h"
#include "export_task.h"
#include "field_rule.h"
#include "limits_dialog.h"
#include "load_dialog.h"
#include "load_fields.h"
#include "list_export.h"
#include "look.h"
#include "numformat.h"
#include "parallel_search.h"
#include "relations.h"
#include "shown_text.h"
#include "sketch.h"
#include "solution_list_view.h"
#include "solution_model.h"
#include "state.h"

#include "designer_pace.h"

namespace planetovka {

namespace {

using Clock = std::chrono::steady_clock;

// New rows reach the list, and their count Label39, together and at this
// pace: each time the list scrolls to new rows it repaints them all.
constexpr Clock::duration kRowsInterval = std::chrono::milliseconds(100);
// A sorted list merges new rows in one pass over all its rows: after a merge
// that took t, the next waits kMergeRest · t at least, so that the window's
// thread merges half of its time at most and answers the user in the rest.
constexpr int kMergeRest = 1;
}  // namespace


// ---------------------------------------------------------------------------
// The search

void TForm2::Button1Click()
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
        ClearSolutionList();
        Global.ResultsStale = false;
        runAllowed_ = true;
        Button5->setText(tr("Pozastavit"));
        OrderDesignRanges();
        try {
            RunSearch();
        } catch (const std::system_error&) {
            // Not one worker could start: nothing was searched, the list is
            // as "Vymazat" leaves it.
            solutions_->SetLive(false);
            ClearProgress();
            SetLabel39(QString(), kBlack);
            ShowMessage(this, CoreText(kErrorCaption),
                        tr("Výpočet nelze spustit: systém nedovolí spustit další vlákno."));
            break;
        }
        // Leaving comes first: a search asked for together with it is dropped.
    } while (restartRequested_ && !closeRequested_);
    restartRequested_ = false;
    stopRequested_ = false;
    ListView1->setFocus(Qt::OtherFocusReason);

    if (closeRequested_) {
        closeRequested_ = false;
        QDialog::reject();
    }
    if (endRequested_) {
        endRequested_ = false;
        QCoreApplication::quit();
    }
}

void TForm2::RunSearch()
{
    PaintBox1->PaintWhiteNow();
    Global.SketchValid = false;
    clearedDuringSearch_ = false;

    listFull_ = false;
    listHeld_ = false;
    // A row costs its figures too once its checks are computed, and what a
    // sort of the list takes.
    solutions_->SetRowLimit(rowLimit_ > 0 ? rowLimit_
                                          : RowsMemoryAllows(ListedRowBytes()));
    solutions_->SetLive(true);
    mergeDue_ = Clock::now();
    // The last worker's end wakes the pump at once.
    ParallelSearch search(params_, SearchInput{Global.ModeCode, Global.uTarget}, solutions_->Rows(), SearchThreads(),
                          [this] { QMetaObject::invokeMethod(this, [] {}, Qt::QueuedConnection); });
    solutions_->Checks().Begin(search.TransverseQuantities());

    Button5->setFocus(Qt::OtherFocusReason);
    QFont bold = Label39->font();
    bold.setBold(true);
    Label39->setFont(bold);
    SetLabel39(tr("Probíhá výpočet"), kRed);

    searchMs_ = 0;
    lastProgressMs_ = searchClock_();
    search_ = &search;
    PumpSearch(search);
    // Ended, or to be stopped: either way the workers are gone before the
    // list is touched again.
    search.Stop();
    search_ = nullptr;
    solutions_->SetLive(false);
    ClearProgress();
    // A solution chosen later is measured with this search's rack data.
    transverse_ = search.TransverseQuantities();
    lastCandidates_ = search.CandidatesTried();

    // A list emptied during the search keeps its empty count.
    SetLabel39(clearedDuringSearch_ ? QString() : QString::number(solutions_->Listed()), kBlack);
    // The figures of every row, meanwhile, for the count of the rows that
    // pass; a new search or "Vymazat" stops them.
    if (!clearedDuringSearch_ && !stopRequested_ && solutions_->Rows().Count() <= kRowsCheckedAfterSearch)
        StartChecks();
    ShowPassing();
    if (listFull_ && !stopRequested_ && !clearedDuringSearch_)
        ShowMessage(this, CoreText(kInfoCaption),
                    tr("Seznam řešení je plný (%1 řešení), výpočet byl ukončen. Zužte hledání: "
                                   "menší rozsahy počtů zubů a korekcí, větší krok korekcí nebo menší "
                                   "přípustná odchylka Δ.")
                        .arg(solutions_->Listed()));
}

// The window's side of a running search: its events, the parameters typed
// meanwhile handed on, and the workers' rows listed in order.  Returns when
// the search has given all it will (everything listed), when the list is
// full, or when it must stop: results out of date ("Vymazat", which has
// stopped it already, or a new ratio) or a new search asked for, whose rows
// this one's must not precede.
void TForm2::PumpSearch(ParallelSearch& search)
{
    pumpTick_.start();
    Clock::time_point rowsDue = Clock::now() + kRowsInterval;
    // The bar and the time show from the search's start, before any event.
    UpdateProgress();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (Global.ResultsStale || stopRequested_) break;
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
    pumpTick_.stop();
}

std::int64_t TForm2::CandidatesTried() const { return search_ ? search_->CandidatesTried() : lastCandidates_; }

void TForm2::FlushSolutions(bool final)
{
    ListChecks& checks = solutions_->Checks();
    // A list that goes by the checks shows rows only with their figures.
    // Beside the running search the rows join in chunks as they are
    // checked: those the last bulk run has covered are shown (and what
    // waited for their checks is done), then the search's newest are taken
    // and checked next.  At the end, and while paused, the last rows' checks
    // are waited for.  False: the rows wait for a bulk run.
    const auto checksReady = [&] {
        if (!ChecksNeeded() || AllChecksKept()) return true;
        if (!checks.OutOfMemory() && !checks.WorkFailed()) {
            StartChecks();
            if (!final) return false;
            checks.Wait();
            if (AllChecksKept()) return true;
        }
        // Without memory for them the list goes by the rows alone.
        ChecksFailed();
        return true;
    };
    const auto takeSearchRows = [&] {
        if (!search_) return;
        // The checks' workers may be reading the rows.
        ListChecks::RowsChange change(checks);
        if (search_->Publish(solutions_->RowLimit()).full) listFull_ = true;
    };
    if (!final && ChecksNeeded()) {
        if (!checksReady()) return;
        if (WaitsForChecks()) ChecksDone();
        ShowStaged(false);
        takeSearchRows();
        if (ChecksNeeded() && solutions_->HasStaged()) StartChecks();
        return;
    }
    if (!checksReady()) return;
    takeSearchRows();
    // A full list ends the search: its last rows are listed now.
    final = final || listFull_;
    if (!solutions_->HasStaged() || !checksReady()) return;
    ShowStaged(final);
}

void TForm2::ShowStaged(bool final)
{
    if (!solutions_->HasStaged()) return;
    const bool sorted = solutions_->Order().Sorted();
    if (sorted && !final && Clock::now() < mergeDue_) return;
    const Anchor anchor = listHeld_ ? TakeAnchor() : Anchor{};
    const Clock::time_point start = Clock::now();
    // Beside the running search a sorted list merges on a thread of its own;
    // the last rows of a search that has ended, or stands paused, are sorted
    // at once on all the threads its workers have left: the user waits for them.
    solutions_->SetBackgroundMerges(!final);
    solutions_->SetSortThreads(final ? SearchThreads() : ListThreads(true));
    solutions_->Publish();
    if (solutions_->PublishFailed()) {
        // The list went back to the search's order, every row shown.
        PassingOnly->setChecked(false);
        afterChecks_ = 0;
        ShowOrder();
        ShowMessage(this, CoreText(kErrorCaption),
                    tr("Nová řešení nelze zařadit: není dost paměti. Seznam ukazuje všechna řešení v pořadí "
                       "výpočtu."));
    }
    if (sorted) mergeDue_ = Clock::now() + kMergeRest * (Clock::now() - start);
    // Until the user takes hold of the list it shows the newest rows: the
    // last in the search's order, the first ones in a sorted list (where the
    // list stays at its top).  Held, it keeps the rows the user looks at.
    if (listHeld_)
        KeepAnchor(anchor);
    else if (!solutions_->Order().Sorted())
        ListView1->scrollToBottom();
    ShowText(Label39, QString::number(solutions_->Listed()));
    ShowPassing();
}

void TForm2::UpdateProgress()
{
    if (!search_) return;
    // The time between two pumps counts when the search ran through it; the
    // pumps come every few milliseconds, so a pause is left out closely enough.
    const qint64 now = searchClock_();
    if (runAllowed_) searchMs_ += now - lastProgressMs_;
    lastProgressMs_ = now;
    // A copy or save shows its own progress meanwhile.
    if (export_) return;
    ProgressBar1->setValue(static_cast<int>(std::lround(search_->Progress() * ProgressBar1->maximum())));
    const qint64 seconds = searchMs_ / 1000;
    ShowText(ProgressLabel, QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

void TForm2::ClearProgress()
{
    if (export_) return;
    ProgressBar1->setValue(0);
    ShowText(ProgressLabel, QString());
}

void TForm2::SetLabel39(const QString& text, const QColor& colour)
{
    SetColour(Label39, colour);
    ShowText(Label39, text);
}

void TForm2::Button5Click()
{
    runAllowed_ = !runAllowed_;
    Button5->setText(runAllowed_ ? tr("Pozastavit") : tr("Pokračovat"));
    // A running search's workers are held at once (within a fraction of a
    // millisecond), and let go again.
    if (search_) {
        if (runAllowed_)
            search_->Resume();
        else
            search_->Pause();
    }
}

}  // namespace planetovka
