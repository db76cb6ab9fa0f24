#include "check_cells.h"

#include <QLocale>
#include <string>

namespace planetovka {

namespace {

std::string DecimalPoint() { return QLocale().decimalPoint().toStdString(); }

}  // namespace

QString CheckCaption(CheckColumn column) { return QString::fromUtf8(CheckColumnCaption(column)); }

QString CheckCell(ListChecks& checks, std::int64_t row, CheckColumn column)
{
    return QString::fromStdString(CheckCellText(checks.Row(row), column, DecimalPoint()));
}

QString CheckRowToolTip(ListChecks& checks, std::int64_t row)
{
    return QString::fromStdString(CheckToolTip(checks.Row(row), checks.Limits(), DecimalPoint()));
}

}  // namespace planetovka
