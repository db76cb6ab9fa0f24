// The arithmetic of the planetary set: how power, speed and torque of the
// central gear 1, the ring gear 2 and the carrier U follow from each other.
//
// The operations work on the state they are given (the windows give the
// shared one).  The order of the assignments inside each of them is part of
// the result and must not change.
#pragma once

#include "core/modes.h"
#include "core/state.h"

namespace planetovka {

// P = T·n·π/30000 and T = 30000·P/(π·n); P in kW, T in N·m, n in rev/min.
double TorqueFrom(double P, double n);
double PowerFrom(double T, double n);

// Outside the differential: the blocked member takes power 0, speed 0 and the
// reaction torque.
void BlockedMemberRule(SessionState& g);

// Whether the calculator knows the satellite's tooth number: a set was taken
// over from the designer, and with a member held the speeds still turn at
// that set's ratio (in the differential the set's z1 and z2 are the ones in
// force).
bool SatelliteTeethKnown(const SessionState& g);

// The speed of a satellite relative to the carrier, from the central gear's
// speed relative to the carrier with the senses of rotation the mode gives:
// nS = |n1 ∓ nU|·z1/zS, the sum where the central gear turns against the
// carrier (the differential with the ring gear as sum member), else the
// difference.  zS is the taken-over set's where it is known; otherwise,
// with a member held, the figure is that of a set whose satellite has
// (z2 − z1)/2 teeth, z2/z1 taken as |a/b|, a = n1 − nU, b = n2 − nU, and in
// the differential zS/z1 = (i − 1)/2 with the ratio i = z2/z1 in force.
// Where there is no finite value (a ratio of the relative speeds undefined
// or ±1, i ≤ 1) a small stand-in, shown as 0, takes its place.
double SatelliteSpeed(const SessionState& g);

// The set's torque ratio i = z2/z1, from the tooth numbers in force (the
// differential's T2/T1).
double TorqueRatio(const SessionState& g);

// The end of every operation the display follows: the blocked-member rule
// outside the differential, and the satellite speed nS.
void Settle(SessionState& g);

// The transmission of the single-blocked mode in force: the output member
// takes the input member's power, its torque times u and its speed divided
// by u.
void Transmit(SessionState& g);

// A new ratio in uTarget (u still holds the old one): output speed and
// torque, and the output's power follows the input's.
void RatioUpdate(SessionState& g);

// The six ratios of a set are six forms of one number, u1U = 1 + z2/z1.
double BaseFromRatio(int mode, double u);    // u1U from the ratio u of mode
double RatioFromBase(int mode, double u1U);  // the ratio of mode

// A change of mode: the ratio converted so that it still describes the same
// set (u1U from the old mode, u and uTarget for the new one).
void ConvertRatio(SessionState& g, int newMode);

// Rebuilds the member values for the current single-blocked mode from the
// carried power Pc and a carried speed taken from the current speeds.
void CarryOver(SessionState& g, double Pc);

// The power that entered the set in differential mode DiffModeCode; it is
// what CarryOver carries when the differential is left.
double DifferentialEntryPower(const SessionState& g);

// Whether a ratio u of a single-blocked mode describes a gear set whose
// ratios in all six modes are admissible numbers.  Near the ends of the
// doubles (u = 1e-308, say) a conversion rounds onto a range's end, and the
// mode changes would then carry a ratio the ratio field would refuse.
bool RatioDescribesASet(int mode, double u);

// Whether every member quantity, as the display shows it (with the blocked
// member's reaction outside the differential), and the ratios are sane
// numbers: finite, and 0 or of a magnitude between 1e-100 and 1e100.  Far
// outside that the digits are lost (a torque of 1e-315 N·m is subnormal) and
// the next change of mode could overflow.
bool MemberValuesSane(const SessionState& g);

// Whether every member carries what a working set carries: in the
// differential every power, speed and torque above zero; with a member held,
// the power and speed of the two others and all three torques (the held one's
// is the reaction) above zero.
bool MemberValuesPositive(const SessionState& g);

// Puts back the powers, speeds and torques of a saved state.
void RestoreMemberValues(SessionState& g, const MemberQuantities& saved);

// The largest of P1, P2, PU.
double LargestPower(const MemberQuantities& q);

// The differential keeps the set's own relations (ISO 21771, the torques and
// the kinematics of a simple planetary set; all quantities magnitudes):
//   torques, always: T2 = i·T1, TU = (1 + i)·T1, i = z2/z1;
//   speeds, by the sum member s (the member whose power is the sum of the
//   two others'): s = 1: n1 = (1 + i)·nU + i·n2; s = 2: i·n2 = (1 + i)·nU +
//   n1; s = U: (1 + i)·nU = n1 + i·n2;
// with P = T·n·π/30000 these give P_s = P_a + P_b.

// A differential mode was selected: the sum member keeps its power and speed,
// its partners take the balance's torques and half of its power each.
void DifferentialStart(SessionState& g);

// The quantity named by LastInput was entered in a differential mode:
//   a power at the sum member rescales all three in the old proportion (the
//   speeds stay, the torques follow); a power at a partner keeps the
//   torques, moves that member's speed to carry it, and takes the speed of
//   the other partner (single input: the sum member keeps its power and
//   speed) or of the sum member (two inputs: the other input keeps its
//   power and speed, the sum member's power is the new sum) from the
//   kinematics;
//   a speed keeps the powers: the member's torque follows, the others' from
//   the balance, their speeds from their powers;
//   a torque keeps the powers: all torques from the balance, all speeds from
//   the powers.
void DifferentialUpdate(SessionState& g);

}  // namespace planetovka
