#pragma once
// The error-diffusion operators: "Dither (Floyd Steinberg)" quantises every channel and spreads the
// error over the right and lower neighbours, scaled by the neighbour's own value; "Artefakte
// reduzieren" first mixes every pixel with a multi-scale mean of its surroundings (flat areas take
// the mean) and then diffuses on that result, scaled by the neighbour's flatness.
//
// Both read the DESTINATION as their input picture (the pipeline runs them in place; their kernel
// table rows carry MP_KFLAG_DESTINATIONINPUT): the source argument is only checked for null.
//
// The diffusion, in the calling thread, rows top to bottom, each left to right, for the pixel (x, y)
// of the input I and the working picture Wk (I for the dither, A for the artefact removal):
//   o = I(x, y) / 65535; a pixel outside the selective areas (opacity 0) keeps its input and passes
//   no error (the error it received is dropped);
//   per channel v = Wk(x, y) / 65535, q = trunc(Λ v) / Λ, e = trunc((v - q) scale) (never negative);
//   shares (m 7 e) >> 11 right, (m 3 e) >> 11 lower left, (m 5 e) >> 11 below, (m e) >> 11 lower
//   right, added to Wk and capped at 65535; none right of the last column, below the last row or
//   lower left of column 0; m the neighbour's input value of the channel (dither: a black neighbour
//   receives nothing) or its flatness P (artefact removal);
//   the output is the layer blend of o and q, blended with o by the selective opacity.
// Λ = (1 - Q^0.001) 65503 + 32 and scale 512 for the dither (Q = "Intensität"; 0 gives 65535 levels
// and no error, the default 0.5 about 77), (1 - Q^0.001) 65521 + 14 and scale 128 for the artefact
// removal (Q = "Dither"; the default 0 gives 65535). Q below 0 or not a number counts as 0, Λ is at
// least 1. Progress 0.7 + 0.3 y / height after rows 0, 1024, 2048, ...; a cancel request is checked
// before every row and gives MP_CANCELLED (the rows done are written: the caller discards them).

#include "MP_Params.h"

// Controls: p[0][0] "Intensität" Q, row 1 layer blend (mode, opacity %), row 2 selective geometry.
// Bytes per pixel 6 and 6 (or any even count >= 6); in place is how it runs.
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (row buffers, geometry tables; the
// destination untouched), MP_CANCELLED.
int MP_calcPixelDitherFS(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// Controls: p[0][0] "Korrektur" K, p[1][0] "Streuung" (levels N = trunc(1 + 8 p), limited to 1..9),
// p[2][0] "Dither" Q, row 3 layer blend, row 4 selective geometry.
// First pass, per pixel of I on the band runners: levels k = 0, 1, ... of radius 2^k - 1 (level 0
// always, each further one while its radius is at most 2^N and below the width: at most N + 1),
// each sampling the square of its radius with the step 1 (radius <= 3), 2 (<= 7), 4 (<= 15) ...
// 128 (<= 511), rows and columns clamped to the picture. The level means are weighted by
// f_k = (1 - k / (2N + 1))^(1 + 8 (1 - K)); V = the mean over all samples of
// ((R' + G' + B') - (R + G + B))^2 (0.3333 / 65535)^2; P = trunc((1 - V) 65535) (flatness);
// s = min(1, 1.5 sqrt(V)); A = trunc(C s + weighted mean (1 - s)) per channel. Then the diffusion on A.
// A 1 x 1 picture keeps its colour up to the unit-range round trip. Progress 0.7 rows / height after
// every batch of bands, then as the diffusion. Bytes per pixel 6 and 6 (or any even count >= 6).
// MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION, MP_OUTOFMEMORY (A, P, row buffers, geometry tables;
// the destination untouched), MP_CANCELLED.
int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                int dstBpp, MP_Params* params);
