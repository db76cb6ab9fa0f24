#include "designer/solution_list_view.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <limits>

namespace planetovka {

namespace {

int ClampToInt(std::int64_t v)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

SolutionListView::SolutionListView(QWidget* parent)
    : QAbstractItemView(parent), header_(new QHeaderView(Qt::Horizontal, this))
{
    header_->setSectionsClickable(true);
    connect(header_, &QHeaderView::sectionResized, this, &SolutionListView::Relayout);
    connect(header_, &QHeaderView::geometriesChanged, this, &SolutionListView::updateGeometries);
    // A double click on a section's edge fits the column to its caption
    // and to the cells in view.
    connect(header_, &QHeaderView::sectionHandleDoubleClicked, this, [this](int column) {
        header_->resizeSection(column, std::max(sizeHintForColumn(column), header_->sectionSizeHint(column)));
    });
    setVerticalScrollMode(ScrollPerPixel);
}

// A view closed as it goes (a window of its own) hides its header, which
// tells its new geometry: no longer to this view.
SolutionListView::~SolutionListView()
{
    disconnect(header_, nullptr, this, nullptr);
    for (const QMetaObject::Connection& c : modelConnections_) disconnect(c);
}

void SolutionListView::setModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& c : modelConnections_) disconnect(c);
    modelConnections_.clear();
    QAbstractItemView::setModel(model);
    header_->setModel(model);
    if (model) {
        // Rows added come to rowsInserted, a reset to reset(); every other
        // change of the rows lays the view out anew (a fixed cost).
        modelConnections_ = {
            connect(model, &QAbstractItemModel::rowsRemoved, this, &SolutionListView::Relayout),
            connect(model, &QAbstractItemModel::rowsMoved, this, &SolutionListView::Relayout),
            connect(model, &QAbstractItemModel::layoutChanged, this, &SolutionListView::Relayout),
        };
    }
    Relayout();
}

int SolutionListView::Rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int SolutionListView::Columns() const { return header_->count(); }

void SolutionListView::Relayout()
{
    updateGeometries();
    viewport()->update();
}

void SolutionListView::rowsInserted(const QModelIndex& parent, int first, int last)
{
    QAbstractItemView::rowsInserted(parent, first, last);
    Relayout();
}

void SolutionListView::reset()
{
    QAbstractItemView::reset();
    Relayout();
}

void SolutionListView::setRowHeight(int height)
{
    rowHeight_ = std::max(height, 1);
    Relayout();
}

void SolutionListView::setShowGrid(bool show)
{
    if (show == showGrid_) return;
    showGrid_ = show;
    viewport()->update();
}

int SolutionListView::rowAt(int y) const
{
    const std::int64_t at = static_cast<std::int64_t>(y) + verticalOffset();
    if (at < 0) return -1;
    const std::int64_t row = at / rowHeight_;
    return row < Rows() ? static_cast<int>(row) : -1;
}

int SolutionListView::rowViewportPosition(int row) const
{
    if (row < 0 || row >= Rows()) return -1;
    return ClampToInt(static_cast<std::int64_t>(row) * rowHeight_ - verticalOffset());
}

int SolutionListView::columnAt(int x) const { return header_->logicalIndexAt(x); }

int SolutionListView::columnViewportPosition(int column) const { return header_->sectionViewportPosition(column); }

int SolutionListView::columnWidth(int column) const { return header_->sectionSize(column); }

void SolutionListView::setColumnWidth(int column, int width) { header_->resizeSection(column, width); }

bool SolutionListView::RowsIn(int top, int bottom, int& first, int& last) const
{
    const std::int64_t offset = verticalOffset();
    const std::int64_t from = std::max<std::int64_t>(top + offset, 0) / rowHeight_;
    const std::int64_t to = std::min<std::int64_t>((bottom + offset) / rowHeight_, Rows() - 1);
    if (bottom + offset < 0 || from > to) return false;
    first = static_cast<int>(from);
    last = static_cast<int>(to);
    return true;
}

int SolutionListView::horizontalOffset() const { return header_->offset(); }

int SolutionListView::verticalOffset() const { return verticalScrollBar()->value(); }

bool SolutionListView::isIndexHidden(const QModelIndex&) const { return false; }

QRect SolutionListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()) return QRect();
    // The grid line on a cell's right and bottom is not the cell's.
    const int grid = showGrid_ ? 1 : 0;
    return QRect(columnViewportPosition(index.column()), rowViewportPosition(index.row()),
                 columnWidth(index.column()) - grid, rowHeight_ - grid);
}

QModelIndex SolutionListView::indexAt(const QPoint& point) const
{
    const int row = rowAt(point.y());
    const int column = columnAt(point.x());
    if (row < 0 || column < 0 || !model()) return QModelIndex();
    return model()->index(row, column, rootIndex());
}

int SolutionListView::OffsetOfColumn(int column) const
{
    return column > 0 && column < Columns() ? header_->sectionPosition(column) : 0;
}

void SolutionListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()) return;
    const QSize view = viewport()->size();

    // Rows, by pixels.
    const std::int64_t top = static_cast<std::int64_t>(index.row()) * rowHeight_;
    const std::int64_t offset = verticalOffset();
    ScrollHint vertical = hint;
    if (vertical == EnsureVisible) {
        if (top < offset || rowHeight_ > view.height())
            vertical = PositionAtTop;
        else if (top - offset + rowHeight_ > view.height())
            vertical = PositionAtBottom;
    }
    if (vertical == PositionAtTop)
        verticalScrollBar()->setValue(ClampToInt(top));
    else if (vertical == PositionAtBottom)
        verticalScrollBar()->setValue(ClampToInt(top - view.height() + rowHeight_));
    else if (vertical == PositionAtCenter)
        verticalScrollBar()->setValue(ClampToInt(top - (view.height() - rowHeight_) / 2));

    // Columns, by whole columns: the first one in view so that the cell's
    // column is in view, at the left, the right or the middle.
    const int column = index.column();
    const int left = header_->sectionPosition(column) - header_->offset();
    const int width = columnWidth(column);
    const bool atLeft = left < 0;
    const bool atRight = left + width > view.width();
    if (!atLeft && !atRight && hint != PositionAtCenter) return;
    int first = column;
    if (hint == PositionAtCenter || atRight) {
        const int room = hint == PositionAtCenter ? view.width() / 2 : view.width();
        for (int x = width; first > 0;) {
            x += columnWidth(first - 1);
            if (x > room) break;
            --first;
        }
    }
    horizontalScrollBar()->setValue(first);
}

QModelIndex SolutionListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = Rows(), columns = Columns();
    if (!model() || rows == 0 || columns == 0) return QModelIndex();
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return model()->index(0, 0, rootIndex());
    int row = current.row(), column = current.column();
    if (isRightToLeft() && (action == MoveLeft || action == MoveRight))
        action = action == MoveLeft ? MoveRight : MoveLeft;
    switch (action) {
    case MoveUp: row = std::max(row - 1, 0); break;
    case MoveDown: row = std::min(row + 1, rows - 1); break;
    case MoveLeft: column = std::max(column - 1, 0); break;
    case MoveRight: column = std::min(column + 1, columns - 1); break;
    case MovePrevious:
        if (column > 0)
            --column;
        else if (row > 0)
            --row, column = columns - 1;
        break;
    case MoveNext:
        if (column < columns - 1)
            ++column;
        else if (row < rows - 1)
            ++row, column = 0;
        break;
    case MoveHome:
        column = 0;
        if (modifiers & Qt::ControlModifier) row = 0;
        break;
    case MoveEnd:
        column = columns - 1;
        if (modifiers & Qt::ControlModifier) row = rows - 1;
        break;
    case MovePageUp: {
        // The row a viewport's height above, keeping the column.
        const int above = rowAt(visualRect(current).bottom() - viewport()->height());
        row = above < 0 ? 0 : above;
        break;
    }
    case MovePageDown: {
        const int below = rowAt(visualRect(current).top() + viewport()->height());
        row = below < 0 ? rows - 1 : below;
        break;
    }
    }
    return model()->index(row, column, rootIndex());
}

void SolutionListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel()) return;
    const QRect r = rect.normalized();
    const QModelIndex topLeft = indexAt(r.topLeft());
    const QModelIndex bottomRight = indexAt(r.bottomRight());
    if (!topLeft.isValid() || !bottomRight.isValid()) return;
    selectionModel()->select(QItemSelection(topLeft, bottomRight), command);
}

QRegion SolutionListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const QRect view = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.model() != model() || range.parent() != rootIndex()) continue;
        // Only what lies in the viewport: a range may cover millions of rows.
        const std::int64_t offset = verticalOffset();
        const std::int64_t top = static_cast<std::int64_t>(range.top()) * rowHeight_ - offset;
        const std::int64_t bottom = static_cast<std::int64_t>(range.bottom() + 1) * rowHeight_ - offset;
        if (bottom <= 0 || top >= view.height()) continue;
        const int y0 = ClampToInt(std::max<std::int64_t>(top, 0));
        const int y1 = ClampToInt(std::min<std::int64_t>(bottom, view.height()));
        const int left = columnViewportPosition(range.left());
        const int right = columnViewportPosition(range.right()) + columnWidth(range.right());
        region += QRect(left, y0, right - left, y1 - y0).intersected(view);
    }
    return region;
}

int SolutionListView::sizeHintForColumn(int column) const
{
    if (!model() || column < 0 || column >= Columns()) return -1;
    ensurePolished();
    int first = 0, last = -1;
    if (!RowsIn(0, viewport()->height() - 1, first, last)) return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int hint = 0;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, column, rootIndex());
        hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return showGrid_ ? hint + 1 : hint;
}

void SolutionListView::updateGeometries()
{
    if (inGeometries_) return;
    inGeometries_ = true;
    const int headerHeight =
        header_->isHidden()
            ? 0
            : std::min(std::max(header_->minimumHeight(), header_->sizeHint().height()), header_->maximumHeight());
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect place = viewport()->geometry();
    header_->setGeometry(place.left(), place.top() - headerHeight, place.width(), headerHeight);

    // Without scroll bars the viewport takes all the room.
    QSize size = viewport()->size();
    const QSize most = maximumViewportSize();
    const std::int64_t height = ContentHeight();
    if (most.width() >= header_->length() && most.height() >= height) size = most;

    // Columns, scrolled by whole columns: as many of the last ones as fit
    // make the last page.
    const int columns = Columns();
    int fitting = 0;
    for (int width = 0, c = columns - 1; c >= 0; --c) {
        width += header_->sectionSize(c);
        if (width > size.width()) break;
        ++fitting;
    }
    fitting = std::max(fitting, 1);
    horizontalScrollBar()->setRange(0, std::max(columns - fitting, 0));
    horizontalScrollBar()->setPageStep(fitting);
    horizontalScrollBar()->setSingleStep(1);
    if (fitting >= columns) header_->setOffset(0);

    // Rows, by pixels; a step of the wheel or the arrows moves by about a row.
    const int rowsInView = std::clamp(size.height() / rowHeight_, 1, std::max(Rows(), 1));
    verticalScrollBar()->setPageStep(size.height());
    verticalScrollBar()->setRange(0, ClampToInt(std::max<std::int64_t>(height - size.height(), 0)));
    verticalScrollBar()->setSingleStep(std::max(size.height() / (rowsInView + 1), 2));

    inGeometries_ = false;
    QAbstractItemView::updateGeometries();
}

void SolutionListView::scrollContentsBy(int dx, int dy)
{
    if (dx != 0) {
        const int before = header_->offset();
        header_->setOffset(OffsetOfColumn(horizontalScrollBar()->value()));
        dx = before - header_->offset();
        if (isRightToLeft()) dx = -dx;
    }
    viewport()->scroll(dx, dy);
    // The grid's left edge is drawn with the first column.
    if (showGrid_ && dx > 0) viewport()->update(dx, 0, dx, viewport()->height());
}

void SolutionListView::paintEvent(QPaintEvent* event)
{
    const int columns = Columns();
    if (!model() || Rows() == 0 || columns == 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const int grid = showGrid_ ? 1 : 0;
    const auto gridColour = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    const QPen gridPen(QColor::fromRgba(gridColour), 1, Qt::SolidLine);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel* selection = selectionModel();
    // The list's cells end at its last row and column.
    const int contentRight = header_->length() - header_->offset() - 1;
    const int contentBottom = ClampToInt(ContentHeight() - verticalOffset() - 1);

    for (QRect area : event->region()) {
        area.setRight(std::min(area.right(), contentRight));
        area.setBottom(std::min(area.bottom(), contentBottom));
        int first = 0, last = 0;
        if (area.left() > area.right() || !RowsIn(area.top(), area.bottom(), first, last)) continue;
        int left = columnAt(area.left()), right = columnAt(area.right());
        if (left < 0) left = 0;
        if (right < 0) right = columns - 1;

        for (int row = first; row <= last; ++row) {
            const int y = rowViewportPosition(row);
            for (int column = left; column <= right; ++column) {
                const QModelIndex index = model()->index(row, column, rootIndex());
                QStyleOptionViewItem cell = option;
                cell.rect = QRect(columnViewportPosition(column), y, columnWidth(column) - grid, rowHeight_ - grid);
                if (selection && selection->isSelected(index)) cell.state |= QStyle::State_Selected;
                if (option.state & QStyle::State_Enabled) {
                    const bool enabled = model()->flags(index) & Qt::ItemIsEnabled;
                    if (!enabled) cell.state &= ~QStyle::State_Enabled;
                    cell.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
                }
                if (focus && index == current) cell.state |= QStyle::State_HasFocus;
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
                itemDelegateForIndex(index)->paint(&painter, cell, index);
            }
        }
        if (!showGrid_) continue;
        const QPen pen = painter.pen();
        painter.setPen(gridPen);
        for (int row = first; row <= last; ++row) {
            const int y = rowViewportPosition(row) + rowHeight_ - grid;
            painter.drawLine(area.left(), y, area.right(), y);
        }
        for (int column = left; column <= right; ++column) {
            const int x = columnViewportPosition(column) + columnWidth(column) - grid;
            painter.drawLine(x, area.top(), x, area.bottom());
        }
        // No row header stands left of the first column: the grid closes it.
        if (left == 0) painter.drawLine(0, area.top(), 0, area.bottom());
        painter.setPen(pen);
    }
}

}  // namespace planetovka
