#pragma once
// "Nebel": a band of structured fog along a line drawn into the picture, densest on the line,
// fading quadratically with the distance from it, shaped by a fog picture of the texture library
// (slots 520 .. 527) and kept off bright parts as chosen.
#include "MP_Params.h"

inline constexpr int MP_FOG_FIRST_SLOT = 520, MP_FOG_LAST_SLOT = 527;

// Controls: p[0][0] "Typ": slot trunc(7 v + 0.05) + 520; p[1][0] "Breite": c = 4 - 4 v; p[2][0]
// "Dichte" D; p[3][0] "Struktur" S; p[4][0..3] the line (x1, y1, x2, y2) in fractions of width and
// height; p[5][2..4] the fog colour; row 6 layer, row 7 geometry. Sliders limited to 0..1.
// Per pixel, with (xn, yn) = (x / W, y / H): the distance d from the unbounded line through the two
// points (L2 = dx^2 + dy^2, 0.001 when not positive), delta = 2 c d, band = 1 - delta^2 where
// delta <= 1, else 0; T the fog picture's green (8-bit, bilinear, wrapping) stretched once over the
// picture; U = band D (1 - l / 65535 S) T with l the luminance (lumr, lumg, lumb) of the source;
// effect = source (1 - U) + colour U.
// The chosen fog picture missing or not 8-bit: no fog; the source is copied to a separate
// destination (nothing is written in place) and the result is MP_SUCCESS.
// MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (the geometry tables) or MP_CANCELLED.
int MP_calcPixelTiltFog(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);
