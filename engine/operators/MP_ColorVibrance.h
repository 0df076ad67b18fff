#pragma once
// Saturation through one saturating per-channel curve that keeps each pixel's channel sum, faded
// in by a mask curve over luminance: "Farbleuchtkraft" applies it to every pixel, "Farbdynamik"
// most to weakly saturated colours and least to skin-like hues, and "Chrominanz ausgleichen" pulls
// the channels towards each other in steps at constant luminance first.
#include "MP_Params.h"

// Controls of both: p[0][0] strength a (exponent P = 10 (a - 0.375) when a >= 0.5, else 2.5 a;
// 0.5 gives 1.25), p[1][0..11] mask curve over luminance, row 2 layer blend (mode, opacity %),
// row 3 selective geometry. Curve T(y) = (ln(1 + y) / ln 2)^P over 16-bit values. The curve, the
// mask and the hue weight read the lifted colour x = o * 0.999 + 0.001 (o = sample / 65535);
// C'_c = T(x_c) (x_r + x_g + x_b) / (T(x_r) + T(x_g) + T(x_b)), and C = x + s (C' - x) with s the largest
// of 0..1 that keeps every channel at most 1 (a channel at white keeps the pixel); with m the mask at the
// luminance of x, the intensity effect is o_c (1 - m) + C_c m. Vibrance mixes that effect with o
// by E = 1 - 0.5 (sqrt(D) + S) when a >= 0.5, else E = 1 - (0.6 S^2 + 0.4 a), S the HSV saturation
// of x and D the hue's closeness to orange (1 at 30 degrees, 0 at 210). A pixel whose weight m E is
// 0 keeps its sample exactly; greys stay grey; the curve never turns a hue. Without layer effect or
// geometry the result is computed in sample units and truncated. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS,
// MP_OUTOFMEMORY (tables, geometry; nothing written), MP_CANCELLED, or the argument statuses.
int MP_calcPixelColorIntensity(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
int MP_calcPixelColorVibrance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// "Chrominanz ausgleichen". Controls: p[0][0] strength (step sigma = 0.1 p), p[1][0] "Iterationen"
// (n = trunc(0.1 + 19 p) + 1, limited to 1..20: 0 gives 1, 0.49 gives 10, 1 gives 20), p[2][0..11]
// mask curve, row 3 layer blend, row 4 selective geometry. Curve exponent P = 1.25 + 0.075 p n.
// Per pixel x (unit range, no lift), l0 = lum(x), v = min(1, 15 l0); y = x, then n times: l = lum(y),
// u_c = y_c^2 + 0.001, g = sigma sqrt(max(0, 1 - l) / |u|^2), z_c = max(0.001, y_c - u_c g),
// y_c = min(1, y_c (1 - v) + z_c v l / lum(z)). Effect x_c (1 - m) + C_c(y) m with m the mask at
// l0 and C the sum-keeping curve step on y. Black stays black; white stays white within a level.
// Bytes per pixel 6 and 6; in place allowed. Statuses as above.
int MP_calcPixelBalanceChroma(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);
