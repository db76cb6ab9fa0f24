// The checks' cells, captions and row tooltips of the designer's list, as
// Qt texts with the user's decimal separator (the list alone writes its reals
// in the locale's; every label and field of the program uses a point).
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

}  // namespace planetovka
