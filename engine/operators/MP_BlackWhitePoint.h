#pragma once
// Black and white points: every channel stretched linearly so that a black point becomes 0 and a
// white point 65535, through one 65,536-entry table ("manueller Schwarz/Weißpunkt", "automatischer
// Schwarz/Weißpunkt" and the engine's own range stretch), and "Percentile justieren", which takes
// three luminance percentiles and bends the tones between them.
#include "MP_Params.h"

// The range table of black point B and white point W (luminance 0..1): with k = 1 / (W - B) when
// W - B > 0, else 1 (a black point at or above the white point is not rejected), and t = (i / 65535
// - B) * k in single precision, entry i is 0 for t < 0, 65535 for t > 1, else trunc(65535 t).
// Filled on the band runners: MP_SUCCESS or MP_CANCELLED.
int MP_fillRangeTable(float black, float white, unsigned short* table);

// The engine's range stretch: reads lummin (B) and lummax (W) of the record and nothing else; each
// of the three values of every pixel becomes its range table entry (lummin 0 and lummax 1 keep the
// picture exactly). No layer or geometry row. The pipeline runs it in place after every operator
// whose definition says calcBW="1"; WeighedBW runs it from source to destination. CPU only: the
// device program's twin is never selected. MP_SUCCESS, MP_OUTOFMEMORY (the table), MP_CANCELLED,
// or the argument statuses; the destination is untouched on every failure before the pass.
int MP_calcPixelbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);

// Controls: p[0][0] black point slider (B = 0.499 * value), p[1][0] white point slider
// (W = 0.499 * value + 0.501), row 2 layer blend (mode, opacity %), row 3 selective geometry.
// B and W are stored in the record's lummin and lummax (not when the table cannot be had). Each
// channel becomes its range table entry; with a layer, opacity or geometry the entries / 65535 are
// the effect colour of the frame. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS,
// MP_OUTOFMEMORY (the table; destination untouched), MP_CANCELLED, or the argument statuses.
int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// As manualbwpoint with B = lummin and W = lummax as given (the pipeline fills them with the
// picture's luminance range before the call, readBWpoint="1", so the darkest luminance becomes 0
// and the brightest 65535); row 0 layer blend, row 1 selective geometry. The record's points are
// not changed. Same statuses.
int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);

// Controls: p[0][0] "Schatten" s0, p[1][0] "Mitteltöne" s1, p[2][0] "Lichter" s2, row 3 layer
// blend, row 4 selective geometry. Histogram of 65,536 bins over every pixel, bin (wr R + wg G +
// wb B) >> 14 with w = trunc(16383 * lumr / lumg / lumb), counted in 64 bits; with N the pixel
// count, the targets cS = trunc(s0^4 * 0.33 N), cM = trunc(((1 - s1) * 0.33 + 0.335) N), cL =
// trunc((0.33 s2^0.25 + 0.67) N), each limited to N, computed in double precision (so pictures of
// more than 2^24 pixels reach every target); each threshold is the first bin whose running count
// reaches its target, / 65536 (S, M, L). Per pixel with Y = lumr r + lumg g + lumb b:
//   Y >= L: t = 0.5 + 0.5 (1 - (Y - L)^2)
//   Y >= M: u = (Y - M) / (L - M + 0.001), t = 0.5 + 0.5 (1 - (1 - u)^2)
//   Y >= S: u = (Y - S) / (M - S + 0.001), t = 0.5 u^2
//   else black; the effect is each channel times t / (Y + 0.001), each clipped on its own by the
//   worker (the reduced one at 0..1, the full one after the layer mix).
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (the histogram),
// MP_CANCELLED, or the argument statuses.
int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
