#pragma once
// "Entrauschen (Min-Max)": a 3 x 3 luminance denoiser that, where the neighbourhood is flat, scales
// the pixel's colour so its luminance moves towards the 3 x 3 mean, and leaves structure alone.
// All three channels take the same factor, so the hue never changes. Run in place twice by the HDR
// merge ("Entrauschung" >= 0.005) and called with a separate destination by the local-contrast
// and chalk operators, whose source it leaves untouched.
#include <cstddef>
#include <initializer_list>

#include "MP_Params.h"

// Controls: p[0][0] "Schärfe" S, row 1 "Maskierung" spline over the centre luminance, row 2 layer
// (mode, opacity %), row 3 selective areas. On the luminance plane P (MP_RadiusWindow.h):
//   s0 = 0.99 S^0.25, gain k = 1 + (1 - s0^4) 10 (11 at S = 0 down to about 1.39 at S = 1), blend
//   weight s = s0^0.25. c = P(x, y); the nine values of the 3 x 3 neighbourhood (rows and columns
//   outside the picture repeat the edge; in panorama mode, MP_UI_GetPanoramaMode, columns wrap).
//   c = 0 or max = min: factor 1. Else t = min(1, (max - min) / 65535 k), q = sum / (9 c), factor
//   m = (1 - s) + s (q (1 - t) + t).
//   With the mask value v at c: the reduced task writes trunc(C (1 - v + v m)) per 16-bit channel C,
//   limited to 0..65535 (a factor of 1 keeps the value exactly); the full task mixes
//   O (1 - v) + O m v in the unit range and finishes with the layer blend and selective areas.
// Idle (the picture copied exactly) when p[0][0] and the layer mode are at most 0.001. Source and
// destination may be the same buffer (neighbours come from the plane).
// Results: MP_SUCCESS; MP_ZEROPOINTER (null buffer or record), MP_NORESOLUTION (empty picture, odd
// bytes per pixel), MP_OUTOFMEMORY (plane, tables or geometry tables; destination untouched),
// MP_CANCELLED (no row is computed from an incomplete plane or table).
int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params);

// The per-pixel step above on a luminance plane P of width x height, shared with the iterative
// denoiser: factor(x, y) is m (1 where c = 0 or the neighbourhood is flat). reciprocal is the table
// MP_minMaxReciprocals fills. Only reads its plane and table.
struct MP_MinMaxStep {
    const unsigned short* plane = nullptr;
    const float* reciprocal = nullptr;
    int width = 0, height = 0;
    bool panorama = false;
    float gain = 11.0f, blend = 0.0f;  // k and s of the strength s0 (setStrength)

    void setStrength(float s0);
    float factor(int x, int y) const
    {
        const std::size_t w = static_cast<std::size_t>(width);
        const int c = plane[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
        if (c == 0) return 1.0f;
        int left = x - 1, right = x + 1;
        if (left < 0) left = panorama ? width - 1 : 0;
        if (right >= width) right = panorama ? 0 : width - 1;
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < height ? y + 1 : height - 1};
        int mn = 65535, mx = 0, sum = 0;
        for (const int r : rows) {
            const unsigned short* row = plane + static_cast<std::size_t>(r) * w;
            for (const int col : {left, x, right}) {
                const int v = row[col];
                mn = v < mn ? v : mn;
                mx = v > mx ? v : mx;
                sum += v;
            }
        }
        if (mx - mn <= 0) return 1.0f;
        float t = static_cast<float>(mx - mn) * 1.5259022e-05f * gain;
        if (t > 1.0f) t = 1.0f;
        const float q = static_cast<float>(sum) * reciprocal[c];
        return (1.0f - blend) + blend * (q * (1.0f - t) + t);
    }
};
// reciprocal[c] = 0.111111 / (c + 0.001) for c = 0..65535 (one ninth over the centre) on the band
// runners: MP_SUCCESS or MP_CANCELLED.
int MP_minMaxReciprocals(float* reciprocal);
