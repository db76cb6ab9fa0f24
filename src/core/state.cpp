#include "core/state.h"

namespace planetovka {

void SetCalculatorStartValues(SessionState& g)
{
    const SessionState start;
    static_cast<MemberQuantities&>(g) = start;
    g.nS = start.nS;
    g.u = start.u;
    g.uTarget = start.uTarget;
    g.ModeCode = start.ModeCode;
    g.SavedModeCode = g.ModeCode;
    g.LastInput = start.LastInput;
    g.Differential = start.Differential;
    g.CheckBoxesMuted = start.CheckBoxesMuted;
    g.DifferentialEntered = start.DifferentialEntered;
}

void SetDesignerStartValues(SessionState& g)
{
    const SessionState start;
    g.z1 = start.z1;
    g.zS = start.zS;
    g.z2 = start.z2;
    g.SketchValid = start.SketchValid;
    g.SolutionChosen = start.SolutionChosen;
}

namespace {

using Field = double MemberQuantities::*;

// The member's one of three fields, of a state that may be const.
template <class State>
auto& Of(State& q, Member m, Field one, Field two, Field u)
{
    return q.*(m == Member::One ? one : m == Member::Two ? two : u);
}

using Q = MemberQuantities;

}  // namespace

double& PowerOf(MemberQuantities& q, Member m) { return Of(q, m, &Q::P1, &Q::P2, &Q::PU); }
double& SpeedOf(MemberQuantities& q, Member m) { return Of(q, m, &Q::n1, &Q::n2, &Q::nU); }
double& TorqueOf(MemberQuantities& q, Member m) { return Of(q, m, &Q::T1, &Q::T2, &Q::TU); }
double PowerOf(const MemberQuantities& q, Member m) { return Of(q, m, &Q::P1, &Q::P2, &Q::PU); }
double SpeedOf(const MemberQuantities& q, Member m) { return Of(q, m, &Q::n1, &Q::n2, &Q::nU); }
double TorqueOf(const MemberQuantities& q, Member m) { return Of(q, m, &Q::T1, &Q::T2, &Q::TU); }

double& QuantityOf(MemberQuantities& q, Quantity which, Member m)
{
    switch (which) {
    case Quantity::Power: return PowerOf(q, m);
    case Quantity::Speed: return SpeedOf(q, m);
    default: return TorqueOf(q, m);
    }
}

}  // namespace planetovka
