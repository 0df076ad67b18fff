#pragma once
// What the selective-painting effects share within one MP_UI_CalcSPEffects call: the checked
// record, the mask look-up maps, the update square, windows of the scratch maps and the row-band
// loops. Internal to MP_SPEffects.cpp, MP_SPStandardEffects.cpp and MP_SPLayerEffects.cpp.
#include <type_traits>

#include "MP_SPEffectData.h"
#include "MP_Task.h"

// One call's geometry. Bands read it and never write it.
struct MP_SPCall {
    const SSePa_Data* rec;  // parameters already clamped to their ranges
    int W, H, Wm, Hm;
    const int* colMap;   // mask column of each picture column (W entries)
    const int* rowMap;   // mask row of each picture row (H entries)
    int x0, y0, x1, y1;  // the update square in picture pixels, ends excluded
};

// A rectangle of a picture-sized map kept compactly: picture pixel (x, y) of the rectangle
// [x0, x0 + w) x [y0, y0 + h) is element ((y - y0) * w + x - x0) * channels. A map needs values
// only around the update square, so a brush stroke costs a window, not the whole picture.
struct MP_SPMap {
    unsigned short* data = nullptr;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    int channels = 1;

    unsigned short* at(int x, int y) const { return data + (static_cast<long long>(y - y0) * w + (x - x0)) * channels; }
    // The value at (x, y) with the position clamped into the window; where the window meets the
    // picture's edge that is the picture's own edge rule.
    unsigned short clamped(int x, int y) const
    {
        x = x < x0 ? x0 : (x >= x0 + w ? x0 + w - 1 : x);
        y = y < y0 ? y0 : (y >= y0 + h ? y0 + h - 1 : y);
        return *at(x, y);
    }
    long long size() const { return static_cast<long long>(w) * h * channels; }
};

// The update square widened by margin on every side and clamped to the picture.
inline MP_SPMap MP_SPWindow(const MP_SPCall& c, int margin, int channels, unsigned short* data)
{
    MP_SPMap m;
    m.data = data;
    m.x0 = c.x0 - margin < 0 ? 0 : c.x0 - margin;
    m.y0 = c.y0 - margin < 0 ? 0 : c.y0 - margin;
    m.w = (c.x1 + margin > c.W ? c.W : c.x1 + margin) - m.x0;
    m.h = (c.y1 + margin > c.H ? c.H : c.y1 + margin) - m.y0;
    m.channels = channels;
    return m;
}

// Runs f(yStart, yEnd) over the rows [y0, y1) in the engine's bands of one batch; the runner's
// status (MP_CANCELLED when a cancel request dropped bands).
template <class F>
int MP_SPRunRows(int y0, int y1, F&& f)
{
    if (y1 <= y0) return MP_SUCCESS;
    TaskFuncParams p{};
    p.vparams = const_cast<void*>(static_cast<const void*>(&f));
    return MP_RunBandsOneBatch(
        [](TaskFuncParams t) { (*static_cast<std::remove_reference_t<F>*>(t.vparams))(t.y_start, t.y_end); }, p,
        y1 - y0, y0);
}

// Calls f(pixel, m, x, y) for every result pixel of the update square whose mask value m is not
// 0 (pixel points at its three channels).
template <class F>
int MP_SPForEachMasked(const MP_SPCall& c, const unsigned short* mask, F&& f)
{
    return MP_SPRunRows(c.y0, c.y1, [&c, mask, &f](int ys, int ye) {
        for (int y = ys; y < ye; ++y) {
            const unsigned short* maskRow = mask + static_cast<long long>(c.rowMap[y]) * c.Wm;
            unsigned short* px = c.rec->pusResult + (static_cast<long long>(y) * c.W + c.x0) * 3;
            for (int x = c.x0; x < c.x1; ++x, px += 3) {
                const unsigned m = maskRow[c.colMap[x]];
                if (m != 0) f(px, m, x, y);
            }
        }
    });
}

// 1 / 65535 as the effects take it.
inline constexpr float kSPInv65535 = 1.52590219e-05f;

// A float channel 0..1 as a 16-bit value: below 0 gives 0, above 1 gives 65535, else truncated.
inline unsigned short MP_SPStore(float v)
{
    if (!(v >= 0.0f)) return 0;
    if (v > 1.0f) return 65535;
    return static_cast<unsigned short>(static_cast<int>(v * 65535.0f));
}
