#pragma once
// "Sternenhimmel": soft coloured stars drawn into a star layer with the engine's seeded generator
// and blended into the sky above a horizon, where the picture has the sky's colour and is dark.
#include "MP_Params.h"

// Controls: p[0][0] "Dichte": stars while their index is below N = v^2 * 10000 (ceil(N) stars);
// p[1][0] "Größe": Z = v * previewscalingfactor; p[2][0] "Himmelschärfe": sky exponent 1 + 46 v;
// p[3][1] "Horizont" height (fraction of H); p[4][2..4] "Himmelfarbe"; row 5 layer, row 6
// geometry. Sliders limited to 0..1.
// Seed 305419896; per star seven draws: column trunc((a & 0x7FFF) / 32767 W), row likewise with H,
// sub-pixel offsets fx, fy ((a & 0x7FFF) / 32767), one unused, radius
// D = (a & 0x3FFF) 2^-14 Z 40 + 0.001, tint t = (a & 0x3FFF) / 16383 * 2 (below 1 bluish: red base
// 0.2, blue base 0.5; else t = 2 - t and reddish: red 0.5, blue 0.2; green base 0.3), channel
// C = min(65535, (base (1 - t) + t) 131070). A star covers offsets -R .. R - 1, R = trunc(D + 1),
// around its column and row (wrapping at all edges): where ex^2 + ey^2 < D^2 (ex = dx + fx,
// ey = dy + fy) the layer keeps the larger of its value and trunc(C (1 - dist / D)^3).
// Per pixel (R, G, B in 0..1): n = normalise(R + 0.001, G + 0.001, B + 0.001), s the same of the
// sky colour, sigma = 1 - (|s - n|_1) 0.33333, mask m = sigma^exponent; above the horizon row
// Hh = H * horizon: f = (Hh - y) / Hh * m, else 0; share L = (1 - l^2) f with l the luminance
// (lumr, lumg, lumb); effect = source (1 - L) + star L.
// Memory: the scratch buffer as the star layer (3 values per pixel). MP_SUCCESS, the argument
// statuses, MP_OUTOFMEMORY (nothing written) or MP_CANCELLED.
int MP_calcPixelStars(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params);

// The star layer of the last call (the scratch buffer, valid until its next use): W x H x 3 values.
const unsigned short* MP_starLayer();
