#include "MP_ToneMapFattal.h"

#include <cmath>

#include "MP_ToneMapFramework.h"

namespace {

// Luminance below which a pixel's colour is mostly quantisation noise: an 8-bit JPEG block in the
// shadows carries an offset of a level or two per channel from its neighbours.
constexpr float kChromaFloor = 0.01f;

// n = g t, except that where g lifts a dark pixel its offset from grey grows only by g^s with
// s = l / (l + kChromaFloor): the luminance l gets the whole gain, the colour of near-black
// pixels keeps about its size instead of turning each block's noise into a saturated patch, and
// mid-tones (s near 1) keep their colour ratios.
float3 lift(float g, const MP_TMPixel& p)
{
    if (!(g > 1.0f) || !(p.l > 0.0f)) return {g * p.t.r, g * p.t.g, g * p.t.b};
    const float k = std::pow(g, p.l / (p.l + kChromaFloor));
    const float y = g * p.l;
    return {y + k * (p.t.r - p.l), y + k * (p.t.g - p.l), y + k * (p.t.b - p.l)};
}

struct Fattal : MP_ToneMapMember {
    static constexpr bool kCentreFromColour = true;
    float3 step(const MP_TMPixel& p) const
    {
        float g = 1.0f - e;
        if (p.M > 0.0f) {
            const float P = std::pow((1.0f / e) * p.M, 0.05f + p.A);
            g = (1.0f - e) + e * (e / p.M) * P;
        }
        return lift(g, p);
    }
};

struct FattalIterative : MP_ToneMapMember {
    static constexpr bool kCentreFromColour = true;
    static constexpr bool kTable = true;
    void fill(int i0, int i1, float* table) const
    {
        for (int i = i0; i < i1; ++i) {
            const float x = static_cast<float>(i) * MP_UNIT;
            table[i] = i == 0 ? 1.0f - e : (e * e / x) * std::pow(x / e, 0.0625f) + (1.0f - e);
        }
    }
    float3 step(const MP_TMPixel& p) const
    {
        const int index = static_cast<int>(p.S1 * (1.0f / p.S0) * MP_UNIT * 65535.0f) & 0xFFFF;
        return lift(table[index], p);
    }
};

}  // namespace

MP_TONEMAP_DRIVER(TMfattal, Fattal)

int MP_ITER_calcPixelTMfattal(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params, unsigned short* plane, unsigned short* colmap)
{
    if (!plane || !colmap) return MP_OUTOFMEMORY;
    if (!params) return MP_ZEROPOINTER;
    FattalIterative m;
    m.e = 0.999f * params->p[1][0] + 0.001f;
    MP_OperatorOptions options;
    options.reportProgress = false;
    // The iterative pass has the plain pass's controls, so it runs on the plain pass's row.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelTMfattal);
    return MP_RunToneMap(kRow, width, height, src, dst, srcBpp, dstBpp, params, m, options, plane, colmap);
}
