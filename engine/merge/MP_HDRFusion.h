#pragma once
// Exposure fusion: the last step of a merge. The exposures of an MP_HDR_DATA record are combined
// pixel by pixel by their (normalised, smoothed) weight maps and manual weight maps, every
// channel passes through the merge's sigmoid curve, and the result is written as 16-bit RGB or
// as a float RGB bitmap of the image library.
//
// Participating exposures: the slots whose image, weight map and manual weight map are all
// present, in slot order (n of them). Effective weight of exposure j: W + 2 * t with W its weight
// map value and t = MP_mwtemp_table[32768 + V] the offset of its manual weight V.
//
// Three ways of combining, chosen by the fusion multiplier (MP_UI_GetIntegralHDRMultiplier) and
// the fusion metric (MP_UI_GetIntegralHDRFusionMetric, 0..6):
//   - discrete (multiplier <= 0, or a single exposure): the weighted mean of the exposures;
//   - metric (multiplier exactly 1): each weight times the metric factor of the exposure's colour;
//   - integral (any other positive multiplier): weights and colours are interpolated along the
//     exposure axis by natural cubic splines through n + 2 knots and the metric-weighted mean is
//     taken over min(trunc((n + 2) * multiplier), 1120) + 1 samples (1056 in the float fusion).
//
// The 16-bit fusion records every fused channel value in the EV trackers of MP_HDRData.h (under
// their one lock, in pixel order per row) and raises the luminance-balance flag when a manual
// weight gave a nonzero offset.
#include <cstdint>

#include "MP_HDRData.h"

// The four numbers of the merge's sigmoid curve for the sigmoid value s (0..1):
// steepness = |s - 0.5| * 1.4 + 0.1, offset = 1.732 - 1.722 s,
// lo = 1 / (offset e^(5 steepness) + 1), hi = 1 / (offset e^(-5 steepness) + 1).
// The curve is y(v) = 1 / (1 + offset e^(-steepness (10 v - 5))); lo = y(0), hi = y(1).
void MP_calcHDRSigmoidCoefficients(float s, float* steepness, float* offset, float* lo, float* hi);

// Metric factor of a colour (r, g, b in 0..1) as the integral and float fusions use it, with
// m = 0.33333 (r + g + b) and the exact root sqrt(0.99 m + 0.01); 0 for a metric outside 0..6.
float MP_calcHDRfusionMetricValue(int metric, float r, float g, float b);
// The factor of the metric fusion: as above, but the root read from MP_sqrt_table and the
// products r g b and min(r, g, b) scaled by 0.999 in metrics 1, 2 and 6, so that a white pixel
// keeps a positive factor. 0 for a metric outside 0..6.
float MP_HDRFusionMetricFactor(int metric, float r, float g, float b);

// Updates the EV trackers with count values in their order with exactly the result of
// MP_HDRTrackEV(values, count), but takes the trackers' lock for a handful of values: only the
// running lows of the positive values, the smallest other positive value and the largest value
// can move a tracker. scratch holds count + 2 floats.
void MP_HDRTrackEVRow(const float* values, int count, float* scratch);

// 16-bit fusion of rows firstRow..endRow-1 (limited to the picture) into the record's result.
// Keeps no state between calls except the EV trackers and the luminance-balance flag; uses
// neither the task pool nor the scratch buffer; calls on disjoint bands of one record may run at
// the same time. Results: MP_SUCCESS; MP_ZEROPOINTER for a null record or result buffer (nothing
// done, trackers and flag untouched); MP_NORESOLUTION for a side that is not positive;
// MP_OUTOFMEMORY when the working rows cannot be allocated (the band is then left unwritten).
// The sigmoid is read from a table of the curve over 0..1 (16,384 steps, linear interpolation),
// not evaluated per value: the interpolation error is below 1e-8, but where the exact curve lies
// within that of a 16-bit step boundary the output differs by one step (about 0.2 to 0.6 % of
// the values). The table makes the sigmoid step about three times faster than the exponential per
// value, a noticeable share of the fusion of a 24-megapixel picture.
int MP_UI_calcHDRfusionIntegral(MP_HDR_DATA* record, int firstRow, int endRow);

// The merge's fusion of the whole picture on the task pool: row bands of about 64 rows, each
// running MP_UI_calcHDRfusionIntegral. The caller resets the EV trackers and the balance flag
// first, as the merge does. MP_SUCCESS when every band was fused; otherwise the first band's
// error, or MP_CANCELLED when the cancel request dropped bands (the result is then incomplete).
// One at a time (the file's pass record).
int MP_MT_calcHDRfusionIntegral(MP_HDR_DATA* record);

// Float fusion of rows firstRow..endRow-1 into the record's float bitmap (FIT_RGBF of the
// record's size; row r goes to scan line height - 1 - r): the fusion as above without EV
// tracking, a luminance correction towards the master image where the blurred ghost map (built
// from the manual weights of the whole picture) is strong, the sigmoid, then a stretch of the
// band's channel means to 0..1 and the HDR gamma: out = max(0, (y - min) / (max - min))^gamma.
// Channels brighter than the brightest pixel mean may exceed 1. When the band holds no range
// (every mean equal, e.g. a uniform picture) the stretch is skipped: out = y^gamma.
// Progress through C_AddMessage(progressCategory, ...) up to 0.8. Runs its row bands and the
// ghost-map blur on the task pool; one call at a time. Results: MP_SUCCESS; MP_ZEROPOINTER for a
// null record or bitmap (nothing done, no progress); MP_NORESOLUTION when the bitmap is not
// FIT_RGBF of the record's size; MP_OUTOFMEMORY when working memory cannot be had (the bitmap
// is then untouched); the blur's status when the ghost-map blur fails (bitmap untouched);
// MP_CANCELLED when the cancel request dropped bands (the bitmap is then incomplete).
int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA* record, int firstRow, int endRow, int progressCategory);

// Picture of the sigmoid curve for the operator panel (opaque ARGB, row y at pixels + y * pitch):
// background colour, dotted quarter lines in 0xFF808080 and the curve filled from below with a
// grey ramp. MP_ZEROPOINTER for a null buffer (nothing drawn), MP_NORESOLUTION for a side that is
// not positive or a pitch below the width, else MP_SUCCESS.
int MP_UI_argb_paintHDRsigmoidCurve(std::uint32_t* pixels, int width, int height, int pitch, float s);

// Variants that the merge does not call. MP_UI_calcHDRfusion: the discrete fusion in 32-bit
// integers (whatever the multiplier) with the same EV tracking and balance flag; results
// trunc((y - lo) * scale) limited to 0..65535. MP_UI_calcHDRfusionf64toFiBitmap: the discrete
// float fusion in double precision with the master correction, a stretch over all channel values
// and three lines on standard output ("Min: ... - Max: ..." before and after the stretch and
// "Kontrast: ... -> EV: ..."). Results as for their counterparts above.
int MP_UI_calcHDRfusion(MP_HDR_DATA* record, int firstRow, int endRow);
int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA* record, int firstRow, int endRow, int progressCategory);
