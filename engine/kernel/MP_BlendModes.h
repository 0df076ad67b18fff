#pragma once
// Layer blend modes: how an operator's effect colour e is combined with its source colour o
// (both three floats, normally 0..1) before the selective geometry blends the outcome again.
//
// Modes 0 (normal: e) to 31; a layer row holds the mode in p[row][0] (its integer part counts)
// and the opacity in percent in p[row][1]. Formulas per channel, eps = 0.001:
//   1 max(o, e)          2 min(o, e)          3 o e                4 (o + e) / 2
//   5 sqrt(o e (o + e) / 2)                   6 o + 2 (e - o)      7 |e - o|
//   8 1 - |1 - e - o|    9 1 - (1 - o)(1 - e) 10 o + e - 2 o e
//  11 o < e: o^2 / (e + eps), else e^2 / (o + eps)
//  12 e' = max(0, e); o <= 0.5: e' + (2o - 1)(e' - e'^2), else e' + (2o - 1)(sqrt(e') - e')
//  13 o <= 0.5: 2 o e, else 1 - 2 (1 - o)(1 - e)
//  14 e / (1 - o + eps)  15 1 - (1 - e) / (o + eps)  16 o + e  17 o + e - 1  18 e + 2o - 1
//  19 o <= 0.5: 1 - (1 - e) / (2o + eps), else e / (2 (1 - o) + eps)
//  20 e limited to [2o - 1, 2o]               21 mode 19 thresholded: < 0.5 -> 0, else 1
//  22 e^2 / (1 - o + eps)                     23 o^2 / (max(0, 1 - e) + eps)
//  24 min(o, e) - max(o, e) + 1               25 e / (o + eps)
//  26 sqrt(o^3 + e^3)                         27 sqrt((o^2 + e^2) / 2)
//  28 e - 0.5 (m - o), m = (e.r + e.g + e.b) * 0.333
//  29 e + 0.5 (m - o), the same m
//  30 m = (e.r + e.g + e.b) * 0.33333 for all channels: m < 0.5: 2 o e, else 1 - 2 (1 - o)(1 - e)
//  31 o + e (1 - e)
// Any other mode returns e. Negative or out-of-range effect values are not guarded: a square
// root of a negative value gives NaN, which the 16-bit stores of the operator frame write as 0.
#include "MP_Maths.h"

inline constexpr int MP_LAYER_MODE_COUNT = 32;  // modes 0 .. 31

// The blend of the table above, without clamping.
float3 MP_calcLayerMethod(int mode, float3 o, float3 e);

// mode > 0: e = MP_calcLayerMethod(mode, o, e); opacity < 1: e = e * opacity + o * (1 - opacity);
// then each channel clamped to 0..1 (a NaN stays NaN). opacity is the layer row's percent / 100.
float3 MP_calcLayerMethodOpacity(int mode, float3 o, float3 e, float opacity);

// Row form of MP_calcLayerMethodOpacity over n pixels of three interleaved floats:
// out[3i + c] = MP_calcLayerMethodOpacity(mode, o_i, e_i, opacity)[c]. The mode is chosen once
// per call, so the loops vectorise. out may be the same array as e or o.
void MP_calcLayerMethodOpacityRow(int mode, const float* o, const float* e, float* out, int n, float opacity);
