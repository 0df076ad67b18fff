#pragma once
// Lens operators on the radial lens model of MP_GeometryMapping.h: the distortion correction
// "Linsenkorrektur" and the colour-plane magnification "Chromatische Verschiebung". Both map every
// destination pixel back into the source (MP_MappingFrame.h).
//
// Common to both: the reference position is limited to 0..1 (fractions of width and height) before
// use; offsets from it are divided by m = min(width, height); the byte counts are 6 and 6; the source
// may be the destination (a private copy is then mapped from). Returns MP_SUCCESS, MP_ZEROPOINTER
// for a missing buffer or record, MP_NORESOLUTION for an empty picture or pixels other than 16-bit
// RGB, MP_OUTOFMEMORY when the private copy or the geometry tables cannot be had (nothing written),
// MP_CANCELLED when a cancel request dropped bands (the result must be discarded).
#include "MP_Params.h"

// LensCorrection. Controls: p[0][0] "Stärke" (lens value s: 0 "Tonne" .. 0.5 none .. 1 "Kissen"),
// p[1][0..1] "Position" (the reference point, where the distortion is 0), row 2 layer (mode,
// opacity %), row 3 geometry. Each pixel takes the source at the lens model's (X, Y): bilinear
// inside 0 <= X < width - 1, 0 <= Y < height - 1, black outside, so a position in the last column
// or row is black too: at 0.5 the picture keeps every value but its last column and row, which
// turn black.
int MP_calcPixelLensCorrection(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);

// ChromaticMove. Controls: p[0][0] "Beugung" (r = (value + 0.001)^(1/8), base strength k = 8 r),
// p[1][0] "Rot", p[2][0] "Grün", p[3][0] "Blau" (offsets e = value * 0.25 / r), p[4][0..1]
// "Position", row 5 layer, row 6 geometry. With M = dx^2 + dy^2 (offsets / m from the position),
// each channel's factor K = (e + 10 - k) / sqrt((e + 10 - k)^2 + M), 0 < K <= 1, magnifies that
// plane about the picture's middle: Xc = (x - W/2) K + W/2, Yc likewise; the channel is the bilinear
// value of that plane alone at (Xc, Yc) (neighbours clamped to the last column and row). As every
// position lies between the pixel and the middle, no channel inside the picture is ever 0 for want
// of a source; a position that is not a number (controls outside 0..1) gives 0. Equal offsets move
// the three planes alike: no fringes, only the radial magnification.
int MP_calcPixelChromaticMove(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
