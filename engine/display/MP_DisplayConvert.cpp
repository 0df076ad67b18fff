/*
 * Picks the preview size of a picture, shrinks signed weight maps and turns 16-bit pictures into
 * 8-bit pixels. Every function checks its arguments first and returns without writing when they do
 * not fit. The three pixel conversions hand their rows to MP_ForEachBand with lambdas that capture
 * the call's locals by reference, so all bands must be done before the function returns; each band
 * writes only its own rows. The size calculation is the one with a lasting effect, as it also
 * stores the scale for others to use.
 */
#include "MP_DisplayConvert.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "MP_Settings.h"
#include "MP_Task.h"

void MP_UI_calcPreviewResolution(float* outWidth, float* outHeight, float* outScale, float width, float height,
                                 float megapixels)
{
    // Leaves before the setter at the end, so the stored scale keeps its former value too.
    if (!outWidth || !outHeight) return;
    const float budget = megapixels * 1000000.0f;
    float w = width;
    float h = height;
    if (width * height > budget) {
        // Steps the factor down until the area fits. Example: 6000 x 4000 with 6 megapixels needs
        // f * f <= 0.25, so the search stops near 0.5 with about 3000 x 2000. The later truncation
        // only shrinks the sizes, so the budget still holds.
        float f = 0.9999f;
        for (;;) {
            w = width * f;
            h = height * f;
            if (w * h <= budget) break;
            f -= 0.0001f;
            // Ends the search for a budget that cannot be met, such as 0 megapixels.
            if (f < 0.0002f) break;  // the sizes just computed stand
        }
    }
    *outWidth = std::trunc(w);
    *outHeight = std::trunc(h);
    // A picture without width keeps scale 1 (w / width would be 0 / 0).
    const float scale = width > 0.0f ? w / width : 1.0f;
    // Taken from the sizes before truncation, so it is the factor itself and the same for both
    // axes.
    if (outScale) *outScale = scale;
    MP_UI_SetPreviewScalingFactor(scale);
}

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* src, short* dst, float W, float H, float Pd,
                                                      float Ps, float Hs, float x0, float y0, float x1, float y1)
{
    // The size tests are negated so that NaN is refused; the upper limits keep the int conversions
    // below in range.
    if (!src || !dst || !(W >= 1.0f) || !(H >= 1.0f) || !(Ps >= 1.0f) || !(Hs >= 1.0f) || !(Pd >= W) ||
        !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) || W > 1e9f || H > 1e9f ||
        Ps > 1e9f || Hs > 1e9f || Pd > 1e9f)
        return;
    const int w = static_cast<int>(W);
    const int h = static_cast<int>(H);
    const int pd = static_cast<int>(Pd);
    const int ps = static_cast<int>(Ps);
    const int hs = static_cast<int>(Hs);
    const float sx = (x1 - x0) / W;
    const float sy = (y1 - y0) / H;
    // The window includes both ends and so spans 2 * hx + 1 columns: a step of 4 gives hx = 2, and
    // pixel 1 with left = 0 averages columns 2..6. A step below 2 still reads one column, unlike
    // the half-open boxes of averageRows in MP_Display.cpp.
    const int hx = static_cast<int>(sx * 0.5f);
    const int hy = static_cast<int>(sy * 0.5f);
    const int left = static_cast<int>(x0);
    const int top = static_cast<int>(y0);
    for (int j = 0; j < h; ++j) {
        const int cy = static_cast<int>(static_cast<float>(j) * sy);
        const int ys = std::max(0, top - hy + cy);
        const int ye = std::min(hs - 1, top + hy + cy);
        short* out = dst + static_cast<std::size_t>(j) * static_cast<std::size_t>(pd);
        for (int i = 0; i < w; ++i) {
            const int cx = static_cast<int>(static_cast<float>(i) * sx);
            const int xs = std::max(0, left - hx + cx);
            const int xe = std::min(ps - 1, left + hx + cx);
            if (xe < xs || ye < ys) {
                out[i] = 0;  // the window lies outside the map
                continue;
            }
            std::int64_t sum = 0;
            for (int y = ys; y <= ye; ++y) {
                const short* row = src + static_cast<std::size_t>(y) * static_cast<std::size_t>(ps);
                for (int x = xs; x <= xe; ++x) sum += row[x];
            }
            // Divides by the clamped window, so values at the border are true means of fewer
            // samples.
            const float reciprocal = 1.0f / static_cast<float>(static_cast<std::int64_t>(xe - xs + 1) *
                                                               static_cast<std::int64_t>(ye - ys + 1));
            // Truncates towards zero for both signs: a mean of -2.5 becomes -2.
            out[i] = static_cast<short>(static_cast<std::int64_t>(static_cast<double>(sum) * reciprocal));
        }
    }
}

void MP_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short* src, unsigned int* dst)
{
    if (!src || !dst || width <= 0 || height <= 0) return;
    const std::size_t w = static_cast<std::size_t>(width);
    MP_ForEachBand(height, [&](int yStart, int yEnd, int) {
        // Both buffers are packed without row padding, so a band is one continuous run of pixels
        // and needs no inner row loop.
        for (std::size_t i = static_cast<std::size_t>(yStart) * w; i < static_cast<std::size_t>(yEnd) * w; ++i) {
            const unsigned short* p = src + 3 * i;
            dst[i] = 0xFF000000u | (static_cast<unsigned int>(p[0] >> 8) << 16) |
                     (static_cast<unsigned int>(p[1] >> 8) << 8) | static_cast<unsigned int>(p[2] >> 8);
        }
    });
}

void MP_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short* src, unsigned char* dst)
{
    if (!src || !dst || width <= 0 || height <= 0) return;
    const std::size_t w = static_cast<std::size_t>(width);
    MP_ForEachBand(height, [&](int yStart, int yEnd, int) {
        // Counts channel values, not pixels, hence the factor 3; the order R, G, B carries over
        // unchanged.
        for (std::size_t i = static_cast<std::size_t>(yStart) * w * 3; i < static_cast<std::size_t>(yEnd) * w * 3; ++i)
            dst[i] = static_cast<unsigned char>(src[i] >> 8);
    });
}

void MP_MT_ConvertGrey16toARGB8888(int srcWidth, int srcHeight, int x0, int y0, int x1, int y1, float gamma,
                                   int dstPitch, int dstHeight, const unsigned short* src, unsigned int* dst,
                                   bool alphaFromValue, int red, int green, int blue)
{
    if (!src || !dst || srcWidth <= 0 || srcHeight <= 0 || dstPitch <= 0 || dstHeight <= 0) return;
    // The table belongs to this call, so no other engine operation's table is disturbed.
    if (!(gamma >= 0.001f)) gamma = 0.001f;  // NaN and tiny exponents
    gamma = std::min(gamma, 1e9f);
    // A factor of 256 leaves the byte as it is and 128 halves it (200 becomes 100), while 255
    // already turns 255 into 254.
    const auto tint = [](unsigned int c, int factor) {
        return ((c * static_cast<unsigned int>(std::clamp(factor, 0, 256))) >> 8) & 0xFFu;
    };
    unsigned int table[256];
    // Filled completely before the bands start and only read by them. Example: gamma 2 maps k =
    // 128 to trunc(0.252 * 255) = 64.
    for (int k = 0; k < 256; ++k) {
        const unsigned int t =
            k == 0 ? static_cast<unsigned int>(std::pow(0.0f, gamma) * 255.0f)
                   : static_cast<unsigned int>(std::pow(static_cast<float>(k) / 255.0f, gamma) * 255.0f);
        // Uses t before tinting, so the tint factors never change the opacity.
        const unsigned int alpha = alphaFromValue ? t : 0xFFu;
        table[k] = (alpha << 24) | (tint(t, red) << 16) | (tint(t, green) << 8) | tint(t, blue);
    }
    // The destination origin follows the clamped corner: with x0 = -5, source column 0 lands in
    // destination column 0, not 5.
    x0 = std::clamp(x0, 0, srcWidth);
    x1 = std::clamp(x1, 0, srcWidth);
    y0 = std::clamp(y0, 0, srcHeight);
    y1 = std::clamp(y1, 0, srcHeight);
    if (x1 <= x0 || y1 <= y0) return;
    // Only rows and columns that fit the destination are written.
    const int rows = std::min(y1 - y0, dstHeight);
    // dstPitch is also the writable width, so a wider rectangle is cut off at the right instead of
    // spilling into the next row.
    const int columns = std::min(x1 - x0, dstPitch);
    MP_ForEachBand(rows, [&](int yStart, int yEnd, int) {
        for (int y = yStart; y < yEnd; ++y) {
            const unsigned short* in = src + static_cast<std::size_t>(y + y0) * static_cast<std::size_t>(srcWidth) +
                                       static_cast<std::size_t>(x0);
            unsigned int* out = dst + static_cast<std::size_t>(y) * static_cast<std::size_t>(dstPitch);
            for (int x = 0; x < columns; ++x) out[x] = table[in[x] >> 8];
        }
    });
}
