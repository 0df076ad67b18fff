#include "MP_Morphology.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Avx2.h"
#include "MP_Geometry.h"
#include "MP_OperatorTail.h"
#include "MP_PassResult.h"
#include "MP_RadiusWindow.h"
#include "MP_Settings.h"

namespace {

// One pass over the pictures of the pass (MP_PassBuffers). The cells' luminance is the 14-bit plane
// value of the input, computed per row as the plane pre-pass would.
struct MorphologyPass : MP_PassPictures {
    float weight[3][3] = {};  // [dy + 1][dx + 1]

    // A chunk of one input row in planes, with one column either side (index j is column x0 - 1 + j).
    struct Planes {
        float c[3][MP_OPERATOR_SPAN + 2];
        float L[MP_OPERATOR_SPAN + 2];
    };

    // Fills the planes of row y for the columns x0 - 1 .. x1. A column outside the picture without
    // wrap gets the luminance `never`, so that it is no cell.
    inline __attribute__((always_inline)) void fill(int y, int x0, int x1, const int* columns, float never,
                                                    Planes& p) const
    {
        const std::size_t stride = static_cast<std::size_t>(inStride);
        const unsigned short* row = in + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * stride;
        const unsigned wr = static_cast<unsigned>(fixedLum[0]), wg = static_cast<unsigned>(fixedLum[1]),
                       wb = static_cast<unsigned>(fixedLum[2]);
        const auto put = [&](int j, const unsigned short* q) {
            for (int ch = 0; ch < 3; ++ch) p.c[ch][j] = static_cast<float>(q[ch]);
            const unsigned L = (q[0] * wr + q[1] * wg + q[2] * wb) >> 14;  // weights of 0..16384: no overflow
            p.L[j] = static_cast<float>(L < 65535u ? L : 65535u);
        };
        const int n = x1 - x0 + 2;
        if (x0 > 0 && x1 < width && stride == 3) {  // columns x0 - 1 .. x1 in order: no table
            const unsigned short* q = row + static_cast<std::size_t>(x0 - 1) * 3;
            for (int j = 0; j < n; ++j) put(j, q + 3 * j);
        } else {
            for (int j = 0; j < n; ++j) put(j, row + static_cast<std::size_t>(columns[j]) * stride);
        }
        if (!panorama) {
            if (x0 == 0) p.L[0] = never;
            if (x1 == width) p.L[x1 - x0 + 1] = never;
        }
    }

    // The rows [y0, y1) in column stripes of MP_OPERATOR_SPAN; down a stripe the planes of the rows
    // y - 1, y and y + 1 roll, so that every input row is read once per stripe.
    template <bool Dilate>
    inline __attribute__((always_inline)) void rows(int y0, int y1) const
    {
        const float never = Dilate ? -1.0f : 65536.0f;
        int columns[MP_OPERATOR_SPAN + 2];
        Planes planes[3];
        float V[MP_OPERATOR_SPAN], W[MP_OPERATOR_SPAN], sum[3][MP_OPERATOR_SPAN];
        unsigned short result[3][MP_OPERATOR_SPAN];
        for (int x0 = 0; x0 < width; x0 += MP_OPERATOR_SPAN) {
            const int x1 = width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : width;
            const int n = x1 - x0;
            MP_neighbourColumns(x0, x1, width, panorama, columns);
            // slot[k]: the planes of row y - 1 + k
            Planes* slot[3] = {&planes[0], &planes[1], &planes[2]};
            if (y0 > 0) fill(y0 - 1, x0, x1, columns, never, *slot[0]);
            fill(y0, x0, x1, columns, never, *slot[1]);
            for (int y = y0; y < y1; ++y) {
                if (y > y0) {
                    Planes* oldest = slot[0];
                    slot[0] = slot[1];
                    slot[1] = slot[2];
                    slot[2] = oldest;
                }
                if (y + 1 < height) fill(y + 1, x0, x1, columns, never, *slot[2]);
                const int r0 = y > 0 ? -1 : 0, r1 = y + 1 < height ? 1 : 0;  // rows are clipped, never repeated
                const Planes& centre = *slot[1];
                const float* c0 = centre.c[0] + 1;
                const float* c1 = centre.c[1] + 1;
                const float* c2 = centre.c[2] + 1;
                for (int j = 0; j < n; ++j) {
                    const float lv = lum[0] * c0[j] + lum[1] * c1[j] + lum[2] * c2[j];
                    V[j] = lv > 0.0f ? (lv < 65535.0f ? static_cast<float>(static_cast<int>(lv)) : 65535.0f) : 0.0f;
                    W[j] = sum[0][j] = sum[1][j] = sum[2][j] = 0.0f;
                }
                // The mean is summed as offsets from the pixel: c (1 - m) + mean m = c + mean offset m, so
                // cells of the pixel's own colour add exactly nothing (a flat picture stays).
                for (int dy = r0; dy <= r1; ++dy) {
                    const Planes& p = *slot[dy + 1];
                    for (int dx = -1; dx <= 1; ++dx) {
                        const float k = weight[dy + 1][dx + 1];
                        const float* L = p.L + 1 + dx;
                        const float* n0 = p.c[0] + 1 + dx;
                        const float* n1 = p.c[1] + 1 + dx;
                        const float* n2 = p.c[2] + 1 + dx;
                        for (int j = 0; j < n; ++j) {
                            const bool counts = Dilate ? L[j] > V[j] : L[j] < V[j];
                            const float kk = counts ? k : 0.0f;
                            W[j] += kk;
                            sum[0][j] += kk * (n0[j] - c0[j]);
                            sum[1][j] += kk * (n1[j] - c1[j]);
                            sum[2][j] += kk * (n2[j] - c2[j]);
                        }
                    }
                }
                // m: the mask share over the summed weight (no counted cell: 0, the pixel stays). The
                // table look-up first, so that the division and the channels below run as vectors.
                float m[MP_OPERATOR_SPAN];
                for (int j = 0; j < n; ++j) m[j] = mask[static_cast<int>(V[j])];
                for (int j = 0; j < n; ++j) m[j] = W[j] > 0.0f ? m[j] / W[j] : 0.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    const float* c = centre.c[ch] + 1;
                    for (int j = 0; j < n; ++j) {
                        const float v = c[j] + sum[ch][j] * m[j];
                        result[ch][j] =
                            static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0);
                    }
                }
                unsigned short* target = out + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                                static_cast<std::size_t>(x0)) *
                                                   static_cast<std::size_t>(outStride);
                if (outStride == 3) {
                    for (int j = 0; j < n; ++j)
                        for (int ch = 0; ch < 3; ++ch) target[3 * j + ch] = result[ch][j];
                } else {
                    const std::size_t os = static_cast<std::size_t>(outStride);
                    for (int j = 0; j < n; ++j)
                        for (int ch = 0; ch < 3; ++ch) target[static_cast<std::size_t>(j) * os + ch] = result[ch][j];
                }
            }
        }
    }
};

// One pass over the rows [y0, y1), in AVX2 where the processor has it (the same arithmetic per pixel,
// so the same picture).
#if MP_HAVE_AVX2_PATH
__attribute__((target_clones("avx2", "default")))
#endif
void morphologyRows(bool dilate, const MorphologyPass& pass, int y0, int y1)
{
    if (dilate)
        pass.rows<true>(y0, y1);
    else
        pass.rows<false>(y0, y1);
}

template <bool Dilate>
int runMorphology(const MP_KernelEntry& row, int width, int height, unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params)
{
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float quality = 9.0f * params->p[0][0] + 1.01f;
    const int passes = quality >= 1.0f ? (quality < 10.0f ? static_cast<int>(quality) : 10) : 1;
    MorphologyPass pass;
    MP_PassBuffers buffers;
    if (const int status = buffers.begin(row, width, height, src, dst, srcBpp, dstBpp, params, passes, pass);
        status != MP_SUCCESS)
        return status;
    const float s = 0.98f * params->p[1][0];
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            pass.weight[dy + 1][dx + 1] = std::exp(-static_cast<float>(dx * dx + dy * dy) * (s + 0.5f));
    return buffers.run(
        pass, [](int) {}, [&](int y0, int y1) { morphologyRows(Dilate, pass, y0, y1); });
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
