#pragma once
// The two paths of the tonal operators that work on 16-bit values when no layer, opacity or
// geometry applies (the preparation that decides between them, and the exact 16-bit pass), and the
// integer luminance of their histograms. Internal to MP_BlackWhitePoint.cpp, MP_Gradation.cpp,
// MP_BlackWhite.cpp and MP_DynamicLuminance.cpp, and through MP_ChannelPasses.h to the per-channel colour
// operators.
#include <cstddef>
#include <cstdint>

#include "MP_Arguments.h"
#include "MP_Geometry.h"
#include "MP_KernelTable.h"
#include "MP_LayerComposite.h"
#include "MP_Params.h"
#include "MP_Status.h"
#include "MP_Task.h"

// The frame's argument check, then the geometry row of the table row (prepared in place), then the
// layering test: *full is true when the float frame must run (MP_RunOperator with
// options.geometryPrepared), false when the 16-bit pass may. MP_SUCCESS or the status to return.
inline int MP_prepareTonalRun(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                              const unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, bool* full)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (row.geometryRow >= 0)
        if (const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params); status != MP_SUCCESS)
            return status;
    *full = MP_IsLayeringNeeded(params, row.layerRow, row.geometryRow);
    return MP_SUCCESS;
}

// Calls f(in, out, index) for every pixel (index = y * width + x; in and out its first source and
// destination values) in band rounds (batched, for long passes) or one round of T bands. Each
// pixel is read before it is written, so src == dst is allowed. The band runner's status.
template <class F>
int MP_runPixelPass16(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      bool batched, F&& f)
{
    const std::size_t ss = static_cast<std::size_t>(srcBpp / 2), ds = static_cast<std::size_t>(dstBpp / 2);
    auto band = [&](int y0, int y1, int) {
        const std::size_t first = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width);
        const std::size_t end = static_cast<std::size_t>(y1) * static_cast<std::size_t>(width);
        const unsigned short* in = src + first * ss;
        unsigned short* out = dst + first * ds;
        for (std::size_t i = first; i < end; ++i, in += ss, out += ds) f(in, out, i);
    };
    return batched ? MP_ForEachBandBatched(height, true, band) : MP_ForEachBand(height, band);
}

// Integer luminance weights w = trunc(scale * lumr / lumg / lumb) of a record (scale 16383 or 16384)
// and the weighted sum of a pixel's 16-bit values, which callers shift down to their bins.
struct MP_IntegerLuminance {
    std::int64_t r, g, b;
    std::int64_t of(const unsigned short* p) const { return r * p[0] + g * p[1] + b * p[2]; }
};
inline MP_IntegerLuminance MP_integerLuminance(const MP_Params* params, float scale)
{
    return {static_cast<std::int64_t>(params->lumr * scale), static_cast<std::int64_t>(params->lumg * scale),
            static_cast<std::int64_t>(params->lumb * scale)};
}
