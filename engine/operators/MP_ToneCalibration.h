#pragma once
// Colour-point curve operators that render their effect with the gradation curves into an effect
// layer and composite it with the input: "Farbwert kalibrieren", curves bent at a picked colour,
// and "Weißkorrektur", separate brightness and colour-cast curves for the light and the dark tones
// placed by the picture's median luminance.
#include "MP_Params.h"

// The colour-point curve of a component m (0.01..0.99), a slider v and the smoothing s, as a spline
// row (x0, y0 ... x5, y5): x = 0, 0.54 m, 0.9 m, m + 0.1 (1 - m), m + 0.46 (1 - m), 1; e = 2 v - 1;
// C = m (e > 0), 1 - m (e < 0), 1 (e = 0 or m = 0.5); d = (0.4 s + 0.1) 0.5 e C for points 1 and 4,
// q = 0.5 e C for points 2 and 3; e >= 0 lifts toward 1 (y = x (1 - d) + d), e < 0 scales toward 0
// (y = x (1 + d)); y0 = 0, y5 = 1.
void MP_colourPointCurve(float m, float v, float s, float* row);

// Controls: p[0..3][0] "Rot", "Grün", "Blau", "Luminanz", p[4][0] "Glättung", p[5][0] "Anzeige"
// (at 0.5 or above the four curves are drawn over the result), p[6][2..4] the picked colour
// (each limited to 0.01..0.99), row 7 layer blend, row 8 selective geometry. ColorGradation renders
// the three channel curves from the source into an effect layer, GradationLagrange the luminance
// curve of m = (r + g + b) / 3 on it; all sliders at 0.5 give identity curves (three identity
// channel curves skip ColorGradation, which would bend them in the shadows). Progress start +
// 0.9 span before the compositing, start + span at the end and on every failure. Bytes per pixel:
// even, >= 6. Results: MP_SUCCESS; the argument statuses; MP_OUTOFMEMORY (effect layer, display
// tables; destination untouched); the callees' and the compositing's statuses.
int MP_calcPixelToneCalibrate(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// The median position Mp (-1..1) of a picture (stride 16-bit values per pixel): every third pixel of
// every third row counted into bin (wr R + wg G + wb B) >> 16 of 16,384, w = trunc(16383 lum); at the
// first bin j where the running count reaches half the count, Mp = (j / 16384 - 0.5) 2; 0 when none.
// MP_SUCCESS, or MP_OUTOFMEMORY when the histogram cannot be had (position not written).
int MP_medianPosition(const unsigned short* img, int stride, int width, int height, const MP_Params* params,
                      float* position);

// The light and dark curves of amount a at median position Mp, as spline rows: lights x = 0, 0.2 +
// 0.05 Mp, 0.5 + 0.12 Mp, 0.65 + 0.09 Mp, 0.8 + 0.04 Mp, 1 with weights 0.02, 0.05, 0.1, 0.15; darks
// x = 0, 0.2 - 0.04 Mp, 0.35 - 0.09 Mp, 0.5 - 0.12 Mp, 0.8 - 0.05 Mp, 1 with weights 0.15, 0.1,
// 0.05, 0.02; y = x + weight a.
void MP_lightCurve(float Mp, float a, float* row);
void MP_darkCurve(float Mp, float a, float* row);

// Controls: p[0][0] "Weiß" (tw = 1.1 (2 v - 1)), p[1..3][0] light "Cyan", "Magenta", "Gelb" (cw, mw,
// yw = 1.1 (1 - 2 v)), p[4][0] "Schwarz" (tb), p[5..7][0] dark casts (cb, mb, yb), row 8 layer
// blend, row 9 selective geometry. Stages, each only when its amounts are above 0.001: 1 light casts
// (ColorGradation, red (mw + yw) / 2, green (cw + yw) / 2, blue (cw + mw) / 2), 2 light brightness
// (GradationLagrange, tw), 3 dark casts (red (mb + yb) / 2, green (yb + cb) / 2, blue (cb + mb) / 2),
// 4 dark brightness (tb); the first stage that runs reads the source, the others work in place on
// the effect layer. Progress 0.3, 0.5, 0.8, 0.9 of the span after the stages (run or not) and the
// whole span at the end and on every failure. No stage and no layering: an exact copy. Bytes per
// pixel: even, >= 6. Results as MP_calcPixelToneCalibrate.
int MP_calcPixelBWcorrection(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params);
