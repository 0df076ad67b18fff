/*
 * Spreads one channel of the series' depth map over three equal channels, reporting failure
 * instead of throwing when memory runs out.
 */
#include "CDepthMapPicture.h"

#include <cstddef>
#include <new>

#include "CExposureSeries.h"

bool CDepthMapPicture::Grey(const CExposureSeries& series, std::vector<unsigned short>& out)
{
    const int width = series.m_iDepthMapWidth, height = series.m_iDepthMapHeight;
    if (!series.m_pusDepthMap || width < 1 || height < 1) return false;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    try {
        out.assign(pixels * 3, 0);
    } catch (const std::bad_alloc&) {
        // Leaves no earlier picture behind; the early return above, by contrast, does not touch
        // out.
        out.clear();
        return false;
    }
    for (std::size_t i = 0; i < pixels; ++i)
        out[3 * i] = out[3 * i + 1] = out[3 * i + 2] = series.m_pusDepthMap[3 * i + 1];
    return true;
}
