#pragma once
// "Bubble-Tea": a square raster over the picture, each cell replaced by a shaded sphere whose
// radius grows with the cell's mean brightness, lit from a chosen direction with a sharp highlight;
// where spheres overlap the taller one wins, gaps are black.
#include "MP_Params.h"

// Controls: p[0][0] cell size F = v * min(width, height) * 0.05 + 3 pixels (v limited to 0..1),
// cell side a = trunc(F + 0.05); p[1][0] texture share T (1 - T of the cell's mean colour);
// p[2][0..1] light position, light vector (x - 0.5, y - 0.5, 1); row 3 layer blend; row 4
// selective geometry. A cell's sphere has radius R = (mr + mg + mb + 0.5) * 0.3333 * F (mean
// channels 0..1), height h = 1 - d / (R + 0.001), surface colour (source T + mean (1 - T)) times
// (s + sqrt(h)) with the highlight s = (L.n / (|n| |L|^2))^16, n = (dx / a, dy / a, sqrt(h)).
// Without a layer effect gaps are black; with one they show the layer method of the source with
// black. Runs in the calling thread (checks the cancel request once per row of cells). Memory:
// the scratch buffer as the result picture and a float height plane. Bytes per pixel 6 and 6; in
// place allowed. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY or MP_CANCELLED (destination
// untouched for both).
int MP_calcPixelBubble(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params);

// The spheres without layer or geometry, into out (3 values per pixel, cleared by the caller) and
// heights (one float per pixel, cleared: the height of the sphere drawn at each pixel, 0 for none).
// MP_SUCCESS or MP_CANCELLED.
int MP_Task_calcPixelBubbleReduced(int width, int height, const unsigned short* src, int srcStride, unsigned short* out,
                                   float* heights, float T, float Lx, float Ly, float F);
