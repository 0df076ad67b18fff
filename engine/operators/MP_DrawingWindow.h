#pragma once
// The superquadric window of the drawing looks (pencil, colour pencil, comic): its half-height,
// the half-widths of its rows from the caller's outline and, in panorama mode, the table that
// wraps a column around the width. Internal to MP_PencilDrawing.cpp and MP_ColourLooks.cpp.
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"

// A slider value limited to 0..1 (NaN gives 0): values from presets and projects may lie outside.
inline float MP_unitSlider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// trunc(raw) limited to least..500 (NaN gives least).
inline int MP_drawingHalfHeight(float raw, int least)
{
    if (!(raw >= static_cast<float>(least))) return least;
    return raw < static_cast<float>(MP_MAX_KERNEL_HEIGHT) ? static_cast<int>(raw) : MP_MAX_KERNEL_HEIGHT;
}

struct MP_DrawingWindow {
    int width = 0, height = 0;
    int K = 1;                                    // half-height
    int hmax = 0;                                 // largest half-width of the rows -K..K
    int half[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};  // half-width of row d at d + K
    bool panorama = false;
    std::unique_ptr<int[]> columns;  // panorama: the column of x + e at hmax + x + e

    // Half-widths lx[500 + d] (limited to 0..500) of the rows -K..K, the panorama flag
    // (MP_UI_GetPanoramaMode) and its column table: MP_SUCCESS or MP_OUTOFMEMORY.
    int prepare(int w, int h, int halfHeight, const MP_Params* params)
    {
        width = w;
        height = h;
        K = halfHeight;
        hmax = 0;
        for (int d = -K; d <= K; ++d) {
            int hw = params->lx[MP_MAX_KERNEL_HEIGHT + d];
            hw = hw < 0 ? 0 : (hw > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : hw);
            half[d + K] = hw;
            if (hw > hmax) hmax = hw;
        }
        panorama = MP_UI_GetPanoramaMode() != 0;
        if (!panorama) return MP_SUCCESS;
        const std::size_t n = static_cast<std::size_t>(width) + 2 * static_cast<std::size_t>(hmax);
        columns.reset(new (std::nothrow) int[n]);
        if (!columns) return MP_OUTOFMEMORY;
        for (std::size_t k = 0; k < n; ++k) {
            const int xx = (static_cast<int>(k) - hmax) % width;
            columns[k] = xx < 0 ? xx + width : xx;
        }
        return MP_SUCCESS;
    }
    // The wrapped columns around x: wrapped(x)[e] is the column of x + e, e in -hmax..hmax.
    const int* wrapped(int x) const { return columns.get() + hmax + x; }
    // First and last row offset of the window at row y, clipped to the picture.
    void rows(int y, int& first, int& last) const
    {
        first = -K > -y ? -K : -y;
        last = K < height - 1 - y ? K : height - 1 - y;
    }
};
