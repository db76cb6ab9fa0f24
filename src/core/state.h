// The calculation state that both windows share for the whole run: one
// SessionState, made by main() and handed by reference to both windows and to
// their entry fields' controller.  A default-made SessionState holds the start
// values; they are written here and nowhere else.
//
// All member quantities are magnitudes (never negative in use): the direction
// of the power flow is carried by the mode, not by a sign.  Units: kW, rev/min,
// N·m.  The start values are those the program shows when its event loop
// starts: mode 3 (ring gear blocked, torque entering at the central gear),
// u = 4, 80 kW at 13000 rev/min, tooth numbers 30, 30, 90.
#pragma once

#include <string>

#include "core/modes.h"

namespace planetovka {

// The powers, speeds and torques of the three members.
struct MemberQuantities {
    double P1 = 80, P2 = 0, PU = 80;       // kW
    double n1 = 13000, n2 = 0, nU = 3250;  // rev/min
    // The start torques are these constants as written, not computed values.
    double T1 = 58.76490206, T2 = 176.2947062, TU = 235.0596083;  // N·m
};

// One member's quantity.
double& PowerOf(MemberQuantities& q, Member m);
double& SpeedOf(MemberQuantities& q, Member m);
double& TorqueOf(MemberQuantities& q, Member m);
double& QuantityOf(MemberQuantities& q, Quantity which, Member m);
double PowerOf(const MemberQuantities& q, Member m);
double SpeedOf(const MemberQuantities& q, Member m);
double TorqueOf(const MemberQuantities& q, Member m);

struct SessionState : MemberQuantities {
    double nS = 9750;  // satellite relative to the carrier, rev/min

    // Ratios.
    double u = 4.0;        // in force for the current single-blocked mode
    double uTarget = 4.0;  // as last typed into the ratio field; the designer's target
    double u1U = 0;        // reference ratio n1/nU with ring gear 2 blocked (1 + z2/z1)

    // Tooth numbers; only the designer writes them.
    int z1 = 30, zS = 30, z2 = 90;

    // Mode and input bookkeeping.
    int ModeCode = 3;
    int PrevModeCode = 0;
    int SavedModeCode = 3;
    int DiffModeCode = 0;
    int LastInput = 1;    // 1 P1, 2 P2, 3 PU, 4 n1, 5 n2, 6 nU, 7 T1, 8 T2, 9 TU
    int ParseStatus = 0;  // 0 accepted, else 1-based position of the first rejected character

    // Flags.
    bool Differential = false;
    bool CheckBoxesMuted = true;
    bool DifferentialEntered = false;
    bool ResultsStale = false;
    bool SketchValid = false;
    bool SolutionChosen = false;
    // A set of tooth numbers was taken over from the designer: z1, zS, z2 are
    // a real set's, not the designer's start values.
    bool ToothSetTakenOver = false;

    // Text of the ratio field's hidden information box; nothing assigns it.
    std::string InfoText;
};

// The calculator's start values (member quantities, ratios, mode, flags),
// as the calculator window sets them when it is created.
void SetCalculatorStartValues(SessionState& g);

// The designer's: the tooth numbers, no sketch and no solution chosen, as the
// designer window sets them when it is created.
void SetDesignerStartValues(SessionState& g);

}  // namespace planetovka
