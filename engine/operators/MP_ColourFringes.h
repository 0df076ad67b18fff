#pragma once
// Colour fringes and local casts: the automatic local white balance and the fringe correction, two
// bilateral window operators on the radius window (MP_RadiusWindow.h), and the chromatic zoom, which
// scales the three colour planes radially about a centre (MP_MappingFrame.h).
//
// Common to all three: source and destination may be the same buffer (the frame then works from a
// private copy of the source). Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record),
// MP_NORESOLUTION (empty picture, bytes per pixel that are not 16-bit RGB); MP_OUTOFMEMORY (the
// luminance plane, the weight tables, the private copy or the geometry tables; nothing written);
// MP_CANCELLED when a cancel request dropped bands (the caller discards the result).
#include "MP_Params.h"

// "automatischer lokaler Weißabgleich". Controls: p[0][0] "Radius", p[1][0] "Stärke", row 2 layer
// (mode, opacity %), row 3 geometry.
//   raw radius k = trunc(500 p[0][0] previewscalingfactor unit_kernel_multiplier) (limited to
//   0..500, NaN 0), step s and radius d = k - k mod s (at least 1) as MP_calcRadiusStep gives them;
//   the window's lattice walk (rows from the grid of -d, in panorama mode from the top row; columns
//   of lx cut, or wrapped in panorama mode) with the Gaussian exp(-(dx^2 + dy^2) / (2 d^2)) times the
//   luminance weight 1 / (|Ln - L0| / 65535 + 0.001) of the 14-bit luminance plane.
//   A = trunc(sum(w C) / sum(w)) per channel (0 when no sample); c = (A / 65535)^2; m = max(c);
//   q = 1 / m (0 when m is 0); M = 1 + 0.33333 (cR + cG + cB) q; a = 0.45 p[1][0];
//   each channel becomes O ((M - c q)^2 a + (1 - a)): a grey or black neighbourhood leaves the pixel,
//   a pure red one at full strength scales red by about 0.60 and green and blue by 1.35.
// Idle (the picture copied exactly) when "Stärke" and the layer mode are at most 0.001.
int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);

// "chromatische Aberrationen korrigieren". Controls: p[0][0] "Radius" (hidden), p[1][0] "Schärfe",
// row 2 layer, row 3 geometry.
//   e = trunc(30 p[0][0] previewscalingfactor unit_kernel_multiplier) (limited to 0..30, NaN 0),
//   radius R = max(e, 1), step 1; rows max(-R, -y) .. min(R, height - 1 - y) (never wrapped), columns
//   of lx cut, or wrapped in panorama mode; weight exp(-(dx^2 + dy^2) / e^2) at every offset of the
//   outline, also those past the circle of radius e (e below 1 counts as 1), times
//   1 / (|Ln - L0| / 65535 + 0.05).
//   D = |R - Rn| + |G - Gn| + |B - Bn| in 16-bit units; s = (0.3333 / 65535 sum(w D) / sum(w) - 0.02)
//   20 p[1][0], limited to 0..1; each channel becomes O (1 - s) + L0 / 65535 s: a uniform area keeps
//   s = 0, a mean channel distance of 0.07 at "Schärfe" 1 turns the pixel into its luminance.
// The device twin of the same name computes luminances and weights in floats (kernels/MP_Colour.cl).
int MP_calcPixelChromaticAberration(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                    int dstBpp, MP_Params* params);

// "Chromatische Korrektur". Controls: p[0][0] "Beugung Grün", p[1][0] "Beugung Blau", p[2][0]
// "Beugung Rot", p[3][0] "Zoom" (hidden, not read), p[4][0..1] "Zentrum" (fractions of width and
// height), row 5 layer, row 6 geometry.
//   Each channel's coefficient k = sign(p - 0.5) (p - 0.5)^2 0.1 (-0.025 .. 0.025, 0 at the middle);
//   zoom z = 1 + 0.015 Z, Z the largest (2 (p - 0.5))^2 of the sliders above 0.5 (0 when none is).
//   With the centre (cx, cy) = (width p[4][0], height p[4][1]), offsets d = (x - cx, y - cy) and
//   rho = |d| / sqrt(width^2 + height^2), the channel is the bilinear value of that plane at
//   c + d (1 + k rho) / z, black outside 0 <= X < width, 0 <= Y < height. All sliders at the middle
//   return the source.
int MP_calcPixelChromaticZoom(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
