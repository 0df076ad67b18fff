#include "MP_ColorFilter.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_OperatorTail.h"

namespace {
constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

float exponentOf(float v)
{
    const float e = 0.99f * v + 0.01f;
    return e >= 0.5f ? 10.0f * (e - 0.375f) : 2.5f * e;
}
}  // namespace

int MP_calcPixelColorLightShadow(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorLightShadow);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float pl = exponentOf(params->p[0][0]), ps = exponentOf(params->p[1][0]);
    const std::unique_ptr<float[]> tables(
        new (std::nothrow) float[2 * kTable]());  // highlight curve, then shadow curve
    if (!tables) return MP_OUTOFMEMORY;
    float* lights = tables.get();
    float* shadows = lights + kTable;
    const float ln2 = std::log(2.0f);
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float l = std::log(1.0f + static_cast<float>(i) * kUnit) / ln2;
            lights[i] = std::pow(l, pl);
            shadows[i] = std::pow(l, ps);
        }
    });
    if (tabled != MP_SUCCESS) return tabled;
    const int wr = static_cast<int>(params->lumr * 16384.0f), wg = static_cast<int>(params->lumg * 16384.0f),
              wb = static_cast<int>(params->lumb * 16384.0f);
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const unsigned short* in = s.pixel(s.x0, s.y);
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
            const int L = (wr * in[0] + wg * in[1] + wb * in[2]) >> 14;
            const bool light = L >= 32767;
            const float* curve = light ? lights : shadows;
            const float a =
                light ? (static_cast<float>(L) * kUnit - 0.5f) * 2.0f : (0.5f - static_cast<float>(L) * kUnit) * 2.0f;
            const float P[3] = {curve[in[0]], curve[in[1]], curve[in[2]]};
            const float* o = s.o + 3 * i;
            const float sum = P[0] + P[1] + P[2];
            const float n = sum > 0.0f ? (o[0] + o[1] + o[2]) / sum : 1.0f;
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - a) + P[c] * n * a;
        }
    });
}
