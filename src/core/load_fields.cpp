#include "core/load_fields.h"

#include <cmath>

#include "core/limit_fields.h"
#include "core/numformat.h"

namespace planetovka {

const LoadField kLoadFields[kLoadFieldCount] = {
    {"FaceWidthField", "Šířka ozubení b [mm]", &RatingInputs::b, 0, 10000, true, false, 1,
     "Šířka ozubení musí být větší než nula a nejvýše 10000 mm"},
    {"FaceWidthRatioField", "Poměrná šířka ozubení b/d1", &RatingInputs::bPerD1, 0, 5, true, false, 2,
     "Poměrná šířka ozubení b/d1 musí být větší než nula a nejvýše 5"},
    {"ApplicationFactorField", "Součinitel vnějších dynamických sil KA", &RatingInputs::KA, 1, 5, false, false, 2,
     "Součinitel vnějších dynamických sil KA musí být v rozmezí od 1 do 5"},
    {"LoadSharingField", "Součinitel rozdělení zatížení mezi satelity Kγ (0: podle k)", &RatingInputs::Kgamma, 1, 3,
     false, true, 2, "Součinitel Kγ musí být 0 (podle počtu satelitů) nebo v rozmezí od 1 do 3"},
    {"DynamicFactorField", "Dynamický součinitel KV", &RatingInputs::KV, 1, 5, false, false, 2,
     "Dynamický součinitel KV musí být v rozmezí od 1 do 5"},
    {"FaceLoadFactorField", "Součinitel nerovnoměrnosti po šířce KHβ", &RatingInputs::KHbeta, 1, 5, false, false, 2,
     "Součinitel KHβ musí být v rozmezí od 1 do 5"},
    {"TransverseLoadFactorField", "Součinitel podílu zatížení zubů KHα = KFα", &RatingInputs::KHalpha, 1, 5, false,
     false, 2, "Součinitel KHα musí být v rozmezí od 1 do 5"},
    {"LifeField", "Požadovaná životnost [h]", &RatingInputs::lifeHours, 0, 1e6, true, false, 0,
     "Požadovaná životnost musí být větší než nula a nejvýše 1000000 h"},
    {"SHminField", "Minimální bezpečnost v dotyku SHmin", &RatingInputs::SHmin, 0.5, 5, false, false, 2,
     "Minimální bezpečnost v dotyku SHmin musí být v rozmezí od 0.5 do 5"},
    {"SFminField", "Minimální bezpečnost v ohybu SFmin", &RatingInputs::SFmin, 0.5, 5, false, false, 2,
     "Minimální bezpečnost v ohybu SFmin musí být v rozmezí od 0.5 do 5"},
};

bool AdmitsLoadValue(const LoadField& field, double v)
{
    if (std::isnan(v)) return false;
    if (field.zeroAdmitted && v == 0) return true;
    if (field.leastExcluded ? v <= field.least : v < field.least) return false;
    return v <= field.most;
}

FieldRule LoadRule(const LoadField& field, RatingInputs& inputs)
{
    double* const target = &(inputs.*field.value);
    FieldRule rule;
    rule.kind = NumberKind::Real;
    rule.realTarget = target;
    rule.tests.push_back(LimitTest{[target, &field] { return !AdmitsLoadValue(field, *target); }, field.message, {}});
    return rule;
}

std::string LoadText(double value, int decimals) { return LimitText(value, decimals); }

std::string OperatingPointText(int mode, double T1, double n1U, SayText say)
{
    if (mode < 1 || mode > 6) return say(kDifferentialMessage);
    if (!(T1 > 0)) return say(kNoTorqueMessage);
    return Sentence(say(kOperatingPoint),
                    {FormatFixed(T1, 2), say(mode <= 2 ? kHeldGearTorque : kSunGearTorque), FormatFixed(n1U, 1)});
}

}  // namespace planetovka
