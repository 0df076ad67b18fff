#pragma once
// Camera-shake reduction: the blur kernel (point-spread function) is estimated from the picture
// itself, over a falling sequence of radii, and each scale level pushes every pixel away from its
// kernel-weighted neighbourhood as a luminance ratio.
#include <vector>

#include "MP_Params.h"

// "Verwacklungen reduzieren". Controls: p[0][0] "Verwacklung" v (start radius
// r0 = 1 + 49 v previewscalingfactor), p[1][0] "Typ" t (the plane the kernel is estimated on: the
// luminance below 0.001, the edge plane above 0.999, else both mixed with weight t on the edges;
// kernel exponent 1 + 0.5 (1 + 3 (1 - t))), p[2][0] "Stärke" S (level strength e = 15 S / n),
// p[3][0] "Feinheit" F (radius factor s = 0.6 F + 0.2 between levels), p[4][0] "Qualität" Q (share
// of the kernel cells kept, q = 0.2 Q^2 + 0.05), p[5][0] "Artefakte" A, p[6][0] "Rauschreduktion" N,
// row 7 layer (mode, opacity %), row 8 selective geometry.
//
// Scale levels (MP_shakeLevels): the radii f0 = r0, f(j + 1) = s f(j) while that is at least 1.4;
// each run of equal trunc(f) is one level, of radius rho = min(max(trunc(f), 1), min(W div 4,
// H div 4)); n levels, coarsest first. Defaults at full size: 25, 12, 6, 3, 1.
// Per level, on the previous level's result (the source for the first):
//   planes: luminance L (14-bit weights, or in the adaptive luminance mode the colour map's weights
//   >> 15) and edges E (sum of |L - neighbour| over the 8 clamped neighbours, >> 3);
//   kernel estimate on the grid x = rho + 1 + a g, y = rho + 1 + b g (g = max(1, min(W, H) div 53),
//   a over the values -hx, -hx + g, ... <= hx, hx = W div 2 - rho - 1, rows likewise): cell
//   (dx, dy) = 1 - sqrt(mean over the grid of ((I(p + (dx, dy)) - I(p)) / 65535)^2);
//   normalise and cut (MP_shakeKernelWeights): ((v - mn) / (mx - mn))^exponent, mn the smallest
//   positive cell, threshold 0.95^k for the first k (at most 200) that keeps a share q of the cells,
//   weights trunc(255 v), the centre 255 whenever some cell differs from it;
//   deconvolution over the clipped kernel, Wsum and Lsum the sums of w and w L:
//     reduced task (no geometry in use): ratio = Lsum / (Wsum (L + 1)), w = (1 - N) + sqrt(E / 65535) N,
//       G = (1 - w) + w (1 - (ratio - 1) e), D = min(1, |L / 65535 (G - 1)|),
//       a = (1 - A) + A (1 - D)^16, each 16-bit channel times max(0, (1 - a) + a G), limited to 65535;
//     full task: pixels outside the selection keep their value; ratio = Lsum / (Wsum L), per channel
//       c' = c (1 - w) + (c - (c ratio - c) e) w, D = min(1, |lum . c' - L / 65535|), the same a,
//       clamp(c (1 - a) + c' a), blended with c by the selection's opacity.
//   A level without a grid (a picture one pixel wide or high), without a kernel weight (a uniform
//   picture) leaves its input as it is; so does the full task at a black pixel (L = 0).
// Last: the result through the layer effect and the selection against the untouched source.
// The levels run in two private pictures; the source is only read, so in place and separate
// buffers give the same result. Memory of the call: 16 bytes a pixel (22 in the adaptive
// luminance mode).
// Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION (bad arguments); MP_OUTOFMEMORY (nothing
// written); MP_CANCELLED (a level or the last pass dropped bands).
int MP_calcPixelKernelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// The level radii for r0, s and the picture size.
std::vector<int> MP_shakeLevels(float startRadius, float factor, int width, int height);

inline constexpr int MP_SHAKE_MAX_RADIUS = 50;
inline constexpr int MP_SHAKE_SIDE = 2 * MP_SHAKE_MAX_RADIUS + 1;  // kernel arrays: (dy + 50) * 101 + dx + 50

// The kernel of one level from its estimate (cells |dx|, |dy| <= rho): weights 0..255, and whether
// any weight is left.
bool MP_shakeKernelWeights(const float* estimate, int rho, float exponent, float share, int* weights);
