/*
 * Copies the calculator's values between the session state and a design, and refuses a design at
 * the first rule it breaks. CheckDesign takes the parts in a fixed order: CheckParams must come
 * before CheckChosen, whose geometry reads the angles in radians that the parameters' follow-ups
 * compute. A part that passes returns an empty string. CheckParams and CheckChosen also write
 * recomputed values into the design, so a design refused late may already be partly changed.
 */
#include "core/design_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/field_rule.h"
#include "core/geometry.h"
#include "core/limit_fields.h"
#include "core/load_fields.h"
#include "core/materials.h"
#include "core/modes.h"
#include "core/numformat.h"
#include "core/numparse.h"
#include "core/relations.h"

namespace planetovka {

namespace {

// The tooth numbers a set can have: the fields' ranges of the central gear
// and the satellite, the ring's cap.
constexpr int kLeastTeeth = 5, kMostTeeth = 200, kMostRingTeeth = 2000;
// How closely a stored figure must agree with the one computed again: the
// file holds 17 significant digits, so only a changed value differs more.
constexpr double kAgreement = 1e-9;

// The tolerance is relative, with scale as its floor: at scale 1 two values below 1 may differ by
// 1e-9, at scale 0 a zero agrees with nothing but zero. Both values must be finite, since an
// infinite one would make the tolerance infinite too.
bool Agrees(double stored, double computed, double scale = 1)
{
    return std::abs(stored - computed) <= kAgreement * std::max({std::abs(stored), std::abs(computed), scale});
}

bool Within(int v, int least, int most) { return v >= least && v <= most; }

std::string CheckCalculator(const CalculatorDesign& c, SayText say)
{
    if (!Within(c.ModeCode, 1, 15)) return Sentence(say(kUnknownModeMessage), {std::to_string(c.ModeCode)});
    if (!Within(c.PrevModeCode, 0, 15) || !Within(c.SavedModeCode, 1, 6) ||
        !(c.DiffModeCode == 0 || IsDifferentialMode(c.DiffModeCode)) || !Within(c.LastInput, 1, 9))
        return say(kModesDisagreeMessage);
    // This holds in one direction: the flag needs a differential mode, but a differential mode
    // passes without the flag.
    if (c.DifferentialEntered && !IsDifferentialMode(c.ModeCode)) return say(kModesDisagreeMessage);
    if (!Within(c.z1, 1, kMostTeeth) || !Within(c.zS, 1, kMostTeeth) || !Within(c.z2, 1, kMostRingTeeth))
        return say(kTeethOutOfRangeMessage);

    // The member rules read a SessionState, so the values go into a scratch one. PutCalculator
    // does not carry Differential, which is therefore set from the mode.
    SessionState g;
    PutCalculator(c, g);
    g.Differential = IsDifferentialMode(c.ModeCode);
    if (!std::isfinite(c.uTarget) || !std::isfinite(c.u1U) || c.u1U < 0) return say(kRatioOutOfRangeMessage);
    // The ratio in force is one the ratio field admits: of the mode, or of
    // the held member's mode the differential was entered from.
    const int ratioMode = IsSingleBlocked(c.ModeCode) ? c.ModeCode : c.SavedModeCode;
    if (!RatioAdmissible(ratioMode, c.u) || !RatioDescribesASet(ratioMode, c.u)) return say(kRatioOutOfRangeMessage);

    const double values[] = {c.q.P1, c.q.P2, c.q.PU, c.q.n1, c.q.n2, c.q.nU, c.q.T1, c.q.T2, c.q.TU};
    for (double v : values)
        if (!std::isfinite(v) || v < 0) return say(kNegativeValuesMessage);
    // The held member's torque is left free, because it carries the reaction of the other two; its
    // power and speed must be exactly 0.
    if (IsSingleBlocked(c.ModeCode)) {
        const Member held = SingleBlocked(c.ModeCode).blocked;
        if (PowerOf(c.q, held) != 0 || SpeedOf(c.q, held) != 0) return say(kHeldMemberTurnsMessage);
    }
    if (!MemberValuesSane(g) || !MemberValuesPositive(g)) return say(kNoWorkingSetMessage);
    // Scale 0 keeps the comparison relative even for small powers. T = 100 and n = 300 give P = π,
    // so a stored 3.1416 is refused, being off by about 7e-6. A held member passes as 0 against 0.
    for (Member m : kMembers)
        if (!Agrees(PowerOf(c.q, m), PowerFrom(TorqueOf(c.q, m), SpeedOf(c.q, m)), 0))
            return Sentence(say(kMemberDisagreesMessage), {NameOf(m)});
    return {};
}

// The fields bind to a copy, so p stays as it was when a test fails.
std::string CheckParams(DesignParams& p, double uTarget, SayText say)
{
    // The file's entered values under the fields' own tests, in field
    // order; the follow-ups compute the derived ones afresh.
    DesignParams checked = p;
    for (DesignField& f : DesignFields(checked, uTarget)) {
        const FieldRule& r = f.rule;
        // Comparisons with NaN are false, so a test such as "≤ 0 or > 40" would let it through;
        // hence the check for finiteness comes first.
        if (r.realTarget && !std::isfinite(*r.realTarget)) return say(kFormatErrorMessage);
        for (const LimitTest& t : r.tests)
            if (t.fails()) return say(t.message.c_str());
        if (r.followUp) r.followUp();
    }
    // No field's follow-up computes the shift steps, so they are derived here once the step and
    // all four bounds are in.
    ComputeRatioBand(checked, uTarget);
    ComputeShiftSteps(checked);
    p = checked;
    return {};
}

std::string CheckLimitValues(const CheckLimits& l, SayText say)
{
    for (const LimitField& f : kLimitFields) {
        const double v = l.*f.limit;
        // Written as a negated "inside" so that NaN, which fails both comparisons, is refused.
        if (!(v >= f.least && v <= f.most)) return say(f.message);
    }
    return {};
}

std::string CheckLoadValues(const RatingInputs& in, SayText say)
{
    for (const LoadField& f : kLoadFields)
        if (!AdmitsLoadValue(f, in.*f.value)) return say(f.message);
    for (const int m : {in.material1, in.materialS, in.material2})
        if (m < 0 || m >= kMaterialCount) return say(kUnknownMaterialMessage);
    // An enum variable can hold a number that names no enumerator, so the mode is compared with
    // the two accepted ones.
    if (in.widthMode != FaceWidthMode::Millimetres && in.widthMode != FaceWidthMode::PerD1)
        return say(kWidthModeMessage);
    return {};
}

// Evaluates the set again from its tooth numbers and shifts x1 and xS, then compares the stored
// results. Each refusal gives the same sentence, and r is changed only after the last test.
std::string CheckChosen(SolutionRecord& r, const DesignParams& p, SayText say)
{
    const std::string notASet = say(kNotASetMessage);
    if (!Within(r.z1, kLeastTeeth, kMostTeeth) || !Within(r.zS, kLeastTeeth, kMostTeeth) ||
        !Within(r.z2, kLeastTeeth, kMostRingTeeth))
        return notASet;
    const double shifts[] = {r.x1, r.xS};
    for (double x : shifts)
        if (!(x >= -1.5 && x <= 3)) return notASet;
    if (!std::isfinite(r.x2) || !std::isfinite(r.gap) || !std::isfinite(r.aw) || !(r.D >= 0) || !std::isfinite(r.D))
        return notASet;
    if (!Mountable(r.z1, r.z2, p.k)) return notASet;

    const Candidate c{r.z1, r.zS, r.z2, r.x1, r.xS};
    const Transverse t = PrepareTransverse(p.alphaN, p.beta);
    MeshState m;
    // Cleared by hand, so that a true value after the call can only be EvaluateCandidate's
    // refusal.
    m.Rejected = false;
    EvaluateCandidate(c, p, t, m);
    if (m.Rejected) return notASet;
    // With two satellites no gap is computed, and the stored one must equal the default of a fresh
    // MeshState.
    double gap = MeshState{}.gap;
    if (p.k > 2) {
        SatelliteGap(c, p, t, m);
        gap = m.gap;
        if (!ClearGap(gap)) return notASet;
    }
    const double x2 = ListedRingShift(m.x2);
    // Shifts and gaps can lie near zero, so their floor is 1e-3, which allows 1e-12 there; aw
    // keeps the floor of 1.
    if (!Agrees(r.aw, m.aw) || !Agrees(r.x2, x2, 1e-3) || !Agrees(r.gap, gap, 1e-3)) return notASet;
    r.x2 = x2;
    r.aw = m.aw;
    r.gap = gap;
    return {};
}

}  // namespace

CalculatorDesign TakeCalculator(const SessionState& g)
{
    CalculatorDesign c;
    c.ModeCode = g.ModeCode;
    c.PrevModeCode = g.PrevModeCode;
    c.SavedModeCode = g.SavedModeCode;
    c.DiffModeCode = g.DiffModeCode;
    c.LastInput = g.LastInput;
    c.DifferentialEntered = g.DifferentialEntered;
    c.u = g.u;
    c.uTarget = g.uTarget;
    c.u1U = g.u1U;
    // Assigning the whole state to q copies just its MemberQuantities base.
    c.q = g;
    c.z1 = g.z1;
    c.zS = g.zS;
    c.z2 = g.z2;
    return c;
}

// Mirrors TakeCalculator: a field added to one must be added to the other, or it is lost on the
// way through a file.
void PutCalculator(const CalculatorDesign& c, SessionState& g)
{
    g.ModeCode = c.ModeCode;
    g.PrevModeCode = c.PrevModeCode;
    g.SavedModeCode = c.SavedModeCode;
    g.DiffModeCode = c.DiffModeCode;
    g.LastInput = c.LastInput;
    g.DifferentialEntered = c.DifferentialEntered;
    g.u = c.u;
    g.uTarget = c.uTarget;
    g.u1U = c.u1U;
    // The cast limits the assignment to the base part; the rest of g keeps its values.
    static_cast<MemberQuantities&>(g) = c.q;
    g.z1 = c.z1;
    g.zS = c.zS;
    g.z2 = c.z2;
}

std::string CheckDesign(Design& d, SayText say)
{
    if (std::string m = CheckCalculator(d.calculator, say); !m.empty()) return m;
    if (std::string m = CheckParams(d.params, d.calculator.uTarget, say); !m.empty()) return m;
    if (std::string m = CheckLimitValues(d.limits, say); !m.empty()) return m;
    if (std::string m = CheckLoadValues(d.load, say); !m.empty()) return m;
    if (d.chosen)
        if (std::string m = CheckChosen(*d.chosen, d.params, say); !m.empty()) return m;
    return {};
}

std::string ParameterText(const DesignField& field)
{
    const FieldRule& r = field.rule;
    const std::string_view start = field.defaultText;
    // The start value keeps its start text (" 3", "0.0").
    if (r.intTarget) return ParseInt(start).value == *r.intTarget ? field.defaultText : FormatInt(*r.intTarget);
    // Also where the follow-up turns the start text into another value (a
    // deviation of 0 is kept as 1e-5).
    const double value = *r.realTarget;
    // Parsing the start text overwrites the parameter, and the follow-up may overwrite values
    // derived from it. Only the parameter is put back below, which is why the field must be bound
    // to a scratch copy.
    StoreParsed(r, start);
    if (r.followUp) r.followUp();
    const bool startValue = *r.realTarget == value;
    *r.realTarget = value;
    if (startValue) return field.defaultText;
    const std::size_t point = start.find('.');
    // "20.0000" has 7 characters and its point at index 2, which gives 4 decimals.
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(start.size() - point - 1);
    std::string text;
    // Stops at the first text that reads back as the same value: with the start text "1.000",
    // 1.0625 fails at 3 decimals and is shown as "1.0625". If none does, the text with 17 decimals
    // stands.
    for (int d = decimals; d <= 17; ++d) {
        text = FormatFixed(*r.realTarget, d);
        if (ParseReal(text).value == *r.realTarget) break;
    }
    return text;
}

}  // namespace planetovka
