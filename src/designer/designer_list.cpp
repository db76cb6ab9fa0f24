// The designer's list: the rows a search hands it, the user's hold of it,
// its order, its filter, the count of the rows that pass, and its copy and
// save (one row here, the whole list by ExportRun).
#include "designer/designer_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

#include "core/list_export.h"
#include "core/numformat.h"
#include "designer/designer_pace.h"
#include "designer/export_run.h"
#include "designer/export_task.h"
#include "designer/solution_list_view.h"
#include "designer/solution_model.h"
#include "entry/core_texts.h"
#include "entry/entry_controller.h"

namespace planetovka {

namespace {

// FoundCount's tooltip counts the rows that pass by this many at a time (a
// few milliseconds), the window's events between.
constexpr std::int64_t kRowsCountedAtOnce = 1 << 18;
// A sorted list merges new rows in one pass over all its rows: after a merge
// that took t, the next waits kMergeRest · t at least, so that the window's
// thread merges half of its time at most and answers the user in the rest.
constexpr int kMergeRest = 1;

// "22 177": thousands apart, as FoundCount's tooltip counts rows.
QString Grouped(std::int64_t n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QChar(0x00A0));
    return digits;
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
}  // namespace

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == SolutionList && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ChooseSolution();
            return true;
        }
        if (MovesList(key->key())) HoldList();
    }
    // The user takes hold of the list: a click on a row, the wheel, the
    // scroll bar.
    if ((watched == SolutionList->viewport() || watched == SolutionList->verticalScrollBar()) &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel))
        HoldList();
    if (watched == SolutionList->viewport() && type == QEvent::MouseButtonDblClick) {
        // The row under the pointer now, whatever the first click selected:
        // rows may have moved under the pointer between the two clicks.
        const QModelIndex at = SolutionList->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid()) {
            SolutionList->selectionModel()->setCurrentIndex(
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
        checks_->WaitForOrder(next);
        return;
    }
    ApplyOrder(next);
}

void TForm2::ApplyOrder(SortOrder next)
{
    // The selection moves with its row.
    solutions_->SetSortThreads(ListThreads(pump_->Working()));
    if (!solutions_->SetOrder(next))
        ShowMessage(this, CoreText(kErrorCaption),
                    tr("Seznam nelze seřadit: není dost paměti. Seznam zůstává v dosavadním pořadí."));
    ShowOrder();
    const int row = SelectedRow();
    if (row >= 0)
        SolutionList->scrollTo(solutions_->index(row, 0), QAbstractItemView::EnsureVisible);
    else
        SolutionList->scrollToTop();
}

void TForm2::ShowOrder()
{
    const SortOrder order = solutions_->Order();
    QHeaderView* header = SolutionList->horizontalHeader();
    header->setSortIndicatorShown(order.Sorted());
    header->setSortIndicator(order.column, order.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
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
        checks_->Forget();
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
        SolutionList->scrollToBottom();
    ShowText(FoundCount, QString::number(solutions_->Listed()));
    ShowPassing();
}

void TForm2::HoldList() { listHeld_ = true; }

TForm2::Anchor TForm2::TakeAnchor() const
{
    if (solutions_->Count() == 0) return Anchor{};
    // The selected row when it is in sight, else the top row.
    const int height = SolutionList->viewport()->height();
    int row = SelectedRow();
    const int y = row >= 0 ? SolutionList->rowViewportPosition(row) : -1;
    if (row < 0 || y < 0 || y >= height) row = std::max(SolutionList->rowAt(0), 0);
    return Anchor{solutions_->SearchIndex(row), SolutionList->rowViewportPosition(row)};
}

void TForm2::KeepAnchor(const Anchor& anchor)
{
    if (anchor.searchIndex < 0) return;
    const int row = solutions_->RowOf(anchor.searchIndex);
    if (row < 0) return;
    // The scroll bar's range takes in the new rows first.
    SolutionList->doItemsLayout();
    QScrollBar* bar = SolutionList->verticalScrollBar();
    bar->setValue(bar->value() + SolutionList->rowViewportPosition(row) - anchor.y);
}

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

// ---------------------------------------------------------------------------
// Copy and save of the whole list

void TForm2::CopyAllSolutions()
{
    if (export_->Running() || checks_->Waits(ChecksWait::Then::CopyAll) || checks_->Waits(ChecksWait::Then::Save))
        return;
    checks_->WaitFor(ChecksWait::Then::CopyAll);
}

void TForm2::SaveSolutions()
{
    if (export_->Running() || checks_->Waits(ChecksWait::Then::CopyAll) || checks_->Waits(ChecksWait::Then::Save))
        return;
    const QString name = export_->AskFileName();
    if (name.isEmpty()) return;
    checks_->WaitForSave(name);
}

void TForm2::CancelExport() { export_->Cancel(); }

bool TForm2::Exporting() const { return export_->Running(); }

void TForm2::ShowExportState()
{
    const bool running = export_->Running();
    // The limits and the load stay as they are while the rows are written with
    // their figures and marks (the details' "Zatížení…" goes by the same
    // action).
    QAction* load = findChild<QAction*>(QStringLiteral("LoadAction"));
    for (QAction* a : {CopyAction, CopyAllAction, SaveAction, LimitsAction, load})
        if (a) a->setEnabled(!running);
    CancelExportAction->setVisible(running);
    if (running)
        CancelExportAction->setText(export_->Kind() == ExportTask::Kind::Copy ? tr("Zrušit kopírování")
                                                                              : tr("Zrušit ukládání"));
}

const QString& TForm2::SaveFolder() const { return export_->SaveFolder(); }
void TForm2::SetSaveFolder(const QString& folder) { export_->SetSaveFolder(folder); }
void TForm2::SetFileNameAsker(std::function<QString()> ask) { export_->SetFileNameAsker(std::move(ask)); }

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
        SolutionList->selectionModel()->setCurrentIndex(
            at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        SolutionList->scrollTo(at, QAbstractItemView::EnsureVisible);
    } else if (!listHeld_ && !solutions_->Order().Sorted()) {
        SolutionList->scrollToBottom();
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
    FoundCount->setToolTip(passing && solutions_->Listed() > 0
                               ? tr("Vyhovuje %1 z %2").arg(Grouped(*passing), Grouped(solutions_->Listed()))
                               : QString());
}

}  // namespace planetovka
