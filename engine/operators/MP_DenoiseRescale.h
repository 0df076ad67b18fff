#pragma once
// The radius denoisers that rescale a pixel by a luminance taken from its window: "Entrauschen
// (Farbe)" (the window's edge-aware mean colour at the pixel's own luminance), "Entrauschen (Flächen
// glätten)" (the pixel towards the window's mean luminance where the window is flat) and "Details
// restaurieren" (the current pixel towards the luminance of the unprocessed picture where the current
// picture shows structure). The window is that of MP_RadiusWindow.h; every control row below is a
// slider value 0..1 unless said otherwise; row 2 is the "Maskierung" spline, row 3 the layer (mode,
// opacity %), row 4 the selective areas of each.
// A pixel whose window holds no sample inside the picture keeps its (current) colour.
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (plane, tables, window or copy; destination untouched),
// MP_CANCELLED (no row is computed from an incomplete plane or table; rows of dropped bands are not
// written).
#include "MP_Params.h"

// "Entrauschen (Farbe)". Controls: p[0][0] hidden "Radius" R, p[1][0] "Intensität" s.
//   d0 = trunc(50 R / 3 previewscalingfactor unit_kernel_multiplier), d = d0 - d0 mod 4; d >= 4:
//   radius d, step 4 (loopstep is not read); else radius 1, step 1. Full size with R = 1: radius 16.
//   Samples weigh spatial * 1 / (|n - c| / 65535 + 0.001) (Gaussian of the radius; 1000 at equal
//   luminance, about 91 at 1 % of full scale). m = the weighted mean colour (unit range),
//   k = (c / 65535) / (lumr m_r + lumg m_g + lumb m_b + 0.001 / 65535) s, effect
//   min(1, m k + O (1 - s)) mixed with O by the mask at c. Strength 0 returns the pixel.
// The neighbours' colours come from the source: in place the frame reads a private copy.
int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// "Entrauschen (Flächen glätten)". Controls: p[0][0] hidden "Radius" (d0 = trunc(50 R
// previewscalingfactor unit_kernel_multiplier), step and radius by loopstep as MP_calcRadiusStep),
// p[1][0] "Intensität" s. Every sample counts alike; with L0 the pixel's luminance (the full task:
// lumr r + lumg g + lumb b, i0 = trunc(65535 L0); the reduced task: its plane value, i0 = P0):
//   E = min(65535, trunc(16 * 65535 * mean |i0 - Pn| / 65535)), F = mean Pn / 65535,
//   protection q = (E / 65535)^(0.01 + 1.49 s), mask v at i0,
//   f = 1 - v + v (F / (L0 + 0.001) (1 - q) + q), effect min(1, O f) (hue kept).
// Neighbours come only from the plane, so source and destination may be one buffer.
int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params);

// "Details restaurieren". The source is the reference (the picture as it entered the pipeline), the
// destination the current picture on entry and the result on return. Controls: p[0][0] hidden
// "Radius" (d0 = trunc(50 R previewscalingfactor unit_kernel_multiplier), radius d0 - d0 mod 4, at
// least 1, step 4: full size with R = 1 gives 48), p[1][0] "Intensität" s.
//   On the current picture's plane, Lc its pixel's luminance (unit range), i0 = trunc(65535 Lc):
//   q = min(1, 4 sum(w |i0 - Pn|) / (65535 sum(w))) (Gaussian weights); Lr the reference pixel's
//   luminance; k = Lr / Lc (Lr when Lc = 0); per channel a = c s q, effect min(1, (1 - a) c + a c k)
//   mixed with c by the mask at i0; layer and selective areas against the current pixel.
//   Reference = current gives k = 1; strength 0 or a flat current picture gives the current picture;
//   black stays black.
int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params);
