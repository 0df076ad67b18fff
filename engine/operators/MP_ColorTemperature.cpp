#include "MP_ColorTemperature.h"

#include <memory>
#include <new>

#include "MP_ColorBalance.h"
#include "MP_OperatorTail.h"

namespace {
constexpr int kTable = 65536;
constexpr double kNeutral = 0.353851852;  // the slider's neutral position, compared in double
constexpr float kT0 = 0.353851855f;
constexpr float kT1 = 0.646148145f;  // 1 - t0
}  // namespace

int MP_calcPixelColorTemperature(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorTemperature);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float t = params->p[0][0];
    float k[3] = {1.0f, 1.0f, 1.0f};
    if (static_cast<double>(t) < kNeutral) {
        const float u = kT0 - t;
        k[0] = 1.0f + u * 0.4f / kT0;
        k[1] = 1.0f + u * 0.05f / kT0;
        k[2] = 1.0f - u * 0.3f / kT0;
    } else if (static_cast<double>(t) > kNeutral) {
        const float u = t - kT0;
        k[0] = 1.0f - u * 0.7f / kT1;
        k[1] = 1.0f - u * 0.12f / kT1;
        k[2] = 1.0f + u * 0.6f / kT1;
    }
    float exponent[3];
    MP_coupledExponents(k, exponent);
    const std::unique_ptr<float[]> tables(
        new (std::nothrow) float[4 * kTable]());  // red, green and blue curves, then the mask
    if (!tables) return MP_OUTOFMEMORY;
    float* mask = tables.get() + 3 * kTable;
    if (const int s = MP_curveTable(params->p[1], mask); s != MP_SUCCESS) return s;
    if (const int s = MP_powerTables(exponent, tables.get()); s != MP_SUCCESS) return s;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float* power = tables.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const unsigned short* in = s.pixel(s.x0, s.y);
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
            const float* o = s.o + 3 * i;
            const float L = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            const float M = mask[static_cast<unsigned>(static_cast<int>(L * 65535.0f)) & 0xFFFFu];
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = o[c] * (1.0f - M) + M * power[c * kTable + in[c]];
        }
    });
}
