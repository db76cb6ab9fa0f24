/*
 * Turns a listed row into the text or the sort number of one cell, both driven by the same column
 * table. An entry with a non-negative check sends the cell through the row's figures; the others
 * call their value function on the record. On the check path the figures are found first, and
 * marked against limits only once they exist. A row without figures therefore ends early: an empty
 * cell, no number, no pass.
 */
#include "core/list_columns.h"

#include <charconv>
#include <cmath>

#include "core/check_texts.h"
#include "core/list_checks.h"

namespace planetovka {

namespace {

// A column of the checks, with their caption (check_texts.cpp's constant
// table, initialised before this one).
SolutionColumn CheckEntry(CheckColumn c, int width)
{
    // The value function is null here, so callers must test check before they call value.
    return {CheckColumnCaption(c), width, 0, false, nullptr, static_cast<int>(c)};
}

}  // namespace

// The export takes the verdict's place as kRecordColumnCount plus its CheckColumn, so the check
// entries follow the record's nine in the enum's order.
const SolutionColumn kSolutionColumns[kSolutionColumnCount] = {
    {"     z1  ", 80, 0, false, [](const SolutionRecord& r) { return static_cast<double>(r.z1); }},
    {"     zs  ", 80, 0, false, [](const SolutionRecord& r) { return static_cast<double>(r.zS); }},
    {"     z2  ", 80, 0, false, [](const SolutionRecord& r) { return static_cast<double>(r.z2); }},
    {"     x1", 80, 4, false, [](const SolutionRecord& r) { return r.x1; }},
    {"      xs", 80, 4, false, [](const SolutionRecord& r) { return r.xS; }},
    {"      x2", 80, 4, false, [](const SolutionRecord& r) { return r.x2; }},
    {" mezera", 78, 3, true, [](const SolutionRecord& r) { return r.gap; }},
    {"   D [%]", 78, 3, false, [](const SolutionRecord& r) { return r.D; }},
    {"     aw", 92, 4, false, [](const SolutionRecord& r) { return r.aw; }},
    CheckEntry(CheckColumn::ContactRatio1S, 56),
    CheckEntry(CheckColumn::ContactRatioS2, 56),
    CheckEntry(CheckColumn::TipThickness, 56),
    CheckEntry(CheckColumn::Verdict, 260),
    CheckEntry(CheckColumn::SafetyContact, 56),
    CheckEntry(CheckColumn::SafetyBending, 56),
    CheckEntry(CheckColumn::LeastWidth, 64),
};

// Compares the counts only (16 - 9 = 7): an entry left out of the table would still compile,
// filled with a null value and check -1.
static_assert(kCheckColumns == kSolutionColumnCount - kRecordColumnCount);
// The cell writers are given no buffer size, so their longest texts must fit.
static_assert(kMostCellChars >= kMostGeneralChars && kMostCellChars >= kMostCheckCellChars);

namespace {

const RowFigures* FiguresOf(const ListedRow& row)
{
    if (row.figures) return row.figures;
    return row.checks ? row.checks->FiguresKept(row.index) : nullptr;
}

CheckFailures MarkOf(const ListedRow& row, const RowFigures& figures)
{
    if (row.marks) return row.marks->Mark(figures);
    return row.checks ? row.checks->Mark(figures) : CheckFailures{};
}

}  // namespace

std::optional<RowChecks> KeptChecks(const ListedRow& row)
{
    const RowFigures* figures = FiguresOf(row);
    if (!figures) return std::nullopt;
    return RowChecks{*figures, MarkOf(row, *figures)};
}

// Both below run for every row of a filter or a sort: they read the kept
// figures in place, and mark them only where the marks count.
bool PassesChecks(const ListedRow& row)
{
    const RowFigures* figures = FiguresOf(row);
    // A safety below its minimum fails the row as a check does.
    return figures && !RowChecks{*figures, MarkOf(row, *figures)}.Any();
}

std::optional<double> CheckColumnValue(const ListedRow& row, int check)
{
    const RowFigures* figures = FiguresOf(row);
    if (!figures) return std::nullopt;
    const auto column = static_cast<CheckColumn>(check);
    // Only the verdict gets real marks; another column whose value came to depend on them must be
    // added here.
    const RowChecks kept{*figures, column == CheckColumn::Verdict ? MarkOf(row, *figures) : CheckFailures{}};
    const double v = CheckCellValue(kept, column);
    // NaN compares false with everything and would upset a sort's ordering.
    if (std::isnan(v)) return std::nullopt;
    return v;
}

void ListedRows::ForEach(std::int64_t first, std::int64_t last, const Visit& f) const
{
    // The row is a temporary: f must copy what it keeps.
    for (std::int64_t i = first; i < last; ++i) f(i, Row(i));
}

char* WriteCell(char* out, const ListedRow& row, int column, std::string_view decimalSeparator)
{
    const SolutionColumn& c = kSolutionColumns[column];
    if (c.check >= 0) {
        const std::optional<RowChecks> kept = KeptChecks(row);
        return kept ? WriteCheckCell(out, *kept, static_cast<CheckColumn>(c.check), decimalSeparator) : out;
    }
    if (c.needsGap && !row.gapShown) return out;
    const double v = c.value(row.record);
    // A long long takes at most 20 characters, so the conversion cannot run out of room; no
    // terminating null is written.
    if (c.digits == 0) return std::to_chars(out, out + kMostCellChars, static_cast<long long>(v)).ptr;
    return WriteGeneral(out, v, c.digits, decimalSeparator);
}

std::string_view ColumnHeading(int column)
{
    // Trims a view of the table's own text: "   D [%]" gives "D [%]", its inner blank kept.
    std::string_view caption = kSolutionColumns[column].caption;
    while (!caption.empty() && caption.front() == ' ') caption.remove_prefix(1);
    while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
    return caption;
}

}  // namespace planetovka
