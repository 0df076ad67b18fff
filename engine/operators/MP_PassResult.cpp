#include "MP_PassResult.h"

#include <cstddef>

#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"

int MP_storePassResult(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                       unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, const unsigned short* result)
{
    const std::size_t w = static_cast<std::size_t>(width);
    if (!MP_isFullTaskNeeded(MP_readLayerRow(params, row.layerRow), params->geometry_needed != 0)) {
        const std::size_t dstStride = static_cast<std::size_t>(dstBpp / 2);
        return MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y) {
                const std::size_t first = static_cast<std::size_t>(y) * w;
                MP_copySpanSource(result + first * 3, 3, dst + first * dstStride, dstBpp / 2, width);
            }
        });
    }
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    options.reportProgress = false;
    return MP_RunOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const unsigned short* e = result + (static_cast<std::size_t>(s.y) * w + static_cast<std::size_t>(s.x0)) * 3;
            for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = static_cast<float>(e[i]) * MP_WINDOW_UNIT;
        },
        options);
}
