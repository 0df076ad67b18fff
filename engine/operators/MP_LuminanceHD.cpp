/*
 * Smooths or sharpens a picture with a luminance-guided weighted mean, blended per pixel by a
 * brightness mask. The five public drivers differ only in kernel row, shape family and the sharpen
 * flag, and hand over to runLuminanceHD, which allocates the tables and the float copy.
 * MP_runLuminanceHDPass then fills these buffers, derives the search shape from the quality
 * control and processes the frame span by span. It can also be called directly with the caller's
 * own buffers, which must be allocated beforehand.
 */
#include "MP_LuminanceHD.h"

#include <cstdint>
#include <memory>
#include <new>

#include "MP_NonLocalMeans.h"
#include "MP_OperatorTail.h"

namespace {

constexpr float kNoiseFactor = 0.09f;
constexpr int kLuminance = 3;  // the luminance's place in a float-copy pixel
constexpr int kCopyFloats = 4;

// Runs one luminance HD operator: tables and float copy first (every allocation before any pass),
// then the frame's bands with the search per span.
int runLuminanceHD(const MP_KernelEntry& row, MP_LumHDFamily family, bool sharpen, int width, int height,
                   unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    // A call that ends here returns the status filled in by the helper, before anything is
    // allocated.
    if (int status = MP_SUCCESS; MP_passIdleOperator(row, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    // Both factors are widened before the multiplication: 50000 x 50000 is 2.5e9 pixels, more than
    // an int holds.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // One block holds both tables, similarity in the first half and mask in the second. It is
    // freed on return, while the float copy is not released here.
    std::unique_ptr<float[]> tables(new (std::nothrow) float[2 * MP_NLM_TABLE_SIZE]);
    if (!tables) return MP_OUTOFMEMORY;
    auto* copy = static_cast<float*>(MP_UpdateBuffer(pixels * kCopyFloats * sizeof(float)));
    if (!copy) return MP_OUTOFMEMORY;
    const MP_LumHDBuffers buffers{copy, tables.get(), tables.get() + MP_NLM_TABLE_SIZE};
    return MP_runLuminanceHDPass(row, family, sharpen, width, height, src, dst, srcBpp, dstBpp, params, buffers);
}

}  // namespace

int MP_runLuminanceHDPass(const MP_KernelEntry& row, MP_LumHDFamily family, bool sharpen, int width, int height,
                          const unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params,
                          const MP_LumHDBuffers& buffers)
{
    const float* similarity = buffers.similarity;
    const float* mask = buffers.mask;
    // Has to precede the search and the frame, which read the tables and the copy it fills. Its
    // failure returns before the frame starts.
    if (const int status = MP_nlmPrepare(src, srcBpp / 2, width, height, params, kNoiseFactor, params->p[row.splineRow],
                                         kCopyFloats, buffers.similarity, buffers.mask, buffers.copy);
        status != MP_SUCCESS)
        return status;

    const MP_LumHDShape shape = MP_lumHDShape(family, params->p[1][0]);
    const MP_NlmSearch<1> search(buffers.copy, width, height, kCopyFloats, {kLuminance}, shape.patch, shape.search);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    return MP_RunOperator(row, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        // Per pixel N_R, N_G, N_B (a plane each) and Z.
        constexpr int P = MP_OPERATOR_SPAN;
        // The arrays live on the stack of each span call, so spans share only the tables and the
        // float copy, which they just read. The plane stride stays P even when the span is
        // shorter.
        float sums[3 * P];
        float weights[P];
        const int n = s.count();
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < n; ++i) sums[k * P + i] = 0.0f;
        for (int i = 0; i < n; ++i) weights[i] = 0.0f;
        search.rowSums(s.y, s.x0, s.x1, similarity, sums, weights, P);
        for (int i = 0; i < n; ++i) {
            const float* c = s.o + 3 * i;
            const float a[3] = {sums[i], sums[P + i], sums[2 * P + i]};
            const float Z = weights[i];
            float* e = s.e + 3 * i;
            // The mask is looked up by the luminance of the unfiltered pixel, so the strength of
            // the effect does not depend on its result.
            const float m = mask[MP_nlmIndex(lr * c[0] + lg * c[1] + lb * c[2])];
            for (int k = 0; k < 3; ++k) {
                if (sharpen) {
                    const float mean = a[k] / Z;
                    // With c = 0.5 and mean = 0.4, twice is 0.6 and sharp 0.62; a mask of 0.5 then
                    // gives 0.56. Values beyond 0..1 are not limited here.
                    const float twice = 2.0f * c[k] - mean;
                    const float sharp = twice + 0.2f * (twice - c[k]);
                    e[k] = c[k] * (1.0f - m) + sharp * m;
                } else {
                    // Dividing the mask by Z first saves a division per channel: c = 0.5, sum 1.2,
                    // Z = 3 and m = 0.5 give 0.25 + 0.2 = 0.45.
                    e[k] = c[k] * (1.0f - m) + a[k] * (m / Z);
                }
            }
        }
    });
}

// Quality 0.5 is level trunc(4.6) = 4, which gives patch and search radius 2 and 5 for HD, 1 and 5
// for ITER, 2 and 15 for UHD. A family outside the switch would keep the struct's defaults of 1
// and 1.
MP_LumHDShape MP_lumHDShape(MP_LumHDFamily family, float quality)
{
    MP_LumHDShape s;
    s.level = MP_nlmQualityLevel(quality);
    switch (family) {
    case MP_LUMHD_HD:
        s.patch = s.level < 2 ? 1 : 2;
        s.search = s.level + 1;
        break;
    case MP_LUMHD_ITER:
        s.patch = 1;
        s.search = s.level + 1;
        break;
    case MP_LUMHD_UHD:
        s.patch = 2;
        s.search = s.level + 11;
        break;
    }
    return s;
}

int MP_calcPixelDeNoiseLumHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    // The row is looked up by the driver's own function, once at the first call, and selects the
    // spline row the pass reads.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseLumHD);
    return runLuminanceHD(kRow, MP_LUMHD_HD, false, width, height, src, dst, srcBpp, dstBpp, params);
}

// Runs a single pass. The extra iteration control moves the later rows by one, which needs no code
// here because the mask row comes from kRow.
int MP_calcPixelDeNoiseLumIterHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseLumIterHD);
    return runLuminanceHD(kRow, MP_LUMHD_ITER, false, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelDeNoiseLumUHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelDeNoiseLumUHD);
    return runLuminanceHD(kRow, MP_LUMHD_UHD, false, width, height, src, dst, srcBpp, dstBpp, params);
}

// Uses the HD family, so at equal quality it averages over the same patch and search radius as
// MP_calcPixelDeNoiseLumHD; only the final mix differs.
int MP_calcPixelHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                             MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHDLumSharpen);
    return runLuminanceHD(kRow, MP_LUMHD_HD, true, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelUHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelUHDLumSharpen);
    return runLuminanceHD(kRow, MP_LUMHD_UHD, true, width, height, src, dst, srcBpp, dstBpp, params);
}
