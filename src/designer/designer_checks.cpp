// The designer's checks of the rows: what waits for every row's figures and
// their bulk run.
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

// A list up to this long has its checks computed at once on the window's
// thread (a tenth of a millisecond for a thousand rows) when every row's
// figures are wanted; a longer one by a bulk run on worker threads.
constexpr std::int64_t kRowsCheckedAtOnce = 16 * ListChecks::kChunkRows;
}  // namespace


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

}  // namespace planetovka
