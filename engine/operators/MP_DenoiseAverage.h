#pragma once
// The 3 x 3 average denoisers: "Entrauschen", which mixes each pixel with the box mean of its
// window by a weight from the luminance differences to its eight neighbours, and the internal
// average denoise of the tone-mapping rounds, which moves each pixel towards the window mean by a
// share that shrinks with the luminance difference. Both read the neighbours' colours from the
// source (a private copy when source and destination are one buffer).
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (tables, source copy or geometry tables; destination untouched),
// MP_CANCELLED (no row is computed from an incomplete table).
#include "MP_Params.h"

// "Entrauschen". Controls: p[0][0] "Schärfe" s (0 sharp .. 1 soft), row 1 "Maskierung" spline over
// the centre luminance, row 2 layer (mode, opacity %), row 3 selective areas. Window: the pixel and
// its eight neighbours, rows outside the picture repeating the edge row, columns the edge column
// (in panorama mode, MP_UI_GetPanoramaMode, columns wrap: column 0 averages with the last).
//   Lc = trunc((lumr R + lumg G + lumb B) * 65535) of the centre in the unit range; each neighbour's
//   Ln = (Fr R + Fg G + Fb B) >> 14 with F = trunc(16383 lum); its weight (|Lc - Ln| / 65535)^(s +
//   0.005) (0.946 for a difference of 1 at s = 0); a = (sum of the eight weights) / 9;
//   filtered = O a + (box mean of the nine) (1 - a): neighbours of equal luminance give the plain
//   mean, a white pixel among black ones keeps about 0.90. Then mixed with O through the mask at Lc.
// Idle (the picture copied exactly) when p[0][0] and the layer mode are at most 0.001.
int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params);

// The internal average denoise (no definition entry: its caller fills the rows). Controls: p[0][0]
// strength g, p[1][0] mean weight f, row 2 selective areas. On the 16-bit scale: the window's n
// pixels (panorama off: rows outside repeat the edge row, columns outside are left out, so n = 6 in
// the first and last column; panorama on: columns wrap, rows outside are left out, n = 6 in the
// first and last row); sums Sc per channel, cl the centre's fixed-point luminance, ml = ((Fr SR + Fg
// SG + Fb SB) / n) >> 14, Y = trunc(16384 f), K = (ml Y + cl (16384 - Y)) >> 14, d = cl - K / n,
// e = |d| / n / 65535; out = Sc / n f (1 - e) g + C (((1 - f)(1 - e) + e) g + (1 - g)), written as
// trunc(out): g = 0 leaves the picture exactly. A pixel whose selective opacity a is 0 keeps its
// value; below 1 the result is mixed as out a + C (1 - a).
int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);
