// The calculator's ten entry fields: the member fields Edit1..Edit9 and the
// ratio field Edit10.
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "calculator/calculator_window.h"
#include "core/numformat.h"
#include "core/numparse.h"
#include "core/relations.h"
#include "core/state.h"
#include "entry/entry_controller.h"
#include "entry/shown_text.h"

namespace planetovka {

namespace {

// One member field: the quantity it writes, and the message of its bound
// (power and torque fields only, in Czech: shown through Tr).  In the order
// of the input codes.
struct MemberField {
    Quantity quantity;
    Member member;
    const char* boundMessage;
    constexpr int Input() const { return InputCode(quantity, member); }
};

constexpr MemberField kMemberFields[9] = {
    {Quantity::Power, Member::One, QT_TRANSLATE_NOOP("planetovka::TForm1", "Výkon P1 musí být menší")},
    {Quantity::Power, Member::Two, QT_TRANSLATE_NOOP("planetovka::TForm1", "Výkon P2 musí být menší")},
    {Quantity::Power, Member::U, QT_TRANSLATE_NOOP("planetovka::TForm1", "Výkon Pu musí být menší")},
    {Quantity::Speed, Member::One, nullptr},
    {Quantity::Speed, Member::Two, nullptr},
    {Quantity::Speed, Member::U, nullptr},
    {Quantity::Torque, Member::One, QT_TRANSLATE_NOOP("planetovka::TForm1", "Krouticí moment T1 musí být menší")},
    {Quantity::Torque, Member::Two, QT_TRANSLATE_NOOP("planetovka::TForm1", "Krouticí moment T2 musí být menší")},
    {Quantity::Torque, Member::U, QT_TRANSLATE_NOOP("planetovka::TForm1", "Krouticí moment Tu musí být menší")},
};

constexpr bool FieldsInInputOrder()
{
    for (int i = 0; i < 9; ++i)
        if (kMemberFields[i].Input() != i + 1) return false;
    return true;
}
static_assert(FieldsInInputOrder());

const char* ZeroMessage(Quantity q)
{
    switch (q) {
    case Quantity::Power: return QT_TRANSLATE_NOOP("planetovka::TForm1", "Výkon musí být větší než nula");
    case Quantity::Speed: return QT_TRANSLATE_NOOP("planetovka::TForm1", "Otáčky musí být větší než nula");
    default: return QT_TRANSLATE_NOOP("planetovka::TForm1", "Krouticí moment musí být větší než nula");
    }
}

constexpr const char* kRatioRangeMessage =
    QT_TRANSLATE_NOOP("planetovka::TForm1", "Zadaný převodový poměr je mimo možný rozsah");
constexpr double kTorqueResetMargin = 0.005;  // N·m below the bound
constexpr double kRatioChanged = 1e-7;

double& Variable(SessionState& g, const MemberField& f) { return QuantityOf(g, f.quantity, f.member); }

EntryBound BoundHere(const SessionState& g, const MemberField& f)
{
    return EntryBoundOf(g.ModeCode, f.quantity, f.member);
}

// What flows through a member: its power, or for a torque field T·n.
double Flow(const SessionState& g, const MemberField& f, Member m)
{
    return f.quantity == Quantity::Power ? PowerOf(g, m) : TorqueOf(g, m) * SpeedOf(g, m);
}

// A difference bound lost in rounding (the two flows equal to their last
// digits, as after an entry far smaller than the others) admits no positive
// entry at all, and every way out of the field would show the box again.
bool DifferenceLost(const SessionState& g, const MemberField& f)
{
    const MemberPair others = Others(f.member);
    const double fa = Flow(g, f, others.first), fb = Flow(g, f, others.second);
    return std::abs(fa - fb) <= 1e-9 * std::max(std::abs(fa), std::abs(fb));
}

// An entry at a partner of the sum member of a single input whose
// difference bound was lost in rounding: its bound is the sum member's flow,
// strictly, so that the third member keeps some power.
bool PartnerBound(const SessionState& g, const MemberField& f)
{
    return BoundHere(g, f) == EntryBound::Difference && DifferenceLost(g, f);
}

// The bound of test 2 in the current mode: the sum member's flow for a
// partner (above), else the difference or the sum of the two others' flows.
double Bound(const SessionState& g, const MemberField& f)
{
    if (PartnerBound(g, f)) return Flow(g, f, DifferentialModeOf(g.ModeCode).sum);
    const MemberPair others = Others(f.member);
    const double fa = Flow(g, f, others.first), fb = Flow(g, f, others.second);
    return BoundHere(g, f) == EntryBound::Difference ? std::abs(fa - fb) : fa + fb;
}

// Whether the entered value v of the field's own quantity exceeds the bound
// of test 2: a power itself, a torque by T·n.  The one test that refuses an
// entry, and that the text offered after a reset must pass.
bool Exceeds(const SessionState& g, const MemberField& f, double v)
{
    const double own = f.quantity == Quantity::Power ? v : v * SpeedOf(g, f.member);
    return PartnerBound(g, f) ? own >= Bound(g, f) : own > Bound(g, f);
}

bool AboveBound(SessionState& g, const MemberField& f)
{
    if (BoundHere(g, f) == EntryBound::None) return false;
    return Exceeds(g, f, Variable(g, f));
}

// The value a refused power or torque is set back to: the bound, and for a
// torque the bound over its own speed less a small margin.
double ResetValue(const SessionState& g, const MemberField& f)
{
    if (f.quantity == Quantity::Power) return Bound(g, f);
    return Bound(g, f) / SpeedOf(g, f.member) - kTorqueResetMargin;
}

// Whether a text, confirmed, would pass both tests of the field.
bool Passes(const SessionState& g, const MemberField& f, const std::string& text)
{
    const RealParse p = ParseReal(text);
    return p.errorPos == 0 && p.value > 0 && !Exceeds(g, f, p.value);
}

// The text a refused power or torque shows after its reset, with two
// decimals.  Confirming the shown text must be accepted: where two decimals
// round above the bound (a power is reset to the bound itself) or to zero (a
// tiny bound, or a torque's margin larger than its bound), the value is
// written rounded down with as many decimals as it takes, and beyond twenty
// decimals by the shortest text of the largest value that passes.
std::string ResetText(const SessionState& g, const MemberField& f, double value)
{
    const std::string text = FormatFixed(value, 2, 3);
    if (Passes(g, f, text)) return text;
    if (!(value > 0)) value = f.quantity == Quantity::Power ? Bound(g, f) : Bound(g, f) / SpeedOf(g, f.member);
    for (int decimals = 2; decimals <= 20; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double down = std::floor(value * scale);
        // Rounded down, or one unit of the last decimal below where the
        // bound is strict and the value lies on it.
        for (const double units : {down, down - 1}) {
            const std::string t = FormatFixed(units / scale, decimals, 3);
            if (Passes(g, f, t)) return t;
        }
    }
    for (int step = 0; step < 8 && value > 0; ++step, value = std::nextafter(value, 0.0)) {
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, value);
        const std::string t(buf, res.ptr);
        if (Passes(g, f, t)) return t;
    }
    return text;
}

// Test 2's correction: the reset value, and the text that shows it.  Where
// the reset value itself would be refused again (not positive when the
// margin exceeds a tiny bound), the field keeps the value its text shows.
std::string ResetField(SessionState& g, const MemberField& f)
{
    double& v = Variable(g, f);
    v = ResetValue(g, f);
    const std::string text = ResetText(g, f, v);
    if (!(v > 0) || Exceeds(g, f, v)) {
        const RealParse shown = ParseReal(text);
        if (shown.errorPos == 0 && shown.value > 0) v = shown.value;
    }
    return text;
}

// An accepted entry: with a member held, the member's dependent quantity,
// and an entry at the input carried to the output; in the differential, the
// differential's relations; then the state settled for the display.
void MemberEntered(SessionState& g, const MemberField& f)
{
    if (!g.Differential) {
        if (f.quantity == Quantity::Torque)
            PowerOf(g, f.member) = PowerFrom(TorqueOf(g, f.member), SpeedOf(g, f.member));
        else
            TorqueOf(g, f.member) = TorqueFrom(PowerOf(g, f.member), SpeedOf(g, f.member));
        // The output member follows the input whole, its speed included:
        // leaving the read-only output fields re-parses their rounded
        // texts, and carrying power and torque onto a speed that no
        // longer is the input's divided by u would break P = T·n·π/30000.
        if (IsInput(g.ModeCode, f.member)) Transmit(g);
    }
    g.LastInput = f.Input();
    if (g.Differential) DifferentialUpdate(g);
    Settle(g);
}

// The rule of one member field on the state g: above zero, within the bound
// of the mode (with its reset), then the follow-up.
FieldRule MemberFieldRule(SessionState& g, const MemberField& f)
{
    FieldRule rule;
    rule.kind = NumberKind::Real;
    rule.realTarget = &Variable(g, f);
    rule.tests.push_back({[&g, &f] { return Variable(g, f) <= 0; }, Tr(ZeroMessage(f.quantity)).toStdString(), {}});
    if (f.boundMessage)
        rule.tests.push_back({[&g, &f] { return AboveBound(g, f); }, Tr(f.boundMessage).toStdString(),
                              [&g, &f] { return ResetField(g, f); }});
    rule.followUp = [&g, &f] { MemberEntered(g, f); };
    return rule;
}

}  // namespace

void TForm1::BindFields()
{
    // Enter tests the fields in the order they are bound: Edit1 to Edit10.
    for (const MemberField& f : kMemberFields) {
        QLineEdit* field = Field(f.member, static_cast<int>(f.quantity));
        entry_->Bind(field, [this, field, rule = MemberFieldRule(session_, f)](const std::string& text) {
            // A text the user has not edited is what the display wrote; one
            // typed again as the display wrote it stands for the same value.
            const bool retyped = QString::fromStdString(text).trimmed() == ProgramText(field).trimmed();
            return MemberFieldEntry(rule, text, field->isReadOnly() || !field->isModified(), retyped);
        });
    }
    entry_->Bind(RatioField, [this](const std::string& text) { return RatioFieldEntry(text); });
}

Verdict TForm1::MemberFieldEntry(const FieldRule& rule, const std::string& text, bool shownByProgram, bool retyped)
{
    SessionState& g = session_;
    const SessionState before = g;
    Verdict verdict = RunFieldRule(rule, text);
    // A tiny or huge entry can make a torque or a product overflow, and a
    // partner's power next to the sum member's can leave the third member's
    // speed, the difference of the kinematics, at zero or below in rounding:
    // the last good values stay instead.
    const bool nonsense = !MemberValuesSane(g) || (verdict.accepted && !MemberValuesPositive(g));
    if ((shownByProgram && (!verdict.accepted || nonsense)) || (retyped && nonsense)) {
        // The field holds what the display wrote, rounded: a speed below 0.5
        // shows as "  0", a torque of 1e-15 N·m as "0.00", and an output
        // speed re-read rounded can tip a small reaction torque below zero.
        // Refusing that text would hold the focus in a field the user never
        // typed into (or, read-only, cannot type into): the precise values
        // stay.  So they do where the user types that text again and the
        // value it is rounded from is still good while the rounded one would
        // be nonsense: where the other members' values are extreme (a sum
        // of 4e77 kW split 4 : 4e77), every modest speed can be nonsense, and
        // the value that stood in the field is then the way out of it.
        g = before;
        if (retyped) ShowValues();
        Verdict kept;
        kept.parseStatus = verdict.parseStatus;
        return kept;
    }
    if (nonsense) {
        g = before;
        if (verdict.accepted) return Refusal(Tr(kNonsenseMessage).toStdString());
        verdict.newText.reset();
        return verdict;
    }
    if (verdict.accepted) ShowValues();
    return verdict;
}

Verdict TForm1::RatioFieldEntry(const std::string& text)
{
    SessionState& g = session_;
    const SessionState before = g;
    const double previous = g.uTarget;

    FieldRule rule;
    rule.kind = NumberKind::Real;
    rule.realTarget = &g.uTarget;
    const int parseStatus = StoreParsed(rule, text);

    if (text == "qqq") {
        Verdict info;
        info.accepted = false;
        info.caption = kInfoCaption;
        info.message = g.InfoText;
        info.newText = "4.000";
        return info;  // and the parse counts as accepted
    }
    if (parseStatus != 0) return FormatError(parseStatus);
    // A ratio so extreme that converting it to another mode would round onto
    // that mode's range end is outside what the set can be, too.
    if (!RatioAdmissible(g.ModeCode, g.uTarget) || !RatioDescribesASet(g.ModeCode, g.uTarget))
        return Refusal(Tr(kRatioRangeMessage).toStdString());

    RatioUpdate(g);
    Settle(g);
    if (!MemberValuesSane(g)) {
        g = before;
        return Refusal(Tr(kNonsenseMessage).toStdString());
    }
    ShowValues();
    if (std::abs(g.uTarget - previous) > kRatioChanged) g.ResultsStale = true;
    g.u = g.uTarget;
    return Verdict{};
}

}  // namespace planetovka
