#pragma once
// The contour-guided soften and sharpen: an edge-strength map of the luminance (MP_GradientTasks.h)
// mixes the source with a local-contrast copy of it, so soften smooths flat areas and leaves
// contours alone, and HD sharpen raises the contrast of contours and leaves flat areas alone.
#include "MP_Params.h"

// "Entrauschen (soften)" and "Schärfen HD Gradient". Controls (both): p[0][0] "Radius" (gradient
// radius r = max(1, trunc(50 v previewscalingfactor unit_kernel_multiplier)), the window's row
// half-widths from the caller's lx), p[1][0] "Konturen" K (power-table exponent 4 (0.75 K)^2 + 0.001
// for soften, 4 (0.75 (1 - K))^2 + 0.001 for HD sharpen: 0.001 .. 2.251), p[2][0] "Stärke" S,
// p[3][0] "Qualität" (not read), row 4 "Maskierung" (handed to the local-contrast run, not applied
// here), row 5 layer (mode, opacity %), row 6 selective geometry.
// Steps: the gradient tasks (soften: the inverted map, high in flat areas; HD sharpen: the plain
// map, high on contours) report into the first half of the caller's progress span; then
// MP_calcPixelLocalContrast of the source into a private contrast copy C with p[0][0] = 0.1, lx for
// trunc(50 previewscalingfactor unit_kernel_multiplier), p[1][0] = 0 (soften, its lowest strength)
// or 1 (HD sharpen, its highest), row 2 = this operator's row 4, no layer, no geometry. The record
// is the caller's again afterwards (all 13,768 bytes restored, also after a failed run); the
// geometry row 6 is then prepared in place as every driver prepares it.
// Per pixel with map value m (0..65535):
//   reduced task (no layer mode, full opacity, no geometry), integers: a = trunc(16384 S),
//     w = (a (m >> 2)) >> 14, each channel (src (16384 - w) + C w) >> 14, so S = 0 returns the
//     source bit for bit;
//   full task: effect C B + o (1 - B) with B = m / 65535 * S, then the layer and geometry blends.
// A flat picture gives D = 0: HD sharpen returns the source, soften mixes every pixel with weight
// S (trunc(65535 table[65535]) >> 2) / 16384.
// Memory of the call: 12 bytes a pixel (float plane, map, contrast copy; the plane is freed before
// the local-contrast run, which takes its own 10 a pixel). Source and destination may be the same
// buffer (the blend reads the source only at the pixel it writes).
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (bad arguments); MP_OUTOFMEMORY (a buffer,
// or the local-contrast run); MP_CANCELLED. The destination is written only by the blend pass.
int MP_calcPixelGradientSoften(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);
