#include "designer/solution_model.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <utility>

#include <sys/resource.h>

#include "core/check_texts.h"
#include "core/large_memory.h"
#include "core/parallel_search.h"
#include "designer/check_cells.h"
#include "entry/core_texts.h"

namespace planetovka {

std::string DecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

QColor FailedRowColour() { return QGuiApplication::palette().color(QPalette::Active, QPalette::PlaceholderText); }

SolutionModel::SolutionModel(QObject* parent) : QAbstractTableModel(parent), checks_(rowsToCheck_, SearchThreads())
{
    rows_.SetChecks(&checks_);
    keptMemory_.setInterval(static_cast<int>(kKeptSeconds * 1000 / 2));
    connect(&keptMemory_, &QTimer::timeout, this, [this] {
        if ((KeptLargeBytes() == 0 && checks_.KeptBytes() == 0) || (releasing_.Started() && !releasing_.Done())) return;
        releasing_ = WorkPool::Shared().Start([this](std::stop_token) {
            // A system short of memory gets all of it back at once.
            const bool now = SystemShortOfMemory();
            if (now)
                ReleaseKeptLarge();
            else
                ReleaseStaleLarge();
            checks_.ReleaseKept(now ? 0 : kKeptSeconds);
        });
    });
    keptMemory_.start();
}

void SolutionModel::Publish()
{
    if (!HasStaged()) return;
    // The view's new rows, as its Prepare gives them, made rows of the list.
    // Prepare allocates what Commit needs: a failure leaves the list as it
    // was, and it goes back to the search's order and every row, which
    // need no memory of their own.
    const auto insert = [this] {
        const int before = Count();
        // The rows the persistent indices (the selection, the current row)
        // stand on, by search index, while the view is as they know it.
        std::vector<std::pair<int, std::int64_t>> held;
        for (const QModelIndex& index : persistentIndexList())
            if (index.row() < before) held.emplace_back(index.row(), SearchIndex(index.row()));

        std::int64_t added = 0;
        try {
            added = view_.Prepare(rows_);
        } catch (...) {
            publishFailed_ = true;
            beginResetModel();
            view_.Clear();
            SortOrder none;
            view_.SetOrder(rows_, none);
            view_.SetFilter(rows_, RowFilter());
            view_.Add(rows_);
            endResetModel();
            return;
        }
        if (added == 0) {
            view_.Commit();
            return;
        }
        // The new rows as rows after the last: the persistent indices keep
        // their rows' numbers ...
        beginInsertRows(QModelIndex(), before, before + static_cast<int>(added) - 1);
        const bool kept = view_.Commit();
        endInsertRows();
        if (kept) return;
        // ... and where the merge has moved their rows, they follow them.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        for (const QModelIndex& index : from) {
            const auto at =
                std::find_if(held.begin(), held.end(), [&](const auto& h) { return h.first == index.row(); });
            to << (at == held.end() ? index : this->index(RowOf(at->second), index.column()));
        }
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    };
    if (!view_.Background()) {
        // Every staged row, here and now (with what a merge begun beside
        // the search has done, if it is done).
        insert();
        return;
    }
    // Beside a running search a sorted list merges on a thread of its own:
    // what it has merged is shown, and the rows staged since go to it next.
    if (view_.Merging() && !view_.MergeDone()) return;
    if (view_.MergeDone()) insert();
    if (HasStaged()) view_.BeginMerge(rows_.Snapshot());
}

template <typename Change>
void SolutionModel::Reorder(Change change)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList from = persistentIndexList();
    std::vector<std::int64_t> searchIndices;
    for (const QModelIndex& index : from)
        searchIndices.push_back(index.row() < Count() ? SearchIndex(index.row()) : -1);
    change();
    QModelIndexList to;
    for (std::size_t i = 0; i < searchIndices.size(); ++i) {
        const int row = searchIndices[i] >= 0 ? RowOf(searchIndices[i]) : -1;
        to << (row >= 0 ? index(row, from[static_cast<qsizetype>(i)].column()) : QModelIndex());
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool SolutionModel::SetOrder(SortOrder order)
{
    if (order == view_.Order()) return true;
    StopReaders(kListView);
    bool done = true;
    Reorder([&] {
        try {
            view_.SetOrder(rows_, order);
        } catch (...) {
            done = false;
        }
    });
    return done;
}

bool SolutionModel::SetFilter(RowFilter filter)
{
    StopReaders(kListView);
    // The number of rows changes: a reset, after which the window selects
    // its row again.
    bool done = true;
    beginResetModel();
    try {
        view_.SetFilter(rows_, std::move(filter));
    } catch (...) {
        done = false;
    }
    endResetModel();
    return done;
}

void SolutionModel::SetRowLimit(std::int64_t rows)
{
    // A list cannot have more rows than an int counts.
    rowLimit_ = std::clamp<std::int64_t>(rows, 0, std::numeric_limits<int>::max());
    rows_.SetCapacity(rowLimit_);
}

void SolutionModel::StopReaders(unsigned data)
{
    // A merge beside the search reads everything: the rows of its snapshot,
    // their figures and marks (a filter, a sort by a check), the view.
    view_.StopMerge();
    // The checks' bulk run reads the rows and writes their figures.
    if (data & (kListRows | kListFigures)) checks_.Cancel();
    const std::vector<ListReader*> readers = readers_;
    for (ListReader* reader : readers)
        if (reader->Reads() & data) reader->StopReading();
}

void SolutionModel::AddReader(ListReader* reader) { readers_.push_back(reader); }

void SolutionModel::RemoveReader(ListReader* reader) { std::erase(readers_, reader); }

void SolutionModel::Clear()
{
    beginResetModel();
    StopReaders(kListRows | kListFigures | kListLimits | kListView);
    // The figures' memory stays for the next list's.
    checks_.ClearForNext();
    passingTo_ = passing_ = 0;
    view_.Clear();
    rows_.Clear();
    endResetModel();
}

void SolutionModel::SetLimits(const CheckLimits& limits)
{
    // Another tool or ring tip makes other figures: the kept ones go, and
    // their readers stop first.
    const bool refigured = ToolOf(limits) != ToolOf(checks_.Limits());
    StopReaders(kListLimits | (refigured ? kListFigures : 0U));
    checks_.SetLimits(limits);
    passingTo_ = passing_ = 0;
    const int column = Order().column;
    if (column >= 0 && kSolutionColumns[column].check == static_cast<int>(CheckColumn::Verdict))
        Reorder([&] {
            try {
                view_.SetOrder(rows_, Order());
            } catch (...) {
                // The rows stay in their last order.
            }
        });
    if (Count() > 0)
        emit dataChanged(index(0, 0), index(Count() - 1, kColumns - 1),
                         {Qt::DisplayRole, Qt::ForegroundRole, Qt::ToolTipRole});
}

void SolutionModel::SetLoad(const RatingInputs& inputs)
{
    if (inputs == checks_.Load()) return;
    // Other inputs make other figures, and other marks of the safeties: the
    // kept figures go, as after another tool, and their readers stop first.
    StopReaders(kListFigures | kListLimits);
    checks_.SetLoad(inputs);
    passingTo_ = passing_ = 0;
    if (Count() > 0)
        emit dataChanged(index(0, 0), index(Count() - 1, kColumns - 1),
                         {Qt::DisplayRole, Qt::ForegroundRole, Qt::ToolTipRole});
}

SolutionModel::PassingCount SolutionModel::Passing(std::int64_t most)
{
    const std::int64_t end = std::min(Listed(), passingTo_ + most);
    for (; passingTo_ < end; ++passingTo_) {
        const std::optional<RowChecks> kept = checks_.Kept(passingTo_);
        if (!kept) return {};
        if (!kept->Any()) ++passing_;
    }
    if (passingTo_ < Listed()) return {std::nullopt, true};
    return {passing_, false};
}

namespace {

// A figure of /proc's "Name:   value kB" lines, in bytes; -1 when absent.
std::int64_t ProcKilobytes(const char* file, const char* name)
{
    std::ifstream in(file);
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0) return std::atoll(line.c_str() + key.size()) * 1024;
    return -1;
}

}  // namespace

std::size_t ListedRowBytes()
{
    // A sort takes per row: the keys beside the sequence while a search
    // runs (12), the keyed rows it sorts (16), the new sequence and keys
    // (12), and the last sequence until the new one is whole (12).
    constexpr std::size_t kSortBytes = 52;
    return sizeof(SolutionRow) + ListChecks::kBytesPerRow + kSortBytes;
}

std::int64_t RowsMemoryAllows(std::size_t bytesPerRow)
{
    constexpr std::int64_t kMostRows = 50'000'000;
    std::int64_t bytes = std::numeric_limits<std::int64_t>::max();
    const std::int64_t kept = static_cast<std::int64_t>(KeptLargeBytes()) + ListChecks::KeptBytesAll();
    if (const std::int64_t available = ProcKilobytes("/proc/meminfo", "MemAvailable"); available >= 0)
        bytes = std::min(bytes, (available + kept) / 2);
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::int64_t used = std::max<std::int64_t>(ProcKilobytes("/proc/self/status", "VmSize") - kept, 0);
        bytes = std::min(bytes, std::max<std::int64_t>(static_cast<std::int64_t>(limit.rlim_cur) - used, 0) / 2);
    }
    return std::min(kMostRows, bytes / static_cast<std::int64_t>(bytesPerRow));
}

std::optional<SolutionRecord> SolutionModel::Record(int row) const
{
    if (row < 0 || row >= Count()) return std::nullopt;
    return rows_.Record(SearchIndex(row));
}

QString SolutionModel::CellText(int row, int column) const
{
    if (row < 0 || row >= Count() || column < 0 || column >= kColumns) return QString();
    // The list alone writes its reals in the user's locale; every label and
    // field of the program uses a point.
    const std::string separator = DecimalSeparator();
    char text[kMostCellChars + 16];
    const std::int64_t searchIndex = SearchIndex(row);
    // A row painted has its checks computed now, unless they are kept.
    if (const int check = kSolutionColumns[column].check; check >= 0) {
        const auto c = static_cast<CheckColumn>(check);
        const QString cell =
            QString::fromUtf8(text, WriteCheckCell(text, checks_.Row(searchIndex), c, separator.substr(0, 8)) - text);
        return c == CheckColumn::Verdict ? VerdictText(cell) : cell;
    }
    const ListedRow listed = rows_.Row(searchIndex);
    return QString::fromUtf8(text, WriteCell(text, listed, column, separator.substr(0, 8)) - text);
}

QStringList SolutionModel::RowTexts(int row) const
{
    QStringList cells;
    for (int c = 0; c < kColumns && row >= 0 && row < Count(); ++c) cells << CellText(row, c);
    return cells;
}

ListSnapshot SolutionModel::Snapshot() const { return ListSnapshot{rows_.Snapshot(), view_.Snapshot()}; }

ViewRows SolutionModel::Places(const std::vector<int>& places) const
{
    ViewRows v;
    v.identity = false;
    for (const int p : places)
        if (p >= 0 && p < Count()) v.rows.push_back(static_cast<std::int32_t>(SearchIndex(p)));
    v.count = static_cast<std::int64_t>(v.rows.size());
    return v;
}

int SolutionModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

int SolutionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant SolutionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    if (role == Qt::DisplayRole) return CellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (index.row() >= Count()) return QVariant();
    if (role == Qt::ForegroundRole) {
        if (checks_.Row(SearchIndex(index.row())).Any()) return FailedRowColour();
        return QVariant();
    }
    if (role == Qt::ToolTipRole) {
        const QString tip = CheckRowToolTip(checks_, SearchIndex(index.row()));
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    return QVariant();
}

QVariant SolutionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return QVariant();
    if (role == Qt::DisplayRole) return CoreText(kSolutionColumns[section].caption);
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
    // A row that fails a check is drawn muted, unless selected.
    const QVariant foreground = selected ? QVariant() : index.data(Qt::ForegroundRole);
    const QPalette::ColorRole text = selected ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(foreground.isValid() ? foreground.value<QColor>() : option.palette.color(group, text));
    constexpr int kMargin = 3;
    painter->drawText(option.rect.adjusted(kMargin, 0, -kMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
}

}  // namespace planetovka
