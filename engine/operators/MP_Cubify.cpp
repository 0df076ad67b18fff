#include "MP_Cubify.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_KernelTable.h"
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Task.h"
#include "MP_TextureFamily.h"

namespace {

constexpr int kCubeSlot = 3;
constexpr int kMaskRow = 3;  // "Maskierung": the driver reads its points, the run computes no coefficients of it

// The cells of one run: cube row r spans the rows top(r) .. top(r) + 2t - 1, its cell k the columns
// left(r, k) .. left(r, k) + 2t - 1; rows * cells cells in all.
struct CubeGrid {
    int width, height, t, s, pitch, firstRow, rows, cells;
    const unsigned short* src;
    int srcStride;
    const unsigned short* texels;
    int texWidth;
    int top(int r) const { return -3 * t + r * pitch; }
    int left(int r, int k) const { return -3 * t + (r % 2) * t + 2 * t * k; }
    const unsigned short* texel(int r, int k, int x, int y) const
    {
        return texels + (static_cast<std::size_t>(firstRow + y - top(r)) * static_cast<std::size_t>(texWidth) +
                         static_cast<std::size_t>(x - left(r, k))) *
                            3;
    }
    const unsigned short* pixel(int x, int y) const
    {
        return src + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                         static_cast<std::size_t>(srcStride);
    }
};

// The cell's integer mean over its pixels inside the cube; mean[3] = -1 for a cell without any.
void cellMean(const CubeGrid& g, int r, int k, float* mean)
{
    const int y0 = MP_imax(0, g.top(r)), y1 = MP_imin(g.height, g.top(r) + 2 * g.t);
    const int x0 = MP_imax(0, g.left(r, k)), x1 = MP_imin(g.width, g.left(r, k) + 2 * g.t);
    std::uint64_t sum[3] = {0, 0, 0}, count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (g.texel(r, k, x, y)[0] == 0) continue;
            const unsigned short* p = g.pixel(x, y);
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
        }
    for (int c = 0; c < 3; ++c) mean[c] = count ? static_cast<float>(sum[c] / count) : 0.0f;
    mean[3] = count ? 0.0f : -1.0f;
}

// The picture rows [y0, y1) of cube row r, every cell of it.
void paintRow(const CubeGrid& g, const float* means, int r, int y0, int y1, float T, unsigned short* effect)
{
    const float keep = 1.0f - T;
    for (int k = 0; k < g.cells; ++k) {
        const float* mean = means + (static_cast<std::size_t>(r) * static_cast<std::size_t>(g.cells) + k) * 4;
        if (mean[3] < 0.0f) continue;
        const int x0 = MP_imax(0, g.left(r, k)), x1 = MP_imin(g.width, g.left(r, k) + 2 * g.t);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned short* tx = g.texel(r, k, x, y);
                if (tx[0] == 0) continue;
                const unsigned short* p = g.pixel(x, y);
                unsigned short* e = effect + (static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) + x) * 3;
                for (int c = 0; c < 3; ++c) {
                    const float v =
                        (static_cast<float>(p[c]) * T + keep * mean[c]) * static_cast<float>(tx[c]) * 1.5f / 65535.0f;
                    e[c] = v > 65535.0f ? 65535 : static_cast<unsigned short>(v);
                }
            }
    }
}

}  // namespace

MP_CubeSize MP_cubeSizeOf(float size, float border)
{
    MP_CubeSize c;
    c.s = static_cast<int>(MP_unitControl(size) * 7.0f + 1.0f);
    c.b = static_cast<int>(MP_unitControl(border) * 8.0f + 0.05f);
    c.t = c.b + 2 * c.s + 1;
    return c;
}

int MP_drawCubes(int width, int height, const unsigned short* src, int srcStride, unsigned short* effect,
                 const unsigned short* texels, int texWidth, const MP_CubeSize& size, float T)
{
    CubeGrid g{width, height,    size.t, size.s,  2 * size.t - size.s, 64 * (size.s - 1), 0, 0,
               src,   srcStride, texels, texWidth};
    g.rows = 1;
    while (g.rows * g.pitch < height + 4 * g.t) ++g.rows;  // rows go on while (r + 1) pitch < height + 4t
    g.cells = 1;
    while (2 * g.t * (g.cells - 1) < width + 2 * g.t) ++g.cells;  // cells while 2t k < width + 2t
    std::unique_ptr<float[]> means(
        new (std::nothrow) float[static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.cells) * 4]);
    if (!means) return MP_OUTOFMEMORY;
    // The means first, cube row by cube row; then the cells painted in bands of picture rows, each band
    // going through the cube rows over it in order, so later cells overwrite earlier ones as they would
    // one after another.
    if (const int status =
            MP_ForEachBand(g.rows,
                           [&](int r0, int r1, int) {
                               for (int r = r0; r < r1; ++r)
                                   for (int k = 0; k < g.cells; ++k)
                                       cellMean(g, r, k, means.get() + (static_cast<std::size_t>(r) * g.cells + k) * 4);
                           });
        status != MP_SUCCESS)
        return status;
    return MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) {
        const int first = MP_imax(0, (y0 + g.t) / g.pitch - 1);  // top(r) + 2t > y0 for no earlier row
        for (int r = first; r < g.rows && g.top(r) < y1; ++r) {
            const int a = MP_imax(y0, g.top(r)), b = MP_imin(y1, g.top(r) + 2 * g.t);
            if (a < b) paintRow(g, means.get(), r, a, b, T, effect);
        }
    });
}

int MP_calcPixelCubify(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                       MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelCubify);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    MP_TextureView cubes;
    if (const int status = MP_TakeTexture(kCubeSlot, 6, &cubes); status != MP_SUCCESS) return status;
    const MP_CubeSize size = MP_cubeSizeOf(params->p[0][0], params->p[2][0]);
    // A smaller cube picture would be read outside its buffer.
    if (cubes.width < 2 * size.t || cubes.height < 64 * (size.s - 1) + 2 * size.t) return MP_OUTOFMEMORY;
    const float T = MP_unitControl(params->p[1][0]);

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* effect = static_cast<unsigned short*>(MP_UpdateBuffer(pixels * 3 * sizeof(unsigned short)));
    if (!effect) return MP_OUTOFMEMORY;
    std::unique_ptr<float[]> mask;
    if (const int status = MP_MaskTableOf(params->p[kMaskRow], mask); status != MP_SUCCESS) return status;
    std::memset(effect, 0, pixels * 3 * sizeof(unsigned short));
    const int srcStride = srcBpp / 2;
    if (const int status = MP_drawCubes(width, height, src, srcStride, effect, cubes.texels16(), cubes.width, size, T);
        status != MP_SUCCESS)
        return status;

    const float* m = mask.get();
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& sp) {
        const unsigned short* e = effect + (static_cast<std::size_t>(sp.y) * width + sp.x0) * 3;
        for (int i = 0; i < sp.count(); ++i) {
            const unsigned short* p = sp.pixel(sp.x0 + i, sp.y);
            const float a = m[static_cast<unsigned short>(static_cast<float>(p[0] + p[1] + p[2]) * 0.33333f)];
            for (int c = 0; c < 3; ++c) {
                float v = (static_cast<float>(p[c]) * (1.0f - a) + static_cast<float>(e[3 * i + c]) * a + 0.5f) *
                          (1.0f / 65535.0f);
                if (sp.full && v > 1.0f) v = 1.0f;
                sp.e[3 * i + c] = v;
            }
        }
    });
}
