#include "core/modes.h"

#include <cmath>
#include <iterator>

namespace planetovka {

namespace {

constexpr bool RowsInOrder()
{
    for (std::size_t i = 0; i < std::size(kSingleBlockedModes); ++i)
        if (kSingleBlockedModes[i].code != static_cast<int>(i) + 1) return false;
    for (std::size_t i = 0; i < std::size(kDifferentialModes); ++i)
        if (kDifferentialModes[i].code != static_cast<int>(i) + 7) return false;
    return true;
}
static_assert(RowsInOrder(), "a mode's row stands at its code");

}  // namespace

const char* NameOf(Member m)
{
    static constexpr const char* kNames[] = {"1", "2", "U"};
    return kNames[IndexOf(m)];
}

MemberPair Others(Member m)
{
    switch (m) {
    case Member::One: return {Member::Two, Member::U};
    case Member::Two: return {Member::One, Member::U};
    default: return {Member::One, Member::Two};
    }
}

Member Third(Member a, Member b) { return MemberAt(3 - IndexOf(a) - IndexOf(b)); }

bool IsSingleBlocked(int mode) { return mode >= 1 && mode <= 6; }
bool IsDifferentialMode(int mode) { return mode >= 7 && mode <= 15; }

const SingleBlockedMode& SingleBlocked(int mode) { return kSingleBlockedModes[mode - 1]; }
const DifferentialMode& DifferentialModeOf(int mode) { return kDifferentialModes[mode - 7]; }

int ModeFor(Member blocked, Member input)
{
    for (const SingleBlockedMode& m : kSingleBlockedModes)
        if (m.blocked == blocked && m.input == input) return m.code;
    return 0;
}

int SingleInputMode(Member sum)
{
    for (const DifferentialMode& d : kDifferentialModes)
        if (!d.twoInputs && d.sum == sum) return d.code;
    return 0;
}

namespace {

// The two-input mode whose inputs are `clicked` and `other`, set by `clicked`.
int TwoInputMode(Member clicked, Member other)
{
    for (const DifferentialMode& d : kDifferentialModes)
        if (d.twoInputs && d.sum == Third(clicked, other) && d.setBy == clicked) return d.code;
    return 0;
}

}  // namespace

TorqueBoxes TorqueBoxesAfterClick(Member clicked, TorqueBoxes boxes)
{
    const bool on = boxes.checked[IndexOf(clicked)];
    const MemberPair others = Others(clicked);
    boxes.enabled[IndexOf(others.first)] = !(on && boxes.checked[IndexOf(others.second)]);
    boxes.enabled[IndexOf(others.second)] = !(on && boxes.checked[IndexOf(others.first)]);
    if (!boxes.checked[0] && !boxes.checked[1] && !boxes.checked[2]) boxes.checked[IndexOf(clicked)] = true;
    return boxes;
}

int ModeFromBoxes(Member clicked, const bool (&checked)[3], int mode)
{
    const bool on = checked[IndexOf(clicked)];
    const MemberPair others = Others(clicked);
    if (on) mode = SingleInputMode(clicked);
    for (Member o : {others.first, others.second})
        if (!on && checked[IndexOf(o)]) mode = SingleInputMode(o);
    for (Member o : {others.first, others.second})
        if (on && checked[IndexOf(o)]) mode = TwoInputMode(clicked, o);
    return mode;
}

bool IsInput(int mode, Member m)
{
    if (IsSingleBlocked(mode)) return SingleBlocked(mode).input == m;
    if (!IsDifferentialMode(mode)) return false;
    const DifferentialMode& d = DifferentialModeOf(mode);
    return d.twoInputs ? d.sum != m : d.sum == m;
}

int TurningSense(int mode, Member m)
{
    if (IsSingleBlocked(mode)) {
        const SingleBlockedMode& b = SingleBlocked(mode);
        if (m == b.blocked) return 0;
        return m == b.output && b.blocked == Member::U ? -1 : 1;
    }
    if (!IsDifferentialMode(mode)) return 0;
    const Member sum = DifferentialModeOf(mode).sum;
    if (sum == Member::One && m == Member::Two) return -1;
    if (sum == Member::Two && m == Member::One) return -1;
    return 1;
}

bool RatioAdmissible(int mode, double u)
{
    if (!IsSingleBlocked(mode)) return true;
    const SingleBlockedMode& m = SingleBlocked(mode);
    return u > m.ratioAbove && (std::isinf(m.ratioBelow) || u < m.ratioBelow);
}

EntryBound EntryBoundOf(int mode, Quantity q, Member m)
{
    if (q == Quantity::Speed || !IsDifferentialMode(mode)) return EntryBound::None;
    const DifferentialMode& d = DifferentialModeOf(mode);
    if (!d.twoInputs) return d.sum == m ? EntryBound::None : EntryBound::Difference;
    return d.sum == m ? EntryBound::Sum : EntryBound::None;
}

}  // namespace planetovka
