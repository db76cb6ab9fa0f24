// The rating's inputs as entry fields, in the order the load dialog shows
// them: the fields' names, captions, admitted ranges and messages.
#pragma once

#include <string>

#include "core/field_rule.h"
#include "core/rating.h"
#include "core/sentence.h"

namespace planetovka {

struct LoadField {
    const char* name;     // the field's object name
    const char* caption;  // UTF-8
    double RatingInputs::*value;
    double least, most;   // the values admitted
    bool leastExcluded;   // the least itself refused (a width or a life of 0)
    bool zeroAdmitted;    // 0 admitted besides least..most (Kγ: by k)
    int decimals;         // the least the field shows
    const char* message;  // for a value outside the range
};
inline constexpr int kLoadFieldCount = 10;
extern const LoadField kLoadFields[kLoadFieldCount];

// Whether the field admits a value (a value that is no number never).
bool AdmitsLoadValue(const LoadField& field, double v);

// A field's rule, bound to the inputs it edits.
FieldRule LoadRule(const LoadField& field, RatingInputs& inputs);

// The text a field shows for a value (as LimitText: read back as the same
// value).
std::string LoadText(double value, int decimals);

// The line that says what the rating takes from the calculator, UTF-8:
// the torque T1 (named the reaction of the held gear 1 in modes 1 and 2), the
// speed of gear 1 against the carrier, or why the sets cannot be rated; its
// sentences pass through say.
std::string OperatingPointText(int mode, double T1, double n1U, SayText say = AsWritten);

// That line's sentence (T1, whose torque it is, n1 − nU) and the two names of
// T1.
inline constexpr const char* kOperatingPoint = "Hodnotí se T1 = %1 N·m (%2), n1 − nU = %3 ot/min";
inline constexpr const char* kHeldGearTorque = "reakční moment drženého kola 1";
inline constexpr const char* kSunGearTorque = "moment centrálního kola 1";

// The message of a torque of 0 (or a differential mode, which has no held
// member): the list's sets cannot be rated.
inline constexpr const char* kNoTorqueMessage =
    "Moment centrálního kola T1 je nulový: zadej v kalkulátoru výkon nebo moment, jinak sady nelze hodnotit";
inline constexpr const char* kDifferentialMessage =
    "Zatížení se hodnotí jen pro převod s jedním blokovaným členem (režim 1 až 6)";

}  // namespace planetovka
