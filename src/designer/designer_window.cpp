// The designer window's behaviour: parameters, search, list, choice, sketch
// and the way back.
#include "designer/designer_window.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "core/numformat.h"
#include "core/state.h"
#include "designer/check_cells.h"
#include "designer/designer_pace.h"
#include "designer/details_dialog.h"
#include "designer/export_run.h"
#include "designer/limits_dialog.h"
#include "designer/load_dialog.h"
#include "designer/progress_shown.h"
#include "designer/sketch.h"
#include "designer/solution_list_view.h"
#include "designer/solution_model.h"
#include "entry/core_texts.h"
#include "entry/entry_controller.h"
#include "entry/look.h"

namespace planetovka {

namespace {

using Clock = std::chrono::steady_clock;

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
}  // namespace

TForm2::TForm2(SessionState& session, QWidget* parent) : QDialog(parent), session_(session)
{
    solutions_ = new SolutionModel(this);
    CreateControls();
    SetTabOrder();
    progress_ = std::make_unique<ProgressShown>(ProgressBar, ProgressLabel);
    checks_ = new ChecksWait(this, *solutions_, *progress_, *this);
    export_ = new ExportRun(this, *solutions_, *progress_);
    pump_ = new SearchPump(this, session_, params_, *solutions_, *checks_, *progress_, *this);
    entry_ = new EntryController(this, session_);
    ConnectEvents();
    FormCreate();
}

TForm2::~TForm2() { FormDestroy(); }

void TForm2::ConnectEvents()
{
    connect(SearchButton, &QPushButton::clicked, this, &TForm2::SearchClicked);
    connect(BackButton, &QPushButton::clicked, this, &TForm2::BackClicked);
    connect(EndButton, &QPushButton::clicked, this, &TForm2::EndClicked);
    connect(ClearButton, &QPushButton::clicked, this, &TForm2::ClearClicked);
    connect(PauseButton, &QPushButton::clicked, this, &TForm2::PauseClicked);
    connect(DetailsButton, &QPushButton::clicked, this, &TForm2::DetailsButtonClick);
    connect(DetailsAction, &QAction::triggered, this, &TForm2::DetailsButtonClick);
    SolutionList->installEventFilter(this);
    SolutionList->viewport()->installEventFilter(this);
    SketchArea->SetPaintHandler([this](QPainter& screen) { PaintSketch(screen); });
    SolutionList->verticalScrollBar()->installEventFilter(this);
    connect(SolutionList->horizontalHeader(), &QHeaderView::sectionClicked, this, &TForm2::HeaderClicked);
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
    connect(SolutionList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ListMenu->popup(SolutionList->viewport()->mapToGlobal(at)); });
    connect(export_, &ExportRun::RunningChanged, this, &TForm2::ShowExportState);
}

void TForm2::FormCreate()
{
    // The parameters start at their defaults; the fields get the texts that
    // go with them.  No validator runs here.
    params_ = DesignParams{};
    for (DesignField& f : DesignFields(params_, session_.uTarget)) {
        QLineEdit* field = ParameterField(f.name);
        ShowFieldText(field, Text(f.defaultText));
        entry_->Bind(field, std::move(f.rule));
    }

    mesh_ = MeshState{};
    diameters_ = Diameters{};
    transverse_ = PrepareTransverse(params_.alphaN, params_.beta);
    SetDesignerStartValues(session_);
}

QLineEdit* TForm2::ParameterField(const std::string& name) const
{
    return findChild<QLineEdit*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
}

void TForm2::FormShow()
{
    if (session_.ResultsStale) ClearResults(false);
    // The calculator's load may have changed while the designer was closed.
    ApplyLoad();
}

void TForm2::ShowTargetLine()
{
    // Without a load the line is the target alone, and its tooltip says why
    // the sets are not rated.
    const RatingInputs load = LoadInForce();
    QString line = TargetText(session_.ModeCode, session_.uTarget);
    if (load.T1 > 0 && !line.isEmpty()) line += tr(" · hodnotí se T1 = %1 N·m").arg(Text(FormatFixed(load.T1, 2)));
    ShowLabelText(TargetLine, line);
    TargetLine->setToolTip(OperatingPointToolTip(session_.ModeCode, load.T1, load.n1U));
}

void TForm2::FormDestroy()
{
    // The workers write into the list's memory, and a copy or save reads
    // it: they end first.
    pump_->Stop();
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

void TForm2::SearchClicked() { pump_->Run(); }

void TForm2::PauseClicked() { PauseButton->setText(pump_->TogglePause() ? tr("Pozastavit") : tr("Pokračovat")); }

void TForm2::PrepareSearch()
{
    ClearSolutionList();
    session_.ResultsStale = false;
    PauseButton->setText(tr("Pozastavit"));
    OrderDesignRanges();
}

void TForm2::SearchStarting()
{
    SketchArea->PaintWhiteNow();
    session_.SketchValid = false;
    listHeld_ = false;
    mergeDue_ = Clock::now();
}

void TForm2::SearchStarted()
{
    PauseButton->setFocus(Qt::OtherFocusReason);
    QFont bold = FoundCount->font();
    bold.setBold(true);
    FoundCount->setFont(bold);
    SetFoundCount(tr("Probíhá výpočet"), kRed);
}

void TForm2::SearchNotStarted()
{
    SetFoundCount(QString(), kBlack);
    ShowMessage(this, CoreText(kErrorCaption), tr("Výpočet nelze spustit: systém nedovolí spustit další vlákno."));
}

void TForm2::SearchReturned(const Returned& returned)
{
    // A solution chosen later is measured with this search's rack data.
    transverse_ = returned.transverse;
    // A list emptied during the search keeps its empty count.
    SetFoundCount(returned.cleared ? QString() : QString::number(solutions_->Listed()), kBlack);
    ShowPassing();
    if (returned.full && !returned.stopped && !returned.cleared)
        ShowMessage(this, CoreText(kInfoCaption),
                    tr("Seznam řešení je plný (%1 řešení), výpočet byl ukončen. Zužte hledání: "
                       "menší rozsahy počtů zubů a korekcí, větší krok korekcí nebo menší "
                       "přípustná odchylka Δ.")
                        .arg(solutions_->Listed()));
}

void TForm2::SearchesReturned(bool close, bool end)
{
    SolutionList->setFocus(Qt::OtherFocusReason);
    if (close) QDialog::reject();
    if (end) QCoreApplication::quit();
}

void TForm2::SetFoundCount(const QString& text, const QColor& colour)
{
    SetColour(FoundCount, colour);
    ShowText(FoundCount, text);
}

bool TForm2::RunAllowed() const { return pump_->RunAllowed(); }
bool TForm2::Searching() const { return pump_->Searching(); }
std::int64_t TForm2::CandidatesTried() const { return pump_->CandidatesTried(); }
void TForm2::SetSearchClock(std::function<qint64()> ms) { pump_->SetClock(std::move(ms)); }
void TForm2::SetRowLimit(std::int64_t rows) { pump_->SetRowLimit(rows); }
// ---------------------------------------------------------------------------
// The list and the chosen solution

void TForm2::ClearSolutionList()
{
    // A running search's workers write into the list's memory: they end
    // first, and nothing they found after this is listed.  A copy or save
    // reads it: it stops.
    pump_->StopForClear();
    CancelExport();
    // Painted at once: freeing a long list's memory takes a moment.
    ShowText(FoundCount, tr("Probíhá výmaz"));
    FoundCount->repaint();
    // The checks' bulk run ends with the rows; what waited for it is dropped,
    // but a filter asked for stays on for the rows to come.
    const bool filter = checks_->ListCleared();
    solutions_->Clear();
    if (filter) ApplyFilter(true);
    checks_->ShowState();
    // The empty text is painted with the window's next paint, at once when
    // the caller returns to the events (a search's start writes its own text
    // over it first).
    ShowText(FoundCount, QString());
    FoundCount->setToolTip(QString());
}

// Steps 3 to 7 of "Vymazat", also run when the designer opens on stale results.
void TForm2::ClearResults(bool paintWhite)
{
    ShowText(FoundCount, QString());
    ClearSolutionList();
    for (QLabel* z : {ChosenZ1, ChosenZS, ChosenZ2}) ShowText(z, QStringLiteral("z  = "));
    for (QLabel* x : {ChosenX1, ChosenXS, ChosenX2}) ShowText(x, QStringLiteral("x  = "));
    ShowText(ChosenRatio, QStringLiteral("u  = "));
    ShowText(ChosenCentreDistance, QStringLiteral("a  = "));
    if (paintWhite) SketchArea->PaintWhiteNow();
    session_.SketchValid = false;
    Details->ShowNone();
}

void TForm2::ChooseSolution()
{
    const std::optional<SolutionRecord> r = solutions_->Record(SelectedRow());
    if (!r) return;

    // The running search, if any, works on loop variables of its own: a choice
    // takes effect at once without disturbing it.
    session_.z1 = r->z1;
    session_.zS = r->zS;
    session_.z2 = r->z2;
    chosen_ = *r;
    RatioFromToothNumbers(session_.ModeCode, session_.z1, session_.z2, session_.u);
    ShowChosen(session_.u);
    session_.SolutionChosen = true;
}

void TForm2::ShowChosen(double u)
{
    ShowText(ChosenZ1, QStringLiteral("z  = ") + QString::number(chosen_.z1));
    ShowText(ChosenZS, QStringLiteral("z  = ") + QString::number(chosen_.zS));
    ShowText(ChosenZ2, QStringLiteral("z  = ") + QString::number(chosen_.z2));
    ShowText(ChosenX1, QStringLiteral("x  = ") + Text(FormatFixed(chosen_.x1, 3)));
    ShowText(ChosenXS, QStringLiteral("x  = ") + Text(FormatFixed(chosen_.xS, 3)));
    ShowText(ChosenX2, QStringLiteral("x  = ") + Text(FormatFixed(chosen_.x2, 3)));
    ShowText(ChosenRatio, QStringLiteral("u  = ") + Text(FormatFixed(u, 3)));
    ShowText(ChosenCentreDistance, QStringLiteral("a  = ") + Text(FormatFixed(chosen_.aw, 3)));

    mesh_.x2 = chosen_.x2;
    mesh_.gap = chosen_.gap;
    mesh_.aw = chosen_.aw;
    const Candidate c{chosen_.z1, chosen_.zS, chosen_.z2, chosen_.x1, chosen_.xS};
    // During a search its own rack data are the latest.
    const Transverse& t = pump_->RackData(transverse_);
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

    session_.SketchValid = true;
    SketchArea->repaint();
}

void TForm2::DetailsButtonClick()
{
    Details->show();
    Details->raise();
    Details->activateWindow();
}

int TForm2::SelectedRow() const
{
    const QModelIndexList selected = SolutionList->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TForm2::OrderDesignRanges()
{
    for (const FieldText& raised : planetovka::OrderDesignRanges(params_))
        ShowFieldText(ParameterField(raised.name), Text(raised.text));
}

void TForm2::ClearClicked()
{
    session_.u = session_.uTarget;
    session_.ResultsStale = true;
    ClearResults(true);
}

void TForm2::PaintSketch(QPainter& screen)
{
    if (!session_.SketchValid) return;
    DrawSketch(sketchBitmap_, diameters_, params_.k);
    screen.drawImage(0, 0, sketchBitmap_);
}

// ---------------------------------------------------------------------------
// The way back

void TForm2::BackClicked()
{
    // The shared tooth numbers are those of a solution chosen in this opening;
    // without one the ratio in force stays as it is.
    if (session_.SolutionChosen && !session_.ResultsStale)
        RatioFromToothNumbers(session_.ModeCode, session_.z1, session_.z2, session_.u);
    RequestClose();
    session_.uTarget = session_.u;
}

void TForm2::EndClicked()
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
    if (!pump_->DeferClose()) QDialog::reject();
}

void TForm2::RequestEnd()
{
    if (!pump_->DeferEnd()) QCoreApplication::quit();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    CancelExport();
    CancelChecks();
    solutions_->Checks().Cancel();
    if (pump_->DeferClose()) {
        // The close box during a search: the designer closes when it returns.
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
