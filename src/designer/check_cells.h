// The checks' cells, captions and row tooltips of the designer's list, as
// Qt texts with the user's decimal separator (the list alone writes its reals
// in the locale's; every label and field of the program uses a point), in the
// language in force.  The core writes the same texts in Czech from pieces;
// here each is a whole sentence of the catalogue, whose Czech reads character
// for character as the core's.
#pragma once

#include <QString>
#include <cstdint>

#include "check_texts.h"
#include "list_checks.h"

namespace planetovka {

QString CheckCaption(CheckColumn column);
// A row's cell; computes the row's figures when they are not kept yet.
QString CheckCell(ListChecks& checks, std::int64_t row, CheckColumn column);
// A row's tooltip: which checks failed and by how much; empty when it passes.
QString CheckRowToolTip(ListChecks& checks, std::int64_t row);
// The same for a row's marks and figures (CheckToolTip's text in Czech).
QString CheckToolTipText(const RowChecks& row, const CheckLimits& limits, const QString& decimalPoint,
                         const RatingInputs& rating);
// "kontrola": "OK", or the failed checks' short names, in the language in force.
QString VerdictText(const std::string& coreText);
// What the rating takes from the calculator (OperatingPointText's text in Czech).
QString OperatingPointToolTip(int mode, double T1, double n1U);

}  // namespace planetovka
