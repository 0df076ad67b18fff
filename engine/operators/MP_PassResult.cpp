/*
 * Manages the pictures that successive passes read and write, and brings the last result into the
 * destination. Setup prepares the geometry, decides whether the last pass may write the
 * destination itself, and takes just the private pictures this needs. Passes then alternate
 * between these pictures, and the final step blends the last one in unless it was written
 * directly. The decision taken at setup steers both the choice of pictures and the final step, so
 * it must not change during a run.
 */
#include "MP_PassResult.h"

#include <new>

#include "MP_Geometry.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

int MP_storePassResult(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                       unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, const unsigned short* result)
{
    const std::size_t w = static_cast<std::size_t>(width);
    if (!MP_isFullTaskNeeded(MP_readLayerRow(params, row.layerRow), params->geometry_needed != 0)) {
        const std::size_t dstStride = static_cast<std::size_t>(dstBpp / 2);
        return MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y) {
                const std::size_t first = static_cast<std::size_t>(y) * w;
                // The result is packed at three values a pixel, while the destination advances by
                // its own stride.
                MP_copySpanSource(result + first * 3, 3, dst + first * dstStride, dstBpp / 2, width);
            }
        });
    }
    MP_OperatorOptions options;
    options.geometryPrepared = true;
    // The passes have already reported progress up to 1; a report from the blend would start it
    // again.
    options.reportProgress = false;
    return MP_RunOperator(
        row, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            const unsigned short* e = result + (static_cast<std::size_t>(s.y) * w + static_cast<std::size_t>(s.x0)) * 3;
            for (int i = 0; i < 3 * s.count(); ++i) s.e[i] = static_cast<float>(e[i]) * MP_WINDOW_UNIT;
        },
        options);
}

int MP_PassBuffers::begin(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                          unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, int passes,
                          MP_PassPictures& pass)
{
    // The address of the row, the two pictures and params are kept, not copied, so they must
    // outlive the run.
    m_row = &row;
    m_width = width;
    m_height = height;
    m_src = src;
    m_dst = dst;
    m_srcBpp = srcBpp;
    m_dstBpp = dstBpp;
    m_params = params;
    m_passes = passes;
    // Must come before the test below, which reads geometry_needed.
    if (const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params); status != MP_SUCCESS)
        return status;
    const bool inPlace = static_cast<const void*>(src) == static_cast<const void*>(dst);
    m_direct = !MP_isFullTaskNeeded(MP_readLayerRow(params, row.layerRow), params->geometry_needed != 0) &&
               !(passes == 1 && inPlace);
    // Examples: two passes with a direct finish need one picture, a single direct pass needs none,
    // and three blended passes share two.
    const int written = m_direct ? passes - 1 : passes;  // passes that write a private picture
    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    for (int k = 0; k < 2 && k < written; ++k) {
        // The memory is not initialised, so a pass has to write all pixels that the next one
        // reads.
        m_pictures[k].reset(new (std::nothrow) unsigned short[values]);
        if (!m_pictures[k]) return MP_OUTOFMEMORY;
    }
    m_mask.reset(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!m_mask) return MP_OUTOFMEMORY;
    if (const int status = MP_maskTable(params->p[row.splineRow], m_mask.get()); status != MP_SUCCESS) return status;
    pass.width = width;
    pass.height = height;
    pass.mask = m_mask.get();
    pass.lum[0] = params->lumr;
    pass.lum[1] = params->lumg;
    pass.lum[2] = params->lumb;
    for (int c = 0; c < 3; ++c) pass.fixedLum[c] = static_cast<int>(pass.lum[c] * 16384.0f);
    pass.panorama = MP_UI_GetPanoramaMode() != 0;
    return MP_SUCCESS;
}

void MP_PassBuffers::picturesOf(int i, MP_PassPictures& pass) const
{
    // Three blended passes go source to picture 0, 0 to 1, then 1 to 0. Input and output indices
    // differ by one, so a pass never reads the private picture it writes.
    pass.in = i == 0 ? m_src : m_pictures[(i - 1) % 2].get();
    pass.inStride = i == 0 ? m_srcBpp / 2 : 3;
    const bool last = i == m_passes - 1;
    pass.out = last && m_direct ? m_dst : m_pictures[i % 2].get();
    pass.outStride = last && m_direct ? m_dstBpp / 2 : 3;
}

int MP_PassBuffers::finish()
{
    if (m_direct) return MP_SUCCESS;
    // The index repeats the choice of output in picturesOf for the last pass. It expects at least
    // one pass.
    return MP_storePassResult(*m_row, m_width, m_height, m_src, m_dst, m_srcBpp, m_dstBpp, m_params,
                              m_pictures[(m_passes - 1) % 2].get());
}
