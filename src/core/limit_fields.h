// The adjustable limits of the checks, the tool and the ring's tip as entry
// fields, in the order the limits dialog shows them: the fields' names,
// captions, admitted ranges and messages.
#pragma once

#include <string>

#include "core/checks.h"
#include "core/field_rule.h"

namespace planetovka {

struct LimitField {
    const char* name;     // the field's object name
    const char* caption;  // UTF-8
    double CheckLimits::*limit;
    double least, most;   // the values admitted
    int decimals;         // the least the field shows
    const char* message;  // for a value outside least..most
};
inline constexpr int kLimitFieldCount = 12;
extern const LimitField kLimitFields[kLimitFieldCount];

// A field's rule, bound to the limits it edits.
FieldRule LimitRule(const LimitField& field, CheckLimits& limits);

// The text a field shows for a value: fixed-point with a point, with the
// field's decimals or as many more as it takes to be read back as the same
// value (so that confirming a shown limit never changes it).
std::string LimitText(double value, int decimals);

}  // namespace planetovka
