#pragma once
// A box blur pass computed in place with small temporaries: each row through a copy of itself, each
// column band through a ring of the rows it has already overwritten. Sums are exact and the mean is
// truncated towards zero, so small signed noise keeps its size. Internal to MP_Grain.cpp and
// MP_LightOverlays.cpp, whose planes are as large as the picture: the pool blurs take a temporary of
// the whole plane.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "MP_Status.h"
#include "MP_Task.h"

// One pass of radius r (limited to width - 1 and height - 1; r <= 0 leaves the plane) over a plane of
// width x height pixels of C values of type T: horizontal, then vertical, each the mean of the 2r + 1
// samples about the pixel. Rows repeat their edge samples; columns repeat theirs, or wrap around when
// wrapColumns. MP_SUCCESS, MP_OUTOFMEMORY (a row or ring could not be had; the plane is then partly
// blurred and must be discarded) or MP_CANCELLED.
template <class T, int C>
int MP_boxBlurInPlace(T* plane, int width, int height, int r, bool wrapColumns)
{
    r = std::min({r, width - 1, height - 1});
    if (r <= 0) return MP_SUCCESS;
    const int n = 2 * r + 1;
    const std::size_t rowValues = static_cast<std::size_t>(width) * C;
    std::atomic<bool> short_of_memory{false};
    int status = MP_ForEachBand(height, [&](int y0, int y1, int) {
        std::unique_ptr<T[]> copy(new (std::nothrow) T[rowValues]);
        if (!copy) {
            short_of_memory = true;
            return;
        }
        auto col = [&](int i) { return wrapColumns ? ((i % width) + width) % width : std::clamp(i, 0, width - 1); };
        for (int y = y0; y < y1; ++y) {
            T* row = plane + static_cast<std::size_t>(y) * rowValues;
            std::copy(row, row + rowValues, copy.get());
            for (int c = 0; c < C; ++c) {
                std::int64_t sum = 0;  // 65535 (2r + 1) passes 32 bits on wide pictures
                for (int k = -r; k <= r; ++k) sum += copy[static_cast<std::size_t>(col(k)) * C + c];
                row[c] = static_cast<T>(sum / n);
                for (int x = 1; x < width; ++x) {
                    sum += copy[static_cast<std::size_t>(col(x + r)) * C + c] -
                           copy[static_cast<std::size_t>(col(x - r - 1)) * C + c];
                    row[static_cast<std::size_t>(x) * C + c] = static_cast<T>(sum / n);
                }
            }
        }
    });
    if (status != MP_SUCCESS || short_of_memory) return status != MP_SUCCESS ? status : MP_OUTOFMEMORY;

    constexpr int kChunk = 256;  // columns of one vertical band
    const int chunks = (width + kChunk - 1) / kChunk;
    status = MP_ForEachBand(chunks, [&](int c0, int c1, int) {
        const std::size_t chunkValues = static_cast<std::size_t>(kChunk) * C;
        // Ring slot y mod (r + 1) keeps the original of the last overwritten rows.
        std::unique_ptr<T[]> ring(new (std::nothrow) T[chunkValues * static_cast<std::size_t>(r + 1)]);
        std::unique_ptr<std::int64_t[]> sums(new (std::nothrow) std::int64_t[chunkValues]);
        if (!ring || !sums) {
            short_of_memory = true;
            return;
        }
        for (int chunk = c0; chunk < c1; ++chunk) {
            const std::size_t first = static_cast<std::size_t>(chunk) * chunkValues;
            const std::size_t count = std::min(chunkValues, rowValues - first);
            auto row = [&](int y) { return plane + static_cast<std::size_t>(y) * rowValues + first; };
            std::fill(sums.get(), sums.get() + count, 0);
            for (int k = -r; k <= r; ++k) {
                const T* in = row(std::clamp(k, 0, height - 1));
                for (std::size_t i = 0; i < count; ++i) sums[i] += in[i];
            }
            for (int y = 0; y < height; ++y) {
                T* out = row(y);
                T* kept = ring.get() + static_cast<std::size_t>(y % (r + 1)) * chunkValues;
                std::copy(out, out + count, kept);
                for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<T>(sums[i] / n);
                if (y + 1 == height) break;
                const T* add = row(std::min(y + r + 1, height - 1));  // not yet overwritten
                const int dropped = std::max(y - r, 0);
                const T* drop = ring.get() + static_cast<std::size_t>(dropped % (r + 1)) * chunkValues;
                for (std::size_t i = 0; i < count; ++i) sums[i] += add[i] - drop[i];
            }
        }
    });
    if (status != MP_SUCCESS) return status;
    return short_of_memory ? MP_OUTOFMEMORY : MP_SUCCESS;
}
