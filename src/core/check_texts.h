// The checks' texts: the columns they and the load rating add to the list, a
// row's tooltip, and what each check measures, in Czech (UTF-8).
#pragma once

#include <string>
#include <string_view>

#include "core/checks.h"
#include "core/list_checks.h"
#include "core/sentence.h"

namespace planetovka {

// The list's columns after its nine, in this order: the checks', then the
// load rating's (the least safety against pitting over the four flanks, the
// least against root breakage over the three gears, the face width in mm that
// just reaches both minimum safeties).
enum class CheckColumn {
    ContactRatio1S,
    ContactRatioS2,
    TipThickness,
    Verdict,
    SafetyContact,
    SafetyBending,
    LeastWidth
};
inline constexpr int kCheckColumns = 7;

// "εα1S", "εαS2", "sa/mn", "kontrola", "SH", "SF", "b min".
const char* CheckColumnCaption(CheckColumn c);

// A cell's text: a figure in the list's general format with three significant
// digits and the given decimal point (the least tip thickness of the three
// gears over mn under "sa/mn"), or under "kontrola" "OK" or the failed
// checks' short names followed by "SH" and "SF" for a safety below its
// minimum.  A figure that is not a number (an unrated row's safeties) shows
// "–".
std::string CheckCellText(const RowChecks& row, CheckColumn c, std::string_view decimalPoint);
// The same written to out, which has room for kMostCheckCellChars; returns
// the end of the text.  Allocates nothing: copy and export write every row.
inline constexpr int kMostCheckCellChars = kMostFailureChars;
char* WriteCheckCell(char* out, const RowChecks& row, CheckColumn c, std::string_view decimalPoint);
// The number a cell sorts by: its figure (not a number: none, last), under
// "kontrola" the failed checks' bits (the safeties' above them), so that "OK"
// comes first and rows that fail the same checks stand together.
double CheckCellValue(const RowChecks& row, CheckColumn c);

// What a check measures, for tooltips and the details of a set.
const char* CheckMeaning(Check c);

// A row's tooltip: each failed check with its figure, its limit and what the
// figure lacks, then a safety below its minimum (of the rating's inputs) and
// by how much, or that the set cannot be rated; empty when the row passes.
// Every sentence, name and meaning passes through say before its figures go
// in.
std::string CheckToolTip(const RowChecks& row, const CheckLimits& limits, std::string_view decimalPoint,
                         const RatingInputs& rating = RatingInputs{}, SayText say = AsWritten);

// The tooltip's sentences: the heading; a figure above its upper limit, below
// its limit, not a number (name, figure, limit(s), excess or lack, meaning);
// a set the rating cannot judge; what the two safeties are.
inline constexpr const char* kFailsHeading = "Nevyhovuje:";
inline constexpr const char* kAboveUpperLimit = "%1: %2, mez ≤ %3, přebývá %4 – %5";
inline constexpr const char* kBelowLimit = "%1: %2, mez %3, chybí %4 – %5";
inline constexpr const char* kNoFigure = "%1: %2, mez %3 – %4";
inline constexpr const char* kNotRated = "SH, SF: – – sadu nelze hodnotit (nekonečná nebo neurčená hodnota napětí)";
inline constexpr const char* kContactSafetyMeaning = "nejmenší bezpečnost v dotyku (pitting) ze čtyř boků";
inline constexpr const char* kBendingSafetyMeaning = "nejmenší bezpečnost v ohybu paty zubu ze tří kol";

}  // namespace planetovka
