#pragma once
// Blurs along a path through each pixel: a spin about the picture's centre, a straight streak
// parallel to a drawn line, and a zoom burst towards a chosen centre (with its device twin in
// kernels/MP_Smoothing.cl). Each pixel reads the source along its own path, so the frame works from a
// copy of the source when run in place.
#include "MP_Params.h"

// Fixed-point angles of the spin: one radian is 2670136 units, a full turn about 2^24 units; the sine
// table (65,536 entries over a turn) is indexed by (angle >> 8) & 0xFFFF.
inline constexpr float MP_SPIN_UNITS_PER_RADIAN = 2670136.0f;

// Controls: p[0][0] "Länge" (samples n = trunc(200 v * previewscalingfactor)), p[1][0] "Winkel" (A =
// ((1 - v) - 0.5) * 2 pi), row 2 layer blend, row 3 selective geometry. Per pixel (x, y) with centre
// (width / 2, height / 2), radius rho and start angle M = trunc((atan2(y - cy, x - cx) - pi / 2) *
// 2670136): samples k = 0..n-1 at angle M + k D, D = trunc(0.002 A / previewscalingfactor * 2670136),
// at row trunc(rho cos + cy) and column trunc(cx - rho sin); outside the circle of radius
// min(width - 10, height - 10) / 2 samples off the picture are skipped. The effect is the mean of the
// samples taken, or the source pixel when none is. Bytes per pixel 6 or more, even; in place allowed.
// MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY (table or source copy; destination untouched) or
// MP_CANCELLED.
int MP_calcPixelRadialBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params);

// Controls: p[0][0] "Leuchten" g, p[1][0..3] "Richtung" line x1, y1, x2, y2 (fractions of width and
// height, limited to 0..1), row 2 "Maskierung" spline over the source luminance, row 3 layer blend,
// row 4 selective geometry. With d = (x2 - x1, y2 - y1) in pixels the streak of (x, y) starts at
// (x, y) - d / 8; L0 = trunc(|d| / 4), step s = max(1, trunc(max(L0 - 1000, 0)^0.125)), length
// l = max(1, min(L0, trunc(500 previewscalingfactor))); samples every (d / 4) s / l, ceil(l / s) of
// them, each at the same offset from every pixel (its position relative to the pixel rounded down);
// columns and rows clamped to the picture, or in panorama mode columns wrapped round it. mean = sum * s / (l * 65535), blurred = mean (1 - g) + min(1, (source^2 + mean^2)
// * 0.707) g, effect = source (1 - m) + blurred m with m the spline at the pixel's luminance. Bytes
// per pixel 6 or more, even; in place allowed. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY or
// MP_CANCELLED.
int MP_calcPixelDirBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params);

// The warp's centre in pixels: p[2][0] * width and p[2][1] * height, each limited to the picture
// (0..width - 1, 0..height - 1; NaN as 0), so every ray stays inside it.
void MP_warpCentre(const MP_Params* params, int width, int height, float* cx, float* cy);

// Controls: p[0][0] "Länge" (ray length Lr = max(1, trunc(1 + 500 v))), p[1][0] "Leuchten" g,
// p[2][0..1] "Zentrum" (MP_warpCentre), row 3 "Maskierung" spline over the source luminance, row 4
// layer blend, row 5 selective geometry. Per pixel: n = max(1, trunc(Lr * (dist / diag)^0.6)) samples
// along the ray from the pixel towards the centre, the point moving by 0.003 Lr / n of the remaining
// way after each sample (positions truncated); mean = sum / (n * 65535), streak = mean (1 - g) +
// min(1, (source^2 + mean^2) * 0.707) g, effect = source (1 - m) + streak m with m the spline at the
// pixel's luminance. The centre pixel takes one sample. Bytes per pixel 6 or more, even; in place
// allowed. MP_SUCCESS, the argument statuses, MP_OUTOFMEMORY or MP_CANCELLED.
int MP_calcPixelWarp(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params);
