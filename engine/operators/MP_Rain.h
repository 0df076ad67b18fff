#pragma once
// "Regen": thin slanted streaks of light grey scattered with the engine's seeded generator, drawn
// into a copy of the picture and finished over the source through the layer row (4) and the
// selective geometry (row 5).
#include "MP_Params.h"

// Controls: p[0][0] "Dichte": n = trunc((H + W) * 50 * (0.01 + 0.99 v)) drops; p[1][0] "Länge":
// length base H^0.6 * (0.01 + 0.99 v); p[2][0] "Richtung": slope k = (v - 0.5) * 2 columns per
// row; p[3][0] "Transparenz": opacities up to 0.4 (1 - v); sliders limited to 0..1.
// Seed 305419896; per drop, in index order q: x = (rand & 0x7FFF) 2^-15 W, y = q / n H,
// opacity a = (rand & 0x7FFF) 2^-15 0.4 (1 - t), length l = max(1, Lb ((rand & 0x7FFF) 2^-15 0.5 + 0.5)).
// A drop runs trunc(l) rows down from (x, trunc(y)), shifted by k per row, with profile 1.25 u
// rising to u = 0.8 and 1 - 5 (u - 0.8) after (u = s / l); each step mixes the drop colour 52428
// into the two pixels around the column with 14-bit weights Wl = trunc((1 - f) a p 16383) and
// Wr = trunc((1 - wl) a p 16383): v' = ((16383 - W) v + W 52428) >> 14; a weight 0 leaves the
// pixel as it is. Rows and columns wrap around all four edges; later drops are drawn over earlier
// ones, on the calling thread in batches of 65,536 drops (cancel checked between batches).
// The caller's source is never written: the drops go into the scratch buffer (one picture at the
// destination's bytes per pixel). MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (no copy:
// destination untouched) or MP_CANCELLED.
int MP_calcPixelRain(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params);
