#pragma once
// "Ornament": wavy paths of soft glowing dots along the picture edges, each dot stamped eight
// times (mirrored left-right, top-bottom and across the diagonal) into a coverage plane that mixes
// a colour into the picture. The wave frequencies come from the engine's seeded generator.
#include "MP_Params.h"

// Controls: p[0][0] path length Lp = 1 + v * 50000 * 1.5 * p[2][0] steps; p[1][0] largest dot
// radius (1 + 49 v) * previewscalingfactor; p[2][0] spread w = 1.5 v; p[3][0] rays trunc(v * 39 +
// 1.1); p[4][0] frequency scale h = (2 v + 0.05) * 2; p[5][0] pull P (vertical swing fades towards
// the path's end by 1 - sigma^0.25); p[6][0] variation: seed 2271560481, then trunc(v * 10000) + 1
// re-seeding steps; p[7][2..4] dot colour; row 8 layer blend; row 9 selective geometry. Sliders
// that size the work (length, radius, spread, rays, variation) are limited to 0..1 first.
// Each plane entry ends as the maximum of every dot value stamped on it, whatever the thread count
// (atomic maximum; the steps are cut into the same ranges for any pool). Without a layer effect
// the colour is mixed with 14-bit weights: (s * (16384 - m) + trunc(colour * 65535) * m) >> 14,
// m = coverage >> 2. Memory: the scratch buffer as a 2-byte-per-pixel plane and two profiles of
// at most 75,001 floats. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, the argument
// statuses, MP_OUTOFMEMORY or MP_CANCELLED (destination untouched for both).
int MP_calcPixelOrnament(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// The coverage plane of the last call (the engine's scratch buffer; valid until the next use of
// the buffer): width x height 16-bit values.
const unsigned short* MP_ornamentCoverage();
