#pragma once
// Lens blur with aperture-shaped highlights: the picture, scaled down to a working copy, gathers per
// pixel a texture-shaped neighbourhood weighted by the aperture texture and a steep power of each
// neighbour's luminance, so bright points spread into bright aperture shapes; the result is scaled
// back up, desaturated or saturated and composed with the source.
#include "MP_Params.h"

// "Bokeh" (slots 68..99) and "Licht-Bokeh" (slots 660..677). Controls:
//   p[0][0] "Typ": slot trunc(31 v + 0.05) + 68 (light: trunc(17 v + 0.05) + 660); the slot holds a
//     16-bit RGB texture tw x th whose green high byte is the aperture mask (texels of 9 or more
//     bound each mask row's extent);
//   p[1][0] "Unschärfe": stamp factor rf = v psf 5 s;
//   p[2][0] "Winkel": the texture turned by MP_UI_RotateBuffer(angle 1 - v - 0.0166, twist 0, zoom 0);
//   p[3][0] "Leuchten": highlight exponent 2 v (light: 4 v; light exponent 9 v + 1, light share v);
//   p[4][0] "Sättigung": grey share g = (1 - v) 2 - 1 (0.5 keeps colours, 0 grey, 1 each channel
//     2 b - mean);
//   p[5][0] "Präzision": working scale s = clamp(0.2 v + 0.3, 0.01, 1), copy trunc(s W) x trunc(s H)
//     (at least 1 x 1);
//   row 6 layer, row 7 geometry (prepared for the working size during the stamp pass, then, from the
//     caller's values, for the full size).
// Stamp pass, per working pixel (x, y) with geometry opacity E (1 without sets): L = trunc(tw E^2 rf)
// rounded down to even (at most 2 * 4096); L = 0 keeps the working value. Otherwise the stamp covers
// the working pixels (x - L/2 + i, y - L/2 + j), i, j < L, clipped; stamp row j reads mask row
// trunc(j th / L) (the mask is the turned texture turned by 180 degrees), column i texture column
// (trunc(i0 tw / L) 65536 + (i - i0) trunc(65536 tw / L)) >> 16 from the first unclipped column i0;
// columns outside the row's extent and rows without one are skipped. Weight a = mask byte x
// (luminance / 65535)^exponent of the neighbour; the result is the weighted mean (the working value
// when the weights sum to 0), blended with the working value by E.
// Composition, per pixel with source c, bilinear sample b of the blurred copy and opacity U: m =
// (bR + bG + bB) 0.3333 g, e = b (1 - g) + m, p = c (1 - U) + e U; bokeh: effect p; light: effect
// min(1, c (1 - l) + (p + (1 - p) c + p (c / 65535)^(9 v + 1)) l); layer blend, geometry blend (U <= 0
// keeps the source exactly).
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (bad arguments); MP_OUTOFMEMORY when the slot is
// empty or holds no 16-bit texture, or a buffer cannot be had (destination untouched); MP_CANCELLED.
// Source and destination may be the same buffer.
int MP_calcPixelBokehBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
int MP_calcPixelBokehLight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
