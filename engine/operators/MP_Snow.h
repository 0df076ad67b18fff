#pragma once
// "Schnee": snow flakes from the flake atlas of the texture library (slot 32) in ten depth passes
// over the whole picture, added into a copy of it and finished over the source through the layer
// row (3) and the selective geometry (row 4).
#include "MP_Params.h"

inline constexpr int MP_SNOW_SLOT = 32;
inline constexpr int MP_SNOW_ATLAS_WIDTH = 576, MP_SNOW_ATLAS_HEIGHT = 640;  // 9 x 10 cells of 64 x 64

// Controls: p[0][0] "Dichte": M = trunc((0.01 + 0.99 v) 40000 q) flakes per pass (q the
// previewscalingfactor, limited to 0..16); p[1][0] "Größe": z = 0.01 + 0.99 v; p[2][0]
// "Intensität" t; sliders limited to 0..1. Seed 0x12345678; per flake of pass k = 0 .. 9, in this
// order: depth d = max(0, 9 - trunc(k q (rand & 0x7FFF) / 32768 z)); shapes a1..a3 = rand & 7;
// masks m1..m3 = rand mod 10; weights wj = trunc(rand t 5.065918e-6 16384); position
// trunc(rand W / 32768), trunc(rand H / 32768). The flake covers texels [3d, 64 - 3d)^2 of its cells;
// texel (u, v) lands on pixel (x + u, y + v), wrapping around all edges, and adds
// (sum_j wj (((Qj >> 1) (Sj >> 1)) >> 14)) >> 14 to all three channels (saturating), with Sj the
// green of shape cell (aj, d) and Qj the green of mask cell (8, mj).
// The caller's source is never written; the drawing goes into the scratch buffer (one picture at
// the destination's bytes per pixel) on the calling thread, the cancel request checked every 4096
// flakes. The atlas missing, not 16-bit or smaller than 576 x 640: no flake is drawn, the finish
// still runs and the result is the source. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (no
// copy) with the destination untouched, or MP_CANCELLED.
int MP_calcPixelSnow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params);
