#pragma once
// Adaptive sharpen: every pixel is pushed away from the mean colour of a cross of two lines through
// it, one along the local luminance gradient and one across it, each as long as the gradient is
// strong, so flat areas change little and edges much.
#include "MP_Params.h"

// "adaptive Bildschärfe". Controls: p[0][0] "Radius" (window f = trunc(24 v previewscalingfactor) + 1,
// 1..25, half-size h = max(1, f div 2)), p[1][0] "Stärke" (gain g = 4 sqrt(v)), p[2][0] "Glättung"
// (box blur of the luminance plane, size max(3, trunc(width 0.75 trunc(100 v) / 100)), 3 passes),
// p[3][0] "Artefakte" A, p[4][0] "Rauschreduktion" N, p[5][0] "Farbkorrektur" F, row 6 layer
// (mode, opacity %), row 7 selective geometry.
// Per pixel, c the source colour (unit range), L the 14-bit luminance plane, S the blurred one:
//   gradient over the clipped (2h + 1)^2 window around I = S(x, y): gx = sum over rows of
//   [sum over dx < 0 of (I - S) - sum over dx > 0 of (I - S)], gy = sum over rows dy < 0 of the
//   row's (I - S) - the same over rows dy > 0 (integers per row, floats over rows), both times
//   (200 / 65535) / (cells) f g;
//   cross length n = max(1, trunc(sqrt(2 |(gx, gy)|))); n + 1 bilinear samples (14-bit weights,
//   positions clamped) on each of the lines (x, y) -+ (gx, gy) and (x, y) -+ (gy, -gx); mean m of
//   the 2n + 2 samples;
//   noise weight w = (sqrt(D / cells / 65535) - 1) N + 1, D the sum of |L(x, y) - L| over the clipped
//   5 x 5 neighbourhood; c' = c (1 - w) + (c - (m - c) g) w;
//   artefact weight a = 1 - A + A k^3, k = 1 - min(1, |lum . c' - L(x, y) / 65535|);
//   c'' = c (1 - a) + c' a;
//   colour correction: u = c / |c| (grey (0.57735, 0.57735, 0.57735) for a black pixel),
//   j = lum . u (0.001 when not above 0), c''' = u (lum . c'') / j F + c'' (1 - F).
//   The full task clamps c''' to 0..1 before the layer and geometry blends.
// A flat area (gx = gy = 0) and "Stärke" 0 keep the picture (up to the unit-range round trip).
// Memory of the call: planes 4 bytes a pixel plus a row-prefix table of 4; in place the frame's
// source copy (6). Source and destination may be the same buffer.
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (bad arguments); MP_OUTOFMEMORY (a plane or
// table; the blur's own shortage only leaves the plane unblurred); MP_CANCELLED.
int MP_calcPixelGradientSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);
