/*
 * Blends each pixel between a curved version of its own colour and a grey tone, weighted by how
 * far its hue lies from the key hue. Both entry points run one template driver whose flag picks
 * the weight formula. The driver checks its arguments, fills the grey and channel tables, then
 * gives the operator frame a lambda that reads the span's source colours and writes its effect
 * colours. A failed table step returns before the frame starts.
 */
#include "MP_ColourKey.h"

#include <cmath>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Maths.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"

namespace {

constexpr int kEntries = 65536;
// The hidden "Gradationskurve": the drivers read its points, the run computes no coefficients of it.
constexpr int kCurveRow = 0;

// The shared driver; Inverse: "Sin City Invers".
template <bool Inverse>
int runColourKey(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                 int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const std::unique_ptr<float[]> grey(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    const std::unique_ptr<float[]> curve(new (std::nothrow) float[kEntries]);
    if (!grey || !curve) return MP_OUTOFMEMORY;
    if (const int status = MP_maskTable(params->p[kCurveRow], grey.get()); status != MP_SUCCESS) return status;
    float* Tc = curve.get();
    // Scales the curve so that full scale maps to 1, since the last entry is ln(2)^3 q. The
    // middle, 0.5, falls to about 0.20.
    const double q = 1.0 / static_cast<float>(std::pow(std::log(2.0), 3.0));
    if (const int status =
            MP_ForEachBand(kEntries,
                           [Tc, q](int i0, int i1, int) {
                               for (int i = i0; i < i1; ++i)
                                   Tc[i] = static_cast<float>(std::pow(std::log(i / 65535.0 + 1.0), 3.0) * q);
                           });
        status != MP_SUCCESS)
        return status;
    const float* Tg = grey.get();
    // The offset of 0.001 gives a black key a direction too; pixels get the same offset below, so
    // a pixel equal to the key has distance 0.
    const float3 key = MP_normalize({params->p[1][2] + 0.001f, params->p[1][3] + 0.001f, params->p[1][4] + 0.001f});
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            const float G = Tg[static_cast<int>((lr * o[0] + lg * o[1] + lb * o[2]) * 65535.0f) & 0xFFFF];
            float h[3];
            for (int c = 0; c < 3; ++c) h[c] = Tc[static_cast<int>(65535.0f * o[c]) & 0xFFFF];
            const float sum = h[0] + h[1] + h[2];
            // Gives back the channel sum that the curve took away. A grey returns to its own
            // value; (1, 0.5, 0) curves to (1, 0.20, 0) and is scaled by 1.25, so its first
            // channel is cut to 1 below.
            const float keep = sum > 0.0f ? (o[0] + o[1] + o[2]) / sum : 1.0f;
            const float3 u = MP_normalize({o[0] + 0.001f, o[1] + 0.001f, o[2] + 0.001f});
            const float d = (std::fabs(key.r - u.r) + std::fabs(key.g - u.g) + std::fabs(key.b - u.b)) * 0.333333f;
            float colourWeight, greyWeight;
            if (Inverse) {
                // Both branches meet at d = 1/6, where the grey weight is 1. At d = 0.35, dd is
                // 0.22 and the grey weight 0.78^4, about 0.37.
                const float dd = 1.2f * d - 0.2f;
                if (dd < 0.0f) {
                    greyWeight = 1.0f;
                } else {
                    const float t = 1.0f - dd;
                    greyWeight = (t * t) * (t * t);
                }
                colourWeight = 1.0f - greyWeight;
            } else {
                // Three squarings give the eighth power, so colour fades quickly: d = 0.1 already
                // leaves a colour weight of only 0.43.
                const float t = 1.0f - d;
                const float t2 = t * t, t4 = t2 * t2;
                colourWeight = t4 * t4;
                greyWeight = 1.0f - colourWeight;
            }
            for (int c = 0; c < 3; ++c) {
                const float v = h[c] * keep;
                s.e[3 * i + c] = (v < 1.0f ? v : 1.0f) * colourWeight + G * greyWeight;
            }
        }
    });
}

}  // namespace

int MP_calcPixelSinCity(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelSinCity);
    return runColourKey<false>(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelInvSinCity(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelInvSinCity);
    return runColourKey<true>(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}
