// The fifteen operating modes of the set, as one table, and the choices that
// lead to them.
//
// In modes 1 to 6 one member is held, and the set transmits from an input
// member to an output member with the ratio u, the input's speed over the
// output's.  In modes 7 to 15 no member is held: one member, the sum member,
// carries the sum of the other two members' powers, as the single input
// (7, 8, 9) or as the output of two inputs (10 to 15).  The codes of each
// pair 10/11, 12/13, 14/15 name one mode, set by a click on one box or the
// other.
//
// Every rule that depends on the mode reads it from here.  The formulas
// whose rounding is part of the result (the ratio conversions and the
// differential's relations in relations.cpp, the ratio of a set of tooth
// numbers in search.cpp) keep their own cases.
#pragma once

#include <limits>

namespace planetovka {

// Central gear 1, ring gear 2, carrier U: in this order the items of the
// torque input, the differential's boxes and the columns of the member fields.
enum class Member { One, Two, U };
inline constexpr Member kMembers[] = {Member::One, Member::Two, Member::U};

constexpr int IndexOf(Member m) { return static_cast<int>(m); }
constexpr Member MemberAt(int index) { return static_cast<Member>(index); }

// "1", "2" or "U".
const char* NameOf(Member m);

// The two members other than m, in the order 1, 2, U.
struct MemberPair {
    Member first, second;
};
MemberPair Others(Member m);
// The member that is neither a nor b (a ≠ b).
Member Third(Member a, Member b);

// A member's quantities, and the code of each in LastInput: 1 P1, 2 P2,
// 3 PU, 4 n1, 5 n2, 6 nU, 7 T1, 8 T2, 9 TU.
enum class Quantity { Power, Speed, Torque };
constexpr int InputCode(Quantity q, Member m) { return 3 * static_cast<int>(q) + IndexOf(m) + 1; }
constexpr Quantity QuantityOfInput(int code) { return static_cast<Quantity>((code - 1) / 3); }
constexpr Member MemberOfInput(int code) { return MemberAt((code - 1) % 3); }

// A single-blocked mode: the members, the open range of u the ratio field
// admits, and that range as the window writes it beside the field.
struct SingleBlockedMode {
    int code;
    Member blocked, input, output;
    double ratioAbove, ratioBelow;  // u must lie strictly between; no upper bound where infinite
    const char* rangeText;
};

inline constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();

inline constexpr SingleBlockedMode kSingleBlockedModes[] = {
    {1, Member::One, Member::Two, Member::U, 1, 2, "( 1 ... 2 )"},
    {2, Member::One, Member::U, Member::Two, 0.5, 1, "( 0,5 ... 1)"},
    {3, Member::Two, Member::One, Member::U, 2, kNoUpperBound, "> 2"},
    {4, Member::Two, Member::U, Member::One, 0, 0.5, "( 0 ... 0,5)"},
    {5, Member::U, Member::One, Member::Two, 1, kNoUpperBound, "> 1"},
    {6, Member::U, Member::Two, Member::One, 0, 1, "( 0 ... 1)"},
};

// A differential mode: the sum member, whether it is the output of two
// inputs (its partners, the two others, are then the inputs; else it is the
// single input), and for two inputs the box whose click set the mode.  The
// boxes checked are those of the inputs.
struct DifferentialMode {
    int code;
    Member sum;
    bool twoInputs;
    Member setBy;
};

inline constexpr DifferentialMode kDifferentialModes[] = {
    {7, Member::One, false, Member::One}, {8, Member::Two, false, Member::Two}, {9, Member::U, false, Member::U},
    {10, Member::U, true, Member::One},   {11, Member::U, true, Member::Two},   {12, Member::Two, true, Member::One},
    {13, Member::Two, true, Member::U},   {14, Member::One, true, Member::Two}, {15, Member::One, true, Member::U},
};

bool IsSingleBlocked(int mode);                        // 1..6
bool IsDifferentialMode(int mode);                     // 7..15
const SingleBlockedMode& SingleBlocked(int mode);      // mode 1..6
const DifferentialMode& DifferentialModeOf(int mode);  // mode 7..15

// The single-blocked mode of a held member and a torque input; 0 when the
// input is the held member.
int ModeFor(Member blocked, Member input);

// The differential mode with a single input at `sum`.
int SingleInputMode(Member sum);

// The differential's torque-input boxes, by member.
struct TorqueBoxes {
    bool checked[3];
    bool enabled[3];
};

// The boxes after a click on the box of `clicked` (its new state already in
// boxes.checked): at most two inputs, so a box is disabled while the clicked
// one and the third are checked; at least one, so the clicked box is checked
// again when none is.  The clicked box's own enabled state stays.
TorqueBoxes TorqueBoxesAfterClick(Member clicked, TorqueBoxes boxes);

// The mode the differential's boxes set after a click on the box of
// `clicked`, checked as `checked` (by member) holds: the clicked box checked
// names its single-input mode, cleared it leaves a checked box to name its
// own, and a checked pair names the mode the clicked box sets; in that
// order, each later rule that applies overriding the earlier ones.  With no
// rule applying, `mode` stays.
int ModeFromBoxes(Member clicked, const bool (&checked)[3], int mode);

// Whether power enters the set at m in the mode: the input of a
// single-blocked mode, the input or inputs of a differential one.
bool IsInput(int mode, Member m);

// The sense in which m turns in the mode, against the set's other members:
// +1 with the input of a single-blocked mode (or with the sum member of a
// differential one), −1 against it, 0 for the held member.  With the carrier
// held the output turns against the input; in the differential the ring
// gear turns against 1 and U where 1 is the sum member, the central gear
// against 2 and U where 2 is, and all three turn the same way where U is.
int TurningSense(int mode, Member m);

// Whether u lies inside the admissible range of a single-blocked mode; any
// ratio is admissible in the differential modes.
bool RatioAdmissible(int mode, double u);

// What bounds a power or torque entered at m in the differential, besides
// being above zero: the difference of the two other members' flows where m
// is an output of a single input; their sum where m is the sum member of two
// inputs.  A power or torque at a partner of the sum member of two inputs has
// no bound (a power makes a new sum, a torque keeps all three powers), nor
// has the single input itself, a speed or any entry with a member held.
enum class EntryBound { None, Difference, Sum };
EntryBound EntryBoundOf(int mode, Quantity q, Member m);

}  // namespace planetovka
