#pragma once
// The fractal operator "Mandelbrot": the Mandelbrot set in one colour with a banded escape-time
// shading. Also renders the engine's built-in picture at start-up.
#include "MP_Params.h"

// Controls: p[0][0] iterations (K = trunc(value * 9984 + 16)), p[1][0] zoom
// (Z = (value * 9900 + 100) / 100), p[2][0] colour offset (o = 2 * value), p[3][0..1] centre
// (cx = x * 3.3 - 2.3, cy = y * 2.6 - 1.3), p[4][2..4] colour (each + 0.001), row 5 layer blend
// (mode, opacity %), row 6 selective geometry (prepared in place). The view spans 3.3 / Z by
// 2.6 / Z around the centre. Escaped points get colour / max(colour) times a triangle wave of
// the iteration count (period 512, shifted by o); inside points are black. With an active layer
// effect the result is blended over the source, otherwise it replaces it. The byte counts are 6
// and 6; the source may be the destination. Returns MP_SUCCESS (MP_ZEROPOINTER for a missing
// buffer or record, MP_NORESOLUTION for an empty picture, MP_OUTOFMEMORY when the geometry
// tables cannot be had).
int MP_calcPixelMandelbrot(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// Escape test of c = (cr, ci) with at most maxIterations iterations of z <- z^2 + c from 0.
// Returns the iteration count k at which |z|^2 >= 4 (or not a number), or 0 for a point inside:
// one whose orbit returns within 1e-8 to its last saved point (saved after iterations 1, 3, 6,
// 10, ...) or that stays bounded for maxIterations iterations. *iterations (when given)
// receives the iterations performed.
int MP_MandelbrotEscapeCount(float cr, float ci, int maxIterations, int* iterations);
