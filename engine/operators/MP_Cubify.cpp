#include "MP_Cubify.h"

#include <cstdint>
#include <cstring>
#include <memory>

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

struct Cell {
    int x0, x1, y0, y1;  // clipped pixel span
    int left, top;       // unclipped corner
};

void drawCell(int width, const unsigned short* src, int srcStride, unsigned short* effect,
              const unsigned short* texels, int texWidth, int firstRow, float T, const Cell& c)
{
    auto texel = [&](int x, int y) {
        return texels + (static_cast<std::size_t>(firstRow + y - c.top) * static_cast<std::size_t>(texWidth) +
                         static_cast<std::size_t>(x - c.left)) *
                            3;
    };
    auto pixel = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    std::uint64_t sum[3] = {0, 0, 0}, count = 0;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            if (texel(x, y)[0] == 0) continue;
            const unsigned short* s = src + pixel(x, y) * srcStride;
            for (int k = 0; k < 3; ++k) sum[k] += s[k];
            ++count;
        }
    if (count == 0) return;
    float mean[3];
    for (int k = 0; k < 3; ++k) mean[k] = static_cast<float>(sum[k] / count);
    const float keep = 1.0f - T;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            const unsigned short* tx = texel(x, y);
            if (tx[0] == 0) continue;
            const unsigned short* s = src + pixel(x, y) * srcStride;
            unsigned short* e = effect + pixel(x, y) * 3;
            for (int k = 0; k < 3; ++k) {
                const float v = (static_cast<float>(s[k]) * T + keep * mean[k]) * static_cast<float>(tx[k]) * 1.5f /
                                65535.0f;
                e[k] = v > 65535.0f ? 65535 : static_cast<unsigned short>(v);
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
    const int t = size.t, s = size.s, pitch = 2 * t - s;
    const int firstRow = 64 * (s - 1);
    for (int r = 0;; ++r) {
        if (MP_UI_GetIsCalculatingCancelRequest() != 0) return MP_CANCELLED;
        const int top = -3 * t + r * pitch;
        const int y0 = MP_imax(0, top), y1 = MP_imin(height, top + 2 * t);
        if (y0 < y1)
            for (int k = 0;; ++k) {
                const int left = -3 * t + (r % 2) * t + 2 * t * k;
                const Cell c{MP_imax(0, left), MP_imin(width, left + 2 * t), y0, y1, left, top};
                if (c.x0 < c.x1) drawCell(width, src, srcStride, effect, texels, texWidth, firstRow, T, c);
                if (!(2 * t * k < width + 2 * t)) break;
            }
        if (!((r + 1) * pitch < height + 4 * t)) break;
    }
    return MP_SUCCESS;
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
    if (const int status = MP_MaskTableOf(params->p[kRow.splineRow], mask); status != MP_SUCCESS) return status;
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
