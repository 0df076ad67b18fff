#pragma once
// Gradation curves derived for the picture: "Histogramm Abgleich" (a six-point curve from the
// luminance histogram) and "Dynamische Helligkeit" (a curve from two sliders, then the weighed
// black and white point, mixed with the input by the layer compositing pass). Both let
// MP_calcPixelGradationLagrange apply their curve, on a private copy of the caller's record.
#include "MP_Params.h"

// Controls: p[0][0] "Stärke" s, row 1 layer blend, row 2 selective geometry. Histogram of 16,384
// bins over every third row and every third column from 0, bin (wr R + wg G + wb B) >> 16 with w =
// trunc(16383 * lumr / lumg / lumb); F[k] the running count from bin 10 over the count of bins 10 to
// 16374. Curve (0, 0), (0.2, 0.2 + 0.35 s (F[3276] - 0.2)), (0.4, 0.4 + 0.7 s (F[6553] - 0.4)),
// (0.6, 0.6 + 0.7 s (F[9830] - 0.6)), (0.8, 0.8 + 0.35 s (F[13107] - 0.8)), (1, 1); s = 0 is the
// identity. A picture with no sample in bins 10 to 16374 (black to within bin 9, or white) has no
// defined curve and is copied unchanged. The caller's record is not changed except through the
// geometry row. Bytes per pixel 6 and 6; in place allowed. GradationLagrange's status
// (MP_OUTOFMEMORY, MP_CANCELLED: destination untouched), or the argument statuses.
int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);

// Controls: p[0][0] "Intensität" a, p[1][0] "Kompression" c, row 2 layer blend, row 3 selective
// geometry. With l = 2 (a - 0.5) and s = 2 |a - 0.5| c, the curve at x = 0, 0.2 .. 1 is 0, 0.2 +
// 0.16 s + 0.16 l (0.15 l when l < 0), 0.4 + 0.08 s + 0.21 l (0.24 l), 0.6 - 0.08 s + 0.19 l
// (0.26 l), 0.8 - 0.16 s + 0.14 l (0.19 l), 1: a = 0.5 is the identity, a = 1 with c = 0 gives 0.36,
// 0.61, 0.79, 0.94. GradationLagrange renders the curve from the source into an effect layer,
// WeighedBW (spread 0) stretches the layer in place, and the layer compositing pass (rows 2 and 3
// of the caller's record) mixes it with the source into the destination. Bytes per pixel 6 and 6;
// in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (effect layer), the first failing status of the
// stages (the destination is then untouched), or the argument statuses.
int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
