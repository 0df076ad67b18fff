#pragma once
// Fixed per-channel scalings: "manueller Weißabgleich" scales each channel by a factor derived from
// a colour picked as white, damping the channels stronger than the colour's mean and lifting the
// weaker ones; "manueller RGB-Punkt" stretches each channel between a dark and a light point.
#include "MP_Params.h"

// Controls: p[0][2..4] the picked colour (r, g, b, 0..1), row 1 layer blend (mode, opacity %),
// row 2 selective geometry. With m = (r + g + b) / 3 and f = m + 1 the channel factors are
// (f - r)^2, (f - g)^2, (f - b)^2: a grey colour gives 1 and changes nothing. Results are
// clamped to 0..1 when stored. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, or the
// frame's argument statuses.
int MP_calcPixelWhitebalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// Controls: p[0..5][0] dark red, light red, dark green, light green, dark blue, light blue (0..1),
// row 6 layer blend, row 7 selective geometry. Per channel lo = 0.499 * dark, hi = 0.501 + 0.499 *
// light; a sample v (unit range) becomes (v - lo) / (hi - lo), limited to 0..1, through a 65,536-entry
// 16-bit table per channel (the defaults 0 and 1 give the identity). The points are kept per call:
// the record is not changed except through the geometry row. Bytes per pixel 6 and 6; in place
// allowed. MP_SUCCESS, MP_OUTOFMEMORY (tables; destination untouched), MP_CANCELLED, or the argument
// statuses.
int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);
