/*
 * Two drivers pull bright areas back in 16-bit pictures. The recovering one copies the destination
 * into a working buffer and repeats a fixed cycle on it: build a brightness map, blur it, then
 * darken the pixels by the blurred map. Only after the last cycle is that buffer composited onto
 * the destination, so an earlier failure returns before the composite. The protecting one
 * tabulates a tone curve once and hands a per-span function to MP_RunOperator as often as its pass
 * count asks, the first time from source to destination and from then on in place.
 */
#include "MP_Highlights.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "MP_Arguments.h"
#include "MP_Blur.h"
#include "MP_LayerComposite.h"
#include "MP_OperatorTail.h"
#include "MP_Settings.h"
#include "MP_SoftGuide.h"
#include "MP_Task.h"

namespace {

// One entry for each 16-bit level, so a sample can index a table without a range test.
constexpr int kTable = 65536;
constexpr int kPasses = 4;

// The integer tables of one recovery run.
struct RecoverTables {
    std::unique_ptr<int[]> highlight;  // trunc(65535 x^(1 + C))
    std::unique_ptr<int[]> square;     // trunc(65535 x^2)
    std::unique_ptr<int[]> root;       // trunc(16384 sqrt(x))
    // The nothrow allocations leave a null pointer on failure, and this is the one place where the
    // three tables are tested for it.
    bool allocated() const { return highlight && square && root; }
};

// Blurs the map in place. In panorama mode a kernel of 0 or less leaves the map as it is and
// counts as success; the cancel request is polled after the blur, so that a cancelled run is not
// taken for a finished map.
int blurMap(unsigned short* map, int width, int height, int kernel)
{
    if (MP_UI_GetPanoramaMode() != 0) {
        if (kernel <= 0) return MP_SUCCESS;
        const std::unique_ptr<MP_Params> scratch(new (std::nothrow) MP_Params{});
        if (!scratch) return MP_OUTOFMEMORY;
        scratch->p[0][0] = static_cast<float>(kernel);
        scratch->p[1][0] = 2.0f;
        const int status = MP_BlurUnsignedShortBufferNoClip(width, height, map, map, 0, 2, scratch.get());
        if (status != MP_SUCCESS) return status;
        return MP_UI_GetIsCalculatingCancelRequest() != 0 ? MP_CANCELLED : MP_SUCCESS;
    }
    return MP_MT_BlurUnsignedShortBufferKernelSize(kernel, 2, width, height, map, map, 0, 2);
}

}  // namespace

int MP_calcPixelHighlightRecover(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHighlightRecover);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float S = params->p[0][0], G = params->p[1][0], C = params->p[2][0];
    const float side = static_cast<float>(width > height ? width : height);
    // Doubling after the truncation keeps the kernel even. For 6000 x 4000 and G = 0.5 the bracket
    // is 0.0385, 3000 times that is 115.5, cut to 115, and the kernel is 230. With G = 0 and a
    // longer side of 1000 it is 0.
    const int kernel = 2 * static_cast<int>(0.5f * side * (0.15f * G * G + 0.001f));
    const int e0 = static_cast<int>(S * 16384.0f);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t stride = static_cast<std::size_t>(dstBpp / 2);

    RecoverTables t{std::unique_ptr<int[]>(new (std::nothrow) int[kTable]),
                    std::unique_ptr<int[]>(new (std::nothrow) int[kTable]),
                    std::unique_ptr<int[]>(new (std::nothrow) int[kTable])};
    const std::unique_ptr<unsigned short[]> map(new (std::nothrow) unsigned short[pixels]);
    // The working copy is the effect layer of the compositing: the destination's layout.
    const std::unique_ptr<unsigned short[]> work(new (std::nothrow) unsigned short[pixels * stride]);
    if (!t.allocated() || !map || !work) return MP_OUTOFMEMORY;
    // The destination does not change during the passes: one colour map serves all four.
    int status = MP_SUCCESS;
    const auto colmap = MP_softColourMap(dst, width, height, dstBpp, S, &status);
    if (status != MP_SUCCESS) return status;

    const float exponent = 1.0f + C;
    status = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) {
            const float x = static_cast<float>(i) * (1.0f / 65535.0f);
            t.highlight[i] = static_cast<int>(std::pow(x, exponent) * 65535.0f);
            t.square[i] = static_cast<int>(x * x * 65535.0f);
            t.root[i] = static_cast<int>(std::sqrt(x) * 16384.0f);
        }
    });
    if (status != MP_SUCCESS) return status;
    // Whole pixels are copied, so a fourth value is carried along unchanged: the passes write only
    // the first three.
    std::memcpy(work.get(), dst, pixels * stride * sizeof(unsigned short));

    const long long wr = static_cast<long long>(params->lumr * 16384.0f),
                    wg = static_cast<long long>(params->lumg * 16384.0f),
                    wb = static_cast<long long>(params->lumb * 16384.0f);
    unsigned short* w = work.get();
    unsigned short* m = map.get();
    const unsigned short* cm = colmap.get();
    // Each pass measures the brightness of what the pass before left in w, so the darkening
    // compounds. The map has to be complete before the blur, and the blur before the second loop,
    // because a blurred value depends on neighbours from other bands.
    for (int pass = 1; pass <= kPasses; ++pass) {
        status = MP_ForEachBand(height, [&](int y0, int y1, int) {
            for (std::size_t p = static_cast<std::size_t>(y0) * width; p < static_cast<std::size_t>(y1) * width; ++p) {
                const unsigned short* s = w + p * stride;
                long long index;
                if (cm) {
                    const unsigned short* c = cm + 3 * p;
                    // In the colour map a weight of 32768 counts as 1. A product of two 16-bit
                    // values can reach about 4.29 billion, so the sum is kept in 64 bits.
                    index = (static_cast<long long>(c[0]) * s[0] + static_cast<long long>(c[1]) * s[1] +
                             static_cast<long long>(c[2]) * s[2]) >>
                            15;
                } else {
                    index = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
                }
                m[p] = static_cast<unsigned short>(t.highlight[index < 0 ? 0 : (index > 65535 ? 65535 : index)]);
            }
        });
        if (status == MP_SUCCESS) status = blurMap(m, width, height, kernel);
        if (status == MP_SUCCESS)
            status = MP_ForEachBand(height, [&](int y0, int y1, int) {
                for (std::size_t p = static_cast<std::size_t>(y0) * width; p < static_cast<std::size_t>(y1) * width;
                     ++p) {
                    unsigned short* s = w + p * stride;
                    // With S up to 1, e0 is at most 16384 and the product at most 1,073,725,440,
                    // which fits an int; e then stays at or below 16383.
                    const int e = (e0 * static_cast<int>(m[p])) >> 16;
                    const int keep = 16384 - e;
                    // The weight is taken before the loop below overwrites the channels, so the
                    // three share one v. The sum divided by 4 cannot exceed 65535 and stays inside
                    // the table.
                    const int v = t.root[(s[0] + 2 * s[1] + s[2]) >> 2];
                    for (int c = 0; c < 3; ++c) {
                        const int value = s[c];
                        // A grey of 32768 with e = 8192: its square entry is 16384, so inner is
                        // 24576. With v = 11585 the new level is 26975.
                        const int inner = (keep * value + e * t.square[value]) >> 14;
                        s[c] = static_cast<unsigned short>(((16384 - v) * value + v * inner) >> 14);
                    }
                }
            });
        if (status != MP_SUCCESS) return status;
        // A quarter for each pass reaches 1 after the fourth, so this factor is tied to kPasses.
        MP_ReportProgress(0.25f * static_cast<float>(pass));
    }
    return MP_CompositeLayer(width, height, dst, w, dst, dstBpp, dstBpp, params, kRow.layerRow, kRow.geometryRow);
}

int MP_calcPixelHighlightProtect(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                 int dstBpp, MP_Params* params)
{
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelHighlightProtect);
    if (const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    const float k0 = params->p[0][0], d = params->p[1][0], k2 = params->p[2][0];
    int passes = static_cast<int>(9.0f * k0 + 1.0f);
    passes = passes < 1 ? 1 : (passes > 10 ? 10 : passes);  // controls outside 0..1 (NaN included)
    // The exponent has no jump at q = 0.5: from above it is 10 * 0.125 = 1.25, from below 10 *
    // (0.5 * 0.25) = 1.25. Five passes with k2 = 1 give q of about 0.64 and P of about 2.65; k2 =
    // 0 gives P = 0.625.
    float q = 0.45f * std::sqrt((20.0f - static_cast<float>(passes)) / 20.0f) * k2 + 0.25f;
    if (q < 0.5f) q *= 0.25f;
    const float P = q >= 0.5f ? 10.0f * (q - 0.375f) : 10.0f * q;
    const std::unique_ptr<float[]> curve(new (std::nothrow) float[kTable]);
    if (!curve) return MP_OUTOFMEMORY;
    // Dividing by ln(2)^P turns the natural logarithm into log2, so the curve ends at 1 for the
    // highest level.
    const float norm = std::pow(std::log(2.0f), P);
    int status = MP_ForEachBand(kTable, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i)
            curve[i] = std::pow(std::log(1.0f + static_cast<float>(i) * (1.0f / 65535.0f)), P) / norm;
    });
    if (status != MP_SUCCESS) return status;
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const auto pass = [&](const MP_OperatorSpan& s) {
        for (int i = 0; i < s.count(); ++i) {
            const float* c = s.o + 3 * i;
            float* e = s.e + 3 * i;
            const float L = c[0] * lum[0] + c[1] * lum[1] + c[2] * lum[2];
            // Written as a negated test, so that a NaN luminance is copied too. The division by L
            // further down relies on L > 0.
            if (!(L > 0.0f && L < 1.0f)) {
                for (int ch = 0; ch < 3; ++ch) e[ch] = c[ch];
                continue;
            }
            float tc[3];
            for (int ch = 0; ch < 3; ++ch) tc[ch] = curve[static_cast<int>(c[ch] * 65535.0f) & 0xFFFF];
            // The cube leaves dark pixels nearly alone: at L = 0.5 the curve contributes 0.125 of
            // the result, at L = 0.9 about 0.73.
            const float L3 = L * L * L;
            const float I = d * L3;
            const float J = (1.0f - c[0]) + (1.0f - c[1]) + (1.0f - c[2]);
            // J is 0 only for white, whose spread term is 0 as well.
            const float spread =
                J > 0.0f ? ((1.0f - c[0]) * c[0] + (1.0f - c[1]) * c[1] + (1.0f - c[2]) * c[2]) / J : 0.0f;
            const float gain = 1.0f - I + I * spread / L;
            const float t = tc[0] + tc[1] + tc[2];
            // K gives the curved channels the same sum as the original ones. For a grey pixel K *
            // tc is therefore the old value, and with luminance weights that sum to 1 its gain is
            // 1 too, so it keeps its level.
            const float K = t > 0.0f ? (c[0] + c[1] + c[2]) / t : 1.0f;
            for (int ch = 0; ch < 3; ++ch) {
                const float top = K * tc[ch];
                e[ch] = c[ch] * gain * (1.0f - L3) + (top < 1.0f ? top : 1.0f) * L3;
            }
        }
    };
    MP_OperatorOptions options;
    options.reportProgress = false;
    status = MP_RunOperator(kRow, width, height, src, dst, srcBpp, dstBpp, params, pass, options);
    options.geometryPrepared = true;  // the row is in working form now
    // From the second pass on the input is the destination, so the destination's pixel size is
    // passed for both sides.
    for (int n = 1; n < passes && status == MP_SUCCESS; ++n)
        status = MP_RunOperator(kRow, width, height, dst, dst, dstBpp, dstBpp, params, pass, options);
    return status;
}
