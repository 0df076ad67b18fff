#pragma once
// Folds of the picture onto itself: the mirrors "Spiegelung links-rechts" and "Spiegelung
// oben-unten", which fold one side over an axis, and "Kaleidoskop", which overlays the picture with
// turned copies of itself, pass after pass.
//
// Common: byte counts 6 and 6; the source may be the destination. Returns MP_SUCCESS, MP_ZEROPOINTER
// for a missing buffer or record, MP_NORESOLUTION for an empty picture or pixels other than 16-bit
// RGB, MP_OUTOFMEMORY when a work picture, a private copy or the geometry tables cannot be had
// (nothing written), MP_CANCELLED when a cancel request dropped bands (the result must be discarded).
#include "MP_Params.h"

// HorMirror. Controls: p[0][0] "Richtung" (e = 2 value - 1, -1 .. 1), p[1][0] "Position" x (axis
// column a = trunc(width * x), x limited to 0..1 first), row 2 layer, row 3 geometry. Per pixel
// with the partner column k = 2a - x of the same row, own and partner from the source (unit range):
// e < 0, x < a and k < width: own (1 + e) + partner (-e); e > 0, x > a and k >= 0: own (1 - e) +
// partner e; else own. So e = -1 replaces the left of the axis by the mirrored right, e = 1 the
// right by the mirrored left, 0 changes nothing; the reduced task writes trunc(65535 v).
int MP_calcPixelHorMirror(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// VerMirror: the same along the columns, with the axis row a = trunc(height * y) from p[1][1] and the
// partner row 2a - y; "Richtung" 1 (its default) puts the upper half upside down into the lower.
int MP_calcPixelVerMirror(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// Kaleidoskop. Controls: p[0][0] "Ecken" (N = trunc(13 value + 3.051) passes, 3 .. 16), p[1][0]
// "Twist" (T = ((1 - value) - 0.5) 0.0007 / previewscalingfactor, a factor <= 0 counts as 1),
// p[2][0] "Zoom" (Z = 1 + value^1.8), p[3][0] "Kontrast" (spread 0.01 + 0.99 value of the closing
// stretch), p[4][0..1] "Zentrum", row 5 layer, row 6 geometry; sliders and centre limited to 0..1.
// Pass j reads picture I and writes max(I(x, y), I(X, Y)) per channel (16-bit integers), where
// (X, Y) is (x, y) turned about the centre through A + T rho, rho = |(x, y) - centre| 0.9995 / Z,
// A = -pi/2 - 2 pi / N (the rotations' sine table), sampled wrapping around the picture (never
// black). Pass 0 reads the source and writes Q, odd passes Q -> P, even passes P -> Q; then
// MP_calcPixelWeighedBW with that spread stretches the last result (Q for odd N, P in place for
// even N) into P, and P reaches the destination through the layer and geometry rows. Two work
// pictures of width x height x 6 bytes. A failing stretch returns its status with the destination
// untouched.
int MP_calcPixelKaleidoskop(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
