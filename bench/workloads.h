// The wide search that the benchmarks measure and the tests check: z1 and zS
// from 12 to 60, rings up to 400, a 1 % band, x1 and xS from −0.5 to 1.0 in
// steps of 0.05, x2 from −3 to 3, three satellites (mode 3, u = 4).
#pragma once

#include "design_params.h"

namespace planetovka {

inline void SetWideWorkload(DesignParams& p)
{
    p.k = 3;
    p.z1min = 12;
    p.z1max = 60;
    p.zSmin = 12;
    p.zSmax = 60;
    p.z2max = 400;
    p.Delta = 1;
    p.xStep = 0.05;
    p.x1min = -0.5;
    p.x1max = 1.0;
    p.xSmin = -0.5;
    p.xSmax = 1.0;
    p.x2min = -3;
    p.x2max = 3;
}

inline DesignParams WideWorkload()
{
    DesignParams p;
    SetWideWorkload(p);
    return p;
}

}  // namespace planetovka
