/*
 * Computes three colour effects in which a result pixel depends on the pixel at the same position,
 * plus the unprocessed pixel there in the blend-back. Blend-back and red eyes hand the channel
 * runner two callbacks, one on 16-bit samples and one on float spans in 0..1. The two carry the
 * same formula in different units, so a change to one belongs in the other as well. Solarize has a
 * single float callback and goes straight to the operator frame.
 */
#include "MP_BlendBack.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "MP_ChannelPasses.h"
#include "MP_RadiusWindow.h"

int MP_calcPixelOriginalBlend(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelOriginalBlend);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    if (src == dst) return MP_SUCCESS;  // the working picture is the unprocessed one: nothing to blend
    const std::unique_ptr<float[]> mask(new (std::nothrow) float[MP_MASK_TABLE_SIZE]);
    if (!mask) return MP_OUTOFMEMORY;
    if (const int status = MP_maskTable(params->p[1], mask.get()); status != MP_SUCCESS) return status;
    const float k = 2.0f * params->p[0][0] - 1.0f;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float* m = mask.get();
    const unsigned short* original = src;
    const std::size_t originalStride = static_cast<std::size_t>(srcBpp / 2);
    // Mask at a luminance in sample units; a record whose weights sum above 1 cannot index past the table.
    const auto maskAt = [m](float Y) { return m[std::clamp(static_cast<int>(Y), 0, MP_MASK_TABLE_SIZE - 1)]; };
    // The frame runs over the working picture in place and reads the unprocessed pixel beside it.
    return MP_runChannelOperator(
        kRow, width, height, dst, dst, dstBpp, dstBpp, params,
        [&](const unsigned short* in, unsigned short* out, std::size_t i) {
            // The index i counts pixels over the whole picture, so it is scaled by the source
            // stride, which may differ from the stride of the working picture.
            const unsigned short* o = original + i * originalStride;
            const float W[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
            const float kM = k * maskAt(lum[0] * W[0] + lum[1] * W[1] + lum[2] * W[2]);
            // With W = 20000, O = 30000 and a mask of 0.5, k = 1 gives 25000 and k = -1 gives
            // 15000. A negative k can push values out of range, so the clamp has to come before
            // the conversion.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned short>(std::clamp(W[c] + kM * (o[c] - W[c]), 0.0f, 65535.0f));
        },
        [&](const MP_OperatorSpan& s) {
            // A span may begin anywhere in a row, so the matching unprocessed pixel is found again
            // from y and x0.
            const unsigned short* o = original + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) +
                                                  static_cast<std::size_t>(s.x0)) *
                                                     originalStride;
            for (int i = 0; i < s.count(); ++i, o += originalStride) {
                const float* W = s.o + 3 * i;
                // The span holds 0..1 values, so luminance is scaled up to sample units for the
                // mask index, and the unprocessed sample is scaled down before the difference is
                // taken.
                const float kM = k * maskAt((lum[0] * W[0] + lum[1] * W[1] + lum[2] * W[2]) * 65535.0f);
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = W[c] + kM * (o[c] * 1.52590219e-5f - W[c]);
            }
        });
}

int MP_calcPixelColorSolarize(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                              MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelColorSolarize);
    // The record is tested here because its controls are read before the frame is called.
    if (!params) return MP_ZEROPOINTER;
    const float a = 5.0f * params->p[0][0] + 0.999f;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    return MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* o = s.o + 3 * i;
            float* e = s.e + 3 * i;
            const float Y = lum[0] * o[0] + lum[1] * o[1] + lum[2] * o[2];
            float C = a * Y;
            // With the control and Y in 0..1, a Y stays below 6, so two subtractions are enough.
            // At control 1, Y = 0.8 gives 4.799, folded to 0.799; Y = 0.2 gives 1.2, which the
            // wave turns into 0.8.
            if (C >= 2.0f) C -= 2.0f;
            if (C >= 2.0f) C -= 2.0f;
            // Black pixels and zero points of the wave keep their colour. With non-negative
            // weights Y > 0 means that some channel is above 0, so the division by M below is
            // defined.
            if (!(C > 0.0f && Y > 0.0f)) {
                for (int c = 0; c < 3; ++c) e[c] = o[c];
                continue;
            }
            const float n = 1.0f / std::sqrt(o[0] * o[0] + o[1] * o[1] + o[2] * o[2] + 0.001f);
            const float M = std::max({o[0] * n, o[1] * n, o[2] * n});
            const float tri = C <= 1.0f ? C : 2.0f - C;
            // The length n cancels out, leaving each channel times tri over the largest one: (0.6,
            // 0.3, 0.15) with tri = 0.8 becomes (0.8, 0.4, 0.2).
            for (int c = 0; c < 3; ++c) e[c] = o[c] * n * tri / M;
        }
    });
}

int MP_calcPixelRedEyes(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                        MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelRedEyes);
    if (int status = MP_SUCCESS; MP_passIdleOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, &status))
        return status;
    const float q0 = 5.0f * (1.0f - params->p[0][0]);
    // Red pulled toward h = (G + B) / 2 by w = min(1, 0.75 (R / h - q0)) where R / h is above q0.
    const auto corrected = [q0](float R, float G, float B) {
        const float h = (G + B) * 0.5f;
        const float q = R / (h > 0.0f ? h : 0.001f);
        // Written as a negated test so that a NaN ratio also returns red unchanged. With q0 = 2.5,
        // R = 0.9 and G = B = 0.3 give q = 3 and w = 0.375, so red becomes 0.675. The ratio does
        // not depend on the scale, which lets both callbacks share this function.
        if (!(q > q0)) return R;
        const float w = std::min(1.0f, (q - q0) * 0.75f);
        return R * (1.0f - w) + h * w;
    };
    return MP_runChannelOperator(
        kRow, width, height, src, dst, srcBpp, dstBpp, params,
        [&corrected](const unsigned short* in, unsigned short* out, std::size_t) {
            const float R = corrected(in[0], in[1], in[2]);
            out[0] = static_cast<unsigned short>(std::clamp(R, 0.0f, 65535.0f));
            out[1] = in[1];
            out[2] = in[2];
        },
        [&corrected](const MP_OperatorSpan& s) {
            for (int i = 0; i < s.count(); ++i) {
                const float* o = s.o + 3 * i;
                s.e[3 * i] = corrected(o[0], o[1], o[2]);
                s.e[3 * i + 1] = o[1];
                s.e[3 * i + 2] = o[2];
            }
        });
}
