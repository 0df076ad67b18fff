#include "MP_BlackWhitePoint.h"

#include <memory>
#include <new>

#include "MP_OperatorTail.h"

namespace {
constexpr int kTable = 65536;
}  // namespace

int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelmanualbwpoint);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float B = 0.499f * params->p[0][0];
    const float W = 0.499f * params->p[1][0] + 0.501f;
    params->lummin = B;
    params->lummax = W;
    const float k = W - B > 0.0f ? 1.0f / (W - B) : 1.0f;
    const std::unique_ptr<float[]> table(new (std::nothrow) float[kTable]());  // unit values of the stretched samples
    if (!table) return MP_OUTOFMEMORY;
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float t = (static_cast<float>(i) / 65535.0f - B) * k;
            const int v = t < 0.0f ? 0 : (t > 1.0f ? 65535 : static_cast<int>(65535.0f * t));
            table[i] = static_cast<float>(v) / 65535.0f;
        }
    });
    if (tabled != MP_SUCCESS) return tabled;
    const float* t = table.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [t](const MP_OperatorSpan& s) {
        const unsigned short* in = s.pixel(s.x0, s.y);
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride)
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = t[in[c]];
    });
}
