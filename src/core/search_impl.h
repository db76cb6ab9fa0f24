// The search's loops, a template over the hook.  Included by search.h only.
#pragma once

#include <cmath>

namespace planetovka {

namespace search_detail {
// Loop steps without a candidate (and so without a hook point) after which the
// hook gets its turn all the same: ranges of stored-although-refused values can
// run for billions of steps without a candidate, and must stay stoppable.  So
// few that the hook's calls come about as often as between candidates, which
// lets a hook count calls instead of reading a clock.
inline constexpr std::int64_t kIdleStepsPerHookPoint = 64;
}  // namespace search_detail

// Before every candidate: let events through; stop at once when the results
// are out of date; stay here while paused.  True when the search must stop.
template <class Hook>
bool SolutionSearch::WaitPoint(Hook& hook)
{
    idle_ = 0;
    if (!hook.ProcessEvents()) [[likely]]
        return false;
    for (;;) {
        if (hook.Stale()) {
            stopped_ = true;
            return true;
        }
        if (hook.RunAllowed()) return false;
        hook.ProcessEvents();
    }
}

template <class Hook>
bool SolutionSearch::IdleStep(Hook& hook)
{
    if (++idle_ < search_detail::kIdleStepsPerHookPoint) return false;
    return WaitPoint(hook);
}

template <class Hook>
void SolutionSearch::Run(Hook& hook)
{
    t_ = PrepareTransverse(p_.alphaN, p_.beta);
    ComputeRatioBand(p_, in_.uTarget);
    ComputeShiftSteps(p_);
    x1Step_ = p_.x1Step;
    xSStep_ = p_.xSStep;

    candidates_ = 0;
    solutions_ = 0;
    stopped_ = false;
    idle_ = 0;
    z1First_ = p_.z1min;
    zSFirst_ = p_.zSmin;
    zSCount_ = static_cast<double>(static_cast<std::int64_t>(p_.zSmax) - p_.zSmin + 1);
    const double z1Count = static_cast<double>(static_cast<std::int64_t>(p_.z1max) - p_.z1min + 1);
    pairsTotal_ = z1Count > 0 && zSCount_ > 0 ? z1Count * zSCount_ : 0;

    // 64-bit loop counters: a maximum of INT_MAX (stored although refused)
    // must end the loop, not wrap it.  The bounds are read live.
    Candidate c;
    for (z1_ = p_.z1min; z1_ <= p_.z1max; ++z1_) {
        zS_ = p_.zSmin;
        c.z1 = static_cast<int>(z1_);
        const RingBounds ring = RingRange(in_.ModeCode, c.z1, p_.uLow, p_.uHigh, p_.z2max);
        if (ring.z2From + 1 > ring.z2To) {
            if (IdleStep(hook)) return;
            continue;
        }
        for (zS_ = p_.zSmin; zS_ <= p_.zSmax; ++zS_) {
            c.zS = static_cast<int>(zS_);
            // No count of satellites below 1 mounts: the ring loop would find
            // nothing.
            if (p_.k < 1) {
                if (IdleStep(hook)) return;
                continue;
            }
            for (std::int64_t z2 = ring.z2From + 1; z2 <= ring.z2To; ++z2) {
                c.z2 = static_cast<int>(z2);
                if (!Mountable(c.z1, c.z2, p_.k)) {
                    if (IdleStep(hook)) return;
                    continue;
                }
                ShiftSearch(hook, c);
                if (stopped_) return;
            }
        }
    }
}

template <class Hook>
void SolutionSearch::ShiftSearch(Hook& hook, Candidate& c)
{
    // Repeated addition, compared with the maximum without tolerance: the last
    // value of a range is tried only when the running sum does not pass it.
    // A step of 0 tries the minimum once (the first-pass marks).
    bool x1Passed = false;
    c.x1 = p_.x1min - x1Step_;
    for (;;) {
        const double x1Before = c.x1;
        c.x1 += x1Step_;
        if ((x1Step_ == 0 && x1Passed) || c.x1 > p_.x1max) return;
        // A step too small to move the sum would repeat the same value for ever.
        if (x1Passed && c.x1 == x1Before) return;
        x1Passed = true;

        bool xSPassed = false;
        c.xS = p_.xSmin - xSStep_;
        for (;;) {
            const double xSBefore = c.xS;
            c.xS += xSStep_;
            if ((xSStep_ == 0 && xSPassed) || c.xS > p_.xSmax) break;
            if (xSPassed && c.xS == xSBefore) break;
            xSPassed = true;

            if (WaitPoint(hook)) return;
            ++candidates_;
            m_.Rejected = false;
            EvaluateRingMesh(c, p_, t_, angles_.Find(WorkingInvolute1S(c, t_)), m_);
            if (m_.Rejected) continue;
            if (p_.k > 2) {
                SatelliteGap(c, p_, t_, m_);
                if (!(m_.gap > 0)) continue;
            }
            AddSolution(hook, c);
        }
    }
}

template <class Hook>
void SolutionSearch::AddSolution(Hook& hook, const Candidate& c)
{
    SolutionRecord r;
    r.z1 = c.z1;
    r.zS = c.zS;
    r.z2 = c.z2;
    r.x1 = c.x1;
    r.xS = c.xS;
    r.x2 = m_.x2;
    r.gap = m_.gap;
    r.D = (ActualRatio(in_.ModeCode, c.z1, c.z2) / in_.uTarget - 1) * 100;
    r.aw = m_.aw;
    // The list shows these two cleaned of round-off, and keeps them so.
    if (std::abs(r.x2) < 2e-5) r.x2 = 0;
    if (std::abs(r.D) < 0.002) r.D = 0;

    ++solutions_;
    hook.OnSolution(r);
    if (hook.ProcessEvents())
        while (!hook.Stale() && !hook.RunAllowed()) hook.ProcessEvents();
}

}  // namespace planetovka
