#pragma once
// "Licht/Schatten anpassen": clips highlights and shadows at adjustable levels and bends them
// with two power curves weighted by the pixel's luminance.
#include "MP_Params.h"

// Controls: p[0][0] highlight clip (hc = 0.5 + 0.5 v), p[1][0] shadow clip (sc = 0.5 v), p[2][0]
// highlights (aH = (1 - v) 1.9 + 0.05), p[3][0] shadows (aS likewise), row 4 layer blend (mode,
// opacity %), row 5 selective geometry. Curves: highlights x^(aH^2), shadows
// (0.999 x + 0.001)^aS, both clamped to 0..1 and read at the 16-bit value. With L the pixel's
// luminance (the record's weights, or with the adaptive luminance mode its colour map): above hc
// the colour is scaled by hc / L; below sc it counts as black; c1 = c (1 - L^2) + L^2 H(c),
// N = (1 - L) / 2, effect c1 (1 - N) + N S(c1). Bytes per pixel 6 and 6; in place allowed.
// MP_SUCCESS, MP_OUTOFMEMORY when the adaptive colour map cannot be had (destination untouched),
// or the frame's argument statuses.
int MP_calcPixelLightShadow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);
