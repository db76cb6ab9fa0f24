#include "core/limit_fields.h"

#include "core/numformat.h"
#include "core/numparse.h"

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
    {"WorkingAngleMinLimit", "Provozní úhel záběru αtw [°] ≥", &CheckLimits::workingAngleMin, 0, 45, 1,
     "Dolní mez provozního úhlu záběru musí být v rozmezí od 0 do 45°"},
    {"WorkingAngleMaxLimit", "Provozní úhel záběru αtw [°] ≤ (90: bez meze)", &CheckLimits::workingAngleMax, 0,
     kNoUpperAngle, 1, "Horní mez provozního úhlu záběru musí být v rozmezí od 0 do 90°"},
    {"ClearanceLimit", "Hlavová vůle c/mn ≥", &CheckLimits::clearance, -1, 1, 2,
     "Mez hlavové vůle musí být v rozmezí od -1 do 1 (v násobcích mn)"},
    {"FormLimit", "Začátek záběru nad tvarovou kružnicí (gNf − gFf)/mn ≥", &CheckLimits::form, -1, 1, 3,
     "Mez začátku záběru nad tvarovou kružnicí musí být v rozmezí od -1 do 1 (v násobcích mn)"},
    {"ToolAddendumField", "Výška hlavy nástroje haP0/mn =", &CheckLimits::toolAddendum, 0.5, 2, 3,
     "Výška hlavy nástroje musí být v rozmezí od 0.5 do 2 (v násobcích mn)"},
    {"ToolTipRadiusField", "Poloměr zaoblení hlavy nástroje ρaP0/mn =", &CheckLimits::toolTipRadius, 0, 0.5, 3,
     "Poloměr zaoblení hlavy nástroje musí být v rozmezí od 0 do 0.5 (v násobcích mn)"},
    {"RingAddendumField", "Výška hlavy věnce ha2* (0: zkrácení hlavy) =", &CheckLimits::ringAddendum, 0, 1.5, 3,
     "Výška hlavy věnce musí být v rozmezí od 0 do 1.5 (0: hlava podle zkrácení hlavy)"},
};

FieldRule LimitRule(const LimitField& field, CheckLimits& limits)
{
    double* const target = &(limits.*field.limit);
    FieldRule rule;
    rule.kind = NumberKind::Real;
    rule.realTarget = target;
    rule.tests.push_back(
        LimitTest{[target, least = field.least, most = field.most] { return *target < least || *target > most; },
                  field.message,
                  {}});
    // The two limits of the working angle: the upper one not below the lower.
    const bool lower = field.limit == &CheckLimits::workingAngleMin;
    if (lower || field.limit == &CheckLimits::workingAngleMax)
        rule.tests.push_back(LimitTest{[&limits] { return limits.workingAngleMax < limits.workingAngleMin; },
                                       lower ? "Dolní mez provozního úhlu záběru nesmí být větší než horní mez"
                                             : "Horní mez provozního úhlu záběru nesmí být menší než dolní mez",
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
