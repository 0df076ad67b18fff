/*
 * Blends an effect colour e with the colour o beneath it, channel by channel, by a numbered mode,
 * and mixes the result with o by opacity. Each mode has one formula, a template used for single
 * floats and for vectors of four, so the pixel and row functions share their arithmetic. Tables
 * filled at compile time map the mode number to its instantiation. The row function chooses its
 * table entry once per row, which keeps the choice of mode out of the inner loop.
 */
#include "MP_BlendModes.h"

#include <array>
#include <cmath>
#include <utility>

#include "MP_Simd.h"

namespace {

constexpr float kEps = 0.001f;

// Mean of the effect colour that modes 28 to 30 use for all three channels.
template <int M>
inline float effectMean(float r, float g, float b)
{
    if constexpr (M == 28 || M == 29) return (r + g + b) * 0.333f;
    else if constexpr (M == 30) return (r + g + b) * 0.33333f;
    else return 0.0f;
}

// Must name the same modes as effectMean: for any other mode blendRow passes no means, and the
// formula receives 0.
template <int M>
constexpr bool usesMean = M == 28 || M == 29 || M == 30;

// One channel of mode M, for a float or a four-wide vector (MP_Simd.h): choices are selects
// between values computed on both sides, so the vector form needs no branches.
template <int M, class T>
inline T blend(T o, T e, [[maybe_unused]] T m)
{
    if constexpr (M == 1) return MP_vmax(o, e);
    else if constexpr (M == 2) return MP_vmin(o, e);
    else if constexpr (M == 3) return o * e;
    else if constexpr (M == 4) return (o + e) * 0.5f;
    else if constexpr (M == 5) return MP_vsqrt(o * e * (o + e) * 0.5f);
    else if constexpr (M == 6) return o + 2.0f * (e - o);
    else if constexpr (M == 7) return MP_vabs(e - o);
    else if constexpr (M == 8) return 1.0f - MP_vabs(1.0f - e - o);
    else if constexpr (M == 9) return 1.0f - (1.0f - o) * (1.0f - e);
    else if constexpr (M == 10) return o + e - 2.0f * o * e;
    else if constexpr (M == 11) return MP_select(o < e, o * o / (e + kEps), e * e / (o + kEps));
    else if constexpr (M == 12) {
        // Negative effect values are raised to 0 before the square root, which would otherwise
        // give NaN. With e = 0.5, o = 0.25 gives 0.5 - 0.5 * 0.25 = 0.375, and o = 0.75 gives
        // about 0.604.
        const T ep = MP_vmax(0.0f, e);
        const T k = 2.0f * o - 1.0f;
        return MP_select(o <= 0.5f, ep + k * (ep - ep * ep), ep + k * (MP_vsqrt(ep) - ep));
    } else if constexpr (M == 13) {
        // Both sides equal e at o = 0.5, so the switch between them leaves no step.
        return MP_select(o <= 0.5f, 2.0f * o * e, 1.0f - 2.0f * (1.0f - o) * (1.0f - e));
    } else if constexpr (M == 14) return e / (1.0f - o + kEps);
    else if constexpr (M == 15) return 1.0f - (1.0f - e) / (o + kEps);
    else if constexpr (M == 16) return o + e;
    else if constexpr (M == 17) return o + e - 1.0f;
    else if constexpr (M == 18) return e + 2.0f * o - 1.0f;
    else if constexpr (M == 19) {
        return MP_select(o <= 0.5f, 1.0f - (1.0f - e) / (2.0f * o + kEps), e / (2.0f * (1.0f - o) + kEps));
    } else if constexpr (M == 20) {
        // Limits e to the range 2o - 1 to 2o. For o = 0.75 that is 0.5 to 1.5, so e = 0.3 becomes
        // 0.5; for o = 0.25 the upper limit 0.5 cuts e = 0.8.
        const T low = 2.0f * o - 1.0f, high = 2.0f * o;
        return MP_select(e < low, low, MP_select(e > high, high, e));
    } else if constexpr (M == 21) return MP_select(blend<19>(o, e, m) < 0.5f, 0.0f, 1.0f);
    else if constexpr (M == 22) return e * e / (1.0f - o + kEps);
    else if constexpr (M == 23) return o * o / (MP_vmax(0.0f, 1.0f - e) + kEps);
    else if constexpr (M == 24) return MP_vmin(o, e) - MP_vmax(o, e) + 1.0f;
    else if constexpr (M == 25) return e / (o + kEps);
    else if constexpr (M == 26) return MP_vsqrt(o * o * o + e * e * e);
    else if constexpr (M == 27) return MP_vsqrt((o * o + e * e) * 0.5f);
    else if constexpr (M == 28) return e - 0.5f * (m - o);
    else if constexpr (M == 29) return e + 0.5f * (m - o);
    else if constexpr (M == 30) return MP_select(m < 0.5f, 2.0f * o * e, 1.0f - 2.0f * (1.0f - o) * (1.0f - e));
    else if constexpr (M == 31) return o + e * (1.0f - e);
    else return e;
}

template <int M>
float3 blendPixel(float3 o, float3 e)
{
    // One mean serves all three channels, so in mode 30 they all take the same side of the select.
    const float m = effectMean<M>(e.r, e.g, e.b);
    return float3{blend<M>(o.r, e.r, m), blend<M>(o.g, e.g, m), blend<M>(o.b, e.b, m)};
}

// Opacity mix (when Mix) and the clamp to 0..1 that lets NaN through, as MP_clamp does.
template <bool Mix, class T>
inline T mixClamp(T v, T o, float opacity)
{
    // Mixing comes before the clamp, and swapping them changes results: v = 1.8, o = 0.2 at
    // opacity 0.5 gives 1.0 here, but 0.6 if v were clamped first.
    if constexpr (Mix) v = v * opacity + o * (1.0f - opacity);
    // A comparison with NaN is false, so both selects hand the NaN on.
    v = MP_select(v < 0.0f, 0.0f, v);
    return MP_select(1.0f < v, 1.0f, v);
}

// 3 * n interleaved channels; m3 holds each channel's effect mean (modes 28 to 30) or is null.
template <int M, bool Mix>
void blendChannels(const float* o, const float* e, const float* m3, float* out, int count, float opacity)
{
    int i = 0;
#if MP_SIMD
    // Groups of four cut across pixels (r g b r), which works because every formula is per channel
    // and m3 repeats the mean for each one.
    for (; i + 4 <= count; i += 4) {
        const MP_f4 oi = MP_load4(o + i);
        const MP_f4 mi = m3 ? MP_load4(m3 + i) : MP_f4{_mm_setzero_ps()};
        MP_store4(out + i, mixClamp<Mix>(blend<M>(oi, MP_load4(e + i), mi), oi, opacity));
    }
#endif
    // Finishes the last one to three channels, or the whole row when built without MP_SIMD.
    for (; i < count; ++i) out[i] = mixClamp<Mix>(blend<M>(o[i], e[i], m3 ? m3[i] : 0.0f), o[i], opacity);
}

template <int M, bool Mix>
void blendRow(const float* o, const float* e, float* out, int n, float opacity)
{
    if constexpr (usesMean<M>) {
        // Means are built in a small stack buffer, so no allocation is needed: n = 300 runs as
        // 128, 128 and 44 pixels. A full chunk has 384 channels, a multiple of four, and leaves no
        // scalar remainder.
        constexpr int kChunk = 128;
        float m3[3 * kChunk];
        for (int b = 0; b < n; b += kChunk) {
            const int c = n - b < kChunk ? n - b : kChunk;
            const float* eb = e + 3 * b;
            for (int i = 0; i < c; ++i) m3[3 * i] = m3[3 * i + 1] = m3[3 * i + 2] =
                effectMean<M>(eb[3 * i], eb[3 * i + 1], eb[3 * i + 2]);
            blendChannels<M, Mix>(o + 3 * b, eb, m3, out + 3 * b, 3 * c, opacity);
        }
    } else {
        blendChannels<M, Mix>(o, e, nullptr, out, 3 * n, opacity);
    }
}

using PixelFunc = float3 (*)(float3, float3);
using RowFunc = void (*)(const float*, const float*, float*, int, float);

// The position in the table is the mode number. A mode without a formula of its own, such as 0,
// gets the final branch of blend and returns e.
template <std::size_t... I>
constexpr auto makePixelTable(std::index_sequence<I...>)
{
    return std::array<PixelFunc, sizeof...(I)>{&blendPixel<static_cast<int>(I)>...};
}
template <bool Mix, std::size_t... I>
constexpr auto makeRowTable(std::index_sequence<I...>)
{
    return std::array<RowFunc, sizeof...(I)>{&blendRow<static_cast<int>(I), Mix>...};
}

constexpr auto kPixel = makePixelTable(std::make_index_sequence<MP_LAYER_MODE_COUNT>{});
constexpr auto kRowPlain = makeRowTable<false>(std::make_index_sequence<MP_LAYER_MODE_COUNT>{});
constexpr auto kRowMix = makeRowTable<true>(std::make_index_sequence<MP_LAYER_MODE_COUNT>{});

}  // namespace

float3 MP_calcLayerMethod(int mode, float3 o, float3 e)
{
    // Guards the table index, since a negative mode would turn into a huge size_t. The result is
    // not clamped here and may lie outside 0..1.
    if (mode < 1 || mode >= MP_LAYER_MODE_COUNT) return e;
    return kPixel[static_cast<std::size_t>(mode)](o, e);
}

float3 MP_calcLayerMethodOpacity(int mode, float3 o, float3 e, float opacity)
{
    if (mode > 0) e = MP_calcLayerMethod(mode, o, e);
    // At opacity 1 or more the mix is skipped, but the clamp still applies, even for mode 0.
    if (opacity < 1.0f)
        return float3{mixClamp<true>(e.r, o.r, opacity), mixClamp<true>(e.g, o.g, opacity),
                      mixClamp<true>(e.b, o.b, opacity)};
    return float3{mixClamp<false>(e.r, o.r, opacity), mixClamp<false>(e.g, o.g, opacity),
                  mixClamp<false>(e.b, o.b, opacity)};
}

// Takes n pixels, not channels, so each array holds 3 * n floats. The output may be the same array
// as o or e, because values are read before their place is written.
void MP_calcLayerMethodOpacityRow(int mode, const float* o, const float* e, float* out, int n, float opacity)
{
    if (n <= 0) return;
    // Mode 0 and modes outside the table keep the effect colour.
    const std::size_t m = (mode < 1 || mode >= MP_LAYER_MODE_COUNT) ? 0 : static_cast<std::size_t>(mode);
    (opacity < 1.0f ? kRowMix : kRowPlain)[m](o, e, out, n, opacity);
}
