/*
 * Moves pixels between FreeImage bitmaps and the engine's packed 16-bit RGB buffers, reversing the
 * row order on the way. Each entry point first checks the bitmap's type and size, then hands bands
 * of rows to the task pool; the bodies in the anonymous namespace do the work for most of them.
 * Scan lines and buffer rows pair one to one, so bands never write the same row. Float import
 * needs one extra step: the value range of the whole picture must be known before the first band
 * starts.
 */
#include "MP_ImageBridge.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "MP_Settings.h"
#include "MP_Task.h"

namespace {

// The bitmap is of the expected type and holds at least width x height pixels.
bool usable(FIBITMAP* bitmap, int width, int height, FREE_IMAGE_TYPE type, const void* buffer)
{
    // The sign tests precede the casts below, which would turn a negative size into a huge
    // unsigned one.
    if (!bitmap || !buffer || width <= 0 || height <= 0) return false;
    if (FreeImage_GetImageType(bitmap) != type) return false;
    return FreeImage_GetWidth(bitmap) >= static_cast<unsigned>(width) &&
           FreeImage_GetHeight(bitmap) >= static_cast<unsigned>(height);
}

// A row of width pixels fits into pitch, and pitch steps stay inside the bitmap.
bool pitchFits(FIBITMAP* bitmap, int width, int pitch, std::size_t bytesPerPixel)
{
    // For width 5 at 6 bytes a pixel the row takes 30 bytes, so a bitmap pitch of 32 admits values
    // from 30 to 32.
    const std::size_t row = static_cast<std::size_t>(width) * bytesPerPixel;
    return pitch > 0 && static_cast<std::size_t>(pitch) >= row &&
           static_cast<unsigned>(pitch) <= FreeImage_GetPitch(bitmap);
}

unsigned short* bufferRow(unsigned short* buffer, int width, int height, int scanLine)
{
    return buffer + static_cast<std::size_t>(height - 1 - scanLine) * static_cast<std::size_t>(width) * 3;
}

const unsigned short* bufferRow(const unsigned short* buffer, int width, int height, int scanLine)
{
    return buffer + static_cast<std::size_t>(height - 1 - scanLine) * static_cast<std::size_t>(width) * 3;
}

BYTE* pitchRow(FIBITMAP* bitmap, int pitch, int scanLine)
{
    // Steps by the caller's pitch, not the bitmap's own, so pitchFits has to accept it first.
    return FreeImage_GetBits(bitmap) + static_cast<std::size_t>(scanLine) * static_cast<std::size_t>(pitch);
}

// Task bodies: scan lines [first, last) of the band.

void MP_taskown_FreeImage_frombitmap(int first, int last, int width, int height, FIBITMAP* bitmap, unsigned n,
                                     unsigned short* destination)
{
    for (int i = first; i < last; ++i) {
        const BYTE* src = FreeImage_GetScanLine(bitmap, i);
        unsigned short* dst = bufferRow(destination, width, height, i);
        for (int x = 0; x < width; ++x, src += n, dst += 3) {
            // Bytes lie blue, green, red, hence the reversed indices; stepping by n passes over an
            // alpha byte. Taking the high byte on export returns the same number: 0x7F becomes
            // 0x7F00, then 0x7F again.
            dst[0] = static_cast<unsigned short>(src[2] << 8);
            dst[1] = static_cast<unsigned short>(src[1] << 8);
            dst[2] = static_cast<unsigned short>(src[0] << 8);
        }
    }
}

void MP_taskown_FreeImage_fromrgb16(int first, int last, int width, int height, FIBITMAP* bitmap, int pitch,
                                    unsigned short* destination)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 6;
    for (int i = first; i < last; ++i)
        std::memcpy(bufferRow(destination, width, height, i), pitchRow(bitmap, pitch, i), rowBytes);
}

struct FloatRange {
    float lo, hi, exponent;
};

void MP_taskown_FreeImage_fromrgbf(int first, int last, int width, int height, FIBITMAP* bitmap, int pitch,
                                   const FloatRange& range, unsigned short* destination)
{
    const float span = range.hi - range.lo;
    for (int i = first; i < last; ++i) {
        const float* src = reinterpret_cast<const float*>(pitchRow(bitmap, pitch, i));
        unsigned short* dst = bufferRow(destination, width, height, i);
        for (int k = 0; k < width * 3; ++k) {
            // With lo 0, hi 4 and exponent 0.5, a sample of 1 gives 0.25^0.5 * 65535 = 32767.5,
            // stored as 32767. The limits are applied before the cast because converting a float
            // outside the target type's range is undefined.
            const float v = std::pow((src[k] - range.lo) / span, range.exponent) * 65535.0f;
            // NaN counts as below 0.
            dst[k] = !(v >= 0.0f) ? 0 : (v > 65535.0f ? 65535 : static_cast<unsigned short>(v));
        }
    }
}

void MP_taskown_FreeImage_torgbf(int first, int last, int width, int height, FIBITMAP* bitmap, float gamma,
                                 const unsigned short* source)
{
    // Only the gamma is applied here. The lo and hi found by a float import are not kept, so
    // exporting does not restore the original float range.
    const float scale = 1.0f / 65535.0f;
    for (int i = first; i < last; ++i) {
        float* dst = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, i));
        const unsigned short* src = bufferRow(source, width, height, i);
        for (int k = 0; k < width * 3; ++k) dst[k] = std::pow(static_cast<float>(src[k]) * scale, gamma);
    }
}

// Rows [first, last) of the picture clipped to [0, height): the band runner's offsets from there.
struct RowRange {
    int first, last;
};

RowRange clipRows(int height, int firstRow, int endRow)
{
    // Rows -5..120 of a picture 100 high become 0..100. A start beyond the end, such as 120
    // against 100, gives last below first, which callers treat as nothing to do.
    return {std::max(firstRow, 0), std::min(endRow, height)};
}

}  // namespace

void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int /*pitch*/, unsigned short* destination)
{
    if (!usable(bitmap, width, height, FIT_BITMAP, destination)) return;
    // Bytes per pixel: 4 for 32-bit, 3 for 24-bit, 1 for 8-bit, and 0 for 1-bit when the division
    // truncates. The divisor cannot be 0, since usable requires at least the positive width asked
    // for.
    const unsigned n = FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap);
    if (n < 3) return;  // palette and 16-bit bitmaps carry no B, G, R bytes
    MP_ForEachBand(height, [&](int first, int last, int) {
        MP_taskown_FreeImage_frombitmap(first, last, width, height, bitmap, n, destination);
    });
}

void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* destination)
{
    if (!usable(bitmap, width, height, FIT_RGB16, destination) || !pitchFits(bitmap, width, pitch, 6)) return;
    MP_ForEachBand(height, [&](int first, int last, int) {
        MP_taskown_FreeImage_fromrgb16(first, last, width, height, bitmap, pitch, destination);
    });
}

unsigned short* MP_own_FreeImage_turnrgb16(int width, int height, FIBITMAP* bitmap)
{
    // Sizes must match exactly because the bitmap's memory itself becomes the packed buffer. Where
    // rows are padded to 4 bytes, width 5 (30 bytes, pitch 32) is refused and width 4 (24 bytes)
    // is accepted.
    if (!bitmap || width <= 0 || height <= 0 || FreeImage_GetImageType(bitmap) != FIT_RGB16 ||
        FreeImage_GetWidth(bitmap) != static_cast<unsigned>(width) ||
        FreeImage_GetHeight(bitmap) != static_cast<unsigned>(height) ||
        FreeImage_GetPitch(bitmap) != static_cast<unsigned>(width) * 6u)
        return nullptr;
    auto* pixels = reinterpret_cast<unsigned short*>(FreeImage_GetBits(bitmap));
    const std::size_t rowValues = static_cast<std::size_t>(width) * 3;
    // Bands over the top half: row y trades places with row height - 1 - y.
    const int status = MP_ForEachBand(height / 2, [&](int first, int last, int) {
        // Height 5 gives two pairs, 0 with 4 and 1 with 3, and row 2 stays put. Each pair belongs
        // to one band, so no row is touched twice.
        for (int y = first; y < last; ++y)
            std::swap_ranges(pixels + static_cast<std::size_t>(y) * rowValues,
                             pixels + static_cast<std::size_t>(y + 1) * rowValues,
                             pixels + static_cast<std::size_t>(height - 1 - y) * rowValues);
    });
    return status == MP_SUCCESS ? pixels : nullptr;
}

void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* destination)
{
    if (!usable(bitmap, width, height, FIT_RGBF, destination) || !pitchFits(bitmap, width, pitch, 12)) return;

    // Clamp negative values in the bitmap and find the value range (calling thread).
    float lo = 100000000.0f;
    // Starting at 0 is enough because negatives are zeroed before the comparisons. A NaN fails all
    // three tests and leaves the range alone.
    float hi = 0.0f;
    for (int i = 0; i < height; ++i) {
        float* row = reinterpret_cast<float*>(pitchRow(bitmap, pitch, i));
        for (int k = 0; k < width * 3; ++k) {
            if (row[k] < 0.0f) row[k] = 0.0f;
            if (row[k] < lo) lo = row[k];
            if (row[k] > hi) hi = row[k];
        }
    }
    // A picture of 0.5 throughout would otherwise divide 0 by 0; here hi becomes 0.501.
    if (hi <= lo) hi = lo + 0.001f;
    const float range = hi - lo;
    // A range of 100 gives ln(4.605 + 1), about 1.72, so a gamma of 2.2 yields an exponent near
    // 0.255 instead of 0.455, lifting dark values more. At a range of 1 the formula also gives 0,
    // so the two cases meet without a jump.
    const float add = range <= 1.0f ? 0.0f : std::log(std::log(range) + 1.0f);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", lo, hi, add);
    const FloatRange r{lo, hi, 1.0f / (MP_UI_GetHDRGammaValue() + add)};

    MP_ForEachBand(height, [&](int first, int last, int) {
        MP_taskown_FreeImage_fromrgbf(first, last, width, height, bitmap, pitch, r, destination);
    });
}

void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap, const unsigned short* source)
{
    if (!usable(bitmap, width, height, FIT_RGBF, source)) return;
    // Read once, so that all bands use the same gamma.
    const float gamma = MP_UI_GetHDRGammaValue();
    MP_ForEachBand(height, [&](int first, int last, int) {
        MP_taskown_FreeImage_torgbf(first, last, width, height, bitmap, gamma, source);
    });
}

void MP_own_FreeImage_tobitmap(int width, int height, int firstRow, int endRow, FIBITMAP* bitmap,
                               const unsigned short* source)
{
    // The depth is queried only after usable has ruled out a null bitmap. The loop advances 3
    // bytes a pixel, which fits 24-bit rows only.
    if (!usable(bitmap, width, height, FIT_BITMAP, source) || FreeImage_GetBPP(bitmap) != 24) return;
    const RowRange rows = clipRows(height, firstRow, endRow);
    if (rows.last <= rows.first) return;
    MP_ForEachBand(rows.last - rows.first, [&](int a, int b, int) {
        // Bands count from 0, so the clipped start is added back: for rows 40..60, band 5..10
        // handles picture rows 45 to 49.
        for (int y = rows.first + a; y < rows.first + b; ++y) {
            const unsigned short* src = source + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
            BYTE* dst = FreeImage_GetScanLine(bitmap, height - 1 - y);
            for (int x = 0; x < width; ++x, src += 3, dst += 3) {
                dst[FI_RGBA_RED] = static_cast<BYTE>(src[0] >> 8);
                dst[FI_RGBA_GREEN] = static_cast<BYTE>(src[1] >> 8);
                dst[FI_RGBA_BLUE] = static_cast<BYTE>(src[2] >> 8);
            }
        }
    });
}

void MP_own_FreeImage_torgb16(int width, int height, int firstRow, int endRow, FIBITMAP* bitmap,
                              const unsigned short* source)
{
    if (!usable(bitmap, width, height, FIT_RGB16, source)) return;
    const RowRange rows = clipRows(height, firstRow, endRow);
    if (rows.last <= rows.first) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 6;
    MP_ForEachBand(rows.last - rows.first, [&](int a, int b, int) {
        // Only the clipped rows are written, so a picture can be delivered in several calls. Row
        // padding in the bitmap is left alone.
        for (int y = rows.first + a; y < rows.first + b; ++y)
            std::memcpy(FreeImage_GetScanLine(bitmap, height - 1 - y),
                        source + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3, rowBytes);
    });
}
