#pragma once
// Colour looks weighted per pixel by a mask curve over luminance or by the distance from a line:
// "Farbtemperatur" warms or cools by coupled per-channel power curves, "graue Tinte" bleaches
// towards white, "Farbverlauf" tints with a colour that grows with the distance from a drawn line.
#include "MP_Params.h"

// Controls: p[0][0] temperature t (0.353851852 neutral; below cools, above warms), p[1][0..11]
// mask curve over luminance, row 2 layer blend (mode, opacity %), row 3 selective geometry.
// Cold side, u = t0 - t: factors k = (1 + 0.4 u / t0, 1 + 0.05 u / t0, 1 - 0.3 u / t0); warm side,
// u = t - t0: k = (1 - 0.7 u / (1 - t0), 1 - 0.12 u / (1 - t0), 1 + 0.6 u / (1 - t0)); the
// channel exponents are coupled from k as for colour balance (MP_coupledExponents). With M the
// mask at the pixel's luminance (the record's weights) each channel becomes c (1 - M) + M c^p_c;
// without layer effect or geometry in sample units, so a mask of 0 gives every sample back exactly.
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (tables, geometry; nothing
// written), MP_CANCELLED, or the argument statuses.
int MP_calcPixelColorTemperature(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);

// "graue Tinte". Controls: p[0][0] bleaching s, p[1][0..11] mask curve, row 2 layer blend, row 3
// selective geometry. Each channel moves towards 1 by s M: c (1 - M) + (c (1 - s) + s) M, M the
// mask at the pixel's luminance. Without layer effect or geometry in sample units with 14-bit
// luminance weights: L = (w_r R + w_g G + w_b B) >> 14, S (1 - M + M (1 - s)) + 65535 s M,
// truncated (s = 1 under a full mask gives 65535). Idle when s <= 0.001 and the blend mode is 0.
// Bytes per pixel 6 and 6; in place allowed. Statuses as above.
int MP_calcPixelColorTint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// "Farbverlauf". Controls: p[0][0] "Breite" b, p[1][0] "Intensität" e (how far luminance is kept),
// p[2][0..3] the line x1, y1, x2, y2 (fractions of width and height), p[3][2..4] tint colour,
// row 4 layer blend, row 5 selective geometry. Per pixel at (u, v) = (column / width, row /
// height): D its distance from the line (from the first point when both points are equal), L =
// min(1, 4 b D), N = 1 - L below 1 and 0 at 1; Y its luminance, U_c = c N + colour_c Y L and
// K = Y / (lum(U) + 0.001) e + 1 - e; effect min(1, U_c K). Pixels on the line only get K; with
// b = 1 every pixel farther than 0.25 from the line is fully tinted. Bytes per pixel 6 and 6; in
// place allowed. MP_SUCCESS, MP_OUTOFMEMORY (geometry), MP_CANCELLED, or the argument statuses.
int MP_calcPixelTiltColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
