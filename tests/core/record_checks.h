// Records compared bit for bit, for the tests of the search.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "core/search.h"

namespace planetovka {

inline bool SameBits(const SolutionRecord& a, const SolutionRecord& b)
{
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return a.z1 == b.z1 && a.zS == b.zS && a.z2 == b.z2 && bits(a.x1) == bits(b.x1) && bits(a.xS) == bits(b.xS) &&
           bits(a.x2) == bits(b.x2) && bits(a.gap) == bits(b.gap) && bits(a.D) == bits(b.D) && bits(a.aw) == bits(b.aw);
}

// got is want, record by record, or (prefix) its beginning; else the first
// record that differs.
inline ::testing::AssertionResult SameRecords(const std::vector<SolutionRecord>& got,
                                              const std::vector<SolutionRecord>& want, bool prefix = false)
{
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        const SolutionRecord& a = got[i];
        const SolutionRecord& e = want[i];
        if (SameBits(a, e)) continue;
        return ::testing::AssertionFailure()
               << "record " << i << ": " << a.z1 << "/" << a.zS << "/" << a.z2 << " x1 " << a.x1 << " xS " << a.xS
               << ", expected " << e.z1 << "/" << e.zS << "/" << e.z2 << " x1 " << e.x1 << " xS " << e.xS << "; x2 "
               << a.x2 << "/" << e.x2 << ", gap " << a.gap << "/" << e.gap << ", D " << a.D << "/" << e.D << ", aw "
               << a.aw << "/" << e.aw;
    }
    if (prefix ? got.size() > want.size() : got.size() != want.size())
        return ::testing::AssertionFailure()
               << got.size() << " records, expected " << (prefix ? "at most " : "") << want.size();
    return ::testing::AssertionSuccess();
}

}  // namespace planetovka
