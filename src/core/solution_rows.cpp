#include "core/solution_rows.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <utility>

#include "core/large_memory.h"

namespace planetovka {

static_assert(sizeof(SolutionRow) == 32, "a listed row costs 32 bytes");
static_assert(kRecordColumnCount == 9, "RunTable::SortKeys has a case for each of the record's columns");

namespace {

constexpr std::size_t kBlockBytes = sizeof(SolutionRow) * static_cast<std::size_t>(SolutionRows::kBlockRows);

// A block on a boundary of its size, on large pages: a search that lists
// millions of rows writes hundreds of megabytes of fresh memory, and in 4 KB
// pages the system's faults for it cost the workers more than finding the
// rows (and contend between them).
SolutionRow* AllocateBlock() { return static_cast<SolutionRow*>(AllocateLarge(kBlockBytes, kBlockBytes)); }

}  // namespace

void SolutionRows::FreeBlock::operator()(SolutionRow* block) const { FreeLarge(block, kBlockBytes, kBlockBytes); }

SolutionRows::SolutionRows() { SetCapacity(std::numeric_limits<int>::max()); }

SolutionRows::~SolutionRows() = default;

void SolutionRows::Begin(const SearchStart& start) { table_.start = start; }

const DesignParams* SolutionRows::Keep(const DesignParams& p) { return &params_.emplace_back(p); }

void SolutionRows::SetCapacity(std::int64_t rows, std::int64_t workerBlocks)
{
    const std::int64_t blocks = std::max<std::int64_t>(rows, 0) / kBlockRows + 1;
    std::lock_guard<std::mutex> lock(blocksMutex_);
    capacityBlocks_ = blocks + workerBlocks;
}

bool SolutionRows::NewBlock(SolutionRow*& begin, SolutionRow*& end)
{
    std::lock_guard<std::mutex> lock(blocksMutex_);
    if (static_cast<std::int64_t>(blocks_.size()) >= capacityBlocks_) return false;
    // Memory that runs out is a full list, not the end of the program.
    try {
        // Room first, so that a block is never taken without a place to
        // keep it; doubled, not one more each time, under the lock every
        // worker waits on.
        if (blocks_.size() == blocks_.capacity()) blocks_.reserve(std::max<std::size_t>(64, 2 * blocks_.capacity()));
        if (spare_.empty()) {
            blocks_.emplace_back(AllocateBlock());
        } else {
            blocks_.push_back(std::move(spare_.back()));
            spare_.pop_back();
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    begin = blocks_.back().get();
    end = begin + kBlockRows;
    return true;
}

void SolutionRows::Append(const RowRun& run)
{
    if (run.count <= 0) return;
    table_.runs.push_back(run);
    table_.runFirstRow.push_back(table_.count);
    table_.count += run.count;
}

std::size_t RunTable::RunIndex(std::int64_t row) const
{
    const auto after = std::upper_bound(runFirstRow.begin(), runFirstRow.end(), row);
    return static_cast<std::size_t>(after - runFirstRow.begin() - 1);
}

namespace {

ListedRow RowOf(const RunTable& table, const RowRun& run, std::int64_t index, const SolutionRow& stored)
{
    const SearchStart& start = table.start;
    // Every member written once: a row zeroed first and then filled cost a
    // sort's reading of the rows a third of its time.
    return ListedRow{
        .record = {.z1 = run.z1,
                   .zS = run.zS,
                   .z2 = stored.z2,
                   // As the search's grid walk gave them.
                   .x1 = CleanShift(ShiftGridValue(run.params->x1min, start.x1Step, run.x1Base + stored.x1At)),
                   .xS = CleanShift(ShiftGridValue(run.params->xSmin, start.xSStep, run.xSBase + stored.xSAt)),
                   .x2 = stored.x2,
                   .gap = stored.gap,
                   .D = ListedDeviation(start.mode, start.uTarget, run.z1, stored.z2),
                   .aw = stored.aw},
        .gapShown = run.params->k > 2,
        .checks = table.checks,
        .index = index,
        .marks = table.marks,
        .figures = nullptr,
    };
}

// The rows listed when it was made, read from any thread.
class RowsSnapshot final : public ListedRows, public ColumnKeys {
public:
    explicit RowsSnapshot(RunTable table) : table_(std::move(table))
    {
        // The limits in force now, for the whole of what reads the snapshot.
        if (table_.marks) {
            marks_ = *table_.marks;
            table_.marks = &marks_;
        }
    }
    std::int64_t Count() const override { return table_.count; }
    ListedRow Row(std::int64_t index) const override { return table_.Row(index); }
    void ForEach(std::int64_t first, std::int64_t last, const Visit& f) const override
    {
        table_.ForEach(first, last, f);
    }
    void SortKeys(int column, bool descending, std::int64_t first, std::int64_t last, KeyedRow* out) const override
    {
        table_.SortKeys(column, descending, first, last, out);
    }

private:
    RunTable table_;
    CheckMarks marks_;
};

}  // namespace

ListedRow RunTable::Row(std::int64_t row) const
{
    const std::size_t at = RunIndex(row);
    const RowRun& run = runs[at];
    return RowOf(*this, run, row, run.rows[row - runFirstRow[at]]);
}

void RunTable::ForEach(std::int64_t first, std::int64_t last, const ListedRows::Visit& f) const
{
    if (first >= last) return;
    for (std::size_t at = RunIndex(first); at < runs.size() && runFirstRow[at] < last; ++at) {
        const RowRun& run = runs[at];
        const std::int64_t begin = std::max(first, runFirstRow[at]);
        const std::int64_t end = std::min(last, runFirstRow[at] + run.count);
        for (std::int64_t row = begin; row < end; ++row)
            f(row, RowOf(*this, run, row, run.rows[row - runFirstRow[at]]));
    }
}

namespace {

// The keys of a run's rows [begin, end) by one of the record's columns:
// key(stored) of each, without the rest of the record.
template <typename Key>
KeyedRow* RunKeys(const SolutionRow* stored, std::int64_t begin, std::int64_t end, std::int64_t index, KeyedRow* out,
                  Key key)
{
    for (std::int64_t i = begin; i < end; ++i, ++index) *out++ = {key(stored[i]), static_cast<std::int32_t>(index)};
    return out;
}

// The key of a value that repeats from row to row (D by z2, a shift by its
// grid position): of(part(row)), computed once for each change of the part.
template <typename Part, typename Of>
auto Repeating(Part part, Of of)
{
    using P = decltype(part(std::declval<const SolutionRow&>()));
    return [part, of, last = P(), key = std::uint64_t{0}, known = false](const SolutionRow& row) mutable {
        const P p = part(row);
        if (!known || p != last) {
            known = true;
            last = p;
            key = of(p);
        }
        return key;
    };
}

}  // namespace

void RunTable::SortKeys(int column, bool descending, std::int64_t first, std::int64_t last, KeyedRow* out) const
{
    if (first >= last) return;
    if (kSolutionColumns[column].check >= 0) {
        // The checks' figures, kept or not, as every row reads them.
        ForEach(first, last, [&](std::int64_t i, const ListedRow& row) {
            *out++ = {SortKey(ColumnValue(row, column), descending), static_cast<std::int32_t>(i)};
        });
        return;
    }
    for (std::size_t at = RunIndex(first); at < runs.size() && runFirstRow[at] < last; ++at) {
        const RowRun& run = runs[at];
        const std::int64_t begin = std::max(first, runFirstRow[at]) - runFirstRow[at];
        const std::int64_t end = std::min(last, runFirstRow[at] + run.count) - runFirstRow[at];
        const std::int64_t index = runFirstRow[at] + begin;
        const auto keys = [&](auto key) { out = RunKeys(run.rows, begin, end, index, out, key); };
        const auto of = [descending](double value) { return SortKey(value, descending); };
        // As RowOf writes the record, and ColumnValue reads it.
        switch (column) {
        case 0: keys([k = of(run.z1)](const SolutionRow&) { return k; }); break;
        case 1: keys([k = of(run.zS)](const SolutionRow&) { return k; }); break;
        case 2: keys([of](const SolutionRow& r) { return of(r.z2); }); break;
        case 3:
            keys(Repeating([](const SolutionRow& r) { return r.x1At; },
                           [&](std::uint16_t x1At) {
                               return of(
                                   CleanShift(ShiftGridValue(run.params->x1min, start.x1Step, run.x1Base + x1At)));
                           }));
            break;
        case 4:
            keys(Repeating([](const SolutionRow& r) { return r.xSAt; },
                           [&](std::uint16_t xSAt) {
                               return of(
                                   CleanShift(ShiftGridValue(run.params->xSmin, start.xSStep, run.xSBase + xSAt)));
                           }));
            break;
        case 5: keys([of](const SolutionRow& r) { return of(r.x2); }); break;
        case 6:
            if (run.params->k > 2)
                keys([of](const SolutionRow& r) { return of(r.gap); });
            else
                keys([](const SolutionRow&) { return kNoValueKey; });
            break;
        case 7:
            keys(
                Repeating([](const SolutionRow& r) { return r.z2; },
                          [&](std::int32_t z2) { return of(ListedDeviation(start.mode, start.uTarget, run.z1, z2)); }));
            break;
        default: keys([of](const SolutionRow& r) { return of(r.aw); }); break;
        }
    }
}

void SolutionRows::ForEach(std::int64_t first, std::int64_t last, const Visit& f) const
{
    table_.ForEach(first, last, f);
}

std::unique_ptr<const ListedRows> SolutionRows::Snapshot() const { return std::make_unique<RowsSnapshot>(table_); }

std::int64_t SolutionRows::Bytes() const
{
    std::lock_guard<std::mutex> lock(blocksMutex_);
    return static_cast<std::int64_t>(blocks_.size()) * kBlockRows * static_cast<std::int64_t>(sizeof(SolutionRow)) +
           static_cast<std::int64_t>(table_.runs.capacity() * sizeof(RowRun) +
                                     table_.runFirstRow.capacity() * sizeof(std::int64_t) +
                                     params_.size() * sizeof(DesignParams));
}

bool SolutionRows::GapShown(std::int64_t row) const { return Params(row)->k > 2; }

const DesignParams* SolutionRows::Params(std::int64_t row) const { return table_.runs[table_.RunIndex(row)].params; }

void SolutionRows::Clear()
{
    std::lock_guard<std::mutex> lock(blocksMutex_);
    for (Block& b : blocks_) {
        if (spare_.size() == kSpareBlocks) break;
        spare_.push_back(std::move(b));
    }
    // A list can hold millions of rows: their memory goes back.
    std::vector<Block>().swap(blocks_);
    std::vector<RowRun>().swap(table_.runs);
    std::vector<std::int64_t>().swap(table_.runFirstRow);
    table_.count = 0;
    params_.clear();
}

}  // namespace planetovka
