#pragma once
// Per-pixel colour operators of the colour balance family: "Farbbalance" (a power curve per
// channel with exponents coupled across the cyan-red, magenta-green and yellow-blue axes), "Farbkanal
// Gamma" (an independent power curve per channel), "Farbkanäle mischen" (channel pairs mixed toward
// each other), "Sepia Tönung" (colour replaced by luminance times a tint, weighted per luminance by a
// mask curve) and "Negativ".
#include "MP_Params.h"
#include "MP_RadiusWindow.h"

// Controls: p[0..2][0] cyan-red, magenta-green, yellow-blue v_c (0.5 neutral); row 3 layer blend
// (mode, opacity %), row 4 selective geometry. k_c = (1 - v_c) * 1.99 + 0.005, d_c = |1 - k_c|;
// exponents p_r = k_r - (d_g - d_b) / 2, p_g = k_g - (d_r - d_b) / 2, p_b = k_b - (d_r - d_g) / 2,
// each limited to 0..4 (an exponent limited to 0 makes its channel 65535 in every pixel, black
// included, as 0^0 = 1). Each channel
// becomes x^p_c (x the unit sample) through a 65,536-entry table indexed by the 16-bit sample.
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, or the frame's argument statuses.
int MP_calcPixelColorBalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// Controls: p[0..2][0] red, green, blue v_c (0.5 neutral), row 3 layer blend, row 4 selective
// geometry. Each channel becomes x^p_c with p_c = (1 - v_c) * 1.99 + 0.005 (1.995 .. 0.005), no
// coupling and no limit. The photo styles call it directly with a record of their own (layer type
// 0, their opacity, geometry row cleared); only the geometry row is rewritten. Bytes per pixel 6 and
// 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (tables), MP_CANCELLED or the argument statuses.
int MP_calcPixelGammaColor(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// Controls: p[0][0] a (red-green), p[1][0] b (red-blue), p[2][0] c (green-blue), all 0..1, row 3
// layer blend, row 4 selective geometry. R1 = (1 - a) R + a G, G1 = (1 - a) G + a R; B2 = (1 - b) B +
// b R1, R' = (1 - b) R1 + b B; G' = (1 - c) G1 + c B2, B' = (1 - c) B2 + c G1. Without layer, opacity
// or geometry in 16-bit values, each output truncated (a = 1 alone swaps red and green exactly).
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_CANCELLED or the argument statuses.
int MP_calcPixelColorExchange(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// Controls: row 0 layer blend, row 1 selective geometry. Each sample becomes 65535 - sample (twice
// gives the picture back exactly); with layer, opacity or geometry the effect 1 - v goes through the
// frame. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_CANCELLED or the argument
// statuses.
int MP_calcPixelNegative(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// Controls: p[0][0..11] mask curve (six x, y points; the curve's value at the luminance, clamped
// to 0..1, is the share M of the tint), p[1][2..4] tint colour (r, g, b), row 2 layer blend, row 3
// selective geometry. With m the tint's mean, t_c = tint_c - m + 1 and D the pixel's luminance
// (the record's weights), the effect is c * (1 - M) + t_c * D * M per channel; bright pixels may
// exceed 1 and are clamped when stored. The photo styles call it directly with a record of their own.
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (mask table), MP_CANCELLED
// or the argument statuses.
int MP_calcPixelSepia(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);

// The exponents of coupled per-channel power curves (colour balance, colour temperature) from
// channel factors k: with d_c = |1 - k_c|, p_r = k_r - (d_g - d_b) / 2, p_g = k_g - (d_r - d_b) / 2,
// p_b = k_b - (d_r - d_g) / 2, each limited to 0..4 (NaN gives 0).
void MP_coupledExponents(const float k[3], float exponent[3]);
// Three 65,536-entry tables, one after another: entry i of table c is (i * 1.52590219e-5)^p_c.
// Filled on the pool; the runner's status.
int MP_powerTables(const float exponent[3], float* tables);
// A mask curve's 65,536-entry table from a spline row (x0, y0 ... x5, y5): entry i is the curve at
// i / 65535, clamped to 0..1. Filled on the pool; the runner's status. The operators' one mask
// table (MP_maskTable, MP_RadiusWindow.h) under the name the colour operators use.
inline int MP_curveTable(const float* splineRow, float* table) { return MP_maskTable(splineRow, table); }
