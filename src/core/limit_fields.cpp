#include "limit_fields.h"

#include "numformat.h"
#include "numparse.h"

namespace planetovka {

const LimitField kLimitFields[kLimitFieldCount] = {
    {"ContactRatio1SLimit", "Součinitel záběru εα1S ≥", &CheckLimits::contactRatio1S, 0, 3, 2,
     "Mez součinitele záběru εα1S musí být v rozmezí od 0 do 3"},
    {"ContactRatioS2Limit", "Součinitel záběru εαS2 ≥", &CheckLimits::contactRatioS2, 0, 3, 2,
     "Mez součinitele záběru εαS2 musí být v rozmezí od 0 do 3"},
    {"TipThicknessLimit", "Tloušťka zubu na hlavě sa/mn ≥", &CheckLimits::tipThickness, 0, 1, 2,
     "Mez tloušťky zubu na hlavě musí být v rozmezí od 0 do 1 (v násobcích mn)"},
    {"UndercutLimit", "Korekce nad mezí podřezání x − xmin ≥", &CheckLimits::undercut, -1, 1, 3,
     "Mez korekce nad mezí podřezání musí být v rozmezí od -1 do 1"},
    {"InterferenceLimit", "Rezerva proti interferenci S-2 ≥", &CheckLimits::interference, -1, 1, 4,
     "Mez rezervy proti interferenci musí být v rozmezí od -1 do 1"},
};

FieldRule LimitRule(const LimitField& field, CheckLimits& limits)
{
    double* const target = &(limits.*field.limit);
    FieldRule rule;
    rule.kind = NumberKind::Real;
    rule.realTarget = target;
    rule.tests.push_back(LimitTest{[target, least = field.least, most = field.most] {
                                       return *target < least || *target > most;
                                   },
                                   field.message,
                                   {}});
    return rule;
}

std::string LimitText(double value, int decimals)
{
    // A double needs at most 17 significant digits to be read back; a limit
    // within its field's range has one digit before the point.
    constexpr int kMostDecimals = 17;
    std::string text;
    for (int d = decimals; d <= kMostDecimals; ++d) {
        text = FormatFixed(value, d);
        if (ParseReal(text).value == value) break;
    }
    return text;
}

}  // namespace planetovka
