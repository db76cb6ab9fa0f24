// The searches that the benchmarks measure and the tests check, all in mode 3
// with u = 4 and three satellites:
//   wide:  z1 and zS from 12 to 60, rings up to 400, a 1 % band, x1 and xS
//          from −0.5 to 1.0 in steps of 0.05, x2 from −3 to 3;
//   wide with steps of 0.025;
//   huge:  z1 and zS from 10 to 100, rings up to 1000, a 2 % band, steps of
//          0.02 (x1, xS and x2 ranges as wide);
//   long:  huge with steps of 0.005 and x2 from −0.02 to 0.02 (the window
//          tests');
//   fine:  huge with steps of 0.01 (36 million rows);
//   full:  huge with steps of 0.005, listed until the list holds its most
//          rows, 50 million (the window's cap).
// And a fingerprint of a search's records, to compare whole searches by one
// number.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/design_params.h"
#include "core/search.h"

namespace planetovka {

inline void SetWideWorkload(DesignParams& p, double step = 0.05)
{
    p.k = 3;
    p.z1min = 12;
    p.z1max = 60;
    p.zSmin = 12;
    p.zSmax = 60;
    p.z2max = 400;
    p.Delta = 1;
    p.xStep = step;
    p.x1min = -0.5;
    p.x1max = 1.0;
    p.xSmin = -0.5;
    p.xSmax = 1.0;
    p.x2min = -3;
    p.x2max = 3;
}

inline DesignParams WideWorkload(double step = 0.05)
{
    DesignParams p;
    SetWideWorkload(p, step);
    return p;
}

inline void SetHugeWorkload(DesignParams& p)
{
    SetWideWorkload(p, 0.02);
    p.z1min = 10;
    p.z1max = 100;
    p.zSmin = 10;
    p.zSmax = 100;
    p.z2max = 1000;
    p.Delta = 2;
}

inline DesignParams HugeWorkload()
{
    DesignParams p;
    SetHugeWorkload(p);
    return p;
}

// The window tests' long search: huge with steps of 0.005 and x2 from −0.02
// to 0.02, two billion candidates and a million rows.
inline void SetLongWorkload(DesignParams& p)
{
    SetHugeWorkload(p);
    p.xStep = 0.005;
    p.x2min = -0.02;
    p.x2max = 0.02;
}

inline void SetFineWorkload(DesignParams& p)
{
    SetHugeWorkload(p);
    p.xStep = 0.01;
}

inline void SetFullWorkload(DesignParams& p)
{
    SetHugeWorkload(p);
    p.xStep = 0.005;
}
// The rows of the full search that are listed: the window's most.
inline constexpr std::int64_t kFullRows = 50'000'000;

// FNV-1a (64 bits) over the records in order: z1, zS, z2 as unsigned 32-bit
// values widened to 64 bits, then the bits of x1, xS, x2, gap, D and aw, each
// value little end first.
class RecordFingerprint {
public:
    void Add(const SolutionRecord& r)
    {
        for (const int z : {r.z1, r.zS, r.z2}) Mix(static_cast<std::uint32_t>(z));
        for (const double v : {r.x1, r.xS, r.x2, r.gap, r.D, r.aw}) Mix(std::bit_cast<std::uint64_t>(v));
        ++records_;
    }
    std::uint64_t Value() const { return hash_; }
    std::int64_t Records() const { return records_; }

private:
    void Mix(std::uint64_t v)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (v >> (8 * byte)) & 0xFF;
            hash_ *= 1099511628211u;
        }
    }
    std::uint64_t hash_ = 14695981039346656037u;
    std::int64_t records_ = 0;
};

// The fingerprints of the searches as the engine gave them before it shared
// work between candidates and ran on several threads (commit 5d52395, one
// thread): these are the results every later engine must give, bit for bit.
struct KnownSearch {
    std::int64_t candidates, records;
    std::uint64_t fingerprint;
};
inline constexpr KnownSearch kWideKnown{2260272, 221950, 0x3d14c2c51da7cd78u};
inline constexpr KnownSearch kWideFineKnown{8751792, 859871, 0x55a273daa7c5aa74u};  // steps of 0.025
inline constexpr KnownSearch kHugeKnown{141390704, 9152107, 0x07165d1570309479u};
inline constexpr KnownSearch kLongKnown{2217821879, 1025786, 0xac6ff44c587e3774u};
// Huge with z1 from 95 to 100 only: its most uneven pairs, which carry the
// most rings.
// Fine and full as the engine gave them when they were added (commit
// 3b87233, which gives the four above too); of the full search its first
// kFullRows rows, without a count of candidates (-1), which depends on where
// a search stops.
inline constexpr KnownSearch kFineKnown{558145679, 36132512, 0xd041990792aeb9cau};
inline constexpr KnownSearch kFullKnown{-1, kFullRows, 0x6330fbb9ca185dbeu};
inline constexpr KnownSearch kHugeTopKnown{16294096, 1014947, 0x562e679e3512352du};

// The searches the tests run whole: wide, wide with steps of 0.025, and huge
// from z1 = 95.
struct KnownWorkload {
    const char* name;
    DesignParams params;
    KnownSearch known;
};
inline std::vector<KnownWorkload> TestedWorkloads()
{
    DesignParams hugeTop = HugeWorkload();
    hugeTop.z1min = 95;
    return {{"wide", WideWorkload(), kWideKnown},
            {"wide, steps of 0.025", WideWorkload(0.025), kWideFineKnown},
            {"huge, z1 from 95", hugeTop, kHugeTopKnown}};
}

}  // namespace planetovka
