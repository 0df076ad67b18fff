#pragma once
// "Entrauschen (Varianz)" and "Entrauschen (Iterativ)": an edge-aware mean over the radius window
// (MP_RadiusWindow.h) whose mixing share is the weighted mean of a power of the neighbours'
// luminance differences, and its iterated form, which follows the variance run with one to ten
// 3 x 3 min-max steps (MP_DenoiseMinMax.h) of falling strength.
#include "MP_Params.h"

// "Entrauschen (Varianz)". Controls: p[0][0] "Radius" (d = trunc(50 p[0][0] previewscalingfactor
// unit_kernel_multiplier), r = max(d, 1); the step is always 1, loopstep is not read), p[1][0]
// "Schärfe" (detail power p = 0.999 p[1][0] + 0.001), row 2 "Maskierung" spline over the centre
// luminance, row 3 layer (mode, opacity %), row 4 selective areas.
// Every sample of the window (Gaussian spatial weight exp(-(dx^2 + dy^2) / (2 r^2)), rows clipped,
// columns clipped or in panorama mode wrapped) with plane value n against the centre c weighs
// W = spatial * range(n - c) and carries the detail D(n - c), both read from signed-difference
// tables (MP_SignedDifferenceTable) with f(k) = 1 / (k / 65535 + 0.05) (20 at equal luminance) and
// f(k) = (k / 65535)^p: a neighbour one step darker reads k = 0, as an equal one does. The centre is
// a sample, so the sums never run empty.
//   E = sum(W D) / sum(W); F = C E + (1 - E) sum(W C') / sum(W) per channel;
//   with the mask v at c the effect is C (1 - v) + F v (a flat area, E = 0, takes the weighted mean).
// Source and destination may be the same buffer (the frame then reads a private copy: 6 bytes a
// pixel beside the 2-byte plane).
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (plane, tables, window or copy; destination untouched),
// MP_CANCELLED (no row is computed from an incomplete plane or table; rows of dropped bands are not
// written).
int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                int dstBpp, MP_Params* params);

// "Entrauschen (Iterativ)". Controls: p[0][0] hidden "Radius" (as above), p[1][0] "Iterationen"
// (N = max(1, trunc(9 p[1][0] + 1)): 0 gives one pass, 1 ten), p[2][0] "Schärfe", row 3
// "Maskierung", row 4 layer, row 5 selective areas.
// 1. The variance denoiser of the source into a private picture A, with "Schärfe" in its row 1, the
//    mask in its row 2, Normal at 100 % and no selective areas (the first half of the progress).
// 2. N passes i = 0..N-1 of the min-max step at the strength s0 = v - i v / N, v = 0.99 "Schärfe",
//    on A's luminance plane: each channel becomes trunc(C (1 - m) + C f m), limited to 0..65535,
//    with the mask m at the centre (the mask so acts in the variance run and in every pass).
// 3. Layer effect and selective areas once, between the source and A, also at Normal 100 %
//    (the blend then passes A through the unit-range round trip).
// Work memory: two 6-byte pictures and a plane (14 bytes a pixel) beside the variance run's own.
// Results as above; the status of a failed or cancelled variance run is returned as it is, and
// nothing reaches the destination before step 3.
int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
