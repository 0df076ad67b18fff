/*
 * Three operators brighten or darken the picture by a gain computed from each pixel's luminance
 * and a blurred guide plane. Each one checks its arguments, builds a mask table and a guide, blurs
 * the guide and then runs a per-pixel worker in the operator frame. The guide comes from
 * luminance, from local contrast or from the four picture sides, and it is inverted when the
 * strength s is negative. The picture is worked on in place in dst, so a guide that reads it must
 * be finished before the worker starts to overwrite it.
 */
#include "MP_OverlayGain.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_SoftGuide.h"

namespace {

// Guide entries are shorts from 0 to 32767; this brings them to 0..1.
constexpr float kGuideUnit = 1.0f / 32767.0f;
constexpr float kWeightUnit = 1.0f / 32767.0f;
constexpr int kTable = 65536;

// Gives a null pointer on failure instead of throwing, so callers must test it. There is one entry
// for each 16-bit level.
std::unique_ptr<float[]> allocTable() { return std::unique_ptr<float[]>(new (std::nothrow) float[kTable]); }

// The operator luminance of the contour and border operators, from the unit-range colour.
enum class Luma { contour, border };

// Soft contour and soft border light share their worker: gain E on min(1, E c) in the full task,
// q = (1 - k) + k E on the colour in the reduced one (the frame's store limits it to 1).
int runGainWorker(const MP_KernelEntry& row, int width, int height, unsigned short* img, int bpp, MP_Params* params,
                  const short* guide, const float* mask, float s, Luma luma)
{
    return MP_RunOperator(row, width, height, img, img, bpp, bpp, params, [&](const MP_OperatorSpan& sp) {
        // Spans may start inside a row, so the guide position is worked out from the span's own y
        // and x0.
        const std::size_t first =
            static_cast<std::size_t>(sp.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sp.x0);
        for (int i = 0; i < sp.count(); ++i) {
            const float* c = sp.o + 3 * i;
            // The contour weights 1, 2, 1 match those MP_fillContourGuide uses for its luminance,
            // so gain and guide rest on the same measure.
            const float Y =
                luma == Luma::contour ? (c[0] + 2.0f * c[1] + c[2]) * 0.25f : (c[0] + c[1] + c[2]) * 0.33333f;
            const float m = static_cast<float>(guide[first + static_cast<std::size_t>(i)]) * kGuideUnit;
            const float k = mask[MP_guideTableIndex(Y)];
            const float E = MP_overlayGain(Y, m, s);
            float* e = sp.e + 3 * i;
            if (sp.full || luma == Luma::contour) {
                // Soft contour limits before mixing in both tasks.
                for (int ch = 0; ch < 3; ++ch) {
                    const float g = E * c[ch];
                    e[ch] = c[ch] * (1.0f - k) + (g > 1.0f ? 1.0f : g) * k;
                }
            } else {
                // Mixing before limiting gives another result than the branch above. With c 0.8, E
                // 2 and k 0.5 this yields 1.2, which the store cuts to 1, while limiting first
                // yields 0.9.
                const float q = (1.0f - k) + k * E;
                for (int ch = 0; ch < 3; ++ch) e[ch] = c[ch] * q;
            }
        }
    });
}

}  // namespace

// Marks each pixel as darker than, equal to or brighter than the mean of its neighbours in a 7 by
// 7 window. The first pass stores luminance and horizontal sums; the second adds up to seven of
// those sums vertically. They are separate band runs because a window reaches into rows that
// belong to other bands.
int MP_fillContourGuide(const unsigned short* img, int stride, int width, int height, bool invert, short* guide)
{
    constexpr int kReach = 3;
    const std::size_t W = static_cast<std::size_t>(width);
    const std::size_t pixels = W * static_cast<std::size_t>(height);
    const std::unique_ptr<std::uint16_t[]> d(new (std::nothrow) std::uint16_t[pixels]);
    // A row sum can reach 7 * 65535 = 458745, too much for 16 bits.
    const std::unique_ptr<std::uint32_t[]> rowSums(new (std::nothrow) std::uint32_t[pixels]);
    if (!d || !rowSums) return MP_OUTOFMEMORY;
    int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (std::size_t p = static_cast<std::size_t>(y0) * W; p < static_cast<std::size_t>(y1) * W; ++p) {
            const unsigned short* s = img + p * static_cast<std::size_t>(stride);
            d[p] = static_cast<std::uint16_t>((s[0] + 2 * s[1] + s[2]) >> 2);
        }
        // Sums of the row window x - 3 .. x + 3, cut at the row's ends.
        for (int y = y0; y < y1; ++y) {
            const std::uint16_t* r = d.get() + static_cast<std::size_t>(y) * W;
            std::uint32_t* out = rowSums.get() + static_cast<std::size_t>(y) * W;
            std::uint32_t sum = 0;
            // Preloads columns 0 to 2; the loop then adds the column entering on the right and
            // drops the one leaving on the left. At x 4 it adds column 7 and drops column 0,
            // leaving 1 to 7.
            for (int x = 0; x < kReach && x < width; ++x) sum += r[x];
            for (int x = 0; x < width; ++x) {
                if (x + kReach < width) sum += r[x + kReach];
                if (x - kReach - 1 >= 0) sum -= r[x - kReach - 1];
                out[x] = sum;
            }
        }
    });
    if (status != MP_SUCCESS) return status;
    status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const int ya = y - kReach < 0 ? 0 : y - kReach, yb = y + kReach >= height ? height - 1 : y + kReach;
            for (int x = 0; x < width; ++x) {
                const int xa = x - kReach < 0 ? 0 : x - kReach, xb = x + kReach >= width ? width - 1 : x + kReach;
                std::int64_t window = 0;
                for (int yy = ya; yy <= yb; ++yy) window += rowSums[static_cast<std::size_t>(yy) * W + x];
                // Counts the neighbours without the pixel itself: 48 inside a large picture, 15 in
                // its corner, 0 in a picture of one pixel, which the test below keeps from
                // dividing.
                const std::int64_t count = static_cast<std::int64_t>(xb - xa + 1) * (yb - ya + 1) - 1;
                const std::int64_t own = d[static_cast<std::size_t>(y) * W + x];
                // Sum of (d - d_n) over the neighbours, averaged toward zero.
                const std::int64_t average = count > 0 ? ((count + 1) * own - window) / count : 0;
                const int f = average < 0 ? -16383 : (average > 0 ? 16383 : 0);
                // The three results are 1, 16384 and 32767, or inverted 32766, 16383 and 0, so
                // every value fits a short and is not negative.
                guide[static_cast<std::size_t>(y) * W + x] = static_cast<short>(invert ? 16383 - f : f + 16384);
            }
        }
    });
    return status;
}

// Writes the side values into a frame one pixel wide around a mid-level interior; the later blur
// carries them inwards. Sides are expected in 0..1, so that the scaled value fits a short.
void MP_fillBorderGuide(int width, int height, float left, float right, float top, float bottom, bool invert,
                        short* guide)
{
    // A side of 0.75 becomes 24575, or 8192 when inverted.
    const auto value = [invert](float b) {
        const int v = static_cast<int>(b * 32767.0f);
        return static_cast<short>(invert ? 32767 - v : v);
    };
    const short vL = value(left), vR = value(right), vT = value(top), vB = value(bottom);
    const std::size_t W = static_cast<std::size_t>(width);
    for (int y = 0; y < height; ++y) {
        short* row = guide + static_cast<std::size_t>(y) * W;
        if (y == 0 || y == height - 1) {
            const short v = y == 0 ? vT : vB;  // the top row first: a one-row picture holds the top value
            for (int x = 0; x < width; ++x) row[x] = v;
            continue;
        }
        // The interior stays at mid level whether or not the sides are inverted. The corners
        // belong to the top and bottom rows, which never get here, and in a picture one column
        // wide the right value replaces the left.
        for (int x = 0; x < width; ++x) row[x] = 16384;
        row[0] = vL;
        row[width - 1] = vR;
    }
}

int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLuminanceContrast);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float S = params->p[0][0];
    const float s = -2.0f * S;
    // This is the square root of S: S 0.25 gives s -0.5 and w 0.5. With S 0 the weight is 0 and
    // the worker hands the colour on unchanged.
    const float w = std::pow(-0.5f * s, 0.5f);
    const float h = 2.0f * (1.0f - params->p[2][0]);
    // Both branches give 1 at h 1, so the curve has no jump there. The slider at 0, 0.5 and 1
    // gives exponents 8, 1 and 0.1.
    const float gamma = h <= 1.0f ? 0.9f * h + 0.1f : h * h * h;
    const int kernel = MP_guideKernelSize(width, height, 0.25f * (params->p[1][0] + 0.001f));

    auto guide = MP_allocGuide(width, height);
    auto power = allocTable();
    auto mask = allocTable();
    if (!guide || !power || !mask) return MP_OUTOFMEMORY;
    int status = MP_SUCCESS;
    const auto colmap = MP_softColourMap(dst, width, height, dstBpp, params->p[0][0], &status);
    if (status != MP_SUCCESS) return status;
    // The power is computed once per 16-bit level here, so the worker needs only a lookup per
    // channel.
    float* pw = power.get();
    status = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) pw[i] = std::pow(static_cast<float>(i) * (1.0f / 65535.0f), gamma);
    });
    // Each step runs only if those before it succeeded, and the first failure is what gets
    // returned. The guide has to be filled before it is blurred.
    if (status == MP_SUCCESS) status = MP_maskTable(params->p[3], mask.get());
    if (status == MP_SUCCESS)
        status = MP_fillLuminanceGuide(dst, dstBpp / 2, width, height, params, colmap.get(), s < 0.0f, guide.get());
    if (status == MP_SUCCESS) status = MP_blurGuide(guide.get(), width, height, kernel, 3, true);
    if (status != MP_SUCCESS) return status;

    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const short* g = guide.get();
    const float* k = mask.get();
    const unsigned short* cm = colmap.get();
    return MP_RunOperator(kRow, width, height, dst, dst, dstBpp, dstBpp, params, [&](const MP_OperatorSpan& sp) {
        const std::size_t first =
            static_cast<std::size_t>(sp.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sp.x0);
        for (int i = 0; i < sp.count(); ++i) {
            const float* c = sp.o + 3 * i;
            const std::size_t p = first + static_cast<std::size_t>(i);
            float Y;
            // The colour map may be null even on success; luminance then uses the fixed weights
            // from params. Otherwise each pixel has three weights of its own, scaled from 32767.
            if (cm) {
                const unsigned short* m3 = cm + 3 * p;
                Y = m3[0] * kWeightUnit * c[0] + m3[1] * kWeightUnit * c[1] + m3[2] * kWeightUnit * c[2];
            } else {
                Y = c[0] * lum[0] + c[1] * lum[1] + c[2] * lum[2];
            }
            const float E = MP_overlayGain(Y, static_cast<float>(g[p]) * kGuideUnit, s);
            const float mk = k[MP_guideTableIndex(Y)];
            for (int ch = 0; ch < 3; ++ch) {
                const float pv = pw[MP_guideTableIndex(E * c[ch])];
                const float x = c[ch] * (1.0f - mk) + mk * pv;
                // A screen blend of the colour with its masked power value: c 0.5 and x 0.5 give
                // 0.75, and w 0.5 then yields 0.625. Where the mask is 0, x equals c, so the
                // colour is still screened with itself.
                const float y = 1.0f - (1.0f - c[ch]) * (1.0f - x);
                sp.e[3 * i + ch] = c[ch] * (1.0f - w) + y * w;
            }
        }
    });
}

int MP_calcPixelSoftContour(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftContour);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // Slider values 0..1 map to -3..3, with 0 at the middle. The sign decides whether the guide is
    // inverted, so the same s must go to both the guide and the worker.
    const float s = 6.0f * params->p[1][0] - 3.0f;
    const int kernel = MP_guideKernelSize(width, height, 0.05f + 0.05f * params->p[0][0]);
    auto guide = MP_allocGuide(width, height);
    auto mask = allocTable();
    if (!guide || !mask) return MP_OUTOFMEMORY;
    int status = MP_maskTable(params->p[2], mask.get());
    // Takes the picture from dst with the stride in 16-bit units, hence the halved byte count.
    if (status == MP_SUCCESS) status = MP_fillContourGuide(dst, dstBpp / 2, width, height, s < 0.0f, guide.get());
    if (status == MP_SUCCESS) status = MP_blurGuide(guide.get(), width, height, kernel, 2, true);
    if (status != MP_SUCCESS) return status;
    return runGainWorker(kRow, width, height, dst, dstBpp, params, guide.get(), mask.get(), s, Luma::contour);
}

int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                                MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSoftBorderlight);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    // The strength runs from -4 to 4 here, again with 0 at the middle of the slider.
    const float s = 8.0f * params->p[1][0] - 4.0f;
    const int kernel = MP_guideKernelSize(width, height, 0.25f * params->p[0][0] + 0.05f);
    // A guide of its own rather than the engine's scratch buffer, which a caller may hold a picture in.
    auto guide = MP_allocGuide(width, height);
    auto mask = allocTable();
    if (!guide || !mask) return MP_OUTOFMEMORY;
    int status = MP_maskTable(params->p[6], mask.get());
    if (status != MP_SUCCESS) return status;
    // The side sliders work in reverse: 0 gives the full value 32767 and 1 gives 0, and a negative
    // s turns this round. The fill allocates nothing and returns no status, so the next check
    // belongs to the blur.
    MP_fillBorderGuide(width, height, 1.0f - params->p[2][0], 1.0f - params->p[3][0], 1.0f - params->p[4][0],
                       1.0f - params->p[5][0], s < 0.0f, guide.get());
    status = MP_blurGuide(guide.get(), width, height, kernel, 2, false);
    if (status != MP_SUCCESS) return status;
    return runGainWorker(kRow, width, height, dst, dstBpp, params, guide.get(), mask.get(), s, Luma::border);
}
