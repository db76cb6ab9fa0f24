// The designer's list of solutions on the screen: a table whose rows are all
// of one height, so that where a row lies is its number times that height.
// A table view keeps a header section for every row (8 bytes, and work over
// all of them at every change of the rows, whether the header shows or not);
// a search lists tens of millions of rows.  This view keeps nothing per row:
// rows added, a new order or a filter cost the same for ten rows as for fifty
// million, and the rows painted are the only ones it reads.
//
// It behaves as the table it replaces: the columns' header above (clicked,
// resized, scrolled by whole columns), rows scrolled by pixels, the grid, the
// selection and the keys of an item view (Up, Down, PageUp, PageDown; Home
// and End within the row, with Ctrl to the first and last row), the cells
// painted by the view's delegate with their tooltips.
#pragma once

#include <QAbstractItemView>
#include <QMetaObject>
#include <cstdint>
#include <vector>

class QHeaderView;

namespace planetovka {

class SolutionListView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit SolutionListView(QWidget* parent = nullptr);
    ~SolutionListView() override;

    void setModel(QAbstractItemModel* model) override;
    QHeaderView* horizontalHeader() const { return header_; }

    // Every row's height in pixels, its grid line included.
    void setRowHeight(int height);
    int rowHeight() const { return rowHeight_; }
    // Places in the viewport's coordinates: the row or column at a y or x
    // (−1: none there), the top of a row and the left of a column.
    int rowAt(int y) const;
    int rowViewportPosition(int row) const;
    int columnAt(int x) const;
    int columnViewportPosition(int column) const;
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    bool showGrid() const { return showGrid_; }
    void setShowGrid(bool show);
    // A click on the header never sorts the model here: the window orders
    // the list itself (TForm2::HeaderClicked).
    bool isSortingEnabled() const { return false; }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;
    // The widest cell of the column among the rows in view.
    int sizeHintForColumn(int column) const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;

private:
    int Rows() const;
    int Columns() const;
    std::int64_t ContentHeight() const { return static_cast<std::int64_t>(Rows()) * rowHeight_; }
    // The rows a band of the viewport shows, clipped to the list: false when
    // it shows none.
    bool RowsIn(int top, int bottom, int& first, int& last) const;
    // The header's offset that shows `column` as the first.
    int OffsetOfColumn(int column) const;
    // The header and the scroll bars placed for the rows and columns as
    // they are now, and everything painted again.
    void Relayout();

    QHeaderView* header_;
    int rowHeight_ = 20;
    bool showGrid_ = true;
    bool inGeometries_ = false;
    std::vector<QMetaObject::Connection> modelConnections_;
};

}  // namespace planetovka
