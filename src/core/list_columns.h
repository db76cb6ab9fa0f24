// The designer's list as plain data: a listed row, the rows in the search's
// order as the list reads them, and the list's columns, each with its
// caption, its width, the number it shows and how it writes it.  The window,
// the sorting and the copy and export all go by this one table, so that a
// copied or saved cell is the cell the list shows, and a column sorts by the
// number its cells show.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/numformat.h"
#include "core/search.h"

namespace planetovka {

class ListChecks;
struct CheckMarks;
struct RowFigures;
struct RowChecks;

struct ListedRow {
    SolutionRecord record;
    // The gap was computed: three or more satellites, as they were counted
    // when the row was found.
    bool gapShown = false;
    // Where the row's checks are kept, and its search index there; none for
    // rows whose list keeps no checks.
    const ListChecks* checks = nullptr;
    std::int64_t index = -1;
    // The limits the row is marked with: its list's, or a copy that a
    // reader on another thread took with its rows.
    const CheckMarks* marks = nullptr;
    // The row's figures computed for it alone, where its list keeps none
    // yet (a copy of one row): they go before the kept ones.
    const RowFigures* figures = nullptr;
};

// The row's checks when its figures are kept (they are not computed here);
// any thread.
std::optional<RowChecks> KeptChecks(const ListedRow& row);
// A row whose figures are kept and pass every check.
bool PassesChecks(const ListedRow& row);

// The rows of a list, by their place in the search's order.
class ListedRows {
public:
    virtual ~ListedRows() = default;
    virtual std::int64_t Count() const = 0;
    virtual ListedRow Row(std::int64_t index) const = 0;  // 0 ≤ index < Count()
    // f(index, row) for the rows [first, last), in order: for many
    // neighbouring rows far cheaper than Row for each.
    using Visit = std::function<void(std::int64_t, const ListedRow&)>;
    virtual void ForEach(std::int64_t first, std::int64_t last, const Visit& f) const;
};

// A column of the list.  The nine of the record write value() of the row's
// record: a whole number (digits 0) or the general format with that many
// significant digits and the locale's decimal separator.  A column that
// needs the gap is empty in rows without one.  The four of the checks and the
// three of the load rating (check ≥ 0, a CheckColumn) write the row's kept
// figures as check_texts.h does, and are empty in rows whose figures are not
// kept.
struct SolutionColumn {
    const char* caption;  // UTF-8, blanks included, as the header shows it
    int width;            // pixels
    int digits;
    bool needsGap;
    double (*value)(const SolutionRecord&);
    int check = -1;
};

inline constexpr int kRecordColumnCount = 9;
inline constexpr int kSolutionColumnCount = kRecordColumnCount + 7;
extern const SolutionColumn kSolutionColumns[kSolutionColumnCount];

// The number a check column's cell sorts by; none when the row's figures
// are not kept or the figure is not a number.
std::optional<double> CheckColumnValue(const ListedRow& row, int check);

// The number a cell shows; none for an empty cell.
inline std::optional<double> ColumnValue(const ListedRow& row, int column)
{
    const SolutionColumn& c = kSolutionColumns[column];
    if (c.check >= 0) return CheckColumnValue(row, c.check);
    if (c.needsGap && !row.gapShown) return std::nullopt;
    return c.value(row.record);
}

// A cell's text written to out, which has room for kMostCellChars plus the
// separator; returns the end of the text.  Allocates nothing.
inline constexpr int kMostCellChars = 200;
char* WriteCell(char* out, const ListedRow& row, int column, std::string_view decimalSeparator);

// A caption without its blanks, as copies and files head a column.
std::string_view ColumnHeading(int column);

}  // namespace planetovka
