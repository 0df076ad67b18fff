#include "MP_ColorVibrance.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_ColorBalance.h"
#include "MP_HSV.h"
#include "MP_OperatorTail.h"

namespace {

constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

inline int indexOf(float v)
{
    const int i = static_cast<int>(65535.0f * v);
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// The shared driver; vibrance weighs the effect by saturation and hue.
int run(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
        int dstBpp, MP_Params* params, bool vibrance)
{
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    const float a = params->p[0][0];
    const float P = a >= 0.5f ? 10.0f * (a - 0.375f) : 2.5f * a;
    const float C = 1.0f / std::pow(std::log(2.0f), P);
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[2 * kTable]());  // the curve T, then the mask
    if (!tables) return MP_OUTOFMEMORY;
    float* T = tables.get();
    float* mask = T + kTable;
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) T[i] = std::pow(std::log(1.0f + static_cast<float>(i) * kUnit), P) * C;
    });
    if (tabled != MP_SUCCESS) return tabled;
    if (const int s = MP_curveTable(params->p[1], mask); s != MP_SUCCESS) return s;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            float x[3];
            for (int c = 0; c < 3; ++c) x[c] = s.o[3 * i + c] * 0.999f + 0.001f;
            const float m = mask[indexOf(lum[0] * x[0] + lum[1] * x[1] + lum[2] * x[2])];
            const float t[3] = {T[indexOf(x[0])], T[indexOf(x[1])], T[indexOf(x[2])]};
            const float sum = t[0] + t[1] + t[2];
            const float k = sum > 0.0f ? (x[0] + x[1] + x[2]) / sum : 1.0f;
            float E = 1.0f;
            if (vibrance) {
                const MP_HSV hsv = MP_RGBToHSV(x[0], x[1], x[2]);
                const float H = hsv.h, S = hsv.s;
                const float D = H >= 30.0f ? std::fabs(210.0f - H) / 180.0f : (150.0f + H) / 180.0f;
                E = a >= 0.5f ? 1.0f - 0.5f * (std::sqrt(D) + S) : 1.0f - (0.6f * S * S + 0.4f * a);
            }
            for (int c = 0; c < 3; ++c) {
                const float effect = x[c] * (1.0f - m) + std::fmin(1.0f, k * t[c]) * m;
                s.e[3 * i + c] = x[c] * (1.0f - E) + E * effect;
            }
        }
    });
}

}  // namespace

int MP_calcPixelColorIntensity(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorIntensity);
    return run(kRow, width, height, src, dst, srcBpp, dstBpp, params, false);
}

int MP_calcPixelColorVibrance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorVibrance);
    return run(kRow, width, height, src, dst, srcBpp, dstBpp, params, true);
}
