#include "core/relations.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/state.h"

namespace planetovka {

namespace {
constexpr double kPi = std::numbers::pi;

void RecomputeTorque(MemberQuantities& q, Member m) { TorqueOf(q, m) = TorqueFrom(PowerOf(q, m), SpeedOf(q, m)); }

// Each member's torque in units of T1 (ISO 21771's torque balance of a simple
// planetary set): T1 : T2 : TU = 1 : i : 1 + i.  The carrier's is the sum of
// the two gears' whatever the speeds.
double TorqueFactor(Member m, double i)
{
    switch (m) {
    case Member::One: return 1;
    case Member::Two: return i;
    default: return 1 + i;
    }
}

// All three torques from the one of member m as it stands.
void BalanceTorques(MemberQuantities& q, Member m, double i)
{
    const double T1 = TorqueOf(q, m) / TorqueFactor(m, i);
    for (Member x : kMembers)
        if (x != m) TorqueOf(q, x) = T1 * TorqueFactor(x, i);
}

// The speeds that carry the powers at the torques, but for the member whose
// speed was given (none where every speed follows).
void SpeedsFromPowers(MemberQuantities& q, std::optional<Member> given = std::nullopt)
{
    for (Member m : kMembers)
        if (m != given) SpeedOf(q, m) = 30000 * PowerOf(q, m) / (kPi * TorqueOf(q, m));
}

// The speed of member m from the two others by the set's kinematics, in
// magnitudes with the senses of rotation the sum member s gives (Willis'
// equation n1 + i·n2 = (1 + i)·nU with signs): the sum member's speed times
// its torque factor is the sum of the two others' speeds times theirs.
//   s = 1:  n1 = (1 + i)·nU + i·n2   (the ring turns against 1 and U)
//   s = 2:  i·n2 = (1 + i)·nU + n1   (the central gear turns against 2 and U)
//   s = U:  (1 + i)·nU = n1 + i·n2   (all three turn the same way)
// With the torques in the ratio above this is P_s = P_a + P_b.
double SpeedFromKinematics(const MemberQuantities& q, Member sum, Member m, double i)
{
    if (m == sum) {
        const MemberPair p = Others(sum);
        return (TorqueFactor(p.first, i) * SpeedOf(q, p.first) + TorqueFactor(p.second, i) * SpeedOf(q, p.second)) /
               TorqueFactor(sum, i);
    }
    const Member other = Third(sum, m);
    return (TorqueFactor(sum, i) * SpeedOf(q, sum) - TorqueFactor(other, i) * SpeedOf(q, other)) / TorqueFactor(m, i);
}

// The share of a rescaled sum left to a partner as the difference of the
// sum and the other share; where the two partners' powers lie further apart
// than a double's digits reach (1e-18 of the other), the difference cancels
// to nothing, and the share is its part of the new sum instead.  Elsewhere
// the difference stands as it is.
double ShareLeft(double difference, double sum, double oldShare, double oldOther)
{
    if (difference > 0 || !(oldShare > 0)) return difference;
    return sum * oldShare / (oldShare + oldOther);
}

// A power entered at the sum member of differential mode d rescales its
// partners in their old proportion (with a single input the ring gear's
// share first where it is one of them); the speeds stay and the torques
// follow, so they keep their ratio.
void SumPowerEntered(MemberQuantities& q, const DifferentialMode& d)
{
    const MemberPair partners = Others(d.sum);
    const double s = PowerOf(q, d.sum);
    if (!d.twoInputs) {
        const bool ringIsPartner = partners.first == Member::Two || partners.second == Member::Two;
        const Member first = ringIsPartner ? Member::Two : partners.first;
        double& x = PowerOf(q, first);
        double& y = PowerOf(q, Third(d.sum, first));
        const double xOld = x, yOld = y;
        x = s * x / (y + x);
        y = s - x;
        y = ShareLeft(y, s, yOld, xOld);
    } else {
        double& a = PowerOf(q, partners.first);
        double& b = PowerOf(q, partners.second);
        const double aOld = a, bOld = b;
        b = s / (a / b + 1);
        a = s - b;
        a = ShareLeft(a, s, aOld, bOld);
    }
    for (Member m : kMembers) RecomputeTorque(q, m);
}

// A power entered at a partner of the sum member: the torques stay, the
// entered member's speed carries the power, and the kinematics give the
// speed of the member that takes up the change: with a single input the
// other partner (the sum member keeps its power and speed), with two inputs
// the sum member (the other input keeps its power and speed, and the sum
// member's power is the new sum).
void PartnerPowerEntered(MemberQuantities& q, const DifferentialMode& d, Member entered, double i)
{
    SpeedOf(q, entered) = 30000 * PowerOf(q, entered) / (kPi * TorqueOf(q, entered));
    const Member follows = d.twoInputs ? d.sum : Third(d.sum, entered);
    SpeedOf(q, follows) = SpeedFromKinematics(q, d.sum, follows, i);
    PowerOf(q, follows) = PowerFrom(TorqueOf(q, follows), SpeedOf(q, follows));
}

// The torque that holds the blocked member: the carrier's is the sum of the
// two gears', a gear's the carrier's less the other gear's.
double ReactionTorque(const MemberQuantities& q, Member blocked)
{
    if (blocked == Member::U) return q.T2 + q.T1;
    return q.TU - TorqueOf(q, blocked == Member::One ? Member::Two : Member::One);
}

// The blocked member: power and speed 0, the reaction torque.
void HoldMember(MemberQuantities& q, Member blocked)
{
    PowerOf(q, blocked) = 0;
    TorqueOf(q, blocked) = ReactionTorque(q, blocked);
    SpeedOf(q, blocked) = 0;
}

// The member quantities as the display shows them: with a member held, its
// power and speed 0 and its reaction torque.
MemberQuantities Shown(const SessionState& g)
{
    MemberQuantities q = g;
    if (!g.Differential && IsSingleBlocked(g.ModeCode)) HoldMember(q, SingleBlocked(g.ModeCode).blocked);
    return q;
}

}  // namespace

double TorqueFrom(double P, double n) { return P * 30000 / n / kPi; }
double PowerFrom(double T, double n) { return T * n * kPi / 30000; }

void BlockedMemberRule(SessionState& g)
{
    if (IsSingleBlocked(g.ModeCode)) HoldMember(g, SingleBlocked(g.ModeCode).blocked);
}

double TorqueRatio(const SessionState& g) { return static_cast<double>(g.z2) / g.z1; }

bool SatelliteTeethKnown(const SessionState& g)
{
    if (!g.ToothSetTakenOver || g.z1 <= 0 || g.zS <= 0 || g.z2 <= 0) return false;
    if (g.Differential || !IsSingleBlocked(g.ModeCode)) return true;
    // The speeds turn as the set does: the input's over the output's is the
    // set's ratio in this mode (a ratio typed since is another set's).
    const SingleBlockedMode& m = SingleBlocked(g.ModeCode);
    const double setRatio = RatioFromBase(g.ModeCode, 1 + TorqueRatio(g));
    const double speedRatio = SpeedOf(g, m.input) / SpeedOf(g, m.output);
    return std::abs(speedRatio - setRatio) <= 1e-9 * setRatio;
}

double SatelliteSpeed(const SessionState& g)
{
    constexpr double kStandIn = 0.0001;
    const bool againstCarrier = TurningSense(g.ModeCode, Member::One) * TurningSense(g.ModeCode, Member::U) < 0;
    const double relative = againstCarrier ? g.n1 + g.nU : std::abs(g.n1 - g.nU);
    double nS = kStandIn;
    if (SatelliteTeethKnown(g)) {
        nS = relative * g.z1 / g.zS;
    } else if (g.Differential) {
        const double i = TorqueRatio(g);
        if (i > 1) nS = relative * 2 / (i - 1);
    } else {
        // The speeds' own set: z2/z1 = |a/b|, zS = (z2 − z1)/2.
        const double a = g.n1 - g.nU;
        const double b = g.n2 - g.nU;
        if (a == 0 || b == 0) return kStandIn;
        const double r = a / b;
        if (std::abs(r - 1) <= 1e-7 || std::abs(std::abs(r) - 1) <= 1e-7) return kStandIn;
        nS = std::abs(a) * 2 / (std::abs(r) - 1);
    }
    return std::isfinite(nS) && nS > 0 ? nS : kStandIn;
}

void Settle(SessionState& g)
{
    if (!g.Differential) BlockedMemberRule(g);
    g.nS = SatelliteSpeed(g);
}

void Transmit(SessionState& g)
{
    if (!IsSingleBlocked(g.ModeCode)) return;
    const SingleBlockedMode& m = SingleBlocked(g.ModeCode);
    PowerOf(g, m.output) = PowerOf(g, m.input);
    TorqueOf(g, m.output) = TorqueOf(g, m.input) * g.u;
    SpeedOf(g, m.output) = SpeedOf(g, m.input) / g.u;
}

void RatioUpdate(SessionState& g)
{
    if (!IsSingleBlocked(g.ModeCode)) return;
    const SingleBlockedMode& m = SingleBlocked(g.ModeCode);
    SpeedOf(g, m.output) = SpeedOf(g, m.input) / g.uTarget;
    TorqueOf(g, m.output) = TorqueOf(g, m.input) * g.uTarget;
    // The output's power is the input's already, unless a read-only output
    // field was left with its rounded text re-parsed; carrying it keeps
    // P = T·n·π/30000 for the output.
    PowerOf(g, m.output) = PowerOf(g, m.input);
}

double BaseFromRatio(int mode, double u)
{
    switch (mode) {
    case 1: return u / std::abs(u - 1);
    case 2: return 1 / std::abs(1 - u);
    case 3: return u;
    case 4: return 1 / u;
    case 5: return u + 1;
    case 6: return (u + 1) / u;
    default: return u;
    }
}

double RatioFromBase(int mode, double b)
{
    switch (mode) {
    case 1: return b / std::abs(b - 1);
    case 2: return std::abs(b - 1) / b;
    case 3: return b;
    case 4: return 1 / b;
    case 5: return std::abs(b - 1);
    case 6: return 1 / std::abs(b - 1);
    default: return b;
    }
}

void ConvertRatio(SessionState& g, int newMode)
{
    g.u1U = BaseFromRatio(g.ModeCode, g.u);
    g.ModeCode = newMode;
    g.u = RatioFromBase(newMode, g.u1U);
    g.uTarget = g.u;
}

bool RatioDescribesASet(int mode, double u)
{
    if (!IsSingleBlocked(mode)) return true;
    if (!RatioAdmissible(mode, u) || !std::isfinite(u)) return false;
    const double base = BaseFromRatio(mode, u);
    bool ok = std::isfinite(base);
    for (int m = 1; m <= 6 && ok; ++m) {
        const double um = RatioFromBase(m, base);
        ok = std::isfinite(um) && RatioAdmissible(m, um);
    }
    return ok;
}

bool MemberValuesSane(const SessionState& g)
{
    const MemberQuantities q = Shown(g);
    bool sane = true;
    for (double v : {q.P1, q.P2, q.PU, q.n1, q.n2, q.nU, q.T1, q.T2, q.TU, g.u, g.uTarget}) {
        const double a = std::abs(v);
        sane = sane && std::isfinite(v) && (a == 0 || (a >= 1e-100 && a <= 1e100));
    }
    return sane;
}

bool MemberValuesPositive(const SessionState& g)
{
    const MemberQuantities q = Shown(g);
    const bool held = !g.Differential && IsSingleBlocked(g.ModeCode);
    for (Member m : kMembers) {
        if (!(TorqueOf(q, m) > 0)) return false;
        if (held && SingleBlocked(g.ModeCode).blocked == m) continue;
        if (!(PowerOf(q, m) > 0 && SpeedOf(q, m) > 0)) return false;
    }
    return true;
}

void RestoreMemberValues(SessionState& g, const MemberQuantities& saved) { static_cast<MemberQuantities&>(g) = saved; }

double LargestPower(const MemberQuantities& q) { return std::max(std::max(q.P1, q.P2), q.PU); }

double DifferentialEntryPower(const SessionState& g)
{
    if (!IsDifferentialMode(g.DiffModeCode)) return LargestPower(g);
    const DifferentialMode& d = DifferentialModeOf(g.DiffModeCode);
    if (!d.twoInputs) return PowerOf(g, d.sum);
    const MemberPair partners = Others(d.sum);
    return PowerOf(g, partners.first) + PowerOf(g, partners.second);
}

void CarryOver(SessionState& g, double Pc)
{
    double nmax = g.n1 >= g.n2 ? g.n1 : g.n2;
    if (g.nU > nmax) nmax = g.nU;

    // With a ratio of at most 1 the input is the slower member.  When one
    // member stands still it is the slower of the two moving ones; when all
    // three move (leaving the differential) it is the slowest of the three.
    double nmin0 = std::min(std::min(g.n1, g.n2), g.nU);
    if (g.n1 == 0) nmin0 = std::min(g.n2, g.nU);
    if (g.n2 == 0) nmin0 = std::min(g.n1, g.nU);
    if (g.nU == 0) nmin0 = std::min(g.n1, g.n2);

    double nc = g.u > 1 ? nmax : nmin0;
    if (nc > -1e-7 && nc < 1e-7) nc = 1e-6;  // never a torque from a zero speed
    if (g.u == 0) return;
    if (!IsSingleBlocked(g.ModeCode)) return;

    const SingleBlockedMode& m = SingleBlocked(g.ModeCode);
    PowerOf(g, m.input) = Pc;
    SpeedOf(g, m.input) = nc;
    PowerOf(g, m.output) = PowerOf(g, m.input);
    SpeedOf(g, m.output) = SpeedOf(g, m.input) / g.u;
    RecomputeTorque(g, m.input);
    TorqueOf(g, m.output) = TorqueOf(g, m.input) * g.u;
    TorqueOf(g, m.blocked) = ReactionTorque(g, m.blocked);
}

void DifferentialStart(SessionState& g)
{
    if (!IsDifferentialMode(g.ModeCode)) return;
    const double i = TorqueRatio(g);
    const Member sum = DifferentialModeOf(g.ModeCode).sum;
    // The sum member keeps its power and speed, and so its torque; its two
    // partners take the torques the set's balance gives them and half of its
    // power each, at the speeds that carry it.
    RecomputeTorque(g, sum);
    BalanceTorques(g, sum, i);
    const MemberPair partners = Others(sum);
    PowerOf(g, partners.first) = PowerOf(g, sum) / 2;
    PowerOf(g, partners.second) = PowerOf(g, partners.first);
    SpeedsFromPowers(g, sum);
}

void DifferentialUpdate(SessionState& g)
{
    const int mode = g.ModeCode;
    if (!IsDifferentialMode(mode)) return;
    const int input = g.LastInput;
    if (input < 1 || input > 9) return;
    const DifferentialMode& d = DifferentialModeOf(mode);
    const Member entered = MemberOfInput(input);
    const double i = TorqueRatio(g);

    switch (QuantityOfInput(input)) {
    case Quantity::Power:
        if (entered == d.sum)
            SumPowerEntered(g, d);
        else
            PartnerPowerEntered(g, d, entered, i);
        break;
    case Quantity::Speed:
        // The powers stay: the entered member's torque follows its speed,
        // the others' the balance, and their speeds carry their powers.
        RecomputeTorque(g, entered);
        BalanceTorques(g, entered, i);
        SpeedsFromPowers(g, entered);
        break;
    case Quantity::Torque:
        // The powers stay: all torques from the balance, all speeds from
        // the powers.
        BalanceTorques(g, entered, i);
        SpeedsFromPowers(g);
        break;
    }
}

}  // namespace planetovka
