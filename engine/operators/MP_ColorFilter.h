#pragma once
// Colour filters and tints: "Farbfilter", a coloured lens filter picked on a hue wheel;
// "Licht/Schatten färben", which strengthens or weakens the colour of highlights and shadows
// through log-power curves, weighted by the distance from middle grey; and "Farbton hinzumischen",
// which mixes a colour, scaled to each pixel's luminance, into the picture.
#include "MP_Params.h"

// "Farbfilter". Controls: p[0][0] hue h (0 and 1 red, 1/6 yellow), p[1][0] "Intensität" (v = 4 p),
// p[2][0] "Entfärbung" (colourfulness k = 1 - p), row 3 layer blend, row 4 selective geometry.
// Wheel stops (1, .1, .1), (1, 1, .1), (.1, 1, .1), (.1, 1, 1), (.1, .1, 1), (1, .1, 1); with
// m = floor(6 h) mod 6, n = m + 1 mod 6, t = 6 h - floor(6 h): filter weights f_c = (wheel_m (1 - t)
// + wheel_n t) v + 0.5 (1 - v) (all 0.5 at v = 0; above v = 1 the weak channels turn negative).
// Y = min(top, f . c / sum f) (1 / sum f only when that sum is above 0), mean = 0.33333 sum c,
// gain = Y / max(0.001, mean) k, out_c = c gain + Y (1 - k), limited to 0..top. Without layer
// effect or geometry in sample units (top 65535, truncated), else in the unit range (top 1).
// "Intensität" 0 leaves the picture ("Entfärbung" 0) or gives the grey mean ("Entfärbung" 1).
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (geometry), MP_CANCELLED,
// or the argument statuses.
int MP_calcPixelColorFilter(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// Controls: p[0][0] highlight colour, p[1][0] shadow colour (e = 0.99 v + 0.01; exponent
// p = 10 (e - 0.375) when e >= 0.5, else 2.5 e), row 2 layer blend (mode, opacity %), row 3
// selective geometry. Curves P(x) = (ln(1 + x) / ln 2)^p over 16-bit samples. With L the pixel's
// 16-bit luminance (14-bit weights of the record), a highlight (L >= 32767) takes the highlight
// curve and weight a = (L / 65535 - 0.5) 2, a shadow the shadow curve and a = (0.5 - L / 65535) 2;
// each channel becomes c (1 - a) + P_c n a with n = (r + g + b) / (P_r + P_g + P_b) (1 when that
// sum is 0), so the channel sum stays. Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, or
// the frame's argument statuses.
int MP_calcPixelColorLightShadow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params);

// "Farbton hinzumischen". Controls: p[0][0] strength s, p[1][2..4] colour (black counts as the
// grey 0.57735 in each channel), row 2 layer blend, row 3 selective geometry. With Yc = lum(colour)
// + 0.001 and Y the pixel's luminance: c (1 - s) + colour_c Y s / Yc (s = 0 leaves the picture,
// s = 1 gives the colour at the pixel's luminance). Idle when s <= 0 and the blend mode is 0.
// Bytes per pixel 6 and 6; in place allowed. MP_SUCCESS, MP_OUTOFMEMORY (geometry), MP_CANCELLED,
// or the argument statuses.
int MP_calcPixelColorMix(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);
