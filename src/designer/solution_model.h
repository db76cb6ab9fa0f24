// The designer's list of solutions: one compact record per row, texts made
// only for the cells that are painted, so that a search with a million
// solutions lists them quickly and in little memory.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <vector>

#include "search.h"

namespace planetovka {

class SolutionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 9;

    using QAbstractTableModel::QAbstractTableModel;

    // Appends rows in the order given.  gapShown: the gap column has a text in
    // these rows (there is a gap only between three or more satellites).
    void Append(const std::vector<SolutionRecord>& records, bool gapShown);
    // Removes every row and frees the records.
    void Clear();

    // The record of a row; nullptr outside the list.
    const SolutionRecord* Record(int row) const;
    int Count() const { return static_cast<int>(records_.size()); }

    // The text of one cell, with the locale's decimal separator.
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<SolutionRecord> records_;
    std::vector<bool> gapShown_;
};

// Column captions and widths of the list, in column order.
struct SolutionColumn {
    const char* caption;
    int width;
};
extern const SolutionColumn kSolutionColumns[SolutionModel::kColumns];

// Paints a cell's text and the selection, nothing else: the style's general
// item painting costs several times as much and would slow a running search,
// which repaints the list as rows arrive.
class SolutionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace planetovka
