#include "core/check_texts.h"

#include <algorithm>
#include <cmath>

#include "core/numformat.h"

namespace planetovka {

namespace {

// Three significant digits, as the gap and the deviation: a contact ratio
// reads to a hundredth against its limit of 1.1, a tip thickness below one
// module to a thousandth.
constexpr int kFigureDigits = 3;

std::string General(double value, std::string_view decimalPoint)
{
    if (!std::isfinite(value)) return "–";
    return FormatGeneral(value, kFigureDigits, decimalPoint);
}

struct ColumnRow {
    CheckColumn column;
    const char* caption;
};
constexpr ColumnRow kColumns[kCheckColumns] = {
    {CheckColumn::ContactRatio1S, "εα1S"}, {CheckColumn::ContactRatioS2, "εαS2"}, {CheckColumn::TipThickness, "sa/mn"},
    {CheckColumn::Verdict, "kontrola"},    {CheckColumn::SafetyContact, "SH"},    {CheckColumn::SafetyBending, "SF"},
    {CheckColumn::LeastWidth, "b min"},
};

constexpr std::string_view kNone = "–";

// The safeties' short names in "kontrola", after the checks'.
constexpr std::string_view kSafetyNames[2] = {"SH", "SF"};

struct MeaningRow {
    Check check;
    const char* meaning;
};
constexpr MeaningRow kMeanings[kCheckCount] = {
    {Check::ContactRatio1S, "součinitel záběru profilu v záběru 1–S na použitelné evolventě"},
    {Check::ContactRatioS2, "součinitel záběru profilu v záběru S–2 na použitelné evolventě"},
    {Check::Tip1, "tloušťka zubu kola 1 na hlavové kružnici v násobcích mn"},
    {Check::TipS, "tloušťka zubu satelitu na hlavové kružnici v násobcích mn"},
    {Check::Tip2, "tloušťka zubu věnce na hlavové kružnici v násobcích mn"},
    {Check::Undercut1, "korekce kola 1 nad mezí podřezání, x1 − x1min"},
    {Check::UndercutS, "korekce satelitu nad mezí podřezání, xS − xSmin"},
    {Check::InterferenceS2, "rezerva proti interferenci v záběru S–2 (menší z evolventní a trochoidní)"},
    {Check::RingTip, "hlavová kružnice věnce nad jeho základní kružnicí, (da2 − db2)/(2·mn)"},
    {Check::WorkingAngle1S, "provozní úhel záběru αtw v záběru 1–S [°]"},
    {Check::WorkingAngleS2, "provozní úhel záběru αtw v záběru S–2 [°]"},
    {Check::Clearance1S, "hlavová vůle v záběru 1–S (menší z obou kol) v násobcích mn"},
    {Check::ClearanceS2, "hlavová vůle v záběru S–2 (menší z obou kol) v násobcích mn"},
    {Check::Form1, "začátek záběru kola 1 nad tvarovou kružnicí, (gNf − gFf)/mn"},
    {Check::FormS1, "začátek záběru satelitu s kolem 1 nad tvarovou kružnicí, (gNf − gFf)/mn"},
    {Check::FormS2, "začátek záběru satelitu s věncem nad tvarovou kružnicí, (gNf − gFf)/mn"},
};

constexpr bool InOrder()
{
    for (int i = 0; i < kCheckColumns; ++i)
        if (static_cast<int>(kColumns[i].column) != i) return false;
    for (int i = 0; i < kCheckCount; ++i)
        if (static_cast<int>(kMeanings[i].check) != i) return false;
    return true;
}
static_assert(InOrder(), "the tables follow their enumerations");

}  // namespace

const char* CheckColumnCaption(CheckColumn c) { return kColumns[static_cast<int>(c)].caption; }

std::string CheckCellText(const RowChecks& row, CheckColumn c, std::string_view decimalPoint)
{
    char text[kMostCheckCellChars];
    return std::string(text, WriteCheckCell(text, row, c, decimalPoint));
}

double CheckCellValue(const RowChecks& row, CheckColumn c)
{
    switch (c) {
    case CheckColumn::ContactRatio1S: return row.figures.Of(Check::ContactRatio1S);
    case CheckColumn::ContactRatioS2: return row.figures.Of(Check::ContactRatioS2);
    case CheckColumn::TipThickness: return row.figures.TipThicknessMin();
    case CheckColumn::Verdict:
        return row.failures.Bits() + (row.figures.rating.SHFails ? 1 << kCheckCount : 0) +
               (row.figures.rating.SFFails ? 2 << kCheckCount : 0);
    case CheckColumn::SafetyContact: return row.figures.rating.SH;
    case CheckColumn::SafetyBending: return row.figures.rating.SF;
    case CheckColumn::LeastWidth: return row.figures.rating.bMin;
    }
    return 0;
}

char* WriteCheckCell(char* out, const RowChecks& row, CheckColumn c, std::string_view decimalPoint)
{
    if (c == CheckColumn::Verdict) {
        const bool safety[2] = {row.figures.rating.SHFails, row.figures.rating.SFFails};
        if (!safety[0] && !safety[1]) return WriteFailures(out, row.failures);
        char* at = row.failures.Any() ? WriteFailures(out, row.failures) : out;
        for (int i = 0; i < 2; ++i) {
            if (!safety[i]) continue;
            constexpr std::string_view kBetween = ", ";
            if (at != out) at = std::copy(kBetween.begin(), kBetween.end(), at);
            at = std::copy(kSafetyNames[i].begin(), kSafetyNames[i].end(), at);
        }
        return at;
    }
    const double value = CheckCellValue(row, c);
    if (!std::isfinite(value)) return std::copy(kNone.begin(), kNone.end(), out);
    return WriteGeneral(out, value, kFigureDigits, decimalPoint);
}

const char* CheckMeaning(Check c) { return kMeanings[static_cast<int>(c)].meaning; }

std::string CheckToolTip(const RowChecks& row, const CheckLimits& limits, std::string_view decimalPoint,
                         const RatingInputs& rating, SayText say)
{
    if (!row.Any()) return std::string();
    const auto figure = [&](double v) { return General(v, decimalPoint); };
    std::string text = say(kFailsHeading);
    for (int i = 0; i < kCheckCount; ++i) {
        const auto c = static_cast<Check>(i);
        if (!row.failures.Has(c)) continue;
        const double value = row.figures.Of(c);
        const CheckReading read = ReadCheck(CheckFigures{}, limits, c);
        const std::string name = say(CheckName(c)), meaning = say(CheckMeaning(c));
        text += "\n";
        if (value > read.upper)
            text += Sentence(say(kAboveUpperLimit),
                             {name, figure(value), figure(read.upper), figure(value - read.upper), meaning});
        else if (std::isfinite(value))
            text += Sentence(say(kBelowLimit),
                             {name, figure(value), figure(read.limit), figure(read.limit - value), meaning});
        else
            text += Sentence(say(kNoFigure), {name, figure(value), figure(read.limit), meaning});
    }
    const RowRating& r = row.figures.rating;
    if (r.rated && !std::isfinite(r.SH)) return text + "\n" + say(kNotRated);
    const auto safety = [&](std::string_view name, double value, double least, const char* meaning) {
        text += "\n";
        text += Sentence(say(kBelowLimit), {name, figure(value), figure(least), figure(least - value), say(meaning)});
    };
    if (r.SHFails) safety(kSafetyNames[0], r.SH, rating.SHmin, kContactSafetyMeaning);
    if (r.SFFails) safety(kSafetyNames[1], r.SF, rating.SFmin, kBendingSafetyMeaning);
    return text;
}

}  // namespace planetovka
