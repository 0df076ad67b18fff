/*
 * Draws the picture's edges as glowing light. Edges are extracted into a 16-bit picture, added
 * repeatedly into a light picture with a blur between the additions, and the light is finally
 * combined with the source by the operator frame. Each stage runs in bands and must be finished
 * before the next reads its result. The destination is touched only by the last stage, so an
 * earlier failure leaves it unchanged.
 */
#include "MP_LightDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_KernelTable.h"
#include "MP_LightPasses.h"
#include "MP_OperatorTail.h"

namespace {

constexpr float kUnit = 1.5259022e-05f;

// Reads the rows next to y0 and y1 from the source but writes only its own rows of edges, so bands
// do not disturb each other. stride counts 16-bit values, not bytes.
void edgeRows(int W, int H, const unsigned short* src, int stride, float c, unsigned short* edges, int y0, int y1)
{
    const float scale = kUnit / 3.0f;
    auto l = [&](int x, int y) {
        const unsigned short* p = src + (static_cast<std::size_t>(y) * W + x) * static_cast<std::size_t>(stride);
        return static_cast<float>(p[0] + p[1] + p[2]) * scale;
    };
    for (int y = y0; y < y1; ++y) {
        // Repeating the border row or column keeps the reads inside the picture and creates no
        // false edge at its rim.
        const int up = y > 0 ? y - 1 : 0, down = y + 1 < H ? y + 1 : H - 1;
        for (int x = 0; x < W; ++x) {
            const int left = x > 0 ? x - 1 : 0, right = x + 1 < W ? x + 1 : W - 1;
            const float gx = l(left, up) - l(right, up) + 3.0f * l(left, y) - 3.0f * l(right, y) + l(left, down) -
                             l(right, down);
            const float gy = l(left, up) + 3.0f * l(x, up) + l(right, up) - l(left, down) - 3.0f * l(x, down) -
                             l(right, down);
            // c is at most 0.95, so the divisor stays at or above 0.05. A vertical step of 0.1 has
            // magnitude 5 * 0.1 = 0.5; with c = 0.475 it yields u = 0.025 / 0.525 = 0.048.
            float u = (std::sqrt(gx * gx + gy * gy) - c) / (1.0f - c);
            u = u > 0.0f ? (u < 1.0f ? u : 1.0f) : 0.0f;
            const std::size_t i = static_cast<std::size_t>(y) * W + x;
            const unsigned short* s = src + i * static_cast<std::size_t>(stride);
            for (int k = 0; k < 3; ++k) edges[3 * i + k] = static_cast<unsigned short>(static_cast<float>(s[k]) * u);
        }
    }
}

}  // namespace

int MP_calcPixelLightPaint(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                           MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelLightPaint);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float q = params->previewscalingfactor;
    // A full-size factor q = 1 with the control at 0.5 gives 6 * 0.5 * 0.7 = 2.1.
    const float I = 6.0f * MP_unitSlider(params->p[0][0]) * (1.0f - 0.3f * q);
    const float c = 0.95f * MP_unitSlider(params->p[1][0]);
    const float sigma = (1.0f - MP_unitSlider(params->p[2][0])) * 2.0f - 1.0f;
    const int N = static_cast<int>(1.0f + 9.0f * MP_unitSlider(params->p[3][0]));
    const float beta = MP_unitSlider(params->p[4][0]);
    const std::size_t values = 3 * static_cast<std::size_t>(width) * height;
    std::unique_ptr<unsigned short[]> edges(new (std::nothrow) unsigned short[values]);
    std::unique_ptr<unsigned short[]> light(new (std::nothrow) unsigned short[values]);
    // Both buffers are obtained before any work, so lack of memory is reported with nothing
    // written.
    if (!edges || !light) return MP_OUTOFMEMORY;

    const int stride = srcBpp / 2;
    int status = MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) {
        edgeRows(width, height, src, stride, c, edges.get(), y0, y1);
    });
    if (status != MP_SUCCESS) return status;
    MP_ReportProgress(0.25f);

    // The array comes uninitialised from new, and the passes below add to what it holds.
    std::fill(light.get(), light.get() + values, static_cast<unsigned short>(0));
    const float qGain = std::pow(q, 0.85f);
    for (int i = 0; i < N; ++i) {
        // Later, more blurred passes count slightly less: at q = 1 the gain runs from 0.3 down to
        // 0.21 in a tenth pass.
        const float gamma = (0.3f - 0.01f * static_cast<float>(i)) * qGain;
        status = MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) {
            unsigned short* a = light.get();
            const unsigned short* e = edges.get();
            for (std::size_t k = 3 * static_cast<std::size_t>(y0) * width; k < 3 * static_cast<std::size_t>(y1) * width;
                 ++k) {
                const float v = static_cast<float>(a[k]) + static_cast<float>(e[k]) * gamma;
                // Limited before the cast, as converting a float beyond the 16-bit range is
                // undefined.
                a[k] = v >= 65535.0f ? 65535 : static_cast<unsigned short>(v);
            }
        });
        // The blur after the last addition is left out because the edge picture is not read again.
        if (status == MP_SUCCESS && i + 1 < N)
            status = MP_MT_BlurUnsignedShort3BufferKernelSize(static_cast<int>(30.0f * q), 2, width, height,
                                                               edges.get(), edges.get(), 0, 6);
        if (status != MP_SUCCESS) return status;
        MP_ReportProgress(0.25f + 0.5f * static_cast<float>(i + 1) / static_cast<float>(N));
    }
    // Frees 6 bytes per pixel before the blend starts.
    edges.reset();

    const unsigned short* L = light.get();
    status = MP_RunOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&](const MP_OperatorSpan& s) {
            // The light picture is packed with 3 values per pixel, whatever the source's pixel
            // size is.
            const unsigned short* a = L + 3 * (static_cast<std::size_t>(s.y) * width + s.x0);
            for (int i = 0; i < 3 * s.count(); i += 3) {
                const float l[3] = {a[i] * kUnit, a[i + 1] * kUnit, a[i + 2] * kUnit};
                const float grey = (l[0] + l[1] + l[2]) * 0.3333f * sigma;
                for (int k = 0; k < 3; ++k) {
                    // sigma = 1 leaves only the grey mean, 0 the light's own colour, and -1 gives
                    // 2 L minus the mean: light (0.6, 0.3, 0.3) becomes (0.8, 0.2, 0.2) before the
                    // factor I.
                    const float e = s.o[i + k] * beta + (l[k] * (1.0f - sigma) + grey) * I;
                    s.e[i + k] = e < 1.0f ? e : 1.0f;
                }
            }
        },
        MP_OperatorOptions{false});
    if (status != MP_SUCCESS) return status;
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
