#pragma once
// "Spiegelung": below a horizon the picture above is mirrored, stretched or squeezed by an angle
// control and rippled like water, fading with the distance from the horizon.
#include "MP_Params.h"

// Controls: p[0][0] "Intensität" q; p[1][0] "Winkel": vertical scale f = (2 v - 0.5) + 1 (1, a
// true mirror, at 0.25); p[2][0] "Brechung" b; p[3][1] "Horizont": horizon row hy = v H; row 4
// layer, row 5 geometry.
// Rows y >= hy, with s = (y - hy) / H, fade sqrt(s), w = y / H pi and ripple
// r = 0.15 s |s| b (sin(67.73521 w b) + cos(91.56325 w b)): mirror row m = hy - (s + r) f H, clamped
// to the picture; effect = bilinear source at (x, m) (1 - sqrt(s)) q + source (1 - q). Rows above
// the horizon keep their source exactly. With f = 1 and b = 0 the mirror row is 2 hy - y.
// Source at 6 bytes per pixel (MP_NORESOLUTION otherwise). Memory: the scratch buffer as the
// output picture. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (nothing written) or
// MP_CANCELLED.
int MP_calcPixelReflection(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);
