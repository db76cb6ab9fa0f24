// The designer's list: the user's hold of it, its order, its filter, the
// count of the rows that pass and the copy of one row.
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

}  // namespace planetovka
