/*
 * Clips the bright and dark ends of a picture, then bends each channel through two tabulated power
 * curves mixed in by luminance. The driver turns the sliders into clip levels and exponents, fills
 * both curves, and only then starts MP_RunOperator with a callback that reads them. From that
 * point the curves and the colour map are read-only, and the callback writes nothing but its
 * span's effect values.
 */
#include "MP_LightShadow.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_ColorMap.h"
#include "MP_OperatorTail.h"

namespace {
constexpr int kTable = 65536;

inline int indexOf(float v)
{
    const int i = static_cast<int>(65535.0f * v);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

int MP_calcPixelLightShadow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                            MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLightShadow);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float hc = 0.5f + 0.5f * params->p[0][0];
    const float sc = 0.5f * params->p[1][0];
    // Slider 0.5 is neutral: 0.5 * 1.9 + 0.05 = 1, so the curve is x itself. Slider 1 gives 0.05,
    // squared in the table to 0.0025, which lifts almost everything towards white.
    const float aH = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    const float aS = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    // Per-pixel luminance weights of the adaptive mode (32767 = 1), read from the source.
    int mapped = MP_SUCCESS;
    const auto colourMap = MP_AdaptiveColourMap(src, width, height, srcBpp, 0.25f, &mapped);
    // A null map with MP_SUCCESS is no failure: the callback then uses the record's weights.
    if (mapped != MP_SUCCESS) return mapped;
    const std::unique_ptr<float[]> tables(
        new (std::nothrow) float[2 * kTable]());  // highlight curve, then shadow curve
    if (!tables) return MP_OUTOFMEMORY;
    float* lights = tables.get();
    float* shadows = lights + kTable;
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float x = static_cast<float>(i) / 65535.0f;
            lights[i] = clamp01(std::pow(x, aH * aH));
            shadows[i] = clamp01(std::pow(x * 0.999f + 0.001f, aS));
        }
    });
    if (tabled != MP_SUCCESS) return tabled;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const unsigned short* map = colourMap.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const unsigned short* weights =
            map ? map + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) + s.x0) * 3u : nullptr;
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            float L;
            if (weights) {
                const unsigned short* w = weights + 3 * i;
                L = (w[0] * o[0] + w[1] * o[1] + w[2] * o[2]) / 32767.0f;
            } else {
                L = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            }
            float c[3] = {o[0], o[1], o[2]};
            if (L > hc)
                for (float& v : c) v *= hc / L;
            // Clipped pixels need not end up black, because the shadow curve starts at 0.001^aS. L
            // also keeps its value from before both clips, so the curve weights below follow the
            // source pixel.
            if (L < sc) c[0] = c[1] = c[2] = 0.0f;
            const float L2 = L * L, N = (1.0f - L) * 0.5f;
            for (int ch = 0; ch < 3; ++ch) {
                const float c1 = c[ch] * (1.0f - L2) + L2 * lights[indexOf(c[ch])];
                s.e[3 * i + ch] = c1 * (1.0f - N) + N * shadows[indexOf(c1)];
            }
        }
    });
}
