/*
 * Supplies the gain formulas of the plain and the iterative Fattal pass as members that the
 * tone-mapping framework calls per pixel. The plain one evaluates a power each time, while the
 * iterative one looks its gain up in a table that the framework has filled beforehand.
 */
#include "MP_ToneMapFattal.h"

#include <cmath>

#include "MP_ToneMapFramework.h"

namespace {

struct Fattal : MP_ToneMapMember {
    static constexpr bool kCentreFromColour = true;
    float3 step(const MP_TMPixel& p) const
    {
        float g = 1.0f - e;
        if (p.M > 0.0f) {
            // At M = e the gain is 1. With e = 0.5 and A = 0.2, M = 0.25 gives about 1.34 and M =
            // 1 about 0.80.
            const float P = std::pow((1.0f / e) * p.M, 0.05f + p.A);
            g = (1.0f - e) + e * (e / p.M) * P;
        }
        return {g * p.t.r, g * p.t.g, g * p.t.b};
    }
};

struct FattalIterative : MP_ToneMapMember {
    static constexpr bool kCentreFromColour = true;
    static constexpr bool kTable = true;
    void fill(int i0, int i1, float* table) const
    {
        for (int i = i0; i < i1; ++i) {
            const float x = static_cast<float>(i) * MP_UNIT;
            // Entry 0 is set apart because x = 0 would divide by zero.
            table[i] = i == 0 ? 1.0f - e : (e * e / x) * std::pow(x / e, 0.0625f) + (1.0f - e);
        }
    }
    float3 step(const MP_TMPixel& p) const
    {
        const int index = static_cast<int>(p.S1 * (1.0f / p.S0) * MP_UNIT * 65535.0f) & 0xFFFF;
        const float g = table[index];
        return {g * p.t.r, g * p.t.g, g * p.t.b};
    }
};

}  // namespace

MP_TONEMAP_DRIVER(TMfattal, Fattal)

int MP_ITER_calcPixelTMfattal(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params, unsigned short* plane, unsigned short* colmap)
{
    // Tested here because MP_beginToneMap would replace a null buffer with one of its own.
    if (!plane || !colmap) return MP_OUTOFMEMORY;
    if (!params) return MP_ZEROPOINTER;
    FattalIterative m;
    // Controls from 0 to 1 give e from 0.001 to 1, so x / e in fill has no zero divisor.
    m.e = 0.999f * params->p[1][0] + 0.001f;
    MP_OperatorOptions options;
    options.reportProgress = false;
    // The iterative pass has the plain pass's controls, so it runs on the plain pass's row.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTMfattal);
    return MP_RunToneMap(kRow, width, height, src, dst, srcBpp, dstBpp, params, m, options, plane, colmap);
}
