#include "designer/checks_wait.h"

#include <algorithm>
#include <utility>

#include "core/list_checks.h"
#include "designer/designer_pace.h"
#include "designer/progress_shown.h"
#include "designer/solution_model.h"

namespace planetovka {

namespace {

// A list up to this long has its checks computed at once on the window's
// thread (a tenth of a millisecond for a thousand rows) when every row's
// figures are wanted; a longer one by a bulk run on worker threads.
constexpr std::int64_t kRowsCheckedAtOnce = 16 * ListChecks::kChunkRows;
constexpr int kChecksTickMs = 30;

}  // namespace

ChecksWait::ChecksWait(QObject* parent, SolutionModel& list, ProgressShown& progress, Host& host)
    : QObject(parent), list_(list), progress_(progress), host_(host)
{
    tick_.setInterval(kChecksTickMs);
    connect(&tick_, &QTimer::timeout, this, &ChecksWait::ShowState);
    // The end of a bulk run, told on a worker's thread, is handled on the
    // window's (it also wakes a search's pump).
    list_.Checks().SetOnAllComputed([this] {
        QMetaObject::invokeMethod(
            this, [this] { Done(); }, Qt::QueuedConnection);
    });
}

bool ChecksWait::Needed() const { return host_.FilterOn() || IsCheckColumn(list_.Order().column) || Waiting(); }

bool ChecksWait::AllKept()
{
    ListChecks& checks = list_.Checks();
    const std::int64_t rows = list_.Rows().Count();
    if (target_ == rows && checks.AllComputed()) return true;
    if (rows > kRowsCheckedAtOnce) return false;
    // Each chunk's last row computes the rows of its chunk that have no
    // figures yet.  A chunk a bulk run holds is left to it.
    for (std::int64_t first = 0; first < rows; first += ListChecks::kChunkRows) {
        const std::int64_t last = std::min(first + ListChecks::kChunkRows, rows) - 1;
        checks.Row(last);
        if (!checks.Kept(last)) return false;
    }
    return true;
}

void ChecksWait::Start()
{
    target_ = list_.Rows().Count();
    list_.Checks().ComputeAll();
}

void ChecksWait::WaitFor(Then then)
{
    then_ |= static_cast<unsigned>(then);
    if (AllKept()) {
        Done();
        return;
    }
    Start();
    ShowState();
}

void ChecksWait::WaitForOrder(SortOrder order)
{
    order_ = order;
    WaitFor(Then::Order);
}

void ChecksWait::WaitForSave(const QString& file)
{
    file_ = file;
    WaitFor(Then::Save);
}

void ChecksWait::DropFilter()
{
    if (then_ == static_cast<unsigned>(Then::Filter)) Cancel();
    then_ &= ~static_cast<unsigned>(Then::Filter);
}

void ChecksWait::Done()
{
    if (!AllKept()) {
        // Rows came meanwhile (a search's pump goes on with them), or the
        // memory ran out.
        if ((list_.Checks().OutOfMemory() || list_.Checks().WorkFailed()) && Needed()) Failed();
        return;
    }
    const Waited waited{std::exchange(then_, 0u), order_, file_};
    ShowState();
    host_.ChecksIn(waited);
}

void ChecksWait::Cancel()
{
    if (!Waiting()) return;
    // The figures computed so far are kept.
    list_.Checks().Cancel();
    if (Waits(Then::Filter)) host_.FilterDropped();
    then_ = 0;
    ShowState();
}

void ChecksWait::Failed()
{
    then_ = 0;
    ShowState();
    host_.ChecksLost(list_.Checks().WorkFailed());
}

bool ChecksWait::ListCleared()
{
    const bool filter = Waits(Then::Filter);
    then_ = 0;
    target_ = 0;
    return filter;
}

void ChecksWait::FiguresForgotten(const std::optional<ExportAgain>& exportAgain)
{
    target_ = -1;
    const SortOrder order = list_.Order();
    if (IsCheckColumn(order.column)) WaitForOrder(order);
    if (host_.FilterOn())
        WaitFor(Then::Filter);
    else if (Waiting())
        Start();  // a copy or save waited for the figures forgotten
    else if (!host_.Searching() && list_.Rows().Count() <= kRowsCheckedAfterSearch)
        Start();
    if (exportAgain) {
        if (exportAgain->saveFile.isEmpty())
            WaitFor(Then::CopyAll);
        else
            WaitForSave(exportAgain->saveFile);
    }
}

void ChecksWait::ShowState()
{
    // A bulk run that ran out of memory stops without a word.
    if (Waiting() && (list_.Checks().OutOfMemory() || list_.Checks().WorkFailed())) {
        Failed();
        return;
    }
    const bool waiting = Waiting();
    host_.WaitShown(waiting);
    if (!waiting) {
        if (tick_.isActive()) {
            tick_.stop();
            progress_.End(ProgressShown::Job::Checks);
        }
        return;
    }
    if (!tick_.isActive()) tick_.start();
    progress_.Show(ProgressShown::Job::Checks, list_.Checks().Progress(),
                   QCoreApplication::translate("planetovka::TForm2", "Kontroly"));
}

}  // namespace planetovka
