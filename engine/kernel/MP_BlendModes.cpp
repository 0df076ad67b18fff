/*
 * Turns a blend mode known only at run time into code compiled separately for each mode. Templates
 * for one pixel and for a row are instantiated for modes 0 to 31 and gathered into constant tables
 * indexed by mode, the row form once with opacity mixing and once without. The row path dispatches
 * once, then works on interleaved channels, four at a time where SIMD is available.
 */
#include "MP_BlendModes.h"

#include <array>
#include <cmath>
#include <utility>

#include "MP_BlendKernels.h"

namespace {

using namespace MP_BlendKernels;

template <int M>
float3 blendPixel(float3 o, float3 e)
{
    const float m = effectMean<M>(e.r, e.g, e.b);
    return float3{blend<M>(o.r, e.r, m), blend<M>(o.g, e.g, m), blend<M>(o.b, e.b, m)};
}

// 3 * n interleaved channels; m3 holds each channel's effect mean (modes 28 to 30) or is null.
template <int M, bool Mix>
void blendChannels(const float* o, const float* e, const float* m3, float* out, int count, float opacity)
{
    int i = 0;
#if MP_SIMD
    // A vector straddles pixels, which works because the formulas act per channel and m3 repeats
    // the mean for all three. Each group is loaded before it is stored, so out may be o or e.
    for (; i + 4 <= count; i += 4) {
        const MP_f4 oi = MP_load4(o + i);
        const MP_f4 mi = m3 ? MP_load4(m3 + i) : MP_f4{_mm_setzero_ps()};
        MP_store4(out + i, mixClamp<Mix>(blend<M>(oi, MP_load4(e + i), mi), oi, opacity));
    }
#endif
    // Finishes what the vectors leave: 5 pixels are 15 channels, so three vectors and 3 single
    // values.
    for (; i < count; ++i) out[i] = mixClamp<Mix>(blend<M>(o[i], e[i], m3 ? m3[i] : 0.0f), o[i], opacity);
}

template <int M, bool Mix>
void blendRow(const float* o, const float* e, float* out, int n, float opacity)
{
    if constexpr (usesMean<M>) {
        constexpr int kChunk = 128;
        float m3[3 * kChunk];
        for (int b = 0; b < n; b += kChunk) {
            const int c = n - b < kChunk ? n - b : kChunk;
            const float* eb = e + 3 * b;
            // The block's means are taken before its output is written, since out may overwrite e.
            // 300 pixels run as blocks of 128, 128 and 44.
            for (int i = 0; i < c; ++i)
                m3[3 * i] = m3[3 * i + 1] = m3[3 * i + 2] = effectMean<M>(eb[3 * i], eb[3 * i + 1], eb[3 * i + 2]);
            blendChannels<M, Mix>(o + 3 * b, eb, m3, out + 3 * b, 3 * c, opacity);
        }
    } else {
        blendChannels<M, Mix>(o, e, nullptr, out, 3 * n, opacity);
    }
}

using PixelFunc = float3 (*)(float3, float3);
using RowFunc = void (*)(const float*, const float*, float*, int, float);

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
    if (mode < 1 || mode >= MP_LAYER_MODE_COUNT) return e;
    return kPixel[static_cast<std::size_t>(mode)](o, e);
}

float3 MP_calcLayerMethodOpacity(int mode, float3 o, float3 e, float opacity)
{
    if (mode > 0) e = MP_calcLayerMethod(mode, o, e);
    // At opacity 0.25, e = 0.8 over o = 0.4 gives 0.2 + 0.3 = 0.5.
    if (opacity < 1.0f)
        return float3{mixClamp<true>(e.r, o.r, opacity), mixClamp<true>(e.g, o.g, opacity),
                      mixClamp<true>(e.b, o.b, opacity)};
    return float3{mixClamp<false>(e.r, o.r, opacity), mixClamp<false>(e.g, o.g, opacity),
                  mixClamp<false>(e.b, o.b, opacity)};
}

void MP_calcLayerMethodOpacityRow(int mode, const float* o, const float* e, float* out, int n, float opacity)
{
    // An empty row leaves out untouched.
    if (n <= 0) return;
    // Mode 0 and modes outside the table keep the effect colour.
    const std::size_t m = (mode < 1 || mode >= MP_LAYER_MODE_COUNT) ? 0 : static_cast<std::size_t>(mode);
    (opacity < 1.0f ? kRowMix : kRowPlain)[m](o, e, out, n, opacity);
}
