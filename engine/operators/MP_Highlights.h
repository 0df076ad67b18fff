#pragma once
// Operators that pull bright areas back into the visible range: "Spitzlichter wiederherstellen",
// four passes that move the pixels of bright neighbourhoods toward the squares of their values,
// and the highlight-protecting tone curve (a kernel without a built-in operator definition).
#include "MP_Params.h"

// Controls: p[0][0] "Stärke" S (e0 = trunc(16384 S); 0 keeps the picture exactly), p[1][0]
// "Glättung" G (K = 2 trunc(0.5 max(W, H) (0.15 G^2 + 0.001)), two passes on an unsigned map,
// wrapping in panorama mode), p[2][0] "Kontrast" C (highlight exponent 1 + C), row 3 layer blend,
// row 4 selective geometry.
// Reads its input from the destination (the source is only checked) and works on a private working
// copy; four passes, each: map = (luminance of the working copy)^(1 + C) in 16 bits (index
// (wr R + wg G + wb B) >> 14, w = trunc(16384 lum), or the colour map's weights), blurred with K;
// per pixel e = (e0 f) >> 16 of the blurred value f, w = 16384 - e, v = trunc(16384 sqrt(((R + 2 G
// + B) >> 2) / 65535)), per channel inner = (w c + e trunc(65535 (c / 65535)^2)) >> 14 and
// c' = ((16384 - v) c + v inner) >> 14. A black pixel stays black. Progress after every pass. The
// working copy replaces the destination exactly (layer mode 0 at 100 %, no geometry) or is
// composited onto it. Results: MP_SUCCESS; MP_ZEROPOINTER, MP_NORESOLUTION; MP_OUTOFMEMORY when a
// map, a table, the working copy or the blur's buffer cannot be had (nothing written);
// MP_CANCELLED.
int MP_calcPixelHighlightRecover(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);

// Controls: p[0][0] pass count k0 (n = trunc(9 k0 + 1), 1..10), p[1][0] protection d, p[2][0] curve
// control k2 (q = 0.45 sqrt((20 - n) / 20) k2 + 0.25, times 0.25 when below 0.5; exponent P =
// 10 (q - 0.375) when q >= 0.5, else 10 q), row 3 layer blend, row 4 geometry.
// Per pass and pixel, with L the luminance: L <= 0 or L >= 1 keeps the pixel; else with
// t_c = (log2(1 + c))^P, I = d L^3, J = sum (1 - c), gain = 1 - I + I (sum (1 - c) c / J) / L,
// K = sum c / sum t_c (1 when that sum is 0): c' = c gain (1 - L^3) + min(1, K t_c) L^3.
// The first pass reads the source, the others the destination, so the passes compound alike in
// place and out of place. No progress. Results: MP_SUCCESS, the frame's statuses.
int MP_calcPixelHighlightProtect(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);
