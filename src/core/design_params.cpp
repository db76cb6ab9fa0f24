#include "core/design_params.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/numformat.h"

namespace planetovka {

void ComputeRatioBand(DesignParams& p, double uTarget)
{
    const double u = std::abs(uTarget);
    p.uLow = u * (100 - p.Delta) / 100;
    p.uHigh = u * (100 + p.Delta) / 100;
}

namespace {

// A step that is not positive (a negative one is stored although refused)
// would never pass the maximum: such a step, like a range narrower than the
// step, leaves a single value.
double EffectiveStep(double step, double lo, double hi)
{
    if (!(step > 0)) return 0;
    return hi - lo >= step * (1 - kShiftGridTolerance) ? step : 0;
}

LimitTest Test(std::function<bool()> fails, const char* message) { return LimitTest{std::move(fails), message, {}}; }

DesignField IntField(const char* name, const char* text, int& target, std::vector<LimitTest> tests)
{
    FieldRule rule;
    rule.kind = NumberKind::Integer;
    rule.intTarget = &target;
    rule.tests = std::move(tests);
    return DesignField{name, text, std::move(rule)};
}

DesignField RealField(const char* name, const char* text, double& target, std::vector<LimitTest> tests,
                      std::function<void()> followUp = {})
{
    FieldRule rule;
    rule.kind = NumberKind::Real;
    rule.realTarget = &target;
    rule.tests = std::move(tests);
    rule.followUp = std::move(followUp);
    return DesignField{name, text, std::move(rule)};
}

}  // namespace

double ShiftGridValue(double min, double step, std::int64_t i)
{
    return i == 0 ? min : min + static_cast<double>(i) * step;
}

double CleanShift(double x) { return std::abs(x) < kZeroShift ? 0 : x; }

bool PastShiftGridEnd(double x, double max, double step) { return x > max + step * kShiftGridTolerance; }

void ComputeShiftSteps(DesignParams& p)
{
    p.x1Step = EffectiveStep(p.xStep, p.x1min, p.x1max);
    p.xSStep = EffectiveStep(p.xStep, p.xSmin, p.xSmax);
}

std::vector<DesignField> DesignFields(DesignParams& p, const double& uTarget)
{
    constexpr double pi = std::numbers::pi;
    DesignParams* const q = &p;
    const double* const target = &uTarget;

    std::vector<DesignField> fields;
    fields.reserve(18);
    fields.push_back(
        IntField("Edit1", " 3", p.k, {Test([q] { return q->k <= 1; }, "Počet satelitů musí být nejméně dva")}));
    fields.push_back(IntField("Edit2", "27", p.z1min,
                              {Test([q] { return q->z1min <= 4; }, "Minimální počet zubů pro centrální kolo je 5")}));
    fields.push_back(
        IntField("Edit3", "30", p.z1max,
                 {Test([q] { return q->z1max > 200; }, "Maximální počet zubů pro centrální kolo je 200")}));
    fields.push_back(IntField("Edit4", "27", p.zSmin,
                              {Test([q] { return q->zSmin <= 4; }, "Minimální počet zubů pro satelit je 5")}));
    fields.push_back(IntField("Edit5", "30", p.zSmax,
                              {Test([q] { return q->zSmax > 200; }, "Maximální počet zubů pro satelit je 200")}));
    fields.push_back(
        IntField("Edit6", "120", p.z2max,
                 {Test([q] { return q->z2max > 2000; }, "Maximální počet zubů pro korunové kolo je 2000")}));
    fields.push_back(RealField("Edit7", "0.0", p.Delta,
                               {Test([q] { return q->Delta < 0 || q->Delta > 20; },
                                     "Přípustná odchylka celkového převodu je v rozsahu od 0 do 20 %")},
                               [q, target] {
                                   // An exact ratio cannot be met in floating point: zero means "as
                                   // close as can be".
                                   if (q->Delta == 0) q->Delta = 1e-5;
                                   ComputeRatioBand(*q, *target);
                               }));
    fields.push_back(RealField("Edit8", "1.000", p.mn,
                               {Test([q] { return q->mn <= 0; }, "Normálný modul musí být větší než nula")}));
    fields.push_back(RealField("Edit9", "20.0000", p.alphaNDeg,
                               {Test([q] { return q->alphaNDeg <= 0 || q->alphaNDeg > 40; },
                                     "Normálný úhel profilu musí být v rozmezí od 0 do 40°")},
                               [q] { q->alphaN = pi * q->alphaNDeg / 180; }));
    fields.push_back(RealField(
        "Edit10", "0.0000", p.betaDeg,
        {Test([q] { return q->betaDeg < 0 || q->betaDeg > 50; }, "Úhel sklonu zubů musí být v rozmezí od 0 do 50°")},
        [q] { q->beta = pi * q->betaDeg / 180; }));
    fields.push_back(RealField("Edit11", "1.000", p.haS,
                               {Test([q] { return q->haS <= 0 || q->haS > 3; },
                                     "Jednotková výška hlavy zubu satelitu musí být v rozmezí od 0 do 3")}));
    fields.push_back(
        RealField("Edit12", "0.0", p.xStep,
                  {Test([q] { return q->xStep < 0; }, "Výpočetní krok dělení korekcí x1 a xS nesmí být záporný")}));
    fields.push_back(
        RealField("Edit13", "0.000", p.x1min,
                  {Test([q] { return q->x1min < -1.5; }, "Minimální jednotková korekce centrálního kola je -1.5")}));
    fields.push_back(
        RealField("Edit14", "0.000", p.x1max,
                  {Test([q] { return q->x1max > 3; }, "Maximální jednotková korekce centrálního kola 3")}));
    fields.push_back(
        RealField("Edit15", "0.000", p.xSmin,
                  {Test([q] { return q->xSmin < -1.5; }, "Minimální jednotková korekce satelitu je -1.5")}));
    fields.push_back(RealField("Edit16", "0.000", p.xSmax,
                               {Test([q] { return q->xSmax > 3; }, "Maximální jednotková korekce satelitu je 3")}));
    fields.push_back(
        RealField("Edit17", "-5.000", p.x2min,
                  {Test([q] { return q->x2min < -10; }, "Minimální jednotková korekce korunového kola je -10")}));
    fields.push_back(
        RealField("Edit18", "0.000", p.x2max,
                  {Test([q] { return q->x2max > 5; }, "Maximální jednotková korekce korunového kola je 5")}));
    return fields;
}

std::vector<FieldText> OrderDesignRanges(DesignParams& p)
{
    std::vector<FieldText> raised;
    const struct {
        int& lo;
        int& hi;
        const char* field;
    } teeth[] = {{p.z1min, p.z1max, "Edit3"}, {p.zSmin, p.zSmax, "Edit5"}};
    for (const auto& r : teeth)
        if (r.hi < r.lo) {
            r.hi = r.lo;
            raised.push_back({r.field, FormatInt(r.hi)});
        }
    const struct {
        double& lo;
        double& hi;
        const char* field;
    } shifts[] = {{p.x1min, p.x1max, "Edit14"}, {p.xSmin, p.xSmax, "Edit16"}, {p.x2min, p.x2max, "Edit18"}};
    for (const auto& r : shifts)
        if (r.hi < r.lo) {
            r.hi = r.lo;
            raised.push_back({r.field, FormatFixed(r.hi, 4)});
        }
    return raised;
}

}  // namespace planetovka
