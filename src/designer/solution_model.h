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

    // A search hands its solutions over one by one, far faster than a view
    // could follow: they are staged behind the last row, and Publish makes
    // them rows of the list in one step.  gapShown: the row's gap column has
    // a text (there is a gap only between three or more satellites, as they
    // were counted when the solution was found).
    void Stage(const SolutionRecord& r, bool gapShown);
    void Publish();
    bool HasStaged() const { return staged_ > rows_; }

    // Removes every row and every staged record.  The memory of a few blocks
    // is kept for the next search (storing a record in fresh memory costs the
    // system more than finding it costs the search); the rest is freed.
    void Clear();

    // The record of a row; nullptr outside the list.
    const SolutionRecord* Record(int row) const;
    int Count() const { return rows_; }

    // The text of one cell, with the locale's decimal separator.
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Fixed blocks rather than one array: growing never copies what is
    // stored, and a million rows never need twice their memory at once.
    static constexpr int kBlockBits = 14;
    static constexpr int kBlockRows = 1 << kBlockBits;
    static constexpr std::size_t kSpareBlocks = 16;  // 16 MB
    using Block = std::vector<SolutionRecord>;  // reserved to kBlockRows, never grown
    std::vector<Block> blocks_;
    std::vector<Block> spare_;
    int rows_ = 0;    // rows of the list
    int staged_ = 0;  // rows and staged records

    // Whether the gap column has texts changes seldom (only when the count of
    // satellites does during a search): kept as the first row of each run.
    struct GapRun {
        int firstRow;
        bool shown;
    };
    std::vector<GapRun> gapRuns_;
    bool GapShown(int row) const;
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
