#pragma once
// Whole-picture Gaussian blurs of radius proportional to the smaller side: "Gauss-Weichzeichnung"
// replaces the picture by its blurred copy, "Aura" screens a darkened picture with its blurred copy
// and stretches the result to the full luminance range. The blur is four separable box passes
// (MP_Blur.h), so its cost does not grow with the radius.
#include "MP_Params.h"

// Blur size of both operators: m = trunc(radius^1.3 * min(width, height) * 0.48) (radius p[0][0],
// limited to 0..1, NaN as 0); four box passes of radius trunc(m / 4), so m below 4 leaves the copy
// unblurred.
int MP_gaussBlurSize(float radius, int width, int height);

// The power table of the glows: entry i (0..65535) = (i / 65535)^exponent, filled on the band
// runners. MP_SUCCESS or MP_CANCELLED (table incomplete).
inline constexpr int MP_POWER_TABLE_SIZE = 65536;
int MP_fillPowerTable(float exponent, float* table);

// Controls: p[0][0] "Radius" (blur size above), row 1 layer blend, row 2 selective geometry. The
// effect colour is the blurred copy's pixel (sixteen-bit values / 65535), so a blur size below 4
// returns the source through the frame's 16-bit conversion. Memory: one 6-byte-per-pixel copy plus
// the blur's own temporary. Bytes per pixel 6 or more, even; in place allowed. MP_SUCCESS, the
// argument statuses, MP_OUTOFMEMORY (the copy or the blur's temporary; destination untouched) or
// MP_CANCELLED (the caller discards the result).
int MP_calcPixelGaussSmooth(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params);

// Controls: p[0][0] "Radius" (blur size above), p[1][0] "Intensität" k (0..1 on the slider), p[2][0]
// "Abdunkeln" (exponent g = 1 + 3 v, v 0..1 on the slider), row 3 layer blend, row 4 selective
// geometry; k and v are taken as given (the film-type pass sets its own), NaN as 0. Per channel with
// source s, darkened d = (s / 65535)^g (a 65,536-entry table indexed by the 16-bit value) and blurred
// b (unit range): a = d + (1 - (1 - d)(1 - b) - d) k, limited to 0..1, NaN as 0 (d moved by k towards
// the screen of d and b); that is the effect colour of the frame. Then the destination is stretched
// to its full luminance range by MP_calcPixelautomaticbwpoint on a private record: normal blend at
// 100 %, the caller's original geometry row, lummin and lummax the destination's darkest and
// brightest luminance (MP_UI_GetMinMaxLuminance); a result without a luminance range (lummax <=
// lummin, e.g. a uniform picture) is left as it is. The caller's record keeps its rows except the
// prepared geometry row. Bytes per pixel: source 6 or more, destination 6; in place allowed.
// MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (the copy, the table or the blur's temporary:
// destination untouched; the stretch's table: glow written, not stretched) or MP_CANCELLED.
int MP_calcPixelGaussAura(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);
