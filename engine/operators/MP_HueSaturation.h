#pragma once
// Hue, saturation and value operators in the HSV model of MP_HSV.h: "Farbton Sättigung
// Belichtung" (every pixel, faded by a mask over luminance), "Farbton korrigieren" (colours near a
// picked one), "Farbtöne anpassen" (the hue of six hue families) and "Farbtöne belichten" (the
// brightness of six hue families).
//
// Common to all four: working colour = sample * 1.5259022e-5; the effect is written as
// trunc(65535 v), clamped to 0..65535, so the round trip alone returns some levels one step lower.
// A grey pixel (equal channels) of value v has hue 0 and saturation 0.001 / v (MP_HSV.h): at
// neutral settings HSL and AdjustHSL give it back as (v, v - 0.001, v - 0.001), about 66 levels
// lower in green and blue, and a saturation change tints it red. Source and destination
// may be the same buffer (every effect is per pixel). Bytes per pixel 6 and 6 or more. Statuses:
// MP_SUCCESS; MP_ZEROPOINTER for a missing buffer or record, MP_NORESOLUTION for an impossible
// size (nothing written); MP_OUTOFMEMORY when a table or the geometry cannot be had (nothing
// written); MP_CANCELLED when a cancel request dropped bands (the caller discards the result).
// Slider values from files outside 0..1 widen the offsets; results stay within 0..65535.
#include "MP_Params.h"

// Hue families of HueShift and HueExpose, by hue H of the squared colour (r^2, g^2, b^2): red
// 330 <= H or H < 30, yellow 30..90, green 90..150, cyan 150..210, blue 210..270, violet 270..330
// (lower bound included), centres 0, 60, ..., 300. Linear weight l = 1 - |centre - H| / 30 (1 at
// the centre, 0 on a border).

// "Farbton Sättigung Belichtung". Controls: p[0][0] hue h (H' = H + 360 (h - 0.5), degrees), p[1][0]
// saturation (S' = S + 2 p - 1, limited to 0.001..1), p[2][0] value (V' = V + 2 p - 1, limited to 0..1),
// p[3][0..11] "Maskierung" curve over the source luminance (record weights), row 4 layer blend
// (mode, opacity %), row 5 selective geometry. Effect c (1 - k) + c' k, k the curve at the
// pixel's luminance (index: the low 16 bits of trunc(65535 L)).
int MP_calcPixelHSL(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                    MP_Params* params);

// "Farbton korrigieren". Controls: p[0][0] hue h_s = p - 0.5, p[1][0] saturation s_g = 2 p - 1,
// p[2][0] value v_g = 2 p - 1, p[3][0] tolerance T = 0.4 p^0.1 + 0.55 (p limited to 0..1, so
// T is 0.55..0.95), p[4][2..4] the picked colour (r, g, b, limited to 0..1), row 5 layer blend,
// row 6 selective geometry. With d the hue distance to the picked colour (0..180 degrees) the
// weight is w = max(0, 1 - d / 360 - T) / (1 - T) * (1 - |S_c - S|) * (1 - |V_c - V|): only hues
// closer than 360 (1 - T) degrees change (18 at T = 0.95, about 28 at the default 0.92).
// S' = S + 2 s_g w S (0.001..1), H' = H + 360 h_s w, V' = V + 0.25 v_g w (0..1); every pixel goes
// back through the conversion, also at weight 0.
int MP_calcPixelAdjustHSL(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

// "Farbtöne anpassen". Controls: p[0..5][0] the hue shift of red, yellow, green, cyan, blue and
// violet (p * 360 - 180 degrees), row 6 layer blend, row 7 selective geometry. The hue H,
// saturation S and value V are those of the squared colour; the family weight L is l for red and
// yellow, l^0.8 green, l^0.6 cyan and violet, l^0.5 blue (black counts as red with L = 1); the
// powers and S^0.1 are taken of the weight's 16-bit level trunc(65535 x), so a hue on a border
// (l below 1 / 65535) changes nothing. With a = L * S^0.1 the effect is c (1 - a) + a sqrt(C'),
// C' the squared colour turned to H + shift, its root read from a 65,536-entry table at trunc(65535 C').
// At neutral rows a = L S^0.1 is not 0: greys come back with green and blue slightly lowered.
int MP_calcPixelHueShift(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                         MP_Params* params);

// "Farbtöne belichten". Controls: p[0..5][0] the exposure x = 2 p - 1 of the six families, row 6
// layer blend, row 7 selective geometry. I is the linear family weight l (constant 0.0333333 for
// 1/30), S the saturation of the squared colour, lambda the luminance of the colour itself:
// gain f = (1 + sqrt(I) * S * x) * lambda / (lambda + 0.001), each channel c * f limited to 0..1.
// Black stays black; at x = 0 every pixel is multiplied by lambda / (lambda + 0.001), so a pixel of
// luminance 0.001 is halved and bright ones change by less than 0.2 %.
int MP_calcPixelHueExpose(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
