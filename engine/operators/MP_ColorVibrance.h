#pragma once
// Saturation through one saturating per-channel curve that keeps each pixel's channel sum, faded
// in by a mask curve over luminance: "Farbleuchtkraft" applies it to every pixel, "Farbdynamik"
// most to weakly saturated colours and least to skin-like hues.
#include "MP_Params.h"

// Controls of both: p[0][0] strength a (exponent P = 10 (a - 0.375) when a >= 0.5, else 2.5 a;
// 0.5 gives 1.25), p[1][0..11] mask curve over luminance, row 2 layer blend (mode, opacity %),
// row 3 selective geometry. Curve T(y) = (ln(1 + y) / ln 2)^P over 16-bit values. Working colour
// x = sample / 65535 * 0.999 + 0.001; C_c = min(1, T(x_c) (x_r + x_g + x_b) / (T(x_r) + T(x_g)
// + T(x_b))); with m the mask at the luminance of x, the intensity effect is x_c (1 - m) + C_c m.
// Vibrance mixes that effect with x by E = 1 - 0.5 (sqrt(D) + S) when a >= 0.5, else
// E = 1 - (0.6 S^2 + 0.4 a), S the HSV saturation and D the hue's closeness to orange (1 at 30
// degrees, 0 at 210). Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, or the frame's
// argument statuses.
int MP_calcPixelColorIntensity(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
int MP_calcPixelColorVibrance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
