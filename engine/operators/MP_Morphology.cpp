#include "MP_Morphology.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Geometry.h"
#include "MP_OperatorTail.h"
#include "MP_PassResult.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

namespace {

// One pass: reads `in` (inStride values a pixel) and its luminance plane, writes `out` (3 values).
struct MorphologyPass {
    int width = 0, height = 0;
    const unsigned short* in = nullptr;
    int inStride = 3;
    const unsigned short* plane = nullptr;
    unsigned short* out = nullptr;
    const float* mask = nullptr;
    float weight[3][3] = {};  // [dy + 1][dx + 1]
    float lum[3] = {};
    bool panorama = false;

    template <bool Dilate>
    void rows(int y0, int y1) const
    {
        const std::size_t w = static_cast<std::size_t>(width);
        const std::size_t stride = static_cast<std::size_t>(inStride);
        int columns[MP_OPERATOR_SPAN + 2];
        for (int y = y0; y < y1; ++y) {
            const int r0 = y > 0 ? y - 1 : 0, r1 = y + 1 < height ? y + 1 : height - 1;
            for (int x0 = 0; x0 < width; x0 += MP_OPERATOR_SPAN) {
                const int x1 = width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : width;
                MP_neighbourColumns(x0, x1, width, panorama, columns);
                for (int x = x0; x < x1; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
                    const unsigned short* p = in + at * stride;
                    float c[3] = {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
                    const float lv = lum[0] * c[0] + lum[1] * c[1] + lum[2] * c[2];
                    const int V = lv > 0.0f ? (lv < 65535.0f ? static_cast<int>(lv) : 65535) : 0;
                    // Without wrap the edge columns are clipped: the repeated column is not a cell.
                    const int dx0 = !panorama && x == 0 ? 0 : -1;
                    const int dx1 = !panorama && x == width - 1 ? 0 : 1;
                    // The mean is summed as offsets from the pixel: c (1 - m) + mean m = c + mean offset m,
                    // so cells of the pixel's own colour add exactly nothing (a flat picture stays).
                    float W = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
                    for (int r = r0; r <= r1; ++r) {
                        const std::size_t rowStart = static_cast<std::size_t>(r) * w;
                        for (int dx = dx0; dx <= dx1; ++dx) {
                            const std::size_t cell = rowStart + static_cast<std::size_t>(columns[x - x0 + 1 + dx]);
                            const int L = plane[cell];
                            if (Dilate ? L <= V : L >= V) continue;
                            const float k = weight[r - y + 1][dx + 1];
                            const unsigned short* q = in + cell * stride;
                            W += k;
                            for (int ch = 0; ch < 3; ++ch) sum[ch] += k * (static_cast<float>(q[ch]) - c[ch]);
                        }
                    }
                    if (W > 0.0f) {
                        const float m = mask[V];
                        for (int ch = 0; ch < 3; ++ch) c[ch] += sum[ch] / W * m;
                    }
                    unsigned short* t = out + at * 3;
                    for (int ch = 0; ch < 3; ++ch)
                        t[ch] = static_cast<unsigned short>(c[ch] > 0.0f ? (c[ch] < 65535.0f ? static_cast<int>(c[ch]) : 65535) : 0);
                }
            }
        }
    }
};

template <bool Dilate>
int runMorphology(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float quality = 9.0f * params->p[0][0] + 1.01f;
    const int passes = quality >= 1.0f ? (quality < 10.0f ? static_cast<int>(quality) : 10) : 1;
    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    std::unique_ptr<unsigned short[]> buffers[2];
    buffers[0].reset(new (std::nothrow) unsigned short[values]);
    if (passes > 1) buffers[1].reset(new (std::nothrow) unsigned short[values]);
    const std::unique_ptr<unsigned short[]> plane = MP_allocLuminancePlane(width, height);
    const std::unique_ptr<float[]> table(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!buffers[0] || (passes > 1 && !buffers[1]) || !plane || !table) return MP_OUTOFMEMORY;
    if (const int status = MP_calcPrepareGeometry(width, height, row.geometryRow, params); status != MP_SUCCESS)
        return status;
    if (const int status = MP_maskTable(params->p[row.splineRow], table.get()); status != MP_SUCCESS) return status;

    MorphologyPass pass;
    pass.width = width;
    pass.height = height;
    pass.plane = plane.get();
    pass.mask = table.get();
    pass.lum[0] = params->lumr;
    pass.lum[1] = params->lumg;
    pass.lum[2] = params->lumb;
    pass.panorama = MP_UI_GetPanoramaMode() != 0;
    const float s = 0.98f * params->p[1][0];
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            pass.weight[dy + 1][dx + 1] = std::exp(-static_cast<float>(dx * dx + dy * dy) * (s + 0.5f));
    for (int i = 0; i < passes; ++i) {
        pass.in = i == 0 ? src : buffers[(i - 1) % 2].get();
        pass.inStride = i == 0 ? srcBpp / 2 : 3;
        pass.out = buffers[i % 2].get();
        if (const int status = MP_fillLuminancePlane(pass.in, pass.inStride, width, height, params, plane.get());
            status != MP_SUCCESS)
            return status;
        if (const int status = MP_ForEachBandBatched(height, false,
                                                     [&](int y0, int y1, int) { pass.rows<Dilate>(y0, y1); });
            status != MP_SUCCESS)
            return status;
        MP_ReportProgress(static_cast<float>(i + 1) / static_cast<float>(passes));
    }

    return MP_storePassResult(row, width, height, src, dst, srcBpp, dstBpp, params,
                              buffers[(passes - 1) % 2].get());
}

}  // namespace

int MP_calcPixelErode(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                      MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelErode);
    return runMorphology<false>(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelDilate(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDilate);
    return runMorphology<true>(kRow, width, height, src, dst, srcBpp, dstBpp, params);
}
