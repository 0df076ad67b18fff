/*
 * Builds a 16-bit grey mask of fine structure from an RGB picture and can paint that mask over an
 * operator's result. The detail driver allocates the planes, fills a pass record on its stack and
 * hands it to one pass after another; each pass reads what the one before it wrote, first the
 * luminance plane and then the mask, which is reworked in place. Between passes the cancel request
 * is checked, since dropped bands leave a plane half done. The show driver runs later on the same
 * planes and needs both the luminance and the finished mask, so the caller keeps them alive until
 * then.
 */
#include "MP_DetailMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_ColorMap.h"
#include "MP_Geometry.h"
#include "MP_HDRData.h"
#include "MP_Maths.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

constexpr float kToUnit = 1.5259022e-05f;  // 1 / 65535 in single precision


// All bands of a pass share one record through this pointer, so a task body that takes this view
// must not expect values private to its band.
inline const MP_DetailMaskVars& vars(const TaskFuncParams& t)
{
    return *static_cast<const MP_DetailMaskVars*>(t.vparams);
}
// The min/max pass needs write access, because its bands report their results in the record
// itself.
inline MP_DetailMaskVars& mutableVars(const TaskFuncParams& t) { return *static_cast<MP_DetailMaskVars*>(t.vparams); }

// Both factors are widened before multiplying: row 50,000 of a picture 50,000 wide starts at
// 2,500,000,000, which an int cannot hold.
inline std::size_t rowStart(int y, int width) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }

inline unsigned short limit16(std::int64_t v)
{
    return static_cast<unsigned short>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// The passes step in 16-bit values (bytes / 2) and touch three of them a pixel, so 6 and 8 pass
// while 4 and 7 are refused.
inline bool validBytesPerPixel(int bpp) { return bpp >= 6 && bpp % 2 == 0; }

bool cancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

// Checked byte count of count values of `bytes` each for a width x height picture.
bool planeBytes(int width, int height, std::size_t bytes, std::size_t& out)
{
    // The product of two positive ints always fits 64 bits. Width and height must be positive
    // here, as a negative one would turn into a huge count.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Dividing the limit instead of multiplying the count keeps the check itself from overflowing.
    if (pixels > SIZE_MAX / bytes) return false;
    out = static_cast<std::size_t>(pixels) * bytes;
    return true;
}

// One batch of row bands over the picture with the chain's record; false when a cancel request
// dropped bands (or came meanwhile).
bool runPass(MP_TaskFunc task, MP_DetailMaskVars& v, MP_Params* params)
{
    TaskFuncParams base{};
    base.params = params;
    base.vparams = &v;
    // The bands get a pointer to v, not a copy, so v has to stay alive and otherwise unchanged
    // until the batch has ended.
    MP_RunBandsOneBatch(task, base, v.height);
    return !cancelRequested();
}

// Min/max over min(T, 32) bands, then the normalisation with the overall minimum and maximum.
bool minMaxNormalize(MP_DetailMaskVars& v, MP_Params* params)
{
    // Each band writes to the slot of its own index, so there may be no more bands than the arrays
    // have slots.
    const int bands = std::min(std::max(1, MP_UI_GetIdealThreadCount()), MP_DETAILMASK_MINMAX_BANDS);
    // 65535 and 0 are neutral for the minimum and maximum. With 8 bands, slots 8 to 31 keep them
    // and do not disturb the search over the whole arrays; it also clears the results of the
    // chain's earlier min/max pass.
    std::fill(std::begin(v.bandMin), std::end(v.bandMin), 65535);
    std::fill(std::begin(v.bandMax), std::end(v.bandMax), 0);
    TaskFuncParams base{};
    base.params = params;
    base.vparams = &v;
    MP_RunBands(MP_TaskPreDetMinMax_calcPixelMask, base, v.height, bands);
    // Checked before the slots are combined, since a dropped band would leave its neutral values
    // and the range would miss part of the picture.
    if (cancelRequested()) return false;
    v.normMin = *std::min_element(std::begin(v.bandMin), std::end(v.bandMin));
    v.normMax = *std::max_element(std::begin(v.bandMax), std::end(v.bandMax));
    return runPass(MP_TaskPreDetNorm_calcPixelMask, v, params);
}

// The mask blur of the chain: MP_SUCCESS (also when b gives no blur), MP_OUTOFMEMORY when the blur
// could not get its memory (the mask is then as it was), MP_CANCELLED.
int smoothMask(MP_DetailMaskVars& v, float b)
{
    if (!(b >= 1.0f)) return MP_SUCCESS;  // also for a NaN
    // Converting a float beyond the int range is undefined, hence the cap. The radius drops the
    // fraction while the pass count looks at the full value: b = 1 gives radius 1 and one pass, b
    // = 2.5 gives radius 2 and two passes.
    const int radius = b < 1.0e9f ? static_cast<int>(b) : 1000000000;
    const int passes = b > 1.0f ? 2 : 1;
    int status;
    // In panorama mode another blur is used that takes its settings from a parameter record, where
    // b goes in with its fraction. Both branches blur the mask in place.
    if (MP_UI_GetPanoramaMode() != 0) {
        std::unique_ptr<MP_Params> blur(new (std::nothrow) MP_Params{});
        if (!blur) return MP_OUTOFMEMORY;
        blur->p[0][0] = b;
        blur->p[1][0] = static_cast<float>(passes);
        status = MP_BlurUnsignedShortBufferNoClip(v.width, v.height, v.mask, v.mask, 2, 2, blur.get());
    } else {
        status = MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, v.width, v.height, v.mask, v.mask, 2, 2);
    }
    // Every other failure is folded into MP_OUTOFMEMORY, so the driver has three results to deal
    // with.
    return status == MP_SUCCESS || status == MP_CANCELLED ? status : MP_OUTOFMEMORY;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Controls and planes

MP_DetailMaskControls MP_DetailMaskReadControls(const MP_Params* params)
{
    // A null record yields these neutral controls instead of an error; the driver reports the null
    // itself.
    MP_DetailMaskControls c{0.0f, 0.0f, 0.0f, false, 0};
    if (params == nullptr) return c;
    const float d = params->p[2][0];
    // Written so that a NaN fails the first comparison and becomes 0.
    c.details = d > 0.0f ? (d < 1.0f ? d : 1.0f) : 0.0f;
    const float h = params->p[4][0] - 0.5f;
    // Squaring makes the control gentle around its middle: p = 0.75 gives h = 0.25 and e = 0.25, p
    // = 0.25 gives -0.25, and p = 1 gives the full 1.
    const float e = std::isnan(h) ? 0.0f : MP_sign(h) * (2.0f * h) * (2.0f * h);
    c.luminanceAdd = MP_clamp(e, -1.0f, 1.0f);
    // Not limited here: smoothMask ignores anything below 1 and a NaN, and caps the radius. The
    // preview factor scales the blur with the preview, so 0.2 at a factor of 0.5 gives b = 5.
    c.smoothing = params->p[3][0] * 50.0f * params->previewscalingfactor;
    const float inv = params->p[5][0] + 0.4f;
    c.invert = !std::isnan(inv) && std::fabs(inv) >= 1.0f;  // trunc(inv) != 0
    const float show = 16384.0f * params->p[6][0];
    // The limits are applied before the conversion to int, so a huge value or a NaN never reaches
    // the cast. p = 0.5 gives 8192.
    c.showStrength = show > 0.0f ? (show < 16384.0f ? static_cast<int>(show) : MP_DETAILMASK_SHOW_ONE) : 0;
    return c;
}

float MP_DetailMaskLocalContrastSign(const MP_Params* params)
{
    return params == nullptr ? 1.0f : (params->p[1][0] - 0.25f) * 5.0f;
}

// Planes may be allocated again for another picture, as the old ones are freed first. The new
// memory is not cleared, so each plane must be written by its pass before it is read.
int MP_DetailMaskPlanes::allocate(int w, int h, bool withColourMap)
{
    release();
    if (const int status = MP_CheckPicture(w, h); status != MP_SUCCESS) return status;
    std::size_t planeSize = 0, mapSize = 0;
    // The size of the colour map is checked even when no map is asked for, so a picture too large
    // for one is refused either way.
    if (!planeBytes(w, h, 2, planeSize) || !planeBytes(w, h, 6, mapSize)) return MP_OUTOFMEMORY;
    luminance = new (std::nothrow) unsigned short[planeSize / 2];
    mask = new (std::nothrow) unsigned short[planeSize / 2];
    // One of the two may have succeeded; release frees it, so a failure leaves the object empty.
    if (luminance == nullptr || mask == nullptr) {
        release();
        return MP_OUTOFMEMORY;
    }
    // A failure here is accepted: the pointer stays null and the luminance pass falls back to the
    // fixed weights.
    if (withColourMap) colourMap = new (std::nothrow) unsigned short[mapSize / 2];
    width = w;
    height = h;
    return MP_SUCCESS;
}

// Pointers and size are reset after freeing, so a second call, or the destructor after an explicit
// call, does nothing.
void MP_DetailMaskPlanes::release()
{
    delete[] luminance;
    delete[] mask;
    delete[] colourMap;
    luminance = mask = colourMap = nullptr;
    width = height = 0;
}

// ---------------------------------------------------------------------------------------------
// Task bodies

void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams t)
{
    const MP_DetailMaskVars& v = vars(t);
    const std::size_t stride = static_cast<std::size_t>(v.sourceStride);
    const bool adaptive = v.colourMap != nullptr && MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    // Weights in units of 1/16384, truncated: 0.3 becomes 4915. The sum is shifted back by 14
    // bits, and limit16 catches weights that add up to more than 1 or are negative.
    const std::int64_t wR = static_cast<std::int64_t>(16384.0f * t.params->lumr);
    const std::int64_t wG = static_cast<std::int64_t>(16384.0f * t.params->lumg);
    const std::int64_t wB = static_cast<std::int64_t>(16384.0f * t.params->lumb);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t row = rowStart(y, v.width);
        const unsigned short* s = v.source + row * stride;
        unsigned short* l = v.luminance + row;
        if (adaptive) {
            const unsigned short* m = v.colourMap + row * 3;
            // The map's weights are in units of 1/32768 and sum to at most 32,767, so a white
            // pixel comes out as at most 65533. Map and source advance separately because the map
            // always has three values a pixel.
            for (int x = 0; x < v.width; ++x, s += stride, m += 3)
                l[x] = limit16((static_cast<std::int64_t>(s[0]) * m[0] + static_cast<std::int64_t>(s[1]) * m[1] +
                                static_cast<std::int64_t>(s[2]) * m[2]) >>
                               15);
        } else {
            for (int x = 0; x < v.width; ++x, s += stride) l[x] = limit16((s[0] * wR + s[1] * wG + s[2] * wB) >> 14);
        }
    }
}

// For each pixel with centre luminance c:
//  - samples: the 3 x 3 neighbourhood. Inner columns take all nine, rows above the first and
//    below the last replaced by the pixel's own row. The two border columns leave out the
//    neighbours outside the picture (in panorama mode the left neighbour of column 0 is the last
//    column and the right neighbour of the last column is column 0; rows never wrap). A picture one
//    or two columns wide has no column across the edge that is not already a sample: it takes each
//    existing neighbour once, in panorama mode too.
//  - mean of the samples; var = sum of w (mean - s)^2 / sum of w, w = 1 (corners), 2 (sides),
//    4 (centre), times (1/65535)^2.
//  - o = (base + var * m)^exponent * 65535 with base = ((1 - d) 0.99 + 0.01) 0.0001, m = 1 - base,
//    exponent = 0.8 - 0.799 sqrt(d).
//  - luminance term k: e > 0: 2 max(0, c - 32768); e < 0: -2 (32767 - min(32767, c)); else 0.
//  - v = trunc(o) + trunc(k e) limited to 65535 (k e is never negative); 65535 - v when the sign
//    value is below 0.
void MP_TaskPreDetf323x3_calcPixelMask(TaskFuncParams t)
{
    // The pass reads luminance rows outside its own band but writes to the mask alone, so
    // neighbouring bands do not disturb each other. It could not work in place.
    const MP_DetailMaskVars& v = vars(t);
    const int W = v.width, H = v.height;
    const float d = v.details;
    // The small base keeps the power's argument above 0 in flat areas. With d = 0 it is 0.0001 and
    // the exponent 0.8, so a flat pixel gives 41; with d = 1 they are 0.000001 and 0.001, and it
    // gives about 64,600. The later normalisation takes this offset out.
    const float base = ((1.0f - d) * 0.99f + 0.01f) * 0.0001f;
    const float m = 1.0f - base;
    const float exponent = MP_pow(d, 0.5f) * -0.799f + 0.8f;
    const float e = v.luminanceAdd;
    const bool invert = v.signValue < 0.0f;
    // With two columns the wrapped neighbour of column 0 is column 1, already its right neighbour,
    // and would count twice.
    const bool panorama = MP_UI_GetPanoramaMode() != 0 && W > 2;
    constexpr float scale = kToUnit * kToUnit;
    for (int y = t.y_start; y < t.y_end; ++y) {
        // The repeated edge rows serve the inner columns; border columns skip a row outside the
        // picture instead and build their own row pointers.
        const unsigned short* rows[3] = {v.luminance + rowStart(y > 0 ? y - 1 : 0, W), v.luminance + rowStart(y, W),
                                         v.luminance + rowStart(y + 1 < H ? y + 1 : H - 1, W)};
        unsigned short* out = v.mask + rowStart(y, W);
        for (int x = 0; x < W; ++x) {
            float var;
            if (x >= 1 && x <= W - 2) {
                const float s00 = rows[0][x - 1], s01 = rows[0][x], s02 = rows[0][x + 1];
                const float s10 = rows[1][x - 1], s11 = rows[1][x], s12 = rows[1][x + 1];
                const float s20 = rows[2][x - 1], s21 = rows[2][x], s22 = rows[2][x + 1];
                const int sum = rows[0][x - 1] + rows[0][x] + rows[0][x + 1] + rows[1][x - 1] + rows[1][x] +
                                rows[1][x + 1] + rows[2][x - 1] + rows[2][x] + rows[2][x + 1];
                // The mean weighs all nine samples alike, whereas the squares are weighted 1, 2
                // and 4 with a sum of 16. A centre of 9000 among zeros gives mean 1000, acc = 12 *
                // 1000^2 + 4 * 8000^2 = 268,000,000, and var = 16,750,000 / 65535^2, about 0.0039.
                const float mean = static_cast<float>(sum) * 0.11111111f;
                auto sq = [mean](float s) { return (mean - s) * (mean - s); };
                const float acc = sq(s00) + sq(s02) + sq(s20) + sq(s22) +
                                  2.0f * (sq(s01) + sq(s10) + sq(s12) + sq(s21)) + 4.0f * sq(s11);
                var = acc * scale * 0.0625f;
            } else {
                float samples[9];
                float weights[9];
                int n = 0;
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= H) continue;
                    const unsigned short* r = v.luminance + rowStart(yy, W);
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        if (xx < 0) {
                            if (!panorama) continue;
                            xx = W - 1;
                        } else if (xx >= W) {
                            if (!panorama) continue;
                            xx = 0;
                        }
                        samples[n] = r[xx];
                        // The product gives 4 for the centre, 2 for a side and 1 for a corner, as
                        // in the inner columns.
                        weights[n] = static_cast<float>((dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1));
                        sum += r[xx];
                        ++n;
                    }
                }
                const float mean = static_cast<float>(sum) / static_cast<float>(n);  // n >= 1: the centre
                float acc = 0.0f, wsum = 0.0f;
                for (int i = 0; i < n; ++i) {
                    acc += weights[i] * (mean - samples[i]) * (mean - samples[i]);
                    wsum += weights[i];
                }
                // The weights present differ, so their own sum replaces the fixed 16: a picture
                // corner without wrapping has four samples with 4 + 2 + 2 + 1 = 9, a side pixel
                // six samples with 12.
                var = acc * scale / wsum;
            }
            const float o = MP_pow(base + var * m, exponent) * 65535.0f;
            const int c = rows[1][x];
            float k = 0.0f;
            // The term starts at mid grey and grows by two per luminance step. c = 49152 with e =
            // 0.5 gives k = 32768 and adds 16384; c = 16383 with e = -0.5 gives k = -32768 and
            // adds 16384 as well.
            if (e > 0.0f)
                k = static_cast<float>(2 * std::max(0, c - 32768));
            else if (e < 0.0f)
                k = static_cast<float>(-2 * (32767 - std::min(32767, c)));
            const std::int64_t value =
                std::min<std::int64_t>(65535, static_cast<std::int64_t>(o) + static_cast<std::int64_t>(k * e));
            // The value lies in 0..65535 by now, so the subtraction cannot wrap.
            out[x] = static_cast<unsigned short>(invert ? 65535 - value : value);
        }
    }
}

void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams t)
{
    MP_DetailMaskVars& v = mutableVars(t);
    int lo = 65535, hi = 0;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* m = v.mask + rowStart(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const int value = m[x];
            // Zeros do not take part in the range. They lie below the minimum found, so the
            // normalisation limits them to 0 again.
            if (value == 0) continue;
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    // The clamp protects the arrays but does not merge results: two bands that land on one slot
    // would overwrite each other, so the band count must stay within the slots.
    const int slot = std::clamp(t.task_index, 0, MP_DETAILMASK_MINMAX_BANDS - 1);
    v.bandMin[slot] = lo;
    v.bandMax[slot] = hi;
}

void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams t)
{
    const MP_DetailMaskVars& v = vars(t);
    const std::int64_t lo = v.normMin;
    // A mask with a single value would divide by 0; with hi = lo + 1 it becomes all 0. An all-zero
    // mask arrives as lo = 65535, hi = 0 and stays 0.
    const std::int64_t hi = v.normMax <= v.normMin ? lo + 1 : v.normMax;
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* m = v.mask + rowStart(y, v.width);
        // With lo = 1000 and hi = 5000, a value of 3000 gives 2000 * 16383 / 4000 = 8191, times 4
        // = 32764. Results are multiples of 4 and hi itself reaches 65532, not 65535.
        for (int x = 0; x < v.width; ++x) m[x] = limit16(((m[x] - lo) * 16383 / (hi - lo)) * 4);
    }
}

void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams t)
{
    const MP_DetailMaskVars& v = vars(t);
    for (int y = t.y_start; y < t.y_end; ++y) {
        unsigned short* m = v.mask + rowStart(y, v.width);
        for (int x = 0; x < v.width; ++x) m[x] = static_cast<unsigned short>(65535 - m[x]);
    }
}

// Per pixel: t = trunc(16383 * MP_temp2_table[L]) (table value limited to 0..1), g = (t * mask)
// >> 14, X' = (X (16384 - s) + g s) >> 14. With selective geometry the new colour is mixed with
// the old one at the pixel's opacity a in single precision (pixels with a <= 0 stay as they are).
void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams t)
{
    const MP_DetailMaskVars& v = vars(t);
    const MP_Params* params = t.params;
    const std::int64_t s = std::clamp(v.showStrength, 0, MP_DETAILMASK_SHOW_ONE);
    const bool geometry = params->geometry_needed != 0;
    const std::size_t stride = static_cast<std::size_t>(v.destinationStride);
    // Opacities are fetched in pieces of this many pixels, so a small stack buffer serves pictures
    // of any width and the index is relative to x0.
    constexpr int kChunk = 512;
    float opacity[kChunk];
    for (int y = t.y_start; y < t.y_end; ++y) {
        const std::size_t row = rowStart(y, v.width);
        for (int x0 = 0; x0 < v.width; x0 += kChunk) {
            const int x1 = std::min(v.width, x0 + kChunk);
            if (geometry) MP_calcGeometryRowOpacity(y, x0, x1, params, opacity);
            for (int x = x0; x < x1; ++x) {
                const float a = geometry ? opacity[x - x0] : 1.0f;
                if (!(a > 0.0f)) continue;
                // Indexed directly by the 16-bit luminance, so the table has to cover all 65,536
                // values and be filled before this pass runs.
                float curve = MP_temp2_table[v.luminance[row + x]];
                curve = curve > 0.0f ? (curve < 1.0f ? curve : 1.0f) : 0.0f;
                const std::int64_t tv = static_cast<std::int64_t>(16383.0f * curve);
                const std::int64_t g = (tv * v.mask[row + x]) >> 14;
                unsigned short* px = v.destination + (row + static_cast<std::size_t>(x)) * stride;
                std::int64_t n[3];
                // With s = 8192, a channel of 10,000 and g = 30,000 this gives 20,000; at full
                // strength the grey replaces the pixel. Further values of a wider pixel are left
                // alone.
                for (int c = 0; c < 3; ++c) n[c] = (px[c] * (MP_DETAILMASK_SHOW_ONE - s) + g * s) >> 14;
                if (!geometry) {
                    for (int c = 0; c < 3; ++c) px[c] = limit16(n[c]);
                    continue;
                }
                // The old colour is read from the destination before anything is written back, so
                // both sides of the blend belong to the same pixel state.
                const float3 before{px[0] * kToUnit, px[1] * kToUnit, px[2] * kToUnit};
                const float3 after{static_cast<float>(n[0]) * kToUnit, static_cast<float>(n[1]) * kToUnit,
                                   static_cast<float>(n[2]) * kToUnit};
                const float3 mixed = MP_calcGeometryMethodBlend(before, after, a);
                const float out[3] = {mixed.r, mixed.g, mixed.b};
                for (int c = 0; c < 3; ++c) {
                    const float f = out[c] * 65535.0f;
                    // Limited before the conversion, as a float outside the range of the integer
                    // type must not be cast; a NaN becomes 0.
                    px[c] = static_cast<unsigned short>(f > 0.0f ? (f < 65535.0f ? f : 65535.0f) : 0.0f);
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Drivers

int MP_MT_calcPixelMaskDetail(int width, int height, const unsigned short* source, int sourceBytesPerPixel,
                              int destinationBytesPerPixel, MP_Params* params, float signValue,
                              MP_DetailMaskPlanes* planes)
{
    return MP_MT_calcPixelMaskDetail(width, height, source, sourceBytesPerPixel, destinationBytesPerPixel, params,
                                     signValue, MP_DetailMaskReadControls(params), planes);
}

// The planes stay with the caller whatever the result. After MP_CANCELLED or a failed blur they
// are still allocated, but the mask is unfinished and must not be used.
int MP_MT_calcPixelMaskDetail(int width, int height, const unsigned short* source, int sourceBytesPerPixel,
                              int destinationBytesPerPixel, MP_Params* params, float signValue,
                              const MP_DetailMaskControls& controls, MP_DetailMaskPlanes* planes)
{
    if (source == nullptr || params == nullptr || planes == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || !validBytesPerPixel(sourceBytesPerPixel)) return MP_NORESOLUTION;
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    // The exponent has to be checked: without one the map builder writes nothing, and the
    // luminance pass would read uninitialised weights.
    const bool withMap = mode > 0 && sourceBytesPerPixel == 6 && MP_ColmapExponent(mode) > 0;
    const int status = planes->allocate(width, height, withMap);
    if (status != MP_SUCCESS) return status;

    if (planes->colourMap != nullptr)
        MP_calcTMcalcColmap(source, planes->colourMap, width, height, sourceBytesPerPixel, destinationBytesPerPixel,
                            params->p[0][0]);

    // The call's pass variables; its bands read them through their task record.
    MP_DetailMaskVars v{};
    // The record borrows the planes' buffers; it owns nothing and ends with this call.
    v.width = width;
    v.height = height;
    v.source = source;
    v.sourceStride = sourceBytesPerPixel / 2;
    v.luminance = planes->luminance;
    v.mask = planes->mask;
    v.colourMap = planes->colourMap;
    v.details = controls.details;
    v.luminanceAdd = controls.luminanceAdd;
    v.signValue = signValue;

    // The short-circuit keeps the order and stops at the first cancelled pass.
    if (cancelRequested() || !runPass(MP_TaskPreLumPic_calcPixelMask, v, params) ||
        !runPass(MP_TaskPreDetf323x3_calcPixelMask, v, params) || !minMaxNormalize(v, params))
        return MP_CANCELLED;
    if (const int status = smoothMask(v, controls.smoothing); status != MP_SUCCESS) return status;
    // Blurring averages peaks and gaps and so narrows the range; the second normalisation
    // stretches it again.
    if (cancelRequested() || !minMaxNormalize(v, params)) return MP_CANCELLED;
    // Done after the last normalisation, so 0..65532 is mirrored to 65535..3 and not stretched
    // once more.
    if (controls.invert && !runPass(MP_TaskPreDetInvert_calcPixelMask, v, params)) return MP_CANCELLED;
    return MP_SUCCESS;
}

int MP_MT_calcPixelMaskShow(const MP_DetailMaskPlanes* planes, unsigned short* destination,
                            int destinationBytesPerPixel, MP_Params* params, int showStrength, int geometryRow)
{
    if (planes == nullptr || destination == nullptr || params == nullptr || planes->luminance == nullptr ||
        planes->mask == nullptr)
        return MP_ZEROPOINTER;
    if (planes->width <= 0 || planes->height <= 0 || !validBytesPerPixel(destinationBytesPerPixel))
        return MP_NORESOLUTION;
    // Comes after the checks, so bad arguments are reported even when there is nothing to show.
    if (showStrength <= 2) return MP_SUCCESS;
    // The call's pass variables; its bands read them through their task record.
    MP_DetailMaskVars v{};
    v.width = planes->width;
    v.height = planes->height;
    v.destination = destination;
    v.destinationStride = destinationBytesPerPixel / 2;
    v.luminance = planes->luminance;
    v.mask = planes->mask;
    v.colourMap = planes->colourMap;
    v.showStrength = std::min(showStrength, MP_DETAILMASK_SHOW_ONE);
    v.geometryRow = geometryRow;
    // The overlay is painted straight into the destination, so after a cancel some bands may
    // already carry it; a second run would lay the mask over them again.
    return runPass(MP_TaskPreDetShow_calcPixelMask, v, params) ? MP_SUCCESS : MP_CANCELLED;
}
