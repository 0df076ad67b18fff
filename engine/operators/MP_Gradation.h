#pragma once
// Gradation curves over luminance: "Gradationskurve" (a six-point spline), "Gradationskurve
// (logarithm.)" (the same on squared coordinates) and "Tonwerte justieren" (a ten-point curve from
// eight sliders). Each scales all three channels of a pixel by one gain, c(Y) / Y for the pixel's
// luminance Y, so hue and saturation stay.
//
// Gain table: 65,536 floats, entry 0 is 0 (black stays black whatever the curve), entry i the
// curve at i / 65535 divided by i / 65535. Luminance: lumr r + lumg g + lumb b, or in the adaptive
// luminance mode (MP_UI_GetAdaptiveLumPerPixelMode() > 0) the pixel's colour-map weights / 32767
// (MP_calcTMcalcColmap, size factor 0.25; the map is allocated only in that mode).
#include "MP_Params.h"

// Controls: p[0][0..11] curve (x0, y0 ... x5, y5; MP_cubicSplineTable: first and last x taken as
// -0.01 and 1.01, clamped to 0..1), row 1 layer blend (mode, opacity %), row 2 selective geometry.
// Without layer, opacity or geometry the pass works in 16-bit values: k = table[trunc(lumr R +
// lumg G + lumb B) & 0xFFFF], each channel min(65535, trunc(value k)); otherwise the effect colour
// min(1, v k) with k at trunc(Y * 65535) goes through the frame. A diagonal curve (idle) copies the
// picture. The record is not changed except through the geometry row. Bytes per pixel 6 and 6; in
// place allowed. MP_SUCCESS, MP_OUTOFMEMORY (gain table or colour map; destination untouched),
// MP_CANCELLED, or the argument statuses.
int MP_calcPixelGradationLagrange(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);

// As GradationLagrange with the twelve values of row 0 squared (x and y of every point), on a
// private copy: the caller's row stays as it was, so a second run gives the same picture. The
// identity points square to (0, 0), (0.04, 0.04) ... (1, 1), again the identity.
int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                     int dstBpp, MP_Params* params);

// Controls: p[0..7][0] the curve's values at x = 1/9 .. 8/9 ("tiefe Schatten" .. "helle Lichter",
// defaults 0.112 .. 0.889, slightly above the diagonal), with (0, 0) and (1, 1) the natural spline
// through ten points (MP_CubicNPtSplineTable; negative values raised to 0, values above 1 kept), row
// 8 layer blend, row 9 selective geometry. The effect v k is clamped to 0..1 by the frame (a curve
// above 1 saturates). Bytes per pixel 6 and 6; in place allowed. Statuses as GradationLagrange.
int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params);
