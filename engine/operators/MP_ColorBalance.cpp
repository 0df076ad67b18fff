#include "MP_ColorBalance.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_OperatorTail.h"

namespace {

constexpr int kTable = 65536;
constexpr float kUnit = 1.52590219e-5f;  // 1 / 65535

float limit04(float v) { return v < 0.0f ? 0.0f : (v > 4.0f ? 4.0f : v); }

}  // namespace

void MP_coupledExponents(const float k[3], float exponent[3])
{
    const float d[3] = {std::fabs(1.0f - k[0]), std::fabs(1.0f - k[1]), std::fabs(1.0f - k[2])};
    exponent[0] = limit04(k[0] - (d[1] - d[2]) / 2.0f);
    exponent[1] = limit04(k[1] - (d[0] - d[2]) / 2.0f);
    exponent[2] = limit04(k[2] - (d[0] - d[1]) / 2.0f);
}

int MP_powerTables(const float exponent[3], float* tables)
{
    return MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i)
            for (int c = 0; c < 3; ++c) tables[c * kTable + i] = std::pow(static_cast<float>(i) * kUnit, exponent[c]);
    });
}

int MP_calcPixelColorBalance(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorBalance);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    float k[3];
    for (int c = 0; c < 3; ++c) k[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    float exponent[3];
    MP_coupledExponents(k, exponent);
    const std::unique_ptr<float[]> tables(new (std::nothrow) float[3 * kTable]());  // red, green, blue curves
    if (!tables) return MP_OUTOFMEMORY;
    if (const int tabled = MP_powerTables(exponent, tables.get()); tabled != MP_SUCCESS) return tabled;
    const float* t = tables.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [t](const MP_OperatorSpan& s) {
        const unsigned short* in = s.pixel(s.x0, s.y);  // the 16-bit samples index the tables
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride)
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = t[c * kTable + in[c]];
    });
}

int MP_calcPixelSepia(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSepia);
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    const float* tint = &params->p[1][2];
    const float mean = (tint[0] + tint[1] + tint[2]) / 3.0f;
    const float t[3] = {tint[0] - mean + 1.0f, tint[1] - mean + 1.0f, tint[2] - mean + 1.0f};
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[kTable]());
    if (!mask) return MP_OUTOFMEMORY;
    if (const int tabled = MP_curveTable(params->p[0], mask.get()); tabled != MP_SUCCESS) return tabled;
    const float* m = mask.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const float D = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            const float M = m[static_cast<unsigned>(static_cast<int>(65535.0f * D)) & 0xFFFFu];
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - M) + t[c] * D * M;
        }
    });
}
