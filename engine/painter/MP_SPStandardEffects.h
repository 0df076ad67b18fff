#pragma once
// The twelve standard selective-painting effects, one driver per sub-type, each applied to the
// result picture inside the update square where its mask is painted. MP_UI_CalcSPEffects runs
// them in the order 7, 0, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6 and prepares the maps they read.
//
// Per pixel: m = the mask value through the look-up maps; nothing happens where m = 0.
// k = (int)(16384 * intensity) (details -: (int)(0.75 * intensity * 16384)); integer weight
// h = (m * k) >> 16 (0..16383), blends (16384 - h) * a + h * b >> 14; float weight
// w = ((m * k) >> 14) / 65535 (0..1). u = channel / 65535; a float result v is stored as 0 below
// 0, 65535 above 1, else (int)(v * 65535).
//   0 original blend   c = ((16384 - h) c + h o) >> 14 where h > 0 (o: the original picture)
//   1 darker           v = (0.999 u)^4 w + u (1 - w)
//   2 brighter         v = w q[(int)((0.999 u + 0.001) 65535)] + u (1 - w), q the fourth-root table
//   3 colour +         c += 2 ((h (c - mean)) >> 14), clamped; mean = (R + G + B) / 3
//   4 colour -         c = (mean h + c (16384 - h)) >> 14
//   5 original colour  E = 4h / 65535, F = (R+G+B+0.001) / (Ro+Go+Bo+0.001) E, c = o F + c (1 - E),
//                      at most 65535; where h > 0
//   6 sharpen          by the 3 x 3 range [mn, mx] of the luminance map l: with s = (mx - mn) 30/65535
//                      (at most 1.5, then a = -0.5, else a = 1 - s) and
//                      q = (l - mn/2) / ((mx/2 + 32768 - mn/2) l / 65535), v = u ((1 - w) + (a + q s) w).
//                      A flat neighbourhood or l = 0 (q undefined) leaves the pixel as it is.
//   7 blur             c = ((16384 - h) c + h b) >> 14, b the blurred source
//   8 details +        pushes the pixel away from the blurred luminance Lm by up to two steps of
//                      L / Lm, most in the mid-tones, one factor for all channels (hue kept)
//   9 details -        pulls it towards Lm likewise
//  10 contrast +       c = clamp((((c - 32767)(16384 + h)) >> 14) + 32767)
//  11 contrast -       the same with 16384 - h
// Results: MP_SUCCESS, or MP_CANCELLED when a cancel request dropped bands (the result is then
// unfinished).
#include "MP_SPEffectFrame.h"

int MP_CalcSPEffects_OriginalBlend(const MP_SPCall& c, int mask);
int MP_CalcSPEffects_Expose_Neg(const MP_SPCall& c, int mask);
int MP_CalcSPEffects_Expose(const MP_SPCall& c, int mask);
int MP_CalcSPEffects_ColorIntensity(const MP_SPCall& c, int mask);
int MP_CalcSPEffects_ColorIntensity_Neg(const MP_SPCall& c, int mask);
int MP_CalcSPEffects_OriginalColor(const MP_SPCall& c, int mask);
// lum: the unblurred luminance map over the update square widened by 1.
int MP_CalcSPEffects_Sharpen(const MP_SPCall& c, int mask, const MP_SPMap& lum);
// blurred: the blurred source over the update square (3 channels).
int MP_CalcSPEffects_Blur(const MP_SPCall& c, int mask, const MP_SPMap& blurred);
// lum: the blurred luminance map over the update square.
int MP_CalcSPEffects_Details(const MP_SPCall& c, int mask, const MP_SPMap& lum);
int MP_CalcSPEffects_Details_Neg(const MP_SPCall& c, int mask, const MP_SPMap& lum);
int MP_CalcSPEffects_Contrast(const MP_SPCall& c, int mask);
int MP_CalcSPEffects_Contrast_Neg(const MP_SPCall& c, int mask);

// Turns the hue of every masked pixel by w * 360 degrees, value and saturation kept (saturation at
// least 0.001, so a grey takes a faint tint of the turned hue). No sub-type selects it yet.
int MP_CalcSPEffects_ColorShift(const MP_SPCall& c, int mask);
