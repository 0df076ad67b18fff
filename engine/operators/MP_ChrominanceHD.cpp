/*
 * Runs both chrominance operators through one routine that differs only in the kernel row and a
 * sharpen flag. It prepares a float copy of the picture and two lookup tables, then lets the
 * operator frame call a lambda per span, which gathers weighted sums from the search and turns
 * them into an effect value for each channel. Tables and copy must be complete before the frame
 * starts, since the spans only read them.
 */
#include "MP_ChrominanceHD.h"

#include <cstdint>
#include <memory>
#include <new>

#include "MP_LuminanceHD.h"
#include "MP_NonLocalMeans.h"
#include "MP_OperatorTail.h"

namespace {

constexpr float kNoiseFactor = 0.27f;
constexpr int kCopyFloats = 3;

// Runs one chrominance HD operator: tables and float copy first (every allocation before any pass),
// then the frame's bands with the three-channel search per span.
int runChrominanceHD(const MP_KernelEntry& row, bool sharpen, int width, int height, unsigned short* src,
                     unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    // On true the call is already settled and its status is handed back before any memory is
    // requested.
    if (int status = MP_SUCCESS; MP_passIdleOperator(row, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    // Widened before multiplying, because the byte count can pass 32 bits: 30000 x 30000 pixels
    // need 10.8 billion bytes.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // One allocation for both tables, similarity first and the mask curve behind it. It must
    // outlive the frame's run, as the spans hold bare pointers into it.
    std::unique_ptr<float[]> tables(new (std::nothrow) float[2 * MP_NLM_TABLE_SIZE]);
    if (!tables) return MP_OUTOFMEMORY;
    auto* copy = static_cast<float*>(MP_UpdateBuffer(pixels * kCopyFloats * sizeof(float)));
    if (!copy) return MP_OUTOFMEMORY;
    const float* similarity = tables.get();
    const float* mask = similarity + MP_NLM_TABLE_SIZE;
    if (const int status = MP_nlmPrepare(src, srcBpp / 2, width, height, params, kNoiseFactor, params->p[row.splineRow],
                                         kCopyFloats, tables.get(), tables.get() + MP_NLM_TABLE_SIZE, copy);
        status != MP_SUCCESS)
        return status;

    // The chrominance filters share the quality table of the luminance HD family.
    const MP_LumHDShape shape = MP_lumHDShape(MP_LUMHD_HD, params->p[1][0]);
    const MP_NlmSearch<3> search(copy, width, height, kCopyFloats, {0, 1, 2}, shape.patch, shape.search);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        // Per pixel and channel N_c and Z_c (a plane each).
        constexpr int P = MP_OPERATOR_SPAN;
        // Local to each span call, so spans share no sums. A span may hold at most
        // MP_OPERATOR_SPAN pixels, the distance between the channel planes.
        float sums[3 * P];
        float weights[3 * P];
        const int n = s.count();
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < n; ++i) sums[k * P + i] = weights[k * P + i] = 0.0f;
        search.rowSums(s.y, s.x0, s.x1, similarity, sums, weights, P);
        for (int i = 0; i < n; ++i) {
            const float* c = s.o + 3 * i;
            const float a[3] = {sums[i], sums[P + i], sums[2 * P + i]};
            const float z[3] = {weights[i], weights[P + i], weights[2 * P + i]};
            float* e = s.e + 3 * i;
            // Looked up once from the unfiltered pixel, so all three channels share the same mask
            // strength.
            const float m = mask[MP_nlmIndex(lr * c[0] + lg * c[1] + lb * c[2])];
            for (int k = 0; k < 3; ++k) {
                const float mean = a[k] / z[k];  // z >= 1: the pixel's own distance is 0
                // With c = 0.5 and mean = 0.4, sharpening gives 0.6 and denoising 0.4; at m = 0.5
                // the results are 0.55 and 0.45.
                const float effect = sharpen ? 2.0f * c[k] - mean : mean;
                e[k] = effect * m + c[k] * (1.0f - m);
            }
        }
    });
}

}  // namespace

int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseHD);
    return runChrominanceHD(kRow, false, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelHDSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHDSharpen);
    return runChrominanceHD(kRow, true, width, height, src, dst, srcBpp, dstBpp, params);
}
