/*
 * Filters the whole picture into a private three-channel result, then blends that result into the
 * destination under a detail mask. Both public operators enter runMasked with their own kernel row
 * and a sharpen flag. The stages run in a fixed order: luminance pass, mask, mix, display. The
 * first two are not handed the destination, so an early return leaves it as it was. Each stage
 * reports a status, and anything but MP_SUCCESS ends the run.
 */
#include "MP_MaskedLuminanceHD.h"

#include <cstddef>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_DetailMask.h"
#include "MP_HDRData.h"
#include "MP_KernelTable.h"
#include "MP_LuminanceHD.h"
#include "MP_NonLocalMeans.h"
#include "MP_OperatorTail.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr int kCopyFloats = 4;

int runMasked(const MP_KernelEntry& row, bool sharpen, int width, int height, unsigned short* src, unsigned short* dst,
              int srcBpp, int dstBpp, MP_Params* params)
{
    // Must come first: the pixel count, the strides and the read of params below all rely on
    // arguments that passed this check.
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const MP_DetailMaskControls controls = MP_DetailMaskReadControls(params);
    // Both factors are widened before multiplying, so a large picture cannot overflow int.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    // The private result lives to the mix; the float copy and the similarity table only through the
    // pass, so the mask planes never meet the float copy.
    std::unique_ptr<unsigned short[]> result(new (std::nothrow) unsigned short[pixels * 3]);
    if (!result) return MP_OUTOFMEMORY;
    {
        std::unique_ptr<float[]> copy(new (std::nothrow) float[pixels * kCopyFloats]);
        std::unique_ptr<float[]> similarity(new (std::nothrow) float[MP_NLM_TABLE_SIZE]);
        if (!copy || !similarity) return MP_OUTOFMEMORY;
        // The "Maskierung" table goes to MP_temp2_table, where the display reads it again.
        const MP_LumHDBuffers buffers{copy.get(), similarity.get(), MP_temp2_table};
        // The literal 6 is the result's bytes per pixel and must match its allocation of three
        // 16-bit values a pixel, whatever srcBpp is.
        if (const int status = MP_runLuminanceHDPass(row, MP_LUMHD_HD, sharpen, width, height, src, result.get(),
                                                     srcBpp, 6, params, buffers);
            status != MP_SUCCESS)
            return status;
    }

    MP_DetailMaskPlanes planes;
    if (const int status =
            MP_MT_calcPixelMaskDetail(width, height, src, srcBpp, dstBpp, params, 1.0f, controls, &planes);
        status != MP_SUCCESS)
        return status;
    // The strides count 16-bit values, hence the halved byte counts: 8 bytes a pixel give a stride
    // of 4.
    if (const int status = MP_maskedMix(width, height, src, srcBpp / 2, result.get(), planes.mask,
                                        MP_maskedMixGain(params->p[0][0]), dst, dstBpp / 2);
        status != MP_SUCCESS)
        return status;
    // The pass prepared the geometry row, which the display's selective opacity reads.
    return MP_MT_calcPixelMaskShow(&planes, dst, dstBpp, params, controls.showStrength, row.geometryRow);
}

}  // namespace

int MP_maskedMixGain(float strength)
{
    const float s = strength > 0.0f ? (strength < 1.0f ? strength : 1.0f) : 0.0f;  // NaN: 0
    return static_cast<int>(256.0f * (0.75f * s + 1.0f));
}

int MP_maskedMix(int width, int height, const unsigned short* src, int srcStride, const unsigned short* other,
                 const unsigned short* mask, int gain, unsigned short* dst, int dstStride)
{
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t ss = static_cast<std::size_t>(srcStride), ds = static_cast<std::size_t>(dstStride);
    // The lambda captures by value, so each band has its own copies of the pointers, strides and
    // gain.
    return MP_ForEachBandBatched(height, false, [=](int y0, int y1, int) {
        for (int y = y0; y < y1; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * w;
            const unsigned short* s = src + row * ss;
            const unsigned short* o = other + row * 3;
            const unsigned short* k = mask + row;
            unsigned short* d = dst + row * ds;
            for (std::size_t x = 0; x < w; ++x, s += ss, o += 3, d += ds) {
                // The largest product, 448 * 65535, is about 29.4 million and fits an int.
                const int m = (gain * static_cast<int>(k[x])) >> 10;
                for (int c = 0; c < 3; ++c) {
                    // With src 10000, other 12000, gain 256 and a full mask, m is 16383 and the
                    // result 11999. The extreme product, 65535 * 28671, is about 1.88 billion and
                    // still fits 32 bits.
                    const int v = s[c] + (((o[c] - s[c]) * m) >> 14);
                    // Gains above 256 can overshoot the range: src 60000 and other 65535 at gain
                    // 448 and a full mask give 69685, stored as 65535.
                    d[c] = static_cast<unsigned short>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
                }
            }
        }
    });
}

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    // The static reference looks the row up on the first call only; later calls reuse it.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelMaskDeNoiseLumHD);
    return runMasked(kRow, false, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelMaskHDLumSharpen);
    return runMasked(kRow, true, width, height, src, dst, srcBpp, dstBpp, params);
}
