// The checks' cells, captions and row tooltips of the designer's list, as
// Qt texts with the user's decimal separator (the list alone writes its reals
// in the locale's; every label and field of the program uses a point), in the
// language in force: the core's names, meanings and sentences through the
// table of its texts.
#pragma once

#include <QString>
#include <cstdint>

#include "core/check_texts.h"
#include "core/list_checks.h"

namespace planetovka {

QString CheckCaption(CheckColumn column);
// A row's cell; computes the row's figures when they are not kept yet.
QString CheckCell(ListChecks& checks, std::int64_t row, CheckColumn column);
// A row's tooltip: which checks failed and by how much; empty when it passes.
QString CheckRowToolTip(ListChecks& checks, std::int64_t row);
// "kontrola": "OK", or the failed checks' short names, in the language in force.
QString VerdictText(const QString& coreText);
// What the rating takes from the calculator (OperatingPointText).
QString OperatingPointToolTip(int mode, double T1, double n1U);

}  // namespace planetovka
