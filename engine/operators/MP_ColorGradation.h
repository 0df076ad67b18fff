#pragma once
// Colour gradation curves: "Farbkanal Gradation" and "Farbkanal Gradation (logarithm.)" give each
// colour channel a curve of its own, evaluated at the pixel's luminance and turned into a gain.
#include "MP_Params.h"

// Controls: p[0..2][0..11] the red, green and blue curves (six x, y points each; MP_cubicSplineTable
// takes the first and last x as -0.01 and 1.01 and clamps the curve to 0..1), row 3 layer blend
// (mode, opacity %), row 4 selective geometry. Gain tables: entry i of channel c is S_c(i / 65535)
// divided by i / 65535, entry 0 is 0 (a pixel whose luminance index is 0 comes out black whatever
// the curves). With the same curve in all three rows every channel of a pixel gets the same gain,
// so its colour ratios stay.
// Without layer, opacity or geometry the pass works in 16-bit values: index = trunc(lumr R + lumg G +
// lumb B) & 0xFFFF, each channel min(65535, trunc(value * gain_c)) (very large shadow gains
// saturate, they cannot overflow); otherwise the effect min(1, v * gain_c) at index trunc(Y * 65535)
// goes through the frame.
// Direct callers (the tone calibration, the photo styles) hand a complete record of their own; only
// its geometry row is rewritten (prepared in place). Bytes per pixel 6 and 6; in place allowed.
// MP_SUCCESS, MP_OUTOFMEMORY (gain tables; destination untouched), MP_CANCELLED, or the argument
// statuses.
int MP_calcPixelColorGradation(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params);

// As ColorGradation with every point (x, y) of rows 0 to 2 moved to (x^2, y^2), on a private copy:
// the caller's rows stay as they were, so a second run gives the same picture.
int MP_calcPixelLogColorGradation(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params);
