#include "designer/check_cells.h"

#include "core/load_fields.h"
#include "designer/solution_model.h"
#include "entry/core_texts.h"

namespace planetovka {

QString CheckCaption(CheckColumn column) { return CoreText(CheckColumnCaption(column)); }

QString VerdictText(const QString& coreText)
{
    // The core joins the short names with ", ", which no name holds.
    const QStringList names = coreText.split(QStringLiteral(", "));
    QStringList shown;
    for (const QString& name : names) shown << CoreText(name.toStdString());
    return shown.join(QStringLiteral(", "));
}

QString CheckCell(ListChecks& checks, std::int64_t row, CheckColumn column)
{
    const QString text = QString::fromStdString(CheckCellText(checks.Row(row), column, DecimalSeparator()));
    return column == CheckColumn::Verdict ? VerdictText(text) : text;
}

QString CheckRowToolTip(ListChecks& checks, std::int64_t row)
{
    return QString::fromStdString(
        CheckToolTip(checks.Row(row), checks.Limits(), DecimalSeparator(), checks.Load(), CoreTextUtf8));
}

QString OperatingPointToolTip(int mode, double T1, double n1U)
{
    return QString::fromStdString(OperatingPointText(mode, T1, n1U, CoreTextUtf8));
}

}  // namespace planetovka
