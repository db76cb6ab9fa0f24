// The search's loops, templates over the hook and the sink.  Included by
// search.h only.
#pragma once

#include <algorithm>
#include <cmath>

namespace planetovka {

template <class Hook>
bool PieceEngine::WaitPoint(Hook& hook)
{
    idle_ = 0;
    if (!hook.ProcessEvents()) [[likely]]
        return false;
    return Wait(hook);
}

// Out of the candidates' loop: the hook asked to look at its flags.
template <class Hook>
[[gnu::noinline]] bool PieceEngine::Wait(Hook& hook)
{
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
bool PieceEngine::IdleSteps(Hook& hook, std::int64_t steps)
{
    idle_ += steps;
    if (idle_ < kIdleStepsPerHookPoint) return false;
    return WaitPoint(hook);
}

// The grids of a piece's shift ranges, and the table of their distinct sums;
// kept while the ranges stay the same, which they do for most of a search.
// Building the table takes a step per diagonal, so that it stays stoppable.
template <class Hook>
bool PieceEngine::PrepareGrids(const DesignParams& p, Hook& hook)
{
    const double key[4] = {p.x1min, p.x1max, p.xSmin, p.xSmax};
    if (gridsReady_ && std::equal(std::begin(key), std::end(key), std::begin(gridsFor_),
                                  [](double a, double b) { return std::bit_cast<std::uint64_t>(a) ==
                                                                  std::bit_cast<std::uint64_t>(b); }))
        return true;
    gridsReady_ = false;
    gridsKept_ = ShiftGridValues(p.x1min, p.x1max, start_->x1Step, kGridValuesKept, x1_) &&
                 ShiftGridValues(p.xSmin, p.xSmax, start_->xSStep, kGridValuesKept, xS_);
    shared_ = false;
    if (gridsKept_ && !x1_.empty() && !xS_.empty()) {
        // Steps of one size make the sums of a diagonal i + j equal but for
        // round-off: a few bit patterns each, unless the grids are strange.
        constexpr std::size_t kMostPerDiagonal = 8;
        const std::int64_t n1 = static_cast<std::int64_t>(x1_.size());
        const std::int64_t nS = static_cast<std::int64_t>(xS_.size());
        const std::int64_t diagonals = n1 + nS - 1;
        diagonalStart_.resize(static_cast<std::size_t>(diagonals + 1));
        diagonalSums_.clear();
        shared_ = true;
        for (std::int64_t d = 0; d < diagonals && shared_; ++d) {
            if (IdleSteps(hook, 1)) return false;
            const std::size_t first = diagonalSums_.size();
            diagonalStart_[static_cast<std::size_t>(d)] = static_cast<std::uint32_t>(first);
            for (std::int64_t i = std::max<std::int64_t>(0, d - nS + 1); i <= std::min(n1 - 1, d); ++i) {
                const double s = x1_[static_cast<std::size_t>(i)] + xS_[static_cast<std::size_t>(d - i)];
                const auto bits = std::bit_cast<std::uint64_t>(s);
                const auto seen = std::find_if(diagonalSums_.begin() + static_cast<std::ptrdiff_t>(first),
                                               diagonalSums_.end(),
                                               [bits](double v) { return std::bit_cast<std::uint64_t>(v) == bits; });
                if (seen != diagonalSums_.end()) continue;
                if (diagonalSums_.size() - first == kMostPerDiagonal) {
                    shared_ = false;
                    break;
                }
                diagonalSums_.push_back(s);
            }
        }
        diagonalStart_.back() = static_cast<std::uint32_t>(diagonalSums_.size());
        if (shared_) sums_.resize(diagonalSums_.size());
    }
    std::copy(std::begin(key), std::end(key), std::begin(gridsFor_));
    gridsReady_ = true;
    return true;
}

template <class Hook, class Sink>
bool PieceEngine::Run(const Piece& piece, Hook& hook, Sink& sink)
{
    const DesignParams& p = *piece.params;
    if (!PrepareGrids(p, hook)) return false;
    terms_.pair = PreparePair(piece.z1, piece.zS, p, start_->t);
    terms_.shifts = AdmissibleRingShifts(p);
    terms_.gapTest = p.k > 2;
    terms_.spacingFactor = terms_.gapTest ? SpacingFactor(p.k) : 0;
    terms_.haS = p.haS;
    terms_.mn = p.mn;

    // Every loop step that comes to no candidate counts as an idle step:
    // whatever the ranges, the hook gets its turn at least every
    // kIdleStepsPerHookPoint steps.
    Candidate c;
    c.z1 = piece.z1;
    c.zS = piece.zS;
    for (std::int64_t z2 = piece.z2First; z2 <= piece.z2Last; ++z2) {
        c.z2 = static_cast<int>(z2);
        const std::int64_t before = candidates_;
        if (Mountable(c.z1, c.z2, p.k) && !SearchRing(piece, c, hook, sink)) return false;
        if (candidates_ == before && IdleSteps(hook, 1)) return false;
    }
    return true;
}

// The shift pairs of one ring: with kept grids, the sums x1 + xS are
// evaluated first, each once, and then every pair reads its sum's mesh.
template <class Hook, class Sink>
bool PieceEngine::SearchRing(const Piece& piece, Candidate& c, Hook& hook, Sink& sink)
{
    const RingTerms ring = PrepareRing(c.zS, c.z2, start_->t);
    if (!gridsKept_) return WalkRing(piece, c, ring, hook, sink);

    const std::int64_t n1 = static_cast<std::int64_t>(x1_.size());
    const std::int64_t nS = static_cast<std::int64_t>(xS_.size());
    const std::int64_t first = piece.i1First;
    const std::int64_t last = piece.i1Last < 0 ? n1 - 1 : std::min(piece.i1Last, n1 - 1);
    if (first > last) return true;
    // An x1 without a single xS (an empty range) is a step without a
    // candidate too.
    if (nS == 0) return !IdleSteps(hook, last - first + 1);

    // The grids ascend: so do the sums, and the pairs' sums lie between the
    // first pair's and the last pair's.
    const std::int64_t pairs = (last - first + 1) * nS;
    const double lowest = x1_[static_cast<std::size_t>(first)] + xS_.front();
    const double highest = x1_[static_cast<std::size_t>(last)] + xS_.back();
    if (NoPairCanPass(ring, lowest, highest)) {
        candidates_ += pairs;
        return !IdleSteps(hook, 1);
    }
    if (!shared_) return WalkRing(piece, c, ring, hook, sink);

    const std::uint32_t sumFirst = diagonalStart_[static_cast<std::size_t>(first)];
    const std::uint32_t sumEnd = diagonalStart_[static_cast<std::size_t>(last + nS)];
    std::int64_t admissible = 0;
    for (std::uint32_t k = sumFirst; k < sumEnd; ++k) {
        if (IdleSteps(hook, 1)) return false;
        const double s = diagonalSums_[k];
        SumMesh& m = sums_[k];
        m = EvaluateShiftSum(s, angles_.Find(WorkingInvolute1S(terms_.pair.toothSum, s, start_->t)), terms_.pair,
                             ring, start_->t);
        admissible += m.admissible ? 1 : 0;
    }
    if (admissible == 0) {
        candidates_ += pairs;
        return !IdleSteps(hook, 1);
    }

    const double* const xS = xS_.data();
    const std::uint32_t* const diagonal = diagonalStart_.data();
    const double* const sums = diagonalSums_.data();
    for (std::int64_t i = first; i <= last; ++i) {
        c.x1 = x1_[static_cast<std::size_t>(i)];
        for (std::int64_t j = 0; j < nS; ++j) {
            if (WaitPoint(hook)) return false;
            ++candidates_;
            const double s = c.x1 + xS[j];
            std::uint32_t k = diagonal[i + j];
            while (std::bit_cast<std::uint64_t>(sums[k]) != std::bit_cast<std::uint64_t>(s)) ++k;
            const SumMesh& m = sums_[k];
            if (!m.admissible) continue;
            c.xS = xS[j];
            if (!Offer(c, i, j, m, sink)) return false;
        }
    }
    return true;
}

// Grids too long to keep: value by value, each pair evaluated by itself.
template <class Hook, class Sink>
bool PieceEngine::WalkRing(const Piece& piece, Candidate& c, const RingTerms& ring, Hook& hook, Sink& sink)
{
    const DesignParams& p = *piece.params;
    ShiftGridWalk x1s(p.x1min, p.x1max, start_->x1Step);
    while (x1s.Next(c.x1)) {
        if (x1s.Index() < piece.i1First) continue;
        if (piece.i1Last >= 0 && x1s.Index() > piece.i1Last) return true;
        const std::int64_t before = candidates_;
        ShiftGridWalk xSs(p.xSmin, p.xSmax, start_->xSStep);
        while (xSs.Next(c.xS)) {
            if (WaitPoint(hook)) return false;
            ++candidates_;
            const double s = c.x1 + c.xS;
            const SumMesh m = EvaluateShiftSum(s, angles_.Find(WorkingInvolute1S(terms_.pair.toothSum, s, start_->t)),
                                               terms_.pair, ring, start_->t);
            if (m.admissible && !Offer(c, x1s.Index(), xSs.Index(), m, sink)) return false;
        }
        if (candidates_ == before && IdleSteps(hook, 1)) return false;
    }
    return true;
}

// What is left of a candidate whose sum passed: the ring's shift and the gap.
template <class Sink>
bool PieceEngine::Offer(Candidate& c, std::int64_t i1, std::int64_t iS, const SumMesh& m, Sink& sink)
{
    const double x2 = RingShift(m.sumXS2, c.xS);
    if (!Admits(terms_.shifts, x2)) return true;
    // With fewer than three satellites there is no gap, and the record keeps
    // the mesh state's value from before any computation.
    double gap = MeshState{}.gap;
    if (terms_.gapTest) {
        gap = SatelliteSpacing(m.aw, terms_.spacingFactor) -
              SatelliteTipDiameter(terms_.pair, terms_.haS, c.xS, m.dy1S, terms_.mn);
        if (!ClearGap(gap)) return true;
    }
    if (sink.Add(c, i1, iS, x2, gap, m.aw)) [[likely]]
        return true;
    stopped_ = true;
    return false;
}

template <class Hook>
struct SolutionSearch::Sink {
    SolutionSearch& search;
    Hook& hook;
    bool Add(const Candidate& c, std::int64_t, std::int64_t, double x2, double gap, double aw)
    {
        SolutionRecord r;
        r.z1 = c.z1;
        r.zS = c.zS;
        r.z2 = c.z2;
        r.x1 = c.x1;
        r.xS = c.xS;
        r.x2 = ListedRingShift(x2);
        r.gap = gap;
        r.D = ListedDeviation(search.start_.mode, search.start_.uTarget, c.z1, c.z2);
        r.aw = aw;
        hook.OnSolution(r);
        if (hook.ProcessEvents())
            while (!hook.Stale() && !hook.RunAllowed()) hook.ProcessEvents();
        return true;
    }
};

template <class Hook>
void SolutionSearch::Run(Hook& hook)
{
    start_ = StartSearch(p_, in_);
    cursor_ = PieceCursor(start_, p_, 0);
    engine_ = PieceEngine(start_);
    Sink<Hook> sink{*this, hook};
    for (;;) {
        // The parameters as they are when the piece starts.
        const DesignParams snapshot = p_;
        Piece piece;
        std::int64_t idle = 0;
        const PieceCursor::Step step = cursor_.Next(snapshot, piece, idle);
        if (engine_.IdleSteps(hook, idle) || step == PieceCursor::Step::End) return;
        if (step == PieceCursor::Step::Idle) continue;
        piece.params = &snapshot;
        if (!engine_.Run(piece, hook, sink)) return;
    }
}

}  // namespace planetovka
