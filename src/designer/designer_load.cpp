// The designer's limits of the checks and load rating, taken in.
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

}  // namespace planetovka
