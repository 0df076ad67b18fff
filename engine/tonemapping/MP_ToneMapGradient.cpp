/*
 * Turns local luminance statistics into a new colour through five small steps: four scale the
 * tone-compressed colour by a single factor, the fifth raises its channels to a power. The
 * framework gathers the statistics, calls the step for a pixel, then damps, edge-protects and
 * masks the returned colour. The steps are const and write no shared state, so band workers can
 * share one member object.
 */
#include "MP_ToneMapGradient.h"

#include <cmath>

#include "MP_ToneMapFramework.h"

namespace {

// The 0.001 keeps the root at 0.0316 or more, so 1 / norm stays below 31.7 even for black.
inline float norm(float3 t) { return std::sqrt(t.r * t.r + t.g * t.g + t.b * t.b + 0.001f); }
inline float3 scaled(float g, float3 t) { return {g * t.r, g * t.g, g * t.b}; }

struct LumMeanGrad : MP_ToneMapMember {
    static constexpr bool kTable = true;
    void fill(int i0, int i1, float* table) const
    {
        // Falls from about 1 at e = 0.001 to 0.4995 at e = 1.001, where entry 16384 (0.25) becomes
        // about 0.5. Each call writes only i0..i1 - 1, so ranges can be filled in parallel.
        const float exponent = 1.0f - 0.5f * e;
        for (int i = i0; i < i1; ++i) table[i] = std::pow(static_cast<float>(i) * MP_UNIT, exponent);
    }
    float3 step(const MP_TMPixel& p) const
    {
        const float inverse = 1.0f / (p.M + 0.01f);
        const float D = p.G >= 0.0f ? inverse + table[MP_toneIndex(p.G)] : inverse - table[MP_toneIndex(-p.G)];
        return scaled((1.0f - e) + e * D, p.t);
    }
};

struct Sigmoid : MP_ToneMapMember {
    float3 step(const MP_TMPixel& p) const
    {
        const float lambda = MP_log2_table[p.Lc];
        const float g = (1.0f - e) + e * 0.5f * (1.0f + 1.0f / norm(p.t)) * p.l *
                                         (1.0f + std::exp(16.0f * p.G - (8.0f * lambda - 4.0f)));
        return scaled(g, p.t);
    }
};

struct ConstGradLum : MP_ToneMapMember {
    float3 step(const MP_TMPixel& p) const
    {
        // A is a mean of absolute differences, so the roots are real. A = 0.0625 gives s = 0.5;
        // with M = 0.49 the bracket is 0.5 + 0.75 * 0.5 / 0.5 = 1.25.
        const float s = std::sqrt(std::sqrt(p.A));
        return scaled((1.0f - e) + e * (s + 0.75f * (1.0f - s) / (p.M + 0.01f)), p.t);
    }
};

struct GradLum : MP_ToneMapMember {
    static constexpr bool kMaskFromLuminance = true;
    float3 step(const MP_TMPixel& p) const
    {
        // At e = 1.001 this is 0.991, so 1 - e2 stays just above 0. In a uniform window A and z
        // are 0 and the norm term drops out.
        const float e2 = 0.99f * e;
        const float u = 1.0f / (p.l + 0.01f);
        const float z = u * p.M * p.A;
        return scaled((1.0f - e2 + 0.75f * e2 * u) * (1.0f - z) + z / norm(p.t), p.t);
    }
};

struct Intense : MP_ToneMapMember {
    float3 step(const MP_TMPixel& p) const
    {
        // The test avoids dividing by 0 for black. With e = 1.001 and l = 0.5, k is about 1.5 and
        // q is 1, so a channel of 0.5 becomes about 0.75.
        const float k = p.l > 0.0f ? (0.4f * e + 0.1f) / p.l * 1.5f : 0.0f;
        const float q = 1.5f - p.l;
        return {std::pow(k * p.t.r, q), std::pow(k * p.t.g, q), std::pow(k * p.t.b, q)};
    }
};

}  // namespace

int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    return MP_ToneMapDriver<LumMeanGrad>(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMsigmoid(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    return MP_ToneMapDriver<Sigmoid>(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMconstgradlum(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                               MP_Params* params)
{
    return MP_ToneMapDriver<ConstGradLum>(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMgradlum(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    return MP_ToneMapDriver<GradLum>(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMintense(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    return MP_ToneMapDriver<Intense>(width, height, src, dst, srcBpp, dstBpp, params);
}
