/*
 * Moves or resamples the pixels of 16-bit buffers with one or three samples a pixel. Each public
 * function runs its arguments through one shared check, then gives ranges of destination rows to
 * MP_ForEachBand, so bands write separate rows and share the source read-only. Turning, mirroring
 * and resampling pick a template instance by channel count once per call; flipping and cropping
 * copy whole rows and need none. No state survives a call.
 */
#include "MP_BufferGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "MP_Status.h"
#include "MP_Task.h"

namespace {

// Tiles of a quarter turn: kTile destination rows by kTile destination columns, so that the source
// columns read for a tile stay in the cache while its rows are written.
constexpr int kTile = 32;

// Tests the pointers first, so a call with a missing buffer and a bad size reports MP_ZEROPOINTER.
// The public functions rely on it to leave a channel count of 1 or 3.
int checkArguments(int width, int height, int channels, const void* src, const void* dst)
{
    if (src == nullptr || dst == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1 || (channels != 1 && channels != 3)) return MP_NORESOLUTION;
    return MP_SUCCESS;
}

// One pixel of N samples.
template <int N>
inline void copyPixel(const unsigned short* from, unsigned short* to)
{
    for (int c = 0; c < N; ++c) to[c] = from[c];
}

// Walks the destination and looks up the source pixel for each place. With W = 3, H = 2 and a
// right turn, destination (0, 0) reads sx = 0 and sy = 2 - 1 - 0 = 1, so the lower left source
// pixel lands in the upper left corner.
template <int N>
int turn(int direction, int width, int height, const unsigned short* src, unsigned short* dst)
{
    // Destination dw = height wide, dh = width high.
    const int dw = height;
    const int dh = width;
    return MP_ForEachBand(dh, [&](int y0, int y1, int) {
        // Tiles start at the band's own first row and are cut at y1, so none reaches into another
        // band; a band of 40 rows gives tiles of 32 and 8.
        for (int ty = y0; ty < y1; ty += kTile) {
            const int ty1 = std::min(y1, ty + kTile);
            for (int tx = 0; tx < dw; tx += kTile) {
                const int tx1 = std::min(dw, tx + kTile);
                for (int y = ty; y < ty1; ++y) {
                    // std::size_t comes first in the product, so the offset of a large picture is
                    // not computed in int, where it could overflow.
                    unsigned short* row = dst + (std::size_t(y) * dw) * N;
                    for (int x = tx; x < tx1; ++x) {
                        // Right: destination (x, y) shows source (y, H - 1 - x); left: (W - 1 - y, x).
                        const int sx = direction > 0 ? y : width - 1 - y;
                        const int sy = direction > 0 ? height - 1 - x : x;
                        copyPixel<N>(src + (std::size_t(sy) * width + sx) * N, row + std::size_t(x) * N);
                    }
                }
            }
        }
    });
}

template <int N>
int mirror(int width, int height, const unsigned short* src, unsigned short* dst)
{
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const unsigned short* s = src + std::size_t(y) * width * N;
            unsigned short* d = dst + std::size_t(y) * width * N;
            // The source column falls while x rises; done in place, the right half would read
            // values already replaced.
            for (int x = 0; x < width; ++x) copyPixel<N>(s + std::size_t(width - 1 - x) * N, d + std::size_t(x) * N);
        }
    });
}

template <int N>
int resample(int width, int height, const unsigned short* src, int dw, int dh, unsigned short* dst)
{
    const float sxScale = float(width) / float(dw);
    const float syScale = float(height) / float(dh);
    return MP_ForEachBand(dh, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            // The half-pixel shift lines up pixel centres. From 4 rows to 2, row 0 gives 0.5 * 2 -
            // 0.5 = 0.5, an even mix of source rows 0 and 1; from 2 to 4 it gives -0.25, clamped
            // to 0.
            const float fy = std::clamp((float(y) + 0.5f) * syScale - 0.5f, 0.0f, float(height - 1));
            const int iy = std::min(int(fy), height - 1);
            // At the last source row both rows are the same one, so nothing past the buffer is
            // read.
            const int iy1 = std::min(iy + 1, height - 1);
            const float wy = fy - float(iy);
            const unsigned short* r0 = src + std::size_t(iy) * width * N;
            const unsigned short* r1 = src + std::size_t(iy1) * width * N;
            unsigned short* d = dst + std::size_t(y) * dw * N;
            for (int x = 0; x < dw; ++x) {
                const float fx = std::clamp((float(x) + 0.5f) * sxScale - 0.5f, 0.0f, float(width - 1));
                const int ix = std::min(int(fx), width - 1);
                const int ix1 = std::min(ix + 1, width - 1);
                const float wx = fx - float(ix);
                for (int c = 0; c < N; ++c) {
                    const float top = r0[ix * N + c] + (float(r0[ix1 * N + c]) - float(r0[ix * N + c])) * wx;
                    const float bottom = r1[ix * N + c] + (float(r1[ix1 * N + c]) - float(r1[ix * N + c])) * wx;
                    const float v = top + (bottom - top) * wy;
                    d[std::size_t(x) * N + c] = static_cast<unsigned short>(std::lround(std::clamp(v, 0.0f, 65535.0f)));
                }
            }
        }
    });
}

}  // namespace

int MP_UI_TurnBuffer16(int direction, int width, int height, int channels, const unsigned short* src,
                       unsigned short* dst)
{
    const int status = checkArguments(width, height, channels, src, dst);
    if (status != MP_SUCCESS) return status;
    if (direction != 1 && direction != -1) return MP_NORESOLUTION;
    return channels == 1 ? turn<1>(direction, width, height, src, dst) : turn<3>(direction, width, height, src, dst);
}

int MP_UI_FlipBuffer16(int width, int height, int channels, const unsigned short* src, unsigned short* dst)
{
    const int status = checkArguments(width, height, channels, src, dst);
    if (status != MP_SUCCESS) return status;
    const std::size_t rowValues = std::size_t(width) * channels;
    return MP_ForEachBand(height, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y)
            std::memcpy(dst + std::size_t(y) * rowValues, src + std::size_t(height - 1 - y) * rowValues,
                        rowValues * sizeof(unsigned short));
    });
}

int MP_UI_MirrorBuffer16(int width, int height, int channels, const unsigned short* src, unsigned short* dst)
{
    const int status = checkArguments(width, height, channels, src, dst);
    if (status != MP_SUCCESS) return status;
    return channels == 1 ? mirror<1>(width, height, src, dst) : mirror<3>(width, height, src, dst);
}

int MP_UI_CropBuffer16(int width, int height, int channels, const unsigned short* src, int left, int top, int cropW,
                       int cropH, unsigned short* dst)
{
    const int status = checkArguments(width, height, channels, src, dst);
    if (status != MP_SUCCESS) return status;
    // Written as a subtraction because left + cropW could overflow. A crop wider than the source
    // makes width - cropW negative, which refuses any left of 0 or more.
    if (cropW < 1 || cropH < 1 || left < 0 || top < 0 || left > width - cropW || top > height - cropH)
        return MP_NORESOLUTION;
    const std::size_t srcRow = std::size_t(width) * channels;
    const std::size_t dstRow = std::size_t(cropW) * channels;
    const unsigned short* first = src + std::size_t(top) * srcRow + std::size_t(left) * channels;
    // A row can overlap its own source, hence memmove: with one channel, width 10, left 2 and
    // cropW 5, row 0 moves values 2..6 to 0..4. Row 1 then moves 12..16 to 5..9, replacing only
    // values already read or outside the crop.
    if (dst == src) {
        for (int y = 0; y < cropH; ++y)
            std::memmove(dst + std::size_t(y) * dstRow, first + std::size_t(y) * srcRow,
                         dstRow * sizeof(unsigned short));
        return MP_SUCCESS;
    }
    return MP_ForEachBand(cropH, [&](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y)
            std::memcpy(dst + std::size_t(y) * dstRow, first + std::size_t(y) * srcRow,
                        dstRow * sizeof(unsigned short));
    });
}

int MP_UI_ResampleBuffer16(int width, int height, int channels, const unsigned short* src, int dstWidth, int dstHeight,
                           unsigned short* dst)
{
    int status = checkArguments(width, height, channels, src, dst);
    // The same test for the target size, which keeps zero out of the divisions in resample.
    if (status == MP_SUCCESS) status = checkArguments(dstWidth, dstHeight, channels, src, dst);
    if (status != MP_SUCCESS) return status;
    return channels == 1 ? resample<1>(width, height, src, dstWidth, dstHeight, dst)
                         : resample<3>(width, height, src, dstWidth, dstHeight, dst);
}
