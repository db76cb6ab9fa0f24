#include "state.h"

namespace planetovka {

GlobalState Global;

void ResetGlobal() { Global = GlobalState{}; }

void SetCalculatorStartValues()
{
    const GlobalState start;
    GlobalState& g = Global;
    g.P1 = start.P1; g.P2 = start.P2; g.PU = start.PU;
    g.n1 = start.n1; g.n2 = start.n2; g.nU = start.nU; g.nS = start.nS;
    g.T1 = start.T1; g.T2 = start.T2; g.TU = start.TU;
    g.u = start.u;
    g.uTarget = start.uTarget;
    g.ModeCode = start.ModeCode;
    g.SavedModeCode = g.ModeCode;
    g.LastInput = start.LastInput;
    g.Differential = start.Differential;
    g.CheckBoxesMuted = start.CheckBoxesMuted;
    g.DifferentialEntered = start.DifferentialEntered;
}

}  // namespace planetovka
