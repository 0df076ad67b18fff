#pragma once
// The two paths of the per-channel colour operators: an exact pass on 16-bit values when no layer,
// opacity or geometry applies, else the float frame. Internal to MP_ColorGradation.cpp,
// MP_ColorBalance.cpp, MP_WhiteBalance.cpp, MP_BlendBack.cpp, MP_ColorTemperature.cpp,
// MP_ColorFilter.cpp, MP_ColorVibrance.cpp and MP_TimeLooks.cpp.
#include <cstddef>

#include "MP_OperatorTail.h"
#include "MP_TonalPasses.h"

// The frame's argument check and the row's geometry (prepared in place), then either
// reduced(in, out, index) for every pixel (index = y * width + x; in and out its first three source
// and destination values; each pixel is read before it is written) in batched band rounds with
// progress, or MP_RunOperator with kernel. The status of the path taken.
template <class Reduced, class Kernel>
int MP_runChannelOperator(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                          unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, Reduced&& reduced,
                          Kernel&& kernel)
{
    bool full = false;
    if (const int status = MP_prepareTonalRun(row, width, height, src, dst, srcBpp, dstBpp, params, &full);
        status != MP_SUCCESS)
        return status;
    if (!full) return MP_runPixelPass16(width, height, src, dst, srcBpp, dstBpp, true, reduced);
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, kernel, options);
}
