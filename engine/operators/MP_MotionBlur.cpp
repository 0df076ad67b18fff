/*
 * Averages source samples along a path through each pixel: an arc about the centre, a straight
 * streak, or a ray towards a chosen point. The three drivers share one order: check the arguments,
 * turn the controls into path constants, build the tables, then hand MP_RunOperator a lambda that
 * reads the source through s.pixel and writes the effect to s.e. They all pass readsOtherPixels,
 * because a sample may lie far from the pixel being written. The streak and the ray also mix in a
 * glow and fade the effect by a mask at the pixel's luminance; the spin does neither.
 */
#include "MP_MotionBlur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;  // 1 / 65535
constexpr float kTwoPi = 6.28318531f;

float unitControl(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN as 0

MP_OperatorOptions readsOtherPixels()
{
    MP_OperatorOptions options;
    options.readsNeighbours = true;
    return options;
}

// The streak of a mean against its source channel x: mean (1 - g) + min(1, (x^2 + mean^2) * 0.707) g.
float streak(float x, float mean, float g)
{
    // At g = 0 this is the plain mean. At g = 1 two values of 0.5 give 0.354 and two of 1.0 give
    // 1.414, cut to 1: the glow lifts bright streaks and darkens dim ones.
    return mean * (1.0f - g) + std::min(1.0f, (x * x + mean * mean) * 0.707f) * g;
}

// The "Maskierung" table of a spline row; null with *status set when it cannot be had.
std::unique_ptr<float[]> maskOf(const float* splineRow, int* status)
{
    std::unique_ptr<float[]> table(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    *status = table ? MP_maskTable(splineRow, table.get()) : MP_OUTOFMEMORY;
    if (*status != MP_SUCCESS) return nullptr;
    return table;
}

// Mask value of a pixel (unit channels): the table at its luminance, kept to 16 bits.
float maskAt(const float* table, const float* o, const float lum[3])
{
    return table[static_cast<int>((lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2]) * 65535.0f) & 0xFFFF];
}

// The warp's ray sums of up to kRayLanes pixels of a span, walked in lock step: each pixel's samples
// and steps are those of its own walk (the point moves by (c - p) a after every sample), but the
// pixels' independent walks run side by side instead of one long dependent chain after the other.
constexpr int kRayLanes = 16;
void warpRays(const MP_OperatorSpan& s, int i0, int lanes, const int* n, const float* a, float cx, float cy,
              std::uint64_t sums[3][kRayLanes])
{
    float px[kRayLanes], py[kRayLanes], al[kRayLanes];
    int steps = 0;
    for (int j = 0; j < kRayLanes; ++j) {
        const bool real = j < lanes;
        px[j] = static_cast<float>(s.x0 + i0 + (real ? j : 0));
        py[j] = static_cast<float>(s.y);
        // Lanes beyond the real ones get a zero step, so they stand still while the fixed-width
        // loop below runs over them.
        al[j] = real ? a[i0 + j] : 0.0f;
        sums[0][j] = sums[1][j] = sums[2][j] = 0;
        if (real) steps = std::max(steps, n[i0 + j]);
    }
    // The group runs as long as its longest ray; the test against n keeps shorter rays from adding
    // samples beyond their own count.
    for (int k = 0; k < steps; ++k) {
        for (int j = 0; j < lanes; ++j)
            if (k < n[i0 + j]) {
                // The sample is read before the point moves, so sample 0 is the pixel itself and n
                // = 1 returns the unblurred source.
                const unsigned short* p = s.pixel(static_cast<int>(px[j]), static_cast<int>(py[j]));
                sums[0][j] += p[0];
                sums[1][j] += p[1];
                sums[2][j] += p[2];
            }
        // A pixel past its own n keeps moving towards the centre: unread, and never out of the picture.
        for (int j = 0; j < kRayLanes; ++j) {
            px[j] += (cx - px[j]) * al[j];
            py[j] += (cy - py[j]) * al[j];
        }
    }
}

}  // namespace

int MP_calcPixelRadialBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRadialBlur);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    // The factor is divided by below, so zero, negative and NaN values become 1.
    const float scale = params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 1.0f;
    const int n = static_cast<int>(200.0f * unitControl(params->p[0][0]) * scale);
    // Signed sweep: v = 0 gives pi, v = 0.5 no rotation, v = 1 minus pi.
    const float A = ((1.0f - unitControl(params->p[1][0])) - 0.5f) * kTwoPi;
    // A smaller preview takes fewer samples but wider steps, so the arc stays the same. With full
    // length and A = pi, scale 1 gives 200 steps of 0.002 pi, or 72 degrees; scale 0.5 gives 100
    // steps twice as wide.
    const long long D = static_cast<long long>((1.0f / scale) * 0.002f * A * MP_SPIN_UNITS_PER_RADIAN);
    std::unique_ptr<float[]> sine(new (std::nothrow) float[65536]);
    if (!sine) return MP_OUTOFMEMORY;
    float* t = sine.get();
    if (const int status = MP_ForEachBand(65536,
                                          [t](int i0, int i1, int) {
                                              // Entry 65535 is a full turn, which agrees with the
                                              // angle units: 2670136 * 2 pi is about 65535 * 256.
                                              for (int i = i0; i < i1; ++i)
                                                  t[i] = std::sin(static_cast<float>(i) * kUnit * kTwoPi);
                                          });
        status != MP_SUCCESS)
        return status;
    const float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
    // Pixels nearer to the centre than this keep a margin of 5 pixels to the nearest edge over the
    // whole turn, so their samples need no bounds test. In a picture under 10 pixels wide or high
    // the value is negative and all pixels take the tested path.
    const float inside = static_cast<float>(std::min(width - 10, height - 10)) * 0.5f;
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                float* e = s.e + 3 * i;
                const float u = static_cast<float>(s.x0 + i) - cx, v = static_cast<float>(s.y) - cy;
                const float rho = std::sqrt(u * u + v * v);
                // The quarter turn taken off matches the sampling formula below: a pixel right of
                // the centre has atan2 = 0, so its angle is -pi / 2, the sine -1 and the column cx
                // + rho. Sample 0 thus falls on the pixel itself, up to rounding.
                const long long M = static_cast<long long>((std::atan2(v, u) - 1.5707964f) * MP_SPIN_UNITS_PER_RADIAN);
                const bool free = rho < inside;
                std::uint64_t sum[3] = {0, 0, 0};
                int used = 0;
                for (int k = 0; k < n; ++k) {
                    const long long angle = M + k * D;
                    // The mask brings negative angles and angles past a full turn back into the
                    // table.
                    const int at = static_cast<int>((angle >> 8) & 0xFFFF);
                    // The cosine is the sine a quarter of the table further on, 16384 entries,
                    // wrapped at the end.
                    const float sn = t[at], cs = t[(at + 16384) & 0xFFFF];
                    const int row = static_cast<int>(rho * cs + cy), col = static_cast<int>(cx - sn * rho);
                    if (!free && (col < 0 || col >= width || row < 0 || row >= height)) continue;
                    const unsigned short* p = s.pixel(col, row);
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    ++used;
                }
                // With n = 0 nothing was summed; copying the source also avoids a division by
                // zero.
                if (used == 0) {
                    std::copy(s.o + 3 * i, s.o + 3 * i + 3, e);
                    continue;
                }
                // Dividing by the samples taken rather than by n keeps pixels near the edge from
                // darkening when samples were skipped.
                for (int c = 0; c < 3; ++c) e[c] = static_cast<float>(sum[c]) * kUnit / static_cast<float>(used);
            }
        },
        readsOtherPixels());
}

int MP_calcPixelDirBlur(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDirBlur);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float g = unitControl(params->p[0][0]);
    // Line ends from files are limited to the picture, so a streak reaches at most an eighth of the width
    // past an edge and one wrap brings every column back.
    const float x1 = unitControl(params->p[1][0]) * static_cast<float>(width);
    const float y1 = unitControl(params->p[1][1]) * static_cast<float>(height);
    const float x2 = unitControl(params->p[1][2]) * static_cast<float>(width);
    const float y2 = unitControl(params->p[1][3]) * static_cast<float>(height);
    const float dx = x2 - x1, dy = y2 - y1;
    // The streak is a quarter of the drawn line long and runs from -d / 8 to about +d / 8, so it
    // is centred on the pixel.
    const int L0 = static_cast<int>(std::sqrt((dx / 4.0f) * (dx / 4.0f) + (dy / 4.0f) * (dy / 4.0f)));
    // The stride stays 1 until L0 reaches about 1256, where the excess of 256 has the eighth root
    // 2.
    const int step = std::max(1, static_cast<int>(std::pow(static_cast<float>(std::max(L0 - 1000, 0)), 0.125f)));
    const int length = std::max(1, std::min(L0, static_cast<int>(params->previewscalingfactor * 500.0f)));
    // A line of 400 pixels across gives L0 = 100, step 1, length 100 and ax = 1: 100 samples at
    // offsets -50 to 49.
    const float ax = dx / 4.0f * static_cast<float>(step) / static_cast<float>(length);
    const float ay = dy / 4.0f * static_cast<float>(step) / static_cast<float>(length);
    // Combines the division by length / step, which is the sample count when step divides length,
    // with the scaling from 16 bits to 0..1.
    const float norm = static_cast<float>(step) / (static_cast<float>(length) * 65535.0f);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    int status = MP_SUCCESS;
    const auto mask = maskOf(params->p[2], &status);
    if (!mask) return status;
    const float* mt = mask.get();
    // Every pixel samples the same offsets from itself: the streak's positions relative to the pixel,
    // rounded down (the pixel's own coordinates are whole numbers).
    const int samples = (length + step - 1) / step;
    // One allocation holds three arrays of equal length: column offsets, row offsets and linear
    // offsets.
    std::unique_ptr<std::ptrdiff_t[]> offsets(new (std::nothrow) std::ptrdiff_t[3 * static_cast<std::size_t>(samples)]);
    if (!offsets) return MP_OUTOFMEMORY;
    std::ptrdiff_t* ox = offsets.get();
    std::ptrdiff_t* oy = ox + samples;
    std::ptrdiff_t* at = oy + samples;  // the offset in 16-bit values within the source
    // The extents start at 0, so they include the pixel itself; they decide below whether a whole
    // streak lies inside the picture.
    std::ptrdiff_t left = 0, right = 0, up = 0, down = 0;
    const std::ptrdiff_t stride = srcBpp / 2;
    for (int k = 0; k < samples; ++k) {
        // Truncation would send both -0.5 and 0.5 to 0 and bunch samples at the pixel; floor keeps
        // the spacing even on both sides.
        ox[k] = static_cast<std::ptrdiff_t>(std::floor(-dx / 8.0f + static_cast<float>(k) * ax));
        oy[k] = static_cast<std::ptrdiff_t>(std::floor(-dy / 8.0f + static_cast<float>(k) * ay));
        at[k] = (oy[k] * width + ox[k]) * stride;
        left = std::min(left, ox[k]), right = std::max(right, ox[k]);
        up = std::min(up, oy[k]), down = std::max(down, oy[k]);
    }
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            // A span lies in one row, so the vertical test is made once for all its pixels.
            const bool rowsInside = s.y + up >= 0 && s.y + down < height;
            for (int i = 0; i < s.count(); ++i) {
                const float* o = s.o + 3 * i;
                const int x = s.x0 + i;
                // 32 bits hold 65,537 samples of full value; at a preview factor of 1 there are at
                // most 500.
                std::uint32_t sum[3] = {0, 0, 0};
                if (rowsInside && x + left >= 0 && x + right < width) {
                    // With the whole streak inside, the precomputed linear offsets replace
                    // wrapping, clamping and address arithmetic for each sample.
                    const unsigned short* centre = s.pixel(x, s.y);
                    for (int k = 0; k < samples; ++k) {
                        const unsigned short* p = centre + at[k];
                        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
                    }
                } else {
                    for (int k = 0; k < samples; ++k) {
                        int col = x + static_cast<int>(ox[k]);
                        if (panorama) {  // one wrap suffices: the streak reaches at most width / 8 past an edge
                            if (col < 0)
                                col += width;
                            else if (col >= width)
                                col -= width;
                        }
                        // Clamping repeats the edge pixel for samples off the picture. Rows are
                        // clamped in panorama mode too, since only columns wrap.
                        const unsigned short* p =
                            s.pixel(std::clamp(col, 0, width - 1), std::clamp(s.y + static_cast<int>(oy[k]), 0, height - 1));
                        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
                    }
                }
                const float m = maskAt(mt, o, lum);
                for (int c = 0; c < 3; ++c) {
                    const float blurred = streak(o[c], static_cast<float>(sum[c]) * norm, g);
                    s.e[3 * i + c] = o[c] * (1.0f - m) + blurred * m;
                }
            }
        },
        readsOtherPixels());
}

// A fraction of 1 on a width of 100 gives 100 and is limited to 99, the last column, so truncated
// ray positions remain valid indices.
void MP_warpCentre(const MP_Params* params, int width, int height, float* cx, float* cy)
{
    const auto limit = [](float v, int size) {
        const float last = static_cast<float>(size - 1);
        return v > 0.0f ? (v < last ? v : last) : 0.0f;  // NaN as 0
    };
    *cx = limit(params->p[2][0] * static_cast<float>(width), width);
    *cy = limit(params->p[2][1] * static_cast<float>(height), height);
}

int MP_calcPixelWarp(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelWarp);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float Lr = static_cast<float>(std::max(1, static_cast<int>(1.0f + 500.0f * unitControl(params->p[0][0]))));
    const float g = unitControl(params->p[1][0]);
    float cx, cy;
    MP_warpCentre(params, width, height, &cx, &cy);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float diag = std::sqrt(w * w + h * h);
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    int status = MP_SUCCESS;
    const auto mask = maskOf(params->p[3], &status);
    if (!mask) return status;
    const float* mt = mask.get();
    return MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const float y = static_cast<float>(s.y);
            // These arrays rely on s.count() not exceeding MP_OPERATOR_SPAN.
            int n[MP_OPERATOR_SPAN];
            float a[MP_OPERATOR_SPAN];
            for (int i = 0; i < s.count(); ++i) {
                const float x = static_cast<float>(s.x0 + i);
                const float dist = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
                // The count grows with the distance from the centre: at Lr = 501 and half the
                // diagonal, 0.5^0.6 = 0.66 gives 330 samples. At the centre the power is 0 and the
                // lower limit makes it 1, which also protects the divisions by n.
                n[i] = std::max(1, static_cast<int>(Lr * std::pow(dist / diag, 0.6f)));
                // The share of the remaining way taken per step. For Lr = 501 and n = 1 it is
                // 1.503, past the centre, but that ray reads just its starting pixel; from n = 2
                // on it is at most 0.7515, so the points read stay between pixel and centre.
                a[i] = 0.003f * Lr / static_cast<float>(n[i]);
            }
            // The last group of a span may have fewer than kRayLanes pixels; warpRays pads it.
            for (int i0 = 0; i0 < s.count(); i0 += kRayLanes) {
                const int lanes = std::min(kRayLanes, s.count() - i0);
                std::uint64_t sums[3][kRayLanes];
                warpRays(s, i0, lanes, n, a, cx, cy, sums);
                for (int j = 0; j < lanes; ++j) {
                    const int i = i0 + j;
                    const float* o = s.o + 3 * i;
                    const float m = maskAt(mt, o, lum);
                    const float norm = 1.0f / (static_cast<float>(n[i]) * 65535.0f);
                    for (int c = 0; c < 3; ++c)
                        s.e[3 * i + c] = o[c] * (1.0f - m) + streak(o[c], static_cast<float>(sums[c][j]) * norm, g) * m;
                }
            }
        },
        readsOtherPixels());
}
