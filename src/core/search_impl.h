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
bool PieceEngine::RowPoint(Hook& hook, std::int64_t n)
{
    idle_ = 0;
    if (!hook.ProcessEvents(n)) [[likely]]
        return false;
    return Wait(hook);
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
    if (gridsReady_ && std::equal(std::begin(key), std::end(key), std::begin(gridsFor_), [](double a, double b) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        }))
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
        if (shared_) {
            sums_.resize(diagonalSums_.size());
            sumRuns_.resize(diagonalSums_.size());
            diagonalRuns_.resize(static_cast<std::size_t>(diagonals));
            // Blocks of rows of at most kPassingWords words of bits, and at
            // least a row (of at most 1024 words).
            constexpr std::int64_t kPassingWords = 4096;
            rowWords_ = (nS + 63) / 64;
            blockRows_ = std::clamp<std::int64_t>(kPassingWords / rowWords_, 1, n1);
            passing_.resize(static_cast<std::size_t>(blockRows_ * rowWords_));
        }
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
    terms_.gap.pair = PreparePair(piece.z1, piece.zS, p, start_->t);
    terms_.shifts = AdmissibleRingShifts(p);
    terms_.gapTest = p.k > 2;
    terms_.gap.spacingFactor = terms_.gapTest ? SpacingFactor(p.k) : 0;
    terms_.gap.haS = p.haS;
    terms_.gap.mn = p.mn;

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
    // The sums in batches, a step without a candidate each.
    std::int64_t admissible = 0;
    for (std::uint32_t batch = sumFirst; batch < sumEnd; batch += kSumBatch) {
        const std::uint32_t batchEnd = std::min<std::uint32_t>(sumEnd, batch + kSumBatch);
        if (IdleSteps(hook, batchEnd - batch)) return false;
        for (std::uint32_t k = batch; k < batchEnd; ++k)
            batchAngles_[k - batch] =
                angles_.Find(WorkingInvolute1S(terms_.gap.pair.toothSum, diagonalSums_[k], start_->t));
        EvaluateShiftSums(diagonalSums_.data() + batch, batchAngles_, batchEnd - batch, terms_.gap.pair, ring,
                          start_->t, sums_.data() + batch, scratch_);
        for (std::uint32_t k = batch; k < batchEnd; ++k) {
            const SumMesh& m = sums_[k];
            admissible += m.admissible ? 1 : 0;
            if (!m.admissible) {
                sumRuns_[k] = ShiftRun{};
                continue;
            }
            const ShiftRun x2Passes = RingShiftRun(xS_.data(), nS, start_->xSStep, m.sumXS2, terms_.shifts);
            sumRuns_[k] = terms_.gapTest && x2Passes.lo <= x2Passes.hi
                              ? Overlap(x2Passes, ClearGapRun(xS_.data(), nS, start_->xSStep, terms_.gap, m))
                              : x2Passes;
        }
    }
    if (admissible == 0) {
        candidates_ += pairs;
        return !IdleSteps(hook, 1);
    }
    for (std::int64_t d = first; d < last + nS; ++d) {
        // The core starts as everything, the hull as nothing.
        DiagonalRuns runs{{0, static_cast<std::int32_t>(nS - 1)}, {}};
        runs.hull = {static_cast<std::int32_t>(nS), -1};
        for (std::uint32_t k = diagonalStart_[static_cast<std::size_t>(d)];
             k < diagonalStart_[static_cast<std::size_t>(d + 1)]; ++k) {
            const ShiftRun r = sumRuns_[k];
            runs.core.lo = std::max(runs.core.lo, r.lo);
            runs.core.hi = std::min(runs.core.hi, r.hi);
            if (r.lo > r.hi) continue;
            runs.hull.lo = std::min(runs.hull.lo, r.lo);
            runs.hull.hi = std::max(runs.hull.hi, r.hi);
        }
        diagonalRuns_[static_cast<std::size_t>(d)] = runs;
    }
    return WalkPassing(piece, c, hook, sink, first, last);
}

// The rows first..last of a ring whose sums are evaluated, block by block:
// the block's passing pairs marked, then its rows walked, a CountingHook's
// only at the pairs that pass.
template <class Hook, class Sink>
bool PieceEngine::WalkPassing(const Piece&, Candidate& c, Hook& hook, Sink& sink, std::int64_t first, std::int64_t last)
{
    const std::int64_t nS = static_cast<std::int64_t>(xS_.size());
    const std::uint64_t* const bits = passing_.data();
    for (std::int64_t i0 = first; i0 <= last; i0 += blockRows_) {
        const std::int64_t i1 = std::min(last, i0 + blockRows_ - 1);
        const bool any = MarkPassing(i0, i1);
        if constexpr (CountingHook<Hook>) {
            if (!any) {
                const std::int64_t pairs = (i1 - i0 + 1) * nS;
                if (RowPoint(hook, pairs)) return false;
                candidates_ += pairs;
                continue;
            }
        }
        for (std::int64_t i = i0; i <= i1; ++i) {
            c.x1 = x1_[static_cast<std::size_t>(i)];
            const std::uint64_t* const row = bits + (i - i0) * rowWords_;
            if constexpr (CountingHook<Hook>) {
                if (RowPoint(hook, nS)) return false;
                candidates_ += nS;
                for (std::int64_t w = 0; w < rowWords_; ++w)
                    for (std::uint64_t word = row[w]; word != 0; word &= word - 1) {
                        const std::int64_t j = w * 64 + std::countr_zero(word);
                        if (!OfferPassing(c, i, j, sink)) return false;
                    }
            } else {
                for (std::int64_t j = 0; j < nS; ++j) {
                    if (WaitPoint(hook)) return false;
                    ++candidates_;
                    if ((row[j >> 6] >> (j & 63) & 1) != 0 && !OfferPassing(c, i, j, sink)) return false;
                }
            }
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
            const SumMesh m = EvaluateShiftSum(s,
                                               angles_.Find(WorkingInvolute1S(terms_.gap.pair.toothSum, s, start_->t)),
                                               terms_.gap.pair, ring, start_->t);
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
        gap = PairGap(terms_.gap, m, c.xS);
        if (!ClearGap(gap)) return true;
    }
    if (sink.Add(c, i1, iS, x2, gap, m.aw)) [[likely]]
        return true;
    stopped_ = true;
    return false;
}

// A pair known to pass: its x2 and gap for the sink.
template <class Sink>
inline bool PieceEngine::OfferPassing(Candidate& c, std::int64_t i1, std::int64_t iS, Sink& sink)
{
    const SumMesh& m = sums_[static_cast<std::size_t>(SumAt(i1, iS))];
    c.xS = xS_[static_cast<std::size_t>(iS)];
    const double x2 = RingShift(m.sumXS2, c.xS);
    // With fewer than three satellites there is no gap, and the record keeps
    // the mesh state's value from before any computation.
    const double gap = terms_.gapTest ? PairGap(terms_.gap, m, c.xS) : MeshState{}.gap;
    if (sink.Add(c, i1, iS, x2, gap, m.aw)) [[likely]]
        return true;
    stopped_ = true;
    return false;
}

// The sum of the pair at grid positions (i, j), among its diagonal's.
inline std::int64_t PieceEngine::SumAt(std::int64_t i, std::int64_t j) const
{
    const double s = x1_[static_cast<std::size_t>(i)] + xS_[static_cast<std::size_t>(j)];
    std::uint32_t k = diagonalStart_[static_cast<std::size_t>(i + j)];
    while (std::bit_cast<std::uint64_t>(diagonalSums_[k]) != std::bit_cast<std::uint64_t>(s)) ++k;
    return k;
}

template <class Hook>
struct SolutionSearch::Sink {
    SolutionSearch& search;
    Hook& hook;
    // D of the ring last listed: the same for all its rows.
    int z1 = 0, z2 = 0;
    double D = 0;
    bool Add(const Candidate& c, std::int64_t, std::int64_t, double x2, double gap, double aw)
    {
        if (c.z1 != z1 || c.z2 != z2 || z1 == 0) {
            z1 = c.z1;
            z2 = c.z2;
            D = ListedDeviation(search.start_.mode, search.start_.uTarget, c.z1, c.z2);
        }
        SolutionRecord r;
        r.z1 = c.z1;
        r.zS = c.zS;
        r.z2 = c.z2;
        r.x1 = c.x1;
        r.xS = c.xS;
        r.x2 = ListedRingShift(x2);
        r.gap = gap;
        r.D = D;
        r.aw = aw;
        hook.OnSolution(r);
        if (hook.ProcessEvents()) {
            while (!hook.Stale() && !hook.RunAllowed()) hook.ProcessEvents();
            // The rest of the row is tried without a call for each
            // candidate: stale now, it must not be.
            if constexpr (CountingHook<Hook>)
                if (hook.Stale()) return false;
        }
        return true;
    }
};

template <class Hook>
void SolutionSearch::Run(Hook& hook)
{
    start_ = StartSearch(p_, in_);
    cursor_ = PieceCursor(start_, p_, 0);
    engine_ = PieceEngine(start_);
    Sink<Hook> sink{*this, hook, 0, 0, 0};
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
