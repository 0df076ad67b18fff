#pragma once
// The edge enhancers "Kantenverstärker", "Farbton Kantenverstärker" and "künstlerischer
// Kantenverstärker": radius operators that raise local detail with a range-weighted (bilateral)
// mean of the luminance differences inside the superquadric window of MP_RadiusWindow.h.
//
// Common to the three: r, step and the window from p[0][0] with the maximum radius 500
// (MP_calcRadiusStep); the caller fills the outline lx for the registry's kernel size. Every
// sample of the window at (dx, dy) with plane value n (MP_fillLuminancePlane) against the
// reference c has the weight spatial(dx, dy) * range(n - c) with range(d) = 1 / (u + 0.001) and
// u = d / 65535 for d >= 0, (|d| - 1) / 65535 for d < 0 (a darker sample reads the entry one
// below its difference). A pixel whose window holds no sample inside the picture (radius 1 with a
// step of 3 or more, a picture smaller than the step) keeps its source colour. Layer blend and
// selective areas are the operator frame's (MP_OperatorTail.h). Source and destination may be
// the same buffer (the windows read only the luminance plane). Results: MP_SUCCESS;
// MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd bytes per pixel),
// MP_OUTOFMEMORY (plane, tables or window; destination untouched), MP_CANCELLED (no row is
// computed from an incomplete plane or table).
#include "MP_Params.h"

// "Kantenverstärker". Controls: p[0][0] radius (r above, Gaussian spatial weight
// exp(-(dx^2 + dy^2) / (2 r^2))), p[1][0] "Makrodetail" a, p[2][0] "Mikrodetail" b, row 3
// "Maskierung" spline over the centre luminance, row 4 layer (mode, opacity %), row 5 selective
// areas. With the detail term D(d) = -sqrt(u) (d >= 0) or +sqrt(u) (d < 0) and c the centre's plane
// value: F = sum(w D) / sum(w); Q = 1.3 F + 1; V = 5 F / (|O| + 0.001) + 1 (|O| the colour's length);
// K = ((1 - b) Q + b V) a + (1 - a); effect O K mixed with O through the mask at c. a = 0 leaves the
// picture (up to the unit-range round trip); a uniform area has F = 0.
int MP_calcPixelEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);

// "Farbton Kantenverstärker". Controls: p[0][0] radius (Gaussian), p[1][0] "Makrodetail" (the power
// q = 1 - 0.5 p[1][0] of the detail term D(d) = -(u^q) / +(u^q)), p[2][0] "Mikrodetail" b, row 3
// "Farbton" (red, green, blue at p[3][2..4]), row 4 layer, row 5 selective areas. The target
// direction t = normalize(colour + 0.001) and the pixel's O k, k = 1 / (|O| + 0.001), give
// dsum = sum |t - O k| and the match m = ((1 - dsum / 3)^24 - 0.1) / 0.9; m <= 0 keeps the pixel
// (pure red against white: dsum 1.58). Otherwise J = sum(w D) / (0.0001 + sum(w)) and
// H = (1 - m) + ((5 k J + 1) b + (J + 1) (1 - b)) m, effect O H. No mask.
int MP_calcPixelColorEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// "künstlerischer Kantenverstärker". Controls: p[0][0] radius (flat spatial scale 1 / (r r):
// weights exp(-k / 65535), k 0..2), p[1][0] "Detail" (power q = 0.5 - 0.5 p[1][0] + 0.001 of the
// detail term; "Detail" 1 gives 0.001), row 2 layer, row 3 selective areas. First the window's
// range-weighted mean luminance a against the centre, then g = sum(w' D) / sum(w') + 1 with the
// weights and differences taken against a; effect O g. No mask.
int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params);
