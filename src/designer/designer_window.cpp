// The designer window's behaviour: parameters, search, list, choice, sketch
// and the way back.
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

namespace planetovka {

namespace {

using Clock = std::chrono::steady_clock;

// While a search runs, the window's thread only lets events through and lists
// what the workers have done: it sleeps until an event comes, and this tick
// brings one at least every slice, so that the progress and the search's
// time move.
constexpr int kSliceMs = 12;
// New rows reach the list, and their count Label39, together and at this
// pace: each time the list scrolls to new rows it repaints them all.
constexpr Clock::duration kRowsInterval = std::chrono::milliseconds(100);
// A sorted list merges new rows in one pass over all its rows: after a merge
// that took t, the next waits kMergeRest · t at least, so that the window's
// thread merges half of its time at most and answers the user in the rest.
constexpr int kMergeRest = 1;

// A copy or save of this many rows at most is written at once; a longer one
// on a worker thread, its progress shown this often.
constexpr std::int64_t kRowsWrittenAtOnce = 20000;
constexpr int kExportTickMs = 30;
// Threads that sort or write a long list: beside a running search one, which
// takes little from it; otherwise half of the search's (PLANETOVKA_THREADS or
// the machine's), at most eight.
int ListThreads(bool searching) { return searching ? 1 : std::clamp(SearchThreads() / 2, 1, 8); }

// A list up to this long has its checks computed at once on the window's
// thread (a tenth of a millisecond for a thousand rows) when every row's
// figures are wanted; a longer one by a bulk run on worker threads.
constexpr std::int64_t kRowsCheckedAtOnce = 16 * ListChecks::kChunkRows;
constexpr int kChecksTickMs = 30;
// After a search of up to this many rows every row's figures are computed
// on their own (a fraction of a second on the workers the search has left,
// 160 MB with the rating), so that Label39's tooltip can say how many pass; a longer list's
// wait until something needs them.
constexpr std::int64_t kRowsCheckedAfterSearch = 2'000'000;
// Label39's tooltip counts the rows that pass by this many at a time (a
// few milliseconds), the window's events between.
constexpr std::int64_t kRowsCountedAtOnce = 1 << 18;

// "22 177": thousands apart, as Label39's tooltip counts rows.
QString Grouped(std::int64_t n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QChar(0x00A0));
    return digits;
}

bool IsCheckColumn(int column) { return column >= 0 && kSolutionColumns[column].check >= 0; }

// Why a save failed, for the user.
QString SaveFailure(const ExportTask& task)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(task.Path()));
    const QString folder = QFileInfo(file).absolutePath();
    if (task.End() == ExportEnd::OutOfMemory)
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: není dost paměti.");
    if (task.FileProblem() == AtomicFile::Problem::None)
        return QCoreApplication::translate("planetovka::TForm2",
                                           "Seznam nelze uložit: při zápisu došlo k chybě. Soubor „%1“ nebyl zapsán.")
            .arg(file);
    switch (task.FileProblem()) {
    case AtomicFile::Problem::NoFolder:
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: složka „%1“ neexistuje.")
            .arg(folder);
    case AtomicFile::Problem::IsFolder:
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: „%1“ je složka.").arg(file);
    case AtomicFile::Problem::NoPermission:
        return QCoreApplication::translate("planetovka::TForm2", "Seznam nelze uložit: do složky „%1“ nelze zapisovat.")
            .arg(folder);
    case AtomicFile::Problem::NoSpace:
        return QCoreApplication::translate("planetovka::TForm2",
                                           "Seznam nelze uložit: na disku není dost místa. Soubor „%1“ nebyl zapsán.")
            .arg(file);

    default:
        return QCoreApplication::translate("planetovka::TForm2",
                                           "Seznam nelze uložit do souboru „%1“ (chyba systému %2).")
            .arg(file)
            .arg(task.FileError());
    }
}

// Keys that move the list's current row, and with it the list.
bool MovesList(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

QString Text(const std::string& s) { return QString::fromStdString(s); }

// "Cílový převod u = 5.200 · Věnec 2 blokován · vstup 1": the target ratio as
// typed in the calculator and the mode it is the ratio of.
QString TargetText(int mode, double uTarget)
{
    if (!IsSingleBlocked(mode)) return QString();
    static const char* const kBlocked[] = {QT_TRANSLATE_NOOP("planetovka::TForm2", "Centrální kolo 1 blokováno"),
                                           QT_TRANSLATE_NOOP("planetovka::TForm2", "Věnec 2 blokován"),
                                           QT_TRANSLATE_NOOP("planetovka::TForm2", "Unášeč U blokován")};
    const SingleBlockedMode& m = SingleBlocked(mode);
    return QCoreApplication::translate("planetovka::TForm2", "Cílový převod u = %1 · %2 · vstup %3")
        .arg(Text(FormatFixed(uTarget, 3)),
             QCoreApplication::translate("planetovka::TForm2", kBlocked[IndexOf(m.blocked)]),
             QString::fromLatin1(NameOf(m.input)));
}

// Labels size themselves to a new text, so that a longer one is never cut,
// within the room the layout gives them.
void ShowText(QLabel* label, const QString& text) { ShowLabelText(label, text); }

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    searchClock_ = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
    };
    solutions_ = new SolutionModel(this);
    CreateControls();
    SetTabOrder();
    entry_ = new EntryController(this);
    ConnectEvents();
    FormCreate();
}

TForm2::~TForm2() { FormDestroy(); }

void TForm2::ConnectEvents()
{
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(DetailsButton, &QPushButton::clicked, this, &TForm2::DetailsButtonClick);
    connect(DetailsAction, &QAction::triggered, this, &TForm2::DetailsButtonClick);
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);
    PaintBox1->SetPaintHandler([this](QPainter& screen) { PaintBox1Paint(screen); });
    ListView1->verticalScrollBar()->installEventFilter(this);
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TForm2::HeaderClicked);
    connect(CopyAction, &QAction::triggered, this, &TForm2::CopySolutions);
    connect(CopyAllAction, &QAction::triggered, this, &TForm2::CopyAllSolutions);
    connect(SaveAction, &QAction::triggered, this, &TForm2::SaveSolutions);
    connect(CancelExportAction, &QAction::triggered, this, &TForm2::CancelExport);
    connect(PassingOnly, &QCheckBox::clicked, this, &TForm2::PassingOnlyClicked);
    connect(LimitsAction, &QAction::triggered, this, &TForm2::LimitsActionTriggered);
    connect(Limits, &LimitsDialog::LimitsAccepted, this, &TForm2::ApplyLimits);
    connect(Load, &LoadDialog::InputsAccepted, this, [this] { ApplyLoad(); });
    connect(Details, &DetailsDialog::LoadRequested, this, [this] {
        if (auto* action = findChild<QAction*>(QStringLiteral("LoadAction"))) action->trigger();
    });
    connect(CancelChecksAction, &QAction::triggered, this, &TForm2::CancelChecks);
    checksTick_.setInterval(kChecksTickMs);
    connect(&checksTick_, &QTimer::timeout, this, &TForm2::ShowChecksState);
    // The end of a bulk run, told on a worker's thread, is handled on the
    // window's (it also wakes a search's pump).
    solutions_->Checks().SetOnAllComputed(
        [this] { QMetaObject::invokeMethod(this, [this] { ChecksDone(); }, Qt::QueuedConnection); });
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ListMenu->popup(ListView1->viewport()->mapToGlobal(at)); });
    pumpTick_.setInterval(kSliceMs);
    exportTick_.setInterval(kExportTickMs);
    connect(&exportTick_, &QTimer::timeout, this, &TForm2::WatchExport);
}

void TForm2::FormCreate()
{
    // The parameters start at their defaults; the fields get the texts that
    // go with them.  No validator runs here.
    params_ = DesignParams{};
    for (DesignField& f : DesignFields(params_, Global.uTarget)) {
        QLineEdit* field = ParameterField(f.name);
        ShowFieldText(field, Text(f.defaultText));
        entry_->Bind(field, std::move(f.rule));
    }

    Global.z1 = 30;
    Global.zS = 30;
    Global.z2 = 90;
    mesh_ = MeshState{};
    diameters_ = Diameters{};
    transverse_ = PrepareTransverse(params_.alphaN, params_.beta);
    Global.SketchValid = false;
    Global.SolutionChosen = false;
    runAllowed_ = false;
}

QLineEdit* TForm2::ParameterField(const std::string& name) const
{
    return findChild<QLineEdit*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
}

void TForm2::FormShow()
{
    if (Global.ResultsStale) ClearResults(false);
    // The calculator's load may have changed while the designer was closed.
    ApplyLoad();
}

void TForm2::ShowTargetLine()
{
    // Without a load the line is the target alone, and its tooltip says why
    // the sets are not rated.
    const RatingInputs load = LoadInForce();
    QString line = TargetText(Global.ModeCode, Global.uTarget);
    if (load.T1 > 0 && !line.isEmpty())
        line += tr(" · hodnotí se T1 = %1 N·m").arg(Text(FormatFixed(load.T1, 2)));
    ShowLabelText(TargetLine, line);
    TargetLine->setToolTip(OperatingPointToolTip(Global.ModeCode, load.T1, load.n1U));
}

void TForm2::FormDestroy()
{
    // The workers write into the list's memory, and a copy or save reads
    // it: they end first.
    if (search_) search_->Stop();
    CancelExport();
    solutions_->Clear();
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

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

// ---------------------------------------------------------------------------
// The list and the chosen solution

void TForm2::ClearSolutionList()
{
    // A running search's workers write into the list's memory: they end
    // first, and nothing they found after this is listed.  A copy or save
    // reads it: it stops.
    if (search_) search_->Stop();
    CancelExport();
    ShowText(Label39, tr("Probíhá výmaz"));
    Label39->repaint();
    // The checks' bulk run ends with the rows; what waited for it is dropped,
    // but a filter asked for stays on for the rows to come.
    const bool filter = Waits(AfterChecks::Filter);
    afterChecks_ = 0;
    solutions_->Clear();
    checksTarget_ = 0;
    if (filter) ApplyFilter(true);
    ShowChecksState();
    ShowText(Label39, QString());
    Label39->setToolTip(QString());
    Label39->repaint();
    if (search_) clearedDuringSearch_ = true;
}

// Steps 3 to 7 of "Vymazat", also run when the designer opens on stale results.
void TForm2::ClearResults(bool paintWhite)
{
    ShowText(Label39, QString());
    ClearSolutionList();
    for (QLabel* z : {Label28, Label30, Label32}) ShowText(z, QStringLiteral("z  = "));
    for (QLabel* x : {Label34, Label36, Label38}) ShowText(x, QStringLiteral("x  = "));
    ShowText(Label49, QStringLiteral("u  = "));
    ShowText(Label59, QStringLiteral("a  = "));
    if (paintWhite) PaintBox1->PaintWhiteNow();
    Global.SketchValid = false;
    Details->ShowNone();
}

void TForm2::ChooseSolution()
{
    const std::optional<SolutionRecord> r = solutions_->Record(SelectedRow());
    if (!r) return;

    // The running search, if any, works on loop variables of its own: a choice
    // takes effect at once without disturbing it.
    Global.z1 = r->z1;
    Global.zS = r->zS;
    Global.z2 = r->z2;
    chosen_ = *r;
    RatioFromToothNumbers(Global.ModeCode, Global.z1, Global.z2, Global.u);
    ShowChosen(Global.u);
    Global.SolutionChosen = true;
}

void TForm2::ShowChosen(double u)
{
    ShowText(Label28, QStringLiteral("z  = ") + QString::number(chosen_.z1));
    ShowText(Label30, QStringLiteral("z  = ") + QString::number(chosen_.zS));
    ShowText(Label32, QStringLiteral("z  = ") + QString::number(chosen_.z2));
    ShowText(Label34, QStringLiteral("x  = ") + Text(FormatFixed(chosen_.x1, 3)));
    ShowText(Label36, QStringLiteral("x  = ") + Text(FormatFixed(chosen_.xS, 3)));
    ShowText(Label38, QStringLiteral("x  = ") + Text(FormatFixed(chosen_.x2, 3)));
    ShowText(Label49, QStringLiteral("u  = ") + Text(FormatFixed(u, 3)));
    ShowText(Label59, QStringLiteral("a  = ") + Text(FormatFixed(chosen_.aw, 3)));

    mesh_.x2 = chosen_.x2;
    mesh_.gap = chosen_.gap;
    mesh_.aw = chosen_.aw;
    const Candidate c{chosen_.z1, chosen_.zS, chosen_.z2, chosen_.x1, chosen_.xS};
    // During a search its own rack data are the latest.
    const Transverse& t = search_ ? search_->TransverseQuantities() : transverse_;
    diameters_ = SolutionDiameters(c, params_, t, mesh_);
    // The details measure the set the sketch draws: with the ring's shift
    // before the list rounded it, and the centre distance of these parameters.
    SolutionRecord measured = chosen_;
    measured.x2 = mesh_.x2;
    measured.aw = mesh_.aw;
    Details->ShowSet(PrepareChecks(params_, t), measured);
    RateDetails();
    // The sketch draws the ring's tip in force.
    if (std::isfinite(Details->RingTipDiameter())) diameters_.da2 = Details->RingTipDiameter();

    Global.SketchValid = true;
    PaintBox1->repaint();
}

void TForm2::DetailsButtonClick()
{
    Details->show();
    Details->raise();
    Details->activateWindow();
}

int TForm2::SelectedRow() const
{
    const QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TForm2::OrderDesignRanges()
{
    for (const FieldText& raised : planetovka::OrderDesignRanges(params_))
        ShowFieldText(ParameterField(raised.name), Text(raised.text));
}

void TForm2::Button4Click()
{
    Global.u = Global.uTarget;
    Global.ResultsStale = true;
    ClearResults(true);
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

void TForm2::PaintBox1Paint(QPainter& screen)
{
    if (!Global.SketchValid) return;
    DrawSketch(sketchBitmap_, diameters_, params_.k);
    screen.drawImage(0, 0, sketchBitmap_);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ListView1 && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ChooseSolution();
            return true;
        }
        if (MovesList(key->key())) HoldList();
    }
    // The user takes hold of the list: a click on a row, the wheel, the
    // scroll bar.
    if ((watched == ListView1->viewport() || watched == ListView1->verticalScrollBar()) &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel))
        HoldList();
    if (watched == ListView1->viewport() && type == QEvent::MouseButtonDblClick) {
        // The row under the pointer now, whatever the first click selected:
        // rows may have moved under the pointer between the two clicks.
        const QModelIndex at = ListView1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid()) {
            ListView1->selectionModel()->setCurrentIndex(
                at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            ChooseSolution();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The list's order and its following of the search

void TForm2::HeaderClicked(int column)
{
    const SortOrder now = solutions_->Order();
    SortOrder next{column, false};
    if (now.column == column) next = now.descending ? SortOrder{} : SortOrder{column, true};
    HoldList();
    if (IsCheckColumn(next.column)) {
        // Sorted by the rows' figures: every row's first.
        orderAfterChecks_ = next;
        WithAllChecks(AfterChecks::Order);
        return;
    }
    ApplyOrder(next);
}

void TForm2::ApplyOrder(SortOrder next)
{
    // The selection moves with its row.
    solutions_->SetSortThreads(ListThreads(search_ && runAllowed_));
    if (!solutions_->SetOrder(next))
        ShowMessage(this, CoreText(kErrorCaption),
                    tr("Seznam nelze seřadit: není dost paměti. Seznam zůstává v dosavadním pořadí."));
    ShowOrder();
    const int row = SelectedRow();
    if (row >= 0)
        ListView1->scrollTo(solutions_->index(row, 0), QAbstractItemView::EnsureVisible);
    else
        ListView1->scrollToTop();
}

void TForm2::ShowOrder()
{
    const SortOrder order = solutions_->Order();
    QHeaderView* header = ListView1->horizontalHeader();
    header->setSortIndicatorShown(order.Sorted());
    header->setSortIndicator(order.column, order.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TForm2::HoldList() { listHeld_ = true; }

TForm2::Anchor TForm2::TakeAnchor() const
{
    if (solutions_->Count() == 0) return Anchor{};
    // The selected row when it is in sight, else the top row.
    const int height = ListView1->viewport()->height();
    int row = SelectedRow();
    const int y = row >= 0 ? ListView1->rowViewportPosition(row) : -1;
    if (row < 0 || y < 0 || y >= height) row = std::max(ListView1->rowAt(0), 0);
    return Anchor{solutions_->SearchIndex(row), ListView1->rowViewportPosition(row)};
}

void TForm2::KeepAnchor(const Anchor& anchor)
{
    if (anchor.searchIndex < 0) return;
    const int row = solutions_->RowOf(anchor.searchIndex);
    if (row < 0) return;
    // The scroll bar's range takes in the new rows first.
    ListView1->doItemsLayout();
    QScrollBar* bar = ListView1->verticalScrollBar();
    bar->setValue(bar->value() + ListView1->rowViewportPosition(row) - anchor.y);
}

// ---------------------------------------------------------------------------
// Copy and save

void TForm2::CopySolutions()
{
    const int row = SelectedRow();
    if (row < 0) {
        CopyAllSolutions();
        return;
    }
    // The row's checks, computed now unless kept (a chunk a bulk run is
    // computing has them in a moment): the copy writes them as computed.
    const std::int64_t searchIndex = solutions_->SearchIndex(row);
    const RowFigures figures = solutions_->Checks().Row(searchIndex).figures;
    class OneRow final : public ListedRows {
    public:
        OneRow(const ListedRows& rows, std::int64_t index, const RowFigures& figures)
            : rows_(rows), index_(index), figures_(figures)
        {
        }
        std::int64_t Count() const override { return rows_.Count(); }
        ListedRow Row(std::int64_t index) const override
        {
            ListedRow r = rows_.Row(index);
            if (index == index_) r.figures = &figures_;
            return r;
        }

    private:
        const ListedRows& rows_;
        const std::int64_t index_;
        const RowFigures& figures_;
    } one(solutions_->Rows(), searchIndex, figures);
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(RowsText(one, solutions_->Places({row}), ClipboardFormat(DecimalSeparator()))));
}

void TForm2::CopyAllSolutions()
{
    if (export_ || Waits(AfterChecks::CopyAll) || Waits(AfterChecks::Save)) return;
    WithAllChecks(AfterChecks::CopyAll);
}

void TForm2::StartCopyAll()
{
    StartExport(
        std::make_unique<ExportTask>(ExportTask::Kind::Copy, *solutions_, ClipboardFormat(DecimalSeparator())));
}

void TForm2::SaveSolutions()
{
    if (export_ || Waits(AfterChecks::CopyAll) || Waits(AfterChecks::Save)) return;
    const QString name = AskFileName();
    if (name.isEmpty()) return;
    saveFolder_ = QFileInfo(name).absolutePath();
    fileAfterChecks_ = name;
    WithAllChecks(AfterChecks::Save);
}

void TForm2::StartSave(const QString& name)
{
    // The list as it is after the dialog: a search may have listed more.
    StartExport(std::make_unique<ExportTask>(ExportTask::Kind::Save, *solutions_, CsvFormat(DecimalSeparator()),
                                             QFile::encodeName(name).toStdString()));
}

QString TForm2::AskFileName()
{
    if (askFileName_) return askFileName_();
    QFileDialog dialog(this, tr("Uložit seznam řešení"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({tr("Soubory CSV (*.csv)"), tr("Všechny soubory (*)")});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_);
    dialog.selectFile(tr("reseni.csv"));
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void TForm2::StartExport(std::unique_ptr<ExportTask> task)
{
    export_ = std::move(task);
    if (export_->Rows() <= kRowsWrittenAtOnce) {
        export_->RunHere();
        FinishExport();
        return;
    }
    export_->Start(ListThreads(search_ && runAllowed_));
    ShowExportState();
    exportTick_.start();
}

void TForm2::WatchExport()
{
    if (!export_) return;
    if (export_->Finished()) {
        FinishExport();
        return;
    }
    const double done =
        static_cast<double>(export_->RowsDone()) / static_cast<double>(std::max<std::int64_t>(export_->Rows(), 1));
    ProgressBar1->setValue(static_cast<int>(std::lround(done * ProgressBar1->maximum())));
}

void TForm2::FinishExport()
{
    exportTick_.stop();
    std::unique_ptr<ExportTask> task = std::move(export_);
    task->Cancel();  // the worker has ended: joined
    ShowExportState();
    const bool copy = task->GetKind() == ExportTask::Kind::Copy;
    switch (task->End()) {
    case ExportEnd::Done:
        if (copy) {
            // UTF-8 as it was written, without a copy in UTF-16.
            auto* mime = new QMimeData;
            const QByteArray text = task->TakeText();
            mime->setData(QStringLiteral("text/plain;charset=utf-8"), text);
            mime->setData(QStringLiteral("text/plain"), text);
            QGuiApplication::clipboard()->setMimeData(mime);
        }
        break;
    case ExportEnd::Cancelled: break;
    case ExportEnd::OutOfMemory:
    case ExportEnd::Failed:
        ShowMessage(this, CoreText(kErrorCaption),
                    copy ? tr("Seznam nelze zkopírovat: na schránku není dost paměti.")
                         : SaveFailure(*task));
        break;
    }
}

void TForm2::CancelExport()
{
    if (!export_) return;
    exportTick_.stop();
    // Waits for the worker; a save leaves no file.
    export_.reset();
    ShowExportState();
}

void TForm2::ShowExportState()
{
    const bool running = export_ != nullptr;
    // The limits and the load stay as they are while the rows are written with
    // their figures and marks (the details' "Zatížení…" goes by the same
    // action).
    QAction* load = findChild<QAction*>(QStringLiteral("LoadAction"));
    for (QAction* a : {CopyAction, CopyAllAction, SaveAction, LimitsAction, load})
        if (a) a->setEnabled(!running);
    CancelExportAction->setVisible(running);
    if (running) {
        const bool copy = export_->GetKind() == ExportTask::Kind::Copy;
        CancelExportAction->setText(copy ? tr("Zrušit kopírování")
                                         : tr("Zrušit ukládání"));
        ProgressBar1->setValue(0);
        ShowText(ProgressLabel, copy ? tr("Kopírování") : tr("Ukládání"));
    } else if (search_) {
        UpdateProgress();
    } else {
        ClearProgress();
    }
}

// ---------------------------------------------------------------------------
// The rows' checks

bool TForm2::ChecksNeeded() const
{
    return PassingOnly->isChecked() || IsCheckColumn(solutions_->Order().column) || WaitsForChecks();
}

bool TForm2::AllChecksKept()
{
    ListChecks& checks = solutions_->Checks();
    const std::int64_t rows = solutions_->Rows().Count();
    if (checksTarget_ == rows && checks.AllComputed()) return true;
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

void TForm2::StartChecks()
{
    checksTarget_ = solutions_->Rows().Count();
    solutions_->Checks().ComputeAll();
}

void TForm2::WithAllChecks(AfterChecks then)
{
    afterChecks_ |= static_cast<unsigned>(then);
    if (AllChecksKept()) {
        ChecksDone();
        return;
    }
    StartChecks();
    ShowChecksState();
}

void TForm2::ChecksDone()
{
    if (!AllChecksKept()) {
        // Rows came meanwhile (a search's pump goes on with them), or the
        // memory ran out.
        if ((solutions_->Checks().OutOfMemory() || solutions_->Checks().WorkFailed()) && ChecksNeeded())
            ChecksFailed();
        return;
    }
    const unsigned then = std::exchange(afterChecks_, 0u);
    ShowChecksState();
    // The list as the user asked for it first, then what is written of it.
    const auto asked = [then](AfterChecks a) { return (then & static_cast<unsigned>(a)) != 0; };
    if (asked(AfterChecks::Filter)) ApplyFilter(true);
    if (asked(AfterChecks::Order)) ApplyOrder(orderAfterChecks_);
    if (asked(AfterChecks::CopyAll)) StartCopyAll();
    if (asked(AfterChecks::Save)) StartSave(fileAfterChecks_);
    ShowPassing();
}

void TForm2::CancelChecks()
{
    if (!WaitsForChecks()) return;
    // The figures computed so far are kept.
    solutions_->Checks().Cancel();
    if (Waits(AfterChecks::Filter)) PassingOnly->setChecked(false);
    afterChecks_ = 0;
    ShowChecksState();
}

void TForm2::ChecksFailed()
{
    afterChecks_ = 0;
    ShowChecksState();
    // Without every row's figures the list cannot go by them.
    if (PassingOnly->isChecked()) {
        PassingOnly->setChecked(false);
        ApplyFilter(false);
    }
    if (IsCheckColumn(solutions_->Order().column)) ApplyOrder(SortOrder{});
    ShowMessage(this, CoreText(kErrorCaption),
                solutions_->Checks().WorkFailed()
                    ? tr("Kontroly řešení nelze spočítat pro celý seznam: výpočet selhal. Seznam ukazuje všechna "
                         "řešení.")
                    : tr("Kontroly řešení nelze spočítat pro celý seznam: není dost paměti. Seznam ukazuje všechna "
                         "řešení."));
}

void TForm2::ShowChecksState()
{
    // A bulk run that ran out of memory stops without a word.
    if (WaitsForChecks() && (solutions_->Checks().OutOfMemory() || solutions_->Checks().WorkFailed())) {
        ChecksFailed();
        return;
    }
    const bool waiting = WaitsForChecks();
    CancelChecksAction->setVisible(waiting);
    if (!waiting) {
        if (checksTick_.isActive()) {
            checksTick_.stop();
            ShowExportState();
        }
        return;
    }
    if (!checksTick_.isActive()) checksTick_.start();
    // A search or an export shows its own progress meanwhile.
    if (search_ || export_) return;
    ProgressBar1->setValue(
        static_cast<int>(std::lround(solutions_->Checks().Progress() * ProgressBar1->maximum())));
    ShowText(ProgressLabel, tr("Kontroly"));
}

void TForm2::PassingOnlyClicked(bool on)
{
    if (on) {
        WithAllChecks(AfterChecks::Filter);
        return;
    }
    // The run goes on for whatever else waits for it.
    if (afterChecks_ == static_cast<unsigned>(AfterChecks::Filter)) CancelChecks();
    afterChecks_ &= ~static_cast<unsigned>(AfterChecks::Filter);
    ApplyFilter(false);
}

void TForm2::ApplyFilter(bool on)
{
    // The selected row stays selected where the filter shows it, and in view.
    const int selected = SelectedRow();
    const std::int64_t searchIndex = selected >= 0 ? solutions_->SearchIndex(selected) : -1;
    if (!solutions_->SetFilter(on ? RowFilter(PassesChecks) : RowFilter())) {
        PassingOnly->setChecked(solutions_->Count() < solutions_->Listed());
        ShowMessage(this, CoreText(kErrorCaption),
                    tr("Seznam nelze filtrovat: není dost paměti. Seznam zůstává, jak byl."));
    }
    const int row = searchIndex >= 0 ? solutions_->RowOf(searchIndex) : -1;
    if (row >= 0) {
        const QModelIndex at = solutions_->index(row, 0);
        ListView1->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
        ListView1->scrollTo(at, QAbstractItemView::EnsureVisible);
    } else if (!listHeld_ && !solutions_->Order().Sorted()) {
        ListView1->scrollToBottom();
    }
    ShowPassing();
}

void TForm2::ShowPassing()
{
    const SolutionModel::PassingCount count = solutions_->Passing(kRowsCountedAtOnce);
    if (count.more && !passingDue_) {
        // A long list is counted in parts, the window's events between them.
        passingDue_ = true;
        QTimer::singleShot(0, this, [this] {
            passingDue_ = false;
            ShowPassing();
        });
    }
    const std::optional<std::int64_t> passing = count.passing;
    Label39->setToolTip(passing && solutions_->Listed() > 0
                            ? tr("Vyhovuje %1 z %2").arg(Grouped(*passing), Grouped(solutions_->Listed()))
                            : QString());
}

void TForm2::LimitsActionTriggered()
{
    // Opened once the list's menu has closed: the menu gives the focus back
    // to the window as it closes, which would take it from the dialog.
    QMetaObject::invokeMethod(
        this, [this] { Limits->Open(solutions_->Checks().Limits()); }, Qt::QueuedConnection);
}

void TForm2::ApplyLimits(const CheckLimits& limits)
{
    // Marked again, the rows keep their figures; the filter takes the rows
    // that pass now, with the selected one where it still shows.  Another
    // tool or ring tip changes the figures: the list forgets them, and what
    // goes by all of them waits for them again.
    const bool refigured = ToolOf(limits) != ToolOf(solutions_->Checks().Limits());
    const std::optional<AfterChecks> exportAgain = refigured ? StopExportForNewFigures() : std::nullopt;
    solutions_->SetLimits(limits);
    Details->SetLimits(limits);
    if (refigured) {
        if (Global.SketchValid && std::isfinite(Details->RingTipDiameter())) {
            diameters_.da2 = Details->RingTipDiameter();
            PaintBox1->repaint();
        }
        FiguresForgotten(exportAgain);
    }
    if (PassingOnly->isChecked() && !WaitsForChecks()) ApplyFilter(true);
    ShowPassing();
}

std::optional<TForm2::AfterChecks> TForm2::StopExportForNewFigures()
{
    // A copy or a save under way reads the figures that are to be replaced:
    // it stops (a save leaves no file) and is made again, whole, once the
    // new figures are in.
    if (!export_) return std::nullopt;
    AfterChecks again = AfterChecks::CopyAll;
    if (export_->GetKind() == ExportTask::Kind::Save) {
        again = AfterChecks::Save;
        fileAfterChecks_ = QFile::decodeName(QByteArray::fromStdString(export_->Path()));
    }
    CancelExport();
    return again;
}

void TForm2::FiguresForgotten(std::optional<AfterChecks> exportAgain)
{
    checksTarget_ = -1;
    const SortOrder order = solutions_->Order();
    if (IsCheckColumn(order.column)) {
        orderAfterChecks_ = order;
        WithAllChecks(AfterChecks::Order);
    }
    if (PassingOnly->isChecked()) WithAllChecks(AfterChecks::Filter);
    else if (WaitsForChecks()) StartChecks();  // a copy or save waited for the figures forgotten
    else if (!search_ && solutions_->Rows().Count() <= kRowsCheckedAfterSearch)
        StartChecks();
    if (exportAgain) WithAllChecks(*exportAgain);
}

RatingInputs TForm2::LoadInForce() const
{
    RatingInputs in = Load->Inputs();
    const bool blocked = Global.ModeCode >= 1 && Global.ModeCode <= 6;
    in.T1 = blocked ? std::abs(Global.T1) : 0;
    in.n1U = SpeedAgainstCarrier(Global.ModeCode, std::abs(Global.n1), std::abs(Global.nU));
    return in;
}

void TForm2::RateDetails()
{
    const RatingInputs load = LoadInForce();
    const Transverse& t = search_ ? search_->TransverseQuantities() : transverse_;
    Details->SetLoad(PrepareRating(params_, t, load), load.T1 > 0,
                       OperatingPointToolTip(Global.ModeCode, load.T1, load.n1U));
}

void TForm2::ApplyLoad()
{
    // The rows are rated again, their checks with them; the filter and a
    // sort by a figure wait for them as after another tool, and so does a
    // copy or a save under way.
    ShowTargetLine();
    RateDetails();
    const RatingInputs load = LoadInForce();
    if (load == solutions_->Checks().Load()) return;
    const std::optional<AfterChecks> exportAgain = StopExportForNewFigures();
    solutions_->SetLoad(load);
    FiguresForgotten(exportAgain);
    if (PassingOnly->isChecked() && !WaitsForChecks()) ApplyFilter(true);
    ShowPassing();
}

// ---------------------------------------------------------------------------
// The way back

void TForm2::Button2Click()
{
    // The shared tooth numbers are those of a solution chosen in this opening;
    // without one the ratio in force stays as it is.
    if (Global.SolutionChosen && !Global.ResultsStale)
        RatioFromToothNumbers(Global.ModeCode, Global.z1, Global.z2, Global.u);
    RequestClose();
    Global.uTarget = Global.u;
}

void TForm2::Button3Click()
{
    RequestClose();
    RequestEnd();
}

void TForm2::RequestClose()
{
    // The designer closes without its copy or save, and without the checks'
    // bulk run.
    CancelExport();
    CancelChecks();
    solutions_->Checks().Cancel();
    if (search_)
        closeRequested_ = true;
    else
        QDialog::reject();
}

void TForm2::RequestEnd()
{
    if (search_)
        endRequested_ = true;
    else
        QCoreApplication::quit();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    CancelExport();
    CancelChecks();
    solutions_->Checks().Cancel();
    if (search_) {
        // The close box during a search: the designer closes when it returns.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the designer: only "Zpět", "Konec" and the close
    // box do.  It stops a copy or save.
    if (event->key() == Qt::Key_Escape) {
        CancelExport();
        CancelChecks();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace planetovka
