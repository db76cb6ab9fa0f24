#include "solution_model.h"

#include <QLocale>
#include <QPainter>

#include "numformat.h"

namespace planetovka {

const SolutionColumn kSolutionColumns[SolutionModel::kColumns] = {
    {"     z1  ", 80}, {"     zs  ", 80}, {"     z2  ", 80}, {"     x1", 80}, {"      xs", 80},
    {"      x2", 80},  {" mezera", 78},   {"   D [%]", 78},  {"     aw", 92},
};

namespace {

// The list alone writes its reals in the user's locale; every label and field
// of the program uses a point.
QString General(double value, int digits)
{
    QString text = QString::fromStdString(FormatGeneral(value, digits, '.'));
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

}  // namespace

void SolutionModel::Append(const std::vector<SolutionRecord>& records, bool gapShown)
{
    if (records.empty()) return;
    const int first = Count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(records.size()) - 1);
    records_.insert(records_.end(), records.begin(), records.end());
    gapShown_.insert(gapShown_.end(), records.size(), gapShown);
    endInsertRows();
}

void SolutionModel::Clear()
{
    beginResetModel();
    // Give the memory back: a list can hold millions of rows.
    std::vector<SolutionRecord>().swap(records_);
    std::vector<bool>().swap(gapShown_);
    endResetModel();
}

const SolutionRecord* SolutionModel::Record(int row) const
{
    if (row < 0 || row >= Count()) return nullptr;
    return &records_[static_cast<std::size_t>(row)];
}

QString SolutionModel::CellText(int row, int column) const
{
    const SolutionRecord* r = Record(row);
    if (!r) return QString();
    switch (column) {
    case 0: return QString::number(r->z1);
    case 1: return QString::number(r->zS);
    case 2: return QString::number(r->z2);
    case 3: return General(r->x1, 4);
    case 4: return General(r->xS, 4);
    case 5: return General(r->x2, 4);
    case 6: return gapShown_[static_cast<std::size_t>(row)] ? General(r->gap, 3) : QString();
    case 7: return General(r->D, 3);
    case 8: return General(r->aw, 4);
    default: return QString();
    }
}

int SolutionModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

int SolutionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant SolutionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    if (role == Qt::DisplayRole) return CellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return QVariant();
}

QVariant SolutionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return QVariant();
    if (role == Qt::DisplayRole) return QString::fromLatin1(kSolutionColumns[section].caption);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return QVariant();
}

Qt::ItemFlags SolutionModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void SolutionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    constexpr int kMargin = 3;
    painter->drawText(option.rect.adjusted(kMargin, 0, -kMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
}

}  // namespace planetovka
