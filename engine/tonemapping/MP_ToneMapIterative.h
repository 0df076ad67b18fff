#pragma once
// The iterative tone-mapping operators: N iterations of the iterative Fattal pass (with a flat
// mask at the operator's level, so only that share of its result enters) followed by a soft
// detail or soft contrast pass whose smoothing grows with the iteration; the iterative result is
// then mixed into the source through the "Maskierung" curve and the layer blend and shape areas
// apply.
//
// Controls: p[0][0] radius and p[2][0] light compression of the Fattal passes, p[1][0] intensity
// I (Fattal 0.999 I + 0.001, and the second pass's strength), p[5][0..11] final mask curve, row 6
// layer (mode, opacity %), row 7 shape areas.
//
// | kernel                        | N  | Fattal mask | second pass  | row 0   | row 1                        |
// | MP_calcPixelTMitercontrast    | 4  | 0.4         | soft detail  | 0.75 i  | 0.5 + min(0.5, 0.5 J)        |
// | MP_calcPixelTMiterbrillance   | 4  | 0.25        | soft contrast| 0.75 i  | 0.5 - min(0.5, 0.1 J)        |
// | MP_calcPixelTMiterHDcontrast  | 10 | 0.16        | soft detail  | 0.3 i   | 0.5 + min(0.5, 0.5 J / 2.5)  |
// | MP_calcPixelTMiterHDbrillance | 10 | 0.1         | soft contrast| 0.3 i   | 0.5 - min(0.5, 0.1 J / 2.5)  |
// with J = 0.01 + 0.99 I; the second pass's curve has the y values 1, 0.9, 0.65, 0.35, 0.1, 0
// (contrast) or 0, 0.8, 1, 1, 0.8, 0 (brilliance) at x = 0, 0.2, ..., 1.
//
// The progress span is spent in 2N equal steps (the call leaves _progressdelta divided by 2N).
// Results: MP_SUCCESS; MP_ZEROPOINTER / MP_NORESOLUTION for bad arguments; MP_OUTOFMEMORY when a
// buffer cannot be had; MP_CANCELLED after a cancel request. In both failure cases the destination
// is untouched: the result is complete before it is copied there, and a cancel that comes during
// that copy no longer stops it (the call then succeeds). Source and destination may be the same
// buffer.
#include "MP_Params.h"

int MP_calcPixelTMitercontrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
int MP_calcPixelTMiterbrillance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);
int MP_calcPixelTMiterHDcontrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
int MP_calcPixelTMiterHDbrillance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);

// Mixes the iterative result into the source in place by the curve of row 5 at the source's
// luminance (14-bit fixed point): v = (source (16384 - m) + result m) >> 14 with
// m = trunc(curve * 16384). Does nothing when the curve is above 0.999 everywhere.
// Returns MP_SUCCESS, MP_OUTOFMEMORY (table) or MP_CANCELLED.
int MP_TMiterSplineBlend(int width, int height, const unsigned short* source, int sourceStride, unsigned short* result,
                         const MP_Params* params);
