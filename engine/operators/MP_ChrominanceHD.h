#pragma once
// The chrominance-guided non-local-means operators: "Entrauschen Chrominance (HD)" replaces each
// colour value by a mean of its search window, "Schärfen Chrominance (HD)" pushes it away from that
// mean. Red, green and blue are filtered apart, each candidate weighted per channel by that
// channel's own patch differences (the search of MP_NonLocalMeans.h over a 3-float copy).
//
// Controls (s = p[0][0] "Schärfe" / "Stärke", q = p[1][0] "Qualität", f = previewscalingfactor):
//   noise width h = (1 - (1 - f)^0.5) (s s f 0.27) + 0.000001 (0.27 s^2 + 0.000001 at full size);
//   similarity table exp(-(D / 65535)^2 / h^2) over the quantised patch distance D;
//   quality level Q = trunc(9 q + 0.1) limited to 0..9 (values from outside the slider included);
//   patch radius K 1 for Q 0 and 1, else 2; search radius L = Q + 1 (the default 0.223: Q 2, K 2,
//   L 3);
//   p[2] "Maskierung" six-point spline over the pixel's luminance
//   m = table[trunc((lumr R + lumg G + lumb B) 65535)], index limited to 0..65535;
//   p[3] layer blend (mode, opacity %), p[4] selective geometry.
// Effect per channel, c the pixel's value and M = Sum W_c F_c(Q) / Sum W_c its channel's mean:
//   denoise: M m + c (1 - m)
//   sharpen: c (1 - m) + (2c - M) m, written as 0 or 65535 where it overshoots.
// "Schärfe" / "Stärke" 0 keeps only candidates whose distance truncates to 0, each with weight 1:
// the filter stays on. A constant picture and a 1 x 1 picture come back through the float round trip.
//
// Bytes per pixel 6 and 6 (or any even count >= 6; the first three values are filtered); in place
// allowed (the bands read the float copy, never the source's neighbours). The float copy is the
// engine's scratch buffer (12 bytes a pixel); the tables are the call's own.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (float copy or tables, before any
// pass, nothing written), MP_CANCELLED.
#include "MP_Params.h"

int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
int MP_calcPixelHDSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
