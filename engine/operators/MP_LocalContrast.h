#pragma once
// Local contrast with and without the user's detail mask, and colour contrast: each pixel is pushed
// away from the bilateral mean of a neighbourhood of up to 500 pixels radius by a power of its
// difference to that mean.
#include "MP_Params.h"

// "Local Contrast". Controls: p[0][0] "Radius" (K = trunc(500 v previewscalingfactor
// unit_kernel_multiplier), step MP_calcLoopstep, K reduced to a multiple of the step, 1 when that
// is 0), p[1][0] "Stärke" (s0 = v - 0.25; s1 = s0 when s0 <= 0, else 2 * 0.75 (s0 / 0.75)^0.75;
// sigma = 5 s1: 3.29 at 0.5), row 2 "Maskierung" spline over the luminance, row 3 layer (mode,
// opacity %), row 4 selective geometry.
// Steps: the min-max denoise (Schärfe 0.5, flat mask, no layer or geometry) of the source into a
// private copy; the detail mask of that copy (MP_DetailMask.h with details 0.8, no luminance term,
// smoothing 20 previewscalingfactor, complemented for sigma < 0) and its 14-bit luminance plane L;
// the copy is freed. Per pixel with mask m and centre C = L(x, y), mu the bilateral mean of L
// (MP_BilateralMean.h; mu = C when no neighbour is visited), T(i) = (i / 65535)^(1 + 4 i / 65535)
// and F = m / 65535 * curve(C):
//   m < 256: the source pixel, exactly (reduced task) or through the layer blend (full task);
//   full task: l0 = C / 65535, d = l0 - mu / 65535, l1 = l0 +- sigma T(trunc(|d| 65535)),
//     g = l1 / (l0 + 0.001), effect c (1 - F) + F clamp(c g, 0, 1);
//   reduced task: t = 65535 sigma T(|trunc(C - mu)|), l1 = C -+ t, f = max(0, 1 - F + l1 / (C +
//     65.536) F), each 16-bit channel trunc(c f) limited to 65535.
// Memory of the call: 10 bytes a pixel (16 with the adaptive colour map) besides the record; the
// engine's scratch buffer is neither used nor released, so a caller's scratch pointer stays valid.
// Source and destination may be the same buffer (the pass reads only the planes); they must not
// overlap otherwise. A caller that runs it directly sets rows 0 to 4 in a private copy of its
// record and fills lx with MP_setKernelSuperquadricTable for K first; geometry row 4 is rewritten.
// Progress: the denoise step reports into the first tenth of the caller's span, the bands into its
// second half; _progressstart is left advanced by half of _progressdelta and _progressdelta halved.
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (bad arguments); MP_OUTOFMEMORY (a plane or
// table; destination untouched); MP_CANCELLED; a status of the denoise step.
int MP_calcPixelLocalContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// "Local Contrast (Mask)": local contrast with the detail mask's controls opened up. Rows: 0
// "Radius", 1 "Stärke" as above; 2 "Details" (details d: exponent 0.8 - 0.799 sqrt(d), 0.235 at
// 0.5), 3 "Maske glätten" (smoothing 50 v previewscalingfactor), 4 "Luminanz addieren", 5 "Maske
// invertieren" (on from 0.6), 6 "Maske anzeigen" (k = trunc(16384 v); above 2 the mask times the
// curve is drawn over the result at k / 16384), 7 "Maskierung" spline, 8 layer, 9 geometry.
// The show pass runs only after a successful run. Results as MP_calcPixelLocalContrast.
int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);

// "Color Contrast". Rows: 0 "Radius" (K as above), 1 "Stärke" (sigma = (v - 0.25) 8, mean share
// t = sigma / 7), 2 "Maskierung" spline, 3 layer, 4 geometry. No denoise and no detail mask. Per
// pixel with the bilateral mean colour M of the source (weights from the 14-bit luminance plane):
// l0 = lum . c (full task) or the plane value / 65535 (reduced task), c0 = trunc(65535 l0);
// per channel delta = c - M, y = M t + l0 (1 - t) +- sigma T(trunc(|delta| 65535)) (sign of delta),
// e = clamp(y c / (0.001 + l0), 0, 1), effect c (1 - F) + F e with F = curve(c0). A pixel with no
// neighbour visited keeps its source colour. Source and destination may be the same buffer.
// Results as MP_calcPixelLocalContrast (no denoise).
int MP_calcPixelColorContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// sigma of local contrast for the "Stärke" value v (see above).
float MP_localContrastStrength(float v);
