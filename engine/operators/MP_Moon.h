#pragma once
// "Mond": a textured moon disc lit according to its phase, tinted from white over yellow to red,
// with a glow around it, added to the picture at a chosen position through the layer row (6) and
// the selective geometry (row 7).
#include "MP_Params.h"

inline constexpr int MP_MOON_SLOT = 1;

// Controls: p[0][0] "Größe": disc radius R = 1 + 0.5 min(W, H) v (pixels), L = trunc(1 + R);
// p[1][0] "Phase": theta = 2 pi v, light (2 sin theta, -0.4 sin theta, 2 cos theta) (full moon at
// 0.5, new moon at 0 and 1); p[2][0] "Intensität"; p[3][0] "Farbe": f = 2 v, below 1
// (1, (240 f + 255 (1 - f)) / 255, (96 f + 255 (1 - f)) / 255), else with g = f - 1
// (1, (240 (1 - g) + 96 g) / 255, (96 (1 - g) + 32 g) / 255); p[4][0] "Leuchten": glow radius
// (6 v + 1) R, strength 3 v; p[5][0..1] the centre (fractions). Sliders limited to 0..1.
// Disc rows i and columns k in -L .. L - 1 around (trunc(W px), trunc(H py)), rows cut at the
// picture's edges, columns too except in panorama mode (one width around): with r = |(k, i)| / R < 1,
// normal n = (k / R, i / R, sqrt(1 - r)) and V = light . n < 0, the moon layer takes
// min(65535, trunc(colour 65535 P s)) with s = -(V / (|n| |light|)) n_z 0.99 + 0.01 and P the
// moon picture (slot 1, 8-bit) sampled bilinearly at (tw (0.5 + 0.5 k / L), th (0.5 + 0.5 i / L)).
// Then the glow (MP_MT_addMoonGlow) and the mix into the picture (MP_MT_mixMoon).
// Memory: the scratch buffer as the moon layer (destination's bytes per pixel). MP_SUCCESS, the
// argument statuses, MP_OUTOFMEMORY (no moon picture or no layer: nothing written) or
// MP_CANCELLED.
int MP_calcPixelMoon(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params);
