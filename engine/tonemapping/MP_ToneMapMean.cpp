/*
 * Four local tone-mapping operators share one driver: each member type turns the statistics of a
 * pixel's neighbourhood into a new colour in its step method, and the exported functions hand that
 * type to MP_ToneMapDriver together with the caller's arguments. The constexpr flags declare what
 * a member needs from the framework. MeanLog alone precomputes its gains, so fill must have
 * covered an index before step reads it.
 */
#include "MP_ToneMapMean.h"

#include <cmath>

#include "MP_ToneMapFramework.h"

namespace {

inline float3 scaled(float g, float3 t) { return {g * t.r, g * t.g, g * t.b}; }

struct MeanLog : MP_ToneMapMember {
    static constexpr bool kGaussian = true;
    static constexpr bool kTable = true;
    void fill(int i0, int i1, float* table) const
    {
        const float q = 0.999f * e;
        // The clamp keeps the lookup inside the table: e = 1.001 gives q = 0.999999 and index
        // 65534.
        const float top = std::pow(MP_log2_table[MP_iclamp(static_cast<int>(q * 65535.0f), 0, 65535)], q);
        for (int i = i0; i < i1; ++i) table[i] = top / std::pow(MP_log2_table[i], q);
    }
    float3 step(const MP_TMPixel& p) const
    {
        // Both routes yield a table index; on the S1 / S0 route the mask holds it within 0..65535.
        const int index = p.size1 ? static_cast<int>(p.S1 / p.S0) & 0xFFFF : MP_toneIndex(p.M);
        return scaled(table[index], p.t);
    }
};

struct MeanExp : MP_ToneMapMember {
    static constexpr bool kGaussian = true;
    float3 step(const MP_TMPixel& p) const
    {
        const float ee = 0.999f * e;
        // The test avoids a division by zero. With ee = 0.5, l = 0.5 and M = 0.5 the gain is
        // 1.5^0.75, about 1.36.
        return scaled(p.M > 0.0f ? std::pow((p.l + ee) * 0.75f / p.M, 1.5f * ee) : 1.0f, p.t);
    }
};

struct MeanLin : MP_ToneMapMember {
    static constexpr bool kGaussian = true;
    static constexpr bool kRootSum = true;
    float3 step(const MP_TMPixel& p) const
    {
        const float m = p.M - p.R;
        // D stays within 1..2: M = 0.5 and R = 0.2 give m = 0.3 and D = 1.3.
        const float D = m < 0.0f ? 1.0f : (m > 1.0f ? 2.0f : 1.0f + m);
        const float n = std::sqrt(p.t.r * p.t.r + p.t.g * p.t.g + p.t.b * p.t.b + 0.001f);
        return scaled(e * (p.l + 1.0f) / (D * n) + (1.0f - e), p.t);
    }
};

struct MeanDiff : MP_ToneMapMember {
    static constexpr bool kColourSum = true;
    float3 step(const MP_TMPixel& p) const
    {
        // The 0.001 bounds k: a black window gives about 5.62 instead of a division by zero.
        const float k = 1.0f / std::sqrt(std::sqrt(p.mean.r * p.mean.g * p.mean.b + 0.001f));
        const float u = e * (p.l + 0.001f) / (p.M + 0.001f) * k;
        const float f = 1.0f - e;
        return {f * p.t.r + u * p.mean.r, f * p.t.g + u * p.mean.g, f * p.t.b + u * p.mean.b};
    }
};

}  // namespace

int MP_calcPixelTMmeanlog(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    return MP_ToneMapDriver<MeanLog>(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMmeanexp(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    return MP_ToneMapDriver<MeanExp>(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMmeanlin(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    return MP_ToneMapDriver<MeanLin>(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMmeandiff(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    // The strength is remapped here: 0 becomes 0.01 and 1 stays 1, so f runs from 0.99 down to 0.
    return MP_ToneMapDriver<MeanDiff>(width, height, src, dst, srcBpp, dstBpp, params,
                                      [](float v) { return 0.01f + 0.99f * v; });
}
