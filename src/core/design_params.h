// The designer's eighteen parameters, their defaults and the values derived
// from them, and the rules of their entry fields.
#pragma once

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "core/field_rule.h"

namespace planetovka {

struct DesignParams {
    int k = 3;                                             // satellites
    int z1min = 27, z1max = 30;                            // central gear 1
    int zSmin = 27, zSmax = 30;                            // satellite
    int z2max = 120;                                       // cap on the ring gear
    double Delta = 1e-5;                                   // admissible ratio deviation, %
    double mn = 1;                                         // normal module, mm
    double alphaNDeg = 20, alphaN = std::numbers::pi / 9;  // normal pressure angle
    double betaDeg = 0, beta = 0;                          // helix angle
    double haS = 1;                                        // satellite addendum coefficient
    double xStep = 0;                                      // step of x1 and xS
    double x1min = 0, x1max = 0;
    double xSmin = 0, xSmax = 0;
    double x2min = -5, x2max = 0;

    // Derived: the ratio band around |uTarget| and the effective shift steps.
    double uLow = 0, uHigh = 0;
    double x1Step = 0, xSStep = 0;

    friend bool operator==(const DesignParams&, const DesignParams&) = default;
};

// uLow, uHigh from |uTarget| and Delta.
void ComputeRatioBand(DesignParams& p, double uTarget);

// x1Step, xSStep: the step, or 0 when a range is narrower than the step (by
// more than the grid's tolerance) or the step is not positive.
void ComputeShiftSteps(DesignParams& p);

// The grid of the shifts x1 and xS.  The i-th value of a range is min + i·step,
// computed afresh (a running sum drifts off the grid), and it is tried while
// it exceeds the maximum by no more than a millionth of the step, so that a
// typed end on the grid is always tried.  A value closer to 0 than 1e-12 is
// the zero of the grid that rounding missed.
inline constexpr double kShiftGridTolerance = 1e-6;
inline constexpr double kZeroShift = 1e-12;
double ShiftGridValue(double min, double step, std::int64_t i);  // as computed
double CleanShift(double x);                                     // the value tried and listed
bool PastShiftGridEnd(double x, double max, double step);

// One parameter field: its control name ("Edit1" … "Edit18"), the text it
// shows at start and its rule (variable, kind, limit tests, follow-up).
struct DesignField {
    std::string name;
    std::string defaultText;
    FieldRule rule;
};

// The eighteen fields in the order Edit1 … Edit18, bound to p.  The follow-up
// of the ratio deviation reads the target ratio through uTarget.
std::vector<DesignField> DesignFields(DesignParams& p, const double& uTarget);

// A text the program writes into a parameter field.
struct FieldText {
    std::string name;  // the field's control name
    std::string text;
};

// Before a search: raises every maximum that lies below its minimum, for z1,
// zS, x1, xS and x2 in this order, and returns the texts of the fields it
// raised (tooth numbers as whole numbers, shifts with four decimals).
std::vector<FieldText> OrderDesignRanges(DesignParams& p);

}  // namespace planetovka
