#pragma once
// Per-channel tone transforms that finish through the layer compositing pass: "gewogene Farbkanäle"
// stretches each channel from an automatic black point, "RGB Transformation" maps each channel
// through its own black point, white point and gamma, and "RGB Transformation (autom.)" finds those
// points and gammas from the channel histograms.
#include "MP_Params.h"

// The three render into the destination when no layer, opacity or geometry applies, else into an
// effect layer (one picture) that the layer compositing pass finishes.
//
// Controls: p[0..2][0] "Spreizung" of red, green and blue (share θ_c = 0.0001 + 0.25 * value^1.5 of
// the darkest pixels cut), row 3 layer blend, row 4 selective geometry. Per channel the black level
// L is the highest level up to which no more than θ_c of the pixels lie; a sample s becomes (s - L) /
// (65535 - L) limited to 0..1 (65535 stays 65535). A channel without spread (one level in every
// pixel) keeps its values. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY
// (histograms or effect layer; destination untouched), MP_CANCELLED, or the argument statuses.
int MP_calcPixelWeighedRGB(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// Controls: per channel c (red, green, blue) rows 3c, 3c + 1, 3c + 2: black s_b, gamma s_g, white
// s_w (0..1), row 9 layer blend, row 10 selective geometry. b = 0.999 s_b, w = 0.001 + 0.999 s_w,
// b = w - 0.001 when w < b; u = 1 - 2 s_g, γ = 1 + 0.99 sign(u) |u|^1.5 (1.99 .. 1 .. 0.01). A sample v
// (unit range) becomes ((v - 0.975 b) / (w - 0.975 b), limited to 0..1)^γ, truncated to 16 bits (the
// black point enters with the factor 0.975 in both places). The defaults 0, 0.5, 1 give the
// identity. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (tables or effect
// layer; destination untouched), MP_CANCELLED, or the argument statuses.
int MP_calcPixelRGBTransform(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);

// Controls: p[0][0] "Helligkeit" (target level t = trunc(65536 * value)), p[1][0] "Iterationen" (n =
// trunc(6 * value) + 5 renders), row 2 layer blend, row 3 selective geometry. Black and white levels
// per channel from the source histogram (the first levels holding 0.25 % and 99.999 % of the
// pixels); gamma sliders from 0.5 in steps 0.25, 0.125, ... : after each render of RGBTransform (on
// a private record) the median of every second pixel of every second row (at least one sample: a
// picture of at most 2 x 2 pixels takes pixel (0, 0)) moves each channel's gamma toward t. The last
// render is kept: the medians of the earlier ones are read from the source's counts moved through
// their tables (the same counts a render gives), so only the kept render runs over the picture,
// into the destination or, with layer, opacity or geometry, into an effect layer that is then
// composited. Progress: each render gets 1 / n of the span (_progressdelta is left divided by n).
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (effect layer, tables,
// histograms or record; destination untouched), MP_CANCELLED (the search stops at the first
// cancelled step; destination untouched), or the argument statuses.
int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
