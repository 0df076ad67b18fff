// Weight-map normalisation (relative or winner takes all) over a band of rows.
#include "MP_HDRNormalize.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// Winner takes all over one row of every map.
void winnerTakesAll(unsigned short* const* maps, int m, std::size_t offset, int width, int* row, int fallback)
{
    // The row gathers the maximum of every map before any map is overwritten, so the two map loops
    // can't be merged.
    std::fill(row, row + width, 0);
    for (int k = 0; k < m; ++k) {
        const unsigned short* map = maps[k] + offset;
        for (int x = 0; x < width; ++x) row[x] = std::max(row[x], static_cast<int>(map[x]));
    }
    for (int k = 0; k < m; ++k) {
        unsigned short* map = maps[k] + offset;
        // A pixel where every map holds 0 still goes to the fallback map, because its 0 equals the
        // maximum and lies above -1.
        const int floor = k == fallback ? -1 : 254;  // the fallback map also wins below 255
        for (int x = 0; x < width; ++x) {
            const int v = map[x];
            // Maps that tie for the maximum each get 65535.
            map[x] = (v == row[x] && v > floor) ? 65535 : 0;
        }
    }
}

// Relative shares over one row of every map.
void relativeShares(unsigned short* const* maps, int m, std::size_t offset, int width, int* row)
{
    std::fill(row, row + width, 0);
    for (int k = 0; k < m; ++k) {
        const unsigned short* map = maps[k] + offset;
        for (int x = 0; x < width; ++x) row[x] += map[x];
    }
    // One division per pixel gives a 24-bit reciprocal for all maps. Weights 100 and 300 sum to
    // 400, the reciprocal is 41943, and the shares become 16383 and 49151; rounding down can leave
    // their total slightly below 65535.
    for (int x = 0; x < width; ++x) row[x] = row[x] > 0 ? 16777216 / row[x] : 0;
    for (int k = 0; k < m; ++k) {
        unsigned short* map = maps[k] + offset;
        for (int x = 0; x < width; ++x) {
            // map <= sum, so the product stays within 2^24.
            const unsigned v = (static_cast<unsigned>(map[x]) * static_cast<unsigned>(row[x])) >> 8;
            // A map that holds the whole sum can reach 65536, which the 16-bit cast would turn
            // into 0.
            map[x] = static_cast<unsigned short>(std::min(v, 65535u));
        }
    }
}

}  // namespace

int MP_UI_normalizeWeightmaps(MP_HDR_DATA* record, int rowStart, int rowEnd, int depthInverted)
{
    if (record == nullptr) return MP_ZEROPOINTER;
    unsigned short* maps[MP_MAX_HDR_IMAGES];
    const int m = MP_HDRCollectWeightmaps(record, maps, nullptr);
    // This comes before the width check, so a record with fewer than two maps succeeds whatever
    // its size.
    if (m <= 1) return MP_SUCCESS;
    const int width = record->width;
    if (width <= 0) return MP_NORESOLUTION;
    const int first = std::max(rowStart, 0);
    const int end = std::min(rowEnd, std::max(record->height, 0));
    if (first >= end) return MP_SUCCESS;

    const int mode = MP_UI_GetHDRNormalizeMode();
    std::unique_ptr<int[]> row(new (std::nothrow) int[static_cast<std::size_t>(width)]);
    if (!row) return MP_OUTOFMEMORY;

    // The index counts the collected maps, not the record's slots, so empty slots don't shift the
    // choice.
    const int fallback = depthInverted != 0 ? 0 : m - 1;
    for (int y = first; y < end; ++y) {
        const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        if (mode != 0)
            winnerTakesAll(maps, m, offset, width, row.get(), fallback);
        else
            relativeShares(maps, m, offset, width, row.get());
    }
    return MP_SUCCESS;
}
