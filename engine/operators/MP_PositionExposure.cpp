#include "MP_PositionExposure.h"

#include <cmath>
#include <vector>

#include "MP_OperatorTail.h"

namespace {
constexpr int kTable = 65536;
}  // namespace

int MP_calcPixelTiltGamma(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTiltGamma);
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    const float g = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
    const float gamma = g > 1.0f ? g * g * g : g;
    const float e = params->p[1][0] + 0.5f;
    const float x1 = params->p[2][0], y1 = params->p[2][1];
    const float dx = params->p[2][2] - x1, dy = params->p[2][3] - y1;
    const float length2 = dx * dx + dy * dy;
    const float m = length2 > 0.0f ? 1.0f / length2 : 1.0f / 0.001f;  // coinciding points: t is 0 anyway
    std::vector<float> curve(kTable);
    const int tabled = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) curve[i] = std::pow(static_cast<float>(i) / 65535.0f, gamma);
    });
    if (tabled != MP_SUCCESS) return tabled;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        const float yn = static_cast<float>(s.y) / h - y1;
        const unsigned short* in = s.pixel(s.x0, s.y);
        for (int i = 0; i < s.count(); ++i, in += s.sourceStride) {
            const float xn = static_cast<float>(s.x0 + i) / w - x1;
            const float t = (xn * dx + yn * dy) * m;  // foot point on the line
            const float ex = xn - t * dx, ey = yn - t * dy;
            float F = std::pow(ex * ex + ey * ey, e);
            if (!(F <= 1.0f)) F = 1.0f;
            for (int c = 0; c < 3; ++c) s.e[3 * i + c] = F * curve[in[c]] + (1.0f - F) * s.o[3 * i + c];
        }
    });
}
