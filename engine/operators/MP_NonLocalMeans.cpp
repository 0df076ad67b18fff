#include "MP_NonLocalMeans.h"

#include <cmath>
#include <cstdint>

#include "MP_RadiusWindow.h"
#include "MP_Task.h"

int MP_nlmQualityLevel(float q)
{
    const float level = q * 9.0f + 0.1f;
    if (!(level > 0.0f)) return 0;  // NaN and negative values: the lowest level
    return level < 9.0f ? static_cast<int>(level) : 9;
}

float MP_nlmNoiseWidth(float s, float f, float factor)
{
    if (!(f > 0.0f)) f = 0.0f;  // (1 - f)^0.5 needs 1 - f >= 0, and NaN has no level
    if (f > 1.0f) f = 1.0f;
    return (1.0f - std::pow(1.0f - f, 0.5f)) * (s * s * f * factor) + 0.000001f;
}

int MP_nlmSimilarityTable(float h, float* table)
{
    const float inverse = 1.0f / (h * h);
    return MP_ForEachBand(MP_NLM_TABLE_SIZE, [=](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float v = static_cast<float>(i);
            const float t = v * (v * MP_NLM_UNIT) * MP_NLM_UNIT;
            table[i] = std::exp(-t * inverse);
        }
    });
}

int MP_nlmFloatCopy(const unsigned short* src, int stride, int width, int height, const MP_Params* params, int floats,
                    float* copy)
{
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const std::size_t w = static_cast<std::size_t>(width);
    return MP_ForEachBand(height, [=](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const unsigned short* s = src + static_cast<std::size_t>(y) * w * static_cast<std::size_t>(stride);
            float* out = copy + static_cast<std::size_t>(y) * w * static_cast<std::size_t>(floats);
            for (std::size_t x = 0; x < w; ++x, s += stride, out += floats) {
                const float r = static_cast<float>(s[0]) * MP_NLM_UNIT;
                const float g = static_cast<float>(s[1]) * MP_NLM_UNIT;
                const float b = static_cast<float>(s[2]) * MP_NLM_UNIT;
                out[0] = r;
                out[1] = g;
                out[2] = b;
                if (floats > 3) out[3] = lr * r + lg * g + lb * b;
            }
        }
    });
}

int MP_nlmPrepare(const unsigned short* src, int stride, int width, int height, const MP_Params* params, float factor,
                  const float* splineRow, int floats, float* similarity, float* mask, float* copy)
{
    int status =
        MP_nlmSimilarityTable(MP_nlmNoiseWidth(params->p[0][0], params->previewscalingfactor, factor), similarity);
    if (status == MP_SUCCESS) status = MP_maskTable(splineRow, mask);
    if (status == MP_SUCCESS) status = MP_nlmFloatCopy(src, stride, width, height, params, floats, copy);
    return status;
}
