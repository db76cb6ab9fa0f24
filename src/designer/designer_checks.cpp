// The designer's side of the rows' checks: what it does once every row's
// figures are in or cannot be had, "Jen vyhovující", and the limits of the
// checks and the load rating taken in.
#include "designer/designer_window.h"

#include <QCheckBox>
#include <cmath>

#include "core/state.h"
#include "designer/check_cells.h"
#include "designer/designer_pace.h"
#include "designer/details_dialog.h"
#include "designer/export_run.h"
#include "designer/export_task.h"
#include "designer/limits_dialog.h"
#include "designer/load_dialog.h"
#include "designer/sketch.h"
#include "designer/solution_model.h"
#include "entry/core_texts.h"
#include "entry/entry_controller.h"

namespace planetovka {

void TForm2::PassingOnlyClicked(bool on)
{
    if (on) {
        checks_->WaitFor(ChecksWait::Then::Filter);
        return;
    }
    // The run goes on for whatever else waits for it.
    checks_->DropFilter();
    ApplyFilter(false);
}

void TForm2::CancelChecks() { checks_->Cancel(); }

bool TForm2::WaitsForChecks() const { return checks_->Waiting(); }

bool TForm2::FilterOn() const { return PassingOnly->isChecked(); }

void TForm2::ChecksIn(const ChecksWait::Waited& waited)
{
    // The list as the user asked for it first, then what is written of it.
    if (waited.Asked(ChecksWait::Then::Filter)) ApplyFilter(true);
    if (waited.Asked(ChecksWait::Then::Order)) ApplyOrder(waited.order);
    if (waited.Asked(ChecksWait::Then::CopyAll)) export_->StartCopy(ListThreads(pump_->Working()));
    if (waited.Asked(ChecksWait::Then::Save)) export_->StartSave(waited.file, ListThreads(pump_->Working()));
    ShowPassing();
}

void TForm2::ChecksLost(bool workFailed)
{
    // Without every row's figures the list cannot go by them.
    if (PassingOnly->isChecked()) {
        PassingOnly->setChecked(false);
        ApplyFilter(false);
    }
    if (IsCheckColumn(solutions_->Order().column)) ApplyOrder(SortOrder{});
    ShowMessage(this, CoreText(kErrorCaption),
                workFailed
                    ? tr("Kontroly řešení nelze spočítat pro celý seznam: výpočet selhal. Seznam ukazuje všechna "
                         "řešení.")
                    : tr("Kontroly řešení nelze spočítat pro celý seznam: není dost paměti. Seznam ukazuje všechna "
                         "řešení."));
}

void TForm2::FilterDropped() { PassingOnly->setChecked(false); }

void TForm2::WaitShown(bool waiting) { CancelChecksAction->setVisible(waiting); }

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
    const std::optional<ChecksWait::ExportAgain> exportAgain = refigured ? StopExportForNewFigures() : std::nullopt;
    solutions_->SetLimits(limits);
    Details->SetLimits(limits);
    if (refigured) {
        if (session_.SketchValid && std::isfinite(Details->RingTipDiameter())) {
            diameters_.da2 = Details->RingTipDiameter();
            SketchArea->repaint();
        }
        checks_->FiguresForgotten(exportAgain);
    }
    if (PassingOnly->isChecked() && !WaitsForChecks()) ApplyFilter(true);
    ShowPassing();
}

std::optional<ChecksWait::ExportAgain> TForm2::StopExportForNewFigures()
{
    if (!export_->Running()) return std::nullopt;
    ChecksWait::ExportAgain again;
    if (export_->Kind() == ExportTask::Kind::Save) again.saveFile = export_->File();
    CancelExport();
    return again;
}

RatingInputs TForm2::LoadInForce() const
{
    RatingInputs in = Load->Inputs();
    const bool blocked = session_.ModeCode >= 1 && session_.ModeCode <= 6;
    in.T1 = blocked ? std::abs(session_.T1) : 0;
    in.n1U = SpeedAgainstCarrier(session_.ModeCode, std::abs(session_.n1), std::abs(session_.nU));
    return in;
}

void TForm2::RateDetails()
{
    const RatingInputs load = LoadInForce();
    const Transverse& t = pump_->RackData(transverse_);
    Details->SetLoad(PrepareRating(params_, t, load), load.T1 > 0,
                     OperatingPointToolTip(session_.ModeCode, load.T1, load.n1U));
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
    const std::optional<ChecksWait::ExportAgain> exportAgain = StopExportForNewFigures();
    solutions_->SetLoad(load);
    checks_->FiguresForgotten(exportAgain);
    if (PassingOnly->isChecked() && !WaitsForChecks()) ApplyFilter(true);
    ShowPassing();
}

}  // namespace planetovka
