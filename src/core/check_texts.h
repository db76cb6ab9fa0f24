// The checks' texts: the four columns they add to the list, a row's tooltip,
// and what each check measures, in Czech (UTF-8).
#pragma once

#include <string>
#include <string_view>

#include "checks.h"
#include "list_checks.h"

namespace planetovka {

// The list's columns after its nine, in this order.
enum class CheckColumn { ContactRatio1S, ContactRatioS2, TipThickness, Verdict };
inline constexpr int kCheckColumns = 4;

// "εα1S", "εαS2", "sa/mn", "kontrola".
const char* CheckColumnCaption(CheckColumn c);

// A cell's text: a figure in the list's general format with three significant
// digits and the given decimal point (the least tip thickness of the three
// gears over mn under "sa/mn"), or under "kontrola" "OK" or the failed
// checks' short names.  A figure that is not a number shows "–".
std::string CheckCellText(const RowChecks& row, CheckColumn c, std::string_view decimalPoint);
// The same written to out, which has room for kMostCheckCellChars; returns
// the end of the text.  Allocates nothing: copy and export write every row.
inline constexpr int kMostCheckCellChars = kMostFailureChars;
char* WriteCheckCell(char* out, const RowChecks& row, CheckColumn c, std::string_view decimalPoint);
// The number a cell sorts by: its figure (not a number: none, last), under
// "kontrola" the failed checks' bits, so that "OK" comes first and rows that
// fail the same checks stand together.
double CheckCellValue(const RowChecks& row, CheckColumn c);

// What a check measures, for tooltips and the details of a set.
const char* CheckMeaning(Check c);

// A row's tooltip: each failed check with its figure, its limit and what the
// figure lacks; empty when the row passes every check.
std::string CheckToolTip(const RowChecks& row, const CheckLimits& limits, std::string_view decimalPoint);

}  // namespace planetovka
