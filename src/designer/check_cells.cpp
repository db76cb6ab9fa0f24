#include "check_cells.h"

#include "solution_model.h"

namespace planetovka {

QString CheckCaption(CheckColumn column) { return QString::fromUtf8(CheckColumnCaption(column)); }

QString CheckCell(ListChecks& checks, std::int64_t row, CheckColumn column)
{
    return QString::fromStdString(CheckCellText(checks.Row(row), column, DecimalSeparator()));
}

QString CheckRowToolTip(ListChecks& checks, std::int64_t row)
{
    return QString::fromStdString(
        CheckToolTip(checks.Row(row), checks.Limits(), DecimalSeparator(), checks.Load()));
}

}  // namespace planetovka
